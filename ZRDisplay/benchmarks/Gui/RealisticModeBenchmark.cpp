// Scope: the realistic style (render mode 8) over 200,004 triangles at 1024 x 768. The G-buffer
// draws of one antialiasing pass (colour, parameters, normals, three position layers) of 16,667
// placed boxes, next to the same draws of one placement that holds all the triangles (one
// vertex buffer); and one Quality-0.5 picture recomputed as after a change of the scene, its
// stage times as counters from its timing message, next to a frame of render mode 4 of the
// same scene in the same run.
#include "AfxMessageBox.h"
#include "RegistryInfo.h"
#include "SettingsStore.h"
#include "ZRBaseFace.h"
#include "ZRDisplayInterface.h"
#include "ZRModmat.h"
#include "ZRNodeInfo.h"
#include "ZRNodeList.h"
#include "ZRRealisticEnumerator.h"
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

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr int kBoxes = 16667; // twelve triangles each

// Unit boxes at the origins, all in one solid (one origin: the box shared by the placements).
ZRSolidNode* Boxes(const std::vector<ZRPoint3D>& origins)
{
    auto* node = new ZRSolidNode;
    node->BeginNode();
    for (const ZRPoint3D& o : origins)
        for (unsigned c = 0; c < 8; ++c)
            node->AddVert(o + ZRPoint3D(c & 1 ? 1 : 0, c & 2 ? 1 : 0, c & 4 ? 1 : 0));
    node->EndVertList();
    const unsigned sides[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4},
                                  {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    const ZRPoint3D normals[6] = {{0, 0, -1}, {0, 0, 1},  {0, -1, 0},
                                  {0, 1, 0},  {-1, 0, 0}, {1, 0, 0}};
    node->BeginFaceList();
    unsigned id = 1;
    for (size_t b = 0; b < origins.size(); ++b)
        for (unsigned s = 0; s < 6; ++s)
        {
            ZRFaceInfo info(id++, 0xFFFFFFFFu, &normals[s]);
            auto* face = new ZRBaseFace(node, &info);
            node->AddFace(face);
            face->BeginFace();
            face->BeginLoop();
            for (unsigned v : sides[s])
                face->AddVert(static_cast<unsigned>(b * 8 + v), nullptr);
            face->EndLoop();
            face->EndFace();
        }
    node->EndFaceList();
    node->BeginEdgeList();
    node->EndEdgeList();
    node->EndNode();
    return node;
}

// The renderer with the G-buffer draws of one pass as one call.
class GBufferRenderer : public ZRRealisticEnumerator
{
public:
    using ZRRealisticEnumerator::ZRRealisticEnumerator;
    void DrawLayerZero(ZRNodeList* list)
    {
        DrawMaterialColorLayer(list);
        DrawMaterialParameterLayer(list);
        DrawWorldNormalLayer(list);
        DrawWorldPositionLayers(list);
    }
};

// The display, a plan view from above, the placed boxes and the one placement of all of them,
// with a private settings store in which the realistic style times its stages.
struct RealisticScene
{
    zr::test::SettingsStore store;
    std::unique_ptr<ZRDisplayInterface> di;
    std::unique_ptr<ZRViewInfo> view;
    std::unique_ptr<ZRSolidNode> box;
    std::unique_ptr<ZRSolidNode> merged;
    std::vector<std::unique_ptr<ZRTransformNode>> nodes;
    std::unique_ptr<ZRTransformNode> mergedNode;
    ZRNodeList placements;
    ZRNodeList oneBuffer;

    RealisticScene()
    {
        setenv("LP_NUM_THREADS", "2", 0);
        RegistryInfo::SetBaseKey("Software\\TavrimoCAD");
        RegistryInfo reg;
        const char* key = ZRRealisticEnumerator::kSettingsKey;
        reg.SetValue(key, "ParameterVersion", ZRRealisticEnumerator::kParameterVersion);
        reg.SetValue(key, "EnableTiming", true);
        reg.SetValue(key, "Quality", 0.5);
        reg.SetValue(key, "MaxThreads", 2);
        di = std::make_unique<ZRDisplayInterface>();
        di->GLInitialize();
        view = std::make_unique<ZRViewInfo>(nullptr, di.get(), ZRViewInfo::VIEW_PLAN, 3);
        const int perRow = static_cast<int>(std::ceil(std::sqrt(kBoxes * 4.0 / 3.0)));
        const double side = perRow * 2.0;
        view->SetView(ZRPoint3D(0, 0, 0), -100.0, 100.0);
        view->SetScreenArea(ZRRect(0, 0, kWidth, kHeight));
        view->SetViewArea(ZRRect(0, 0, side, side * 0.75), false);
        view->m_cTotalViewArea = view->m_cViewArea;
        view->m_cTotalScreenArea = view->m_cScreenArea;
        box.reset(Boxes({ZRPoint3D(0, 0, 0)}));
        std::mt19937 random(11);
        std::uniform_real_distribution<double> height(0.0, 20.0);
        std::vector<ZRPoint3D> origins;
        for (int i = 0; i < kBoxes; ++i)
        {
            origins.emplace_back((i % perRow) * 2.0, (i / perRow) * 2.0, height(random));
            ZRModmat m;
            m.Translate(origins.back(), false);
            nodes.push_back(std::make_unique<ZRTransformNode>(static_cast<unsigned>(i), m, 0.0,
                                                              box.get(), nullptr,
                                                              ZRColor(0.8f, 0.7f, 0.6f, 0.0f)));
            placements.Append(nodes.back().get());
        }
        merged.reset(Boxes(origins));
        mergedNode = std::make_unique<ZRTransformNode>(static_cast<unsigned>(kBoxes), ZRModmat(),
                                                       0.0, merged.get(), nullptr,
                                                       ZRColor(0.8f, 0.7f, 0.6f, 0.0f));
        oneBuffer.Append(mergedNode.get());
    }
    ~RealisticScene()
    {
        placements.Clear(false);
        oneBuffer.Clear(false);
        nodes.clear();
        mergedNode.reset();
        view.reset();
        di.reset();
    }
};

RealisticScene& Scene()
{
    static RealisticScene scene;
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

void GBuffer(benchmark::State& state, bool oneBuffer)
{
    RealisticScene& scene = Scene();
    if (!scene.view->MakeCurrent())
    {
        state.SkipWithError("no GL context");
        return;
    }
    ZRNodeList& list = oneBuffer ? scene.oneBuffer : scene.placements;
    GBufferRenderer renderer(scene.di.get());
    renderer.Initialize();
    renderer.SetViewInfo(scene.view.get());
    renderer.SetNodeList(&list);
    renderer.InitEnumeration(3);
    renderer.SetCurrentAntiAliasPass(0);
    renderer.SetupProjection(renderer.m_dProjection, kWidth, kHeight);
    renderer.SetupModelView(renderer.m_dModelView);
    list.InitFaceFlags();
    for (auto _ : state)
    {
        renderer.DrawLayerZero(&list);
        glFinish();
    }
    renderer.CloseEnumeration(3);
    renderer.Terminate();
    scene.view->MakeNotCurrent();
    state.counters["triangles"] = kBoxes * 12.0;
}

void Frame(benchmark::State& state, RENDER_MODE mode)
{
    RealisticScene& scene = Scene();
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
        // As after a change of the scene: the realistic style recomputes everything.
        renderer->SetSceneDirtyFlag(true);
        renderer->Enumerate(&scene.placements, 3);
        glFinish();
    }
    zr::SetMessageBoxHandler(previous);
    scene.view->MakeNotCurrent();
    state.counters["triangles"] = kBoxes * 12.0;
    if (mode != 8)
        return;
    double t[7] = {};
    if (std::sscanf(LastMessage().c_str(),
                    "prepare scene (es %lf, pm %lf, af %lf)\n%lf (ms) \n prepare lighting "
                    "(deferred shading, raytracing, etc)\n%lf (ms) \n render photons\n%lf "
                    "(ms)\n final time\n %lf",
                    &t[0], &t[1], &t[2], &t[3], &t[4], &t[5], &t[6]) == 7)
    {
        const char* names[7] = {"scene", "lights", "focus", "prepare", "gbuffer", "light", "total"};
        for (int i = 0; i < 7; ++i)
            state.counters[names[i]] = t[i];
    }
}

void BM_GBufferPlacements(benchmark::State& state)
{
    GBuffer(state, false);
}

void BM_GBufferOneBuffer(benchmark::State& state)
{
    GBuffer(state, true);
}

void BM_Mode4Frame(benchmark::State& state)
{
    Frame(state, 4);
}

void BM_RealisticPicture(benchmark::State& state)
{
    Frame(state, 8);
}

BENCHMARK(BM_GBufferPlacements)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GBufferOneBuffer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mode4Frame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RealisticPicture)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
