// The status-bar text and progress bar that the catalogue index shows while it updates, behind
// one set of calls so that the kernel's status bar can be joined here in one place.
#pragma once

#include "ZRMaterialServerExport.h"

class ZRProgressBar;
class ZRString;

namespace zr::materialstatus
{
// Shows the text in the status bar; an empty text clears it.
ZRMATERIALSERVER_API void ShowText(const ZRString& text);
// A progress bar with the text, `steps` steps over the fraction `from` to `to` of its length;
// null when no bar can be shown (every call below accepts null).
ZRMATERIALSERVER_API ZRProgressBar* BeginProgress(const ZRString& text, int steps, double from,
                                                  double to);
ZRMATERIALSERVER_API void SetRange(ZRProgressBar* bar, int steps, double from, double to);
ZRMATERIALSERVER_API void Step(ZRProgressBar* bar);
ZRMATERIALSERVER_API void EndProgress(ZRProgressBar* bar);
} // namespace zr::materialstatus
