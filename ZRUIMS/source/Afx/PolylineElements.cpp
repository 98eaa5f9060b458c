// The element constructions of the outline tools.
#include "PolylineElements.h"

#include "GMath.h"
#include "ZRArc.h"
#include "ZRLine2D.h"
#include "ZRMPolyline.h"
#include "ZRMPolylineElement.h"
#include "ZRPoint3D.h"

#include <cmath>

namespace zr
{

ZRPoint2D PolylineStartTangent(const ZRMPolyline& outline, const ZRPoint2D& from,
                               const ZRPoint2D& cursor)
{
    const int n = outline.GetNumKnots();
    if (n > 0)
    {
        const ZRPoint3D t = outline.GetTangent(n - 1);
        return ZRPoint2D(t.x, t.y);
    }
    const ZRPoint2D d = cursor - from;
    return std::fabs(d.y) > std::fabs(d.x) ? ZRPoint2D(0.0, 1.0) : ZRPoint2D(1.0, 0.0);
}

ZRPoint2D PolylineDirection(double degrees)
{
    const double a = degrees * GMath::Rad_per_Deg;
    return ZRPoint2D(std::cos(a), std::sin(a));
}

bool PolylineTangentArc(const ZRPoint2D& from, const ZRPoint2D& to, const ZRPoint2D& tangent,
                        ZRArc& arc)
{
    ZRPoint2D t = tangent;
    if (!t.Unitize())
        return false;
    ZRArc made = arc;
    if (!made.SetTangent(from, to, t))
        return false;
    arc = made;
    return true;
}

ZRPoint2D PolylineRadiusCentre(const ZRPoint2D& from, const ZRPoint2D& tangent,
                               const ZRPoint2D& cursor, double radius)
{
    ZRPoint2D n(-tangent.y, tangent.x);
    n.Unitize();
    if (n * (cursor - from) < 0.0)
        n = n * -1.0;
    return from + n * radius;
}

ZRPoint2D PolylineOffsetApex(const ZRPoint2D& from, const ZRPoint2D& to, double offset)
{
    const ZRLine2D chord(from, to);
    return chord.Mean() + chord.Normal() * offset;
}

bool PolylineThreePointArc(const ZRPoint2D& from, const ZRPoint2D& to, const ZRPoint2D& through,
                           double tol, ZRArc& arc)
{
    ZRArc made;
    bool ok = false;
    made.Set(from, to, through, false, ok, tol);
    if (ok)
        arc = made;
    return ok;
}

bool PolylineCircle(ZRMPolyline& outline, const ZRPoint2D& centre, double radius,
                    const ZRPoint2D& direction, bool counterClockwise, int segments)
{
    ZRPoint2D d = direction;
    if (!d.Unitize())
        return false;
    const ZRPoint2D start = centre + d * radius;
    const ZRPoint2D opposite = centre - d * radius;
    // The first half passes the quarter point on its way round.
    const ZRPoint2D side = counterClockwise ? ZRPoint2D(-d.y, d.x) : ZRPoint2D(d.y, -d.x);
    ZRArc half;
    if (!PolylineThreePointArc(start, opposite, centre + side * radius, 0.01, half))
        return false;
    const double bulge = counterClockwise ? 1.0 : -1.0;
    outline.SetStartPoint(ZRPoint3D(start.x, start.y, 0.0));
    for (const ZRPoint2D& knot : {opposite, start})
    {
        ZRMPolylineElement element(&outline);
        element.SetType(POLYLINE_ELEMENTTYPE_ARC);
        element.SetNSeg(segments);
        element.SetKnot(ZRPoint3D(knot.x, knot.y, 0.0));
        element.SetBulge(bulge);
        outline.AddKnot(element, -1);
    }
    return true;
}

} // namespace zr
