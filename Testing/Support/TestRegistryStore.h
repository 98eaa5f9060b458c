// A test fixture with a fresh, empty settings store in a private folder and the product's base
// key set, so that no test reaches the user's own settings (tests of the kernel and above).
#pragma once

#include "RegistryInfo.h"
#include "SettingsStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace zr::test
{

class RegistryStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_store = std::make_unique<SettingsStore>();
        ASSERT_TRUE(RegistryInfo::SetBaseKey("Software\\TavrimoCAD"));
    }
    void TearDown() override
    {
        RegistryInfo::BASE_KEY = HKEY_CURRENT_USER;
        RegistryInfo::BASE_KEY_NAME.Empty();
        m_store.reset();
    }

    // The temporary folder of the test (the store lies in it).
    const std::string& Folder() const { return m_store->Folder().Path(); }

private:
    std::unique_ptr<SettingsStore> m_store;
};

} // namespace zr::test
