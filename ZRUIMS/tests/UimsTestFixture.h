// Test helper: a fresh settings store and log in a temporary folder for each test, and a
// message box handler that records every box instead of showing it.
#pragma once

#include "AfxMessageBox.h"
#include "RegistryInfo.h"
#include "SettingsStore.h"
#include "ZRLogManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace zr::test
{
class UimsFixture : public ::testing::Test
{
public:
    struct Box
    {
        std::string text;
        UINT type;
    };
    // The boxes shown since the test began, and the button the next boxes answer with.
    static std::vector<Box>& Boxes()
    {
        static std::vector<Box> boxes;
        return boxes;
    }
    static int& Answer()
    {
        static int answer = IDOK;
        return answer;
    }

protected:
    void SetUp() override
    {
        m_store = std::make_unique<SettingsStore>();
        m_folder = m_store->Folder().Path();
        ASSERT_TRUE(RegistryInfo::SetBaseKey("Software\\TavrimoCAD"));
        RegistryInfo registry;
        registry.SetValue("Common\\Directories", "LogsMainRoot", (m_folder + "/Logs").c_str());
        registry.SetValue("Velmora\\Settings\\Logs", "MaxLogLevel", 3);
        ZRLogManager::Init();
        Boxes().clear();
        Answer() = IDOK;
        m_previousHandler = zr::SetMessageBoxHandler(&Record);
    }
    void TearDown() override
    {
        zr::SetMessageBoxHandler(m_previousHandler);
        ZRLogManager::Close();
        RegistryInfo::BASE_KEY = HKEY_CURRENT_USER;
        RegistryInfo::BASE_KEY_NAME.Empty();
        m_store.reset();
    }

    // Everything logged since the test began.
    static std::string LogText()
    {
        std::ifstream in(static_cast<const char*>(ZRLogManager::GetFilename()), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    static int Record(const char* text, UINT type)
    {
        Boxes().push_back({text, type});
        return Answer();
    }

    std::unique_ptr<SettingsStore> m_store;
    std::string m_folder;
    zr::MessageBoxHandler m_previousHandler = nullptr;
};
} // namespace zr::test
