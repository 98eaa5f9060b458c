// Test helper: a private temporary folder for each test that stands in for the installation
// folder and holds a fresh settings store, so that no test writes below build/bin or reaches
// the user's own settings.
#pragma once

#include "RegistryInfo.h"
#include "SettingsStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace zr::test
{

class TestFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_store = std::make_unique<SettingsStore>();
        m_folder = m_store->Folder().Path();
        setenv("ZR_TEST", "1", 1);
        setenv("ZR_INSTALLATION", Installation().c_str(), 1);
        ASSERT_TRUE(RegistryInfo::SetBaseKey("Software\\TavrimoCAD"));
    }
    void TearDown() override
    {
        unsetenv("ZR_INSTALLATION");
        RegistryInfo::BASE_KEY = HKEY_CURRENT_USER;
        RegistryInfo::BASE_KEY_NAME.Empty();
        m_store.reset();
    }

    const std::string& Folder() const { return m_folder; }
    // The installation folder of the test; it does not exist until something creates it.
    std::string Installation() const { return m_folder + "/inst"; }

private:
    std::unique_ptr<SettingsStore> m_store;
    std::string m_folder;
};

} // namespace zr::test
