// The placement texts that resizing dialogs and property sheets keep in the settings, and the
// fitting of a stored placement to the screen.
#pragma once

#include "WinTypes.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

namespace zr
{
// Where the placements of resizing dialogs, sheets and file dialogs are kept.
constexpr const char* kDialogPlacementKey = "Velmora\\Settings\\Dialogs";

// A dialog's stored placement, "left;top;width;height;show command;visible". Fields that are
// missing keep these defaults.
struct DialogPlacement
{
    // The rectangle fields were all read; only then do left, top, width and height count.
    bool hasRect = false;
    int left = -1;
    int top = -1;
    int width = 0;
    int height = 0;
    int showCommand = -1;
    int visible = 1;

    // A stored size to apply: a rectangle with a width and height above 0.
    bool HasSize() const { return hasRect && width > 0 && height > 0; }
    // A stored position to apply (with the restore-position switch).
    bool HasPosition() const { return hasRect && left != -1 && top != -1; }
};

// Reads a dialog's placement text. The rectangle counts only when its four fields are there
// and each is a decimal integer (a text of three fields, or one with a field that is no
// number, leaves the rectangle out); the show command and visible fields count each when they
// are there and are numbers.
ZRUIMS_API DialogPlacement ParseDialogPlacement(const char* text);
// "%d;%d;%d;%d;%d;%d".
ZRUIMS_API ZRString FormatDialogPlacement(const RECT& window, int showCommand, bool visible);

// Reads a sheet's placement text "left;top;width;height" into a window rectangle; false when
// the four fields are not all decimal integers or the width or height is not above 0.
ZRUIMS_API bool ParseSheetPlacement(const char* text, RECT& window);
// "%d;%d;%d;%d".
ZRUIMS_API ZRString FormatSheetPlacement(const RECT& window);

// The stored size limited to the full-screen client size.
ZRUIMS_API SIZE LimitToFullScreen(SIZE size, SIZE fullScreen);
// The overlap of two rectangles; false when they do not overlap (the result is then empty).
ZRUIMS_API bool IntersectRects(const RECT& a, const RECT& b, RECT& overlap);
// The rectangle at topLeft of that size (its far edges cut at the 32-bit range).
ZRUIMS_API RECT RectOfPlacement(POINT topLeft, SIZE size);
// Where a dialog with the restore-position switch goes: the top-left corner of the overlap of
// the stored rectangle with the work area, or the stored top-left corner when they do not
// overlap.
ZRUIMS_API POINT DialogPositionInWorkArea(const RECT& stored, const RECT& workArea);
} // namespace zr
