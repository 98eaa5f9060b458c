// The start-up switches: splash picture rotation, the stored layout reset, the family scan keys
// and the auto-save settings.
#include "ZRStartupOptions.h"

#include "RegistryInfo.h"
#include "TempFolder.h"
#include "TestRegistryStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace
{
constexpr const char* kStartup = "Velmora\\Settings\\Startup";
constexpr const char* kWorkSpace = "Velmora\\BCGWorkSpace";
constexpr const char* kRibbon = "Velmora\\BCGWorkSpace\\BCGRibbonBar-59398";

class ZRStartupOptionsTest : public zr::test::RegistryStoreTest
{
protected:
    int Int(const char* key, const char* name)
    {
        int value = -1;
        m_reg.GetValue(key, name, value, -1, false);
        return value;
    }

    RegistryInfo m_reg;
};

TEST_F(ZRStartupOptionsTest, SplashPicturesRotateInCaseInsensitiveOrder)
{
    zr::test::TempFolder program;
    for (const char* name : {"Splash2.bmp", "splash1.BMP", "Splash.bmp", "Other.bmp", "Splash.png"})
        std::ofstream(program.File(name)) << "x";
    m_reg.SetValue(kStartup, "StartupBitmap", "Splash.bmp");
    m_reg.SetValue(kStartup, "LastBitmap", 2);

    const ZRString folder(program.Path().c_str());
    EXPECT_EQ(std::string(ZRStartupOptions::FindStartupBitmap(folder).GetString()),
              program.File("Splash.bmp"));
    EXPECT_EQ(Int(kStartup, "LastBitmap"), 0);
    EXPECT_EQ(std::string(ZRStartupOptions::FindStartupBitmap(folder).GetString()),
              program.File("splash1.BMP"));
    EXPECT_EQ(Int(kStartup, "LastBitmap"), 1);

    // A single match is taken without touching the index; an absolute setting is kept.
    m_reg.SetValue(kStartup, "StartupBitmap", CString(program.File("Other.bmp").c_str()));
    EXPECT_EQ(std::string(ZRStartupOptions::FindStartupBitmap(folder).GetString()),
              program.File("Other.bmp"));
    EXPECT_EQ(Int(kStartup, "LastBitmap"), 1);

    m_reg.SetValue(kStartup, "StartupBitmap", "Missing.bmp");
    EXPECT_TRUE(ZRStartupOptions::FindStartupBitmap(folder).IsEmpty());
    m_reg.SetValue(kStartup, "StartupBitmap", "");
    EXPECT_TRUE(ZRStartupOptions::FindStartupBitmap(folder).IsEmpty());
}

TEST_F(ZRStartupOptionsTest, LayoutResetKeepsTheRibbonKeyButDropsWhatWasAsked)
{
    HKEY key = nullptr;
    for (const char* sub :
         {"Velmora\\BCGWorkSpace\\BCGPControlBar-12", "Velmora\\BCGWorkSpace\\WindowPlacement",
          "Velmora\\BCGWorkSpace\\BCGKeyboard-0", "Velmora\\BCGWorkSpace\\Kept"})
    {
        ASSERT_TRUE(m_reg.CreateKey(sub, key));
        m_reg.CloseKey(key);
    }
    m_reg.SetValue(kRibbon, "QuickAccessToolbarCommands", "1;2");
    m_reg.SetValue(kRibbon, "CustomizationData", "c");
    m_reg.SetValue(kRibbon, "IsMinimized", 1);
    m_reg.SetValue("Velmora\\Settings\\Dialogs\\Print", "X", 1);
    m_reg.SetValue("Velmora\\Settings\\Browsers\\RazeBrowser\\DisplayType\\Col", "W", 1);
    m_reg.SetValue(kWorkSpace, "Reset", 1);
    m_reg.SetValue(kWorkSpace, "ResetQAT", 1);
    m_reg.SetValue(kWorkSpace, "ResetCustomization", 0);

    ZRStartupOptions::ResetRibbonWorkspace();

    EXPECT_TRUE(m_reg.ExistKey(kRibbon));
    CString text;
    EXPECT_FALSE(m_reg.GetValue(kRibbon, "QuickAccessToolbarCommands", text, "", false));
    EXPECT_TRUE(m_reg.GetValue(kRibbon, "CustomizationData", text, "", false));
    EXPECT_EQ(Int(kRibbon, "IsMinimized"), -1);
    EXPECT_FALSE(m_reg.ExistKey("Velmora\\BCGWorkSpace\\BCGPControlBar-12"));
    EXPECT_FALSE(m_reg.ExistKey("Velmora\\BCGWorkSpace\\WindowPlacement"));
    EXPECT_TRUE(m_reg.ExistKey("Velmora\\BCGWorkSpace\\BCGKeyboard-0"));
    EXPECT_TRUE(m_reg.ExistKey("Velmora\\BCGWorkSpace\\Kept"));
    EXPECT_FALSE(m_reg.ExistKey("Velmora\\Settings\\Dialogs"));
    EXPECT_FALSE(m_reg.ExistKey("Velmora\\Settings\\Browsers\\RazeBrowser\\DisplayType"));
    EXPECT_EQ(Int(kWorkSpace, "Reset"), -1);

    // All three asked for: the whole workspace key goes; without "Reset" nothing happens.
    m_reg.SetValue(kWorkSpace, "Reset", 1);
    m_reg.SetValue(kWorkSpace, "ResetQAT", 1);
    m_reg.SetValue(kWorkSpace, "ResetCustomization", 1);
    m_reg.SetValue(kWorkSpace, "ResetAccelerators", 1);
    ZRStartupOptions::ResetRibbonWorkspace();
    EXPECT_FALSE(m_reg.ExistKey(kWorkSpace));
    m_reg.SetValue(kRibbon, "IsMinimized", 1);
    ZRStartupOptions::ResetRibbonWorkspace();
    EXPECT_EQ(Int(kRibbon, "IsMinimized"), 1);
    EXPECT_EQ(Int(kWorkSpace, "Reset"), 0);
}

TEST_F(ZRStartupOptionsTest, FamilyScanKeysGoAndAskForARescan)
{
    EXPECT_FALSE(ZRStartupOptions::ClearFamilyScanKeys());
    EXPECT_FALSE(m_reg.ExistKey("Velmora\\Settings\\Browsers\\FamilyBrowser"));

    m_reg.SetValue("ObjectBrowser\\ScanCD\\Cat1\\Deep", "State", 1);
    m_reg.SetValue("ObjectBrowser\\ScanCD\\Cat2", "State", 1);
    EXPECT_TRUE(ZRStartupOptions::ClearFamilyScanKeys());
    EXPECT_FALSE(m_reg.ExistKey("ObjectBrowser\\ScanCD\\Cat1"));
    EXPECT_FALSE(m_reg.ExistKey("ObjectBrowser\\ScanCD\\Cat2"));
    EXPECT_EQ(Int("Velmora\\Settings\\Browsers\\FamilyBrowser", "RescanFamilies"), 1);
}

TEST_F(ZRStartupOptionsTest, AutoSaveDefaultsAreWrittenAndStoredValuesRead)
{
    const ZRStartupOptions::AutoSave first = ZRStartupOptions::ReadAutoSaveSettings();
    EXPECT_TRUE(first.enabled);
    EXPECT_EQ(first.interval, 20);
    EXPECT_EQ(Int("Velmora\\Settings\\AutoSave", "Intervall"), 20);

    ZRStartupOptions::WriteAutoSaveSettings({false, 5}, true);
    const ZRStartupOptions::AutoSave second = ZRStartupOptions::ReadAutoSaveSettings();
    EXPECT_FALSE(second.enabled);
    EXPECT_EQ(second.interval, 5);
    EXPECT_EQ(Int("Velmora\\Settings\\AutoSave", "ResetAfterSave"), 1);
}
} // namespace
