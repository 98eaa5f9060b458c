// Scope: the realistic style's reflection layer of a 256 x 256 perspective view of a furnished
// room of about 20,000 triangles with three mirrors, on 1 and 8 worker threads, against the
// same number of bare TraceRay calls (one per pixel, the layer's primary rays) in the same run.
#include "ProjectionMatrices.h"
#include "Ray.h"
#include "RayHit.h"
#include "RayPassWorker.h"
#include "RaytraceTriangle.h"
#include "SampleColor.h"
#include "SampleKernel.h"
#include "SampleStore.h"
#include "TraceRay.h"
#include "ZRColor.h"
#include "ZRFrameInfo.h"
#include "ZRMaterial.h"
#include "ZRModmat.h"
#include "ZRString.h"
#include "ZRTransformNode.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace
{

constexpr int kLayerSide = 256;

// A 1000 x 800 x 300 cm room, its walls, floor and ceiling in 25 cm tiles, 950 boxes on the
// floor, two wall mirrors and a floor mirror (one of them glossy); the first layer of the view
// read from the scene as the renderer would have drawn it.
struct MirrorRoom
{
    ZRFrameInfo frame;
    SampleKernel kernel;
    std::vector<std::unique_ptr<ZRMaterial>> materials;
    std::vector<std::unique_ptr<ZRTransformNode>> nodes;
    std::vector<Ray> primaryRays;
    std::vector<float> positions;
    std::vector<float> normals;
    std::vector<float> colours;
    std::vector<std::uint8_t> parameters;
    std::size_t triangles = 0;
    std::size_t mirrorPixels = 0;
    std::size_t reflectingPixels = 0;

    ZRTransformNode* Material(const ZRColor& colour, double reflect, double diffuse)
    {
        materials.push_back(std::make_unique<ZRMaterial>(ZRString("m"), colour));
        materials.back()->SetTextureColor(colour.r, colour.g, colour.b);
        materials.back()->SetReflect(reflect);
        materials.back()->SetDiffuse(diffuse);
        materials.back()->SetTransparency(0.0);
        nodes.push_back(std::make_unique<ZRTransformNode>(1, ZRModmat(), 0.0, nullptr,
                                                          materials.back().get(), ZRColor()));
        return nodes.back().get();
    }

    void Quad(const ZRPoint3D& p, const ZRPoint3D& u, const ZRPoint3D& v, ZRTransformNode* owner)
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
    }

    MirrorRoom()
    {
        ClearSampleCaches();
        ZRTransformNode* plaster = Material(ZRColor(0.9f, 0.85f, 0.8f, 0.0f), 0.0, 1.0);
        ZRTransformNode* wood = Material(ZRColor(0.6f, 0.4f, 0.2f, 0.0f), 0.1, 0.6);
        const double tile = 25.0;
        const ZRPoint3D x(tile, 0, 0), y(0, tile, 0), z(0, 0, tile);
        for (int i = 0; i < 40; ++i)
            for (int j = 0; j < 32; ++j)
            {
                Quad(ZRPoint3D(i * tile, j * tile, 0), x, y, wood);
                Quad(ZRPoint3D(i * tile, j * tile, 300), y, x, plaster);
            }
        for (int i = 0; i < 40; ++i)
            for (int k = 0; k < 12; ++k)
            {
                Quad(ZRPoint3D(i * tile, 0, k * tile), z, x, plaster);
                Quad(ZRPoint3D(i * tile, 800, k * tile), x, z, plaster);
            }
        for (int j = 0; j < 32; ++j)
            for (int k = 0; k < 12; ++k)
            {
                Quad(ZRPoint3D(0, j * tile, k * tile), y, z, plaster);
                Quad(ZRPoint3D(1000, j * tile, k * tile), z, y, plaster);
            }
        std::mt19937 random(5);
        std::uniform_real_distribution<double> px(20, 950), py(20, 750), size(5, 40);
        std::uniform_real_distribution<float> shade(0.2f, 1.0f);
        for (int b = 0; b < 950; ++b)
        {
            ZRTransformNode* box =
                Material(ZRColor(shade(random), shade(random), shade(random), 0.0f), 0.0, 1.0);
            const ZRPoint3D o(px(random), py(random), 0.0);
            const ZRPoint3D sx(size(random), 0, 0), sy(0, size(random), 0), sz(0, 0, size(random));
            Quad(o, sy, sx, box);
            Quad(o + sz, sx, sy, box);
            Quad(o, sx, sz, box);
            Quad(o + sy, sz, sx, box);
            Quad(o, sz, sy, box);
            Quad(o + sx, sy, sz, box);
        }
        // Two sharp wall mirrors and a glossy one on the floor.
        Quad(ZRPoint3D(999, 150, 40), ZRPoint3D(0, 0, 220), ZRPoint3D(0, 450, 0),
             Material(ZRColor(1.0f, 1.0f, 1.0f, 0.0f), 0.9, 0.0));
        Quad(ZRPoint3D(250, 799, 40), ZRPoint3D(500, 0, 0), ZRPoint3D(0, 0, 220),
             Material(ZRColor(1.0f, 1.0f, 1.0f, 0.0f), 0.9, 0.0));
        Quad(ZRPoint3D(450, 300, 41), ZRPoint3D(300, 0, 0), ZRPoint3D(0, 250, 0),
             Material(ZRColor(0.8f, 0.8f, 0.9f, 0.0f), 0.7, 0.2));
        triangles = g_sampleTriangles.size();
        g_SpatialGrid.SetSubdivisionAllowed(false);
        g_SpatialGrid.Setup(ZRPoint3D(-1, -1, -1), ZRPoint3D(1001, 801, 301), 128);
        for (const RaytraceTriangle& t : g_sampleTriangles)
            g_SpatialGrid.InsertTriangle(&t);

        // From a corner under the ceiling towards the far corner, 60 degrees vertical.
        const ZRPoint3D eye(60, 60, 220);
        zrdisplay::LookAtMatrix(eye, ZRPoint3D(800, 600, 80), ZRPoint3D(0, 0, 1),
                                frame.m_dPassModelView);
        std::copy(frame.m_dPassModelView, frame.m_dPassModelView + 16, frame.m_dModelView);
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
        std::copy(projection, projection + 16, frame.m_dPassProjection);
        std::copy(projection, projection + 16, frame.m_dProjection);
        frame.m_nWidth = frame.m_nHeight = kLayerSide;
        frame.m_bPerspective = true;
        frame.m_ptEye = frame.m_ptPassEye = eye;
        frame.m_vDirection = frame.m_vPassDirection =
            (ZRPoint3D(800, 600, 80) - eye) / (ZRPoint3D(800, 600, 80) - eye).Length();
        frame.m_vFieldOfView = ZRPoint3D(1.0472, 1.0472, 0);
        kernel.Build(&frame);

        // The first layer: the visible surface's position with its reflection, its normal with
        // its sharpness, its colour and metallic byte.
        double inverse[16];
        zrdisplay::UnProjectMatrix(frame.m_dPassModelView, frame.m_dPassProjection, inverse);
        const std::size_t pixels = static_cast<std::size_t>(kLayerSide) * kLayerSide;
        positions.assign(4 * pixels, 0.0f);
        normals.assign(4 * pixels, 0.0f);
        colours.assign(4 * pixels, 0.0f);
        parameters.assign(4 * pixels, 0);
        primaryRays.resize(pixels);
        for (int row = 0; row < kLayerSide; ++row)
            for (int column = 0; column < kLayerSide; ++column)
            {
                const std::size_t i = static_cast<std::size_t>(row) * kLayerSide + column;
                Ray& ray = primaryRays[i];
                zrdisplay::PrimaryRay(inverse, kLayerSide, kLayerSide, column + 0.5, row + 0.5,
                                      ray);
                Ray query = ray;
                RayHit hit;
                hit.Init();
                g_SpatialGrid.Intersect(hit, query);
                if (!hit.hit)
                    continue;
                SampleColor s;
                s.Init();
                SampleHitColor(s, hit, true);
                const float p[4] = {float(hit.point.x), float(hit.point.y), float(hit.point.z),
                                    float(s.reflection)};
                const float n[4] = {float(hit.normal.x), float(hit.normal.y), float(hit.normal.z),
                                    float(s.nonDiffuse)};
                const float c[4] = {float(s.red), float(s.green), float(s.blue), 1.0f};
                std::copy(p, p + 4, positions.begin() + 4 * i);
                std::copy(n, n + 4, normals.begin() + 4 * i);
                std::copy(c, c + 4, colours.begin() + 4 * i);
                mirrorPixels += s.reflection >= 0.5 ? 1 : 0;
                reflectingPixels += s.reflection >= 0.0005 ? 1 : 0;
            }
    }
    ~MirrorRoom() { ClearSampleCaches(); }
};

MirrorRoom& Room()
{
    static MirrorRoom room;
    return room;
}

void ReflectionLayer(benchmark::State& state)
{
    MirrorRoom& room = Room();
    std::vector<float> positions, normals, colours;
    std::vector<std::uint8_t> parameters;
    const int saved = g_nRayPassThreads;
    g_nRayPassThreads = static_cast<int>(state.range(0));
    for (auto _ : state)
    {
        state.PauseTiming();
        positions = room.positions;
        normals = room.normals;
        colours = room.colours;
        parameters = room.parameters;
        state.ResumeTiming();
        room.kernel.RunReflectionPassThreaded(false, positions.data(), normals.data(),
                                              colours.data(), parameters.data(), 0);
        benchmark::DoNotOptimize(colours.data());
    }
    g_nRayPassThreads = saved;
    state.counters["triangles"] = static_cast<double>(room.triangles);
    state.counters["mirror pixels"] = static_cast<double>(room.mirrorPixels);
    state.counters["reflecting pixels"] = static_cast<double>(room.reflectingPixels);
    state.counters["pixels/s"] = benchmark::Counter(static_cast<double>(kLayerSide) * kLayerSide,
                                                    benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(ReflectionLayer)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same number of rays as the layer has pixels, each traced once with TraceRay.
void BareTraceRay(benchmark::State& state)
{
    MirrorRoom& room = Room();
    for (auto _ : state)
    {
        double sum = 0.0;
        for (const Ray& ray : room.primaryRays)
            sum += TraceRay(ray, true, 0).t;
        benchmark::DoNotOptimize(sum);
    }
    state.counters["pixels/s"] = benchmark::Counter(static_cast<double>(kLayerSide) * kLayerSide,
                                                    benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BareTraceRay)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
