// The framework's exception family. Exceptions are thrown by value and caught by reference.
#pragma once

#include "PlatformAfxExport.h"

#include <cstdint>
#include <exception>
#include <string>

class PLATFORM_AFX_API CException : public std::exception
{
public:
    CException() = default;
    explicit CException(std::string message) : m_message(std::move(message)) {}
    ~CException() override;
    const char* what() const noexcept override { return m_message.c_str(); }
    // Copies the message into the buffer (cut to its size); false when there is none.
    virtual bool GetErrorMessage(char* buffer, unsigned size) const;

protected:
    std::string m_message;
};

// A bad argument to a framework function (an index outside a string, for example).
class PLATFORM_AFX_API CInvalidArgException : public CException
{
public:
    CInvalidArgException() : CException("Invalid argument") {}
    using CException::CException;
    ~CInvalidArgException() override;
};

// Memory could not be had.
class PLATFORM_AFX_API CMemoryException : public CException
{
public:
    CMemoryException() : CException("Out of memory") {}
    ~CMemoryException() override;
};

// An operation that the object does not support.
class PLATFORM_AFX_API CNotSupportedException : public CException
{
public:
    CNotSupportedException() : CException("Not supported") {}
    ~CNotSupportedException() override;
};

// An archive could not be read or written. m_cause takes the framework's cause numbers.
class PLATFORM_AFX_API CArchiveException : public CException
{
public:
    enum
    {
        none = 0,
        genericException = 1,
        readOnly = 2,
        endOfFile = 3,
        writeOnly = 4,
        badIndex = 5,
        badClass = 6,
        badSchema = 7,
        bufferFull = 8
    };
    explicit CArchiveException(int cause = none, std::string fileName = std::string());
    ~CArchiveException() override;

    int m_cause;
    std::string m_strFileName;
};

// A storage operation failed with an HRESULT-style status code.
class PLATFORM_AFX_API COleException : public CException
{
public:
    explicit COleException(int32_t sc);
    ~COleException() override;

    int32_t m_sc;
};

// A file could not be opened, read or written. m_cause takes the framework's cause numbers.
class PLATFORM_AFX_API CFileException : public CException
{
public:
    enum
    {
        none = 0,
        genericException = 1,
        fileNotFound = 2,
        badPath = 3,
        tooManyOpenFiles = 4,
        accessDenied = 5,
        invalidFile = 6,
        removeCurrentDir = 7,
        directoryFull = 8,
        badSeek = 9,
        hardIO = 10,
        sharingViolation = 11,
        lockViolation = 12,
        diskFull = 13,
        endOfFile = 14
    };
    explicit CFileException(int cause = none, int32_t osError = -1,
                            std::string fileName = std::string());
    // The cause that matches a C library errno value.
    static int CauseFromErrno(int err);
    ~CFileException() override;

    int m_cause;
    int32_t m_lOsError;
    std::string m_strFileName;
};
