// Tracing a ray through the sample store's grid, passing transparent surfaces.
#include "TraceRay.h"

#include "SampleColor.h"
#include "SampleStore.h"

namespace
{
// How far beyond a passed surface the ray starts again, so that it does not meet it twice.
constexpr double kPassOffset = 5e-4;
} // namespace

RayHit TraceRay(const Ray& ray, bool lookUpTexture, int depth)
{
    // Each passed surface is one level deeper; the limit also ends chains of surfaces that a
    // ray would otherwise pass without end.
    Ray segment = ray;
    for (; depth <= kMaxTraceDepth; ++depth)
    {
        RayHit hit;
        hit.Init();
        g_SpatialGrid.Intersect(hit, segment);
        if (!hit.hit)
            return hit;
        SampleColor surface;
        surface.Init();
        SampleHitColor(surface, hit, lookUpTexture);
        if (surface.transmission <= 0.5)
            return hit;
        // The far side of the surface is against its normal when the ray met its front.
        const ZRPoint3D offset = hit.normal * (hit.front ? -kPassOffset : kPassOffset);
        segment.Init(hit.point + offset, ray.end, ray.options);
    }
    RayHit none;
    none.Init();
    return none;
}
