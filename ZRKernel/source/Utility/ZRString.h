// The system's string: the framework string with 16-bit positions, number and unit
// formatting, escapes, fields, percent-encoding and path splitting.
#pragma once

#include "CString.h"
#include "ZRKernelExport.h"

#include <concepts>
#include <cstdarg>
#include <type_traits>
#include <utility>

// Taken by the escaping append Cat(const char*, ZRString_OPTS): 0 escapes, anything else
// appends nothing.
enum ZRString_OPTS
{
    ZRString_Escape = 0
};

class ZRString;
class ZRPoint2D;
class ZRPoint3D;

namespace zr::detail
{
// Strings go through a C argument list as their characters, never as objects.
template <class T> decltype(auto) StringVarArg(const T& value)
{
    if constexpr (std::is_base_of_v<CString, T>)
        return static_cast<const char*>(value);
    else
        return (value);
}
} // namespace zr::detail

// Lengths and positions of the added members are unsigned short; 0xFFFF means "not found".
// They are meant for texts of at most 65535 bytes. Text is UTF-8; the wide constructors
// convert to it. Numbers are written in the C locale whatever the process locale is.
class ZRKERNEL_API ZRString : public CString
{
public:
    // The value of "no text".
    static const ZRString NullStr;

    constexpr ZRString() noexcept = default;
    ZRString(const ZRString&) = default;
    ZRString(ZRString&&) noexcept = default;
    ZRString(const CString& other) : CString(other) {}
    ZRString(CString&& other) noexcept : CString(std::move(other)) {}
    ZRString(const char* text) : CString(text) {}
    ZRString(const unsigned char* text) : CString(text) {}
    // The first n bytes of text (fewer when it ends first).
    ZRString(const char* text, int n) : CString(text, n) {}
    // n copies of ch.
    template <class C, std::integral N>
    requires std::same_as<C, char> ZRString(C ch, N n) : CString(ch, static_cast<int>(n)) {}
    // Wide text: wchar_t is UTF-32 here, char16_t is UTF-16; n counts their code units.
    ZRString(const wchar_t* text);
    ZRString(const wchar_t* text, int n);
    ZRString(const char16_t* text);
    ZRString(const char16_t* text, int n);
    // The string resource id of the running program, formatted by printf rules with the
    // arguments; a missing resource gives the empty text.
    template <class... Args> explicit ZRString(unsigned int id, const Args&... args)
    {
        LoadFormatted(id, zr::detail::StringVarArg(args)...);
    }
    ~ZRString() = default;

    using CString::operator=;
    ZRString& operator=(const ZRString&) = default;
    ZRString& operator=(ZRString&&) noexcept = default;
    ZRString& operator=(const wchar_t* text);
    ZRString& operator=(const char16_t* text);

    unsigned short Len() const { return static_cast<unsigned short>(GetLength()); }
    unsigned short MaxLen() const { return 0xFFFF; }
    void SetNul() { Empty(); }
    // Positions outside the text change nothing.
    void SetCh(unsigned short pos, char ch);
    void SetAt(int pos, char ch);

    ZRString& Cat(char ch);
    ZRString& Cat(const char* text);
    ZRString& Cat(const ZRString* text);
    ZRString& Catn(const char* text, unsigned short n);
    ZRString& Cpyn(const char* text, unsigned short n);
    ZRString& Pad(unsigned short n, char ch);
    // Appends text with quotes and backslashes escaped and control characters as "0xHH".
    ZRString& Cat(const char* text, ZRString_OPTS opts);
    ZRString& Cat(unsigned short value);
    ZRString& Cat(unsigned int value);
    ZRString& Cat(unsigned long value);
    ZRString& Cat(short value);
    ZRString& Cat(int value);
    ZRString& Cat(long value);
    ZRString& Cat(double value); // "%.6g"
    // "(x, y)" and "(x, y, z)", each coordinate "%.6g".
    ZRString& Cat(const ZRPoint2D& point);
    ZRString& Cat(const ZRPoint3D& point);
    ZRString& CatDouble(double value) { return Cat(value); }
    // value by the printf format, cut to 51 characters.
    ZRString& Cat(double value, const char* format);
    // Fixed point, rounded half away from zero; 0 decimals writes no point.
    ZRString& CatDouble(double value, unsigned short decimals);
    ZRString& CatMeters(double meters, unsigned short decimals);
    ZRString& CatCentimeters(double meters, unsigned short decimals);
    ZRString& CatMillimeters(double meters, unsigned short decimals);
    // Feet, inches and a reduced fraction of 1/denominator inch (32 when 0), e.g. 3' 3 3/8".
    ZRString& CatDisFeetInchesFrac(double meters, unsigned short denominator);
    // "%.6g" of a - b (flag) or b - a, then "r".
    ZRString& CatAngleRadian(double a, double b, bool flag);
    ZRString& CatRotationRadian(double a, double b, bool flag)
    {
        return CatAngleRadian(a, b, flag);
    }

    // Replaces the text by the formatted result and returns its length; a result of 1000
    // characters or more returns -1 and leaves the text unchanged.
    int printf(const char* format, ...) ZR_PRINTF_MEMBER(2, 3);
    int vprintf(const char* format, va_list args);

    static ZRString FromInt(int value);
    static ZRString FromDouble(double value);

    // Insertion before pos (pos equal to the length appends, beyond it changes nothing), cut
    // so that the length stays within 65535.
    void Ins(const char* text, unsigned short pos);
    void Ins(ZRString* text, unsigned short pos);
    void Ins(char ch, unsigned short pos, unsigned short n);
    void Del(unsigned short start, unsigned short n);
    void Trunc(unsigned short n);
    void Sub(unsigned short start, unsigned short n, ZRString* out) const;
    // Every oldCh becomes newCh; newCh 0 cuts the text at the first oldCh.
    void SwapChars(char newCh, char oldCh);
    void UpperCase() { MakeUpper(); }
    void LowerCase() { MakeLower(); }
    void StripLeading(char ch);
    void StripTrailing(char ch);
    void StripAll(char ch);
    void TrimAll();
    // Replaces C escape sequences (\n, \t, \x41, \101, \\ ...) by their characters.
    void Trans();
    void URLEncode();
    void URLDecode();
    // Two lower-case hexadecimal digits of the byte.
    static ZRString Char2Hex(char c);

    unsigned short FindFrst(char ch) const;
    unsigned short FindFrst(const char* text) const;
    unsigned short FindFrst(ZRString* text) const;
    unsigned short FindLast(const char* text) const;
    unsigned short FindLast(ZRString* text) const;
    // The n-th occurrence of ch counted from the end (n from 1).
    unsigned short FindLast(char ch, unsigned short n) const;
    unsigned short CountChar(char ch) const;
    // Field i (from 0) between separators; empty for a field that does not exist.
    ZRString GetField(char sep, int i) const;
    ZRString GetField(const char* sep, int i) const;
    // 1 plus the number of separators (the empty text has one field).
    int GetFieldCount(char sep) const;
    int GetFieldCount(const char* sep) const;
    bool IsInt() const;
    bool IsDouble() const;
    int ToInt() const;
    double ToDouble() const;

    // Splits at a drive ("C:"), the last '\' or '/', and the last dot of the file name; each
    // output that is given receives its part (directory with its separator, extension with its
    // dot).
    static void SplitPath(const ZRString& path, ZRString* drive, ZRString* dir, ZRString* name,
                          ZRString* ext);
    // Joins the parts; a directory without a closing separator gets a '/', an extension
    // without a dot gets one. At most 259 characters.
    static void MakePath(ZRString& out, const ZRString& drive, const ZRString& dir,
                         const ZRString& name, const ZRString& ext);

    // Places the text on the clipboard through the installed clipboard service.
    bool CopyToClipboard() const;

protected:
    ZRString(char* buffer, unsigned short size, const char* init);
    operator char*() const;

private:
    void LoadFormatted(unsigned int id, ...);
};
