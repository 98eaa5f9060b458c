// ZRMultimediaFile: reading, copying, writing out and opening one attachment.
#include "ZRMultimediaFile.h"

#include "AfxMessageBox.h"
#include "CException.h"
#include "CatalogServices.h"
#include "CfxFile.h"
#include "ZRArchive.h"
#include "ZRAttachmentOpener.h"
#include "ZRCatalogMultimediaHeader.h"
#include "ZRFileSystem.h"
#include "ZRIOStream.h"
#include "ZRLogManager.h"
#include "ZRStreamFile.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr const char* kHeadersStorage = "Multimedia\\Headers\\";
constexpr const char* kDataStorage = "Multimedia\\Data\\";

// Kinds of file that the desktop would run rather than show.
constexpr std::array<const char*, 44> kProgramExtensions = {
    "exe", "com", "bat",  "cmd",     "msi",  "msp",      "scr",     "pif", "vbs", "vbe",  "js",
    "jse", "wsf", "wsh",  "ps1",     "psm1", "hta",      "cpl",     "jar", "sh",  "bash", "csh",
    "zsh", "ksh", "fish", "run",     "bin",  "appimage", "desktop", "py",  "pyw", "pl",   "rb",
    "lnk", "reg", "url",  "command", "app",  "dll",      "so",      "ocx", "sys", "deb",  "rpm"};

// The name without any folder part, whichever separator it uses.
std::string BaseName(const ZRString& name)
{
    std::string text(static_cast<const char*>(name));
    const size_t cut = text.find_last_of("\\/");
    if (cut != std::string::npos)
        text.erase(0, cut + 1);
    return text;
}

bool IsProgramName(const std::string& name)
{
    const size_t dot = name.find_last_of('.');
    if (dot == std::string::npos)
        return false;
    std::string ext = name.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return std::find_if(kProgramExtensions.begin(), kProgramExtensions.end(),
                        [&ext](const char* p) { return ext == p; }) != kProgramExtensions.end();
}

// A file that starts like a program (ELF, a script line, a Windows program) or that may be run.
bool IsProgramFile(const std::string& native)
{
    struct stat st;
    if (::stat(native.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return true;
    if (st.st_mode & (S_IXUSR | S_IXGRP | S_IXOTH))
        return true;
    unsigned char head[4] = {};
    FILE* file = std::fopen(native.c_str(), "rb");
    if (!file)
        return true;
    const size_t n = std::fread(head, 1, sizeof head, file);
    std::fclose(file);
    return (n >= 4 && std::memcmp(head,
                                  "\x7f"
                                  "ELF",
                                  4) == 0) ||
           (n >= 2 && std::memcmp(head, "#!", 2) == 0) ||
           (n >= 2 && std::memcmp(head, "MZ", 2) == 0);
}

bool WriteAll(int fd, const unsigned char* data, size_t size)
{
    while (size > 0)
    {
        const ssize_t n = ::write(fd, data, size);
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}
} // namespace

ZRMultimediaFile::ZRMultimediaFile(const ZRString& source)
{
    if (CfxIsStreamName(source))
    {
        CfxParseStreamName(source, m_strArchivePath, m_strStreamName);
        m_bInArchive = true;
        return;
    }
    m_strSourcePath = source;
    std::string name = BaseName(source);
    std::replace(name.begin(), name.end(), '.', '_');
    m_strStreamName = name.c_str();
}

ZRMultimediaFile::~ZRMultimediaFile() = default;

ZRString ZRMultimediaFile::GetHelpFileName() const
{
    ZRString name;
    CfxMakeStreamName(name, m_strArchivePath, m_strStreamName);
    return name;
}

bool ZRMultimediaFile::LoadHeader()
{
    if (m_pHeader)
        return true;
    if (m_bInArchive)
    {
        try
        {
            ZRArchive archive(m_strArchivePath, zr::CatalogReadMode, false, false, 4096);
            ZRIOStream in(kHeadersStorage + m_strStreamName, archive, zr::CatalogReadMode);
            bool created = false;
            unsigned schema = 0;
            ZRBaseObject* read =
                in.ReadCreateObject(RUNTIME_CLASS(ZRCatalogMultimediaHeader), created, schema);
            if (!read || !created)
                return false;
            std::unique_ptr<ZRCatalogMultimediaHeader> header(
                static_cast<ZRCatalogMultimediaHeader*>(read));
            archive.SetObjectSchema(schema);
            header->Serialize(archive, in);
            m_pHeader = std::move(header);
            return true;
        }
        catch (const std::exception&)
        {
            return false;
        }
    }
    const std::string native = zr::NativePath(static_cast<const char*>(m_strSourcePath));
    struct stat st;
    if (m_strSourcePath.IsEmpty() || ::stat(native.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    m_pHeader = std::make_unique<ZRCatalogMultimediaHeader>(
        ZRString(BaseName(m_strSourcePath).c_str()), uint32_t(st.st_size), int64_t(st.st_mtime));
    return true;
}

bool ZRMultimediaFile::LoadFile()
{
    if (m_pData)
        return true;
    if (!LoadHeader())
        return false;
    const uint32_t size = m_pHeader->Size();
    try
    {
        if (m_bInArchive)
        {
            ZRArchive archive(m_strArchivePath, zr::CatalogReadMode, false, false, 4096);
            ZRIOStream in(kDataStorage + m_strStreamName, archive, zr::CatalogReadMode);
            // The stored size decides the allocation only when the stream holds that much.
            if (in.GetLength() < size)
                return false;
            auto data = std::make_unique<unsigned char[]>(size);
            if (size && in.Read(data.get(), size) != size)
                return false;
            m_pData = std::move(data);
            return true;
        }
        const std::string native = zr::NativePath(static_cast<const char*>(m_strSourcePath));
        const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return false;
        struct stat st;
        bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && uint64_t(st.st_size) >= size;
        auto data = std::make_unique<unsigned char[]>(ok ? size : 0);
        for (uint32_t done = 0; ok && done < size;)
        {
            const ssize_t n = ::read(fd, data.get() + done, size - done);
            ok = n > 0;
            if (ok)
                done += uint32_t(n);
        }
        ::close(fd);
        if (ok)
            m_pData = std::move(data);
        return ok;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

bool ZRMultimediaFile::SaveHeader(ZRArchive& archive)
{
    if (!m_pHeader)
        return false;
    try
    {
        ZRIOStream out(kHeadersStorage + m_strStreamName, archive, zr::CatalogWriteMode);
        out.WriteObject(m_pHeader.get());
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

bool ZRMultimediaFile::SaveFile(ZRArchive& archive)
{
    if (!SaveHeader(archive))
        return false;
    try
    {
        ZRIOStream out(kDataStorage + m_strStreamName, archive, zr::CatalogWriteMode);
        if (m_pHeader->Size())
            out.Write(m_pData.get(), m_pHeader->Size());
        m_strArchivePath = archive.GetFileName();
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

bool ZRMultimediaFile::CopyFileTo(ZRArchive& archive, bool force)
{
    if (!force && archive.IsStream(kHeadersStorage + m_strStreamName, ""))
        return true;
    return LoadFile() && SaveFile(archive);
}

bool ZRMultimediaFile::Instanciate(const ZRString& path)
{
    if (!LoadFile() || path.IsEmpty())
        return false;
    const std::string native = zr::NativePath(static_cast<const char*>(path));
    std::string temp = native + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return false;
    const timespec times[2] = {{m_pHeader->Time(), 0}, {m_pHeader->Time(), 0}};
    bool ok = ::fchmod(fd, 0644) == 0 && WriteAll(fd, m_pData.get(), m_pHeader->Size()) &&
              ::futimens(fd, times) == 0;
    ok = ::close(fd) == 0 && ok;
    if (ok && ::rename(temp.c_str(), native.c_str()) == 0)
        return true;
    ::unlink(temp.c_str());
    return false;
}

bool ZRMultimediaFile::Execute()
{
    ZRString target;
    std::string name;
    if (m_bInArchive)
    {
        if (!LoadHeader())
            return false;
        name = BaseName(m_pHeader->FileName());
        if (name.empty() || name == "." || name == "..")
            return false;
        const ZRString folder = CfxGetTempPath();
        if (folder.IsEmpty())
            return false;
        target = folder + "/" + name.c_str();
    }
    else
    {
        if (m_strSourcePath.IsEmpty())
            return false;
        target = m_strSourcePath;
        name = BaseName(m_strSourcePath);
    }
    if (IsProgramName(name))
    {
        zr::ShowCatalogMessage(ProgramRefusedText,
                               "The attachment %s is a program and is not opened.",
                               MB_OK | MB_ICONWARNING, name.c_str());
        return false;
    }
    if (zr::ShowCatalogMessage(OpenQuestionText,
                               "Open the attachment %s with the program assigned to it?",
                               MB_OKCANCEL | MB_ICONQUESTION, name.c_str()) != IDOK)
        return false;
    const std::string native = zr::NativePath(static_cast<const char*>(target));
    if (m_bInArchive)
    {
        struct stat st;
        const bool unchanged = ::lstat(native.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
                               int64_t(st.st_mtime) == m_pHeader->Time() &&
                               uint64_t(st.st_size) == m_pHeader->Size();
        if (!unchanged && !Instanciate(target))
            return false;
    }
    if (IsProgramFile(native))
    {
        zr::ShowCatalogMessage(ProgramRefusedText,
                               "The attachment %s is a program and is not opened.",
                               MB_OK | MB_ICONWARNING, name.c_str());
        return false;
    }
    return ZRAttachmentOpener::Get().Open(target);
}
