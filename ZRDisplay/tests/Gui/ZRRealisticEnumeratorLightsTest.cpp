// Scope: the realistic light pass on the off-screen context: the programs of the light, shadow,
// emission, edge and post-process steps load; every antialiasing pass draws its share of the
// lights; shadow maps (no caster, flag-9 receivers, the batched casters against drawing
// placement by placement); an omni light's light against the processor's light model across
// its frusta; visible light only where it can be seen; the edges of pass 10.
#include "RealisticRendererFixture.h"

#include "CWinApp.h"
#include "PhotonEmitter.h"
#include "Ray.h"
#include "RayHit.h"
#include "RealisticLightFrusta.h"
#include "SamplingRoutines.h"
#include "SpatialGrid.h"
#include "TestMainFrame.h"
#include "ZRPhotonMap.h"
#include "ZRTextNode.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace
{

using namespace realistictest;

class RealisticLightsTest : public RealisticRendererTest
{
protected:
    void SetUp() override
    {
        RealisticRendererTest::SetUp();
        // Lights on a 200-unit floor: light attenuation (0.25 100)^2 = 625.
        m_view->SetViewArea(ZRRect(-100, -100, 100, 100), false);
        Set("Quality", 0.1);
    }

    // A white floor with its top at z = 0, its material of the given diffuse and no highlight.
    ZRTransformNode* Floor(Scene& scene, double diffuse = 1.0)
    {
        ZRMaterial* white = scene.Material(ZRColor(1.0f, 1.0f, 1.0f, 0.0f));
        white->SetSpecular(0.0);
        white->SetDiffuse(diffuse);
        return scene.Box(white, ZRPoint3D(-100, -100, -2), ZRPoint3D(100, 100, 0));
    }
    // After the light solution: the lists hold only the given omni lights.
    void UseOmniLights(std::vector<OmniVirtualLight> lights)
    {
        m_renderer->afterPass = [lights](RealisticRenderer&, int pass)
        {
            if (pass != 2)
                return;
            ClearSampleVectors();
            ZRPhotonMap::s_omniLights = lights;
        };
    }
    static OmniVirtualLight Omni(const ZRPoint3D& at, double power, bool shadow = true)
    {
        OmniVirtualLight light;
        light.colour[0] = light.colour[1] = light.colour[2] = 1.0;
        light.power = power;
        light.lightPosition = light.position = at;
        light.castsShadow = shadow;
        return light;
    }
    // The composition's red channel between emission and the end of the light pass.
    std::vector<float> LightOf(Scene& scene)
    {
        std::vector<float> emission, lit;
        m_renderer->afterEmission = [&](RealisticRenderer& renderer)
        { emission = renderer.ReadTexture(renderer.m_texComposition); };
        const auto previous = m_renderer->afterPass;
        m_renderer->afterPass = [&](RealisticRenderer& renderer, int pass)
        {
            if (previous)
                previous(renderer, pass);
            if (pass == 8)
                lit = renderer.ReadTexture(renderer.m_texComposition);
        };
        Frame(scene);
        m_renderer->afterPass = previous;
        m_renderer->afterEmission = nullptr;
        std::vector<float> light(lit.size() / 4);
        for (size_t i = 0; i < light.size(); ++i)
            light[i] = lit[i * 4] - emission[i * 4];
        return light;
    }
};

TEST_F(RealisticLightsTest, TheProgramsOfLightShadowEmissionEdgesAndPictureLoad)
{
    for (int program = ZRRealisticEnumerator::ProgramLightOmni;
         program < ZRRealisticEnumerator::kProgramCount; ++program)
        EXPECT_NE(0u, m_renderer->GetShader(static_cast<ZRRealisticEnumerator::Program>(program))
                          .GetProgram())
            << ZRRealisticEnumerator::ProgramName(program);
}

TEST_F(RealisticLightsTest, EmissionAddsItsShareOfTheSurfaceColourInEveryPass)
{
    Scene scene;
    ZRMaterial* glowing = scene.Material(ZRColor(0.5f, 1.0f, 0.25f, 0.0f));
    glowing->SetEmission(0.4);
    scene.Box(glowing, ZRPoint3D(-100, -100, -2), ZRPoint3D(100, 100, 0));
    UseOmniLights({});
    struct Case
    {
        double quality;
        int passes;
    };
    for (const Case& c : {Case{0.1, 1}, Case{0.5, 6}})
    {
        Set("Quality", c.quality);
        std::vector<float> emitted;
        m_renderer->afterEmission = [&](RealisticRenderer& renderer)
        {
            if (renderer.GetCurrentAntiAliasPass() == 0)
                emitted = renderer.ReadTexture(renderer.m_texComposition);
        };
        m_renderer->SetSceneDirtyFlag(true);
        Frame(scene);
        m_renderer->afterEmission = nullptr;
        // 3/N of emission times the linear colour (the display colour squared) per pass.
        const float* p = At(emitted, 32, 32);
        const double share = 3.0 / c.passes * 0.4;
        EXPECT_NEAR(share * 0.25, p[0], 2e-3) << c.quality;
        EXPECT_NEAR(share * 1.0, p[1], 2e-3) << c.quality;
        EXPECT_NEAR(share * 0.0625, p[2], 2e-3) << c.quality;
    }
}

TEST_F(RealisticLightsTest, EachPassDrawsItsShareOfTheLights)
{
    Scene scene;
    Floor(scene);
    std::vector<OmniVirtualLight> lights;
    for (int i = 0; i < 10; ++i)
        lights.push_back(Omni(ZRPoint3D(i * 10.0 - 45.0, 0, 30), 1000.0, false));
    UseOmniLights(lights);
    struct Case
    {
        double quality;
        std::vector<size_t> perPass;
    };
    for (const Case& c : {Case{0.5, {1, 2, 2, 1, 2, 2}}, Case{0.1, {10}}})
    {
        Set("Quality", c.quality);
        m_renderer->SetSceneDirtyFlag(true);
        m_renderer->lightsByPass.clear();
        Frame(scene);
        ASSERT_EQ(c.perPass.size(), m_renderer->lightsByPass.size()) << c.quality;
        std::set<const VirtualLight*> all;
        for (size_t pass = 0; pass < c.perPass.size(); ++pass)
        {
            const auto& drawn = m_renderer->lightsByPass[pass];
            // Six frusta per omni light.
            EXPECT_EQ(c.perPass[pass] * 6, drawn.size()) << c.quality << " pass " << pass;
            all.insert(drawn.begin(), drawn.end());
        }
        EXPECT_EQ(10u, all.size()) << c.quality;
    }
}

TEST_F(RealisticLightsTest, ACancelStopsTheWalkOverTheLightsAtItsNextStep)
{
    CWinApp app("RealisticLightsTest");
    kerneltest::TestMainFrame frame;
    app.m_pMainWnd = &frame;
    Scene scene;
    Floor(scene);
    UseOmniLights(std::vector<OmniVirtualLight>(200, Omni(ZRPoint3D(0, 0, 30), 10.0, false)));
    m_renderer->lightsByPass.clear();
    m_renderer->onPass = [&frame](RealisticRenderer&, int pass)
    {
        if (pass == 8)
            frame.cancelled = true;
    };
    Frame(scene);
    // The bar is asked once per 50 lights walked: the 50th is the last drawn.
    ASSERT_EQ(1u, m_renderer->lightsByPass.size());
    EXPECT_EQ(50u * 6u, m_renderer->lightsByPass[0].size());
    EXPECT_TRUE(m_renderer->m_bViewChanged || m_renderer->IsSceneDirty());
    frame.cancelled = false;
    m_renderer->onPass = nullptr;
    app.m_pMainWnd = nullptr;
}

TEST_F(RealisticLightsTest, AnOmniLightAddsWhatTheProcessorsLightModelGivesInEveryFrustum)
{
    Scene scene;
    Floor(scene, 0.6);
    // Low over the floor: the floor is lit through five of the six frusta.
    const OmniVirtualLight light = Omni(ZRPoint3D(13, 7, 8), 20000.0);
    UseOmniLights({light});
    std::vector<float> expected;
    double lightScale = 0.0;
    // The axis frusta whose part of the floor the picture shows.
    std::set<int> frusta;
    m_renderer->afterEmission = nullptr;
    const auto reference = [&](RealisticRenderer& renderer, int pass)
    {
        if (pass != 8)
            return;
        // At every pixel's floor point: the processor's light with attenuation 625.
        lightScale = renderer.GetExposure().lightScale;
        const std::vector<float> positions = renderer.ReadTexture(
            renderer.m_layerTargets[0][ZRRealisticEnumerator::TargetWorldPosition]);
        const int width = renderer.Width();
        expected.assign(static_cast<size_t>(width) * width, -1.0f);
        for (int y = 0; y < width; ++y)
            for (int x = 0; x < width; ++x)
            {
                const ZRPoint3D p = renderer.Decode(At(positions, x, y));
                Ray ray;
                ray.Init(p + ZRPoint3D(0, 0, 1), p - ZRPoint3D(0, 0, 1), RayOptions{0, 0, 0, 0});
                RayHit hit;
                g_SpatialGrid.Intersect(hit, ray);
                if (!hit.hit)
                    continue;
                const ZRPoint3D d = p - light.position;
                const double a[3] = {std::abs(d.x), std::abs(d.y), std::abs(d.z)};
                const int axis = static_cast<int>(std::max_element(a, a + 3) - a);
                frusta.insert(axis * 2 + ((&d.x)[axis] < 0.0 ? 1 : 0));
                OmniVirtualLight record = light;
                expected[static_cast<size_t>(y) * width + x] = static_cast<float>(
                    renderer.GetEmitter().EvaluateLight(record, hit, 625.0)[0] / lightScale);
            }
    };
    std::vector<float> got;
    {
        const auto previous = m_renderer->afterPass;
        m_renderer->afterPass = [&](RealisticRenderer& renderer, int pass)
        {
            previous(renderer, pass);
            reference(renderer, pass);
        };
        got = LightOf(scene);
    }
    ASSERT_EQ(expected.size(), got.size());
    ASSERT_GT(lightScale, 0.0);
    EXPECT_EQ(5u, frusta.size());
    // Where frusta meet, no pixel is lit twice or missed.
    int compared = 0;
    for (size_t i = 0; i < got.size(); ++i)
    {
        if (expected[i] < 0.0f)
            continue;
        ++compared;
        EXPECT_NEAR(expected[i], got[i], 0.01 * expected[i] + 1e-7) << "pixel " << i;
    }
    EXPECT_GT(compared, 60 * 60);
}

TEST_F(RealisticLightsTest, ShadowsFallWhereCastersAndReceiversLetThem)
{
    // A slab floats over the floor; the light beside it throws its shadow onto the floor
    // around x = -66 (pixel 11 of 64).
    Scene scene;
    ZRTransformNode* floor = Floor(scene);
    scene.Box(scene.Material(ZRColor(1.0f, 1.0f, 1.0f, 0.0f)), ZRPoint3D(-10, -10, 20),
              ZRPoint3D(10, 10, 22));
    struct Case
    {
        bool castsShadow;
        bool neverShadowed;
        bool lit;
    };
    for (const Case& c :
         {Case{true, false, false}, Case{false, false, true}, Case{true, true, true}})
    {
        floor->SetFlag(9, c.neverShadowed);
        UseOmniLights({Omni(ZRPoint3D(60, 0, 40), 20000.0, c.castsShadow)});
        m_renderer->SetSceneDirtyFlag(true);
        const std::vector<float> light = LightOf(scene);
        const int width = m_renderer->Width();
        const auto at = [&](int x, int y) { return light[static_cast<size_t>(y) * width + x]; };
        EXPECT_EQ(c.lit, at(11, 32) > 1e-5f)
            << c.castsShadow << c.neverShadowed << ": " << at(11, 32);
        // Beside the shadow the floor is lit in every case.
        EXPECT_GT(at(11, 5), 1e-5f);
    }
}

TEST_F(RealisticLightsTest, EveryKindOfLightLightsTheFloorInFrontOfIt)
{
    Scene scene;
    Floor(scene);
    const ZRPoint3D above(5, -3, 40);
    const ZRPoint3D down(0, 0, -1);
    const auto colour = [](VirtualLight& light, double power)
    {
        light.colour[0] = light.colour[1] = light.colour[2] = 1.0;
        light.power = power;
    };
    struct Case
    {
        const char* name;
        std::function<void()> fill;
    };
    const Case cases[] = {
        {"sun",
         [&]
         {
             SunVirtualLight sun;
             colour(sun, 1.0);
             sun.lightDirection = sun.direction = NormalizeVector(ZRPoint3D(0.2, 0.1, -1));
             ZRPhotonMap::s_sunLights = {sun};
         }},
        {"sky",
         [&]
         {
             SunVirtualLight sky;
             colour(sky, 1.0);
             sky.lightDirection = sky.direction = NormalizeVector(ZRPoint3D(-0.3, 0.1, -1));
             ZRPhotonMap::s_skyLights = {sky};
         }},
        {"spot",
         [&]
         {
             SpotVirtualLight spot;
             colour(spot, 20000.0);
             spot.lightPosition = spot.position = above;
             spot.direction = down;
             spot.halfAngle = 0.6;
             spot.focus = 0.2;
             spot.attenuation = 0.01;
             ZRPhotonMap::s_spotLights = {spot};
         }},
        {"LED",
         [&]
         {
             LedVirtualLight led;
             colour(led, 20000.0);
             led.lightPosition = led.position = above;
             led.direction = down;
             ZRPhotonMap::s_ledLights = {led};
         }},
        {"tube",
         [&]
         {
             TubeVirtualLight tube;
             colour(tube, 20000.0);
             tube.end1 = above - ZRPoint3D(10, 0, 0);
             tube.end2 = above + ZRPoint3D(10, 0, 0);
             tube.position = above;
             ZRPhotonMap::s_tubeLights = {tube};
         }},
        {"spot tube",
         [&]
         {
             SpotTubeVirtualLight tube;
             colour(tube, 20000.0);
             tube.end1 = above - ZRPoint3D(10, 0, 0);
             tube.end2 = above + ZRPoint3D(10, 0, 0);
             tube.position = above;
             tube.direction = down;
             tube.halfAngle = 1.2;
             tube.focus = 0.2;
             tube.attenuation = 0.01;
             ZRPhotonMap::s_spotTubeLights = {tube};
         }},
        {"photon",
         [&]
         {
             Photon photon;
             colour(photon, 20000.0);
             photon.position = above;
             photon.normal = down;
             photon.hitNumber = 0;
             ZRPhotonMap::s_photons = {photon};
         }},
    };
    for (const Case& c : cases)
    {
        m_renderer->afterPass = [&c](RealisticRenderer&, int pass)
        {
            if (pass != 2)
                return;
            ClearSampleVectors();
            c.fill();
        };
        m_renderer->SetSceneDirtyFlag(true);
        const std::vector<float> light = LightOf(scene);
        const int width = m_renderer->Width();
        // Under the light, and finite everywhere.
        EXPECT_GT(light[static_cast<size_t>(30) * width + 34], 1e-6f) << c.name;
        EXPECT_TRUE(std::all_of(light.begin(), light.end(),
                                [](float v) { return std::isfinite(v) && v >= 0.0f; }))
            << c.name;
    }
}

TEST_F(RealisticLightsTest, APartlyTransmittingCasterShadowsItsShareOfPixels)
{
    // A flat pane letting half the light through floats over the floor; the light beside it
    // throws its shadow around x = -66 (pixel 11): about half of the shadow's pixels stay lit.
    Scene scene;
    Floor(scene);
    scene.Box(scene.Material(ZRColor(1.0f, 1.0f, 1.0f, 0.0f), 0.5, 0.0), ZRPoint3D(-10, -10, 20),
              ZRPoint3D(10, 10, 20.5));
    UseOmniLights({Omni(ZRPoint3D(60, 0, 40), 20000.0)});
    const std::vector<float> light = LightOf(scene);
    const int width = m_renderer->Width();
    int lit = 0, count = 0;
    for (int y = 28; y <= 36; ++y)
        for (int x = 7; x <= 15; ++x)
        {
            ++count;
            lit += light[static_cast<size_t>(y) * width + x] > 1e-5f ? 1 : 0;
        }
    EXPECT_GT(lit, count / 4);
    EXPECT_LT(lit, count * 3 / 4);
}

TEST_F(RealisticLightsTest, BatchedShadowCastersGiveTheDepthOfDrawingEachPlacement)
{
    Scene scene;
    ZRMaterial* grey = scene.Material(ZRColor(0.5f, 0.5f, 0.5f, 0.0f));
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k)
            {
                const ZRPoint3D lo(i * 40.0 - 75.0, j * 40.0 - 75.0, k * 5.0 - 9.0);
                scene.Box(grey, lo, lo + ZRPoint3D(20, 20 + k * 3.0, 3));
            }
    std::vector<float> batched, own;
    m_renderer->onPass = [&](RealisticRenderer& renderer, int pass)
    {
        if (pass != 8)
            return;
        const zrdisplay::LightFrustum frustum = zrdisplay::FrustumAlong(
            ZRPoint3D(30, 20, 150), NormalizeVector(ZRPoint3D(-0.2, -0.1, -1)),
            ZRPoint3D(0.3, 0.9, 0.1));
        zrdisplay::LightFrustumMatrix(frustum, ZRPoint3D(0, 0, 0), 120.0, renderer.m_dLightMatrix);
        const auto readDepth = [&renderer]
        {
            std::vector<float> depth(static_cast<size_t>(renderer.Width()) * renderer.Width());
            glBindTexture(GL_TEXTURE_2D, renderer.m_texDepth);
            glGetTexImage(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT, GL_FLOAT, depth.data());
            glBindTexture(GL_TEXTURE_2D, 0);
            return depth;
        };
        renderer.RenderShadowMap(&scene.list);
        batched = readDepth();

        // The same casters placement by placement, in the same state.
        glBindFramebuffer(GL_FRAMEBUFFER, renderer.m_fbo.framebuffer);
        glClearDepth(1.0);
        glClear(GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glPolygonOffset(1.0f, 1.0f);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glMatrixMode(GL_PROJECTION);
        glLoadMatrixd(renderer.m_dLightMatrix);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        for (ZRBaseNode* node : scene.list)
            node->DrawFace(2, m_view.get(), nullptr, nullptr);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDisable(GL_POLYGON_OFFSET_FILL);
        glDisable(GL_DEPTH_TEST);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        own = readDepth();
        renderer.BindWindowFramebuffer();
    };
    Frame(scene);
    ASSERT_EQ(own.size(), batched.size());
    int covered = 0;
    for (size_t i = 0; i < own.size(); ++i)
    {
        covered += own[i] < 1.0f ? 1 : 0;
        ASSERT_NEAR(own[i], batched[i], 1e-5f) << "texel " << i;
    }
    EXPECT_GT(covered, static_cast<int>(own.size()) / 8);
}

TEST_F(RealisticLightsTest, VisibleLightIsScatteredOnlyInPerspectiveViewsAndWhenVisibleEnough)
{
    struct Case
    {
        bool on, perspective;
        double visibility;
        bool scatters;
    };
    for (const Case& c : {Case{true, true, 0.5, true}, Case{true, true, 0.0005, true},
                          Case{true, true, 0.0004, false}, Case{true, false, 0.5, false},
                          Case{false, true, 0.5, false}})
    {
        m_renderer->m_bVisibleLight = c.on;
        m_renderer->m_bPerspective = c.perspective;
        OmniVirtualLight light = Omni(ZRPoint3D(0, 0, 10), 1.0);
        light.visible = c.visibility;
        EXPECT_EQ(c.scatters, m_renderer->ScattersLight(light))
            << c.on << c.perspective << c.visibility;
    }
}

TEST_F(RealisticLightsTest, AVisibleLightScattersInTheAirOfAPerspectiveView)
{
    Scene scene;
    Floor(scene);
    auto perspective =
        std::make_unique<ZRViewInfo>(nullptr, m_di.get(), ZRViewInfo::VIEW_PERSP, 12);
    perspective->SetScreenArea(ZRRect(0, 0, 64, 48));
    perspective->SetView(ZRPoint3D(-60, -90, 50), ZRPoint3D(0, 0, 10), ZRPoint3D(0, 0, 1), 1.0,
                         400.0);
    perspective->SetPerspectiveViewArea(ZRAngle(0.9));
    ASSERT_TRUE(perspective->MakeCurrent());
    m_view.swap(perspective);
    OmniVirtualLight light = Omni(ZRPoint3D(0, 0, 30), 20000.0);
    light.visible = 1.0;
    UseOmniLights({light});
    std::vector<std::vector<float>> pictures;
    for (bool visible : {false, true})
    {
        m_di->SetModelVisibleLightEnable(visible);
        m_renderer->SetSceneDirtyFlag(true);
        pictures.push_back(LightOf(scene));
    }
    m_view.swap(perspective);
    m_di->SetModelVisibleLightEnable(false);
    ASSERT_EQ(pictures[0].size(), pictures[1].size());
    // The air adds light, most where the view passes near the lamp, and nothing undefined.
    int brighter = 0;
    for (size_t i = 0; i < pictures[0].size(); ++i)
    {
        ASSERT_TRUE(std::isfinite(pictures[1][i])) << i;
        EXPECT_GE(pictures[1][i], pictures[0][i] - 1e-6f) << i;
        brighter += pictures[1][i] > pictures[0][i] + 1e-6f ? 1 : 0;
    }
    EXPECT_GT(brighter, static_cast<int>(pictures[0].size()) / 4);
}

// A text whose edge drawing is counted (its font does not exist: it draws nothing).
class EdgeCountingText : public ZRTextNode
{
public:
    EdgeCountingText()
        : ZRTextNode(nullptr, "A", "NoSuchFont", ZRModmat(), 1.0, 0.0, 0.0, 0.0, ZRColor(),
                     ZRCube(ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 0)))
    {
    }
    void DrawEdge(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                  ZREnumerator* renderer) override
    {
        ++edges;
        ZRTextNode::DrawEdge(mode, view, instance, renderer);
    }
    int edges = 0;
};

// Edges: the composition before and after pass 10 of a one-pass render.
class RealisticEdgesTest : public RealisticLightsTest
{
protected:
    void SetUp() override
    {
        RealisticLightsTest::SetUp();
        Set("EnableEdges", true);
    }
    // The pixels pass 10 changed, as (index, red, green, blue).
    std::vector<std::array<float, 4>> EdgePixels(Scene& scene)
    {
        std::vector<float> before, after;
        m_renderer->afterPass = [&](RealisticRenderer& renderer, int pass)
        {
            if (pass == 8)
                before = renderer.ReadTexture(renderer.m_texComposition);
            else if (pass == 10)
                after = renderer.ReadTexture(renderer.m_texComposition);
        };
        m_renderer->SetSceneDirtyFlag(true);
        Frame(scene);
        std::vector<std::array<float, 4>> changed;
        for (size_t i = 0; i < after.size(); i += 4)
            if (after[i] != before[i] || after[i + 1] != before[i + 1] ||
                after[i + 2] != before[i + 2])
                changed.push_back(
                    {static_cast<float>(i / 4), after[i], after[i + 1], after[i + 2]});
        return changed;
    }
};

TEST_F(RealisticEdgesTest, AOnePassRenderShowsEdgesInExactlyTheEdgeColour)
{
    Scene scene;
    scene.Box(scene.Material(ZRColor(0.2f, 0.9f, 0.4f, 0.0f)), ZRPoint3D(-50, -50, -5),
              ZRPoint3D(50, 50, 0));
    const auto edges = EdgePixels(scene);
    ASSERT_FALSE(edges.empty());
    EXPECT_EQ(10, m_renderer->passes.back());
    for (const auto& e : edges)
    {
        EXPECT_FLOAT_EQ(edges[0][1], e[1]);
        EXPECT_FLOAT_EQ(edges[0][2], e[2]);
        EXPECT_FLOAT_EQ(edges[0][3], e[3]);
    }
    // With vectors disabled only text nodes get edges: a box gets none, a text still does.
    auto* text = new EdgeCountingText;
    scene.list.Append(text);
    scene.owned.emplace_back(text);
    m_renderer->EnableVectors(false);
    EXPECT_TRUE(EdgePixels(scene).empty());
    EXPECT_EQ(1, text->edges);
    m_renderer->EnableVectors(true);
    EdgePixels(scene);
    EXPECT_EQ(2, text->edges);
}

TEST_F(RealisticEdgesTest, NodesWithFlagTenShowTheirHiddenEdgesOverThePicture)
{
    Scene scene;
    ZRMaterial* grey = scene.Material(ZRColor(0.5f, 0.5f, 0.5f, 0.0f));
    scene.Box(grey, ZRPoint3D(-60, -60, 0), ZRPoint3D(60, 60, 5));
    // Under the large box, hidden from the plan view.
    ZRTransformNode* hidden = scene.Box(grey, ZRPoint3D(-20, -20, -10), ZRPoint3D(20, 20, -5));
    const size_t visibleOnly = EdgePixels(scene).size();
    hidden->SetFlag(10, true);
    const auto all = EdgePixels(scene);
    EXPECT_GT(all.size(), visibleOnly);
    // The hidden box's edge at x = -20 (pixel 25) shows inside the large box.
    const int width = m_renderer->Width();
    bool shown = false;
    for (const auto& e : all)
    {
        const int x = static_cast<int>(e[0]) % width;
        const int y = static_cast<int>(e[0]) / width;
        shown = shown || ((x == 25 || x == 26) && y > 28 && y < 36);
    }
    EXPECT_TRUE(shown);
}

} // namespace
