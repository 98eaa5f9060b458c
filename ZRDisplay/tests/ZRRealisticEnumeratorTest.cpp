// Scope: the realistic renderer without GL: its settings (a stored version of another build,
// the focus values read by the auto-focus switch), the antialiasing pass counts and texture
// limits of the quality, the "DiagnoseID" targets, the lens of depth of field, the exposure of
// the light solution (clamped metering, manual exposure, the studio light of a dark scene), and
// the shadow casters sorted by the share of light their triangles let through.
#include "RegistryInfo.h"
#include "SampleStore.h"
#include "TestRegistryStore.h"
#include "ZRDisplayInterface.h"
#include "ZRMaterial.h"
#include "ZRModmat.h"
#include "ZRRealisticEnumerator.h"
#include "ZRTransformNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

constexpr const char* kKey = ZRRealisticEnumerator::kSettingsKey;

class RealisticSettingsTest : public zr::test::RegistryStoreTest
{
protected:
    void TearDown() override
    {
        ClearSampleCaches();
        RegistryStoreTest::TearDown();
    }
    ZRDisplayInterface m_di;
};

TEST_F(RealisticSettingsTest, AnotherStoredVersionWipesTheKeyAndWritesTheDefaults)
{
    RegistryInfo reg;
    reg.SetValue(kKey, "ParameterVersion", 730000);
    reg.SetValue(kKey, "MaxThreads", 3);
    reg.SetValue(kKey, "Quality", 0.9);
    reg.SetValue(kKey, "Unknown", 5);
    ZRRealisticEnumerator renderer(&m_di);
    renderer.ReadSettings();

    EXPECT_EQ(16, renderer.m_nMaxThreads);
    EXPECT_DOUBLE_EQ(0.5, renderer.m_dQuality);
    int version = 0, threads = 0, unknown = -1;
    double quality = 0.0, aperture = 0.0;
    bool edges = true, transflection = false;
    reg.GetValue(kKey, "ParameterVersion", version, 0, false);
    reg.GetValue(kKey, "MaxThreads", threads, 0, false);
    reg.GetValue(kKey, "Quality", quality, 0.0, false);
    reg.GetValue(kKey, "EnableEdges", edges, true, false);
    reg.GetValue(kKey, "OptPerfTransflection", transflection, false, false);
    reg.GetValue(kKey, "DoFApertureSize", aperture, 0.0, false);
    reg.GetValue(kKey, "Unknown", unknown, -1, false);
    EXPECT_EQ(730001, version);
    EXPECT_EQ(16, threads);
    EXPECT_DOUBLE_EQ(0.5, quality);
    EXPECT_FALSE(edges);
    EXPECT_TRUE(transflection);
    EXPECT_DOUBLE_EQ(0.25, aperture);
    EXPECT_EQ(-1, unknown);

    // The current version keeps what is stored.
    reg.SetValue(kKey, "Quality", 0.84);
    renderer.ReadSettings();
    EXPECT_DOUBLE_EQ(0.84, renderer.m_dQuality);
}

TEST_F(RealisticSettingsTest, TheAutoFocusSwitchChoosesWhichFocusValuesAreRead)
{
    RegistryInfo reg;
    reg.SetValue(kKey, "ParameterVersion", ZRRealisticEnumerator::kParameterVersion);
    reg.SetValue(kKey, "DoFAutoFocusX", 0.25);
    reg.SetValue(kKey, "DoFAutoFocusY", -0.5);
    reg.SetValue(kKey, "DoFFocusDistance", 320.0);
    ZRRealisticEnumerator renderer(&m_di);
    renderer.ReadSettings();
    EXPECT_DOUBLE_EQ(0.25, renderer.m_dDoFAutoFocusX);
    EXPECT_DOUBLE_EQ(-0.5, renderer.m_dDoFAutoFocusY);
    EXPECT_DOUBLE_EQ(100.0, renderer.m_dDoFFocusDistance);

    reg.SetValue(kKey, "DoFAutoFocus", false);
    reg.SetValue(kKey, "DoFAutoFocusX", 0.75);
    ZRRealisticEnumerator manual(&m_di);
    manual.ReadSettings();
    EXPECT_DOUBLE_EQ(320.0, manual.m_dDoFFocusDistance);
    EXPECT_DOUBLE_EQ(0.0, manual.m_dDoFAutoFocusX);
    EXPECT_DOUBLE_EQ(0.0, manual.m_dDoFAutoFocusY);
}

TEST_F(RealisticSettingsTest, TheModelsLightingIsCopiedAndTheProgressTextsSplit)
{
    m_di.SetModelExposure(2.5);
    m_di.SetModelStudioLightEnable(false);
    ZRRealisticEnumerator renderer(&m_di);
    EXPECT_TRUE(renderer.m_bStudioLight);
    renderer.ReadSettings();
    EXPECT_DOUBLE_EQ(2.5, renderer.m_dExposure);
    EXPECT_FALSE(renderer.m_bStudioLight);
    const std::vector<ZRString>& texts = renderer.GetProgressTexts();
    ASSERT_EQ(4u, texts.size());
    for (const ZRString& text : texts)
        EXPECT_FALSE(text.IsEmpty());
}

TEST_F(RealisticSettingsTest, DepthOfFieldFocusesPerspectiveViewsOnly)
{
    ZRRealisticEnumerator renderer(&m_di);
    renderer.m_bDoFEnable = true;
    renderer.m_bDoFAutoFocus = false;
    renderer.m_dDoFFocusDistance = 250.0;
    renderer.m_dDoFApertureSize = 0.5;
    renderer.m_bPerspective = true;
    renderer.PrepareDepthOfField();
    EXPECT_TRUE(renderer.m_bDepthOfField);
    EXPECT_DOUBLE_EQ(250.0, renderer.m_dFocusDistance);
    EXPECT_DOUBLE_EQ(0.5, renderer.m_dApertureSize);

    renderer.m_bPerspective = false;
    renderer.PrepareDepthOfField();
    EXPECT_FALSE(renderer.m_bDepthOfField);
    renderer.m_bPerspective = true;
    renderer.m_bDoFEnable = false;
    renderer.PrepareDepthOfField();
    EXPECT_FALSE(renderer.m_bDepthOfField);
}

TEST(RealisticQualityTest, PassCountsAndTextureLimitsFollowTheQuality)
{
    struct Case
    {
        double quality;
        int passes;
    };
    for (const Case& c : {Case{0.1, 1}, Case{0.3, 1}, Case{0.5, 6}, Case{0.67, 12}, Case{0.84, 24},
                          Case{1.0, 48}, Case{-2.0, 1}, Case{7.0, 48}})
        EXPECT_EQ(c.passes, ZRRealisticEnumerator::AntiAliasPassCount(c.quality)) << c.quality;
    EXPECT_EQ(496, ZRRealisticEnumerator::TextureCacheSideLimit(0.5));
    EXPECT_EQ(4096, ZRRealisticEnumerator::TextureCacheSideLimit(1.0));
    EXPECT_EQ(256, ZRRealisticEnumerator::TextureCacheSideLimit(0.0));
}

TEST(RealisticQualityTest, DiagnoseIdsNameTheTargetsOfTheThreeLayers)
{
    using R = ZRRealisticEnumerator;
    struct Case
    {
        int id, layer, target;
    };
    for (const Case& c :
         {Case{1, 0, R::TargetWorldPosition}, Case{3, 2, R::TargetWorldPosition},
          Case{5, 1, R::TargetWorldNormal}, Case{7, 0, R::TargetMaterialColor},
          Case{9, 2, R::TargetMaterialColor}, Case{12, 2, R::TargetMaterialParameter}})
    {
        int layer = -1, target = -1;
        ASSERT_TRUE(R::DiagnoseTarget(c.id, layer, target)) << c.id;
        EXPECT_EQ(c.layer, layer) << c.id;
        EXPECT_EQ(c.target, target) << c.id;
    }
    int layer = 0, target = 0;
    EXPECT_FALSE(R::DiagnoseTarget(0, layer, target));
    EXPECT_FALSE(R::DiagnoseTarget(13, layer, target));
}

TEST(RealisticExposureTest, AutoExposureClampsTheMeteredScaleAndManualExposureSetsIt)
{
    using State = ZRRealisticEnumerator::ExposureState;
    State bright{10.0, 3.0, 0.6};
    ZRRealisticEnumerator::ApplyExposure(bright, true, 1.0);
    EXPECT_DOUBLE_EQ(36.0, bright.lightScale);
    EXPECT_DOUBLE_EQ(0.5, bright.whiteKey);
    EXPECT_DOUBLE_EQ(0.1, bright.blackKey);

    State dark{0.2, 1.2, 0.3};
    ZRRealisticEnumerator::ApplyExposure(dark, true, 1.0);
    EXPECT_DOUBLE_EQ(0.36, dark.lightScale);
    EXPECT_DOUBLE_EQ(2.0, dark.whiteKey);

    State manual{10.0, 3.0, 0.6};
    ZRRealisticEnumerator::ApplyExposure(manual, false, 2.0);
    EXPECT_DOUBLE_EQ(0.5, manual.lightScale);
    EXPECT_DOUBLE_EQ(1.0, manual.whiteKey);
    EXPECT_DOUBLE_EQ(0.0, manual.blackKey);

    // An exposure of 0 would make every light infinitely dim.
    State zero{};
    ZRRealisticEnumerator::ApplyExposure(zero, false, 0.0);
    EXPECT_DOUBLE_EQ(1.0, zero.lightScale);
}

// A renderer whose metering answers fixed scales in turn and records the studio light asked.
class MeteredRenderer : public ZRRealisticEnumerator
{
public:
    using ZRRealisticEnumerator::ZRRealisticEnumerator;
    std::vector<double> scales;
    std::vector<double> studio;
    int meterings = 0;

protected:
    void MeterExposure() override
    {
        const double scale = scales.at(static_cast<size_t>(meterings++));
        m_exposure = ExposureState{scale, 1.2, 0.6};
    }
    void EmitStudioLight(double strength) override { studio.push_back(strength); }
};

TEST_F(RealisticSettingsTest, ADarkSceneGetsTheStudioLightAndIsMeteredAgain)
{
    struct Case
    {
        bool studioLight, autoExposure;
        double first;
        std::vector<double> studio;
        int meterings;
    };
    for (const Case& c :
         {Case{true, true, 0.5, {(0.6 - 0.5) / 0.6}, 2}, Case{true, true, 0.7, {}, 1},
          Case{false, true, 0.5, {}, 1}, Case{true, false, 0.5, {}, 1}})
    {
        MeteredRenderer renderer(&m_di);
        renderer.m_bStudioLight = c.studioLight;
        renderer.m_bAutoExposure = c.autoExposure;
        renderer.scales = {c.first, 2.0};
        renderer.TraceLighting();
        EXPECT_EQ(c.meterings, renderer.meterings) << c.first;
        ASSERT_EQ(c.studio.size(), renderer.studio.size()) << c.first;
        for (size_t i = 0; i < c.studio.size(); ++i)
            EXPECT_DOUBLE_EQ(c.studio[i], renderer.studio[i]);
        if (c.meterings == 2)
        {
            // The second metering (2) counts: squared, the keys divided by it.
            EXPECT_DOUBLE_EQ(4.0, renderer.GetExposure().lightScale);
            EXPECT_DOUBLE_EQ(0.6, renderer.GetExposure().whiteKey);
        }
    }
}

// Triangles of the shared scene with owners of the given material values.
class RealisticShadowCasterTest : public ::testing::Test
{
protected:
    void TearDown() override { ClearSampleCaches(); }

    ZRTransformNode* Owner(double transparency, double reflection)
    {
        m_materials.push_back(std::make_unique<ZRMaterial>(ZRString("m"), ZRColor()));
        m_materials.back()->SetTransparency(transparency);
        m_materials.back()->SetReflect(reflection);
        m_owners.push_back(std::make_unique<ZRTransformNode>(1u, ZRModmat(), 0.0, nullptr,
                                                             m_materials.back().get(), ZRColor()));
        return m_owners.back().get();
    }
    // A flat triangle in z = 0 of the area (vertex normals along the face normal unless
    // bent), added to the scene.
    RaytraceTriangle& Add(ZRTransformNode* owner, double area = 2.0, bool bent = false)
    {
        RaytraceTriangle t;
        t.owner = owner;
        t.a = ZRPoint3D(0, 0, 0);
        t.b = ZRPoint3D(2.0 * area, 0, 0);
        t.c = ZRPoint3D(0, 1, 0);
        t.UpdateFaceNormal();
        const float nz = static_cast<float>(t.faceNormal.z);
        for (float* n : {t.normalA, t.normalB, t.normalC})
            n[2] = nz;
        if (bent)
            t.normalA[0] = 0.3f;
        t.flags = RaytraceTriangle::CastsShadow | RaytraceTriangle::Visible;
        g_sampleTriangles.push_back(t);
        return g_sampleTriangles.back();
    }

    ZRDisplayInterface m_di;
    std::vector<std::unique_ptr<ZRMaterial>> m_materials;
    std::vector<std::unique_ptr<ZRTransformNode>> m_owners;
};

TEST_F(RealisticShadowCasterTest, TrianglesAreSortedByTheLightTheyLetThrough)
{
    ZRRealisticEnumerator renderer(&m_di);
    Add(Owner(0.0, 0.0));                                       // opaque
    Add(Owner(1.0, 0.1));                                       // glass: 0.9
    Add(Owner(1.0, 0.0));                                       // fully clear: no shadow
    Add(Owner(0.5, 0.0), 2.0, true);                            // curved: its smoothness darkens it
    Add(Owner(0.0, 0.0)).flags = RaytraceTriangle::Visible;     // casts no shadow
    Add(Owner(0.0, 0.0)).flags = RaytraceTriangle::CastsShadow; // hidden
    EXPECT_NEAR(0.9, renderer.TriangleTransmission(g_sampleTriangles[1]), 1e-12);

    ZRRealisticEnumerator::ShadowCasterLists lists;
    renderer.SelectShadowCasters(lists);
    ASSERT_EQ(1u, lists.opaque.size());
    EXPECT_EQ(9u, lists.opaque[0].size());
    ASSERT_EQ(1u, lists.transmitting.size());
    const std::vector<float>& glass = lists.transmitting[0];
    ASSERT_EQ(24u, glass.size());
    for (int v = 0; v < 3; ++v)
        EXPECT_NEAR(0.9f, glass[v * 4 + 3], 1e-6f);
    // ((n.a)(n.b)(n.c))^100 with n.a = 1 / sqrt(1.09) is about 0.0134.
    EXPECT_NEAR(0.5 * 0.01345, glass[15], 2e-4);

    // Hidden triangles cast shadows when hidden objects may be lit.
    renderer.m_bNotIlluminateHidden = false;
    renderer.SelectShadowCasters(lists);
    EXPECT_EQ(18u, lists.opaque[0].size());
    // Without transparency every surface is opaque.
    renderer.m_bTransparencyEnable = false;
    renderer.SelectShadowCasters(lists);
    EXPECT_TRUE(lists.transmitting.empty());
    EXPECT_EQ(5u * 9u, lists.opaque[0].size());
}

TEST_F(RealisticShadowCasterTest, ListsRunInBatchesAndSmallTrianglesThinOut)
{
    ZRRealisticEnumerator renderer(&m_di);
    ZRTransformNode* owner = Owner(0.0, 0.0);
    for (int i = 0; i < 2500; ++i)
        Add(owner, 2.5);
    ZRRealisticEnumerator::ShadowCasterLists lists;
    renderer.SelectShadowCasters(lists);
    ASSERT_EQ(3u, lists.opaque.size());
    EXPECT_EQ(9000u, lists.opaque[0].size());
    EXPECT_EQ(4500u, lists.opaque[2].size());

    // A quarter of the 2.5-unit triangles survive; 10 units always do.
    renderer.m_bOptPerfShadow = true;
    renderer.SelectShadowCasters(lists);
    size_t kept = 0;
    for (const std::vector<float>& run : lists.opaque)
        kept += run.size() / 9;
    EXPECT_NEAR(625.0, static_cast<double>(kept), 100.0);
    ClearSampleCaches();
    for (int i = 0; i < 50; ++i)
        Add(owner, 10.0);
    renderer.SelectShadowCasters(lists);
    ASSERT_EQ(1u, lists.opaque.size());
    EXPECT_EQ(50u * 9u, lists.opaque[0].size());
}

} // namespace
