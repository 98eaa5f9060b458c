// Scope: the styled renderers' capture of the ray-tracing scene (collecting the placed
// triangles and building the grid over them) for 10^4, 10^5 and 10^6 triangles, in time per
// triangle, against a plain copy of the same triangles' world positions in the same run; and
// the collection alone.
#include "RaytraceTriangle.h"
#include "SampleStore.h"
#include "ZRBaseFace.h"
#include "ZRBaseFacet.h"
#include "ZREnumeratorEx.h"
#include "ZRModmat.h"
#include "ZRNodeInfo.h"
#include "ZRNodeList.h"
#include "ZRSolidNode.h"
#include "ZRTransformNode.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace
{

// A unit box of twelve triangles shared by every placement.
ZRSolidNode* UnitBox()
{
    auto* node = new ZRSolidNode;
    node->BeginNode();
    for (unsigned c = 0; c < 8; ++c)
        node->AddVert(ZRPoint3D(c & 1 ? 1 : 0, c & 2 ? 1 : 0, c & 4 ? 1 : 0));
    node->EndVertList();
    const unsigned sides[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                  {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    const ZRPoint3D normals[6] = {{0, 0, -1}, {0, 0, 1},  {0, -1, 0},
                                  {0, 1, 0},  {-1, 0, 0}, {1, 0, 0}};
    node->BeginFaceList();
    for (unsigned s = 0; s < 6; ++s)
    {
        ZRFaceInfo info(s + 1, 0xFFFFFFFFu, &normals[s]);
        auto* face = new ZRBaseFace(node, &info);
        node->AddFace(face);
        face->BeginFace();
        face->BeginLoop();
        for (unsigned v : sides[s])
            face->AddVert(v, nullptr);
        face->EndLoop();
        face->EndFace();
    }
    node->EndFaceList();
    node->BeginEdgeList();
    node->EndEdgeList();
    node->EndNode();
    return node;
}

class CaptureRenderer : public ZREnumeratorEx
{
public:
    CaptureRenderer() : ZREnumeratorEx(nullptr) {}
};

// Boxes turned and scattered over a square of side 20 m per 10^4 triangles, 3 m high.
struct CaptureScene
{
    std::vector<std::unique_ptr<ZRTransformNode>> nodes;
    ZRNodeList list;
    ZRCube box;
    size_t triangles = 0;

    explicit CaptureScene(int boxes)
    {
        ZRSolidNode* unit = UnitBox();
        std::mt19937 random(5);
        const double side = 2000.0 * std::sqrt(boxes / 834.0);
        std::uniform_real_distribution<double> across(0.0, side);
        std::uniform_real_distribution<double> up(0.0, 300.0);
        std::uniform_real_distribution<double> turn(0.0, 6.28);
        for (int i = 0; i < boxes; ++i)
        {
            const double a = turn(random);
            const ZRModmat m(40 * std::cos(a), 40 * std::sin(a), 0, 0, -30 * std::sin(a),
                             30 * std::cos(a), 0, 0, 0, 0, 50, 0, across(random), across(random),
                             up(random), 1);
            nodes.push_back(std::make_unique<ZRTransformNode>(
                static_cast<unsigned>(i), m, 0.0, unit, nullptr, ZRColor(0.5f, 0.5f, 0.5f, 0.0f)));
            list.Append(nodes.back().get());
        }
        triangles = static_cast<size_t>(boxes) * 12;
        box = ZRCube(ZRPoint3D(-100, -100, -100), ZRPoint3D(side + 100, side + 100, 400));
    }
    ~CaptureScene()
    {
        list.Clear(false);
        nodes.clear();
    }
};

CaptureScene& Scene(int boxes)
{
    static std::map<int, std::unique_ptr<CaptureScene>> scenes;
    auto& scene = scenes[boxes];
    if (!scene)
        scene = std::make_unique<CaptureScene>(boxes);
    return *scene;
}

void PerTriangle(benchmark::State& state, size_t triangles)
{
    state.counters["triangles"] = static_cast<double>(triangles);
    // Seconds per triangle (shown with the unit's prefix, e.g. "n" for nanoseconds).
    state.counters["per_triangle"] = benchmark::Counter(
        static_cast<double>(triangles),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The whole capture: collection, grid, summary.
void BM_CaptureScene(benchmark::State& state)
{
    CaptureScene& scene = Scene(static_cast<int>(state.range(0)));
    CaptureRenderer renderer;
    renderer.m_sceneBox = scene.box;
    for (auto _ : state)
    {
        ClearSampleCaches();
        renderer.BuildRaytraceScene(&scene.list, scene.box.min, scene.box.max, false, false);
        benchmark::DoNotOptimize(g_sampleTriangles.size());
    }
    ClearSampleCaches();
    PerTriangle(state, scene.triangles);
}

// The collection alone: the triangle records of every placement.
void BM_CollectScene(benchmark::State& state)
{
    CaptureScene& scene = Scene(static_cast<int>(state.range(0)));
    CaptureRenderer renderer;
    renderer.m_sceneBox = scene.box;
    for (auto _ : state)
    {
        ClearSampleCaches();
        for (ZRBaseNode* node : scene.list)
            renderer.CollectNode(node, false);
        benchmark::DoNotOptimize(g_sampleTriangles.size());
    }
    ClearSampleCaches();
    PerTriangle(state, scene.triangles);
}

// The floor: the same triangles' world positions copied from one array into a fresh one.
void BM_PlainVertexCopy(benchmark::State& state)
{
    CaptureScene& scene = Scene(static_cast<int>(state.range(0)));
    std::vector<double> source;
    source.reserve(scene.triangles * 9);
    CaptureRenderer renderer;
    for (ZRBaseNode* node : scene.list)
        renderer.CollectNode(node, false);
    for (const RaytraceTriangle& t : g_sampleTriangles)
        for (const ZRPoint3D* p : {&t.a, &t.b, &t.c})
            source.insert(source.end(), {p->x, p->y, p->z});
    ClearSampleCaches();
    for (auto _ : state)
    {
        std::vector<double> copy(source.begin(), source.end());
        benchmark::DoNotOptimize(copy.data());
    }
    PerTriangle(state, scene.triangles);
}

// 834, 8,334 and 83,334 boxes: 10^4, 10^5 and 10^6 triangles.
BENCHMARK(BM_PlainVertexCopy)->Arg(834)->Arg(8334)->Arg(83334)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollectScene)->Arg(834)->Arg(8334)->Arg(83334)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CaptureScene)->Arg(834)->Arg(8334)->Arg(83334)->Unit(benchmark::kMillisecond);

} // namespace
