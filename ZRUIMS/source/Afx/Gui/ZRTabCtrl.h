// ZRTabCtrl: a tab control that owns a page window per tab, with disabled and coloured tabs.
#pragma once

#include "CPoint.h"
#include "CTabCtrl.h"
#include "ZRUIMSExport.h"

#include <vector>

// The messages a page window gets when it becomes the current page and when it stops being it
// (no parameters).
constexpr UINT kTabPageActivated = 0x0400 + 1;
constexpr UINT kTabPageDeactivated = 0x0400 + 2;

// Each tab's item data is its page window (not owned). The control places the pages at its
// top-left corner (in the pages' parent), shows, hides and focuses them, and tells them when
// they become (1025) or stop being (1026) current. A disabled tab cannot be selected: a click
// on it leaves the previous tab and page current. Tab texts are drawn in the selected, normal
// and disabled colours (the button text and grey text colours unless set), and, when a
// mouse-over colour is set, the tab under the mouse in that colour (followed by timer 1 every
// 10 ms while the mouse is over a tab).
//
// EnableTab, IsTabEnabled, DeleteTab and SelectTab raise CInvalidArgException for an index
// outside the tabs.
class ZRUIMS_API ZRTabCtrl : public CTabCtrl
{
public:
    static constexpr UINT_PTR kHoverTimer = 1;

    ZRTabCtrl();
    ~ZRTabCtrl() override;

    void AddTab(CWnd* page, const char* label, int image = -1);
    void AddTab(CWnd* page, UINT labelStringId, int image = -1);
    void EnableTab(int index, BOOL enable);
    BOOL IsTabEnabled(int index) const;
    // Neither hides nor destroys the pages.
    void DeleteTab(int index);
    void DeleteAllTabs();
    // TRUE when the tab is current afterwards (also when it was already); FALSE for a
    // disabled tab.
    BOOL SelectTab(int index);
    // The current tab's page; null without a current tab.
    CWnd* GetCurrentTab() const;
    // Shows and focuses the current page and sends it 1025.
    void NotifyCurrentTab();

    void SetTopLeftCorner(CPoint point) { m_ptTopLeft = point; }
    void SetSelectedColor(COLORREF color);
    void SetNormalColor(COLORREF color);
    void SetDisabledColor(COLORREF color);
    void SetMouseOverColor(COLORREF color);

    // The tab drawn in the mouse-over colour (-1: none) and whether the hover timer runs.
    int GetHoveredTab() const { return m_nHovered; }
    bool IsHoverTimerRunning() const { return m_bHoverTimer; }

    void PreSubclassWindow() override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    void OnMouseMove(UINT nFlags, CPoint point);
    void OnTimer(UINT_PTR nIDEvent);
    BOOL OnEraseBkgnd(CDC* pDC);
    // TCN_SELCHANGING: the current tab is remembered; TCN_SELCHANGE: a disabled new tab makes
    // the remembered one current again, an enabled one changes the pages. Both answer 0.
    BOOL OnSelChanging(NMHDR* pNMHDR, LRESULT* pResult);
    BOOL OnSelChange(NMHDR* pNMHDR, LRESULT* pResult);

protected:
    LRESULT OnNotifyReflect(WPARAM wParam, LPARAM lParam);

private:
    void CheckIndex(int index) const;
    CWnd* PageOf(int index) const;
    void InvalidateTab(int index);
    void ShowPage(CWnd* page);
    static void HidePage(CWnd* page);

    std::vector<BOOL> m_enabled;
    int m_nPrevSel = 0;
    CPoint m_ptTopLeft{4, 28};
    COLORREF m_crSelected = 0;
    COLORREF m_crDisabled = 0;
    COLORREF m_crNormal = 0;
    COLORREF m_crMouseOver = 0;
    int m_nHovered = -1;
    bool m_bHoverTimer = false;
    bool m_bMouseOverSet = false;
    bool m_bNormalSet = false;
    bool m_bDisabledSet = false;
    bool m_bSelectedSet = false;

    DECLARE_MESSAGE_MAP()
};
