// The layout arithmetic of resizing dialogs and of the item resizer.
#include "ZRResizeRules.h"

namespace
{
// One axis of the resizer's rules: the new low and high edge.
void ResizerAxis(bool keepLow, bool keepHigh, int initialLow, int initialHigh, int currentLow,
                 int currentHigh, int growth, int& low, int& high)
{
    const int extent = currentHigh - currentLow;
    if (keepLow && keepHigh)
    {
        low = initialLow;
        high = initialHigh + growth;
    }
    else if (keepHigh)
    {
        high = initialHigh + growth;
        low = high - extent;
    }
    else if (keepLow)
    {
        low = initialLow;
        high = low + extent;
    }
    else
    {
        low = currentLow;
        high = currentHigh;
    }
}
} // namespace

RECT zr::ApplyDialogResizeRule(const RECT& rect, unsigned flags, int dx, int dy)
{
    RECT moved = rect;
    if ((flags & kDialogStretchX) != 0)
        moved.right += dx;
    else if ((flags & kDialogMoveX) != 0)
    {
        moved.left += dx;
        moved.right += dx;
    }
    if ((flags & kDialogStretchY) != 0)
        moved.bottom += dy;
    else if ((flags & kDialogMoveY) != 0)
    {
        moved.top += dy;
        moved.bottom += dy;
    }
    return moved;
}

zr::ResizerPlacement zr::LayoutResizerItem(const RECT& initial, const RECT& current, unsigned flags,
                                           SIZE initialClient, const RECT& client)
{
    ResizerPlacement placement{current, true};
    const int growX = (client.right - client.left) - initialClient.cx;
    const int growY = (client.bottom - client.top) - initialClient.cy;
    ResizerAxis((flags & kResizerLeft) != 0, (flags & kResizerRight) != 0, initial.left,
                initial.right, current.left, current.right, growX, placement.rect.left,
                placement.rect.right);
    ResizerAxis((flags & kResizerTop) != 0, (flags & kResizerBottom) != 0, initial.top,
                initial.bottom, current.top, current.bottom, growY, placement.rect.top,
                placement.rect.bottom);
    if ((flags & kResizerHideOutside) != 0)
    {
        const RECT& r = placement.rect;
        // Wholly inside: the union of both is the client rectangle itself.
        const bool inside = r.left >= client.left && r.top >= client.top &&
                            r.right <= client.right && r.bottom <= client.bottom;
        if (!inside)
            placement = ResizerPlacement{current, false};
    }
    return placement;
}
