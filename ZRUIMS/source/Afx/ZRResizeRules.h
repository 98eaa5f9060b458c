// The layout arithmetic of resizing dialogs and of the item resizer: where a control goes when
// its parent's client area changes size.
#pragma once

#include "WinTypes.h"
#include "ZRUIMSExport.h"

namespace zr
{
// Rule flags of ZRResizingDialog::SetControlInfo, applied to the change of the client size
// since the last size message.
enum DialogResizeFlags : unsigned
{
    kDialogMoveX = 0x01,
    kDialogMoveY = 0x02,
    kDialogStretchX = 0x04,
    kDialogStretchY = 0x08,
    kDialogPlaceAtOnce = 0x10
};

// Rule flags of ZRDlgItemResizer, measured from the initial layout.
enum ItemResizerFlags : unsigned
{
    kResizerLeft = 0x01,
    kResizerRight = 0x02,
    kResizerTop = 0x04,
    kResizerBottom = 0x08,
    kResizerHideOutside = 0x10
};

// The control's rectangle after the client area grew by (dx, dy): 0x04 moves the right edge,
// else 0x01 moves the whole rectangle; 0x08 moves the bottom edge, else 0x02 moves it down.
ZRUIMS_API RECT ApplyDialogResizeRule(const RECT& rect, unsigned flags, int dx, int dy);

// Where the resizer puts one control.
struct ResizerPlacement
{
    RECT rect;
    // The control is shown and placed at rect; false: hidden and left where it is (only with
    // kResizerHideOutside, when rect would not lie wholly inside the client area).
    bool visible;
};

// The control's rectangle for the client rectangle, from its initial rectangle, its current
// one and the client size at the time of the initial layout. A side without a flag keeps the
// control's current extent on that axis.
ZRUIMS_API ResizerPlacement LayoutResizerItem(const RECT& initial, const RECT& current,
                                              unsigned flags, SIZE initialClient,
                                              const RECT& client);
} // namespace zr
