// ZRBCGTabWnd: the composer's tab strip, which tells its parent before two tabs swap and when a
// tab is right-clicked.
#pragma once

#include "CBCGPTabWnd.h"
#include "ZRUIMSExport.h"

// The pack's tab window that sends "BCGM_ON_SWAP_TAB" (the two tab indices) to its parent
// before tabs swap, and on a right click on a tab makes that tab active and sends
// "BCGM_ON_CONTEXTMENU_TAB" (the active tab's index) to its parent.
class ZRUIMS_API ZRBCGTabWnd : public CBCGPTabWnd
{
    DECLARE_DYNAMIC(ZRBCGTabWnd)

public:
    ZRBCGTabWnd();
    ~ZRBCGTabWnd() override;

    void SwapTabs(int nFirstTabID, int nSecondTabID) override;
    void OnRButtonDown(UINT nFlags, CPoint point);

protected:
    DECLARE_MESSAGE_MAP()
};
