// Test helper: a fresh, empty settings store in a temporary folder for each test, with the
// product's base key set, so that no test reaches the user's own settings.
#pragma once

#include "RegistryInfo.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace zr::test
{

class RegistryStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/zr-kerneltest-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        m_folder = pattern;
        setenv("ZR_REGISTRY", (m_folder + "/registry.db").c_str(), 1);
        ASSERT_TRUE(RegistryInfo::SetBaseKey("Software\\TavrimoCAD"));
    }
    void TearDown() override
    {
        unsetenv("ZR_REGISTRY");
        RegistryInfo::BASE_KEY = HKEY_CURRENT_USER;
        RegistryInfo::BASE_KEY_NAME.Empty();
        std::filesystem::remove_all(m_folder);
    }

    // The temporary folder of the test (the store lies in it).
    const std::string& Folder() const { return m_folder; }

private:
    std::string m_folder;
};

} // namespace zr::test
