// The framework's 8-bit string: a shared, reference-counted buffer with copy on write.
#pragma once

#include "AfxTypes.h"
#include "PlatformAfxExport.h"

#include <atomic>
#include <cstdarg>

namespace zr::detail
{
// Header in front of every string buffer; the characters follow it directly.
struct CStringData
{
    std::atomic<int> refs; // -1 while a buffer obtained by GetBuffer is out (never shared)
    int length;
    int capacity; // characters, without the terminating NUL
    char* chars() { return reinterpret_cast<char*>(this + 1); }
};

// The one buffer of every empty string; it is never counted or freed.
struct CStringNil
{
    CStringData head;
    char text[4];
};
extern PLATFORM_AFX_API CStringNil g_cstringNil;
} // namespace zr::detail

#if defined(__GNUC__)
#define ZR_PRINTF_MEMBER(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define ZR_PRINTF_MEMBER(fmt, args)
#endif

// Text is UTF-8 inside the program. Positions and lengths count bytes. Case mapping covers
// ASCII and the Latin-1 letters (U+00C0 to U+00FE) of UTF-8 text. Numbers formatted by
// Format follow the C locale whatever the process locale is. Pass strings to the printf-like
// members as (const char*) or GetString(), never as CString objects.
class PLATFORM_AFX_API CString
{
public:
    constexpr CString() noexcept : m_pchData(zr::detail::g_cstringNil.text) {}
    CString(const CString& other) noexcept;
    CString(CString&& other) noexcept : m_pchData(other.m_pchData)
    {
        other.m_pchData = zr::detail::g_cstringNil.text;
    }
    CString(const char* text);
    CString(const unsigned char* text);
    CString(const char* text, int length);
    explicit CString(char ch, int repeat = 1);
    ~CString();

    CString& operator=(const CString& other) noexcept;
    CString& operator=(CString&& other) noexcept;
    CString& operator=(const char* text);
    CString& operator=(const unsigned char* text);
    CString& operator=(char ch);

    int GetLength() const { return Data()->length; }
    bool IsEmpty() const { return Data()->length == 0; }
    void Empty();

    // Index 0 to length - 1 (GetAt and operator[] also accept the length and give the NUL);
    // any other index throws CInvalidArgException.
    char GetAt(int index) const;
    char operator[](int index) const { return GetAt(index); }
    void SetAt(int index, char ch);

    operator const char*() const { return m_pchData; }
    const char* GetString() const { return m_pchData; }

    // A writable buffer of at least minLength characters, not shared with any copy until
    // ReleaseBuffer. ReleaseBuffer(-1) takes the length from the NUL.
    char* GetBuffer(int minLength = 0);
    char* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);
    // Reserves room for length characters without changing the text.
    void Preallocate(int length);

    CString& operator+=(const CString& other);
    CString& operator+=(const char* text);
    CString& operator+=(char ch);
    void Append(const char* text, int length);

    // Byte order (unsigned), case-sensitive; <0, 0 or >0. Collate is the same order.
    int Compare(const char* text) const;
    int CompareNoCase(const char* text) const;
    int Collate(const char* text) const { return Compare(text); }
    int CollateNoCase(const char* text) const { return CompareNoCase(text); }

    // Out-of-range arguments are clamped to the text.
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;
    CString SpanIncluding(const char* set) const;
    CString SpanExcluding(const char* set) const;

    // Positions, or -1 when not found.
    int Find(char ch, int start = 0) const;
    int Find(const char* text, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(const char* set) const;

    // Editing; the counts returned are of replaced or removed items, or the new length.
    int Replace(char oldCh, char newCh);
    int Replace(const char* oldText, const char* newText);
    int Remove(char ch);
    int Insert(int index, char ch);
    int Insert(int index, const char* text);
    int Delete(int index, int count = 1);
    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();

    // White space is " \t\r\n\v\f".
    CString& Trim();
    CString& Trim(char ch);
    CString& Trim(const char* set);
    CString& TrimLeft();
    CString& TrimLeft(char ch);
    CString& TrimLeft(const char* set);
    CString& TrimRight();
    CString& TrimRight(char ch);
    CString& TrimRight(const char* set);

    // The next token after start, skipping leading delimiters; start moves past it. At the end
    // the result is empty and start becomes -1.
    CString Tokenize(const char* delimiters, int& start) const;

    void Format(const char* format, ...) ZR_PRINTF_MEMBER(2, 3);
    void FormatV(const char* format, va_list args);
    void AppendFormat(const char* format, ...) ZR_PRINTF_MEMBER(2, 3);
    void AppendFormatV(const char* format, va_list args);

    // Loads a string resource of the running program; false (text unchanged) when missing.
    BOOL LoadString(UINT id);

protected:
    zr::detail::CStringData* Data() const
    {
        return reinterpret_cast<zr::detail::CStringData*>(m_pchData) - 1;
    }
    // Makes the buffer this string's own, with room for at least capacity characters.
    void PrepareWrite(int capacity);
    void Assign(const char* text, int length);
    void SetLength(int length);

    char* m_pchData;
};

PLATFORM_AFX_API CString operator+(const CString& a, const CString& b);
PLATFORM_AFX_API CString operator+(const CString& a, const char* b);
PLATFORM_AFX_API CString operator+(const char* a, const CString& b);
PLATFORM_AFX_API CString operator+(const CString& a, char b);
PLATFORM_AFX_API CString operator+(char a, const CString& b);

inline bool operator==(const CString& a, const CString& b)
{
    return a.GetLength() == b.GetLength() && a.Compare(b) == 0;
}
inline bool operator==(const CString& a, const char* b)
{
    return a.Compare(b) == 0;
}
inline bool operator==(const char* a, const CString& b)
{
    return b.Compare(a) == 0;
}
inline bool operator!=(const CString& a, const CString& b)
{
    return !(a == b);
}
inline bool operator!=(const CString& a, const char* b)
{
    return a.Compare(b) != 0;
}
inline bool operator!=(const char* a, const CString& b)
{
    return b.Compare(a) != 0;
}
inline bool operator<(const CString& a, const CString& b)
{
    return a.Compare(b) < 0;
}
inline bool operator<(const CString& a, const char* b)
{
    return a.Compare(b) < 0;
}
inline bool operator<(const char* a, const CString& b)
{
    return b.Compare(a) > 0;
}
inline bool operator>(const CString& a, const CString& b)
{
    return a.Compare(b) > 0;
}
inline bool operator>(const CString& a, const char* b)
{
    return a.Compare(b) > 0;
}
inline bool operator>(const char* a, const CString& b)
{
    return b.Compare(a) < 0;
}
inline bool operator<=(const CString& a, const CString& b)
{
    return a.Compare(b) <= 0;
}
inline bool operator<=(const CString& a, const char* b)
{
    return a.Compare(b) <= 0;
}
inline bool operator<=(const char* a, const CString& b)
{
    return b.Compare(a) >= 0;
}
inline bool operator>=(const CString& a, const CString& b)
{
    return a.Compare(b) >= 0;
}
inline bool operator>=(const CString& a, const char* b)
{
    return a.Compare(b) >= 0;
}
inline bool operator>=(const char* a, const CString& b)
{
    return b.Compare(a) <= 0;
}
