// The undo button whose target fills its list before it opens.
#include "ZRRibbonUndoButton.h"

#include "CWnd.h"
#include "ZRLoadTimeState.h"

IMPLEMENT_DYNCREATE(ZRRibbonUndoButton, CBCGPRibbonUndoButton)

ZRRibbonUndoButton::ZRRibbonUndoButton() = default;

ZRRibbonUndoButton::ZRRibbonUndoButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex,
                                       int nLargeImageIndex)
    : CBCGPRibbonUndoButton(nID, lpszText, nSmallImageIndex, nLargeImageIndex)
{
}

ZRRibbonUndoButton::~ZRRibbonUndoButton() = default;

void ZRRibbonUndoButton::OnShowPopupMenu()
{
    if (CWnd* target = GetTargetWnd(); target != nullptr && target->GetSafeHwnd() != nullptr)
        target->SendMessage(BCGM_FILL_UNDO_LIST, 0, reinterpret_cast<LPARAM>(this));
    CBCGPRibbonUndoButton::OnShowPopupMenu();
}
