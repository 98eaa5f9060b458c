// Message boxes as the model code reaches them: a handler that the window code installs.
#pragma once

#include "AfxTypes.h"
#include "PlatformAfxExport.h"

#define MB_OK 0x00000000u
#define MB_OKCANCEL 0x00000001u
#define MB_ABORTRETRYIGNORE 0x00000002u
#define MB_YESNOCANCEL 0x00000003u
#define MB_YESNO 0x00000004u
#define MB_RETRYCANCEL 0x00000005u
#define MB_ICONERROR 0x00000010u
#define MB_ICONQUESTION 0x00000020u
#define MB_ICONWARNING 0x00000030u
#define MB_ICONINFORMATION 0x00000040u

#define IDOK 1
#define IDCANCEL 2
#define IDABORT 3
#define IDRETRY 4
#define IDIGNORE 5
#define IDYES 6
#define IDNO 7

// Shows the text with the buttons and icon of type and returns the button chosen. Without an
// installed handler the text goes to the standard error stream and the answer is the one that
// changes nothing (OK, Cancel, No or Abort).
PLATFORM_AFX_API int AfxMessageBox(const char* text, UINT type = MB_OK, UINT helpId = 0);

namespace zr
{
using MessageBoxHandler = int (*)(const char* text, UINT type);
// Installs the handler (nullptr removes it) and returns the one it replaces.
PLATFORM_AFX_API MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);
} // namespace zr
