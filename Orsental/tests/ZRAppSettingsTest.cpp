// The display settings read at start: the recent-file count's range, the lighting key's version
// reset, and defaults written back for missing values.
#include "ZRAppSettings.h"

#include "RegistryInfo.h"
#include "TestRegistryStore.h"
#include "ZRColor.h"
#include "ZRDisplayInterface.h"

#include <gtest/gtest.h>

namespace
{
constexpr const char* kSave = "Velmora\\Settings\\VelmoraSave";
constexpr const char* kLighting = "Velmora\\Settings\\Display\\Lighting";

class ZRAppSettingsTest : public zr::test::RegistryStoreTest
{
protected:
    void TearDown() override
    {
        ZRDisplayInterface::s_dDefaultExposure = m_exposure;
        zr::test::RegistryStoreTest::TearDown();
    }

    RegistryInfo m_reg;
    const double m_exposure = ZRDisplayInterface::s_dDefaultExposure;
};

TEST_F(ZRAppSettingsTest, RecentFileCountIsClampedAndWrittenWhenMissing)
{
    const struct
    {
        int stored;
        int expected;
    } cases[] = {{40, 25}, {-3, 0}, {25, 25}, {0, 0}, {12, 12}};
    for (const auto& c : cases)
    {
        m_reg.SetValue(kSave, "MaxRecentFiles", c.stored);
        EXPECT_EQ(ZRAppSettings::ReadDisplaySettings(8), c.expected) << c.stored;
    }

    m_reg.DeleteValue(kSave, "MaxRecentFiles");
    EXPECT_EQ(ZRAppSettings::ReadDisplaySettings(8), 8);
    int written = 0;
    EXPECT_TRUE(m_reg.GetValue(kSave, "MaxRecentFiles", written, -1, false));
    EXPECT_EQ(written, 8);
}

TEST_F(ZRAppSettingsTest, LightingOfAnotherVersionFallsBackToTheBuiltInValues)
{
    m_reg.SetValue(kLighting, "ParameterVersion", 81000);
    m_reg.SetValue(kLighting, "DefaultExposure", CString("7.5"));
    m_reg.SetValue(kLighting, "Obsolete", 1);

    ZRAppSettings::ReadDisplaySettings(8);

    int version = 0;
    EXPECT_TRUE(m_reg.GetValue(kLighting, "ParameterVersion", version, 0, false));
    EXPECT_EQ(version, 82001);
    EXPECT_EQ(ZRDisplayInterface::s_dDefaultExposure, m_exposure);
    double exposure = -1;
    EXPECT_TRUE(m_reg.GetValue(kLighting, "DefaultExposure", exposure, -1.0, false));
    EXPECT_DOUBLE_EQ(exposure, m_exposure);
    int obsolete = 0;
    EXPECT_FALSE(m_reg.GetValue(kLighting, "Obsolete", obsolete, 0, false));
}

TEST_F(ZRAppSettingsTest, LightingOfTheCurrentVersionIsRead)
{
    m_reg.SetValue(kLighting, "ParameterVersion", 82001);
    m_reg.SetValue(kLighting, "DefaultExposure", CString("2.5"));

    ZRAppSettings::ReadDisplaySettings(8);

    EXPECT_DOUBLE_EQ(ZRDisplayInterface::s_dDefaultExposure, 2.5);
}

TEST_F(ZRAppSettingsTest, MissingColoursAreWrittenWithTheirDefaults)
{
    ZRAppSettings::ReadDisplaySettings(8);

    ZRColor background;
    EXPECT_TRUE(m_reg.GetValue("Velmora\\Settings\\Display\\Colors", "Background", background,
                               ZRColor(), false));
    EXPECT_TRUE(background == ZRColorValues::m_DefaultBackground);
}
} // namespace
