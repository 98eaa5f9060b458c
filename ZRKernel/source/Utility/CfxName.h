// New identifiers and numbered names: GUIDs in value and text form, names numbered in
// brackets ("Wall (2)") for visible copies and behind a tilde ("Wall~1") for hidden ones.
#pragma once

#include "ZRKernelExport.h"

struct GUID;
class ZRString;

// A new random GUID. The GUID is cleared first; false when no GUID could be made (the GUID then
// holds zero).
ZRKERNEL_API bool CfxGenGuid(GUID& guid);
// The same as text "{XXXXXXXX-XXXX-xxxx-XXXX-XXXXXXXXXXXX}": 38 characters, hexadecimal in
// upper case except the third group, which is in lower case. On failure the text is unchanged.
ZRKERNEL_API bool CfxGenGuid(ZRString& text);

// The next bracket-numbered name: when the last "(" is followed, at least two characters later,
// by the last ")", the text before the "(" and the number between them plus one in brackets
// ("Wall (2)" -> "Wall (3)"; text after the ")" is dropped; a text that is not a number counts
// as 0); otherwise the name followed by " (2)". A null name counts as empty.
ZRKERNEL_API ZRString CfxIncreaseName(const char* name);
// The name without its bracket number (same test as above) and without the white space before
// it; a name without one comes back unchanged.
ZRKERNEL_API ZRString CfxFilterBaseName(const char* name);
// The next tilde-numbered name: the text before the last "~" and the number after it plus one
// ("Layer~1" -> "Layer~2"); without a "~" the name followed by "~1".
ZRKERNEL_API ZRString CfxIncreaseHiddenName(const char* name);
// The text before the last "~", or the name unchanged when it has none.
ZRKERNEL_API ZRString CfxFilterHiddenName(const char* name);
