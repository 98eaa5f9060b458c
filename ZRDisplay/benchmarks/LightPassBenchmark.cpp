// Scope: the light pass of the realistic style at quality 1 over a furnished room of about
// 20000 triangles (daylight, scene lights and a luminous panel emitted, clusters built, the
// view metered, both resamplings), its stages alone, and as many bare grid queries as the
// pass casts at least (one per photon path, view ray and metered shadow segment) in the same
// run: the ratio of the pass to that baseline is what the light solution adds to the rays.
// The pass runs on 1 and 4 threads.
#include "LightClusters.h"
#include "PhotonEmitter.h"
#include "ProjectionMatrices.h"
#include "Ray.h"
#include "RayHit.h"
#include "RayPassWorker.h"
#include "RaytraceTriangle.h"
#include "SampleStore.h"
#include "SamplingRoutines.h"
#include "SceneLightEntry.h"
#include "ZRColor.h"
#include "ZRFrameInfo.h"
#include "ZRLightNode.h"
#include "ZRLightParameter.h"
#include "ZRMaterial.h"
#include "ZRModmat.h"
#include "ZRPhotonMap.h"
#include "ZRRandom.h"
#include "ZRString.h"
#include "ZRTransformNode.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

namespace
{

constexpr int kWidth = 800;
constexpr int kHeight = 500;

// A 1000 x 800 x 300 cm room, walls, floor and ceiling in 20 cm tiles (with a skylight left
// open in the ceiling), 580 boxes (20162 triangles in all), a luminous ceiling panel, two omni
// lights and a spot, the sky at 0.3 and the sun at 0.5 through the skylight.
struct LightScene
{
    ZRFrameInfo frame;
    PhotonEmitter emitter;
    std::unique_ptr<ZRMaterial> lampMaterial;
    std::unique_ptr<ZRTransformNode> wall;
    std::unique_ptr<ZRTransformNode> lamp;
    std::vector<std::unique_ptr<ZRLightNode>> lights;
    ZRPoint3D lo;
    ZRPoint3D hi;
    double projection[16];
    double modelView[16];
    // Photon paths the pass plans: 2 x 4000 omni, 6000 spot, 60000 sky, 50000 sun, 4000 panel.
    long long paths = 2 * 4000 + 6000 + 60000 + 50000 + 4000;

    LightScene()
    {
        ClearSampleCaches();
        ClearSampleVectors();
        ReserveSampleVectors();
        wall = std::make_unique<ZRTransformNode>(1, ZRModmat(), 0.0, nullptr, nullptr,
                                                 ZRColor(0.8f, 0.8f, 0.75f, 0.0f));
        lampMaterial =
            std::make_unique<ZRMaterial>(ZRString("panel"), ZRColor(1.0f, 1.0f, 0.9f, 0.0f));
        lampMaterial->SetRadiation(1.0);
        lamp = std::make_unique<ZRTransformNode>(1, ZRModmat(), 0.0, nullptr, lampMaterial.get(),
                                                 ZRColor());
        const auto quad =
            [&](ZRTransformNode* owner, const ZRPoint3D& p, const ZRPoint3D& u, const ZRPoint3D& v)
        {
            for (const auto& corners : {std::array<ZRPoint3D, 3>{p, p + u, p + u + v},
                                        std::array<ZRPoint3D, 3>{p, p + u + v, p + v}})
            {
                RaytraceTriangle t;
                t.owner = owner;
                t.a = corners[0];
                t.b = corners[1];
                t.c = corners[2];
                t.UpdateFaceNormal();
                for (float* n : {t.normalA, t.normalB, t.normalC})
                {
                    n[0] = static_cast<float>(t.faceNormal.x);
                    n[1] = static_cast<float>(t.faceNormal.y);
                    n[2] = static_cast<float>(t.faceNormal.z);
                }
                t.flags = RaytraceTriangle::CastsShadow | RaytraceTriangle::FlagNine |
                          RaytraceTriangle::Visible;
                g_sampleTriangles.push_back(t);
            }
        };
        const double s = 20.0;
        const ZRPoint3D x(s, 0, 0), y(0, s, 0), z(0, 0, s);
        for (int i = 0; i < 50; ++i)
            for (int j = 0; j < 40; ++j)
            {
                quad(wall.get(), ZRPoint3D(i * s, j * s, 0), x, y);
                // The skylight: 2 x 2 m left open in the ceiling.
                if (i < 20 || i >= 30 || j < 15 || j >= 25)
                    quad(wall.get(), ZRPoint3D(i * s, j * s, 300), y, x);
            }
        for (int i = 0; i < 50; ++i)
            for (int k = 0; k < 15; ++k)
            {
                quad(wall.get(), ZRPoint3D(i * s, 0, k * s), z, x);
                quad(wall.get(), ZRPoint3D(i * s, 800, k * s), x, z);
            }
        for (int j = 0; j < 40; ++j)
            for (int k = 0; k < 15; ++k)
            {
                quad(wall.get(), ZRPoint3D(0, j * s, k * s), y, z);
                quad(wall.get(), ZRPoint3D(1000, j * s, k * s), z, y);
            }
        quad(lamp.get(), ZRPoint3D(100, 100, 299), ZRPoint3D(0, 100, 0), ZRPoint3D(100, 0, 0));
        std::mt19937 random(5);
        std::uniform_real_distribution<double> px(20, 900), py(20, 700), size(20, 90);
        for (int b = 0; b < 580; ++b)
        {
            const ZRPoint3D o(px(random), py(random), b % 3 == 0 ? 90.0 : 0.0);
            const ZRPoint3D sx(size(random), 0, 0), sy(0, size(random), 0), sz(0, 0, size(random));
            quad(wall.get(), o, sy, sx);
            quad(wall.get(), o + sz, sx, sy);
            quad(wall.get(), o, sx, sz);
            quad(wall.get(), o + sy, sz, sx);
            quad(wall.get(), o, sz, sy);
            quad(wall.get(), o + sx, sy, sz);
        }
        lo = ZRPoint3D(-100, -100, -100);
        hi = ZRPoint3D(1100, 900, 400);
        g_SpatialGrid.SetSubdivisionAllowed(false);
        g_SpatialGrid.Setup(ZRPoint3D(-1, -1, -1), ZRPoint3D(1001, 801, 301), 128);
        for (const RaytraceTriangle& t : g_sampleTriangles)
            g_SpatialGrid.InsertTriangle(&t);

        AddLight(0, ZRPoint3D(300, 300, 250), ZRPoint3D(300, 300, 0));
        AddLight(0, ZRPoint3D(700, 500, 250), ZRPoint3D(700, 500, 0));
        AddLight(1, ZRPoint3D(800, 200, 280), ZRPoint3D(850, 250, 0));

        zrdisplay::LookAtMatrix(ZRPoint3D(50, 50, 250), ZRPoint3D(700, 600, 0), ZRPoint3D(0, 0, 1),
                                modelView);
        const double f = 1.0 / std::tan(30.0 * 3.14159265358979323846 / 180.0);
        const double aspect = static_cast<double>(kWidth) / kHeight;
        const double zNear = 1.0, zFar = 5000.0;
        const double p[16] = {f / aspect,
                              0,
                              0,
                              0,
                              0,
                              f,
                              0,
                              0,
                              0,
                              0,
                              (zFar + zNear) / (zNear - zFar),
                              -1,
                              0,
                              0,
                              2 * zFar * zNear / (zNear - zFar),
                              0};
        std::copy(p, p + 16, projection);
        std::copy(modelView, modelView + 16, frame.m_dModelView);
        std::copy(projection, projection + 16, frame.m_dProjection);
        frame.m_nWidth = kWidth;
        frame.m_nHeight = kHeight;
        frame.m_bPerspective = true;
        frame.m_ptEye = ZRPoint3D(50, 50, 250);
        emitter.Build(&frame);
        emitter.m_dQuality = 1.0;
        emitter.m_dSkyIntensity = 0.3;
        emitter.m_dSunIntensity = 0.5;
        emitter.m_vSunDirection = NormalizeVector(ZRPoint3D(0.2, 0.1, -1.0));
        emitter.m_dSunHaze = 0.3;
    }
    ~LightScene()
    {
        ClearSampleVectors();
        ClearSampleCaches();
    }

    void AddLight(int type, const ZRPoint3D& position, const ZRPoint3D& target)
    {
        ZRLightParameter parameter;
        parameter.m_nType = type;
        lights.push_back(std::make_unique<ZRLightNode>(parameter, nullptr));
        lights.back()->m_cPosition = position;
        lights.back()->m_cTarget = target;
        SceneLightEntry entry;
        entry.node = lights.back().get();
        entry.position = position;
        entry.direction = NormalizeVector(target - position);
        entry.colour[0] = entry.colour[1] = entry.colour[2] = 1.0;
        entry.intensity = 1.0;
        ZRPhotonMap::s_sceneLights.push_back(entry);
    }

    void Emit()
    {
        emitter.EmitDaylight(lo, hi, 0, 10, 0.5);
        emitter.EmitSceneLights(lo, hi, 10, 0.5);
        emitter.EmitLuminousSurfaces(0, 10, 0.5);
    }
    void Meter()
    {
        double exposure = 0.0, white = 0.0, black = 0.0;
        emitter.MeterExposure(&exposure, &white, &black, projection, modelView, kWidth, kHeight,
                              0.25);
        benchmark::DoNotOptimize(exposure);
    }
    void LightPass()
    {
        ClearSampleVectors();
        zr::SRand(0);
        Emit();
        BuildLightClusters();
        Meter();
        ResampleByDensity(0.0, 0.1);
        ResampleHomogeneously(2048, 4096);
    }
    // The records every metered hit evaluates with a shadow segment at most.
    static long long MeteredRecords()
    {
        return static_cast<long long>(
            ZRPhotonMap::s_omniLights.size() + ZRPhotonMap::s_sunLights.size() +
            ZRPhotonMap::s_spotLights.size() + ZRPhotonMap::s_ledLights.size() +
            ZRPhotonMap::s_tubeLights.size() + ZRPhotonMap::s_spotTubeLights.size() +
            ZRPhotonMap::s_photonClusters.size() + ZRPhotonMap::s_skyClusters.size());
    }
};

LightScene& LightPassScene()
{
    static LightScene scene;
    return scene;
}

// On 1 and 4 threads for the clustering and the metering (the renderers' "MaxThreads").
void LightPass(benchmark::State& state)
{
    LightScene& scene = LightPassScene();
    const int saved = g_nRayPassThreads;
    g_nRayPassThreads = static_cast<int>(state.range(0));
    for (auto _ : state)
        scene.LightPass();
    g_nRayPassThreads = saved;
    state.counters["photons"] = static_cast<double>(ZRPhotonMap::s_photons.size());
    state.counters["triangles"] = static_cast<double>(g_sampleTriangles.size());
}
BENCHMARK(LightPass)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// The stages alone: 0 emission, 1 clustering, 2 metering; on 1 or 4 threads.
void LightPassStage(benchmark::State& state)
{
    LightScene& scene = LightPassScene();
    const int saved = g_nRayPassThreads;
    g_nRayPassThreads = static_cast<int>(state.range(1));
    const int stage = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        state.PauseTiming();
        ClearSampleVectors();
        zr::SRand(0);
        if (stage > 0)
            scene.Emit();
        if (stage > 1)
            BuildLightClusters();
        state.ResumeTiming();
        if (stage == 0)
            scene.Emit();
        else if (stage == 1)
            BuildLightClusters();
        else
            scene.Meter();
    }
    g_nRayPassThreads = saved;
    state.counters["photons"] = static_cast<double>(ZRPhotonMap::s_photons.size());
    state.counters["skyLights"] = static_cast<double>(ZRPhotonMap::s_skyLights.size());
}
BENCHMARK(LightPassStage)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({1, 4})
    ->Args({2, 1})
    ->Args({2, 4})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Bare nearest-hit queries of photon-like segments (random points of the room, random
// directions, a million long), as many as the pass casts at least.
void BareGridQueries(benchmark::State& state)
{
    LightScene& scene = LightPassScene();
    scene.LightPass();
    ClearSampleVectors();
    zr::SRand(0);
    scene.Emit();
    BuildLightClusters();
    const long long queries = scene.paths + 81 + 81 * LightScene::MeteredRecords();
    std::mt19937 random(11);
    std::uniform_real_distribution<double> ux(1, 999), uy(1, 799), uz(1, 299), unit(-1, 1);
    std::vector<Ray> rays(4096);
    for (Ray& ray : rays)
    {
        const ZRPoint3D o(ux(random), uy(random), uz(random));
        const ZRPoint3D d = NormalizeVector(ZRPoint3D(unit(random), unit(random), unit(random)));
        ray.Init(o, o + d * 1000000.0, g_nLightRayOptions);
    }
    for (auto _ : state)
    {
        long long hits = 0;
        for (long long q = 0; q < queries; ++q)
        {
            Ray& ray = rays[static_cast<std::size_t>(q % 4096)];
            RayHit hit;
            hit.Init();
            g_SpatialGrid.Intersect(hit, ray);
            hits += hit.hit ? 1 : 0;
        }
        benchmark::DoNotOptimize(hits);
    }
    state.counters["queries"] = static_cast<double>(queries);
}
BENCHMARK(BareGridQueries)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
