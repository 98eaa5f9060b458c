// Shared helpers of the picture tests.
#include "ZRBitmapTestSupport.h"

#include "RegistryInfo.h"
#include "ZRLogManager.h"
#include "ZRString.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace zrtest
{
LogCapture::LogCapture()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zrbmlog-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        return;
    m_root = pattern;
    setenv("ZR_REGISTRY", (m_root + "/registry.db").c_str(), 1);
    RegistryInfo::SetBaseKey("Software\\TavrimoCAD");
    RegistryInfo registry;
    registry.SetValue("Common\\Directories", "LogsMainRoot", CString((m_root + "/Logs").c_str()));
    registry.SetValue("Velmora\\Settings\\Logs", "MaxLogLevel", 1);
    ZRLogManager::Close();
    ZRLogManager::Init();
}

LogCapture::~LogCapture()
{
    ZRLogManager::Close();
    unsetenv("ZR_REGISTRY");
    std::error_code ec;
    if (!m_root.empty())
        std::filesystem::remove_all(m_root, ec);
}

std::vector<std::string> LogCapture::Lines() const
{
    std::ifstream in(ZRLogManager::GetFilename().GetString(), std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (line.find("Magick::") != std::string::npos)
            lines.push_back(line);
    return lines;
}

int LogCapture::Count(const std::string& text) const
{
    int n = 0;
    for (const std::string& line : Lines())
        if (line.find(text) != std::string::npos)
            ++n;
    return n;
}

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zrbmtest-XXXXXX").string();
    if (mkdtemp(pattern.data()))
        m_path = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code ec;
    if (!m_path.empty())
        std::filesystem::remove_all(m_path, ec);
}

ZRBitmap MakePicture(int w, int h)
{
    std::vector<unsigned char> rows(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            unsigned char* p = rows.data() + (std::size_t(y) * w + x) * 3;
            p[0] = static_cast<unsigned char>((10 * x) % 256);
            p[1] = static_cast<unsigned char>((20 * y) % 256);
            p[2] = static_cast<unsigned char>((7 * (x + y) + 30) % 256);
        }
    ZRBitmap bitmap;
    bitmap.Create(w, h, 24, rows.data());
    return bitmap;
}

std::vector<unsigned char> FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

} // namespace zrtest
