// Scope: the application's profile: binary entries and strings below the registry key and the
// profile word (or the application's name), their round trips, defaults for missing values,
// deletion by a null string, and what happens without a key or an entry.
#include "CWinApp.h"
#include "SettingsStore.h"
#include "ZRRegistry.h"
#include "ZRWinError.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// The bytes of the entry read back through the registry itself; empty when it is missing.
std::vector<BYTE> StoredBytes(const char* key, const char* name)
{
    HKEY handle = nullptr;
    if (RegOpenKeyEx(HKEY_CURRENT_USER, key, 0, KEY_READ, &handle) != ERROR_SUCCESS)
        return {};
    std::vector<BYTE> bytes(256);
    DWORD size = DWORD(bytes.size());
    DWORD type = 0;
    const LONG read = RegQueryValueEx(handle, name, nullptr, &type, bytes.data(), &size);
    RegCloseKey(handle);
    if (read != ERROR_SUCCESS || type != REG_BINARY)
        return {};
    bytes.resize(size);
    return bytes;
}
} // namespace

TEST(CWinAppProfile, BinaryEntriesLieBelowTheRegistryKeyAndTheProfileWord)
{
    zr::test::SettingsStore store;
    CWinApp app("Planer");
    const BYTE written[] = {1, 2, 3, 0, 255};
    BYTE* data = nullptr;
    UINT size = 7;
    EXPECT_FALSE(app.WriteProfileBinary("ColorData", "MRU", written, sizeof written))
        << "no registry key yet";
    EXPECT_FALSE(app.GetProfileBinary("ColorData", "MRU", &data, &size));
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(size, 0u);

    app.SetRegistryKey("TavrimoCAD");
    ASSERT_TRUE(app.WriteProfileBinary("ColorData", "MRU", written, sizeof written));
    EXPECT_EQ(StoredBytes("Software\\TavrimoCAD\\Planer\\ColorData", "MRU"),
              std::vector<BYTE>(written, written + sizeof written))
        << "the application's name stands for a missing profile word";

    app.SetProfileName("Velmora");
    EXPECT_FALSE(app.GetProfileBinary("ColorData", "MRU", &data, &size));
    ASSERT_TRUE(app.WriteProfileBinary("ColorData", "MRU", written, 3));
    ASSERT_TRUE(app.GetProfileBinary("ColorData", "MRU", &data, &size));
    std::unique_ptr<BYTE[]> owned(data);
    EXPECT_EQ(std::vector<BYTE>(data, data + size), std::vector<BYTE>(written, written + 3));
    EXPECT_EQ(StoredBytes("Software\\TavrimoCAD\\Velmora\\ColorData", "MRU").size(), 3u);
    EXPECT_FALSE(app.GetProfileBinary("ColorData", "ColorTable", &data, &size));
}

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
