// Value-text helpers of the macro evaluator.
#include "EvaluatorText.h"

#include "CfxInterfaceUtility.h"
#include "ZRTextBasics.h"

#include <cstdint>
#include <cstdlib>

namespace zr::evaluator
{
double CAtof(const char* text)
{
    // Only the decimal form counts (white space, sign, digits, point, exponent): hexadecimal,
    // "inf" and "nan" are no numbers of the language. The process locale may use a decimal
    // comma (GTK sets it); value texts never do.
    const char* p = text;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        ++p;
    const char* start = p;
    if (*p == '+' || *p == '-')
        ++p;
    bool digits = false;
    while (*p >= '0' && *p <= '9')
        ++p, digits = true;
    if (*p == '.')
        ++p;
    while (*p >= '0' && *p <= '9')
        ++p, digits = true;
    if (!digits)
        return 0.0;
    if (*p == 'e' || *p == 'E')
    {
        const char* exponent = p + 1;
        if (*exponent == '+' || *exponent == '-')
            ++exponent;
        if (*exponent >= '0' && *exponent <= '9')
        {
            p = exponent;
            while (*p >= '0' && *p <= '9')
                ++p;
        }
    }
    const std::string number(start, p);
    return strtod_l(number.c_str(), nullptr, zr::CLocale());
}

int CAtoi(const char* text)
{
    // atoi's reading, with values beyond 32 bits held at the nearest limit instead of
    // undefined behaviour.
    const long long value = std::strtoll(text, nullptr, 10);
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int>(value);
}

ZRString NumberText(double value)
{
    ZRString text;
    text.Format("%lf", value);
    CfxRemoveTrailingZeros(text);
    return text;
}

namespace
{
// The length of the UTF-8 sequence that starts at p, or 1 when none valid starts there.
int EvaluatorSequenceLength(const unsigned char* p, int remaining)
{
    const unsigned char c = p[0];
    int length = 1;
    if (c >= 0xC2 && c <= 0xDF)
        length = 2;
    else if (c >= 0xE0 && c <= 0xEF)
        length = 3;
    else if (c >= 0xF0 && c <= 0xF4)
        length = 4;
    if (length > remaining)
        return 1;
    for (int i = 1; i < length; ++i)
        if ((p[i] & 0xC0) != 0x80)
            return 1;
    return length;
}
} // namespace

std::vector<int> CharOffsets(const ZRString& text)
{
    std::vector<int> offsets;
    const auto* p = reinterpret_cast<const unsigned char*>(text.GetString());
    const int length = text.GetLength();
    offsets.reserve(length + 1);
    for (int i = 0; i < length;)
    {
        offsets.push_back(i);
        i += EvaluatorSequenceLength(p + i, length - i);
    }
    offsets.push_back(length);
    return offsets;
}

int CharCount(const ZRString& text)
{
    return static_cast<int>(CharOffsets(text).size()) - 1;
}

ZRString CharMid(const ZRString& text, int first, int count)
{
    const std::vector<int> offsets = CharOffsets(text);
    const int chars = static_cast<int>(offsets.size()) - 1;
    if (first < 0)
        first = 0;
    if (first >= chars)
        return ZRString();
    int last = chars;
    if (count >= 0 && count < chars - first)
        last = first + count;
    return text.Mid(offsets[first], offsets[last] - offsets[first]);
}

int CharIndexOfByte(const ZRString& text, int byteOffset)
{
    const std::vector<int> offsets = CharOffsets(text);
    int index = 0;
    while (index + 1 < static_cast<int>(offsets.size()) && offsets[index + 1] <= byteOffset)
        ++index;
    return index;
}
} // namespace zr::evaluator
