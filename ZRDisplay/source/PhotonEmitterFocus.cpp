// The focus distance of depth of field, measured with a small bundle of view rays.
#include "PhotonEmitter.h"

#include "ProjectionMatrices.h"
#include "Ray.h"
#include "RayHit.h"
#include "SampleStore.h"
#include "SamplingRoutines.h"
#include "ZRFrameInfo.h"
#include "ZRPoint2D.h"

#include <algorithm>
#include <cstddef>
#include <numeric>

namespace
{

// The distance answered when no probe meets the scene.
constexpr double kNoFocus = 999999999.9;

} // namespace

std::vector<std::array<int, 2>> zrdisplay::AutoFocusPixels(const ZRPoint2D& screenPoint, int width,
                                                           int height)
{
    std::vector<std::array<int, 2>> pixels;
    if (width <= 0 || height <= 0)
        return pixels;
    const double W = width;
    const double H = height;
    // Both offsets span 5 % of the longer side.
    const double ex = std::max(H / W, 1.0) * 0.05;
    const double ey = std::max(W / H, 1.0) * 0.05;
    for (int a = 0; a < 4; ++a)
        for (int b = 0; b < 4; ++b)
        {
            const double ta = a * 0.25 - 0.5;
            const double tb = b * 0.25 - 0.5;
            pixels.push_back({static_cast<int>((screenPoint.x * 0.5 + 0.5) * W + W * ex * ta),
                              static_cast<int>(tb * H * ey + (screenPoint.y * 0.5 + 0.5) * H)});
        }
    return pixels;
}

double PhotonEmitter::AutoFocusDistance(const ZRPoint2D& screenPoint) const
{
    const ZRFrameInfo* frame = GetFrameInfo();
    if (frame == nullptr)
        return kNoFocus;
    const int width = frame->m_nFullWidth;
    const int height = frame->m_nFullHeight;
    double inverse[16];
    if (!zrdisplay::UnProjectMatrix(frame->m_dFullModelView, frame->m_dFullProjection, inverse))
        return kNoFocus;
    std::vector<double> distances;
    for (const auto& pixel : zrdisplay::AutoFocusPixels(screenPoint, width, height))
    {
        ZRPoint3D nearPoint;
        ZRPoint3D farPoint;
        if (!zrdisplay::UnProjectPoint(inverse, width, height, pixel[0], pixel[1], 0.0,
                                       nearPoint) ||
            !zrdisplay::UnProjectPoint(inverse, width, height, pixel[0], pixel[1], 1.0, farPoint))
            continue;
        // Straight on the grid: the focus lies on the first surface, transparent or not.
        Ray ray;
        ray.Init(nearPoint, farPoint, g_nPrimaryRayOptions);
        RayHit hit;
        hit.Init();
        g_SpatialGrid.Intersect(hit, ray);
        if (hit.hit)
            distances.push_back(VectorLength(hit.point - frame->m_ptEye));
    }
    if (distances.empty())
        return kNoFocus;
    std::sort(distances.begin(), distances.end());
    const std::size_t k = std::min<std::size_t>(distances.size(), 5);
    return std::accumulate(distances.begin(), distances.begin() + k, 0.0) / k;
}
