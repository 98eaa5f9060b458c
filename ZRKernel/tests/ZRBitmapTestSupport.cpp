// Shared helpers of the picture tests.
#include "ZRBitmapTestSupport.h"

#include "PlatformLog.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>

namespace zrtest
{
namespace
{
std::mutex g_mutex;
std::vector<std::string> g_lines;

void Sink(const std::string& line)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_lines.push_back(line);
}
} // namespace

LogCapture::LogCapture()
{
    g_lines.clear();
    zr::SetPlatformLogSink(&Sink);
}

LogCapture::~LogCapture()
{
    zr::SetPlatformLogSink(nullptr);
}

const std::vector<std::string>& LogCapture::Lines() const
{
    return g_lines;
}

int LogCapture::Count(const std::string& text) const
{
    int n = 0;
    for (const std::string& line : g_lines)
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
