// The highlight of the objects that an object choice control is considering, drawn into the
// views of the active document.
#pragma once

class ZRDisplayInterface;
class ZRSelectList;

namespace zr::action
{
// Redraws every view of the active document, then draws the list highlighted into its plan,
// front, axonometric and perspective views. Nothing is drawn without a display interface.
void DrawHighlightInViews(ZRSelectList& list, ZRDisplayInterface* display);
} // namespace zr::action
