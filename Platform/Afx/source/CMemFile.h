// CMemFile, a file held in one block of memory.
#pragma once

#include "CFile.h"

// A file in a block of memory that grows by a fixed step. The block comes from malloc; a block
// that the file made is freed with it unless Detach hands it to the caller.
class PLATFORM_AFX_API CMemFile : public CFile
{
public:
    explicit CMemFile(UINT growBytes = 1024);
    // Works on the caller's bytes, which stay the caller's; with growBytes 0 the file cannot
    // grow beyond them, otherwise they must come from malloc and growing moves them into a
    // block of the file's.
    CMemFile(BYTE* buffer, UINT size, UINT growBytes = 0);
    ~CMemFile() override;

    void Attach(BYTE* buffer, UINT size, UINT growBytes = 0);
    // Hands the block to the caller (who frees it with free) and leaves the file empty.
    BYTE* Detach();

    ULONGLONG GetPosition() const override { return m_position; }
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetLength() const override { return m_size; }
    void SetLength(ULONGLONG newLength) override;
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    void Close() override;
    void Abort() override { Close(); }

private:
    void Grow(ULONGLONG newSize);
    void Free();

    UINT m_growBytes;
    BYTE* m_buffer = nullptr;
    ULONGLONG m_bufferSize = 0;
    ULONGLONG m_size = 0;
    ULONGLONG m_position = 0;
    bool m_autoDelete = true;
};
