// CTabCtrl: a row of tabs over a page area, drawn by the control itself.
#pragma once

#include "ControlTypes.h"

#include <string>
#include <vector>

class CImageList;
namespace zr
{
class TabStripWindow;
}

// The owner draws each tab (WM_DRAWITEM, reflected to DrawItem).
#define TCS_OWNERDRAWFIXED 0x2000u

// Which fields of a TCITEM count.
#define TCIF_TEXT 0x0001u
#define TCIF_IMAGE 0x0002u
#define TCIF_PARAM 0x0008u

// WM_NOTIFY codes: the selection is about to change (a non-zero answer keeps it) and has
// changed.
#define TCN_FIRST (-550)
#define TCN_SELCHANGE (TCN_FIRST - 1)
#define TCN_SELCHANGING (TCN_FIRST - 2)

// The control type of an owner-drawn tab.
#define ODT_TAB 101u

// Hit-test results.
#define TCHT_NOWHERE 0x0001u
#define TCHT_ONITEM 0x0006u

struct TCITEM
{
    UINT mask;
    DWORD dwState;
    DWORD dwStateMask;
    LPSTR pszText;
    int cchTextMax;
    int iImage;
    LPARAM lParam;
};
typedef TCITEM* LPTCITEM;

struct TCHITTESTINFO
{
    POINT pt;
    UINT flags;
};

// A tab control on a window of its own: GTK's notebook cannot disable a tab, colour a tab's
// text or leave a tab's drawing to its owner, so the control draws its row of tabs and the
// frame of the page area below them. It holds no pages: the owner shows and hides its page
// windows, which lie over the page area.
//
// A click on a tab (or the arrow keys) asks the owner first (TCN_SELCHANGING, reflected to the
// control, else sent to the parent): a non-zero answer keeps the selection; otherwise the tab
// becomes current and TCN_SELCHANGE follows. SetCurSel changes the selection without telling
// anyone. With TCS_OWNERDRAWFIXED every tab is painted by DrawItem (control type ODT_TAB, item
// id the index, ODS_SELECTED for the current tab, item data the tab's parameter); otherwise the
// control draws the tab's image and text. Before each paint that reaches the row of tabs the
// control gets WM_ERASEBKGND with its device context; the control paints its whole area itself
// whatever the answer.
class PLATFORM_GUI_API CTabCtrl : public CWnd
{
    DECLARE_DYNAMIC(CTabCtrl)

public:
    CTabCtrl();
    ~CTabCtrl() override;

    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);
    // Puts the control in the place of the parent's control nID (a layout's placeholder): same
    // id, place and size. FALSE without such a control.
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);

    // The index of the new tab (nItem is clamped to the end); -1 without a window.
    LONG InsertItem(int nItem, LPCTSTR lpszItem);
    LONG InsertItem(int nItem, LPCTSTR lpszItem, int nImage);
    LONG InsertItem(UINT nMask, int nItem, LPCTSTR lpszItem, int nImage, LPARAM lParam);
    LONG InsertItem(int nItem, TCITEM* pTabCtrlItem);
    // The fields of pTabCtrlItem->mask; the text is copied into pszText (cchTextMax bytes with
    // the terminator). FALSE for a bad index.
    BOOL GetItem(int nItem, TCITEM* pTabCtrlItem) const;
    BOOL SetItem(int nItem, TCITEM* pTabCtrlItem);
    // Removing the current tab leaves no tab current (-1); removing one before it keeps the same
    // tab current.
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    // The current tab; -1 for none.
    int GetCurSel() const;
    // Makes the tab current without notifications; the tab current before, -1 for a bad index.
    int SetCurSel(int nItem);
    // The tab's rectangle in client coordinates; FALSE for a bad index or without a window.
    BOOL GetItemRect(int nItem, LPRECT lpRect) const;
    // The tab under pt (client coordinates), flags TCHT_ONITEM; -1 and TCHT_NOWHERE for none.
    int HitTest(TCHITTESTINFO* pHitTestInfo) const;
    CImageList* GetImageList() const { return m_pImageList; }
    // Gives the list before.
    CImageList* SetImageList(CImageList* pImageList);

    // Draws an owner-drawn tab; the base draws nothing.
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);
    // WM_DRAWITEM (lParam the DRAWITEMSTRUCT) goes to DrawItem and answers TRUE; anything else
    // FALSE.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // Called when the control gets its window (Create, SubclassDlgItem), before it is drawn;
    // the base does nothing.
    virtual void PreSubclassWindow();

    // A change of the current tab by the user (a click, an arrow key): TCN_SELCHANGING, then,
    // unless the answer keeps the selection, the change and TCN_SELCHANGE. Nothing for the
    // current tab or a bad index.
    void SelectByUser(int nItem);
    // Sends the notification with the control's id: reflected to the control first; the
    // parent gets it when the control does not take it. The answer.
    LRESULT SendNotify(int code);

private:
    struct Item
    {
        std::string text;
        int image = -1;
        LPARAM param = 0;
    };

    std::vector<Item> m_items;
    int m_nCurSel = -1;
    CImageList* m_pImageList = nullptr;

    friend class zr::TabStripWindow;
};
