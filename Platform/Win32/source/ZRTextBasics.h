// Locale-independent text basics shared by the string, settings, file and formula code.
#pragma once

#include "PlatformWin32Export.h"

#include <locale.h>

namespace zr
{
// The "C" locale, for formatting and reading numbers with a decimal point whatever the
// process locale is (the window toolkit may switch LC_NUMERIC to a decimal comma).
PLATFORM_WIN32_API locale_t CLocale();

// The value of a hexadecimal digit of either case, or -1 for any other character.
PLATFORM_WIN32_API int HexDigitValue(char c);
} // namespace zr
