// Helpers of the material server tests: a private folder with a fresh settings store, and
// whole files as bytes.
#pragma once

#include "SettingsStore.h"
#include "ZRString.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class ZRBitmapDIB;

namespace zr::test
{
// A folder made for one test (mkdtemp), holding a settings store of its own; both go
// afterwards.
class MaterialFolderTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;
    // The path of `name` inside the folder; asking before SetUp has made the folder is a fault
    // of the test (it would name a file at the root of the file system).
    std::string Path(const std::string& name) const
    {
        if (m_folder.empty())
            throw std::logic_error("test folder asked for before SetUp");
        return m_folder + "/" + name;
    }
    ZRString ZPath(const std::string& name) const { return ZRString(Path(name).c_str()); }
    const std::string& Folder() const { return m_folder; }

private:
    std::unique_ptr<SettingsStore> m_store;
    std::string m_folder;
};

std::string ReadBytes(const std::string& path);
// A catalogue text (CR LF line ends) with one colour block per name, each with `entries`.
std::string ParCatalogueText(const std::vector<std::string>& names,
                             const std::string& entries = "");
// A text value of the settings store below the base key.
void SetSetting(const char* key, const char* value, const std::string& text);
std::string GetSetting(const char* key, const char* value);
void WriteBytes(const std::string& path, const std::string& bytes);
bool Exists(const std::string& path);
// A picture of one colour (blue, green, red, alpha bytes) of the size.
void FillBitmap(ZRBitmapDIB& bitmap, int width, int height, unsigned char r, unsigned char g,
                unsigned char b, unsigned char a = 255);
} // namespace zr::test
