// Helpers of the material server tests.
#include "MaterialTestSupport.h"

#include "RegistryInfo.h"
#include "ZRBitmapDIB.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace zr::test
{
void MaterialFolderTest::SetUp()
{
    m_store = std::make_unique<SettingsStore>();
    m_folder = m_store->Folder().Path();
    ASSERT_TRUE(RegistryInfo::SetBaseKey("Software\\TavrimoCAD"));
}

void MaterialFolderTest::TearDown()
{
    RegistryInfo::BASE_KEY = HKEY_CURRENT_USER;
    RegistryInfo::BASE_KEY_NAME.Empty();
    // Tests may leave folders read-only; the folder must stay removable.
    std::error_code ec;
    std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    m_store.reset();
}

std::string ParCatalogueText(const std::vector<std::string>& names, const std::string& entries)
{
    std::string text = "Vireo_Software_Unified_Fileformat Version V0401\n\n";
    for (const std::string& name : names)
        text +=
            "RtrSurfaceClass \"" + name + "\"= [\nSurfaceColor= [rgb=0.5],\n" + entries + "],\n";
    std::string out;
    for (char c : text)
    {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

void SetSetting(const char* key, const char* value, const std::string& text)
{
    RegistryInfo reg;
    ASSERT_TRUE(reg.SetValue(key, value, CString(text.c_str())));
}

std::string GetSetting(const char* key, const char* value)
{
    RegistryInfo reg;
    CString text;
    if (!reg.GetValue(key, value, text, "<missing>", false))
        return "<missing>";
    return text.GetString();
}

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void WriteBytes(const std::string& path, const std::string& bytes)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

bool Exists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

void FillBitmap(ZRBitmapDIB& bitmap, int width, int height, unsigned char r, unsigned char g,
                unsigned char b, unsigned char a)
{
    std::vector<unsigned char> pixels(size_t(width) * height * 4);
    for (size_t i = 0; i < pixels.size(); i += 4)
    {
        pixels[i] = b;
        pixels[i + 1] = g;
        pixels[i + 2] = r;
        pixels[i + 3] = a;
    }
    bitmap.Create(width, height, 32, pixels.data());
}
} // namespace zr::test
