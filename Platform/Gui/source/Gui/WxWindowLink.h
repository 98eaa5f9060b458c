// The join between a CWnd and the wx window behind it.
#pragma once

#include "GuiTypes.h"

class wxDC;
class wxWindow;

namespace zr
{
// Puts a wx window behind a window object: m_pWxWindow is set, the object gets a handle when
// it has none, and the wx window's events (paint, mouse, cursor, buttons of its children,
// close) go to the object's WindowProc as messages when its message map handles them, else to
// wx's own handling. When the wx window is destroyed the object's handle is destroyed too.
PLATFORM_GUI_API void AttachWxWindow(CWnd* wnd, wxWindow* window);
// Ends the join without destroying either side.
PLATFORM_GUI_API void DetachWxWindow(CWnd* wnd);
// Detaches and destroys the wx window, then the handle (the windows' DestroyWindow).
PLATFORM_GUI_API BOOL DestroyWxWindow(CWnd* wnd);
// Makes a wx window part of the window object's own (a window it is built of, such as a
// splitter's bars): WndFromWx answers the object for it, so the windows placed in it count as
// the object's children, but none of its events become the object's messages. The join ends
// when the part is destroyed.
PLATFORM_GUI_API void AddInnerWxWindow(CWnd* wnd, wxWindow* inner);
// The window object joined to a wx window; null when none.
PLATFORM_GUI_API CWnd* WndFromWx(wxWindow* window);
// The window object of a wx window, making a plain one (owned by the wx window) when it has
// none yet: a wx child of a dialog made from a layout gets its object this way.
PLATFORM_GUI_API CWnd* WrapWxWindow(wxWindow* window);
// The drawing context of the paint being handled for the window; null outside a paint.
PLATFORM_GUI_API wxDC* CurrentPaintDC(const CWnd* wnd);
} // namespace zr
