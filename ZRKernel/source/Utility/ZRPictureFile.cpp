// File access of the picture classes.
#include "ZRPictureFile.h"

#include "CException.h"
#include "CFile.h"
#include "CfxFile.h"
#include "ZRArchive.h"
#include "ZRFileSystem.h"
#include "ZRIOStream.h"
#include "ZRStreamFile.h"
#include "ZRString.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fnmatch.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zr
{
namespace
{

// Compressed picture data never need more than the largest picture's raw pixels.
constexpr long long kMaxPictureFileBytes = 512LL << 20;

std::string Slashes(const std::string& path)
{
    return NativePath(path);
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

bool ReadPictureFile(CFile& file, std::vector<unsigned char>& bytes)
{
    bytes.clear();
    try
    {
        const ULONGLONG length = file.GetLength();
        if (length == 0 || length > ULONGLONG(kMaxPictureFileBytes))
            return false;
        bytes.resize(std::size_t(length));
        bytes.resize(file.Read(bytes.data(), UINT(length)));
        return !bytes.empty();
    }
    catch (const CException&)
    {
    }
    catch (const std::bad_alloc&)
    {
    }
    bytes.clear();
    return false;
}

bool WritePictureFile(CFile& file, const std::vector<unsigned char>& bytes)
{
    try
    {
        file.Write(bytes.data(), UINT(bytes.size()));
        return true;
    }
    catch (const CException&)
    {
        return false;
    }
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

bool ReadPictureStream(const std::string& name, std::vector<unsigned char>& bytes,
                       bool& isStreamName)
{
    bytes.clear();
    isStreamName = false;
    ZRString file, stream;
    if (!CfxParseStreamName(ZRString(name.c_str()), file, stream) || !CfxFileExists(file))
        return false;
    isStreamName = true;
    try
    {
        ZRArchive archive(file, 9, false, false, 4096);
        if (!archive.IsStream(stream, ZRString()))
            return false;
        ZRIOStream in(stream, archive, archive.GetMode());
        return ReadPictureStream(in, bytes);
    }
    catch (const CException&)
    {
    }
    catch (const std::bad_alloc&)
    {
    }
    bytes.clear();
    return false;
}

bool ReadPictureStream(ZRIOStream& stream, std::vector<unsigned char>& bytes)
{
    bytes.clear();
    try
    {
        const uint64_t length = stream.GetLength();
        if (length == 0 || length > uint64_t(kMaxPictureFileBytes))
            return false;
        bytes.resize(std::size_t(length));
        if (stream.Read(bytes.data(), unsigned(length)) == length)
            return true;
    }
    catch (const CException&)
    {
    }
    catch (const std::bad_alloc&)
    {
    }
    bytes.clear();
    return false;
}

bool WritePictureStream(ZRIOStream& stream, const std::vector<unsigned char>& bytes)
{
    try
    {
        stream.Write(bytes.data(), unsigned(bytes.size()));
        return true;
    }
    catch (const CException&)
    {
        return false;
    }
}

} // namespace zr
