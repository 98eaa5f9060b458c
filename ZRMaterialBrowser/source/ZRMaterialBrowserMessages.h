// The window messages of the material browser library.
#pragma once

#include "WinTypes.h"
#include "ZRMaterialBrowserExport.h"

// "ZRBN_BEGINDRAG": sent by the material buttons and statics to their parents when the user
// drags out of them; registered once when the library is loaded and kept for the run.
namespace zr
{
ZRMATERIALBROWSER_API UINT GetBeginDragMessage();
} // namespace zr
