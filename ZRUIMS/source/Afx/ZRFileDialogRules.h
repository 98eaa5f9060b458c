// The rules of the file dialogs that need no window: remembered folders, file types from
// filters and extensions, completed export names, the remembered rectangle text, the position
// kept on the screen and the place of the options button.
#pragma once

#include "WinTypes.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

namespace zr
{
// Where file dialogs keep their last folders (value: the directory key) and their rectangles
// and file types (values: the directory key, and the key followed by "Filter").
constexpr const char* kFileDialogFolderKey = "Common\\Directories";
constexpr const char* kFileDialogKey = "Velmora\\Settings\\Dialogs";

// The path before its last separator ('\' or '/'): a file path gives its folder, a folder path
// without a trailing separator its parent. False (folder unchanged) for a path without one.
ZRUIMS_API bool CutAtLastSeparator(const ZRString& path, ZRString& folder);

// Filters are pairs of description and pattern, each followed by '|' ("Bitmap|*.bmp|JPEG|*.jpg|").
// The pattern of pair `index` (1 for the first); empty when there is no such pair.
ZRUIMS_API ZRString FilterPatternAt(const char* filter, int index);
// The first pair whose pattern, after its first '.', equals the extension without regard to
// case (1 for the first pair); -1 when none does.
ZRUIMS_API int FilterIndexOfExtension(const char* filter, const char* extension);
// The pair a chosen file's extension selects: as FilterIndexOfExtension, but 0 when no pair or
// more than one pair matches (the type then stays as it was).
ZRUIMS_API int UniqueFilterIndexOfExtension(const char* filter, const char* extension);

// The typed name of an export: a name with an extension after its last separator that some
// pattern matches keeps its name and selects that pair (typeIndex). Otherwise, when the current
// type has a pattern, the name loses an extension of up to three characters and takes the
// pattern's place of every '*' ("plan" with "*.dxf" gives "plan.dxf"). The whole name is kept,
// however long.
ZRUIMS_API ZRString CompleteExportName(const ZRString& typed, const char* filter, int& typeIndex);

// A rectangle text "left;top;right;bottom": applied only when it splits into four parts, each
// read by plain decimal conversion (no number gives 0).
ZRUIMS_API bool ParseRectangleText(const char* text, RECT& rect);
ZRUIMS_API ZRString FormatRectangleText(const RECT& rect);

// Where a remembered window goes on a screen of the size: a negative left or top becomes 0, a
// right edge beyond the width moves it left by the overlap, a bottom edge beyond the height
// moves it up by the overlap.
ZRUIMS_API POINT KeepOnScreen(const RECT& remembered, SIZE screen);

// The options button of an options file dialog: it takes the Cancel button's size and top, one
// button width and 4 pixels left of Cancel; the file name and type boxes keep their left edge
// and get the width 2 x cancel.left - cancel.right - box.left - 8, so that they end 8 pixels
// before one button width left of Cancel. Client coordinates.
struct OptionsButtonPlace
{
    int boxWidth;
    RECT button;
};
ZRUIMS_API OptionsButtonPlace PlaceOptionsButton(const RECT& fileNameBox, const RECT& cancel);
} // namespace zr
