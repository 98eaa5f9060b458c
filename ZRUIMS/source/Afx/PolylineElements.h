// The constructions of the elements that the outline tools add to a multi-element polyline:
// the start direction of the next element, tangent arcs, the centre of a radius arc, the apex
// of an offset arc, three-point arcs and the full circle of two half arcs.
#pragma once

#include "ZRPoint2D.h"
#include "ZRUIMSExport.h"

class ZRArc;
class ZRMPolyline;

namespace zr
{

// The element modes of the outline tools: what a click adds to the outline.
enum PolylineMode : int
{
    POLYMODE_LINE = 0,
    // A line at an angle to the previous element (the polyline tool takes it as a line).
    POLYMODE_ANGLE_LINE = 1,
    POLYMODE_SPLINE = 2,
    // An arc tangent to the previous element.
    POLYMODE_TANGENT_ARC = 3,
    // An arc of a given radius tangent to the previous element.
    POLYMODE_RADIUS_ARC = 4,
    // An arc through the chord's midpoint moved sideways by an offset.
    POLYMODE_OFFSET_ARC = 5,
    // First a point on the arc, then its end point.
    POLYMODE_THREE_POINT_ARC = 6,
    // First the centre, then the direction of the end point.
    POLYMODE_CENTRE_ARC = 7,
    // An arc leaving its start point at a given angle.
    POLYMODE_START_ANGLE_ARC = 8,
    // A full circle about the start point, before the first element only.
    POLYMODE_CIRCLE = 9,
    // The outline came from a picked face.
    POLYMODE_PICKED_FACE = 20
};

// The direction in which the next element leaves the outline's last point: the unit tangent
// with which the last element arrives at its knot. With no element yet the axis nearer to the
// direction from the last point to the cursor: (1, 0), or (0, 1) when the cursor lies more up
// or down than sideways.
ZRUIMS_API ZRPoint2D PolylineStartTangent(const ZRMPolyline& outline, const ZRPoint2D& from,
                                          const ZRPoint2D& cursor);

// The unit vector at the angle (degrees, counter-clockwise from the x axis).
ZRUIMS_API ZRPoint2D PolylineDirection(double degrees);

// The arc from `from` to `to` that leaves `from` along the tangent (made unit here). False,
// with the arc unchanged, when the tangent runs along the chord in either sense.
ZRUIMS_API bool PolylineTangentArc(const ZRPoint2D& from, const ZRPoint2D& to,
                                   const ZRPoint2D& tangent, ZRArc& arc);

// The centre of the arc of the radius that leaves `from` along the tangent towards the cursor:
// radius away from `from` on the normal of the tangent, on the cursor's side of the tangent
// line (the left side when the cursor lies on the line).
ZRUIMS_API ZRPoint2D PolylineRadiusCentre(const ZRPoint2D& from, const ZRPoint2D& tangent,
                                          const ZRPoint2D& cursor, double radius);

// The point through which the offset arc from `from` to `to` runs: the chord's midpoint moved
// by the offset along the chord's right-hand unit normal (a positive offset bulges to the
// right of the direction from `from` to `to`, a negative one to the left).
ZRUIMS_API ZRPoint2D PolylineOffsetApex(const ZRPoint2D& from, const ZRPoint2D& to, double offset);

// The arc from `from` to `to` through `through`. False, with the arc unchanged, when the three
// points are collinear within tol (the cross product of the two chords from `from`).
ZRUIMS_API bool PolylineThreePointArc(const ZRPoint2D& from, const ZRPoint2D& to,
                                      const ZRPoint2D& through, double tol, ZRArc& arc);

// A full circle as two half arcs: the outline's start point becomes centre + radius * direction
// (unit, z 0), an arc element runs to the opposite point and one back to the start, each of
// segments segments with the bulge 1 (counter-clockwise) or -1. False, with the outline
// unchanged, when the radius is too small for a half circle (the arc through the quarter
// point cannot be built within 0.01).
ZRUIMS_API bool PolylineCircle(ZRMPolyline& outline, const ZRPoint2D& centre, double radius,
                               const ZRPoint2D& direction, bool counterClockwise, int segments);

} // namespace zr
