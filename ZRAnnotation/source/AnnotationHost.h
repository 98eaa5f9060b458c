// What the annotation objects ask of the program that hosts them: the refresh of the main
// window's lists and the size of the primary display.
#pragma once

#include "ZRAnnotationExport.h"

namespace zranno
{
// Sends WM_COMMAND with the command to the calling thread's main window; nothing without one.
ZRANNOTATION_API void SendToMainWindow(unsigned command);

// Gives the primary display's size in pixels; false when it is not known.
using PrimaryDisplaySizeHook = bool (*)(int& width, int& height);
// Replaces the hook (null: the window code's default); answers the previous one.
ZRANNOTATION_API PrimaryDisplaySizeHook SetPrimaryDisplaySizeHook(PrimaryDisplaySizeHook hook);
ZRANNOTATION_API bool PrimaryDisplaySize(int& width, int& height);
// The default hook, defined by the window code (the toolkit's first display).
bool DefaultPrimaryDisplaySize(int& width, int& height);
} // namespace zranno
