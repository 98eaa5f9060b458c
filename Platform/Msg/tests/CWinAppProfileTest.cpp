// Scope: the application's profile strings: written below Software\<registry key>\<application
// name>\<section> of the settings store, read back with a default for missing values, deleted by
// a null value, and nothing at all without a registry key.
#include "CWinApp.h"
#include "SettingsStore.h"
#include "ZRRegistry.h"

#include <gtest/gtest.h>

TEST(CWinAppProfileTest, ProfileStringsLiveBelowTheRegistryKeyAndApplication)
{
    zr::test::SettingsStore store;
    CWinApp app("Planner");
    EXPECT_FALSE(app.WriteProfileString("Lists", "Objects", "x"));
    EXPECT_STREQ(app.GetProfileString("Lists", "Objects", "fallback"), "fallback");

    app.SetRegistryKey("TavrimoCAD");
    ASSERT_TRUE(app.WriteProfileString("Lists", "Objects", "(3,2) 120 80 60 2 0"));
    EXPECT_STREQ(app.GetProfileString("Lists", "Objects"), "(3,2) 120 80 60 2 0");
    EXPECT_STREQ(app.GetProfileString("Lists", "Missing", "fallback"), "fallback");
    EXPECT_STREQ(app.GetProfileString("Lists", "Missing"), "");

    HKEY key = nullptr;
    ASSERT_EQ(
        RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\TavrimoCAD\\Planner\\Lists", 0, KEY_READ, &key),
        ERROR_SUCCESS);
    RegCloseKey(key);

    EXPECT_TRUE(app.WriteProfileString("Lists", "Objects", nullptr));
    EXPECT_STREQ(app.GetProfileString("Lists", "Objects", "gone"), "gone");
}
