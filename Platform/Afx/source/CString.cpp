// The framework's 8-bit string: buffer sharing, editing, searching and formatting.
#include "CString.h"

#include "ZRTextBasics.h"

#include "CException.h"
#include "ZRResourceTable.h"

#include <algorithm>
#include <climits>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <new>
#include <string>

using zr::detail::CStringData;

namespace zr::detail
{
CStringNil g_cstringNil = {{{0}, 0, 0}, {0, 0, 0, 0}};
} // namespace zr::detail

namespace
{
const char kWhiteSpace[] = " \t\r\n\v\f";

CStringData* Nil()
{
    return &zr::detail::g_cstringNil.head;
}

CStringData* Allocate(int capacity)
{
    if (capacity < 0 || static_cast<size_t>(capacity) > INT_MAX - sizeof(CStringData) - 1)
        throw CMemoryException();
    void* block = std::malloc(sizeof(CStringData) + static_cast<size_t>(capacity) + 1);
    if (!block)
        throw CMemoryException();
    CStringData* data = static_cast<CStringData*>(block);
    new (&data->refs) std::atomic<int>(1);
    data->length = 0;
    data->capacity = capacity;
    data->chars()[0] = 0;
    return data;
}

void Release(CStringData* data)
{
    if (data == Nil())
        return;
    // A locked buffer (GetBuffer outstanding) has exactly one owner.
    if (data->refs.load(std::memory_order_acquire) == -1 ||
        data->refs.fetch_sub(1, std::memory_order_acq_rel) == 1)
    {
        data->refs.~atomic<int>();
        std::free(data);
    }
}

bool IsUnique(CStringData* data)
{
    if (data == Nil())
        return false;
    int refs = data->refs.load(std::memory_order_acquire);
    return refs == 1 || refs == -1;
}

int CheckedSum(int a, int b)
{
    if (b > INT_MAX - a)
        throw CMemoryException();
    return a + b;
}

int TextLength(const char* text)
{
    return text ? static_cast<int>(std::strlen(text)) : 0;
}

// Numbers in formatted text always follow the C locale, whatever the process locale is.
using zr::CLocale;

bool FormatToString(std::string& out, const char* format, va_list args)
{
    if (!format)
        return false;
    locale_t previous = uselocale(CLocale());
    char small[256];
    va_list copy;
    va_copy(copy, args);
    int n = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (n >= 0 && static_cast<size_t>(n) < sizeof small)
    {
        out.assign(small, static_cast<size_t>(n));
    }
    else if (n >= 0)
    {
        out.resize(static_cast<size_t>(n) + 1);
        va_copy(copy, args);
        std::vsnprintf(out.data(), out.size(), format, copy);
        va_end(copy);
        out.resize(static_cast<size_t>(n));
    }
    uselocale(previous);
    return n >= 0;
}

// Case mapping of ASCII and of the Latin-1 letters in UTF-8 (two-byte sequences C3 80 to C3
// BE); the multiplication and division signs, sharp s and y diaeresis have no partner of the
// same length and stay as they are.
void MapCase(char* text, int length, bool upper)
{
    for (int i = 0; i < length; ++i)
    {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80)
        {
            if (upper && c >= 'a' && c <= 'z')
                text[i] = static_cast<char>(c - 32);
            else if (!upper && c >= 'A' && c <= 'Z')
                text[i] = static_cast<char>(c + 32);
        }
        else if (c == 0xC3 && i + 1 < length)
        {
            unsigned char c2 = static_cast<unsigned char>(text[i + 1]);
            if (upper && c2 >= 0xA0 && c2 <= 0xBE && c2 != 0xB7)
                text[i + 1] = static_cast<char>(c2 - 0x20);
            else if (!upper && c2 >= 0x80 && c2 <= 0x9E && c2 != 0x97)
                text[i + 1] = static_cast<char>(c2 + 0x20);
            ++i;
        }
    }
}

std::string Lowered(const char* text, int length)
{
    std::string copy(text, static_cast<size_t>(length));
    MapCase(copy.data(), length, false);
    return copy;
}

bool InSet(const char* set, char ch)
{
    return ch != 0 && std::strchr(set, ch) != nullptr;
}
} // namespace

CString::CString(const CString& other) noexcept : m_pchData(other.m_pchData)
{
    CStringData* data = other.Data();
    if (data == Nil())
        return;
    if (data->refs.load(std::memory_order_acquire) == -1)
    {
        // The other's buffer is out for writing: take a copy of its current text.
        m_pchData = Nil()->chars();
        Assign(other.m_pchData, data->length);
        return;
    }
    data->refs.fetch_add(1, std::memory_order_relaxed);
}

CString::CString(const char* text) : CString()
{
    Assign(text, TextLength(text));
}

CString::CString(const unsigned char* text) : CString(reinterpret_cast<const char*>(text)) {}

CString::CString(const char* text, int length) : CString()
{
    if (text && length > 0)
        Assign(text, static_cast<int>(strnlen(text, static_cast<size_t>(length))));
}

CString::CString(char ch, int repeat) : CString()
{
    if (repeat > 0)
    {
        PrepareWrite(repeat);
        std::memset(m_pchData, ch, static_cast<size_t>(repeat));
        SetLength(repeat);
    }
}

CString::~CString()
{
    Release(Data());
}

CString& CString::operator=(const CString& other) noexcept
{
    if (other.m_pchData == m_pchData)
        return *this;
    CStringData* data = other.Data();
    if (data != Nil() && data->refs.load(std::memory_order_acquire) == -1)
    {
        Assign(other.m_pchData, data->length);
        return *this;
    }
    if (data != Nil())
        data->refs.fetch_add(1, std::memory_order_relaxed);
    Release(Data());
    m_pchData = other.m_pchData;
    return *this;
}

CString& CString::operator=(CString&& other) noexcept
{
    if (this != &other)
    {
        Release(Data());
        m_pchData = other.m_pchData;
        other.m_pchData = Nil()->chars();
    }
    return *this;
}

CString& CString::operator=(const char* text)
{
    Assign(text, TextLength(text));
    return *this;
}

CString& CString::operator=(const unsigned char* text)
{
    return *this = reinterpret_cast<const char*>(text);
}

CString& CString::operator=(char ch)
{
    Assign(&ch, 1);
    return *this;
}

void CString::Empty()
{
    Release(Data());
    m_pchData = Nil()->chars();
}

char CString::GetAt(int index) const
{
    if (index < 0 || index > GetLength())
        throw CInvalidArgException();
    return m_pchData[index];
}

void CString::SetAt(int index, char ch)
{
    if (index < 0 || index >= GetLength())
        throw CInvalidArgException();
    PrepareWrite(GetLength());
    m_pchData[index] = ch;
}

void CString::PrepareWrite(int capacity)
{
    CStringData* data = Data();
    int length = data->length;
    capacity = std::max(capacity, length);
    if (IsUnique(data) && capacity <= data->capacity)
        return;
    // Growing one's own buffer goes up by half again, so that appending stays linear.
    if (IsUnique(data) && capacity < data->capacity + data->capacity / 2 &&
        data->capacity < INT_MAX / 2)
        capacity = data->capacity + data->capacity / 2;
    CStringData* fresh = Allocate(capacity);
    std::memcpy(fresh->chars(), m_pchData, static_cast<size_t>(length) + 1);
    fresh->length = length;
    if (data->refs.load(std::memory_order_acquire) == -1 && data != Nil())
        fresh->refs.store(-1, std::memory_order_relaxed);
    m_pchData = fresh->chars();
    Release(data);
}

void CString::Assign(const char* text, int length)
{
    if (!text || length <= 0)
    {
        if (IsUnique(Data()))
            SetLength(0);
        else
            Empty();
        return;
    }
    CStringData* data = Data();
    if (IsUnique(data) && length <= data->capacity)
    {
        std::memmove(m_pchData, text, static_cast<size_t>(length));
        SetLength(length);
        return;
    }
    // The text may lie in the old buffer: copy before letting it go.
    CStringData* fresh = Allocate(length);
    std::memcpy(fresh->chars(), text, static_cast<size_t>(length));
    fresh->chars()[length] = 0;
    fresh->length = length;
    m_pchData = fresh->chars();
    Release(data);
}

void CString::SetLength(int length)
{
    Data()->length = length;
    m_pchData[length] = 0;
}

char* CString::GetBuffer(int minLength)
{
    if (minLength < 0)
        throw CInvalidArgException();
    CStringData* data = Data();
    if (data == Nil() || !IsUnique(data) || minLength > data->capacity)
    {
        int capacity = std::max(minLength, data->length);
        CStringData* fresh = Allocate(capacity);
        std::memcpy(fresh->chars(), m_pchData, static_cast<size_t>(data->length) + 1);
        fresh->length = data->length;
        m_pchData = fresh->chars();
        Release(data);
    }
    Data()->refs.store(-1, std::memory_order_release);
    return m_pchData;
}

char* CString::GetBufferSetLength(int length)
{
    GetBuffer(length);
    SetLength(length);
    return m_pchData;
}

void CString::ReleaseBuffer(int newLength)
{
    CStringData* data = Data();
    if (data == Nil())
        return;
    if (data->refs.load(std::memory_order_acquire) != -1)
    {
        PrepareWrite(data->length);
        data = Data();
    }
    if (newLength < 0)
        newLength = static_cast<int>(strnlen(m_pchData, static_cast<size_t>(data->capacity)));
    newLength = std::min(newLength, data->capacity);
    data->refs.store(1, std::memory_order_release);
    SetLength(newLength);
}

void CString::Preallocate(int length)
{
    if (length > Data()->capacity || !IsUnique(Data()))
        PrepareWrite(length);
}

void CString::Append(const char* text, int length)
{
    if (!text || length <= 0)
        return;
    CStringData* data = Data();
    int oldLength = data->length;
    int newLength = CheckedSum(oldLength, length);
    if (IsUnique(data) && newLength <= data->capacity)
    {
        std::memmove(m_pchData + oldLength, text, static_cast<size_t>(length));
        SetLength(newLength);
        return;
    }
    int capacity = newLength;
    if (IsUnique(data) && data->capacity < INT_MAX / 2)
        capacity = std::max(capacity, data->capacity + data->capacity / 2);
    // The appended text may lie in the old buffer, so the old one goes only after the copy.
    CStringData* fresh = Allocate(capacity);
    std::memcpy(fresh->chars(), m_pchData, static_cast<size_t>(oldLength));
    std::memcpy(fresh->chars() + oldLength, text, static_cast<size_t>(length));
    fresh->length = newLength;
    fresh->chars()[newLength] = 0;
    m_pchData = fresh->chars();
    Release(data);
}

CString& CString::operator+=(const CString& other)
{
    Append(other.m_pchData, other.GetLength());
    return *this;
}

CString& CString::operator+=(const char* text)
{
    Append(text, TextLength(text));
    return *this;
}

CString& CString::operator+=(char ch)
{
    Append(&ch, 1);
    return *this;
}

int CString::Compare(const char* text) const
{
    return std::strcmp(m_pchData, text ? text : "");
}

int CString::CompareNoCase(const char* text) const
{
    if (!text)
        text = "";
    return std::strcmp(Lowered(m_pchData, GetLength()).c_str(),
                       Lowered(text, TextLength(text)).c_str());
}

CString CString::Mid(int first) const
{
    return Mid(first, GetLength());
}

CString CString::Mid(int first, int count) const
{
    int length = GetLength();
    first = std::clamp(first, 0, length);
    count = std::clamp(count, 0, length - first);
    if (first == 0 && count == length)
        return *this;
    return CString(m_pchData + first, count);
}

CString CString::Left(int count) const
{
    return Mid(0, count);
}

CString CString::Right(int count) const
{
    count = std::clamp(count, 0, GetLength());
    return Mid(GetLength() - count, count);
}

CString CString::SpanIncluding(const char* set) const
{
    return Left(static_cast<int>(std::strspn(m_pchData, set ? set : "")));
}

CString CString::SpanExcluding(const char* set) const
{
    return Left(static_cast<int>(std::strcspn(m_pchData, set ? set : "")));
}

int CString::Find(char ch, int start) const
{
    int length = GetLength();
    if (start < 0 || start >= length || ch == 0)
        return -1;
    const void* hit = std::memchr(m_pchData + start, ch, static_cast<size_t>(length - start));
    return hit ? static_cast<int>(static_cast<const char*>(hit) - m_pchData) : -1;
}

int CString::Find(const char* text, int start) const
{
    int length = GetLength();
    if (!text || start < 0 || start > length)
        return -1;
    const char* hit = std::strstr(m_pchData + start, text);
    return hit ? static_cast<int>(hit - m_pchData) : -1;
}

int CString::ReverseFind(char ch) const
{
    if (ch == 0)
        return -1;
    const char* hit = std::strrchr(m_pchData, ch);
    return hit ? static_cast<int>(hit - m_pchData) : -1;
}

int CString::FindOneOf(const char* set) const
{
    if (!set)
        return -1;
    const char* hit = std::strpbrk(m_pchData, set);
    return hit ? static_cast<int>(hit - m_pchData) : -1;
}

int CString::Replace(char oldCh, char newCh)
{
    if (oldCh == newCh || Find(oldCh) < 0)
        return 0;
    PrepareWrite(GetLength());
    int count = 0;
    for (int i = 0; i < GetLength(); ++i)
    {
        if (m_pchData[i] == oldCh)
        {
            m_pchData[i] = newCh;
            ++count;
        }
    }
    return count;
}

int CString::Replace(const char* oldText, const char* newText)
{
    int oldLength = TextLength(oldText);
    if (oldLength == 0)
        return 0;
    int newLength = TextLength(newText);
    std::string result;
    int count = 0;
    int pos = 0;
    for (int hit = Find(oldText, 0); hit >= 0; hit = Find(oldText, pos))
    {
        result.append(m_pchData + pos, static_cast<size_t>(hit - pos));
        result.append(newText ? newText : "", static_cast<size_t>(newLength));
        pos = hit + oldLength;
        ++count;
    }
    if (count == 0)
        return 0;
    result.append(m_pchData + pos, static_cast<size_t>(GetLength() - pos));
    if (result.size() > INT_MAX)
        throw CMemoryException();
    Assign(result.data(), static_cast<int>(result.size()));
    return count;
}

int CString::Remove(char ch)
{
    if (Find(ch) < 0)
        return 0;
    PrepareWrite(GetLength());
    int length = GetLength();
    int out = 0;
    for (int i = 0; i < length; ++i)
    {
        if (m_pchData[i] != ch)
            m_pchData[out++] = m_pchData[i];
    }
    SetLength(out);
    return length - out;
}

int CString::Insert(int index, char ch)
{
    char text[2] = {ch, 0};
    if (ch == 0)
        return GetLength();
    return Insert(index, text);
}

int CString::Insert(int index, const char* text)
{
    int count = TextLength(text);
    int length = GetLength();
    if (count == 0)
        return length;
    index = std::clamp(index, 0, length);
    std::string copy(text, static_cast<size_t>(count)); // the text may lie in this buffer
    int newLength = CheckedSum(length, count);
    PrepareWrite(newLength);
    std::memmove(m_pchData + index + count, m_pchData + index, static_cast<size_t>(length - index));
    std::memcpy(m_pchData + index, copy.data(), static_cast<size_t>(count));
    SetLength(newLength);
    return newLength;
}

int CString::Delete(int index, int count)
{
    int length = GetLength();
    index = std::max(index, 0);
    if (index >= length || count <= 0)
        return length;
    count = std::min(count, length - index);
    PrepareWrite(length);
    std::memmove(m_pchData + index, m_pchData + index + count,
                 static_cast<size_t>(length - index - count));
    SetLength(length - count);
    return length - count;
}

CString& CString::MakeUpper()
{
    if (!IsEmpty())
    {
        PrepareWrite(GetLength());
        MapCase(m_pchData, GetLength(), true);
    }
    return *this;
}

CString& CString::MakeLower()
{
    if (!IsEmpty())
    {
        PrepareWrite(GetLength());
        MapCase(m_pchData, GetLength(), false);
    }
    return *this;
}

CString& CString::MakeReverse()
{
    int length = GetLength();
    if (length < 2)
        return *this;
    PrepareWrite(length);
    std::reverse(m_pchData, m_pchData + length);
    // Reversing bytes turns each UTF-8 sequence round: put every sequence back in order so
    // that characters, not bytes, come out reversed.
    for (int i = 0; i < length;)
    {
        int start = i;
        while (i < length && (static_cast<unsigned char>(m_pchData[i]) & 0xC0) == 0x80)
            ++i;
        if (i < length && static_cast<unsigned char>(m_pchData[i]) >= 0xC0 && i > start)
            std::reverse(m_pchData + start, m_pchData + i + 1);
        ++i;
    }
    return *this;
}

CString& CString::Trim()
{
    return TrimRight().TrimLeft();
}

CString& CString::Trim(char ch)
{
    return TrimRight(ch).TrimLeft(ch);
}

CString& CString::Trim(const char* set)
{
    return TrimRight(set).TrimLeft(set);
}

CString& CString::TrimLeft()
{
    return TrimLeft(kWhiteSpace);
}

CString& CString::TrimLeft(char ch)
{
    char set[2] = {ch, 0};
    return TrimLeft(set);
}

CString& CString::TrimLeft(const char* set)
{
    if (!set || !*set)
        return *this;
    int skip = static_cast<int>(std::strspn(m_pchData, set));
    if (skip > 0)
        Delete(0, skip);
    return *this;
}

CString& CString::TrimRight()
{
    return TrimRight(kWhiteSpace);
}

CString& CString::TrimRight(char ch)
{
    char set[2] = {ch, 0};
    return TrimRight(set);
}

CString& CString::TrimRight(const char* set)
{
    if (!set || !*set)
        return *this;
    int length = GetLength();
    int keep = length;
    while (keep > 0 && InSet(set, m_pchData[keep - 1]))
        --keep;
    if (keep < length)
    {
        PrepareWrite(length);
        SetLength(keep);
    }
    return *this;
}

CString CString::Tokenize(const char* delimiters, int& start) const
{
    int length = GetLength();
    if (start >= 0 && start < length)
    {
        if (!delimiters || !*delimiters)
        {
            CString rest = Mid(start);
            start = length;
            return rest;
        }
        const char* place = m_pchData + start;
        int including = static_cast<int>(std::strspn(place, delimiters));
        if (start + including < length)
        {
            int from = start + including;
            int count = static_cast<int>(std::strcspn(m_pchData + from, delimiters));
            start = from + count + 1;
            return Mid(from, count);
        }
    }
    start = -1;
    return CString();
}

void CString::Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void CString::FormatV(const char* format, va_list args)
{
    std::string text;
    if (!FormatToString(text, format, args))
        throw CInvalidArgException();
    if (text.size() > INT_MAX)
        throw CMemoryException();
    Assign(text.data(), static_cast<int>(text.size()));
}

void CString::AppendFormat(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    AppendFormatV(format, args);
    va_end(args);
}

void CString::AppendFormatV(const char* format, va_list args)
{
    std::string text;
    if (!FormatToString(text, format, args))
        throw CInvalidArgException();
    if (text.size() > INT_MAX)
        throw CMemoryException();
    Append(text.data(), static_cast<int>(text.size()));
}

BOOL CString::LoadString(UINT id)
{
    std::string text;
    if (!zr::FindStringResource(id, text))
        return FALSE;
    Assign(text.data(), static_cast<int>(text.size()));
    return TRUE;
}

CString operator+(const CString& a, const CString& b)
{
    CString result(a);
    result += b;
    return result;
}

CString operator+(const CString& a, const char* b)
{
    CString result(a);
    result += b;
    return result;
}

CString operator+(const char* a, const CString& b)
{
    CString result(a);
    result += b;
    return result;
}

CString operator+(const CString& a, char b)
{
    CString result(a);
    result += b;
    return result;
}

CString operator+(char a, const CString& b)
{
    CString result(a);
    result += b;
    return result;
}
