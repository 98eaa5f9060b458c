// Scope: nearest-hit queries of the spatial grid on a 100,000-triangle scene, random and
// coherent segments, against Embree's single-ray intersection on the same triangles and
// segments in the same run.
#include "RayHit.h"
#include "RaytraceTriangle.h"
#include "SpatialGrid.h"

#include <benchmark/benchmark.h>
#include <embree3/rtcore.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <random>
#include <vector>

namespace
{

constexpr int kTriangles = 100'000;
constexpr int kRays = 100'000;

// Small triangles in a 1000 cm cube with a floor and a ceiling of large ones, filled and
// inserted as the styled renderers prepare their scene (box grown by 1, resolution 128, no
// subdivision).
struct BenchScene
{
    std::deque<RaytraceTriangle> triangles;
    SpatialGrid grid;
    std::vector<Ray> randomRays;
    std::vector<Ray> coherentRays;
    RTCDevice device = nullptr;
    RTCScene scene = nullptr;

    BenchScene()
    {
        std::mt19937 random(3);
        std::uniform_real_distribution<double> coordinate(0.0, 1000.0);
        std::uniform_real_distribution<double> spread(-10.0, 10.0);
        const auto add = [&](const ZRPoint3D& a, const ZRPoint3D& b, const ZRPoint3D& c)
        {
            RaytraceTriangle t;
            t.a = a;
            t.b = b;
            t.c = c;
            t.flags = RaytraceTriangle::CastsShadow | RaytraceTriangle::Visible;
            t.UpdateFaceNormal();
            triangles.push_back(t);
        };
        for (int i = 0; i < 50; ++i)
            for (int j = 0; j < 50; ++j)
                for (double z : {0.0, 1000.0})
                {
                    const ZRPoint3D p(i * 20.0, j * 20.0, z);
                    add(p, p + ZRPoint3D(20, 0, 0), p + ZRPoint3D(20, 20, 0));
                }
        while (static_cast<int>(triangles.size()) < kTriangles)
        {
            const ZRPoint3D a(coordinate(random), coordinate(random), coordinate(random));
            add(a, a + ZRPoint3D(spread(random), spread(random), spread(random)),
                a + ZRPoint3D(spread(random), spread(random), spread(random)));
        }

        ZRPoint3D lo(1e300, 1e300, 1e300), hi(-1e300, -1e300, -1e300);
        for (const RaytraceTriangle& t : triangles)
            for (const ZRPoint3D* p : {&t.a, &t.b, &t.c})
                for (short q = 0; q < 3; ++q)
                {
                    lo[q] = std::min(lo[q], (*p)[q]);
                    hi[q] = std::max(hi[q], (*p)[q]);
                }
        grid.SetSubdivisionAllowed(false);
        grid.Setup(lo - ZRPoint3D(1, 1, 1), hi + ZRPoint3D(1, 1, 1), 128);
        for (const RaytraceTriangle& t : triangles)
            grid.InsertTriangle(&t);

        // Random: segments between two random points of the cube. Coherent: a 316 x 316
        // camera fan from one eye, each segment 1,000,000 long as the ray passes cast them.
        const RayOptions options = {0, 0, 0, 0};
        randomRays.resize(kRays);
        for (Ray& ray : randomRays)
            ray.Init(ZRPoint3D(coordinate(random), coordinate(random), coordinate(random)),
                     ZRPoint3D(coordinate(random), coordinate(random), coordinate(random)),
                     options);
        const ZRPoint3D eye(500, -300, 500);
        for (int i = 0; i < 316; ++i)
            for (int j = 0; j < 316; ++j)
            {
                ZRPoint3D dir(-0.5 + i / 315.0, 1.0, -0.5 + j / 315.0);
                dir /= dir.Length();
                Ray ray;
                ray.Init(eye, eye + dir * 1e6, options);
                coherentRays.push_back(ray);
            }

        device = rtcNewDevice(nullptr);
        scene = rtcNewScene(device);
        RTCGeometry geometry = rtcNewGeometry(device, RTC_GEOMETRY_TYPE_TRIANGLE);
        auto* vertices = static_cast<float*>(
            rtcSetNewGeometryBuffer(geometry, RTC_BUFFER_TYPE_VERTEX, 0, RTC_FORMAT_FLOAT3,
                                    3 * sizeof(float), 3 * triangles.size()));
        auto* indices = static_cast<unsigned*>(
            rtcSetNewGeometryBuffer(geometry, RTC_BUFFER_TYPE_INDEX, 0, RTC_FORMAT_UINT3,
                                    3 * sizeof(unsigned), triangles.size()));
        std::size_t k = 0;
        for (const RaytraceTriangle& t : triangles)
        {
            for (const ZRPoint3D* p : {&t.a, &t.b, &t.c})
            {
                vertices[3 * k] = static_cast<float>(p->x);
                vertices[3 * k + 1] = static_cast<float>(p->y);
                vertices[3 * k + 2] = static_cast<float>(p->z);
                indices[k] = static_cast<unsigned>(k);
                ++k;
            }
        }
        rtcCommitGeometry(geometry);
        rtcAttachGeometry(scene, geometry);
        rtcReleaseGeometry(geometry);
        rtcCommitScene(scene);
    }
    ~BenchScene()
    {
        rtcReleaseScene(scene);
        rtcReleaseDevice(device);
    }
};

BenchScene& Scene()
{
    static BenchScene scene;
    return scene;
}

void Report(benchmark::State& state, std::size_t rays, long hits)
{
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * rays));
    state.counters["ns_per_ray"] = benchmark::Counter(
        static_cast<double>(rays) * 1e-9,
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["hit_share"] = static_cast<double>(hits) / static_cast<double>(rays);
}

void RunGrid(benchmark::State& state, const std::vector<Ray>& rays)
{
    const SpatialGrid& grid = Scene().grid;
    long hits = 0;
    for (auto _ : state)
    {
        hits = 0;
        for (const Ray& source : rays)
        {
            Ray ray = source;
            RayHit hit;
            hit.Init();
            grid.Intersect(hit, ray);
            hits += hit.hit ? 1 : 0;
            benchmark::DoNotOptimize(hit.t);
        }
    }
    Report(state, rays.size(), hits);
}

void RunEmbree(benchmark::State& state, const std::vector<Ray>& rays)
{
    RTCScene scene = Scene().scene;
    long hits = 0;
    for (auto _ : state)
    {
        hits = 0;
        RTCIntersectContext context;
        rtcInitIntersectContext(&context);
        for (const Ray& ray : rays)
        {
            // The same segment: direction end - origin, parameters 0 to 1.
            RTCRayHit rayHit{};
            rayHit.ray.org_x = static_cast<float>(ray.origin.x);
            rayHit.ray.org_y = static_cast<float>(ray.origin.y);
            rayHit.ray.org_z = static_cast<float>(ray.origin.z);
            rayHit.ray.dir_x = static_cast<float>(ray.direction.x);
            rayHit.ray.dir_y = static_cast<float>(ray.direction.y);
            rayHit.ray.dir_z = static_cast<float>(ray.direction.z);
            rayHit.ray.tnear = 0.0f;
            rayHit.ray.tfar = 1.0f;
            rayHit.ray.mask = 0xFFFFFFFFu;
            rayHit.hit.geomID = RTC_INVALID_GEOMETRY_ID;
            rtcIntersect1(scene, &context, &rayHit);
            hits += rayHit.hit.geomID != RTC_INVALID_GEOMETRY_ID ? 1 : 0;
            benchmark::DoNotOptimize(rayHit.ray.tfar);
        }
    }
    Report(state, rays.size(), hits);
}

void BM_GridRandomRays(benchmark::State& state)
{
    RunGrid(state, Scene().randomRays);
}
void BM_EmbreeRandomRays(benchmark::State& state)
{
    RunEmbree(state, Scene().randomRays);
}
void BM_GridCoherentRays(benchmark::State& state)
{
    RunGrid(state, Scene().coherentRays);
}
void BM_EmbreeCoherentRays(benchmark::State& state)
{
    RunEmbree(state, Scene().coherentRays);
}

BENCHMARK(BM_GridRandomRays)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmbreeRandomRays)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GridCoherentRays)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmbreeCoherentRays)->Unit(benchmark::kMillisecond);

} // namespace
