// CArchive, the framework's binary archive: little-endian numbers, counted strings and object
// records with class tags and back references.
#pragma once

#include "AfxTypes.h"
#include "CObject.h"
#include "CString.h"
#include "PlatformAfxExport.h"

#include <cstdint>
#include <memory>
#include <type_traits>

class CFile;

// Reads or writes through a CFile. Strings are stored in Windows-1252 and held in UTF-8, so
// the conversion happens here. Reading past the end, or a count or length larger than the
// bytes left in the file, throws CArchiveException::endOfFile; an unknown class or one of the
// wrong kind throws badClass, a reference to an index not yet read throws badIndex.
class PLATFORM_AFX_API CArchive
{
public:
    enum Mode
    {
        store = 0,
        load = 1,
        bNoFlushOnDelete = 2,
        bNoByteSwap = 4
    };

    // bufferSize and buffer are accepted for the framework's signature; data goes through to
    // the file at once.
    CArchive(CFile* file, UINT mode, int bufferSize = 4096, void* buffer = nullptr);
    ~CArchive();
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;

    BOOL IsLoading() const { return m_loading; }
    BOOL IsStoring() const { return !m_loading; }
    CFile* GetFile() const { return m_file; }
    void Flush();
    void Close();
    void Abort();

    // Reads up to count bytes; fewer at the end of the file.
    UINT Read(void* buffer, UINT count);
    void Write(const void* buffer, UINT count);
    // Reads exactly count bytes or throws endOfFile.
    void ReadExact(void* buffer, UINT count);
    // Bytes left between the file position and its end.
    ULONGLONG BytesLeft() const;

    CArchive& operator<<(BYTE v);
    CArchive& operator<<(char v) { return *this << BYTE(v); }
    CArchive& operator<<(signed char v) { return *this << BYTE(v); }
    CArchive& operator<<(bool v) { return *this << BYTE(v ? 1 : 0); }
    CArchive& operator<<(WORD v);
    CArchive& operator<<(short v) { return *this << WORD(v); }
    CArchive& operator<<(DWORD v);
    CArchive& operator<<(int v) { return *this << DWORD(v); }
    // LONGLONG and ULONGLONG are 64 bits (long here); a 32-bit long of the stored forms is
    // written as LONG or DWORD.
    CArchive& operator<<(ULONGLONG v);
    CArchive& operator<<(LONGLONG v) { return *this << ULONGLONG(v); }
    CArchive& operator<<(float v);
    CArchive& operator<<(double v);

    CArchive& operator>>(BYTE& v);
    CArchive& operator>>(char& v);
    CArchive& operator>>(signed char& v);
    CArchive& operator>>(bool& v);
    CArchive& operator>>(WORD& v);
    CArchive& operator>>(short& v);
    CArchive& operator>>(DWORD& v);
    CArchive& operator>>(int& v);
    CArchive& operator>>(ULONGLONG& v);
    CArchive& operator>>(LONGLONG& v);
    CArchive& operator>>(float& v);
    CArchive& operator>>(double& v);

    // Counted strings: the length in one byte below 255, else 0xFF and 16 bits below 0xFFFE,
    // else 0xFF, 0xFFFF and 32 bits; then the characters. Reading also takes the wide form
    // (0xFF, 0xFFFE, then the counted length in characters of two bytes).
    void WriteCountedString(const CString& text);
    CString ReadCountedString();

    // An object record: 0 for null; a back reference for an object already written; else the
    // class record (WriteClass) followed by the object's Serialize.
    void WriteObject(const CObject* object);
    // The object of the next record, created by class name when new; it must be of the
    // requested class (when one is given). New objects belong to the caller; *created (when
    // given) tells a new object from a back reference to one read before.
    CObject* ReadObject(const CRuntimeClass* requested, bool* created = nullptr);
    // A class record: 0xFFFF, the schema (16 bits), the name length (16 bits) and the name;
    // or, for a class already written, its index with bit 15 set.
    void WriteClass(const CRuntimeClass* cls);
    CRuntimeClass* ReadClass(const CRuntimeClass* requested = nullptr, UINT* schema = nullptr,
                             DWORD* objectTag = nullptr);
    // The schema that came with the class of the object being read; reading it resets it to
    // (UINT)-1.
    UINT GetObjectSchema();
    void SetObjectSchema(UINT schema) { m_objectSchema = schema; }

    CString m_strFileName;

private:
    struct Maps;
    void CheckLoading() const;
    void CheckStoring() const;

    CFile* m_file;
    bool m_loading;
    UINT m_objectSchema = UINT(-1);
    std::unique_ptr<Maps> m_maps;
};

PLATFORM_AFX_API CArchive& operator<<(CArchive& ar, const CString& text);
PLATFORM_AFX_API CArchive& operator>>(CArchive& ar, CString& text);
PLATFORM_AFX_API CArchive& operator<<(CArchive& ar, const CObject* object);

// Reads an object of the pointer's class (or one derived from it).
template <class T>
requires std::is_base_of_v<CObject, T> CArchive& operator>>(CArchive& ar, T*& object)
{
    object = static_cast<T*>(ar.ReadObject(RUNTIME_CLASS(T)));
    return ar;
}
