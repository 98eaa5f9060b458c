// CfxMergeMenu: merging one menu into another.
#pragma once

#include "ZRUIMSExport.h"

class CMenu;

// Appends the entries of added to destination. At top level a popup joins the destination's
// popup whose text is the same apart from "&" (after a separator), and a new popup goes before
// the first of "Window", "?" and "Help"; below top level everything is appended after a
// separator. False when an entry could not be added.
ZRUIMS_API bool CfxMergeMenu(CMenu* destination, const CMenu* added, bool topLevel);
