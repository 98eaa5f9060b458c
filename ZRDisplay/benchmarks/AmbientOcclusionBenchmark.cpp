// Scope: one ambient-occlusion pass at 512 x 512 pixels with 32 samples over a furnished room,
// on 1, 2, 4 and 8 worker threads in the same run (the speed-up is the 1-thread time over
// each).
#include "ProjectionMatrices.h"
#include "RayPassWorker.h"
#include "RaytraceTriangle.h"
#include "SampleKernel.h"
#include "SampleStore.h"
#include "ZRFrameInfo.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

namespace
{

constexpr int kSide = 512;

// A 1000 x 800 x 300 cm room, its walls, floor and ceiling in 1 m tiles, with 150 boxes on the
// floor and on each other, prepared as the styled renderers prepare theirs.
struct RoomScene
{
    ZRFrameInfo frame;
    SampleKernel kernel;

    RoomScene()
    {
        ClearSampleCaches();
        const unsigned flags =
            RaytraceTriangle::CastsShadow | RaytraceTriangle::FlagNine | RaytraceTriangle::Visible;
        const auto quad = [&](const ZRPoint3D& p, const ZRPoint3D& u, const ZRPoint3D& v)
        {
            for (const auto& corners : {std::array<ZRPoint3D, 3>{p, p + u, p + u + v},
                                        std::array<ZRPoint3D, 3>{p, p + u + v, p + v}})
            {
                RaytraceTriangle t;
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
                t.flags = static_cast<std::uint8_t>(flags);
                g_sampleTriangles.push_back(t);
            }
        };
        const ZRPoint3D x(100, 0, 0), y(0, 100, 0), z(0, 0, 100);
        for (int i = 0; i < 10; ++i)
            for (int j = 0; j < 8; ++j)
            {
                quad(ZRPoint3D(i * 100.0, j * 100.0, 0), x, y);
                quad(ZRPoint3D(i * 100.0, j * 100.0, 300), y, x);
            }
        for (int i = 0; i < 10; ++i)
            for (int k = 0; k < 3; ++k)
            {
                quad(ZRPoint3D(i * 100.0, 0, k * 100.0), z, x);
                quad(ZRPoint3D(i * 100.0, 800, k * 100.0), x, z);
            }
        for (int j = 0; j < 8; ++j)
            for (int k = 0; k < 3; ++k)
            {
                quad(ZRPoint3D(0, j * 100.0, k * 100.0), y, z);
                quad(ZRPoint3D(1000, j * 100.0, k * 100.0), z, y);
            }
        std::mt19937 random(5);
        std::uniform_real_distribution<double> px(20, 900), py(20, 700), size(20, 90);
        for (int b = 0; b < 150; ++b)
        {
            const ZRPoint3D o(px(random), py(random), b % 3 == 0 ? 90.0 : 0.0);
            const ZRPoint3D sx(size(random), 0, 0), sy(0, size(random), 0), sz(0, 0, size(random));
            quad(o, sy, sx);
            quad(o + sz, sx, sy);
            quad(o, sx, sz);
            quad(o + sy, sz, sx);
            quad(o, sz, sy);
            quad(o + sx, sy, sz);
        }
        g_SpatialGrid.SetSubdivisionAllowed(false);
        g_SpatialGrid.Setup(ZRPoint3D(-1, -1, -1), ZRPoint3D(1001, 801, 301), 128);
        for (const RaytraceTriangle& t : g_sampleTriangles)
            g_SpatialGrid.InsertTriangle(&t);

        // From a corner under the ceiling towards the far floor, 60 degrees vertical.
        zrdisplay::LookAtMatrix(ZRPoint3D(50, 50, 250), ZRPoint3D(700, 600, 0), ZRPoint3D(0, 0, 1),
                                frame.m_dModelView);
        const double f = 1.0 / std::tan(30.0 * 3.14159265358979323846 / 180.0);
        const double zNear = 1.0, zFar = 5000.0;
        const double projection[16] = {f,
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
        std::copy(projection, projection + 16, frame.m_dProjection);
        frame.m_nWidth = frame.m_nHeight = kSide;
        kernel.Build(&frame);
        kernel.SetAmbientOcclusionRadius(75.0);
        kernel.SetAmbientOcclusionSamples(32);
    }
    ~RoomScene() { ClearSampleCaches(); }
};

void AmbientOcclusionPass(benchmark::State& state)
{
    static RoomScene scene;
    std::vector<float> buffer(static_cast<std::size_t>(kSide) * kSide);
    const int saved = g_nRayPassThreads;
    g_nRayPassThreads = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        scene.kernel.RunImageSpacePassThreaded(kSide, kSide, buffer.data(), 0, 1);
        benchmark::DoNotOptimize(buffer.data());
    }
    g_nRayPassThreads = saved;
    state.counters["pixels/s"] = benchmark::Counter(static_cast<double>(kSide) * kSide,
                                                    benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(AmbientOcclusionPass)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
