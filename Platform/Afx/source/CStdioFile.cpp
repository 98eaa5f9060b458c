// Buffered files with Windows text mode: CR LF line ends and Windows-1252 characters.
#include "CStdioFile.h"

#include "CException.h"
#include "ZRCodePage.h"
#include "ZRFileSystem.h"

#include <cerrno>
#include <string>
#include <sys/stat.h>

namespace
{

int CauseOf(int err)
{
    return CFileException::CauseFromErrno(err);
}

const char* ModeOf(UINT flags)
{
    bool write = flags & (CStdioFile::modeWrite | CStdioFile::modeReadWrite);
    bool both = flags & CStdioFile::modeReadWrite;
    if (!write)
        return "rb";
    if (flags & CStdioFile::modeCreate)
        return (flags & CStdioFile::modeNoTruncate) ? (both ? "a+b" : "ab") : (both ? "w+b" : "wb");
    return "r+b";
}

} // namespace

CStdioFile::CStdioFile() = default;

CStdioFile::CStdioFile(FILE* stream) : m_pStream(stream) {}

CStdioFile::CStdioFile(const char* fileName, UINT openFlags)
{
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        throw CFileException(error.m_cause, error.m_lOsError, fileName ? fileName : "");
}

CStdioFile::~CStdioFile()
{
    if (m_owned && m_pStream)
        std::fclose(m_pStream);
}

BOOL CStdioFile::Open(const char* fileName, UINT openFlags, CFileException* error)
{
    Close();
    if (!fileName || !*fileName)
    {
        if (error)
            *error = CFileException(CFileException::badPath, EINVAL, "");
        return FALSE;
    }
    std::string path = zr::NativePath(fileName);
    const char* mode = ModeOf(openFlags);
    // "a" would force every write to the end; an opened-without-truncation file keeps its
    // content and the position starts at the beginning, as the framework has it.
    FILE* f = nullptr;
    if (mode[0] == 'a')
    {
        f = std::fopen(path.c_str(), "r+b");
        if (!f && errno == ENOENT)
            f = std::fopen(path.c_str(), "w+b");
    }
    else
        f = std::fopen(path.c_str(), mode);
    if (!f)
    {
        if (error)
            *error = CFileException(CauseOf(errno), errno, fileName);
        return FALSE;
    }
    m_pStream = f;
    m_owned = true;
    m_text = !(openFlags & typeBinary);
    m_strFileName = fileName;
    return TRUE;
}

void CStdioFile::Close()
{
    if (m_pStream && m_owned)
        std::fclose(m_pStream);
    m_pStream = nullptr;
    m_owned = false;
    m_strFileName.Empty();
}

BOOL CStdioFile::ReadString(CString& line)
{
    line.Empty();
    if (!m_pStream)
        return FALSE;
    std::string raw;
    int c;
    bool any = false;
    while ((c = std::fgetc(m_pStream)) != EOF)
    {
        any = true;
        if (c == '\n')
            break;
        raw += static_cast<char>(c);
    }
    if (!any)
        return FALSE;
    if (m_text)
    {
        if (!raw.empty() && raw.back() == '\r')
            raw.pop_back();
        bool invalid = false;
        zr::Utf8ToUtf16(raw, &invalid);
        if (invalid)
            raw = zr::Cp1252ToUtf8(raw);
    }
    line = CString(raw.data(), static_cast<int>(raw.size()));
    return TRUE;
}

void CStdioFile::WriteString(const char* text)
{
    if (!m_pStream || !text)
        return;
    std::string out;
    if (m_text)
    {
        std::string bytes = zr::Utf8ToCp1252(text);
        for (char c : bytes)
        {
            if (c == '\n')
                out += '\r';
            out += c;
        }
    }
    else
        out = text;
    if (std::fwrite(out.data(), 1, out.size(), m_pStream) != out.size())
        throw CFileException(CauseOf(errno), errno, m_strFileName.GetString());
}

UINT CStdioFile::Read(void* buffer, UINT count)
{
    if (!m_pStream)
        return 0;
    size_t n = std::fread(buffer, 1, count, m_pStream);
    if (n < count && std::ferror(m_pStream))
        throw CFileException(CFileException::hardIO, errno, m_strFileName.GetString());
    return static_cast<UINT>(n);
}

void CStdioFile::Write(const void* buffer, UINT count)
{
    if (!m_pStream)
        return;
    if (std::fwrite(buffer, 1, count, m_pStream) != count)
        throw CFileException(CauseOf(errno), errno, m_strFileName.GetString());
}

void CStdioFile::Flush()
{
    if (m_pStream && std::fflush(m_pStream) != 0)
        throw CFileException(CauseOf(errno), errno, m_strFileName.GetString());
}

ULONGLONG CStdioFile::GetLength() const
{
    if (!m_pStream)
        return 0;
    std::fflush(m_pStream);
    struct stat st;
    if (fstat(fileno(m_pStream), &st) != 0)
        return 0;
    return static_cast<ULONGLONG>(st.st_size);
}

ULONGLONG CStdioFile::GetPosition() const
{
    if (!m_pStream)
        return 0;
    long pos = std::ftell(m_pStream);
    return pos < 0 ? 0 : static_cast<ULONGLONG>(pos);
}

ULONGLONG CStdioFile::SeekToEnd()
{
    if (!m_pStream)
        return 0;
    std::fseek(m_pStream, 0, SEEK_END);
    return GetPosition();
}

void CStdioFile::SeekToBegin()
{
    if (m_pStream)
        std::fseek(m_pStream, 0, SEEK_SET);
}
