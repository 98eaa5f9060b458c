// Text conversion between UTF-8 (the program's own text), Windows-1252 (the original file
// formats) and UTF-16 / UTF-32.
#pragma once

#include "PlatformWin32Export.h"

#include <string>
#include <string_view>

namespace zr
{

// UTF-8 to Windows-1252. A character the code page lacks, and every byte that is not valid
// UTF-8, becomes '?'; *lost (when given) is set to true when that happened, else false.
PLATFORM_WIN32_API std::string Utf8ToCp1252(std::string_view utf8, bool* lost = nullptr);

// Windows-1252 to UTF-8; every byte has a character (the five unassigned bytes 0x81, 0x8D,
// 0x8F, 0x90 and 0x9D stand for the control characters of the same number), so nothing is
// lost and Utf8ToCp1252 gives the bytes back.
PLATFORM_WIN32_API std::string Cp1252ToUtf8(std::string_view cp1252);

// UTF-16 to UTF-8; an unpaired surrogate becomes U+FFFD and sets *lost.
PLATFORM_WIN32_API std::string Utf16ToUtf8(std::u16string_view utf16, bool* lost = nullptr);

// UTF-8 to UTF-16; bytes that are not valid UTF-8 become U+FFFD and set *lost.
PLATFORM_WIN32_API std::u16string Utf8ToUtf16(std::string_view utf8, bool* lost = nullptr);

// UTF-32 (wchar_t text on Linux) to UTF-8; a value that is no character (a surrogate or
// above U+10FFFF) becomes U+FFFD and sets *lost.
PLATFORM_WIN32_API std::string Utf32ToUtf8(std::u32string_view utf32, bool* lost = nullptr);

} // namespace zr
