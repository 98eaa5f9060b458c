// ZREnumHalf, the walker over the half-edges of a ring or of a vertex fan.
#pragma once

#include "ZRGeometryExport.h"

#include <cstdint>

class ZRHalf;
class ZRLoop;
class ZRVert;

// A walk yields at most 100,001 half-edges. When it ends, the out argument holds the stop
// half-edge if the walk came back to it, or null if it ran into a free edge.
class ZRGEOMETRY_API ZREnumHalf
{
public:
    ZREnumHalf() = default;
    ZREnumHalf(const ZRLoop* l, bool forward) { Init(l, forward); }
    ZREnumHalf(const ZRVert* v, bool forward) { Init(v, forward); }
    ZREnumHalf(const ZRHalf* start, bool loopMode, bool forward) { Init(start, loopMode, forward); }
    ZREnumHalf(const ZRHalf* start, bool loopMode, bool forward, const ZRHalf* stop)
    {
        Init(start, loopMode, forward, stop);
    }

    void Init(const ZRLoop* l, bool forward);
    void Init(const ZRVert* v, bool forward);
    void Init(const ZRHalf* start, bool loopMode, bool forward);
    void Init(const ZRHalf* start, bool loopMode, bool forward, const ZRHalf* stop);

    bool Enumerate(ZRHalf*& out);
    bool FirstIter() const { return firstIter; }

    bool startPending = false;
    bool firstIter = false;
    ZRHalf* current = nullptr;
    ZRHalf* stop = nullptr;
    bool forward = true;
    bool loopMode = true;
    int32_t steps = 0;
};
