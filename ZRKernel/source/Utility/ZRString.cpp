// The operations that ZRString adds to the framework string.
#include "ZRString.h"

#include "ZRTextBasics.h"

#include "CException.h"
#include "ZRClipboard.h"
#include "ZRCodePage.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "ZRResourceTable.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <locale.h>
#include <string>
#include <string_view>

constinit const ZRString ZRString::NullStr;

namespace
{
// Metres per inch. The unit definitions (ZRUnitDef::Inch) hold the same value.
const double kInch = 0.0254;

const unsigned short kNotFound = 0xFFFF;
const int kMaxLen = 0xFFFF;

unsigned short Position(int pos)
{
    return pos < 0 ? kNotFound : static_cast<unsigned short>(pos);
}

using zr::CLocale;

int HexValue(char c)
{
    return zr::HexDigitValue(c);
}

bool AllOf(const CString& text, int from, const char* allowed)
{
    for (int i = from; i < text.GetLength(); ++i)
    {
        if (!std::strchr(allowed, text.GetString()[i]) || text.GetString()[i] == 0)
            return false;
    }
    return true;
}

template <class Char> int WideLength(const Char* text, int limit)
{
    int n = 0;
    while (n < limit && text[n])
        ++n;
    return n;
}

CString FromUtf16(const char16_t* text, int limit)
{
    if (!text)
        return CString();
    std::string utf8 = zr::Utf16ToUtf8(std::u16string_view(text, WideLength(text, limit)));
    return CString(utf8.c_str());
}

CString FromWide(const wchar_t* text, int limit)
{
    if (!text)
        return CString();
    int n = WideLength(text, limit);
    if constexpr (sizeof(wchar_t) == 2)
        return FromUtf16(reinterpret_cast<const char16_t*>(text), n);
    else
    {
        std::u32string wide(text, text + n);
        return CString(zr::Utf32ToUtf8(wide).c_str());
    }
}
} // namespace

ZRString::ZRString(const wchar_t* text) : CString(FromWide(text, INT_MAX)) {}

ZRString::ZRString(const wchar_t* text, int n) : CString(FromWide(text, std::max(n, 0))) {}

ZRString::ZRString(const char16_t* text) : CString(FromUtf16(text, INT_MAX)) {}

ZRString::ZRString(const char16_t* text, int n) : CString(FromUtf16(text, std::max(n, 0))) {}

ZRString::ZRString(char* buffer, unsigned short size, const char* init) : CString(init)
{
    Preallocate(size);
}

ZRString& ZRString::operator=(const wchar_t* text)
{
    CString::operator=(FromWide(text, INT_MAX));
    return *this;
}

ZRString& ZRString::operator=(const char16_t* text)
{
    CString::operator=(FromUtf16(text, INT_MAX));
    return *this;
}

ZRString::operator char*() const
{
    // Callers write through this pointer, so the buffer must be this string's alone.
    ZRString* self = const_cast<ZRString*>(this);
    self->PrepareWrite(GetLength());
    return m_pchData;
}

void ZRString::LoadFormatted(unsigned int id, ...)
{
    CString format;
    if (!format.LoadString(id))
        return;
    va_list args;
    va_start(args, id);
    FormatV(format, args);
    va_end(args);
}

void ZRString::SetCh(unsigned short pos, char ch)
{
    SetAt(pos, ch);
}

void ZRString::SetAt(int pos, char ch)
{
    if (pos >= 0 && pos < GetLength())
        CString::SetAt(pos, ch);
}

ZRString& ZRString::Cat(char ch)
{
    *this += ch;
    return *this;
}

ZRString& ZRString::Cat(const char* text)
{
    *this += text;
    return *this;
}

ZRString& ZRString::Cat(const ZRString* text)
{
    if (text)
        *this += *text;
    return *this;
}

ZRString& ZRString::Catn(const char* text, unsigned short n)
{
    if (text)
        Append(text, static_cast<int>(strnlen(text, n)));
    return *this;
}

ZRString& ZRString::Cpyn(const char* text, unsigned short n)
{
    // The text may be part of this string: take it before emptying.
    ZRString copy(text, n);
    *this = copy;
    return *this;
}

ZRString& ZRString::Pad(unsigned short n, char ch)
{
    if (GetLength() < n && ch != 0)
        *this += CString(ch, n - GetLength());
    return *this;
}

ZRString& ZRString::Cat(const char* text, ZRString_OPTS opts)
{
    if (opts != ZRString_Escape || !text)
        return *this;
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char* p = text; *p; ++p)
    {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c == '"' || c == '\\')
        {
            out += '\\';
            out += static_cast<char>(c);
        }
        else if (c >= 0x20 && c <= 0x7F)
        {
            out += static_cast<char>(c);
        }
        else
        {
            // Bytes from 0x80 count as control characters here and are written "0x00".
            unsigned char v = c < 0x20 ? c : 0;
            out += "0x";
            out += kHex[v >> 4];
            out += kHex[v & 15];
        }
    }
    Append(out.data(), static_cast<int>(out.size()));
    return *this;
}

ZRString& ZRString::Cat(unsigned short value)
{
    return Cat(static_cast<unsigned long>(value));
}

ZRString& ZRString::Cat(unsigned int value)
{
    return Cat(static_cast<unsigned long>(value));
}

ZRString& ZRString::Cat(unsigned long value)
{
    AppendFormat("%lu", value);
    return *this;
}

ZRString& ZRString::Cat(short value)
{
    return Cat(static_cast<long>(value));
}

ZRString& ZRString::Cat(int value)
{
    return Cat(static_cast<long>(value));
}

ZRString& ZRString::Cat(long value)
{
    AppendFormat("%ld", value);
    return *this;
}

ZRString& ZRString::Cat(double value)
{
    AppendFormat("%.6g", value);
    return *this;
}

ZRString& ZRString::Cat(const ZRPoint2D& point)
{
    AppendFormat("(%.6g, %.6g)", point.x, point.y);
    return *this;
}

ZRString& ZRString::Cat(const ZRPoint3D& point)
{
    AppendFormat("(%.6g, %.6g, %.6g)", point.x, point.y, point.z);
    return *this;
}

ZRString& ZRString::Cat(double value, const char* format)
{
    if (!format)
        return *this;
    CString text;
    text.Format(format, value);
    Append(text, std::min(text.GetLength(), 51));
    return *this;
}

ZRString& ZRString::CatDouble(double value, unsigned short decimals)
{
    double scaled = std::fabs(value);
    for (unsigned short i = 0; i < decimals; ++i)
        scaled *= 10;
    scaled += 0.5;
    // The count is kept in 64 bits so that large values still come out right; what does not
    // fit (or is no number) is written by printf.
    if (!(scaled < 1.8e19))
    {
        AppendFormat("%.*f", static_cast<int>(decimals), value);
        return *this;
    }
    std::uint64_t n = static_cast<std::uint64_t>(scaled);
    if (n != 0 && value < 0)
        *this += '-';
    std::string digits = std::to_string(n);
    if (digits.size() < static_cast<size_t>(decimals) + 1)
        digits.insert(0, decimals + 1 - digits.size(), '0');
    if (decimals > 0)
        digits.insert(digits.size() - decimals, 1, '.');
    Append(digits.data(), static_cast<int>(digits.size()));
    return *this;
}

ZRString& ZRString::CatMeters(double meters, unsigned short decimals)
{
    CatDouble(meters, decimals);
    return Cat("m");
}

ZRString& ZRString::CatCentimeters(double meters, unsigned short decimals)
{
    CatDouble(meters * 100, decimals);
    return Cat("cm");
}

ZRString& ZRString::CatMillimeters(double meters, unsigned short decimals)
{
    CatDouble(meters * 1000, decimals);
    return Cat("mm");
}

ZRString& ZRString::CatDisFeetInchesFrac(double meters, unsigned short denominator)
{
    if (meters < 0)
    {
        *this += '-';
        meters = -meters;
    }
    std::uint32_t d = denominator ? denominator : 32;
    double count = d * meters / kInch + 0.5;
    // Counts of 1/d inch are 32-bit; a length beyond that range (or no number) is cut to it.
    std::uint32_t u = 0;
    if (count >= 4294967295.0)
        u = 4294967295u;
    else if (count >= 0)
        u = static_cast<std::uint32_t>(count);
    std::uint32_t feet = u / (12 * d);
    u -= 12 * d * feet;
    std::uint32_t inches = u / d;
    std::uint32_t f = u - inches * d;
    std::uint32_t num = f;
    std::uint32_t den = d;
    if (f != 0)
    {
        std::uint32_t a = f;
        std::uint32_t b = d;
        while (b != 0)
        {
            std::uint32_t t = a % b;
            a = b;
            b = t;
        }
        num = f / a;
        den = d / a;
    }
    if (feet > 0)
    {
        Cat(static_cast<unsigned long>(feet));
        if (inches > 0)
        {
            *this += "' ";
            Cat(static_cast<unsigned long>(inches));
            *this += f == 0 ? '"' : ' ';
        }
        else if (f == 0)
        {
            *this += '\'';
            return *this;
        }
        else
        {
            *this += "' ";
        }
    }
    else if (inches > 0)
    {
        Cat(static_cast<unsigned long>(inches));
        if (f == 0)
        {
            *this += '"';
            return *this;
        }
        *this += ' ';
    }
    else if (f == 0)
    {
        *this += "0\"";
        return *this;
    }
    if (f != 0)
        AppendFormat("%u/%u\"", num, den);
    return *this;
}

ZRString& ZRString::CatAngleRadian(double a, double b, bool flag)
{
    AppendFormat("%.6gr", flag ? a - b : b - a);
    return *this;
}

int ZRString::printf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    int n = vprintf(format, args);
    va_end(args);
    return n;
}

int ZRString::vprintf(const char* format, va_list args)
{
    CString text;
    try
    {
        text.FormatV(format, args);
    }
    catch (const CInvalidArgException&)
    {
        return -1;
    }
    if (text.GetLength() > 999)
        return -1;
    CString::operator=(std::move(text));
    return GetLength();
}

ZRString ZRString::FromInt(int value)
{
    ZRString text;
    text.Cat(value);
    return text;
}

ZRString ZRString::FromDouble(double value)
{
    ZRString text;
    text.Cat(value);
    return text;
}

void ZRString::Ins(const char* text, unsigned short pos)
{
    if (!text || pos > GetLength())
        return;
    int room = std::max(kMaxLen - GetLength(), 0);
    std::string part(text, strnlen(text, static_cast<size_t>(room)));
    Insert(pos, part.c_str());
}

void ZRString::Ins(ZRString* text, unsigned short pos)
{
    if (text)
        Ins(static_cast<const char*>(*text), pos);
}

void ZRString::Ins(char ch, unsigned short pos, unsigned short n)
{
    if (ch == 0 || pos > GetLength())
        return;
    int count = std::min<int>(n, std::max(kMaxLen - GetLength(), 0));
    Insert(pos, std::string(static_cast<size_t>(count), ch).c_str());
}

void ZRString::Del(unsigned short start, unsigned short n)
{
    if (start < GetLength())
        Delete(start, n);
}

void ZRString::Trunc(unsigned short n)
{
    if (n < GetLength())
        Delete(n, GetLength() - n);
}

void ZRString::Sub(unsigned short start, unsigned short n, ZRString* out) const
{
    if (!out)
        return;
    if (start >= GetLength())
        out->Empty();
    else
        *out = Mid(start, n);
}

void ZRString::SwapChars(char newCh, char oldCh)
{
    if (newCh != 0)
    {
        Replace(oldCh, newCh);
        return;
    }
    int pos = Find(oldCh);
    if (pos >= 0)
        Delete(pos, GetLength() - pos);
}

void ZRString::StripLeading(char ch)
{
    TrimLeft(ch);
}

void ZRString::StripTrailing(char ch)
{
    TrimRight(ch);
}

void ZRString::StripAll(char ch)
{
    TrimLeft(ch);
    TrimRight(ch);
}

void ZRString::TrimAll()
{
    TrimLeft();
    TrimRight();
}

void ZRString::Trans()
{
    if (IsEmpty())
        return;
    enum State
    {
        Plain,
        Escape,
        Octal1,
        Octal2,
        Hex0,
        Hex1
    };
    State state = Plain;
    unsigned value = 0;
    std::string out;
    const char* text = GetString();
    int length = GetLength();
    for (int i = 0; i < length; ++i)
    {
        char c = text[i];
        switch (state)
        {
        case Plain:
            if (c == '\\')
                state = Escape;
            else
                out += c;
            break;
        case Escape:
            state = Plain;
            if (c >= '0' && c <= '7')
            {
                value = static_cast<unsigned>(c - '0');
                state = Octal1;
            }
            else if (c == 'x' || c == 'X')
            {
                state = Hex0;
            }
            else
            {
                switch (c)
                {
                case 'a':
                    out += '\a';
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'v':
                    out += '\v';
                    break;
                default:
                    out += c;
                    break;
                }
            }
            break;
        case Octal1:
        case Octal2:
            if (c >= '0' && c <= '7')
            {
                value = (value * 8 + static_cast<unsigned>(c - '0')) & 0xFF;
                if (state == Octal2)
                {
                    out += static_cast<char>(value);
                    state = Plain;
                }
                else
                {
                    state = Octal2;
                }
            }
            else
            {
                out += static_cast<char>(value);
                state = Plain;
                --i; // examined again in Plain
            }
            break;
        case Hex0:
            if (HexValue(c) >= 0)
            {
                value = static_cast<unsigned>(HexValue(c));
                state = Hex1;
            }
            else
            {
                // "\x" without a digit stands for the letter itself.
                out += text[i - 1];
                state = Plain;
                --i;
            }
            break;
        case Hex1:
            state = Plain;
            if (HexValue(c) >= 0)
            {
                out += static_cast<char>(value * 16 + static_cast<unsigned>(HexValue(c)));
            }
            else
            {
                out += static_cast<char>(value);
                --i;
            }
            break;
        }
    }
    if (state == Hex1 || state == Octal1 || state == Octal2)
        out += static_cast<char>(value);
    else if (state == Hex0)
        out += text[length - 1];
    CString::operator=(CString(out.data(), static_cast<int>(out.size())));
}

namespace
{
// Puts bytes into a text as they are, zero bytes included.
void AssignBytes(CString& text, const std::string& bytes)
{
    if (bytes.empty())
    {
        text.Empty();
        return;
    }
    char* buffer = text.GetBufferSetLength(static_cast<int>(bytes.size()));
    std::memcpy(buffer, bytes.data(), bytes.size());
}
} // namespace

void ZRString::URLEncode()
{
    std::string out;
    const char* text = GetString();
    for (int i = 0; i < GetLength(); ++i)
    {
        char c = text[i];
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
            (c != 0 && std::strchr("~!*()'", c)))
        {
            out += c;
        }
        else
        {
            out += '%';
            out += Char2Hex(c).GetString();
        }
    }
    AssignBytes(*this, out);
}

void ZRString::URLDecode()
{
    if (GetLength() < 3)
        return;
    // One pass from left to right: each escape is decoded once, so "%2541" gives "%41" and
    // decoding what URLEncode wrote gives back the original bytes, a zero byte included.
    const char* text = GetString();
    const int length = GetLength();
    std::string out;
    out.reserve(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i)
    {
        const int high = i + 2 < length ? HexValue(text[i + 1]) : -1;
        const int low = i + 2 < length ? HexValue(text[i + 2]) : -1;
        if (text[i] == '%' && high >= 0 && low >= 0)
        {
            out += static_cast<char>(high * 16 + low);
            i += 2;
        }
        else
            out += text[i];
    }
    AssignBytes(*this, out);
}

ZRString ZRString::Char2Hex(char c)
{
    static const char kHex[] = "0123456789abcdef";
    unsigned char b = static_cast<unsigned char>(c);
    char digits[3] = {kHex[b >> 4], kHex[b & 15], 0};
    return ZRString(digits);
}

unsigned short ZRString::FindFrst(char ch) const
{
    return Position(Find(ch));
}

unsigned short ZRString::FindFrst(const char* text) const
{
    return text ? Position(Find(text)) : kNotFound;
}

unsigned short ZRString::FindFrst(ZRString* text) const
{
    return text ? FindFrst(static_cast<const char*>(*text)) : kNotFound;
}

unsigned short ZRString::FindLast(const char* text) const
{
    if (!text || !*text)
        return kNotFound;
    size_t pos = std::string_view(GetString(), static_cast<size_t>(GetLength())).rfind(text);
    return pos == std::string_view::npos ? kNotFound : static_cast<unsigned short>(pos);
}

unsigned short ZRString::FindLast(ZRString* text) const
{
    return text ? FindLast(static_cast<const char*>(*text)) : kNotFound;
}

unsigned short ZRString::FindLast(char ch, unsigned short n) const
{
    if (ch == 0 || n == 0)
        return kNotFound;
    for (int i = GetLength() - 1; i >= 0; --i)
    {
        if (GetString()[i] == ch && --n == 0)
            return static_cast<unsigned short>(i);
    }
    return kNotFound;
}

unsigned short ZRString::CountChar(char ch) const
{
    return static_cast<unsigned short>(std::count(GetString(), GetString() + GetLength(), ch));
}

// Separators are whole UTF-8 sequences, so a byte search never splits a character.
ZRString ZRString::GetField(char sep, int i) const
{
    char text[2] = {sep, 0};
    return GetField(text, i);
}

ZRString ZRString::GetField(const char* sep, int i) const
{
    if (i < 0)
        return ZRString();
    int sepLength = sep ? static_cast<int>(std::strlen(sep)) : 0;
    if (sepLength == 0)
        return i == 0 ? *this : ZRString();
    int start = 0;
    for (int field = 0; field < i; ++field)
    {
        int hit = Find(sep, start);
        if (hit < 0)
            return ZRString();
        start = hit + sepLength;
    }
    int end = Find(sep, start);
    return Mid(start, (end < 0 ? GetLength() : end) - start);
}

int ZRString::GetFieldCount(char sep) const
{
    char text[2] = {sep, 0};
    return GetFieldCount(text);
}

int ZRString::GetFieldCount(const char* sep) const
{
    int sepLength = sep ? static_cast<int>(std::strlen(sep)) : 0;
    if (sepLength == 0)
        return 1;
    int count = 1;
    for (int hit = Find(sep, 0); hit >= 0; hit = Find(sep, hit + sepLength))
        ++count;
    return count;
}

bool ZRString::IsInt() const
{
    ZRString text(*this);
    text.TrimAll();
    int from = text[0] == '+' || text[0] == '-' ? 1 : 0;
    return text.GetLength() > from && AllOf(text, from, "0123456789");
}

bool ZRString::IsDouble() const
{
    ZRString text(*this);
    text.TrimAll();
    int from = text[0] == '+' || text[0] == '-' ? 1 : 0;
    return text.GetLength() > from && AllOf(text, from, "0123456789.") && text.CountChar('.') == 1;
}

int ZRString::ToInt() const
{
    // atoi, without its undefined result for numbers out of range.
    long value = std::strtol(GetString(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}

double ZRString::ToDouble() const
{
    return strtod_l(GetString(), nullptr, CLocale());
}

void ZRString::SplitPath(const ZRString& path, ZRString* drive, ZRString* dir, ZRString* name,
                         ZRString* ext)
{
    std::string_view rest(path.GetString(), static_cast<size_t>(path.GetLength()));
    std::string_view drivepart;
    if (rest.size() >= 2 && rest[1] == ':')
    {
        drivepart = rest.substr(0, 2);
        rest.remove_prefix(2);
    }
    size_t sep = rest.find_last_of("\\/");
    std::string_view dirpart = sep == std::string_view::npos ? "" : rest.substr(0, sep + 1);
    std::string_view file = sep == std::string_view::npos ? rest : rest.substr(sep + 1);
    size_t dot = file.rfind('.');
    std::string_view namepart = dot == std::string_view::npos ? file : file.substr(0, dot);
    std::string_view extpart = dot == std::string_view::npos ? "" : file.substr(dot);
    auto put = [](ZRString* out, std::string_view part)
    {
        if (out)
            *out = ZRString(part.data(), static_cast<int>(std::min<size_t>(part.size(), 255)));
    };
    put(drive, drivepart);
    put(dir, dirpart);
    put(name, namepart);
    put(ext, extpart);
}

void ZRString::MakePath(ZRString& out, const ZRString& drive, const ZRString& dir,
                        const ZRString& name, const ZRString& ext)
{
    ZRString path;
    if (!drive.IsEmpty())
    {
        path += drive[0];
        path += ':';
    }
    if (!dir.IsEmpty())
    {
        path += dir;
        char last = dir[dir.GetLength() - 1];
        if (last != '/' && last != '\\')
            path += '/';
    }
    path += name;
    if (!ext.IsEmpty())
    {
        if (ext[0] != '.')
            path += '.';
        path += ext;
    }
    path.Trunc(259);
    out = path;
}

bool ZRString::CopyToClipboard() const
{
    zr::ClipboardService* service = zr::GetClipboardService();
    return service && service->SetText(GetString(), static_cast<size_t>(GetLength()));
}
