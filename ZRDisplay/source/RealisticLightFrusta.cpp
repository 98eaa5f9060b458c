// The shadow cameras of the realistic style's lights and the light share of a pass.
#include "RealisticLightFrusta.h"

#include "ProjectionMatrices.h"
#include "SamplingRoutines.h"

#include <algorithm>
#include <cmath>

namespace zrdisplay
{

void LightShare(std::size_t count, int pass, int passes, std::size_t& first, std::size_t& last)
{
    first = last = 0;
    if (passes < 1 || pass < 0 || pass >= passes)
        return;
    // In integers: count i / n exactly, without the rounding of a floating quotient.
    first = count * static_cast<std::size_t>(pass) / static_cast<std::size_t>(passes);
    last = count * static_cast<std::size_t>(pass + 1) / static_cast<std::size_t>(passes);
}

ZRPoint3D CrossProduct(const ZRPoint3D& a, const ZRPoint3D& b)
{
    return ZRPoint3D(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

namespace
{

LightFrustum Frustum(const ZRPoint3D& eye, const ZRPoint3D& direction, const ZRPoint3D& right,
                     const ZRPoint3D& up)
{
    LightFrustum frustum;
    frustum.eye = eye;
    frustum.direction = direction;
    frustum.right = right;
    frustum.up = up;
    return frustum;
}

// A unit vector perpendicular to d from the random one; another axis when they are parallel.
ZRPoint3D Perpendicular(const ZRPoint3D& d, const ZRPoint3D& random)
{
    ZRPoint3D u = CrossProduct(d, random);
    if (u.Length() < 1e-9)
        u = CrossProduct(d, std::abs(d.x) < 0.9 ? ZRPoint3D(1, 0, 0) : ZRPoint3D(0, 1, 0));
    return NormalizeVector(u);
}

} // namespace

std::vector<LightFrustum> AxisFrusta(const ZRPoint3D& eye)
{
    const ZRPoint3D x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    return {Frustum(eye, x, y, z),  Frustum(eye, -x, y, z), Frustum(eye, y, x, z),
            Frustum(eye, -y, x, z), Frustum(eye, z, x, y),  Frustum(eye, -z, x, y)};
}

LightFrustum FrustumAlong(const ZRPoint3D& eye, const ZRPoint3D& d, const ZRPoint3D& random)
{
    const ZRPoint3D right = Perpendicular(d, random);
    return Frustum(eye, d, right, CrossProduct(right, d));
}

std::vector<LightFrustum> TurnedCubeFrusta(const ZRPoint3D& eye, const ZRPoint3D& d,
                                           const ZRPoint3D& random)
{
    const ZRPoint3D u = Perpendicular(d, random);
    const ZRPoint3D v = CrossProduct(d, u);
    const ZRPoint3D a = NormalizeVector(d + v);
    ZRPoint3D b = NormalizeVector(CrossProduct(a, u));
    if (b * d < 0.0)
        b = -b;
    return {Frustum(eye, a, u, b), Frustum(eye, b, u, a), Frustum(eye, u, a, b),
            Frustum(eye, -u, a, b)};
}

LightFrustum DirectionalBox(const ZRPoint3D& centre, const ZRPoint3D& d, const ZRPoint3D& random,
                            double radius)
{
    LightFrustum box = FrustumAlong(centre, d, random);
    box.orthographic = true;
    box.extent = radius;
    return box;
}

void LightFrustumMatrix(const LightFrustum& frustum, const ZRPoint3D& centre, double radius,
                        double* out)
{
    if (frustum.orthographic)
    {
        const double e = frustum.extent;
        BuildOrthographicMatrix(out, frustum.eye, frustum.direction, frustum.right, frustum.up, -e,
                                e, -e, e, -e, e);
        return;
    }
    const double distance = (frustum.eye - centre).Length();
    const double zNear = std::max(distance - radius, 1.0);
    const double zFar = std::max(distance + radius, zNear + 1.0);
    BuildPerspectiveMatrix(out, frustum.eye, frustum.direction, frustum.right, frustum.up, 90.0,
                           1.0, zNear, zFar);
}

} // namespace zrdisplay
