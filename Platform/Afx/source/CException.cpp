// The framework's exception family.
#include "CException.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

CException::~CException() = default;
CInvalidArgException::~CInvalidArgException() = default;
CMemoryException::~CMemoryException() = default;
CNotSupportedException::~CNotSupportedException() = default;

bool CException::GetErrorMessage(char* buffer, unsigned size) const
{
    if (buffer == nullptr || size == 0)
        return false;
    std::strncpy(buffer, m_message.c_str(), size - 1);
    buffer[size - 1] = '\0';
    return !m_message.empty();
}

CArchiveException::CArchiveException(int cause, std::string fileName)
    : CException("Archive error " + std::to_string(cause) +
                 (fileName.empty() ? std::string() : " in \"" + fileName + "\"")),
      m_cause(cause), m_strFileName(std::move(fileName))
{
}
CArchiveException::~CArchiveException() = default;

namespace
{
std::string StatusText(int32_t sc)
{
    char text[32];
    std::snprintf(text, sizeof text, "OLE error 0x%08X", static_cast<unsigned>(sc));
    return text;
}
} // namespace

COleException::COleException(int32_t sc) : CException(StatusText(sc)), m_sc(sc) {}
COleException::~COleException() = default;

CFileException::CFileException(int cause, int32_t osError, std::string fileName)
    : CException("File error " + std::to_string(cause) +
                 (fileName.empty() ? std::string() : " in \"" + fileName + "\"")),
      m_cause(cause), m_lOsError(osError), m_strFileName(std::move(fileName))
{
}
CFileException::~CFileException() = default;

int CFileException::CauseFromErrno(int err)
{
    switch (err)
    {
    case ENOENT:
        return CFileException::fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
        return CFileException::badPath;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
        return CFileException::accessDenied;
    case EMFILE:
    case ENFILE:
        return CFileException::tooManyOpenFiles;
    case ENOSPC:
        return CFileException::diskFull;
    default:
        return CFileException::genericException;
    }
}
