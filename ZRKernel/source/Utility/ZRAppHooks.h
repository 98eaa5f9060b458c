// The kernel's hooks into the hosting application: status-bar texts, the active document and
// its views, the window background and the search indexer, reached through the current
// thread's main window. Without a main window they do nothing.
#pragma once

#include "MsgTypes.h"
#include "ZRAppWindowHooks.h"
#include "ZRKernelExport.h"
#include "ZRString.h"

#include <cstdarg>
#include <string>

class CWnd;

// Message numbers the main program's main frame handles: a material file (".par") or a
// catalogue file (".pob") changed; wParam the path text (valid during the call), lParam 0.
#define ZR_WM_UPDATE_PAR_INDEXER (WM_USER + 28)
#define ZR_WM_UPDATE_POB_INDEXER (WM_USER + 29)

// Composes the text of the format ("%d" an int, "%f" a double, "%s" a text; nothing else may
// follow a "%") and shows it in the main frame's status bar. 0 when shown; 1 for any other
// conversion, when nothing is shown. Texts longer than 255 characters are cut there.
ZRKERNEL_API int ZRDisplayStatusbarMessage(const char* format, ...);
// Shows the string resource with that number.
ZRKERNEL_API void ZRDisplayStatusbarMessage(unsigned int id);
// Empties the status bar's information field.
ZRKERNEL_API void ZRClearStatusbarMessage();

// Tell the main window that a material file or a catalogue file changed; they return once it
// has handled the message.
ZRKERNEL_API void ZRUpdateParIndexer(const ZRString& file);
ZRKERNEL_API void ZRUpdatePobIndexer(const ZRString& file);

// Makes a window layered and fully opaque on the Windows versions whose window backgrounds
// need it (Vista to 8); elsewhere, and for null, the window stays as it is.
ZRKERNEL_API void ZRAutoRestoreBackground(HWND hWnd);
ZRKERNEL_API void ZRAutoRestoreBackground(CWnd* pWnd);

namespace zr
{
// The composition of ZRDisplayStatusbarMessage: false for a conversion other than d, f and s.
// Numbers are written in the C locale.
ZRKERNEL_API bool ComposeStatusText(const char* format, va_list args, std::string& text);
} // namespace zr
