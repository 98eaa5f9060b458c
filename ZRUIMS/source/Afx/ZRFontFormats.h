// Which installed font families are TrueType fonts, as fontconfig reports their formats.
#pragma once

#include "ZRUIMSExport.h"

#include <set>
#include <string>

namespace zr
{
// The family names (every name a font gives, UTF-8, in lower case) of the installed fonts whose
// format is "TrueType", read once per process (as the toolkit lists the families once). Empty
// when fontconfig cannot be read.
ZRUIMS_API std::set<std::string> TrueTypeFamilies();
// The family's name in the form TrueTypeFamilies holds it.
ZRUIMS_API std::string FontFamilyKey(const char* family);
} // namespace zr
