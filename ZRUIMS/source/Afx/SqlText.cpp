// Text helpers of the SQLite access layer.
#include "SqlText.h"

#include "CfxFile.h"
#include "ZRCodePage.h"

#include <cctype>
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace
{

// The C locale as a handle, for the parsing functions that take one; made once and kept for
// the life of the process.
locale_t SqlCLocale()
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

} // namespace

namespace sql
{

ZRString integerText(int64_t value)
{
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return ZRString(buffer, static_cast<int>(result.ptr - buffer));
}

ZRString quoteText(const ZRString& text)
{
    ZRString out(text);
    out.Replace("'", "''");
    return out;
}

ZRString trimmed(const ZRString& text)
{
    const char* begin = text;
    const char* end = begin + text.GetLength();
    while (begin < end && std::isspace(static_cast<unsigned char>(*begin)))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(end[-1])))
        --end;
    return ZRString(begin, static_cast<int>(end - begin));
}

ZRString quoteIdentifier(const ZRString& name)
{
    ZRString inner(name);
    inner.Replace("\"", "\"\"");
    return ZRString("\"") + inner + "\"";
}

ZRString realText(double value)
{
    // to_chars is exact and ignores the locale, so the text equals printf's "%0.8f" in the C
    // locale even while the process runs with a decimal comma.
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed, 8);
    if (result.ec != std::errc())
        return ZRString();
    return ZRString(buffer, static_cast<int>(result.ptr - buffer));
}

double leadingReal(const char* text)
{
    if (!text)
        return 0.0;
    locale_t c = SqlCLocale();
    return c ? strtod_l(text, nullptr, c) : std::strtod(text, nullptr);
}

int64_t leadingInteger(const char* text)
{
    if (!text)
        return 0;
    return std::strtoll(text, nullptr, 10);
}

std::string toStoredText(const char* utf8, size_t length)
{
    bool lost = false;
    std::string stored = zr::Utf8ToCp1252(std::string_view(utf8, length), &lost);
    if (lost)
        return std::string(utf8, length);
    return stored;
}

ZRString fromStoredText(const char* stored, size_t length)
{
    const std::string copy(stored, length);
    bool byteOrderMark = false;
    if (copy.find('\0') != std::string::npos || CfxCheckForUTF8(copy.c_str(), byteOrderMark))
        return ZRString(copy.data(), static_cast<int>(copy.size()));
    const std::string utf8 = zr::Cp1252ToUtf8(copy);
    return ZRString(utf8.data(), static_cast<int>(utf8.size()));
}

} // namespace sql
