// Scope: one frame of generated scenes of 1,000 to 50,000 placed boxes drawn off screen in the
// shaded and hidden-line modes, placement by placement (batched 0) and from the batches
// (batched 1), next to one plain vertex-array draw of the same triangles in the same run (the
// bound a renderer cannot beat on this driver); and a view's whole mode-4 frame of 200,000
// triangles at 1024 x 768 through Render, both ways, after one placement moved, against the
// same triangles drawn from one vertex buffer, and against the repaint of the unchanged view
// from its stored picture; and the styled renderers' face pass over the same 200,000 triangles,
// both ways, against that vertex buffer.
#include "ZRDisplayInterface.h"
#include "ZREnumerator.h"
#include "ZREnumeratorEx.h"
#include "ZRModmat.h"
#include "ZRNodeInfo.h"
#include "ZRNodeList.h"
#include "ZRSolidNode.h"
#include "ZRBaseFace.h"
#include "ZRBaseFacet.h"
#include "ZRBaseEdge.h"
#include "ZRTransformNode.h"
#include "ZRViewInfo.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <vector>

namespace
{

constexpr int kSize = 256;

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

// One scene per box count: the interface, an axonometric-like view from above, the placed
// boxes, and the same triangles as one world-space array.
struct RenderScene
{
    std::unique_ptr<ZRDisplayInterface> di;
    std::unique_ptr<ZRViewInfo> view;
    std::vector<std::unique_ptr<ZRTransformNode>> nodes;
    ZRNodeList list;
    std::vector<float> triangles;
    // The boxes' edges as pairs of world points.
    std::vector<float> lines;

    explicit RenderScene(int count, int screenWidth = kSize, int screenHeight = kSize)
    {
        setenv("LP_NUM_THREADS", "2", 0);
        di = std::make_unique<ZRDisplayInterface>();
        di->GLInitialize();
        view = std::make_unique<ZRViewInfo>(nullptr, di.get(), ZRViewInfo::VIEW_PLAN, 3);
        const double side = std::ceil(std::sqrt(static_cast<double>(count))) * 2.0;
        view->SetView(ZRPoint3D(0, 0, 0), -100.0, 100.0);
        view->SetScreenArea(ZRRect(0, 0, screenWidth, screenHeight));
        view->SetViewArea(ZRRect(0, 0, side, side), false);
        ZRSolidNode* box = UnitBox();
        std::mt19937 random(11);
        std::uniform_real_distribution<double> height(0.0, 20.0);
        const int perRow = static_cast<int>(side / 2.0);
        for (int i = 0; i < count; ++i)
        {
            ZRModmat m;
            const ZRPoint3D at((i % perRow) * 2.0, (i / perRow) * 2.0, height(random));
            m.Translate(at, false);
            nodes.push_back(std::make_unique<ZRTransformNode>(
                static_cast<unsigned>(i), m, 0.0, box, nullptr, ZRColor(0.8f, 0.7f, 0.6f, 0.0f)));
            list.Append(nodes.back().get());
            unsigned edgeCount = 0;
            ZRBaseEdge** edges = box->GetEdgeArray(edgeCount);
            for (unsigned e = 0; e < edgeCount; ++e)
                for (const ZRPoint3D& q : {*box->GetVert(edges[e]->Vert1Idx()) + at,
                                           *box->GetVert(edges[e]->Vert2Idx()) + at})
                    lines.insert(lines.end(), {static_cast<float>(q.x), static_cast<float>(q.y),
                                               static_cast<float>(q.z)});
            for (unsigned f = 0; f < box->GetNoFaces(); ++f)
            {
                const ZRBaseFace* face = box->GetFace(f);
                for (int k = 0; k < face->GetNoFacets(); ++k)
                {
                    const ZRBaseFacet* facet = face->GetFacet(k);
                    std::vector<ZRPoint3D> p;
                    for (unsigned v = 0; v < facet->m_nNoVerts; ++v)
                        p.push_back(*box->GetVert(facet->m_ppVerts[v]->m_nVertIdx) + at);
                    // The tessellator's fans and strips become separate triangles.
                    const auto add = [&](const ZRPoint3D& q)
                    {
                        triangles.insert(triangles.end(),
                                         {static_cast<float>(q.x), static_cast<float>(q.y),
                                          static_cast<float>(q.z)});
                    };
                    for (size_t t = 0; t + 2 < p.size();)
                    {
                        if (facet->m_nType == GL_TRIANGLE_FAN)
                            add(p[0]), add(p[t + 1]), add(p[t + 2]), ++t;
                        else if (facet->m_nType == GL_TRIANGLE_STRIP)
                            add(p[t]), add(p[t + 1]), add(p[t + 2]), ++t;
                        else
                            add(p[t]), add(p[t + 1]), add(p[t + 2]), t += 3;
                    }
                }
            }
        }
    }
    ~RenderScene()
    {
        list.Clear(false);
        nodes.clear();
        view.reset();
        di.reset();
    }
};

RenderScene& Scene(int count)
{
    static std::map<int, std::unique_ptr<RenderScene>> scenes;
    auto& scene = scenes[count];
    if (!scene)
        scene = std::make_unique<RenderScene>(count);
    return *scene;
}

// Batched (1) or placement by placement (0), for the whole benchmark.
struct BatchedDrawing
{
    explicit BatchedDrawing(bool on) { ZREnumerator::s_bBatchedDrawing = on; }
    ~BatchedDrawing() { ZREnumerator::s_bBatchedDrawing = true; }
};

void RenderModeFrame(benchmark::State& state, RENDER_MODE mode)
{
    RenderScene& scene = Scene(static_cast<int>(state.range(0)));
    BatchedDrawing batched(state.range(1) != 0);
    scene.view->m_eRenderMode = mode;
    if (!scene.view->MakeCurrent())
    {
        state.SkipWithError("no GL context");
        return;
    }
    ZREnumerator* renderer = scene.di->GetRenderer(mode);
    renderer->SetViewInfo(scene.view.get());
    for (auto _ : state)
    {
        renderer->Enumerate(&scene.list, 3);
        glFinish();
    }
    scene.view->MakeNotCurrent();
    state.counters["triangles"] = static_cast<double>(scene.triangles.size() / 9);
}

void BM_ShadedFrame(benchmark::State& state)
{
    RenderModeFrame(state, 3);
}

void BM_HiddenLineFrame(benchmark::State& state)
{
    RenderModeFrame(state, 2);
}

// The same triangles from one client array, depth-tested, in one draw call.
void BM_PlainVertexArray(benchmark::State& state)
{
    RenderScene& scene = Scene(static_cast<int>(state.range(0)));
    if (!scene.view->MakeCurrent())
    {
        state.SkipWithError("no GL context");
        return;
    }
    scene.view->InitGLViewport();
    scene.view->InitGLProjectionMatrix(0.0);
    scene.view->InitGLViewMatrix();
    glEnable(GL_DEPTH_TEST);
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, scene.triangles.data());
    const auto vertices = static_cast<GLsizei>(scene.triangles.size() / 3);
    for (auto _ : state)
    {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLES, 0, vertices);
        glFinish();
    }
    glDisableClientState(GL_VERTEX_ARRAY);
    scene.view->MakeNotCurrent();
    state.counters["triangles"] = static_cast<double>(vertices / 3);
}

// 16,667 boxes of 12 triangles: 200,000 triangles.
constexpr int kViewBoxes = 16667;

RenderScene& ViewScene()
{
    static RenderScene scene(kViewBoxes, 1024, 768);
    return scene;
}

// The view's own frame in a mode (4 is the everyday one), the picture made dirty before each.
void BM_ViewFrame(benchmark::State& state)
{
    RenderScene& scene = ViewScene();
    BatchedDrawing batched(state.range(1) != 0);
    scene.view->m_eRenderMode = static_cast<RENDER_MODE>(state.range(0));
    if (!scene.view->MakeCurrent())
    {
        state.SkipWithError("no GL context");
        return;
    }
    // Layers are the display interface's: the scene's list is drawn as the default layer.
    ZRNodeList* layer = scene.di->GetLayer(nullptr);
    layer->Append(scene.list);
    for (auto _ : state)
    {
        scene.view->SetBmpDirtyFlag(true, false);
        scene.view->Render(nullptr, ZRViewInfo::ANTIALIAS_NONE);
        glFinish();
    }
    layer->Clear(false);
    scene.view->MakeNotCurrent();
    state.counters["triangles"] = static_cast<double>(scene.triangles.size() / 9);
}

// The same frame after one placement moved (back and forth between two places).
void BM_ViewFrameMode4AfterMove(benchmark::State& state)
{
    RenderScene& scene = ViewScene();
    BatchedDrawing batched(state.range(0) != 0);
    scene.view->m_eRenderMode = 4;
    if (!scene.view->MakeCurrent())
    {
        state.SkipWithError("no GL context");
        return;
    }
    ZRNodeList* layer = scene.di->GetLayer(nullptr);
    layer->Append(scene.list);
    ZRTransformNode* moving = scene.nodes[scene.nodes.size() / 2].get();
    const ZRModmat home = moving->Mat();
    ZRModmat away = home;
    away.RowPtr(3)[2] += 5.0;
    bool out = false;
    for (auto _ : state)
    {
        out = !out;
        *moving = ZRTransformNode(moving->Key(), out ? away : home, 0.0, moving->RefGeoNode(),
                                  nullptr, moving->GetColor());
        scene.view->SetBmpDirtyFlag(true, false);
        scene.view->Render(nullptr, ZRViewInfo::ANTIALIAS_NONE);
        glFinish();
    }
    *moving = ZRTransformNode(moving->Key(), home, 0.0, moving->RefGeoNode(), nullptr,
                              moving->GetColor());
    layer->Clear(false);
    scene.view->MakeNotCurrent();
}

// The repaint of the unchanged view: its stored picture drawn again.
void BM_ViewStoredPictureRepaint(benchmark::State& state)
{
    RenderScene& scene = ViewScene();
    scene.view->m_eRenderMode = 4;
    if (!scene.view->MakeCurrent())
    {
        state.SkipWithError("no GL context");
        return;
    }
    ZRNodeList* layer = scene.di->GetLayer(nullptr);
    layer->Append(scene.list);
    scene.view->SetBmpDirtyFlag(true, false);
    scene.view->Render(nullptr, ZRViewInfo::ANTIALIAS_NONE);
    for (auto _ : state)
    {
        scene.view->Render(nullptr, ZRViewInfo::ANTIALIAS_NONE);
        glFinish();
    }
    layer->Clear(false);
    scene.view->MakeNotCurrent();
}

// The same triangles from one vertex buffer, depth-tested, one draw call, same context; with
// lines, the boxes' edges after them from a second buffer, as the hidden-line modes draw them.
void BM_ViewVertexBuffer(benchmark::State& state)
{
    const bool withLines = state.range(0) != 0;
    RenderScene& scene = ViewScene();
    if (!scene.view->MakeCurrent())
    {
        state.SkipWithError("no GL context");
        return;
    }
    scene.view->InitGLViewport();
    scene.view->InitGLProjectionMatrix(0.0);
    scene.view->InitGLViewMatrix();
    GLuint buffers[2] = {0, 0};
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scene.triangles.size() * sizeof(float)),
                 scene.triangles.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scene.lines.size() * sizeof(float)),
                 scene.lines.data(), GL_STATIC_DRAW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnableClientState(GL_VERTEX_ARRAY);
    const auto vertices = static_cast<GLsizei>(scene.triangles.size() / 3);
    const auto lineVertices = static_cast<GLsizei>(scene.lines.size() / 3);
    for (auto _ : state)
    {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glVertexPointer(3, GL_FLOAT, 0, nullptr);
        glDrawArrays(GL_TRIANGLES, 0, vertices);
        if (withLines)
        {
            glDepthMask(GL_FALSE);
            glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);
            glVertexPointer(3, GL_FLOAT, 0, nullptr);
            glDrawArrays(GL_LINES, 0, lineVertices);
            glDepthMask(GL_TRUE);
        }
        glFinish();
    }
    glDisableClientState(GL_VERTEX_ARRAY);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glDeleteBuffers(2, buffers);
    scene.view->MakeNotCurrent();
    state.counters["lines"] = withLines ? static_cast<double>(lineVertices / 2) : 0.0;
}

// A styled renderer whose frame is one face pass of its list with the frame's matrices, into
// cleared colour and depth.
class FacePassRenderer : public ZREnumeratorEx
{
public:
    explicit FacePassRenderer(ZRDisplayInterface* di) : ZREnumeratorEx(di) {}
    void TraverseList(int) override
    {
        SetupProjection(m_dProjection, m_nWidth, m_nHeight);
        SetupModelView(m_dModelView);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        DrawSceneFaces(GetNodeList(), 0, m_dPassProjection, m_dPassModelView);
        m_bViewChanged = false;
    }
};

// The styled renderers' face pass of the 16,667 placements (200,000 triangles), batched or
// placement by placement; the frame set-up and close are part of it.
void BM_SceneFacePass(benchmark::State& state)
{
    RenderScene& scene = ViewScene();
    BatchedDrawing batched(state.range(0) != 0);
    if (!scene.view->MakeCurrent())
    {
        state.SkipWithError("no GL context");
        return;
    }
    FacePassRenderer renderer(scene.di.get());
    if (!renderer.IsSupported())
    {
        state.SkipWithError("no styled-renderer support");
        scene.view->MakeNotCurrent();
        return;
    }
    renderer.SetViewInfo(scene.view.get());
    scene.view->m_cTotalViewArea = scene.view->m_cViewArea;
    scene.view->m_cTotalScreenArea = scene.view->m_cScreenArea;
    for (auto _ : state)
    {
        renderer.Enumerate(&scene.list, 3);
        glFinish();
    }
    scene.view->MakeNotCurrent();
    state.counters["triangles"] = static_cast<double>(scene.triangles.size() / 9);
}

BENCHMARK(BM_ViewVertexBuffer)->ArgName("lines")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneFacePass)->ArgName("batched")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewFrame)
    ->ArgNames({"mode", "batched"})
    ->ArgsProduct({{4}, {0, 1}})
    ->Args({2, 1})
    ->Args({3, 1})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewFrameMode4AfterMove)
    ->ArgName("batched")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewStoredPictureRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainVertexArray)->Arg(1000)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShadedFrame)
    ->ArgNames({"boxes", "batched"})
    ->ArgsProduct({{1000, 10000, 50000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HiddenLineFrame)
    ->ArgNames({"boxes", "batched"})
    ->ArgsProduct({{1000, 10000, 50000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

} // namespace
