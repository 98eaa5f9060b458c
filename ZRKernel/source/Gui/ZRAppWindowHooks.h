// The window side of the kernel's application hooks: the status bar, the active document and
// the redraw of its views.
#pragma once

#include "ZRKernelExport.h"

class CDocument;
class CWnd;

// The active document of the main window's active MDI child; null without a main window, an
// active child or a document.
ZRKERNEL_API CDocument* AfxGetZRDocument();
// Invalidates every view of that document (with background) in the document's view order;
// with updateNow each view is also repainted before the next. Nothing without a document.
ZRKERNEL_API void AfxZRUpdateAllViews(bool updateNow);

namespace zr
{
// Shows a text in the information field of the main frame's ribbon status bar; nothing when the
// main window is no frame or its message bar is no ribbon status bar.
ZRKERNEL_API void ShowStatusbarText(const char* text);
// Gives a window the layered extended style, fully opaque.
ZRKERNEL_API void MakeWindowOpaqueLayered(CWnd* pWnd);
} // namespace zr
