// The basic controls' notifications from wx, and the window objects of their wx controls
// (folder-internal).
#pragma once

#include "GuiTypes.h"

#include <memory>

class wxWindow;

namespace zr
{
// Turns the notifications of a wx control (slider and scroll-bar moves, combo and list
// choices, edit changes, spin steps, check-box and radio clicks) into the messages the control
// object and its parent handle: reflected to the control first, then to the parent.
void BindControlEvents(wxWindow* window);
// A new window object of the stand-in class for the kind of wx control (null: none of the
// basic controls), its style bits set.
std::unique_ptr<CWnd> MakeControlObject(wxWindow* window);
// The WS_ and kind style bits a control object of the wx control starts with.
DWORD StyleOfWxControl(wxWindow* window);
} // namespace zr
