// Scope: the design renderer without GL: its settings (a stored version of another build or
// none), the preset modes (dirty marks, the forced settings and the daylight preset with the
// daylight given back), the tile overlap and the background colour.
#include "RegistryInfo.h"
#include "SampleStore.h"
#include "TestRegistryStore.h"
#include "ZRDesignEnumerator.h"
#include "ZRDisplayInterface.h"
#include "ZRRect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{

constexpr const char* kKey = ZRDesignEnumerator::kSettingsKey;

class DesignSettingsTest : public zr::test::RegistryStoreTest
{
protected:
    void TearDown() override
    {
        ClearSampleCaches();
        RegistryStoreTest::TearDown();
    }
    ZRDisplayInterface m_di;
};

TEST_F(DesignSettingsTest, AnotherOrNoStoredVersionRewritesTheKeyWithTheDefaults)
{
    for (const int stored : {-1, 820000})
    {
        SCOPED_TRACE(stored);
        RegistryInfo reg;
        reg.DeleteKey(kKey, true);
        if (stored >= 0)
            reg.SetValue(kKey, "ParameterVersion", stored);
        reg.SetValue(kKey, "Quality", 0.9);
        reg.SetValue(kKey, "EnableEdges", false);
        reg.SetValue(kKey, "Unknown", 5);
        ZRDesignEnumerator renderer(&m_di);
        renderer.ReadSettings();

        EXPECT_DOUBLE_EQ(0.5, renderer.m_dQuality);
        EXPECT_TRUE(renderer.m_bEnableEdges);
        int version = 0, mapSize = 0, unknown = -1;
        double quality = 0.0, occlusion = 0.0;
        bool workSpace = false, raytrace = true;
        reg.GetValue(kKey, "ParameterVersion", version, 0, false);
        reg.GetValue(kKey, "EnvironmentMapSize", mapSize, 0, false);
        reg.GetValue(kKey, "Quality", quality, 0.0, false);
        reg.GetValue(kKey, "AmbientOcclusionIntensity", occlusion, 0.0, false);
        reg.GetValue(kKey, "EvaluateObjectsInWorkSpace", workSpace, false, false);
        reg.GetValue(kKey, "RaytraceReflections", raytrace, true, false);
        reg.GetValue(kKey, "Unknown", unknown, -1, false);
        EXPECT_EQ(820001, version);
        EXPECT_EQ(1024, mapSize);
        EXPECT_DOUBLE_EQ(0.5, quality);
        EXPECT_DOUBLE_EQ(0.5, occlusion);
        EXPECT_TRUE(workSpace);
        EXPECT_FALSE(raytrace);
        EXPECT_EQ(-1, unknown);

        // The current version keeps what is stored.
        reg.SetValue(kKey, "Quality", 0.84);
        reg.SetValue(kKey, "EnvironmentMapSize", 256);
        renderer.ReadSettings();
        EXPECT_DOUBLE_EQ(0.84, renderer.m_dQuality);
        EXPECT_EQ(256, renderer.m_nEnvironmentMapSize);
    }
}

TEST_F(DesignSettingsTest, ReadingFixesExposureToneMappingAndAttenuation)
{
    ZRDesignEnumerator renderer(&m_di);
    renderer.m_bAutoExposure = false;
    renderer.m_bExpToneMapping = false;
    renderer.m_dLightAttenuation = 3.0;
    renderer.ReadSettings();
    EXPECT_TRUE(renderer.m_bAutoExposure);
    EXPECT_TRUE(renderer.m_bExpToneMapping);
    EXPECT_DOUBLE_EQ(0.25, renderer.m_dLightAttenuation);
}

using DesignPresetTest = DesignSettingsTest;

TEST_F(DesignPresetTest, OnlyAChangedModeMarksEverythingDirtyAndTheEnvironmentInvalid)
{
    ZRDesignEnumerator renderer(&m_di);
    ASSERT_EQ(1, renderer.GetPresetMode());
    renderer.SetSceneDirtyFlag(false);
    renderer.SetLightDirtyFlag(false);
    renderer.m_bEnvironmentValid = true;

    renderer.SetPresetMode(1);
    EXPECT_FALSE(renderer.IsSceneDirty());
    EXPECT_FALSE(renderer.IsLightDirty());
    EXPECT_TRUE(renderer.m_bEnvironmentValid);

    renderer.SetPresetMode(3);
    EXPECT_EQ(3, renderer.GetPresetMode());
    EXPECT_TRUE(renderer.IsSceneDirty());
    EXPECT_TRUE(renderer.IsLightDirty());
    EXPECT_FALSE(renderer.m_bEnvironmentValid);
}

TEST_F(DesignPresetTest, ChangingTheModeMarksTheOtherRenderersDirtyToo)
{
    const auto previous = ZRDisplayInterface::SetRendererClass(
        7, [](ZRDisplayInterface* di) -> ZREnumerator* { return new ZRDesignEnumerator(di); });
    ZREnumerator* other = m_di.CreateRenderer(7);
    ZRDisplayInterface::SetRendererClass(7, previous);
    ASSERT_NE(nullptr, other);
    other->SetSceneDirtyFlag(false);
    other->SetLightDirtyFlag(false);

    ZRDesignEnumerator renderer(&m_di);
    renderer.SetPresetMode(0);
    EXPECT_TRUE(other->IsSceneDirty());
    EXPECT_TRUE(other->IsLightDirty());
}

TEST_F(DesignPresetTest, TracedReflectionsSurviveOnlyTheAntialiasedPreset)
{
    RegistryInfo reg;
    reg.SetValue(kKey, "ParameterVersion", ZRDesignEnumerator::kParameterVersion);
    reg.SetValue(kKey, "RaytraceReflections", true);
    const struct
    {
        int mode;
        bool traced;
    } cases[] = {{0, false}, {1, false}, {2, false}, {3, true}, {-1, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mode);
        ZRDesignEnumerator renderer(&m_di);
        renderer.SetPresetMode(c.mode);
        renderer.ReadSettings();
        renderer.SaveDaylight();
        renderer.ApplyPresetMode();
        EXPECT_EQ(c.traced, renderer.m_bRaytraceReflections);
        EXPECT_EQ(c.mode == 2, renderer.IsPresetEnvironment());
        renderer.RestoreDaylight();
    }
}

TEST_F(DesignPresetTest, TheDaylightPresetForcesItsSettingsAndGivesTheDaylightBack)
{
    RegistryInfo reg;
    reg.SetValue(kKey, "ParameterVersion", ZRDesignEnumerator::kParameterVersion);
    reg.SetValue(kKey, "Quality", 0.9);
    reg.SetValue(kKey, "EnableShadow", false);
    reg.SetValue(kKey, "EnableEdges", false);
    reg.SetValue(kKey, "AmbientOcclusionIntensity", 0.8);
    reg.SetValue(kKey, "EdgesIntensity", 0.7);

    m_di.SetModelDayLightEnable(false);
    m_di.SetModelDayLightIntensity(0.7);
    m_di.SetModelDayLightColor(ZRColor(0.1f, 0.2f, 0.3f, 1.0f));
    m_di.SetModelDayLightSunEnable(false);
    m_di.SetModelDayLightSunIntensity(0.6);
    m_di.SetModelDayLightSunHaze(0.05);
    m_di.SetModelDayLightSunNorthAngle(ZRAngle(0.4));
    m_di.SetModelDayLightSunAzimuthAngle(ZRAngle(1.1));
    m_di.SetModelBrightness(-0.3);
    m_di.SetModelSaturation(0.6);

    ZRDesignEnumerator renderer(&m_di);
    renderer.SetPresetMode(ZRDesignEnumerator::PresetDaylight);
    renderer.m_bEnvironmentValid = true;
    // A perspective view looking along +y, level.
    renderer.m_bPerspective = true;
    renderer.m_vDirection = ZRPoint3D(0.0, 1.0, 0.0);
    renderer.ReadSettings();
    renderer.SaveDaylight();
    renderer.ApplyPresetMode();

    EXPECT_DOUBLE_EQ(0.5, renderer.m_dQuality);
    EXPECT_FALSE(renderer.m_bAutoExposure);
    EXPECT_TRUE(renderer.m_bEnableShadow);
    EXPECT_TRUE(renderer.m_bEnableEdges);
    EXPECT_DOUBLE_EQ(0.3, renderer.m_dAmbientOcclusionIntensity);
    EXPECT_DOUBLE_EQ(0.25, renderer.m_dEdgesIntensity);
    EXPECT_FALSE(renderer.m_bEnvironmentValid);

    EXPECT_TRUE(m_di.GetModelDayLightEnable());
    EXPECT_DOUBLE_EQ(0.3, m_di.GetModelDayLightIntensity(false));
    EXPECT_FLOAT_EQ(0.95f, m_di.GetModelDayLightColor(false).g);
    EXPECT_TRUE(m_di.GetModelDayLightSunEnable());
    EXPECT_DOUBLE_EQ(0.1, m_di.GetModelDayLightSunIntensity(false));
    EXPECT_FLOAT_EQ(0.9f, m_di.GetModelDayLightSunColor(false).b);
    EXPECT_DOUBLE_EQ(0.2, m_di.GetModelDayLightSunHaze());
    EXPECT_DOUBLE_EQ(0.2, m_di.GetModelBrightness());
    EXPECT_DOUBLE_EQ(0.1, m_di.GetModelContrast());
    EXPECT_DOUBLE_EQ(0.1, m_di.GetModelSaturation());
    ZRAngle azimuth, elevation;
    double radius = 0.0;
    renderer.m_vDirection.QuerySphere(radius, azimuth, elevation);
    EXPECT_NEAR(azimuth.Rad() - std::numbers::pi / 8.0,
                m_di.GetModelDayLightSunNorthAngle().Rad(), 1e-12);
    EXPECT_NEAR(elevation.Rad(), m_di.GetModelDayLightSunAltitudeAngle().Rad(), 1e-12);
    EXPECT_DOUBLE_EQ(0.0, m_di.GetModelDayLightSunAzimuthAngle().Rad());

    renderer.RestoreDaylight();
    EXPECT_FALSE(m_di.GetModelDayLightEnable());
    EXPECT_DOUBLE_EQ(0.7, m_di.GetModelDayLightIntensity(false));
    EXPECT_FLOAT_EQ(0.2f, m_di.GetModelDayLightColor(false).g);
    EXPECT_FALSE(m_di.GetModelDayLightSunEnable());
    EXPECT_DOUBLE_EQ(0.6, m_di.GetModelDayLightSunIntensity(false));
    EXPECT_DOUBLE_EQ(0.05, m_di.GetModelDayLightSunHaze());
    EXPECT_DOUBLE_EQ(0.4, m_di.GetModelDayLightSunNorthAngle().Rad());
    EXPECT_DOUBLE_EQ(1.1, m_di.GetModelDayLightSunAzimuthAngle().Rad());
    EXPECT_DOUBLE_EQ(-0.3, m_di.GetModelBrightness());
    EXPECT_DOUBLE_EQ(0.6, m_di.GetModelSaturation());
}

TEST(DesignEnumeratorTest, TileOverlapIsATenthOfTheWidthUpToTheMaximum)
{
    ZRDisplayInterface di;
    ZRDesignEnumerator renderer(&di);
    const struct
    {
        double left, right;
        int maximum, expected;
    } cases[] = {{0.0, 95.0, 20, 10}, {0.0, 95.0, 5, 5}, {95.0, 0.0, 20, 10}, {0.0, 0.0, 20, 1}};
    for (const auto& c : cases)
    {
        ZRRect tile;
        tile.min = ZRPoint2D(c.left, 0.0);
        tile.max = ZRPoint2D(c.right, 40.0);
        EXPECT_EQ(c.expected, renderer.GetTileRenderOverlap(tile, c.maximum));
        EXPECT_EQ(c.expected, renderer.m_nTileOverlap);
    }
    ClearSampleCaches();
}

TEST(DesignEnumeratorTest, TheBackgroundIsOneAndAHalfTimesBrighter)
{
    const ZRColor saved = ZRColorValues::m_Background;
    ZRColorValues::m_Background = ZRColor(0.8f, 0.8f, 0.8f, 0.4f);
    ZRDisplayInterface di;
    ZRDesignEnumerator renderer(&di);
    const ZRColor color = renderer.GetBackgroundColor();
    ZRColorValues::m_Background = saved;
    EXPECT_FLOAT_EQ(1.2f, color.r);
    EXPECT_FLOAT_EQ(1.2f, color.g);
    EXPECT_FLOAT_EQ(1.2f, color.b);
    EXPECT_FLOAT_EQ(0.4f, color.a);
    EXPECT_TRUE(renderer.IsVectorRenderer());
    ClearSampleCaches();
}

} // namespace
