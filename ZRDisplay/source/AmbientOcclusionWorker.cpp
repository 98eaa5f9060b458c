// Ambient occlusion of the pixels of one worker.
#include "AmbientOcclusionWorker.h"

#include "ProjectionMatrices.h"
#include "Ray.h"
#include "SampleKernel.h"
#include "SampleTables.h"
#include "SamplingRoutines.h"
#include "TraceRay.h"
#include "ZRFrameInfo.h"

#include <algorithm>
#include <cmath>

namespace
{
// How far off the surface the occlusion rays start.
constexpr double kSurfaceOffset = 5e-4;
} // namespace

unsigned AmbientOcclusionWorker(RayPassWorker* worker)
{
    if (worker == nullptr || worker->kernel == nullptr ||
        worker->kernel->GetFrameInfo() == nullptr || worker->occlusion == nullptr)
        return 1;
    const ZRFrameInfo& frame = *worker->kernel->GetFrameInfo();
    const double radius = worker->kernel->GetAmbientOcclusionRadius();
    const int samples = worker->kernel->GetAmbientOcclusionSamples();
    const int width = worker->width;
    const int height = worker->height;
    double inverse[16];
    const bool canUnproject =
        zrdisplay::UnProjectMatrix(frame.m_dModelView, frame.m_dProjection, inverse);
    const RayOptions options = g_nSecondaryRayOptions;
    unsigned tableIndex = 0;

    zrdisplay::ForEachPassPixel(
        *worker,
        [&](int column, int row)
        {
            float& out = worker->occlusion[static_cast<long long>(row) * width + column];
            out = 1.0f;
            Ray primary;
            if (!canUnproject ||
                !zrdisplay::PrimaryRay(inverse, width, height, column, row, primary))
                return;
            const RayHit first = TraceRay(primary, true, 0);
            if (!first.hit)
                return;
            double sum = 0.0;
            // The table holds directions on both sides of every plane through the origin; the
            // bound only stops a search that a whole round of the table would not end.
            int rejected = 0;
            for (int counted = 0; counted < samples && rejected < zrdisplay::kShuffledTableSize;)
            {
                const ZRPoint3D d = GetTableDirection(tableIndex++);
                if (d * first.normal < 0.0)
                {
                    ++rejected;
                    continue;
                }
                rejected = 0;
                ++counted;
                Ray ray;
                ray.Init(first.point + d * kSurfaceOffset, first.point + d * radius, options);
                const RayHit second = TraceRay(ray, false, 0);
                if (!second.hit)
                    continue;
                const double s = VectorLength(second.point - first.point);
                if (!(s < radius))
                    continue;
                const ZRPoint3D u = NormalizeVector(ray.direction);
                const double q = s / radius;
                sum += (1.0 - q * q) * std::fabs(u * first.normal) * std::fabs(u * second.normal);
            }
            if (samples <= 0)
                return;
            SampleColor surface;
            surface.Init();
            SampleHitColor(surface, first, false);
            const double occluded = 4.0 * (1.0 - surface.emission) * sum / samples;
            out = static_cast<float>(1.0 - std::min(occluded, 1.0));
        });
    return 0;
}
