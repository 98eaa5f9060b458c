// Scope: the realistic light pass on the off-screen context: the programs of the light, shadow,
// emission, edge and post-process steps load; every antialiasing pass draws its share of the
// lights; shadow maps (no caster, flag-9 receivers, the batched casters against drawing
// placement by placement); an omni light's light against the processor's light model across
// its frusta; visible light only where it can be seen; the edges of pass 10.
#include "RealisticRendererFixture.h"

#include "PhotonEmitter.h"
#include "Ray.h"
#include "RayHit.h"
#include "SpatialGrid.h"
#include "ZRPhotonMap.h"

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

} // namespace
