// Scope: the exact hidden lines of render mode 15 over generated scenes of 100 to 5,000 boxes
// seen from an oblique direction: the crossing pass through the screen grid next to an
// all-pairs crossing test of the same segments in the same run, and the whole export of a
// view into a line storage (off screen).
#include "AfxMessageBox.h"
#include "HLRSegment.h"
#include "RegistryInfo.h"
#include "SampleStore.h"
#include "SegmentCrossings.h"
#include "SettingsStore.h"
#include "ZRBaseEdge.h"
#include "ZRBaseFace.h"
#include "ZRDisplayInterface.h"
#include "ZRHybridHiddenLineEnumerator.h"
#include "ZRLineInfo.h"
#include "ZRLineStorage.h"
#include "ZRModmat.h"
#include "ZRNodeInfo.h"
#include "ZRNodeList.h"
#include "ZRSolidNode.h"
#include "ZRTransformNode.h"
#include "ZRViewInfo.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace
{

constexpr int kSize = 1024;

// A unit box with six faces and twelve edges, shared by every placement.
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
    const unsigned edges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                                   {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    for (unsigned e = 0; e < 12; ++e)
    {
        ZREdgeInfo info(20 + e, edges[e][0], edges[e][1], ZRBaseEdge::NoFace, ZRBaseEdge::NoFace,
                        0);
        node->AddEdge(new ZRBaseEdge(node, &info));
    }
    node->EndEdgeList();
    node->EndNode();
    return node;
}

// Boxes of random size and height on a square field that grows with their number, so that
// each box has about as many neighbours on screen whatever the count.
std::vector<ZRModmat> Placements(int count)
{
    std::mt19937 random(static_cast<unsigned>(count));
    const double side = std::sqrt(static_cast<double>(count)) * 2.0;
    std::uniform_real_distribution<double> where(0.0, side);
    std::uniform_real_distribution<double> size(0.5, 2.5);
    std::uniform_real_distribution<double> height(0.0, 6.0);
    std::vector<ZRModmat> placements;
    for (int i = 0; i < count; ++i)
    {
        ZRModmat m;
        m.Scale(size(random), size(random), size(random), false);
        m.Translate(where(random), where(random), height(random), true);
        placements.push_back(m);
    }
    return placements;
}

// The renderer's steps open to the benchmark.
class Steps : public ZRHybridHiddenLineEnumerator
{
public:
    using ZRHybridHiddenLineEnumerator::AddWorldSegment;
    using ZRHybridHiddenLineEnumerator::ComputeCrossings;
    using ZRHybridHiddenLineEnumerator::m_Segments;
    using ZRHybridHiddenLineEnumerator::ResetResult;
    Steps() : ZRHybridHiddenLineEnumerator(nullptr) {}

    // A parallel look from (1, -1.4, 1.1) at the field, through GL's ordering of matrices.
    void Frame(double side)
    {
        const ZRPoint3D eye(1.0, -1.4, 1.1);
        const ZRPoint3D d = eye * (1.0 / eye.Length());
        const ZRPoint3D x = ZRPoint3D(-d.y, d.x, 0.0) * (1.0 / std::hypot(d.x, d.y));
        const ZRPoint3D y(d.y * x.z - d.z * x.y, d.z * x.x - d.x * x.z, d.x * x.y - d.y * x.x);
        const ZRPoint3D centre(side / 2, side / 2, 3.0);
        const double modelView[16] = {x.x, y.x, d.x, 0, x.y, y.y, d.y, 0, x.z, y.z, d.z, 0,
                                      -(centre * x), -(centre * y), -(centre * d), 1};
        const double h = side * 0.8;
        const double projection[16] = {1 / h, 0, 0, 0, 0, 1 / h, 0, 0, 0, 0, -0.01, 0, 0, 0, 0, 1};
        std::copy(modelView, modelView + 16, m_dModelView);
        std::copy(projection, projection + 16, m_dProjection);
        m_nWidth = m_nHeight = kSize;
        m_bPerspective = false;
        m_vViewAxis = d;
        ResetResult();
        PrepareFrame();
    }
};

// The projected edges of count boxes, entered into the renderer's grid.
Steps& Segments(int count)
{
    static std::map<int, std::unique_ptr<Steps>> scenes;
    auto& steps = scenes[count];
    if (steps)
        return *steps;
    steps = std::make_unique<Steps>();
    const double side = std::sqrt(static_cast<double>(count)) * 2.0;
    steps->Frame(side);
    const unsigned edges[12][2] = {{0, 1}, {2, 3}, {4, 5}, {6, 7}, {0, 2}, {1, 3},
                                   {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7}};
    for (const ZRModmat& m : Placements(count))
        for (const auto& e : edges)
        {
            ZRPoint3D a(e[0] & 1, e[0] & 2 ? 1 : 0, e[0] & 4 ? 1 : 0);
            ZRPoint3D b(e[1] & 1, e[1] & 2 ? 1 : 0, e[1] & 4 ? 1 : 0);
            m.XFormPnt(a, a);
            m.XFormPnt(b, b);
            steps->AddWorldSegment(a, b, 1, nullptr, false, true);
        }
    return *steps;
}

void ResetFlags(std::deque<lumo::HLRSegment>& segments)
{
    for (lumo::HLRSegment& s : segments)
    {
        s.m_nFlags = lumo::HLRSegment::Active;
        s.m_Splits.clear();
    }
}

void BM_GridCrossings(benchmark::State& state)
{
    Steps& steps = Segments(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        state.PauseTiming();
        ResetFlags(steps.m_Segments);
        state.ResumeTiming();
        steps.ComputeCrossings();
    }
    state.counters["segments"] = static_cast<double>(steps.m_Segments.size());
}

void BM_AllPairsCrossings(benchmark::State& state)
{
    Steps& steps = Segments(static_cast<int>(state.range(0)));
    std::vector<lumo::HLRSegment*> all;
    for (lumo::HLRSegment& s : steps.m_Segments)
        all.push_back(&s);
    for (auto _ : state)
    {
        state.PauseTiming();
        ResetFlags(steps.m_Segments);
        state.ResumeTiming();
        constexpr unsigned char active = lumo::HLRSegment::Active;
        for (lumo::HLRSegment* r : all)
            for (const lumo::HLRSegment* p : all)
                if ((r->m_nFlags & active) != 0 && p != r && (p->m_nFlags & active) != 0 &&
                    zrdisplay::ResolveDuplicate(*r, *p))
                    break;
        for (std::size_t i = 0; i < all.size(); ++i)
            if ((all[i]->m_nFlags & active) != 0)
                for (std::size_t j = i + 1; j < all.size(); ++j)
                    if ((all[j]->m_nFlags & active) != 0)
                        zrdisplay::CrossSegments(*all[i], *all[j]);
    }
    state.counters["segments"] = static_cast<double>(all.size());
}

// The display, an oblique parallel view and the placed boxes.
struct ExportScene
{
    zr::test::SettingsStore store;
    std::unique_ptr<ZRDisplayInterface> di;
    std::unique_ptr<ZRViewInfo> view;
    std::vector<std::unique_ptr<ZRTransformNode>> nodes;
    ZRNodeList list;

    explicit ExportScene(int count)
    {
        setenv("LP_NUM_THREADS", "2", 0);
        RegistryInfo::SetBaseKey("Software\\TavrimoCAD");
        di = std::make_unique<ZRDisplayInterface>();
        di->GLInitialize();
        view = std::make_unique<ZRViewInfo>(nullptr, di.get(), ZRViewInfo::VIEW_PLAN, 15);
        const double side = std::sqrt(static_cast<double>(count)) * 2.0;
        const ZRPoint3D centre(side / 2, side / 2, 3.0);
        view->SetView(centre + ZRPoint3D(1.0, -1.4, 1.1) * side, centre, ZRPoint3D(0, 0, 1),
                      -side * 4, side * 4);
        view->SetScreenArea(ZRRect(0, 0, kSize, kSize));
        view->SetViewArea(ZRRect(-side * 0.8, -side * 0.8, side * 0.8, side * 0.8), false);
        view->m_cTotalViewArea = view->m_cViewArea;
        view->m_cTotalScreenArea = view->m_cScreenArea;
        ZRSolidNode* box = UnitBox();
        unsigned key = 0;
        for (const ZRModmat& m : Placements(count))
        {
            nodes.push_back(std::make_unique<ZRTransformNode>(++key, m, 0.0, box, nullptr,
                                                              ZRColor(0.8f, 0.7f, 0.6f, 0.0f)));
            list.Append(nodes.back().get());
        }
    }
    ~ExportScene()
    {
        list.Clear(false);
        nodes.clear();
        view.reset();
        di.reset();
    }
};

int IgnoreMessage(const char*, UINT)
{
    return IDOK;
}

void BM_Export(benchmark::State& state)
{
    ExportScene scene(static_cast<int>(state.range(0)));
    if (!scene.view->MakeCurrent())
    {
        state.SkipWithError("no GL context");
        return;
    }
    const zr::MessageBoxHandler previous = zr::SetMessageBoxHandler(&IgnoreMessage);
    auto* renderer = dynamic_cast<ZRHybridHiddenLineEnumerator*>(scene.di->GetRenderer(15));
    renderer->SetViewInfo(scene.view.get());
    // Every frame computes afresh, as every export does.
    scene.view->SetDiscardResultAtEnd(true);
    double visible = 0.0, hidden = 0.0;
    for (auto _ : state)
    {
        ZRLineStorage storage;
        renderer->m_pLineStorage = &storage;
        renderer->Enumerate(&scene.list, 3);
        renderer->m_pLineStorage = nullptr;
        storage.Finalize();
        visible = hidden = 0.0;
        for (const ZRLineInfo* line : storage.m_VisibleLines)
            visible += static_cast<double>(line->m_Points.size()) / 2;
        for (const ZRLineInfo* line : storage.m_HiddenLines)
            hidden += static_cast<double>(line->m_Points.size()) / 2;
    }
    zr::SetMessageBoxHandler(previous);
    scene.view->MakeNotCurrent();
    ClearSampleCaches();
    state.counters["visible"] = visible;
    state.counters["hidden"] = hidden;
}

BENCHMARK(BM_GridCrossings)->Arg(100)->Arg(500)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllPairsCrossings)
    ->Arg(100)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(5000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Export)->Arg(100)->Arg(500)->Arg(1000)->Arg(5000)->Iterations(2)->Unit(
    benchmark::kMillisecond);

} // namespace
