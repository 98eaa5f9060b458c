// Free helper functions of the user-interface library that plug-ins call for small jobs.
#pragma once

#include "ZRUIMSExport.h"

class ZRString;

// When the text contains a ".", removes the trailing "0" characters and then a trailing ".":
// "12.500" gives "12.5", "3.000" gives "3"; "1200" stays as it is.
ZRUIMS_API void CfxRemoveTrailingZeros(ZRString& text);
