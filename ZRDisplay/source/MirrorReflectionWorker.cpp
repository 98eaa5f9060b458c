// The mirror colours of the pixels of one worker.
#include "MirrorReflectionWorker.h"

#include "EnvironmentImage.h"
#include "ProjectionMatrices.h"
#include "Ray.h"
#include "RayHit.h"
#include "SampleColor.h"
#include "SampleKernel.h"
#include "SamplingRoutines.h"
#include "TraceRay.h"
#include "ZRFrameInfo.h"

#include <cstddef>
#include <cstdint>

namespace
{

// Surfaces reflecting less than this show no mirror image.
constexpr double kMirrorLeastReflection = 5e-4;
constexpr double kMirrorStartOffset = 5e-4;
constexpr double kMirrorRayLength = 1e6;

void WriteMirrorWhite(std::uint8_t* out)
{
    out[0] = out[1] = out[2] = 255;
    out[3] = 0;
}

} // namespace

unsigned MirrorReflectionWorker(RayPassWorker* worker)
{
    if (worker == nullptr || worker->kernel == nullptr ||
        worker->kernel->GetFrameInfo() == nullptr || worker->mirrorColours == nullptr)
        return 1;
    const ZRFrameInfo& frame = *worker->kernel->GetFrameInfo();
    const int width = worker->width;
    const int height = worker->height;
    const RayOptions options = g_nSecondaryRayOptions;
    double inverse[16];
    const bool canUnproject =
        zrdisplay::UnProjectMatrix(frame.m_dPassModelView, frame.m_dPassProjection, inverse);

    zrdisplay::ForEachPassPixel(
        *worker,
        [&](int column, int row)
        {
            std::uint8_t* out =
                worker->mirrorColours + 4 * (static_cast<std::size_t>(row) * width + column);
            Ray primary;
            if (!canUnproject ||
                !zrdisplay::PrimaryRay(inverse, width, height, column, row, primary))
            {
                WriteMirrorWhite(out);
                return;
            }
            const RayHit first = TraceRay(primary, true, 0);
            if (!first.hit)
            {
                WriteMirrorWhite(out);
                return;
            }
            SampleColor mirror;
            mirror.Init();
            SampleHitColor(mirror, first, false);
            if (mirror.reflection < kMirrorLeastReflection)
            {
                WriteMirrorWhite(out);
                return;
            }

            const ZRPoint3D d = NormalizeVector(primary.direction);
            ZRPoint3D r = d - first.normal * (2.0 * (first.normal * d));
            // This pass always draws its offsets from the worker's generator.
            r = zrdisplay::PerturbGlossyDirection(*worker, r, 1.0 - mirror.nonDiffuse,
                                                  SampleKernel::SamplingRandom);
            Ray reflected;
            reflected.Init(first.point + r * kMirrorStartOffset, first.point + r * kMirrorRayLength,
                           options);
            const RayHit seen = TraceRay(reflected, true, 0);
            ZRPoint3D c;
            if (seen.hit)
            {
                SampleColor surface;
                surface.Init();
                SampleHitColor(surface, seen, true);
                c = ZRPoint3D(surface.red, surface.green, surface.blue);
            }
            else
            {
                c = zrdisplay::EscapedRayColour(&frame, reflected);
            }

            if (mirror.metallic)
                c = zrdisplay::MetallicTint(c, ZRPoint3D(mirror.red, mirror.green, mirror.blue));
            out[0] = zrdisplay::FractionToByte(c.x);
            out[1] = zrdisplay::FractionToByte(c.y);
            out[2] = zrdisplay::FractionToByte(c.z);
            out[3] = 0;
        });
    return 0;
}
