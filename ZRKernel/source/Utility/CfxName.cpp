// New identifiers and numbered names.
#include "CfxName.h"

#include "OleTypes.h"
#include "ZRString.h"

#include <uuid.h>

#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace
{
// The number of a numbered name, read as the C library reads an integer (leading blanks, a
// sign, digits; anything else ends it, and no digits give 0). It is read in 64 bits, where
// strtoll saturates, and the next number is formed there too, so a long run of digits can
// neither overflow the reading nor the increment.
std::string NextNumber(std::string_view text)
{
    std::string digits(text);
    long long n = std::strtoll(digits.c_str(), nullptr, 10);
    if (n < LLONG_MAX)
        ++n;
    return std::to_string(n);
}

std::string_view View(const char* name)
{
    return name ? std::string_view(name) : std::string_view();
}

// Positions of the last "(" and the last ")" when at least one character lies between them.
bool FindBracketNumber(std::string_view name, size_t& open, size_t& close)
{
    open = name.rfind('(');
    close = name.rfind(')');
    return open != std::string_view::npos && close != std::string_view::npos && close >= open + 2;
}

ZRString Text(const std::string& text)
{
    return ZRString(text.c_str(), static_cast<int>(text.size()));
}
} // namespace

bool CfxGenGuid(GUID& guid)
{
    guid = GUID{};
    uuid_t bytes;
    uuid_generate_random(bytes);
    // A UUID's bytes are in network order; the GUID's first three fields are numbers.
    guid.Data1 = (uint32_t(bytes[0]) << 24) | (uint32_t(bytes[1]) << 16) |
                 (uint32_t(bytes[2]) << 8) | bytes[3];
    guid.Data2 = static_cast<uint16_t>((bytes[4] << 8) | bytes[5]);
    guid.Data3 = static_cast<uint16_t>((bytes[6] << 8) | bytes[7]);
    std::memcpy(guid.Data4, bytes + 8, 8);
    return !(guid == GUID{});
}

bool CfxGenGuid(ZRString& text)
{
    GUID guid;
    if (!CfxGenGuid(guid))
        return false;
    // The third group in lower case is the form stored names already carry.
    text.Format("{%08X-%04X-%04x-%02X%02X-%02X%02X%02X%02X%02X%02X}", unsigned(guid.Data1),
                unsigned(guid.Data2), unsigned(guid.Data3), guid.Data4[0], guid.Data4[1],
                guid.Data4[2], guid.Data4[3], guid.Data4[4], guid.Data4[5], guid.Data4[6],
                guid.Data4[7]);
    return true;
}

ZRString CfxIncreaseName(const char* name)
{
    std::string_view text = View(name);
    size_t open, close;
    if (!FindBracketNumber(text, open, close))
        return Text(std::string(text) + " (2)");
    return Text(std::string(text.substr(0, open)) + "(" +
                NextNumber(text.substr(open + 1, close - open - 1)) + ")");
}

ZRString CfxFilterBaseName(const char* name)
{
    std::string_view text = View(name);
    size_t open, close;
    if (!FindBracketNumber(text, open, close))
        return Text(std::string(text));
    std::string_view base = text.substr(0, open);
    while (!base.empty() && std::isspace(static_cast<unsigned char>(base.back())))
        base.remove_suffix(1);
    return Text(std::string(base));
}

ZRString CfxIncreaseHiddenName(const char* name)
{
    std::string_view text = View(name);
    size_t tilde = text.rfind('~');
    if (tilde == std::string_view::npos)
        return Text(std::string(text) + "~1");
    return Text(std::string(text.substr(0, tilde)) + "~" + NextNumber(text.substr(tilde + 1)));
}

ZRString CfxFilterHiddenName(const char* name)
{
    std::string_view text = View(name);
    size_t tilde = text.rfind('~');
    return Text(std::string(tilde == std::string_view::npos ? text : text.substr(0, tilde)));
}
