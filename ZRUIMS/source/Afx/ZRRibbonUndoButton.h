// ZRRibbonUndoButton: the ribbon's undo or redo button, whose list of actions its target
// window fills on demand.
#pragma once

#include "CBCGPRibbonUndoButton.h"
#include "ZRUIMSExport.h"

// Before the drop-down list opens, the button's target window gets BCGM_FILL_UNDO_LIST
// (wParam 0, lParam the button) and fills the button's actions.
class ZRUIMS_API ZRRibbonUndoButton : public CBCGPRibbonUndoButton
{
    DECLARE_DYNCREATE(ZRRibbonUndoButton)

public:
    ZRRibbonUndoButton();
    ZRRibbonUndoButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex = -1,
                       int nLargeImageIndex = -1);
    ~ZRRibbonUndoButton() override;

    void OnShowPopupMenu() override;
};
