// Small vector helpers shared by the geometry sources; not part of the library's interface.
#pragma once

#include "GMath.h"
#include "ZRLine2D.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"

#include <cmath>

class ZRPlane;

namespace zr
{
// The largest double: the empty extent of boxes and rectangles starts from it.
constexpr double Big = 1.7976931348623157e308;

// d within [-tol, tol].
inline bool WithinBand(double d, double tol)
{
    return d >= -tol && d <= tol;
}

// v within Tight of target.
inline bool NearValue(double v, double target)
{
    return WithinBand(v - target, GMath::Tight);
}

// Where a point lies on an edge a-b: at A, at B, strictly inside, before A, beyond B.
enum EdgePos
{
    AtA,
    AtB,
    Inside,
    Before,
    Beyond
};

// The end positions of a collinear edge that only touches edge a-b at an end: the overlaps
// the polygon validity checks allow.
inline bool AllowedOverlap(EdgePos first, EdgePos second)
{
    return (first == Before && (second == Before || second == AtA)) ||
           (first == AtA && second == Before) || (first == AtB && second == Beyond) ||
           (first == Beyond && (second == Beyond || second == AtB));
}

inline ZRPoint3D Cross(const ZRPoint3D& a, const ZRPoint3D& b)
{
    return ZRPoint3D(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

// z of the cross product of two plan vectors.
inline double Cross(const ZRPoint2D& a, const ZRPoint2D& b)
{
    return a.x * b.y - a.y * b.x;
}

// Divides v by its length when that length is above limit.
inline ZRPoint3D UnitizedAbove(const ZRPoint3D& v, double limit)
{
    const double len = v.Length();
    return len > limit ? v / len : v;
}

// Intersection of the infinite lines carrying a and b; false when the cross product of their
// directions lies within [-tol, tol] (out unchanged).
inline bool IntersectLines(const ZRLine2D& a, const ZRLine2D& b, ZRPoint2D& out, double tol)
{
    const ZRPoint2D da = a.end - a.start;
    const ZRPoint2D db = b.end - b.start;
    const double den = Cross(da, db);
    if (den >= -tol && den <= tol)
        return false;
    const double t = Cross(b.start - a.start, db) / den;
    out = a.start + da * t;
    return true;
}

// Newell's plane of the closed point loop (ZRPolygon::QueryPlane).
bool NewellPlane(const ZRPoint3D* pts, unsigned short n, ZRPlane& plane);

// Parallel offset of a point sequence in the plane of normal (the Newell normal when null),
// one distance per edge; the closing edge is offset for open sequences too, whose ends are
// then set from the first and last open edge. False, unchanged, for fewer than minCount
// points.
bool OffsetPoints(ZRPoint3D* pts, unsigned short n, const double* dists, const ZRPoint3D* normal,
                  bool closed, unsigned short minCount);

// The checks of ZRPolygon::Validate selected by flags (1, 2 | 4, 8, 16); with firstOnly the
// first failing code, otherwise all failing codes combined.
int ValidatePoints3D(const ZRPoint3D* pts, unsigned short n, int flags, bool firstOnly);

// The containment tests that circles and ellipses make against the box of half-sizes rx, ry
// about the origin (callers move points into the box's frame first), with GMath's codes.
short BoxContain(const ZRPoint2D& p, double rx, double ry, double tol);
short BoxQcontain(const ZRPoint2D& p, double rx, double ry, double tol);
short BoxQcontain(const ZRPoint2D& a, const ZRPoint2D& b, double rx, double ry, bool touching,
                  double tol);
// A segment: from the containment of its ends, else whether it crosses one of the box's
// diagonals within both.
short BoxContain(const ZRLine2D& seg, double rx, double ry, bool touching, double tol);
} // namespace zr
