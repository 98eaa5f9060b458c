// The reflection and transmission layers of the pixels of one worker.
#include "SecondaryRayWorker.h"

#include "ProjectionMatrices.h"
#include "Ray.h"
#include "RayHit.h"
#include "SampleColor.h"
#include "SampleKernel.h"
#include "SampleStore.h"
#include "SamplingRoutines.h"
#include "TraceReflectionPath.h"
#include "ZRFrameInfo.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace
{

// Coefficients below this make no layer.
constexpr double kLayerLeastCoefficient = 5e-4;
// How far off the surface the first secondary ray starts: from an exact hit point, and from a
// G-buffer position, which is only as exact as its texture.
constexpr double kLayerHitOffset = 5e-4;
constexpr double kLayerGBufferOffset = 0.15;
constexpr double kLayerRayLength = 1e6;
// Parameter byte 3 above this asks for the metallic tint.
constexpr std::uint8_t kLayerMetallicByte = 128;

ZRPoint3D ReadLayerPoint(const float* values)
{
    return ZRPoint3D(values[0], values[1], values[2]);
}

void WriteLayerFloats(float* out, const ZRPoint3D& p, double w)
{
    out[0] = static_cast<float>(p.x);
    out[1] = static_cast<float>(p.y);
    out[2] = static_cast<float>(p.z);
    out[3] = static_cast<float>(w);
}

unsigned RunLayerPass(RayPassWorker* worker, bool fromGBuffer)
{
    if (worker == nullptr || worker->kernel == nullptr ||
        worker->kernel->GetFrameInfo() == nullptr || worker->positions == nullptr ||
        worker->normals == nullptr || worker->colours == nullptr || worker->parameters == nullptr)
        return 1;
    const ZRFrameInfo& frame = *worker->kernel->GetFrameInfo();
    const int samplingMode = worker->kernel->GetSamplingMode();
    const bool refract = worker->mode == 1;
    const RayOptions options = g_nSecondaryRayOptions;
    const double offset = fromGBuffer ? kLayerGBufferOffset : kLayerHitOffset;
    double inverse[16];
    const bool canUnproject =
        !fromGBuffer &&
        zrdisplay::UnProjectMatrix(frame.m_dPassModelView, frame.m_dPassProjection, inverse);

    zrdisplay::ForEachPassPixel(
        *worker,
        [&](int column, int row)
        {
            const std::size_t i = static_cast<std::size_t>(row) * worker->width + column;
            float* position = worker->positions + 4 * i;
            float* normal = worker->normals + 4 * i;
            float* colour = worker->colours + 4 * i;
            std::uint8_t* parameter = worker->parameters + 4 * i;
            const double c0 = position[3];
            if (!(c0 >= kLayerLeastCoefficient))
            {
                std::fill(position, position + 4, 0.0f);
                std::fill(normal, normal + 4, 0.0f);
                std::fill(colour, colour + 4, 0.0f);
                std::fill(parameter, parameter + 4, std::uint8_t{0});
                return;
            }

            const ZRPoint3D n = ReadLayerPoint(normal);
            ZRPoint3D p;
            ZRPoint3D d;
            if (fromGBuffer)
            {
                p = ReadLayerPoint(position);
                d = NormalizeVector(frame.m_bPerspective ? p - frame.m_ptPassEye
                                                         : -frame.m_vViewAxis);
            }
            else
            {
                Ray primary;
                if (!canUnproject || !zrdisplay::PrimaryRay(inverse, worker->width, worker->height,
                                                            column + 0.5, row + 0.5, primary))
                    return;
                RayHit visible;
                visible.Init();
                g_SpatialGrid.Intersect(visible, primary);
                if (!visible.hit)
                    return;
                p = visible.point;
                d = NormalizeVector(primary.direction);
            }

            ZRPoint3D r = refract ? RefractDirection(d, n, 1.0, 1.4) : d - n * (2.0 * (d * n));
            r = zrdisplay::PerturbGlossyDirection(*worker, r, 1.0 - normal[3], samplingMode);
            Ray ray;
            ray.Init(refract ? p - n * offset : p + n * offset, p + r * kLayerRayLength, options);
            worker->firstHit.Init();
            worker->firstShading.Init();
            ZRPoint3D c = TraceReflectionPath(*worker, ray, 0);

            if (!refract && parameter[3] > kLayerMetallicByte)
                c = zrdisplay::MetallicTint(c, ReadLayerPoint(colour));

            WriteLayerFloats(colour, c, 0.0);
            if (worker->firstHit.hit)
            {
                const SampleColor& f = worker->firstShading;
                WriteLayerFloats(position, worker->firstHit.point, c0);
                WriteLayerFloats(normal, worker->firstHit.normal, 1.0);
                parameter[0] = zrdisplay::FractionToByte(f.emission);
                parameter[1] = 0;
                parameter[2] = f.flag9 ? 255 : 0;
                parameter[3] = f.metallic ? 255 : 0;
            }
            else
            {
                WriteLayerFloats(position, ZRPoint3D(0.0, 0.0, 0.0), c0);
                WriteLayerFloats(normal, ZRPoint3D(0.0, 0.0, 0.0), 0.0);
                parameter[0] = 255;
                parameter[1] = parameter[2] = parameter[3] = 0;
            }
        });
    return 0;
}

} // namespace

unsigned SecondaryRayWorker(RayPassWorker* worker)
{
    return RunLayerPass(worker, false);
}

unsigned SecondaryRayWorkerFromGBuffer(RayPassWorker* worker)
{
    return RunLayerPass(worker, true);
}
