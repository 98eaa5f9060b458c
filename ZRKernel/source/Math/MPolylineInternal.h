// Small helpers shared by the contour algorithms of the multi-element polyline.
#pragma once

#include "GMath.h"
#include "ZRKernelExport.h"
#include "ZRArc.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"

#include <cmath>
#include <cstdint>

namespace zr::mpl
{
// The number of times the polylines' edits have set an element's owner link since the program
// started (all threads): a measure of how often elements are initialised again, which must
// stay proportional to the elements added.
ZRKERNEL_API uint64_t OwnerLinksSet();
void CountOwnerLinks(uint64_t n);
// The number of elements that adding knots has constructed or moved inside the polylines'
// lists since the program started, growth of the lists included: a measure that must stay
// proportional to the knots added. Both counters are for measurement only: threads editing
// at the same time may lose counts.
ZRKERNEL_API uint64_t ElementCopies();
void CountElementCopies(uint64_t n);

// Squared distance within which two contour points coincide.
constexpr double SamePointSqr = 6.25e-8;

inline ZRPoint2D Plan(const ZRPoint3D& p)
{
    return ZRPoint2D(p.x, p.y);
}

inline ZRPoint3D Flat(const ZRPoint2D& p)
{
    return ZRPoint3D(p.x, p.y, 0.0);
}

inline double PlanDistSqr(const ZRPoint3D& a, const ZRPoint3D& b)
{
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

inline double PlanDist(const ZRPoint3D& a, const ZRPoint3D& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Plan unit vector; one too short to normalise (not above Medium) stays as it is.
inline ZRPoint2D PlanUnit(double x, double y)
{
    const double len = std::hypot(x, y);
    return len > GMath::Medium ? ZRPoint2D(x / len, y / len) : ZRPoint2D(x, y);
}

inline ZRPoint2D PlanUnit(const ZRPoint3D& v)
{
    return PlanUnit(v.x, v.y);
}

// The bulge of an arc of the given signed sweep.
inline double BulgeOfSweep(double sweep)
{
    ZRArc arc;
    arc.sweep = sweep;
    return arc.QueryBulge();
}

// Direction of p about c in [0, 2pi).
inline double AngleAbout(const ZRPoint2D& c, const ZRPoint2D& p)
{
    return GMath::Atan2pi(p.y - c.y, p.x - c.x);
}

// The sweep from angle a to angle b taken into [0, 2pi), made clockwise (reduced by 2pi) when
// clockwise is set and the value is positive.
inline double SweepBetween(double a, double b, bool clockwise)
{
    double s = std::fmod(b - a, GMath::Twopi);
    if (s < 0.0)
        s += GMath::Twopi;
    if (clockwise && s > 0.0)
        s -= GMath::Twopi;
    return s;
}
} // namespace zr::mpl
