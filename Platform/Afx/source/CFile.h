// CFile, the framework's file interface that archives read and write through.
#pragma once

#include "AfxTypes.h"
#include "CString.h"
#include "PlatformAfxExport.h"

#include <cstdint>

// The interface of a random-access file. This base class has no storage of its own: every
// operation throws CNotSupportedException; the files that archives use (CMemFile) derive from
// it. Failures throw CFileException.
class PLATFORM_AFX_API CFile
{
public:
    enum SeekPosition
    {
        begin = 0,
        current = 1,
        end = 2
    };

    CFile();
    virtual ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    virtual ULONGLONG GetPosition() const;
    // Moves to the offset from the given origin; a position before the start throws
    // CFileException::badSeek. Returns the new position.
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    virtual ULONGLONG GetLength() const;
    virtual void SetLength(ULONGLONG newLength);
    // Reads up to count bytes and returns how many were read (0 at the end).
    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);
    virtual void Flush();
    virtual void Close();
    virtual void Abort();

    virtual CString GetFileName() const { return m_strFileName; }
    CString GetFilePath() const { return m_strFileName; }
    void SetFilePath(const char* path) { m_strFileName = path; }

protected:
    CString m_strFileName;
};
