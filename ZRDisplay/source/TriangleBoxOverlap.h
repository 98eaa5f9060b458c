// The exact triangle tests of the spatial grid: triangle against box, and segment against
// triangle.
#pragma once

#include "ZRDisplayExport.h"

class ZRPoint3D;

// Separating-axis test of a triangle against an axis-aligned box (centre, half-size) in
// double precision; touching counts as overlapping.
ZRDISPLAY_API bool TriangleBoxOverlap(const ZRPoint3D& centre, const ZRPoint3D& halfSize,
                                      const ZRPoint3D& a, const ZRPoint3D& b, const ZRPoint3D& c);
// Whether the plane through vertex (relative to the box centre) with this normal meets the
// box of the half-size around the origin.
ZRDISPLAY_API bool PlaneBoxOverlap(const ZRPoint3D& normal, const ZRPoint3D& vertex,
                                   const ZRPoint3D& halfSize);
// Whether the line origin + s * direction crosses the triangle a, b, c (edges included), with
// the weights u of b and v of c; a determinant within 1e-8 of 0 is no hit. The line parameter
// is not computed here.
ZRDISPLAY_API bool IntersectRayTriangle(const ZRPoint3D& origin, const ZRPoint3D& direction,
                                        const ZRPoint3D& a, const ZRPoint3D& b, const ZRPoint3D& c,
                                        double& u, double& v);
