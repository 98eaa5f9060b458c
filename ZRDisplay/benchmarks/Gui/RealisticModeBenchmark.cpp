// Scope: the realistic style (render mode 8) over 200,004 triangles at 1024 x 768. The G-buffer
// draws of one antialiasing pass (colour, parameters, normals, three position layers) and the
// six shadow maps of one omni light of 16,667 placed boxes, each next to the same draws of one
// placement that holds all the triangles (one vertex buffer); one Quality-0.5 picture
// recomputed as after a change of the scene, its stage times as counters from its timing
// message, next to a frame of render mode 4 of the same scene in the same run; and the same
// for a room of 20,004 triangles at 512 x 384 lit by three lights and daylight.
#include "AfxMessageBox.h"
#include "RegistryInfo.h"
#include "SettingsStore.h"
#include "ZRBaseFace.h"
#include "RealisticLightFrusta.h"
#include "ZRDisplayInterface.h"
#include "ZRLightNode.h"
#include "ZRLightParameter.h"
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
    // The six shadow maps of an omni light at the point.
    void DrawOmniShadowMaps(ZRNodeList* list, const ZRPoint3D& light, const ZRPoint3D& centre,
                            double radius)
    {
        for (const zrdisplay::LightFrustum& frustum : zrdisplay::AxisFrusta(light))
        {
            zrdisplay::LightFrustumMatrix(frustum, centre, radius, m_dLightMatrix);
            RenderShadowMap(list);
        }
    }
};

// The display, a plan view from above, the placed boxes and the one placement of all of them,
// with a private settings store in which the realistic style times its stages.
struct RealisticScene
{
    int width = kWidth;
    int height = kHeight;
    int boxes = kBoxes;
    zr::test::SettingsStore store;
    std::unique_ptr<ZRDisplayInterface> di;
    std::unique_ptr<ZRViewInfo> view;
    std::unique_ptr<ZRSolidNode> box;
    std::unique_ptr<ZRSolidNode> merged;
    std::vector<std::unique_ptr<ZRTransformNode>> nodes;
    std::unique_ptr<ZRTransformNode> mergedNode;
    std::vector<std::unique_ptr<ZRLightNode>> lamps;
    ZRNodeList placements;
    ZRNodeList oneBuffer;

    // Boxes over a floor of side 2 sqrt(4 boxes / 3); with lights, three lamps over them and
    // the daylight on.
    explicit RealisticScene(int boxCount = kBoxes, int w = kWidth, int h = kHeight,
                            bool lights = false)
        : width(w), height(h), boxes(boxCount)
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
        const int perRow = static_cast<int>(std::ceil(std::sqrt(boxes * 4.0 / 3.0)));
        const double side = perRow * 2.0;
        view->SetView(ZRPoint3D(0, 0, 0), -100.0, 100.0);
        view->SetScreenArea(ZRRect(0, 0, width, height));
        view->SetViewArea(ZRRect(0, 0, side, side * 0.75), false);
        view->m_cTotalViewArea = view->m_cViewArea;
        view->m_cTotalScreenArea = view->m_cScreenArea;
        box.reset(Boxes({ZRPoint3D(0, 0, 0)}));
        std::mt19937 random(11);
        std::uniform_real_distribution<double> height(0.0, 20.0);
        std::vector<ZRPoint3D> origins;
        for (int i = 0; i < boxes; ++i)
        {
            origins.emplace_back((i % perRow) * 2.0, (i / perRow) * 2.0, height(random));
            ZRModmat m;
            m.Translate(origins.back(), false);
            nodes.push_back(std::make_unique<ZRTransformNode>(static_cast<unsigned>(i), m, 0.0,
                                                              box.get(), nullptr,
                                                              ZRColor(0.8f, 0.7f, 0.6f, 0.0f)));
            placements.Append(nodes.back().get());
        }
        if (lights)
        {
            di->SetModelDayLightEnable(true);
            di->SetModelDayLightSunEnable(true);
            for (int i = 0; i < 3; ++i)
            {
                ZRLightParameter parameter;
                parameter.m_bOn = true;
                parameter.m_nType = 0;
                parameter.m_dIntensity = 80.0;
                parameter.m_cColor = ZRColor(1.0f, 0.9f, 0.8f, 0.0f);
                lamps.push_back(std::make_unique<ZRLightNode>(parameter, di.get()));
                lamps.back()->m_cPosition = ZRPoint3D(side * (i + 1) / 4.0, side * 0.375, 40.0);
                lamps.back()->m_cTarget = lamps.back()->m_cPosition - ZRPoint3D(0, 0, 1);
                placements.Append(lamps.back().get());
            }
        }
        merged.reset(Boxes(origins));
        mergedNode = std::make_unique<ZRTransformNode>(static_cast<unsigned>(boxes), ZRModmat(),
                                                       0.0, merged.get(), nullptr,
                                                       ZRColor(0.8f, 0.7f, 0.6f, 0.0f));
        oneBuffer.Append(mergedNode.get());
    }
    ~RealisticScene()
    {
        placements.Clear(false);
        oneBuffer.Clear(false);
        nodes.clear();
        lamps.clear();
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

// 1,667 boxes (20,004 triangles) at 512 x 384 with three lamps and the daylight.
RealisticScene& Room()
{
    static RealisticScene scene(1667, 512, 384, true);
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

void GBuffer(benchmark::State& state, bool oneBuffer, bool shadows = false)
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
        if (shadows)
        {
            // An omni light over the middle of the boxes.
            const double side = std::ceil(std::sqrt(kBoxes * 4.0 / 3.0)) * 2.0;
            const ZRPoint3D centre(side / 2, side * 0.375, 10.0);
            renderer.DrawOmniShadowMaps(&list, centre + ZRPoint3D(3, 2, 25), centre, side * 0.7);
        }
        else
            renderer.DrawLayerZero(&list);
        glFinish();
    }
    renderer.CloseEnumeration(3);
    renderer.Terminate();
    scene.view->MakeNotCurrent();
    state.counters["triangles"] = kBoxes * 12.0;
}

void Frame(benchmark::State& state, RENDER_MODE mode, RealisticScene& scene)
{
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
    state.counters["triangles"] = scene.boxes * 12.0;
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

void BM_ShadowMapsPlacements(benchmark::State& state)
{
    GBuffer(state, false, true);
}

void BM_ShadowMapsOneBuffer(benchmark::State& state)
{
    GBuffer(state, true, true);
}

void BM_Mode4Frame(benchmark::State& state)
{
    Frame(state, 4, Scene());
}

void BM_RealisticPicture(benchmark::State& state)
{
    Frame(state, 8, Scene());
}

void BM_RoomMode4Frame(benchmark::State& state)
{
    Frame(state, 4, Room());
}

void BM_RoomRealisticPicture(benchmark::State& state)
{
    Frame(state, 8, Room());
}

BENCHMARK(BM_GBufferPlacements)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GBufferOneBuffer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShadowMapsPlacements)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShadowMapsOneBuffer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mode4Frame)->Unit(benchmark::kMillisecond);
// Every light of the solution draws its shadow maps of all 200,004 triangles: one picture.
BENCHMARK(BM_RealisticPicture)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RoomMode4Frame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RoomRealisticPicture)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace
