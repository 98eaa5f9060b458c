// Scope: the registry functions over the SQLite store: keys, values, enumeration, deletes,
// access rights, the store's file and two processes writing at once.
#include "ZRRegistry.h"

#include "SettingsStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{

class ZRRegistry : public ::testing::Test
{
protected:
    static HKEY Create(HKEY parent, const char* name, DWORD* disposition = nullptr)
    {
        HKEY key = nullptr;
        EXPECT_EQ(ERROR_SUCCESS, RegCreateKeyEx(parent, name, 0, nullptr, 0, KEY_ALL_ACCESS,
                                                nullptr, &key, disposition));
        return key;
    }
    static LONG SetDword(HKEY key, const char* name, DWORD v)
    {
        return RegSetValueEx(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&v), 4);
    }
    static LONG SetText(HKEY key, const char* name, const char* text)
    {
        return RegSetValueEx(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                             DWORD(std::strlen(text) + 1));
    }
    static std::vector<std::string> SubKeys(HKEY key)
    {
        std::vector<std::string> names;
        char name[256];
        for (DWORD i = 0;; ++i)
        {
            DWORD n = sizeof name;
            LONG rc = RegEnumKeyEx(key, i, name, &n, nullptr, nullptr, nullptr, nullptr);
            if (rc != ERROR_SUCCESS)
            {
                EXPECT_EQ(ERROR_NO_MORE_ITEMS, rc);
                return names;
            }
            EXPECT_EQ(std::strlen(name), n);
            names.push_back(name);
        }
    }

    zr::test::SettingsStore m_store;
    const std::string m_folder = m_store.Folder().Path();
};

TEST_F(ZRRegistry, KeysAreFoundWithoutRegardToCaseAndKeepTheirSpelling)
{
    DWORD disposition = 0;
    HKEY a = Create(HKEY_CURRENT_USER, "Software\\TavrimoCAD\\Ärger", &disposition);
    EXPECT_EQ(DWORD(REG_CREATED_NEW_KEY), disposition);
    HKEY b = Create(HKEY_CURRENT_USER, "SOFTWARE\\tavrimocad\\ärger\\", &disposition);
    EXPECT_EQ(DWORD(REG_OPENED_EXISTING_KEY), disposition);
    ASSERT_EQ(ERROR_SUCCESS, SetDword(a, "Zahl", 7));

    DWORD v = 0, size = sizeof v, type = 0;
    EXPECT_EQ(ERROR_SUCCESS,
              RegQueryValueEx(b, "ZAHL", nullptr, &type, reinterpret_cast<BYTE*>(&v), &size));
    EXPECT_EQ(7u, v);
    EXPECT_EQ(DWORD(REG_DWORD), type);

    HKEY sw = nullptr;
    ASSERT_EQ(ERROR_SUCCESS,
              RegOpenKeyEx(HKEY_CURRENT_USER, "software\\TAVRIMOCAD", 0, KEY_READ, &sw));
    EXPECT_EQ(std::vector<std::string>{"Ärger"}, SubKeys(sw));
    EXPECT_EQ(ERROR_FILE_NOT_FOUND,
              RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Software\\TavrimoCAD", 0, KEY_READ, &sw));
    EXPECT_EQ(nullptr, sw);
    for (HKEY k : {a, b})
        EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(k));
}

TEST_F(ZRRegistry, ValuesKeepTypeBytesAndOrder)
{
    HKEY key = Create(HKEY_CURRENT_USER, "Software\\Test");
    const BYTE multi[] = "a\0b\0";
    const uint64_t q = 0x1122334455667788ull;
    ASSERT_EQ(ERROR_SUCCESS, SetText(key, "Text", "C:\\Temp"));
    ASSERT_EQ(ERROR_SUCCESS, RegSetValueEx(key, "Multi", 0, REG_MULTI_SZ, multi, 5));
    ASSERT_EQ(ERROR_SUCCESS,
              RegSetValueEx(key, "Q", 0, REG_QWORD, reinterpret_cast<const BYTE*>(&q), 8));
    ASSERT_EQ(ERROR_SUCCESS, RegSetValueEx(key, "Empty", 0, REG_BINARY, nullptr, 0));
    ASSERT_EQ(ERROR_SUCCESS, SetText(key, nullptr, "default"));
    ASSERT_EQ(ERROR_SUCCESS, SetDword(key, "text", 3)); // overwrites, keeps place and spelling

    struct Expect
    {
        const char* name;
        DWORD type;
        std::vector<BYTE> data;
    };
    DWORD three = 3;
    const std::vector<Expect> expected = {
        {"Text", REG_DWORD, {(BYTE*)&three, (BYTE*)&three + 4}},
        {"Multi", REG_MULTI_SZ, {multi, multi + 5}},
        {"Q", REG_QWORD, {(const BYTE*)&q, (const BYTE*)&q + 8}},
        {"Empty", REG_BINARY, {}},
        {"", REG_SZ, {'d', 'e', 'f', 'a', 'u', 'l', 't', 0}},
    };
    for (DWORD i = 0; i <= expected.size(); ++i)
    {
        char name[64];
        BYTE data[64];
        DWORD n = sizeof name, size = sizeof data, type = 99;
        LONG rc = RegEnumValue(key, i, name, &n, nullptr, &type, data, &size);
        if (i == expected.size())
        {
            EXPECT_EQ(ERROR_NO_MORE_ITEMS, rc);
            break;
        }
        ASSERT_EQ(ERROR_SUCCESS, rc) << i;
        EXPECT_STREQ(expected[i].name, name);
        EXPECT_EQ(expected[i].type, type);
        EXPECT_EQ(expected[i].data, std::vector<BYTE>(data, data + size)) << name;
    }

    // Size queries and short buffers.
    DWORD size = 0, type = 0;
    EXPECT_EQ(ERROR_SUCCESS, RegQueryValueEx(key, "Multi", nullptr, &type, nullptr, &size));
    EXPECT_EQ(5u, size);
    BYTE small[2];
    size = sizeof small;
    EXPECT_EQ(ERROR_MORE_DATA, RegQueryValueEx(key, "Multi", nullptr, nullptr, small, &size));
    EXPECT_EQ(5u, size);
    char shortName[3];
    DWORD n = sizeof shortName;
    EXPECT_EQ(ERROR_MORE_DATA,
              RegEnumValue(key, 1, shortName, &n, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(ERROR_FILE_NOT_FOUND,
              RegQueryValueEx(key, "Missing", nullptr, nullptr, nullptr, &size));

    DWORD subKeys = 9, values = 0, maxName = 0, maxData = 0;
    ASSERT_EQ(ERROR_SUCCESS,
              RegQueryInfoKey(key, nullptr, nullptr, nullptr, &subKeys, nullptr, nullptr, &values,
                              &maxName, &maxData, nullptr, nullptr));
    EXPECT_EQ(0u, subKeys);
    EXPECT_EQ(5u, values);
    EXPECT_EQ(5u, maxName);
    EXPECT_EQ(8u, maxData);

    EXPECT_EQ(ERROR_SUCCESS, RegDeleteValue(key, "MULTI"));
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegDeleteValue(key, "Multi"));
    RegCloseKey(key);
}

// Reading through a key path in one call gives what opening the key and querying it gives,
// with the same sizes, missing-value codes and access rules; deep paths work too.
TEST_F(ZRRegistry, ValuesAreReadThroughAKeyPathInOneCall)
{
    HKEY key = Create(HKEY_CURRENT_USER, "Software\\Maker\\Settings");
    ASSERT_EQ(ERROR_SUCCESS, SetDword(key, "Grid", 42));
    ASSERT_EQ(ERROR_SUCCESS, SetText(key, "Name", "Eiche"));
    ASSERT_EQ(ERROR_SUCCESS, SetText(key, nullptr, "default"));

    DWORD type = 0;
    DWORD value = 0;
    DWORD size = sizeof value;
    EXPECT_EQ(ERROR_SUCCESS, RegGetValue(HKEY_CURRENT_USER, "software\\MAKER\\settings\\",
                                         "grid", RRF_RT_ANY, &type, &value, &size));
    EXPECT_EQ(DWORD(REG_DWORD), type);
    EXPECT_EQ(42u, value);
    EXPECT_EQ(4u, size);

    char text[16] = {};
    size = 2;
    EXPECT_EQ(ERROR_MORE_DATA, RegGetValue(HKEY_CURRENT_USER, "Software\\Maker\\Settings",
                                           "Name", RRF_RT_REG_SZ, nullptr, text, &size));
    EXPECT_EQ(6u, size);
    size = sizeof text;
    EXPECT_EQ(ERROR_SUCCESS, RegGetValue(HKEY_CURRENT_USER, "Software\\Maker\\Settings",
                                         "Name", RRF_RT_REG_SZ, nullptr, text, &size));
    EXPECT_STREQ("Eiche", text);
    size = 0;
    EXPECT_EQ(ERROR_SUCCESS, RegGetValue(key, nullptr, nullptr, RRF_RT_ANY, &type, nullptr, &size));
    EXPECT_EQ(DWORD(REG_SZ), type);
    EXPECT_EQ(8u, size);
    EXPECT_EQ(ERROR_UNSUPPORTED_TYPE, RegGetValue(key, "", "Name", RRF_RT_REG_DWORD, &type,
                                                  nullptr, nullptr));

    for (const char* path : {"Software\\Maker\\Missing", "Software\\Other\\Settings"})
        EXPECT_EQ(ERROR_FILE_NOT_FOUND,
                  RegGetValue(HKEY_CURRENT_USER, path, "Grid", RRF_RT_ANY, nullptr, nullptr, nullptr));
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegGetValue(HKEY_CURRENT_USER, "Software\\Maker\\Settings",
                                                "Gone", RRF_RT_ANY, nullptr, nullptr, nullptr));
    EXPECT_EQ(ERROR_INVALID_PARAMETER,
              RegGetValue(key, nullptr, "Grid", RRF_RT_ANY, nullptr, &value, nullptr));
    EXPECT_EQ(ERROR_BAD_PATHNAME,
              RegGetValue(HKEY_CURRENT_USER, "\\Software", "Grid", RRF_RT_ANY, nullptr, nullptr,
                          nullptr));

    // Below an open handle; a write-only handle may not read its own values.
    HKEY maker = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyEx(HKEY_CURRENT_USER, "Software\\Maker", 0, KEY_WRITE, &maker));
    size = sizeof value;
    EXPECT_EQ(ERROR_SUCCESS,
              RegGetValue(maker, "Settings", "Grid", RRF_RT_REG_DWORD, nullptr, &value, &size));
    EXPECT_EQ(ERROR_ACCESS_DENIED,
              RegGetValue(maker, nullptr, "Grid", RRF_RT_ANY, nullptr, nullptr, nullptr));

    // A path deeper than one statement takes: read key by key.
    std::string deep = "Deep";
    for (int i = 0; i < 20; ++i)
        deep += "\\L" + std::to_string(i);
    HKEY deepKey = Create(HKEY_CURRENT_USER, deep.c_str());
    ASSERT_EQ(ERROR_SUCCESS, SetDword(deepKey, "v", 7));
    size = sizeof value;
    EXPECT_EQ(ERROR_SUCCESS, RegGetValue(HKEY_CURRENT_USER, deep.c_str(), "v", RRF_RT_ANY, &type,
                                         &value, &size));
    EXPECT_EQ(7u, value);
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegGetValue(HKEY_CURRENT_USER, deep.c_str(), "w", RRF_RT_ANY,
                                                nullptr, nullptr, nullptr));

    ASSERT_EQ(ERROR_SUCCESS, RegDeleteTree(HKEY_CURRENT_USER, "Software\\Maker"));
    EXPECT_EQ(ERROR_KEY_DELETED,
              RegGetValue(maker, "Settings", "Grid", RRF_RT_ANY, nullptr, nullptr, nullptr));
    for (HKEY k : {key, maker, deepKey})
        RegCloseKey(k);
}

TEST_F(ZRRegistry, SubkeysAreListedByNameWithoutRegardToCase)
{
    HKEY key = Create(HKEY_CURRENT_USER, "List");
    for (const char* name : {"beta", "Alpha", "gamma", "Delta"})
        RegCloseKey(Create(key, name));
    EXPECT_EQ((std::vector<std::string>{"Alpha", "beta", "Delta", "gamma"}), SubKeys(key));
    char name[4];
    DWORD n = sizeof name;
    EXPECT_EQ(ERROR_MORE_DATA, RegEnumKeyEx(key, 0, name, &n, nullptr, nullptr, nullptr, nullptr));
    RegCloseKey(key);
}

TEST_F(ZRRegistry, DeletesOfKeysAndTrees)
{
    HKEY a = Create(HKEY_CURRENT_USER, "A\\B\\C");
    ASSERT_EQ(ERROR_SUCCESS, SetDword(a, "v", 1));
    HKEY b = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyEx(HKEY_CURRENT_USER, "A\\B", 0, KEY_READ, &b));

    EXPECT_EQ(ERROR_ACCESS_DENIED, RegDeleteKey(HKEY_CURRENT_USER, "A\\B"));
    EXPECT_EQ(ERROR_ACCESS_DENIED, RegDeleteKey(HKEY_CURRENT_USER, ""));
    EXPECT_EQ(ERROR_SUCCESS, RegDeleteKey(HKEY_CURRENT_USER, "a\\b\\c"));
    EXPECT_EQ(ERROR_KEY_DELETED, SetDword(a, "v", 2));
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegDeleteKey(HKEY_CURRENT_USER, "A\\B\\C"));

    RegCloseKey(Create(HKEY_CURRENT_USER, "A\\B\\C\\D"));
    RegCloseKey(Create(HKEY_CURRENT_USER, "A\\B\\E"));
    ASSERT_EQ(ERROR_SUCCESS, RegDeleteTree(HKEY_CURRENT_USER, "A\\B"));
    EXPECT_EQ(ERROR_KEY_DELETED,
              RegEnumKeyEx(b, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
    HKEY top = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyEx(HKEY_CURRENT_USER, "A", 0, KEY_ALL_ACCESS, &top));
    EXPECT_TRUE(SubKeys(top).empty());

    // With no subkey name the key stays and loses its contents.
    RegCloseKey(Create(top, "X\\Y"));
    ASSERT_EQ(ERROR_SUCCESS, SetDword(top, "w", 1));
    ASSERT_EQ(ERROR_SUCCESS, RegDeleteTree(top, nullptr));
    DWORD subKeys = 1, values = 1;
    ASSERT_EQ(ERROR_SUCCESS, RegQueryInfoKey(top, nullptr, nullptr, nullptr, &subKeys, nullptr,
                                             nullptr, &values, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(0u, subKeys + values);
    for (HKEY k : {a, b, top})
        RegCloseKey(k);
}

TEST_F(ZRRegistry, HandlesAndPathsAreChecked)
{
    HKEY key = Create(HKEY_CURRENT_USER, "R");
    HKEY readOnly = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyEx(HKEY_CURRENT_USER, "R", 0, KEY_READ, &readOnly));
    EXPECT_EQ(ERROR_ACCESS_DENIED, SetDword(readOnly, "v", 1));
    HKEY child = nullptr;
    EXPECT_EQ(ERROR_ACCESS_DENIED, RegCreateKeyEx(readOnly, "New", 0, nullptr, 0, KEY_ALL_ACCESS,
                                                  nullptr, &child, nullptr));
    EXPECT_EQ(ERROR_SUCCESS, SetDword(key, "v", 1));
    EXPECT_EQ(ERROR_BAD_PATHNAME, RegCreateKeyEx(HKEY_CURRENT_USER, "\\Lead", 0, nullptr, 0,
                                                 KEY_ALL_ACCESS, nullptr, &child, nullptr));
    EXPECT_EQ(ERROR_INVALID_PARAMETER,
              RegCreateKeyEx(HKEY_CURRENT_USER, std::string(256, 'x').c_str(), 0, nullptr, 0,
                             KEY_ALL_ACCESS, nullptr, &child, nullptr));
    std::string deep;
    for (int i = 0; i < 513; ++i)
        deep += "d\\";
    EXPECT_EQ(ERROR_BAD_PATHNAME, RegCreateKeyEx(HKEY_CURRENT_USER, deep.c_str(), 0, nullptr, 0,
                                                 KEY_ALL_ACCESS, nullptr, &child, nullptr));
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegOpenKeyEx(HKEY_CURRENT_USER, "d", 0, KEY_READ, &child));
    EXPECT_EQ(ERROR_SUCCESS, RegCloseKey(readOnly));
    EXPECT_EQ(ERROR_INVALID_HANDLE, RegCloseKey(readOnly));
    EXPECT_EQ(ERROR_INVALID_HANDLE, SetDword(readOnly, "v", 1));
    RegCloseKey(key);
}

TEST_F(ZRRegistry, StoreFileFollowsTheVariable)
{
    HKEY key = Create(HKEY_CURRENT_USER, "Kept");
    ASSERT_EQ(ERROR_SUCCESS, SetDword(key, "v", 5));
    RegCloseKey(key);
    EXPECT_EQ(m_folder + "/registry.db", zr::RegistryFilePath());
    EXPECT_TRUE(std::filesystem::exists(m_folder + "/registry.db"));

    // Another file is another store; coming back finds the value written before.
    setenv(zr::RegistryFileVariable, (m_folder + "/other.db").c_str(), 1);
    EXPECT_EQ(ERROR_FILE_NOT_FOUND, RegOpenKeyEx(HKEY_CURRENT_USER, "Kept", 0, KEY_READ, &key));
    setenv(zr::RegistryFileVariable, (m_folder + "/registry.db").c_str(), 1);
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyEx(HKEY_CURRENT_USER, "Kept", 0, KEY_READ, &key));
    DWORD v = 0, size = 4;
    EXPECT_EQ(ERROR_SUCCESS,
              RegQueryValueEx(key, "v", nullptr, nullptr, reinterpret_cast<BYTE*>(&v), &size));
    EXPECT_EQ(5u, v);
    RegCloseKey(key);
}

TEST_F(ZRRegistry, ADamagedStoreGivesErrorCodesNotACrash)
{
    std::string path = m_folder + "/damaged.db";
    {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(nullptr, f);
        std::fputs(std::string(8192, 'x').c_str(), f);
        std::fclose(f);
    }
    setenv(zr::RegistryFileVariable, path.c_str(), 1);
    HKEY key = nullptr;
    EXPECT_EQ(ERROR_CANTWRITE, RegCreateKeyEx(HKEY_CURRENT_USER, "A", 0, nullptr, 0, KEY_ALL_ACCESS,
                                              nullptr, &key, nullptr));
    EXPECT_EQ(ERROR_CANTREAD, RegOpenKeyEx(HKEY_CURRENT_USER, "A", 0, KEY_READ, &key));
    EXPECT_EQ(nullptr, key);
}

TEST_F(ZRRegistry, DefaultFileIsBelowTheConfigFolderAndNeverUsedByTests)
{
    unsetenv(zr::RegistryFileVariable);
    const char* was = std::getenv("ZR_TEST");
    std::string saved = was ? was : "";
    setenv("ZR_TEST", "1", 1);
    // A test run without a named store gets a private temporary one.
    std::string testStore = zr::RegistryFilePath();
    EXPECT_EQ(std::string::npos, testStore.find(".config")) << testStore;
    EXPECT_NE(std::string::npos, testStore.find("zr-registry-")) << testStore;

    unsetenv("ZR_TEST");
    setenv("XDG_CONFIG_HOME", m_folder.c_str(), 1);
    EXPECT_EQ(m_folder + "/TavrimoCAD/registry.db", zr::RegistryFilePath());
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(std::string(std::getenv("HOME")) + "/.config/TavrimoCAD/registry.db",
              zr::RegistryFilePath());
    if (!saved.empty())
        setenv("ZR_TEST", saved.c_str(), 1);
}

// Two processes write many values into the same key at once; every value must arrive.
TEST_F(ZRRegistry, TwoProcessesWritingAtOnceLoseNothing)
{
    RegCloseKey(Create(HKEY_CURRENT_USER, "Shared")); // the parent has the store open too
    constexpr int PerChild = 150;
    int go[2];
    ASSERT_EQ(0, pipe(go));
    std::vector<pid_t> children;
    for (int c = 0; c < 2; ++c)
    {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0)
        {
            close(go[1]);
            char ch;
            if (read(go[0], &ch, 1) != 0)
                _exit(3);
            int failures = 0;
            for (int i = 0; i < PerChild; ++i)
            {
                HKEY key = nullptr;
                std::string sub = "Shared\\Child" + std::to_string(c) + "\\K" + std::to_string(i);
                if (RegCreateKeyEx(HKEY_CURRENT_USER, sub.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                                   nullptr, &key, nullptr) != ERROR_SUCCESS)
                {
                    ++failures;
                    continue;
                }
                HKEY shared = nullptr;
                RegOpenKeyEx(HKEY_CURRENT_USER, "shared", 0, KEY_ALL_ACCESS, &shared);
                std::string name = "v" + std::to_string(c) + "_" + std::to_string(i);
                failures += SetDword(shared, name.c_str(), DWORD(c * 1000 + i)) != ERROR_SUCCESS;
                failures += SetDword(key, "n", DWORD(i)) != ERROR_SUCCESS;
                RegCloseKey(shared);
                RegCloseKey(key);
            }
            _exit(failures ? 1 : 0);
        }
        children.push_back(pid);
    }
    close(go[0]);
    close(go[1]); // releases both children together
    for (pid_t pid : children)
    {
        int status = 0;
        ASSERT_EQ(pid, waitpid(pid, &status, 0));
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }

    HKEY shared = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyEx(HKEY_CURRENT_USER, "Shared", 0, KEY_READ, &shared));
    DWORD values = 0, subKeys = 0;
    ASSERT_EQ(ERROR_SUCCESS, RegQueryInfoKey(shared, nullptr, nullptr, nullptr, &subKeys, nullptr,
                                             nullptr, &values, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(DWORD(2 * PerChild), values);
    EXPECT_EQ(2u, subKeys);
    for (int c = 0; c < 2; ++c)
        for (int i = 0; i < PerChild; ++i)
        {
            std::string name = "v" + std::to_string(c) + "_" + std::to_string(i);
            DWORD v = 0, size = 4;
            ASSERT_EQ(ERROR_SUCCESS, RegQueryValueEx(shared, name.c_str(), nullptr, nullptr,
                                                     reinterpret_cast<BYTE*>(&v), &size));
            EXPECT_EQ(DWORD(c * 1000 + i), v);
        }
    RegCloseKey(shared);
}

// Four programs write ten thousand settings each: nothing is lost, and the store's write-ahead
// log stays small while they write and after they have ended.
TEST_F(ZRRegistry, ManyWritersKeepTheJournalSmall)
{
    RegCloseKey(Create(HKEY_CURRENT_USER, "Busy"));
    constexpr int Writers = 4;
    constexpr int PerWriter = 10000;
    constexpr std::uintmax_t Limit = 16u << 20;
    const std::string wal = m_folder + "/registry.db-wal";
    int go[2];
    ASSERT_EQ(0, pipe(go));
    std::vector<pid_t> children;
    for (int c = 0; c < Writers; ++c)
    {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0)
        {
            close(go[1]);
            char ch;
            if (read(go[0], &ch, 1) != 0)
                _exit(3);
            HKEY key = nullptr;
            if (RegOpenKeyEx(HKEY_CURRENT_USER, "Busy", 0, KEY_ALL_ACCESS, &key) != ERROR_SUCCESS)
                _exit(4);
            int failures = 0;
            for (int i = 0; i < PerWriter; ++i)
            {
                std::string name = "w" + std::to_string(c) + "_" + std::to_string(i);
                failures += SetDword(key, name.c_str(), DWORD(c * PerWriter + i)) != ERROR_SUCCESS;
            }
            RegCloseKey(key);
            // A normal exit, so the store closes as a program's does.
            std::exit(failures ? 1 : 0);
        }
        children.push_back(pid);
    }
    close(go[0]);
    close(go[1]);
    std::uintmax_t largest = 0;
    for (std::size_t done = 0; done < children.size();)
    {
        std::error_code ec;
        largest = std::max(largest, std::filesystem::file_size(wal, ec) * !ec);
        int status = 0;
        pid_t pid = waitpid(-1, &status, WNOHANG);
        if (pid > 0)
        {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
            ++done;
        }
        else
            usleep(2000);
    }
    EXPECT_LT(largest, Limit);
    std::error_code ec;
    EXPECT_LT(std::filesystem::file_size(wal, ec) * !ec, Limit);

    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyEx(HKEY_CURRENT_USER, "Busy", 0, KEY_READ, &key));
    DWORD values = 0;
    ASSERT_EQ(ERROR_SUCCESS, RegQueryInfoKey(key, nullptr, nullptr, nullptr, nullptr, nullptr,
                                             nullptr, &values, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(DWORD(Writers * PerWriter), values);
    for (int c = 0; c < Writers; ++c)
        for (int i = 0; i < PerWriter; i += 97)
        {
            std::string name = "w" + std::to_string(c) + "_" + std::to_string(i);
            DWORD v = 0, size = 4;
            ASSERT_EQ(ERROR_SUCCESS, RegQueryValueEx(key, name.c_str(), nullptr, nullptr,
                                                     reinterpret_cast<BYTE*>(&v), &size));
            EXPECT_EQ(DWORD(c * PerWriter + i), v);
        }
    RegCloseKey(key);
}

} // namespace
