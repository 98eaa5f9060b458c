// Conversions between UTF-8, Windows-1252, UTF-16 and UTF-32.
#include "ZRCodePage.h"

namespace zr
{
namespace
{
// Characters of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
const char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

const char32_t kInvalid = 0xFFFFFFFF;
const char32_t kReplacement = 0xFFFD;

// Decodes one character at pos and moves pos past it; a malformed sequence (overlong form,
// surrogate, value above U+10FFFF, cut short) gives kInvalid and moves on by one byte.
char32_t DecodeUtf8(std::string_view text, size_t& pos)
{
    unsigned char lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80)
    {
        ++pos;
        return lead;
    }
    int extra;
    char32_t value;
    char32_t minimum;
    if ((lead & 0xE0) == 0xC0)
    {
        extra = 1;
        value = lead & 0x1F;
        minimum = 0x80;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        extra = 2;
        value = lead & 0x0F;
        minimum = 0x800;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        extra = 3;
        value = lead & 0x07;
        minimum = 0x10000;
    }
    else
    {
        ++pos;
        return kInvalid;
    }
    if (pos + extra >= text.size())
    {
        ++pos;
        return kInvalid;
    }
    for (int i = 1; i <= extra; ++i)
    {
        unsigned char next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80)
        {
            ++pos;
            return kInvalid;
        }
        value = (value << 6) | (next & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
    {
        ++pos;
        return kInvalid;
    }
    pos += extra + 1;
    return value;
}

void AppendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80)
    {
        out += static_cast<char>(c);
    }
    else if (c < 0x800)
    {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else if (c < 0x10000)
    {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    else
    {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

int Cp1252Byte(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<int>(c);
    for (int i = 0; i < 32; ++i)
    {
        if (kCp1252High[i] == c)
            return 0x80 + i;
    }
    return -1;
}

void SetLost(bool* lost, bool value)
{
    if (lost)
        *lost = value;
}
} // namespace

std::string Utf8ToCp1252(std::string_view utf8, bool* lost)
{
    std::string out;
    out.reserve(utf8.size());
    bool anyLost = false;
    for (size_t pos = 0; pos < utf8.size();)
    {
        int byte = Cp1252Byte(DecodeUtf8(utf8, pos));
        if (byte < 0)
        {
            byte = '?';
            anyLost = true;
        }
        out += static_cast<char>(byte);
    }
    SetLost(lost, anyLost);
    return out;
}

std::string Cp1252ToUtf8(std::string_view cp1252)
{
    std::string out;
    out.reserve(cp1252.size() + cp1252.size() / 8);
    for (char ch : cp1252)
    {
        unsigned char byte = static_cast<unsigned char>(ch);
        AppendUtf8(out, byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80] : byte);
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16, bool* lost)
{
    std::string out;
    out.reserve(utf16.size());
    bool anyLost = false;
    for (size_t i = 0; i < utf16.size(); ++i)
    {
        char32_t c = utf16[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] <= 0xDFFF)
        {
            c = 0x10000 + ((c - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        }
        else if (c >= 0xD800 && c <= 0xDFFF)
        {
            c = kReplacement;
            anyLost = true;
        }
        AppendUtf8(out, c);
    }
    SetLost(lost, anyLost);
    return out;
}

std::u16string Utf8ToUtf16(std::string_view utf8, bool* lost)
{
    std::u16string out;
    out.reserve(utf8.size());
    bool anyLost = false;
    for (size_t pos = 0; pos < utf8.size();)
    {
        char32_t c = DecodeUtf8(utf8, pos);
        if (c == kInvalid)
        {
            c = kReplacement;
            anyLost = true;
        }
        if (c >= 0x10000)
        {
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
        else
        {
            out += static_cast<char16_t>(c);
        }
    }
    SetLost(lost, anyLost);
    return out;
}

std::string Utf32ToUtf8(std::u32string_view utf32, bool* lost)
{
    std::string out;
    out.reserve(utf32.size());
    bool anyLost = false;
    for (char32_t c : utf32)
    {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        {
            c = kReplacement;
            anyLost = true;
        }
        AppendUtf8(out, c);
    }
    SetLost(lost, anyLost);
    return out;
}

} // namespace zr
