// Following a reflection or refraction path through the scene, one secondary ray per surface.
#include "TraceReflectionPath.h"

#include "EnvironmentImage.h"
#include "Ray.h"
#include "RayHit.h"
#include "RayPassWorker.h"
#include "SampleColor.h"
#include "SampleKernel.h"
#include "SampleStore.h"
#include "SamplingRoutines.h"

#include <algorithm>
#include <cmath>

namespace
{

// Secondary rays start this far off the surface they leave, so that they do not meet it again,
// and end this far away.
constexpr double kPathStartOffset = 5e-4;
constexpr double kPathRayLength = 1e6;
// Refraction runs between air and glass.
constexpr double kPathOuterIndex = 1.0;
constexpr double kPathInnerIndex = 1.4;
// Share of the light a medium takes per centimetre.
constexpr double kPathAbsorption = 0.01;

ZRPoint3D PathSurfaceColour(const SampleColor& s)
{
    return ZRPoint3D(s.red, s.green, s.blue);
}

// Whether a unit direction d meeting a surface of normal n is reflected totally instead of
// refracted: only when it leaves the denser side at a flat angle.
bool IsTotallyReflected(const ZRPoint3D& d, const ZRPoint3D& n)
{
    const double c = n * d;
    const double eta = kPathInnerIndex / kPathOuterIndex;
    return c >= 0.0 && (1.0 - c * c) * eta * eta > 1.0;
}

} // namespace

ZRPoint3D TraceReflectionPath(RayPassWorker& worker, const Ray& ray, int depth)
{
    return zrdisplay::TraceReflectionPathWith(worker, ray, depth,
                                              zrdisplay::BackFaceNormal::NegateAlongRay);
}

namespace zrdisplay
{

ZRPoint3D TraceReflectionPathWith(RayPassWorker& worker, const Ray& ray, int depth,
                                  BackFaceNormal rule)
{
    if (depth >= kMaxReflectionPathDepth)
        return ZRPoint3D(0.0, 0.0, 0.0);
    const ZRFrameInfo* frame = worker.kernel != nullptr ? worker.kernel->GetFrameInfo() : nullptr;
    Ray query = ray;
    RayHit hit;
    hit.Init();
    g_SpatialGrid.Intersect(hit, query);
    if (!hit.hit)
        return EscapedRayColour(frame, ray);

    SampleColor s;
    s.Init();
    SampleHitColor(s, hit, true);
    if (s.diffuse > 0.5 && !worker.firstHit.hit)
    {
        worker.firstHit = hit;
        worker.firstShading = s;
        if (!hit.front &&
            (rule == BackFaceNormal::AlwaysNegate || hit.normal * ray.direction > 0.0))
            worker.firstHit.normal = -worker.firstHit.normal;
    }

    ZRPoint3D carried(0.0, 0.0, 0.0);
    if (s.reflection > 0.0 || s.transmission > 0.0)
    {
        const int mode = worker.kernel != nullptr ? worker.kernel->GetSamplingMode()
                                                  : SampleKernel::SamplingRandom;
        const double blur = 1.0 - s.nonDiffuse;
        const double u = worker.random.NextFraction();
        const ZRPoint3D d = NormalizeVector(ray.direction);
        const ZRPoint3D& n = hit.normal;
        const ZRPoint3D& p = hit.point;
        Ray next;
        if (s.reflection / (1.0 - s.diffuse) > u)
        {
            ZRPoint3D r = d - n * (2.0 * (d * n));
            r = PerturbGlossyDirection(worker, r, blur, mode);
            next.Init(p + r * kPathStartOffset, p + r * kPathRayLength, ray.options);
            // The mirrored ray goes back through what the incoming one came through.
            next.inside = ray.inside;
            std::copy(ray.medium, ray.medium + 3, next.medium);
            carried = TraceReflectionPathWith(worker, next, depth + 1, rule);
            if (s.metallic)
                carried = MetallicTint(carried, PathSurfaceColour(s));
        }
        else
        {
            ZRPoint3D t = RefractDirection(d, n, kPathOuterIndex, kPathInnerIndex);
            const bool totallyReflected = IsTotallyReflected(d, n);
            t = PerturbGlossyDirection(worker, t, blur, mode);
            next.Init(p + t * kPathStartOffset, p + t * kPathRayLength, ray.options);
            if (totallyReflected)
            {
                // It stays inside the body it was leaving.
                next.inside = ray.inside;
                std::copy(ray.medium, ray.medium + 3, next.medium);
            }
            else if (hit.front)
            {
                next.inside = true;
                next.medium[0] = s.red;
                next.medium[1] = s.green;
                next.medium[2] = s.blue;
            }
            carried = TraceReflectionPathWith(worker, next, depth + 1, rule);
        }
    }

    const double w = s.diffuse;
    ZRPoint3D colour = PathSurfaceColour(s) * w + carried * (1.0 - w);
    if (ray.inside)
    {
        const double a = std::exp(-kPathAbsorption * (hit.point - ray.origin).Length());
        colour = colour * a + ZRPoint3D(ray.medium[0], ray.medium[1], ray.medium[2]) * (1.0 - a);
    }
    return colour;
}

} // namespace zrdisplay
