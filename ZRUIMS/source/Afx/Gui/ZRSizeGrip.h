// The size grip of resizable dialogs and sheets: its corner, its drawing, and resizing the
// window by dragging it.
#pragma once

#include "CRect.h"

#include <functional>

class wxDC;
class wxTopLevelWindow;

namespace zr
{
// The grip's corner of a client rectangle: as wide as a horizontal scroll bar's arrow and as
// high as a vertical one's (SM_CXHSCROLL by SM_CYVSCROLL).
CRect SizeGripRect(const CRect& client);
// Draws the grip's ridges into the rectangle.
void DrawSizeGrip(wxDC& dc, const CRect& rect);
// A press in the window's client area where inGrip answers true starts resizing the window
// from its bottom-right corner; it follows the mouse until the button is released, never
// below the window's minimum size. The mouse shows the sizing cursor over the grip. The
// toolkit's frame does not do this for us: without a window manager (and on some) a dialog
// has no resizing border to drag.
void EnableSizeGripDrag(wxTopLevelWindow* window, std::function<bool(const CPoint&)> inGrip);
} // namespace zr
