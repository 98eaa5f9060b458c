// Metering the light solution from the view: the light of every record at the surfaces the
// view sees, their shadows, and the exposure and keys that follow.
#include "PhotonEmitter.h"

#include "PhotonSampling.h"
#include "ProjectionMatrices.h"
#include "Ray.h"
#include "RayHit.h"
#include "SampleColor.h"
#include "SampleStore.h"
#include "SamplingRoutines.h"
#include "TraceRay.h"
#include "ZRFrameInfo.h"
#include "ZRPhotonMap.h"
#include "ZRProgressBar.h"
#include "ZRString.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <vector>

namespace
{

// Shadow segments start this far off the lit surface, and cross surfaces this far behind.
constexpr double kShadowOffset = 5e-4;
// A sun's shadow segment reaches this far towards it.
constexpr double kSunDistance = 1000000.0;
// Spots, LEDs and spot tubes that give less than this light nothing.
constexpr double kLeastFactor = 5e-4;
// A surface letting through no more than this is opaque to shadow segments.
constexpr double kLeastTransmission = 5e-4;
constexpr int kMaxShadowDepth = 10;
// 1 - cos 45 degrees, the cone at which a spot keeps its power unscaled.
constexpr double kReferenceCone = 1.0 - 0.70710678118654752440;
// The widest angle off its axis (1 - cos) at which an LED still gives light.
constexpr double kLedCone = 0.13397;

double DotClamped(const ZRPoint3D& a, const ZRPoint3D& b)
{
    return std::max(a * b, 0.0);
}

// The fade of a spot cone: 0 inside the core angle (1 - focus) halfAngle, 1 outside the cone.
double SpotConeFade(double halfAngle, double focus, const ZRPoint3D& towardsLight,
                    const ZRPoint3D& axis)
{
    return SmoothStepValue(1.0 - std::cos((1.0 - focus) * halfAngle - 0.0001),
                           1.0 - std::cos(halfAngle), 1.0 - towardsLight * (-axis));
}

// g of a tube: the best lit of its nearest point and the points 0.1 of its length to either
// side, as seen from P with normal N.
struct TubeGeometry
{
    TubeGeometry(const ZRPoint3D& end1, const ZRPoint3D& end2, const ZRPoint3D& P,
                 const ZRPoint3D& N, double attenuation)
    {
        const ZRPoint3D T = end2 - end1;
        length = VectorLength(T);
        const double lengthSq = T * T;
        const double t0 = lengthSq > 0.0 ? std::clamp(((P - end1) * T) / lengthSq, 0.0, 1.0) : 0.0;
        nearest = end1 + T * t0;
        g = 0.0;
        for (const double t : {t0, std::clamp(t0 + 0.1, 0.0, 1.0), std::clamp(t0 - 0.1, 0.0, 1.0)})
        {
            const ZRPoint3D X = end1 + T * t;
            const ZRPoint3D toX = X - P;
            g = std::max(g, DotClamped(N, NormalizeVector(toX)) / (toX * toX + attenuation));
        }
    }

    double length;
    ZRPoint3D nearest;
    double g;
};

std::array<double, 3> NoLight()
{
    return {0.0, 0.0, 0.0};
}

// The pixels along one axis: every size / 10 pixels from the first step up to the last below
// the size; at least every pixel, since a step of 0 would never advance.
std::vector<int> MeteringSteps(int size)
{
    std::vector<int> steps;
    const int step = std::max(size / 10, 1);
    for (int v = step; v < size; v += step)
        steps.push_back(v);
    return steps;
}

} // namespace

std::vector<std::array<int, 2>> zrdisplay::MeteringPixels(int width, int height)
{
    std::vector<std::array<int, 2>> pixels;
    const std::vector<int> columns = MeteringSteps(width);
    for (const int y : MeteringSteps(height))
        for (const int x : columns)
            pixels.push_back({x, y});
    return pixels;
}

double OrenNayarFactor(const ZRPoint3D& L, const ZRPoint3D& V, const RayHit& hit)
{
    SampleColor surface;
    surface.Init();
    SampleHitColor(surface, hit, false);
    const double sigma = 1.0 - surface.nonDiffuse;
    const double sigma2 = sigma * sigma;
    const double A = 1.0 - 0.5 * sigma2 / (sigma2 + 0.574);
    const double B = 0.45 * sigma2 / (sigma2 + 0.09);
    if (B == 0.0)
        return A;
    const ZRPoint3D& N = hit.normal;
    const double cL = N * L;
    const double cV = N * V;
    const double gamma = (V - N * cV) * (L - N * cL);
    const double angleL = std::acos(std::clamp(cL, -1.0, 1.0));
    const double angleV = std::acos(std::clamp(cV, -1.0, 1.0));
    const double alpha = std::max(angleL, angleV);
    const double beta = std::min(angleL, angleV);
    return A + B * std::max(gamma, 0.0) * std::sin(alpha) * std::tan(beta);
}

ZRPoint3D PhotonEmitter::ViewVector(const RayHit& hit) const
{
    const ZRFrameInfo* frame = GetFrameInfo();
    if (frame == nullptr)
        return hit.normal;
    if (frame->m_bPerspective)
        return NormalizeVector(frame->m_ptEye - hit.point);
    return frame->m_vViewAxis;
}

double PhotonEmitter::ShadowTransmission(const Ray& segment, int depth) const
{
    double passed = 1.0;
    Ray ray = segment;
    for (;; ++depth)
    {
        RayHit hit;
        hit.Init();
        g_SpatialGrid.Intersect(hit, ray);
        if (!hit.hit)
            return passed;
        SampleColor surface;
        surface.Init();
        SampleHitColor(surface, hit, false);
        if (!(surface.transmission > kLeastTransmission))
            return 0.0;
        if (depth + 1 > kMaxShadowDepth)
            return 0.0;
        passed *= surface.transmission;
        const ZRPoint3D behind = hit.normal * (hit.front ? -kShadowOffset : kShadowOffset);
        ray.Init(hit.point + behind, segment.end, segment.options);
    }
}

std::array<double, 3> PhotonEmitter::Illuminate(VirtualLight& record, double factor, double minimum,
                                                const ZRPoint3D& origin, const ZRPoint3D& end) const
{
    // An undefined factor (a degenerate light) would spoil every sum it reaches.
    if (factor == 0.0 || factor < minimum || !std::isfinite(factor))
        return NoLight();
    double passed = 1.0;
    if (record.castsShadow)
    {
        Ray segment;
        segment.Init(origin, end, g_nLightRayOptions);
        passed = ShadowTransmission(segment, 0);
    }
    record.importance += passed;
    const double light = record.power * passed * factor;
    return {light, light, light};
}

std::array<double, 3> PhotonEmitter::EvaluateLight(OmniVirtualLight& record, const RayHit& hit,
                                                   double attenuation) const
{
    if (record.kind != VirtualLightOmni)
        return NoLight();
    const ZRPoint3D& N = hit.normal;
    const ZRPoint3D O = hit.point + N * kShadowOffset;
    const ZRPoint3D W = record.position - O;
    const double distanceSq = W * W;
    if (!(distanceSq > 0.0))
        return NoLight();
    const ZRPoint3D L = W / std::sqrt(distanceSq);
    const double D =
        OrenNayarFactor(L, ViewVector(hit), hit) * DotClamped(N, L) / (distanceSq + attenuation);
    return Illuminate(record, D, 0.0, O, record.position);
}

std::array<double, 3> PhotonEmitter::EvaluateLight(SunVirtualLight& record, const RayHit& hit,
                                                   double) const
{
    if (record.kind != VirtualLightSun)
        return NoLight();
    const ZRPoint3D& N = hit.normal;
    const ZRPoint3D O = hit.point + N * kShadowOffset;
    const ZRPoint3D far = hit.point - record.lightDirection * kSunDistance;
    const ZRPoint3D L = NormalizeVector(far - O);
    const double D = OrenNayarFactor(L, ViewVector(hit), hit) * DotClamped(N, L);
    return Illuminate(record, D, 0.0, O, far);
}

std::array<double, 3> PhotonEmitter::EvaluateLight(SpotVirtualLight& record, const RayHit& hit,
                                                   double attenuation) const
{
    if (record.kind != VirtualLightSpot)
        return NoLight();
    const double cone = 1.0 - std::cos(record.halfAngle);
    const ZRPoint3D& N = hit.normal;
    const ZRPoint3D O = hit.point + N * kShadowOffset;
    const ZRPoint3D W = record.position - O;
    const double distanceSq = W * W;
    // A cone of no width, or a light on the surface, lights nothing.
    if (!(cone > 0.0) || !(distanceSq > 0.0))
        return NoLight();
    const ZRPoint3D L = W / std::sqrt(distanceSq);
    double D =
        OrenNayarFactor(L, ViewVector(hit), hit) * DotClamped(N, L) / (distanceSq + attenuation);
    const double f = SpotConeFade(record.halfAngle, record.focus, L, record.direction);
    D = D * (1.0 - f) / std::pow(distanceSq, record.attenuation) * kReferenceCone / cone;
    return Illuminate(record, D, kLeastFactor, O, record.position);
}

std::array<double, 3> PhotonEmitter::EvaluateLight(LedVirtualLight& record, const RayHit& hit,
                                                   double attenuation) const
{
    if (record.kind != VirtualLightLed)
        return NoLight();
    const ZRPoint3D& N = hit.normal;
    const ZRPoint3D O = hit.point + N * kShadowOffset;
    const ZRPoint3D W = record.position - O;
    const ZRPoint3D L = NormalizeVector(W);
    double D =
        OrenNayarFactor(L, ViewVector(hit), hit) * DotClamped(N, L) / (W * W + 0.2 * attenuation);
    const double b = std::min(std::max(1.0 - L * (-record.direction), 0.0), kLedCone);
    D = D * 5.0 * std::pow(1.0 - b / kLedCone, 8.0);
    return Illuminate(record, D, kLeastFactor, O, record.position);
}

std::array<double, 3> PhotonEmitter::EvaluateLight(TubeVirtualLight& record, const RayHit& hit,
                                                   double attenuation) const
{
    if (record.kind != VirtualLightTube)
        return NoLight();
    const ZRPoint3D& N = hit.normal;
    const ZRPoint3D O = hit.point + N * kShadowOffset;
    const TubeGeometry tube(record.end1, record.end2, hit.point, N, attenuation);
    // A tube of no length has no light per length to give.
    if (!(tube.length > 0.0))
        return NoLight();
    const double D = 50.0 / tube.length * 0.2 * std::pow(tube.g, 0.8);
    return Illuminate(record, D, 0.0, O, tube.nearest);
}

std::array<double, 3> PhotonEmitter::EvaluateLight(SpotTubeVirtualLight& record, const RayHit& hit,
                                                   double attenuation) const
{
    if (record.kind != VirtualLightSpotTube)
        return NoLight();
    const double cone = 1.0 - std::cos(record.halfAngle);
    const ZRPoint3D& N = hit.normal;
    const ZRPoint3D O = hit.point + N * kShadowOffset;
    const TubeGeometry tube(record.end1, record.end2, hit.point, N, attenuation);
    if (!(tube.length > 0.0) || !(cone > 0.0))
        return NoLight();
    double D = 50.0 / tube.length * 0.2 * std::pow(tube.g, 0.8);
    const ZRPoint3D Ls = NormalizeVector(tube.nearest - O);
    const double f = SpotConeFade(record.halfAngle, record.focus, Ls, record.direction);
    D = D * (1.0 - f) / std::pow(VectorLength(tube.nearest - hit.point), 2.0 * record.attenuation) *
        kReferenceCone / cone;
    return Illuminate(record, D, kLeastFactor, O, tube.nearest);
}

std::array<double, 3> PhotonEmitter::EvaluateLight(Photon& record, const RayHit& hit,
                                                   double attenuation) const
{
    if (record.kind != VirtualLightPhoton)
        return NoLight();
    const ZRPoint3D& N = hit.normal;
    const ZRPoint3D O = hit.point + N * kShadowOffset;
    const ZRPoint3D W = record.position - O;
    const ZRPoint3D L = NormalizeVector(W);
    // Photons of bounces are spread wider than photons on luminous surfaces.
    const double nearest = record.hitNumber != 0 ? 10000.0 : 1000.0;
    const double D = OrenNayarFactor(L, ViewVector(hit), hit) *
                     std::max(-(L * record.normal), 0.0) * DotClamped(N, L) /
                     (std::max(W * W, nearest) + attenuation);
    return Illuminate(record, D, 0.0, O, record.position);
}

std::vector<double> PhotonEmitter::MeteredLight(const std::vector<RayHit>& hits,
                                                double attenuation) const
{
    using Map = ZRPhotonMap;
    const std::size_t sizes[8] = {Map::s_omniLights.size(),     Map::s_sunLights.size(),
                                  Map::s_spotLights.size(),     Map::s_ledLights.size(),
                                  Map::s_tubeLights.size(),     Map::s_spotTubeLights.size(),
                                  Map::s_photonClusters.size(), Map::s_skyClusters.size()};
    std::size_t offsets[9] = {0};
    for (int list = 0; list < 8; ++list)
        offsets[list + 1] = offsets[list] + sizes[list];
    const std::size_t records = offsets[8];
    const long long total = static_cast<long long>(records);
    // The light of record r at hit h, row by row.
    std::vector<double> lights(hits.size() * records);
    // One record per iteration, at every hit in turn: the records' shadow segments are shared
    // among the threads, and a record's importance is written by one thread only, hit by hit
    // as on one thread.
#pragma omp parallel for schedule(dynamic, 8) num_threads(                                         \
    zrdisplay::LightPassThreads()) if (total * static_cast <long long>(hits.size()) >= 1024)
    for (long long i = 0; i < total; ++i)
    {
        const std::size_t r = static_cast<std::size_t>(i);
        int list = 0;
        while (r >= offsets[list + 1])
            ++list;
        const std::size_t k = r - offsets[list];
        for (std::size_t h = 0; h < hits.size(); ++h)
        {
            const RayHit& hit = hits[h];
            std::array<double, 3> light{};
            switch (list)
            {
            case 0:
                light = EvaluateLight(Map::s_omniLights[k], hit, attenuation);
                break;
            case 1:
                light = EvaluateLight(Map::s_sunLights[k], hit, attenuation);
                break;
            case 2:
                light = EvaluateLight(Map::s_spotLights[k], hit, attenuation);
                break;
            case 3:
                light = EvaluateLight(Map::s_ledLights[k], hit, attenuation);
                break;
            case 4:
                light = EvaluateLight(Map::s_tubeLights[k], hit, attenuation);
                break;
            case 5:
                light = EvaluateLight(Map::s_spotTubeLights[k], hit, attenuation);
                break;
            case 6:
                light = EvaluateLight(Map::s_photonClusters[k], hit, attenuation);
                break;
            default:
                light = EvaluateLight(Map::s_skyClusters[k], hit, attenuation);
                break;
            }
            lights[h * records + r] = light[0];
        }
    }
    // Each hit's sum in list order, whatever the number of threads.
    std::vector<double> sums(hits.size(), 0.0);
    for (std::size_t h = 0; h < hits.size(); ++h)
        for (std::size_t r = 0; r < records; ++r)
            sums[h] += lights[h * records + r];
    return sums;
}

void PhotonEmitter::MeterExposure(double* exposure, double* whiteKey, double* blackKey,
                                  const double* projection, const double* modelView, int width,
                                  int height, double attenuation)
{
    // The surfaces the view sees at the metered pixels, as far as the bar lets the metering
    // go, then the light of every record at all of them at once.
    std::vector<RayHit> hits;
    double inverse[16];
    const bool canUnproject = projection != nullptr && modelView != nullptr &&
                              zrdisplay::UnProjectMatrix(modelView, projection, inverse);
    {
        ZRProgressBar bar(ZRString(), 100, 0.0, 1.0, true, false);
        for (const auto& pixel : zrdisplay::MeteringPixels(width, height))
        {
            if (bar.IsCanceled())
                break;
            ZRPoint3D nearPoint;
            ZRPoint3D farPoint;
            if (canUnproject &&
                zrdisplay::UnProjectPoint(inverse, width, height, pixel[0], pixel[1], 0.0,
                                          nearPoint) &&
                zrdisplay::UnProjectPoint(inverse, width, height, pixel[0], pixel[1], 1.0,
                                          farPoint))
            {
                Ray ray;
                ray.Init(nearPoint, farPoint, g_nPrimaryRayOptions);
                const RayHit hit = TraceRay(ray, true, 0);
                if (hit.hit)
                    hits.push_back(hit);
            }
            bar.Step(1);
        }
    }
    // Single photons and sky lights count through their clusters.
    std::vector<double> samples;
    for (const double light : MeteredLight(hits, attenuation))
    {
        // Lights of negative intensity must not leave a root of a negative sum, which would
        // spoil the sorting and every mean.
        const double mean = (light + light + light) / 3.0;
        samples.push_back(mean > 0.0 ? std::sqrt(mean) : 0.0);
    }

    double meteredExposure = 1.0;
    double meteredWhite = 1.0;
    double meteredBlack = 0.0;
    const std::size_t n = samples.size();
    if (n >= 1)
    {
        std::sort(samples.begin(), samples.end());
        const std::size_t k = std::min<std::size_t>(n, 5);
        meteredExposure = std::accumulate(samples.begin(), samples.end(), 0.0) / n;
        meteredWhite = std::accumulate(samples.end() - k, samples.end(), 0.0) / k;
        meteredBlack = std::accumulate(samples.begin(), samples.begin() + k, 0.0) / k;
        for (PhotonCluster& cluster : ZRPhotonMap::s_photonClusters)
            cluster.importance /= n;
        for (SkyCluster& cluster : ZRPhotonMap::s_skyClusters)
            cluster.importance /= n;
    }
    else
    {
        for (PhotonCluster& cluster : ZRPhotonMap::s_photonClusters)
            cluster.importance = 1.0;
        for (SkyCluster& cluster : ZRPhotonMap::s_skyClusters)
            cluster.importance = 1.0;
    }
    if (exposure != nullptr)
        *exposure = meteredExposure;
    if (whiteKey != nullptr)
        *whiteKey = meteredWhite;
    if (blackKey != nullptr)
        *blackKey = meteredBlack;
}
