// The framework's exception family. Exceptions are thrown by value and caught by reference.
#pragma once

#include "PlatformAfxExport.h"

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
