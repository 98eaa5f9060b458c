// Small vector helpers shared by the geometry sources; not part of the library's interface.
#pragma once

#include "ZRLine2D.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"

#include <cmath>

namespace zr
{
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
} // namespace zr
