// Status text and progress of the catalogue index; without a status bar to join they show
// nothing.
#include "ZRMaterialStatusHook.h"

namespace zr::materialstatus
{
void ShowText(const ZRString&) {}

ZRProgressBar* BeginProgress(const ZRString&, int, double, double)
{
    return nullptr;
}

void SetRange(ZRProgressBar*, int, double, double) {}

void Step(ZRProgressBar*) {}

void EndProgress(ZRProgressBar*) {}
} // namespace zr::materialstatus
