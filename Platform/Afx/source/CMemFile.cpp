// CMemFile: reading, writing and growing a file held in memory.
#include "CMemFile.h"

#include "CException.h"

#include <cstdlib>
#include <cstring>

CMemFile::CMemFile(UINT growBytes) : m_growBytes(growBytes) {}

CMemFile::CMemFile(BYTE* buffer, UINT size, UINT growBytes) : m_growBytes(growBytes)
{
    Attach(buffer, size, growBytes);
}

CMemFile::~CMemFile()
{
    Free();
}

void CMemFile::Free()
{
    if (m_autoDelete)
        std::free(m_buffer);
    m_buffer = nullptr;
    m_bufferSize = m_size = m_position = 0;
}

void CMemFile::Attach(BYTE* buffer, UINT size, UINT growBytes)
{
    Free();
    m_buffer = buffer;
    m_bufferSize = m_size = buffer ? size : 0;
    m_position = 0;
    m_growBytes = growBytes;
    m_autoDelete = false;
}

BYTE* CMemFile::Detach()
{
    BYTE* block = m_buffer;
    m_buffer = nullptr;
    m_bufferSize = m_size = m_position = 0;
    m_autoDelete = true;
    return block;
}

void CMemFile::Grow(ULONGLONG newSize)
{
    if (newSize <= m_bufferSize)
        return;
    if (m_growBytes == 0)
        throw CMemoryException();
    ULONGLONG size = m_bufferSize;
    while (size < newSize)
        size += m_growBytes;
    BYTE* block = static_cast<BYTE*>(std::realloc(m_buffer, size));
    if (!block)
        throw CMemoryException();
    m_buffer = block;
    m_bufferSize = size;
    // Once moved the block is the file's, whoever made it first.
    m_autoDelete = true;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from)
{
    LONGLONG base = from == begin ? 0 : (from == current ? LONGLONG(m_position) : LONGLONG(m_size));
    LONGLONG target = base + offset;
    if (target < 0)
        throw CFileException(CFileException::badSeek, -1, std::string(m_strFileName));
    m_position = ULONGLONG(target);
    return m_position;
}

void CMemFile::SetLength(ULONGLONG newLength)
{
    Grow(newLength);
    if (newLength > m_size)
        std::memset(m_buffer + m_size, 0, newLength - m_size);
    m_size = newLength;
    if (m_position > m_size)
        m_position = m_size;
}

UINT CMemFile::Read(void* buffer, UINT count)
{
    if (m_position >= m_size || count == 0)
        return 0;
    ULONGLONG n = m_size - m_position;
    if (n > count)
        n = count;
    std::memcpy(buffer, m_buffer + m_position, n);
    m_position += n;
    return UINT(n);
}

void CMemFile::Write(const void* buffer, UINT count)
{
    if (count == 0)
        return;
    ULONGLONG end = m_position + count;
    Grow(end);
    // A position beyond the end leaves a hole of zero bytes.
    if (m_position > m_size)
        std::memset(m_buffer + m_size, 0, m_position - m_size);
    std::memcpy(m_buffer + m_position, buffer, count);
    m_position = end;
    if (end > m_size)
        m_size = end;
}

void CMemFile::Close()
{
    Free();
    m_autoDelete = true;
}
