// Stream names and stream files: recognising, splitting and building names, loading files and
// streams into memory, and copying them to files and archives.
#include "ZRStreamFile.h"

#include "CException.h"
#include "ZRArchive.h"
#include "ZRArchiveServices.h"
#include "ZRFileSystem.h"
#include "ZRStream.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
const char kBitmapPrefix[] = "Bitmaps\\";

bool CreateFolderOf(const std::string& path)
{
    const fs::path folder = fs::path(path).parent_path();
    if (folder.empty())
        return true;
    std::error_code ec;
    fs::create_directories(folder, ec);
    return !ec;
}
} // namespace

bool CfxParseStreamName(const ZRString& name, ZRString& file, ZRString& stream)
{
    const int sep = name.Find(';');
    if (sep < 0)
        return false;
    ZRString first = name.Left(sep);
    ZRString second = name.Mid(sep + 1);
    first.Trim();
    second.Trim();
    if (first.IsEmpty() || second.IsEmpty())
    {
        file.Empty();
        stream.Empty();
        return false;
    }
    file = first;
    stream = second;
    return true;
}

bool CfxIsStreamName(const ZRString& name)
{
    ZRString file, stream;
    return CfxParseStreamName(name, file, stream);
}

bool CfxMakeStreamName(ZRString& name, const ZRString& file, const ZRString& stream)
{
    ZRString first = file;
    ZRString second = stream;
    first.Trim();
    second.Trim();
    if (first.IsEmpty() || second.IsEmpty())
        return false;
    name = first + ";" + second;
    return true;
}

bool CfxVerifyBitmapStreamName(ZRString& name)
{
    ZRString file, stream;
    if (CfxParseStreamName(name, file, stream) && stream.Left(8) != kBitmapPrefix)
        CfxMakeStreamName(name, file, ZRString(kBitmapPrefix) + stream);
    return true;
}

bool CfxCopyStreamFile(const ZRString& from, const ZRString& to)
{
    if (to.IsEmpty())
        return false;
    const std::string target = zr::ArchiveNativePath(to);
    if (CfxIsStreamName(from))
    {
        CreateFolderOf(target);
        return ZRStreamFile(from).Instanciate(to);
    }
    const std::string source = zr::ArchiveNativePath(from);
    std::error_code ec;
    if (!fs::is_regular_file(source, ec))
        return false;
    // The same file spelt another way is not copied onto itself.
    if (zr::PathKey(from.GetString()) == zr::PathKey(to.GetString()))
        return true;
    CreateFolderOf(target);
    return fs::copy_file(source, target, fs::copy_options::overwrite_existing, ec) && !ec;
}

bool CfxIsFileWritable(const ZRString& path, bool tryCreate)
{
    const std::string native = zr::ArchiveNativePath(path);
    struct stat st;
    if (::stat(native.c_str(), &st) == 0)
    {
        // Read-only means the owner may not write it, whoever runs the program.
        if (!S_ISREG(st.st_mode) || !(st.st_mode & S_IWUSR))
            return false;
        if (!tryCreate)
            return true;
        // Opened for writing without truncation: the file stays as it is.
        const int fd = ::open(native.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        ::close(fd);
        return true;
    }
    if (!tryCreate)
        return true;
    const int fd = ::open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(native.c_str());
    return true;
}

ZRStreamFile::ZRStreamFile(const ZRString& name) : m_strName(name) {}

ZRStreamFile::~ZRStreamFile() = default;

void ZRStreamFile::Report(const char* step, const ZRString& first, const ZRString& second)
{
    if (zr::ReadArchiveSetting("Velmora\\Settings\\Debug", "StreamFileDebug", 0) == 0)
        return;
    zr::ArchiveMessageBox(std::string("StreamFile Debugging Message:\n") + step + "\n" +
                              std::string(first) + "\n" + std::string(second),
                          false);
}

bool ZRStreamFile::LoadFile()
{
    if (m_pData)
        return true;
    uint64_t length = 0;
    uint64_t got = 0;
    std::unique_ptr<unsigned char[]> data;
    try
    {
        ZRString file, stream;
        if (CfxParseStreamName(m_strName, file, stream))
        {
            ZRArchive archive(file, 9, false, false);
            ZRStream* source = archive.BeginStream(stream, 9);
            if (source)
            {
                // Ended on every way out: a stream still held when the archive closes outlives
                // it and would never be freed.
                struct EndSource
                {
                    ZRArchive& archive;
                    const ZRString& stream;
                    ~EndSource()
                    {
                        try
                        {
                            archive.EndStream(stream);
                        }
                        catch (const CException&)
                        {
                        }
                    }
                } end{archive, stream};
                length = source->GetLength();
                if (length > UINT_MAX)
                    throw CArchiveException(CArchiveException::genericException,
                                            std::string(m_strName));
                data.reset(new unsigned char[length ? length : 1]);
                got = source->Read(data.get(), unsigned(length));
            }
            else
                length = 1; // the name is held by a storage: nothing arrives
        }
        else
        {
            std::ifstream in(zr::ArchiveNativePath(m_strName), std::ios::binary);
            if (!in)
                length = 1;
            else
            {
                in.seekg(0, std::ios::end);
                const std::streamoff size = in.tellg();
                in.seekg(0);
                length = size < 0 ? 1 : uint64_t(size);
                if (size >= 0 && length <= UINT_MAX)
                {
                    data.reset(new unsigned char[length ? length : 1]);
                    in.read(reinterpret_cast<char*>(data.get()), std::streamsize(length));
                    got = uint64_t(in.gcount());
                }
            }
        }
    }
    catch (const CException&)
    {
        Report("Load Exception:", m_strName, ZRString());
        got = 0;
        length = 1;
    }
    catch (const std::bad_alloc&)
    {
        got = 0;
        length = 1;
    }
    if (got != length)
    {
        Report("Load Error:", m_strName, ZRString());
        return false;
    }
    m_pData = std::move(data);
    m_nSize = unsigned(length);
    return true;
}

bool ZRStreamFile::Instanciate(const ZRString& path)
{
    if (!LoadFile())
        return false;
    std::ofstream out(zr::ArchiveNativePath(path), std::ios::binary | std::ios::trunc);
    if (out)
        out.write(reinterpret_cast<const char*>(m_pData.get()), std::streamsize(m_nSize));
    out.close();
    if (!out)
    {
        Report("Instanciate Error: ", path, ZRString());
        return false;
    }
    return true;
}

bool ZRStreamFile::CopyFileToArchive(ZRArchive& archive, const ZRString& stream, bool overwrite)
{
    if (!overwrite && archive.IsStream(stream, ZRString()))
        return true;
    if (!LoadFile())
        return false;
    try
    {
        ZRStream* target = archive.BeginStream(stream, archive.GetMode());
        if (!target)
            throw CArchiveException(CArchiveException::genericException,
                                    std::string(archive.GetFileName()));
        target->Write(m_pData.get(), m_nSize);
        archive.EndStream(stream);
        return true;
    }
    catch (const CException&)
    {
        try
        {
            archive.EndStream(stream);
        }
        catch (const CException&)
        {
        }
        Report("CopyFileToArchive", m_strName, stream);
        return false;
    }
}
