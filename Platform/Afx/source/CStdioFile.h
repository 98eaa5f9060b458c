// The framework's buffered file on the C library's streams, with its text mode.
#pragma once

#include "AfxTypes.h"
#include "CString.h"
#include "PlatformAfxExport.h"

#include <cstdio>

class CFileException;

// In text mode (the default; typeBinary switches it off) the file holds Windows text: lines
// end in CR LF and characters are Windows-1252. WriteString turns LF into CR LF and UTF-8 into
// Windows-1252; ReadString returns a line without its line end, as UTF-8 (a line that already
// is valid UTF-8 is taken as such). Read and Write move bytes unchanged. Paths are stored
// paths: both separators, found without regard to case.
class PLATFORM_AFX_API CStdioFile
{
public:
    enum OpenFlags : UINT
    {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };

    CStdioFile();
    // Takes an open stream (text mode); it is not closed by the destructor.
    explicit CStdioFile(FILE* stream);
    // Opens the file; throws CFileException when that fails.
    CStdioFile(const char* fileName, UINT openFlags);
    virtual ~CStdioFile();
    CStdioFile(const CStdioFile&) = delete;
    CStdioFile& operator=(const CStdioFile&) = delete;

    // Opens the file (closing one that is open); false (and the cause in error) on failure.
    virtual BOOL Open(const char* fileName, UINT openFlags, CFileException* error = nullptr);
    virtual void Close();
    bool IsOpen() const { return m_pStream != nullptr; }

    // The next line without its line end; FALSE at the end of the file.
    virtual BOOL ReadString(CString& line);
    virtual void WriteString(const char* text);
    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);
    virtual void Flush();

    ULONGLONG GetLength() const;
    ULONGLONG GetPosition() const;
    ULONGLONG SeekToEnd();
    void SeekToBegin();
    CString GetFilePath() const { return m_strFileName; }
    bool IsTextMode() const { return m_text; }

    FILE* m_pStream = nullptr;

protected:
    CString m_strFileName;
    bool m_text = true;
    bool m_owned = false;
};
