// The half-edge walker over rings and vertex fans.
#include "ZREnumHalf.h"

#include "ZRHalf.h"
#include "ZRLoop.h"
#include "ZRVert.h"

void ZREnumHalf::Init(const ZRLoop* l, bool fwd)
{
    Init(l ? l->firstHalf : nullptr, true, fwd);
}

void ZREnumHalf::Init(const ZRVert* v, bool fwd)
{
    Init(v ? v->half : nullptr, false, fwd);
}

void ZREnumHalf::Init(const ZRHalf* start, bool loop, bool fwd)
{
    Init(start, loop, fwd, start);
}

void ZREnumHalf::Init(const ZRHalf* start, bool loop, bool fwd, const ZRHalf* stopAt)
{
    startPending = true;
    firstIter = false;
    current = const_cast<ZRHalf*>(start);
    stop = const_cast<ZRHalf*>(stopAt);
    forward = fwd;
    loopMode = loop;
    steps = 0;
}

bool ZREnumHalf::Enumerate(ZRHalf*& out)
{
    if (steps++ > 100000)
        return false;
    if (startPending)
    {
        startPending = false;
        if (!current)
            return false;
        firstIter = true;
    }
    else
    {
        firstIter = false;
        if (current == stop || !current)
        {
            out = current;
            return false;
        }
    }
    out = current;
    if (loopMode)
        current = forward ? current->next : current->prev;
    else
        current = forward ? current->NextHalfCycle() : current->PrevHalfCycle();
    return true;
}
