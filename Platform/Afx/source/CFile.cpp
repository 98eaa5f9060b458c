// CFile's base operations, which a file without storage does not support.
#include "CFile.h"

#include "CException.h"

CFile::CFile() = default;
CFile::~CFile() = default;

ULONGLONG CFile::GetPosition() const
{
    throw CNotSupportedException();
}

ULONGLONG CFile::Seek(LONGLONG, UINT)
{
    throw CNotSupportedException();
}

ULONGLONG CFile::GetLength() const
{
    throw CNotSupportedException();
}

void CFile::SetLength(ULONGLONG)
{
    throw CNotSupportedException();
}

UINT CFile::Read(void*, UINT)
{
    throw CNotSupportedException();
}

void CFile::Write(const void*, UINT)
{
    throw CNotSupportedException();
}

void CFile::Flush() {}

void CFile::Close() {}

void CFile::Abort() {}
