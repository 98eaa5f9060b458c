// CBCGPTabWnd: the UI pack's tab window, a strip of tabs with the active tab's window above it.
#pragma once

#include "CString.h"
#include "GuiTypes.h"
#include "PlatformPackExport.h"

namespace zr
{
class WxTabStrip;
}

// The pack's tab notifications, sent to the tab window's parent (registered when the pack
// loads): the active tab changed (wParam the new active tab, lParam the tab window); a tab was
// dragged to another place (wParam its place before, lParam its place now); the user asked for
// a new tab (wParam 0, lParam the tab window; the strip has no new-tab button, so it is not
// sent).
PLATFORM_PACK_API extern const UINT BCGM_CHANGE_ACTIVE_TAB;
PLATFORM_PACK_API extern const UINT BCGM_ON_MOVE_TAB;
PLATFORM_PACK_API extern const UINT BCGM_NEW_TAB;

// Tabs over a wx notebook (wxAuiNotebook): each tab has a window of the tab window's children,
// shown in the page area while its tab is active; several tabs may share one window, which then
// moves to the active tab's page. Tabs can be dragged to other places: when wx is about to move
// a dragged tab, SwapTabs is called with the two places first and the tab moves only when the
// base SwapTabs runs. A right click on a tab reaches the window as WM_RBUTTONDOWN (client
// pixels); beside the tabs nothing comes.
class PLATFORM_PACK_API CBCGPTabWnd : public CWnd
{
    DECLARE_DYNAMIC(CBCGPTabWnd)

public:
    enum Style
    {
        STYLE_3D = 0,
        STYLE_FLAT = 1,
        STYLE_FLAT_SHARED_HORZ_SCROLL = 2,
        STYLE_3D_SCROLLED = 3,
        STYLE_3D_ONENOTE = 4,
        STYLE_3D_VS2005 = 5
    };
    enum Location
    {
        LOCATION_BOTTOM = 0,
        LOCATION_TOP = 1
    };

    CBCGPTabWnd();
    ~CBCGPTabWnd() override;

    // Makes the strip in the parent at the rectangle with the id (all styles look the same:
    // the toolkit's tabs); bCloseBtn puts a close button on the active tab.
    virtual BOOL Create(Style style, const RECT& rect, CWnd* pParentWnd, UINT nID,
                        Location location = LOCATION_BOTTOM, BOOL bCloseBtn = FALSE);
    BOOL DestroyWindow() override;

    // Options, all on at first: a tab dragged off the strip makes a strip of its own; a button
    // lists every tab in a menu; removing a tab destroys its window.
    void EnableTabDetach(BOOL bEnable);
    void EnableTabDocumentsMenu(BOOL bEnable);
    void AutoDestroyWindow(BOOL bAutoDestroy) { m_bAutoDestroyWindow = bAutoDestroy; }
    BOOL IsTabDetach() const { return m_bTabDetach; }
    BOOL IsTabDocumentsMenu() const { return m_bTabDocumentsMenu; }
    BOOL IsAutoDestroyWindow() const { return m_bAutoDestroyWindow; }
    Location GetLocation() const { return m_location; }

    // The tab images: the bitmap resource cut into images cx pixels wide, clrTransp (0x00BBGGRR)
    // transparent. FALSE when there is no such bitmap.
    BOOL SetImageList(UINT uiID, int cx = 15, COLORREF clrTransp = 0x00FF00FF);
    int GetImageCount() const;

    // Adds a tab for a window (a child of the strip) with its label and image (-1: none); the
    // first tab becomes the active one.
    void AddTab(CWnd* pTabWnd, LPCTSTR lpszTabLabel, UINT uiImageId = UINT(-1),
                BOOL bDetachable = TRUE);
    BOOL RemoveTab(int iTab, BOOL bRecalcLayout = TRUE);
    void RemoveAllTabs();
    int GetTabsNum() const;
    // The active tab; -1 without tabs.
    int GetActiveTab() const;
    virtual BOOL SetActiveTab(int iTab);
    CWnd* GetTabWnd(int iTab) const;
    CWnd* GetActiveWnd() const;
    BOOL GetTabLabel(int iTab, CString& strLabel) const;
    BOOL SetTabLabel(int iTab, const CString& strLabel);
    // The image of a tab; -1 for none or a bad index.
    int GetTabIcon(int iTab) const;
    // The tab under the point (client pixels); -1 beside the tabs.
    int GetTabFromPoint(CPoint& pt) const;

    // Exchanges two tabs (while a tab is dragged: moves the dragged tab to the other place, as
    // the drag asks).
    virtual void SwapTabs(int nFirstTabID, int nSecondTabID);
    // Moves a tab to another place.
    void MoveTab(int nSource, int nDest);

    // The pack's handling of a right click: nothing.
    void OnRButtonDown(UINT nFlags, CPoint point);

protected:
    zr::WxTabStrip* Strip() const;

    BOOL m_bTabDetach = TRUE;
    BOOL m_bTabDocumentsMenu = TRUE;
    BOOL m_bAutoDestroyWindow = TRUE;
    Location m_location = LOCATION_BOTTOM;
};
