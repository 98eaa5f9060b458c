// Triangle-box overlap by separating axes, and the segment-triangle crossing.
#include "TriangleBoxOverlap.h"

#include "ZRPoint3D.h"

#include <algorithm>
#include <cmath>

namespace
{

ZRPoint3D Cross(const ZRPoint3D& a, const ZRPoint3D& b)
{
    return ZRPoint3D(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

// True when the projections of the triangle and of the box on axis are disjoint.
bool Separates(const ZRPoint3D& axis, const ZRPoint3D& v0, const ZRPoint3D& v1, const ZRPoint3D& v2,
               const ZRPoint3D& half)
{
    const double p0 = axis * v0;
    const double p1 = axis * v1;
    const double p2 = axis * v2;
    const double lo = std::min({p0, p1, p2});
    const double hi = std::max({p0, p1, p2});
    const double radius =
        std::fabs(axis.x) * half.x + std::fabs(axis.y) * half.y + std::fabs(axis.z) * half.z;
    return lo > radius || hi < -radius;
}

} // namespace

bool PlaneBoxOverlap(const ZRPoint3D& normal, const ZRPoint3D& vertex, const ZRPoint3D& halfSize)
{
    ZRPoint3D lower;
    ZRPoint3D upper;
    for (short q = 0; q < 3; ++q)
    {
        if (normal[q] > 0.0)
        {
            lower[q] = -halfSize[q] - vertex[q];
            upper[q] = halfSize[q] - vertex[q];
        }
        else
        {
            lower[q] = halfSize[q] - vertex[q];
            upper[q] = -halfSize[q] - vertex[q];
        }
    }
    if (normal * lower > 0.0)
        return false;
    return normal * upper >= 0.0;
}

bool TriangleBoxOverlap(const ZRPoint3D& centre, const ZRPoint3D& halfSize, const ZRPoint3D& a,
                        const ZRPoint3D& b, const ZRPoint3D& c)
{
    const ZRPoint3D v0 = a - centre;
    const ZRPoint3D v1 = b - centre;
    const ZRPoint3D v2 = c - centre;
    const ZRPoint3D edges[3] = {v1 - v0, v2 - v1, v0 - v2};
    const ZRPoint3D boxAxes[3] = {ZRPoint3D(1, 0, 0), ZRPoint3D(0, 1, 0), ZRPoint3D(0, 0, 1)};

    // The two vertices of an edge project to the same value on the edge's cross axes, so
    // projecting all three costs one product and keeps the test in one form.
    for (const ZRPoint3D& edge : edges)
        for (const ZRPoint3D& boxAxis : boxAxes)
            if (Separates(Cross(edge, boxAxis), v0, v1, v2, halfSize))
                return false;

    for (short q = 0; q < 3; ++q)
    {
        if (std::min({v0[q], v1[q], v2[q]}) > halfSize[q] ||
            std::max({v0[q], v1[q], v2[q]}) < -halfSize[q])
            return false;
    }
    return PlaneBoxOverlap(Cross(edges[0], edges[1]), v0, halfSize);
}

bool IntersectRayTriangle(const ZRPoint3D& origin, const ZRPoint3D& direction, const ZRPoint3D& a,
                          const ZRPoint3D& b, const ZRPoint3D& c, double& u, double& v)
{
    const ZRPoint3D e1 = b - a;
    const ZRPoint3D e2 = c - a;
    const ZRPoint3D p = Cross(direction, e2);
    const double det = p * e1;
    if (det > -1e-8 && det < 1e-8)
        return false;
    const ZRPoint3D t = origin - a;
    u = (t * p) / det;
    if (u < 0.0 || u > 1.0)
        return false;
    const ZRPoint3D q = Cross(t, e1);
    v = (direction * q) / det;
    if (v < 0.0 || u + v > 1.0)
        return false;
    return true;
}
