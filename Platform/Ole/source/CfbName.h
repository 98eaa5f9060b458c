// Element names of compound files: UTF-8 to UTF-16 conversion, validity and the case rule.
#pragma once

#include "OleTypes.h"

#include <string>
#include <string_view>

namespace zr::cfb
{

// Longest name in UTF-16 code units (the directory entry holds 32 with the terminator).
inline constexpr std::size_t kMaxNameLength = 31;

// Converts UTF-8 to UTF-16; false on malformed input.
bool Utf8ToUtf16(std::string_view text, std::u16string& out);
// Converts UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);

// Upper case of one UTF-16 code unit as the format compares names (simple case mapping of
// the Latin, Greek and Cyrillic letters; other units stay as they are).
char16_t UpperCase(char16_t c);
// The key under which a name is compared: every unit in upper case.
std::u16string NameKey(std::u16string_view name);

// The directory order of the format: shorter names first, then unit by unit of the keys.
struct NameKeyLess
{
    bool operator()(const std::u16string& a, const std::u16string& b) const
    {
        if (a.size() != b.size())
            return a.size() < b.size();
        return a < b;
    }
};

// Checks a name given at the interface and converts it: STG_E_INVALIDPOINTER for null,
// STG_E_INVALIDNAME when it is empty, malformed, too long or holds '/', '\', ':' or '!'.
HRESULT CheckName(const char* name, std::u16string& out);

} // namespace zr::cfb
