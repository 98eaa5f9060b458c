// File access of the picture classes.
#include "ZRPictureFile.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fnmatch.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace zr
{
namespace
{

// Compressed picture data never need more than the largest picture's raw pixels.
constexpr long long kMaxPictureFileBytes = 512LL << 20;

std::string Slashes(std::string path)
{
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

bool PictureExtension(const std::string& fileName)
{
    const auto dot = fileName.rfind('.');
    if (dot == std::string::npos)
        return false;
    std::string ext = fileName.substr(dot + 1);
    for (char& c : ext)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    static const char* const known[] = {"BMP", "JPG", "TGA", "PNG", "TIF",
                                        "GIF", "PIC", "WMF", "PCX"};
    return std::any_of(std::begin(known), std::end(known), [&](const char* k) { return ext == k; });
}

} // namespace

std::vector<std::string> PictureFileCandidates(const std::string& name)
{
    const std::string path = Slashes(name);
    if (path.empty() || path.back() != '*')
        return {path};
    const auto slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string pattern = slash == std::string::npos ? path : path.substr(slash + 1);
    std::vector<std::string> found;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec))
    {
        if (it->is_directory(ec))
            continue;
        const std::string fileName = it->path().filename().string();
        if (fnmatch(pattern.c_str(), fileName.c_str(), FNM_CASEFOLD) == 0 &&
            PictureExtension(fileName))
            found.push_back(it->path().string());
    }
    std::sort(found.begin(), found.end());
    return found;
}

bool ReadPictureFile(const std::string& path, std::vector<unsigned char>& bytes)
{
    bytes.clear();
    std::FILE* f = std::fopen(Slashes(path).c_str(), "rb");
    if (!f)
        return false;
    bool ok = std::fseek(f, 0, SEEK_END) == 0;
    const long size = ok ? std::ftell(f) : -1;
    ok = ok && size >= 0 && size <= kMaxPictureFileBytes && std::fseek(f, 0, SEEK_SET) == 0;
    if (ok)
    {
        bytes.resize(std::size_t(size));
        ok = std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size();
    }
    std::fclose(f);
    if (!ok)
        bytes.clear();
    return ok;
}

bool WritePictureFile(const std::string& path, const std::vector<unsigned char>& bytes)
{
    const std::string target = Slashes(path);
    std::string temp = target + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0)
        return false;
    std::FILE* f = fdopen(fd, "wb");
    if (!f)
    {
        close(fd);
        std::remove(temp.c_str());
        return false;
    }
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = (std::fclose(f) == 0) && ok;
    if (ok)
    {
        // mkstemp makes the file private; a picture gets the usual permissions.
        const mode_t mask = umask(0);
        umask(mask);
        std::error_code ec;
        std::filesystem::permissions(temp, std::filesystem::perms(0666 & ~mask), ec);
        ok = std::rename(temp.c_str(), target.c_str()) == 0;
    }
    if (!ok)
        std::remove(temp.c_str());
    return ok;
}

void RemovePictureFile(const std::string& path)
{
    std::remove(Slashes(path).c_str());
}

std::string NewTemporaryPictureFile()
{
    static std::once_flag once;
    static std::string folder;
    std::call_once(once,
                   []
                   {
                       const char* base = std::getenv("TMPDIR");
                       std::string pattern =
                           std::string(base && *base ? base : "/tmp") + "/zrbitmap-XXXXXX";
                       if (mkdtemp(pattern.data()))
                           folder = pattern;
                   });
    if (folder.empty())
        return std::string();
    static std::atomic<unsigned> counter{0};
    return folder + "/park" + std::to_string(++counter) + ".png";
}

} // namespace zr
