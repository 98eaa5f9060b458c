// The framework's exception family.
#include "CException.h"

#include <cstring>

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
