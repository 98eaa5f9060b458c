// The composer's tab strip: swap and context-menu notifications to its parent.
#include "ZRBCGTabWnd.h"

#include "ZRLoadTimeState.h"

IMPLEMENT_DYNAMIC(ZRBCGTabWnd, CBCGPTabWnd)

BEGIN_MESSAGE_MAP(ZRBCGTabWnd, CBCGPTabWnd)
ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

ZRBCGTabWnd::ZRBCGTabWnd() = default;

ZRBCGTabWnd::~ZRBCGTabWnd() = default;

void ZRBCGTabWnd::SwapTabs(int nFirstTabID, int nSecondTabID)
{
    // The parent swaps its pages first, in the same order as the tabs.
    if (CWnd* parent = GetParent())
        parent->SendMessage(BCGM_ON_SWAP_TAB, WPARAM(nFirstTabID), LPARAM(nSecondTabID));
    CBCGPTabWnd::SwapTabs(nFirstTabID, nSecondTabID);
}

void ZRBCGTabWnd::OnRButtonDown(UINT nFlags, CPoint point)
{
    CPoint at = point;
    const int tab = GetTabFromPoint(at);
    if (tab < 0)
    {
        CBCGPTabWnd::OnRButtonDown(nFlags, point);
        return;
    }
    SetActiveTab(tab);
    if (CWnd* parent = GetParent())
        parent->SendMessage(BCGM_ON_CONTEXTMENU_TAB, WPARAM(GetActiveTab()), 0);
}
