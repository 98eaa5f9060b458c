// Helpers of the multi-element polyline tests: a counted element record and a polyline
// builder.
#pragma once

#include "MathTestPrint.h"
#include "ZRMPolyline.h"

#include <initializer_list>

namespace zr::test
{
// A record that counts its instances and its clones and remembers the element it was last
// cloned from.
class CountedData : public ZRMPolylineElementData
{
public:
    explicit CountedData(int v) : value(v) { ++alive; }
    CountedData(const CountedData& other) : ZRMPolylineElementData(other), value(other.value)
    {
        ++alive;
    }
    ~CountedData() override { --alive; }
    ZRMPolylineElementData* Clone(const ZRMPolylineElement& source) const override
    {
        ++clones;
        clonedFrom = &source;
        return new CountedData(*this);
    }

    int value;
    static inline int alive = 0;
    static inline int clones = 0;
    static inline const ZRMPolylineElement* clonedFrom = nullptr;
};

struct ElementDef
{
    ZRPoint3D knot;
    EPolylineType type = POLYLINE_ELEMENTTYPE_LINE;
    double bulge = 0.0;
    int nseg = 1;
};

// A polyline from its start point and its elements.
inline ZRMPolyline MakePolyline(const ZRPoint3D& start, std::initializer_list<ElementDef> elements,
                                bool closed = false)
{
    ZRMPolyline p;
    p.SetStartPoint(start);
    for (const ElementDef& e : elements)
    {
        const int i = p.AddKnot(e.knot, e.type, -1, nullptr);
        p.SetBulge(i, e.bulge);
        p.SetNSeg(i, e.nseg);
    }
    p.SetClosed(closed);
    return p;
}

constexpr EPolylineType Line = POLYLINE_ELEMENTTYPE_LINE;
constexpr EPolylineType Spline = POLYLINE_ELEMENTTYPE_SPLINE;
constexpr EPolylineType Arc = POLYLINE_ELEMENTTYPE_ARC;
} // namespace zr::test
