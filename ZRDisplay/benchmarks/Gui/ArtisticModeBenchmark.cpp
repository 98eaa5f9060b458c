// Scope: one frame of the artistic style (render mode 9) over a scene of 50,000 triangles at
// 512 x 512 with 4 samples, recomputed each time as after a change of the scene, next to a
// frame of render mode 4 of the same scene in the same run; the artistic frame's own timing
// message gives its phase times as counters (milliseconds of the last frame).
#include "AfxMessageBox.h"
#include "RegistryInfo.h"
#include "SettingsStore.h"
#include "ZRArtisticEnumerator.h"
#include "ZRBaseEdge.h"
#include "ZRBaseFace.h"
#include "ZRDisplayInterface.h"
#include "ZRModmat.h"
#include "ZRNodeInfo.h"
#include "ZRNodeList.h"
#include "ZRSolidNode.h"
#include "ZRTransformNode.h"
#include "ZRViewInfo.h"

#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{

constexpr int kSize = 512;
constexpr int kBoxes = 4167; // twelve triangles each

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

// The display, a plan view from above and the placed boxes, with a private settings store in
// which the artistic style times its phases.
struct ArtisticScene
{
    zr::test::SettingsStore store;
    std::unique_ptr<ZRDisplayInterface> di;
    std::unique_ptr<ZRViewInfo> view;
    std::vector<std::unique_ptr<ZRTransformNode>> nodes;
    ZRNodeList list;

    ArtisticScene()
    {
        setenv("LP_NUM_THREADS", "2", 0);
        RegistryInfo::SetBaseKey("Software\\TavrimoCAD");
        RegistryInfo reg;
        reg.SetValue(ZRArtisticEnumerator::kSettingsKey, "ParameterVersion",
                     ZRArtisticEnumerator::kParameterVersion);
        reg.SetValue(ZRArtisticEnumerator::kSettingsKey, "EnableTiming", true);
        di = std::make_unique<ZRDisplayInterface>();
        di->GLInitialize();
        view = std::make_unique<ZRViewInfo>(nullptr, di.get(), ZRViewInfo::VIEW_PLAN, 3);
        const double side = std::ceil(std::sqrt(static_cast<double>(kBoxes))) * 2.0;
        view->SetView(ZRPoint3D(0, 0, 0), -100.0, 100.0);
        view->SetScreenArea(ZRRect(0, 0, kSize, kSize));
        view->SetViewArea(ZRRect(0, 0, side, side), false);
        view->m_cTotalViewArea = view->m_cViewArea;
        view->m_cTotalScreenArea = view->m_cScreenArea;
        ZRSolidNode* box = UnitBox();
        std::mt19937 random(11);
        std::uniform_real_distribution<double> height(0.0, 20.0);
        const int perRow = static_cast<int>(side / 2.0);
        for (int i = 0; i < kBoxes; ++i)
        {
            ZRModmat m;
            m.Translate(ZRPoint3D((i % perRow) * 2.0, (i / perRow) * 2.0, height(random)), false);
            nodes.push_back(std::make_unique<ZRTransformNode>(
                static_cast<unsigned>(i), m, 0.0, box, nullptr, ZRColor(0.8f, 0.7f, 0.6f, 0.0f)));
            list.Append(nodes.back().get());
        }
    }
    ~ArtisticScene()
    {
        list.Clear(false);
        nodes.clear();
        view.reset();
        di.reset();
    }
};

ArtisticScene& Scene()
{
    static ArtisticScene scene;
    return scene;
}

std::string& LastMessage()
{
    static std::string text;
    return text;
}

int KeepMessage(const char* text, UINT)
{
    LastMessage() = text;
    return IDOK;
}

void Frame(benchmark::State& state, RENDER_MODE mode)
{
    ArtisticScene& scene = Scene();
    ZRDisplayInterface::m_nAntiAliasQuality = 2;
    scene.view->m_eRenderMode = mode;
    if (!scene.view->MakeCurrent())
    {
        state.SkipWithError("no GL context");
        return;
    }
    const zr::MessageBoxHandler previous = zr::SetMessageBoxHandler(&KeepMessage);
    ZREnumerator* renderer = scene.di->GetRenderer(mode);
    renderer->SetViewInfo(scene.view.get());
    for (auto _ : state)
    {
        // As after a change of the scene: the artistic style recomputes everything.
        renderer->SetSceneDirtyFlag(true);
        renderer->Enumerate(&scene.list, 3);
        glFinish();
    }
    zr::SetMessageBoxHandler(previous);
    scene.view->MakeNotCurrent();
    state.counters["triangles"] = kBoxes * 12.0;
    if (mode != 9)
        return;
    double t[10] = {};
    if (std::sscanf(LastMessage().c_str(),
                    "prepare scene (es %lf, pm %lf, af %lf)\n%lf (ms) \n rendering (ds %lf, il "
                    "%lf, ao %lf, re %lf)\n%lf (ms) \n sketching \n%lf (ms)",
                    &t[0], &t[1], &t[2], &t[3], &t[4], &t[5], &t[6], &t[7], &t[8], &t[9]) == 10)
    {
        const char* names[10] = {"es", "pm", "af", "prepare",   "ds",
                                 "il", "ao", "re", "rendering", "sketching"};
        for (int i = 0; i < 10; ++i)
            state.counters[names[i]] = t[i];
    }
}

void BM_Mode4Frame(benchmark::State& state)
{
    Frame(state, 4);
}

void BM_ArtisticFrame(benchmark::State& state)
{
    Frame(state, 9);
}

BENCHMARK(BM_Mode4Frame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArtisticFrame)->Unit(benchmark::kMillisecond);

} // namespace
