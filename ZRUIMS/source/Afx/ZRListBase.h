// ZRListBase: the engine of the report lists: logical columns, kept cells, sort state and layout.
#pragma once

#include "CString.h"
#include "ListViewTypes.h"
#include "ZRUIMSExport.h"

#include <climits>
#include <string>
#include <vector>

class CDC;
class CMenu;
class CWnd;

// A mix-in for a window that is a list view. The owner points m_pWnd at its window and hands
// the engine the list-view messages it receives (HandleListMessage does the routing). The
// engine keeps its own copy of every column and cell, so that columns the user hides come
// back intact; it addresses columns by their logical index (the index they were inserted at)
// and translates to the physical columns of the control, whose own behaviour it reaches
// through the window's DefWindowProc.
class ZRUIMS_API ZRListBase
{
public:
    enum VISUAL_STYLE
    {
        VS_UNKNOWN = 0,
        VS_CLASSIC = 1,
        VS_THEMED = 2
    };

    struct COLUMN_DATA
    {
        BYTE bEnabled = 1;
        BYTE bHideable = 0;
        BYTE bVisible = 1;
        // Width kept while the column is not physically present.
        int nWidth = 0;
        // Logical display position among all columns.
        int nOrder = 0;
        // The column as last set (owned, with its text).
        LVCOLUMN* pSaved = nullptr;
    };

    // The record behind every item's lParam inside the control.
    struct ROW_DATA
    {
        LPARAM lParam = 0;
        // One slot per logical column; a slot holds an owned copy of the cell or is null.
        std::vector<LVITEM*> cells;
    };

    ZRListBase();
    ~ZRListBase();
    ZRListBase(const ZRListBase&) = delete;
    ZRListBase& operator=(const ZRListBase&) = delete;

    // The list-view window the engine works on.
    CWnd* m_pWnd = nullptr;

    // Drawing hooks (see the drawing source).
    virtual void DrawSmallIcon(CDC* pDC, LVITEM* pItem, RECT* pRect);
    virtual void DrawStateIcon(CDC* pDC, LVITEM* pItem, RECT* pRect);
    virtual void DrawSubItemText(CDC* pDC, LVITEM* pItem, LVCOLUMN* pColumn, RECT* pRect);
    // Tip texts of a cell and of an item; the base gives none.
    virtual CString GetToolTip(int nItem, int nSubItem, UINT nFlags, int& bCellTip) const;
    virtual CString GetToolTip(int nItem) const;
    // Shows or hides an enabled, hideable column.
    virtual void ShowColumn(int nColumn, int bShow);
    // ShowColumn for the column at a logical order.
    virtual void ShowColumnLogical(int nOrder, int bShow);
    // Logical index of the leftmost enabled, visible column; -1 when none.
    virtual int GetFirstVisible();

    // Column operations, by logical index. An index outside the columns throws
    // CInvalidArgException (EnableColumnHiding ignores it).
    void EnableColumn(int nColumn, int bEnable);
    int IsColumnEnabled(int nColumn) const;
    // Column 0 may become hideable only in an owner-drawn list.
    void EnableColumnHiding(int nColumn, int bEnable);
    void HideColumn(int nColumn);
    int IsColumnVisible(int nColumn) const;
    int GetOrder(int nColumn) const;
    void SetOrder(int nColumn, int nOrder) const;
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }

    // Sort column: 0 none, +n column n-1 ascending, -n descending. An argument of 0 to
    // EnableSortIcon or ColorSortColumn keeps the stored sort column.
    int GetSortColumn() const { return m_nSortColumn; }
    void SetSortColumn(int nSortColumn);
    void EnableSortIcon(int bEnable, int nSortColumn = 0);
    void ColorSortColumn(int bEnable, int nSortColumn = 0);
    COLORREF GetSortColor() const { return m_crSortColor; }
    int IsSortColumnColored() const { return m_bColorSortColumn; }
    // Only for owner-drawn lists; 0 when refused.
    int KeepLabelLeft(int bKeep);
    void EnableSubItemTips(int bEnable) { m_bSubItemTips = bEnable; }
    // Resets tip tracking so that the next mouse move computes the tip again.
    void RefreshToolTips();

    // The layout image (column count, sort column, per column visible, width, order; little
    // endian, 9 n + 8 bytes). GetState allocates with new[]; 0 when there are no columns.
    int GetState(BYTE** ppData, UINT* pSize) const;
    // 0 for a wrong sort column or order; an image of another column count changes nothing.
    int SetState(BYTE* pData, UINT nSize);
    // The image as hexadecimal text under key\subKey of the settings tree.
    int SaveState(const char* key, const char* subKey, const char* valueName) const;
    int RestoreState(const char* key, const char* subKey, const char* valueName);

    // The stored text of a cell; empty for owner-data lists, missing cells and callbacks.
    CString GetSubItemText(int nItem, int nColumn);
    // Positions are item index + 1; null at the end.
    POSITION GetFirstCheckedItemPosition() const;
    int GetNextCheckedItem(POSITION& pos) const;
    // Whether the physical width of the column holds the text with its margins.
    BOOL IsColumnWidthSufficient(int nColumn, const char* text);

    // The header menu's commands lie in a range of their own, so that the commands of other
    // menus pass the list untouched: column c has HEADER_MENU_FIRST_ID + c.
    static const UINT HEADER_MENU_FIRST_ID = 0xDE00;
    static const UINT HEADER_MENU_LAST_ID = 0xDEFF;

    // The header menu: one entry per enabled column (id HEADER_MENU_FIRST_ID + logical
    // index), checked when visible, greyed when not hideable. Filled into pMenu, which must
    // be empty.
    void BuildHeaderMenu(CMenu& menu) const;
    BOOL WasHeaderMenuShown() const { return m_bHeaderMenuShown; }

    // Routes a message of the list window to its handler; FALSE when the engine does not
    // handle it (the owner then lets the control have it). A notification of the list that its
    // parent reflects back arrives as WM_REFLECT_BASE + WM_NOTIFY with lParam the NMHDR and
    // wParam null or pointing at the LRESULT that receives the notification's answer; its
    // result says whether the engine handled it.
    BOOL HandleListMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    // Message handlers, called with the message's arguments.
    LRESULT OnInsertColumn(WPARAM wParam, LPARAM lParam);
    LRESULT OnDeleteColumn(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetColumn(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetColumn(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetColumnWidth(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetColumnWidth(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetColumnOrderArray(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetColumnOrderArray(WPARAM wParam, LPARAM lParam);
    LRESULT OnInsertItem(WPARAM wParam, LPARAM lParam);
    LRESULT OnDeleteItem(WPARAM wParam, LPARAM lParam);
    LRESULT OnDeleteAllItems(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetItem(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetItem(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetItemText(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetItemText(WPARAM wParam, LPARAM lParam);
    LRESULT OnFindItem(WPARAM wParam, LPARAM lParam);
    LRESULT OnSortItems(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetItemRect(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetSubItemRect(WPARAM wParam, LPARAM lParam);
    LRESULT OnHitTest(WPARAM wParam, LPARAM lParam);
    LRESULT OnSubItemHitTest(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetExtendedStyle(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetImageList(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetBkColor(WPARAM wParam, LPARAM lParam);
    BOOL OnGetdispinfo(NMHDR* pNMHDR, LRESULT* pResult);
    BOOL OnODCacheHint(NMHDR* pNMHDR, LRESULT* pResult);
    BOOL OnColumnclick(NMHDR* pNMHDR, LRESULT* pResult);
    BOOL OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    // Notifications of the header and the tip window.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // pWnd: the window clicked (the header or the list); point in screen pixels.
    void OnContextMenu(CWnd* pWnd, POINT point);
    // A header menu command toggles its column (TRUE); any other command is left alone (FALSE).
    BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnHScroll(UINT nSBCode, UINT nPos);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnLButtonDown(UINT nFlags, POINT point);
    void OnLButtonUp(UINT nFlags, POINT point);
    void OnLButtonDblClk(UINT nFlags, POINT point);
    // List controls only: over an item the parent is told (code NM_FIRST - 9).
    void OnMButtonDown(UINT nFlags, POINT point);
    void OnMouseMove(UINT nFlags, POINT point);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    void OnSysColorChange();
    void OnDestroy();
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

    // State the drawing and the tests look at.
    int GetHotItem() const { return m_nHotItem; }
    COLORREF GetHotColor() const { return m_crHotColor; }
    const CString& GetTipText() const { return m_strTipText; }
    int IsCellTip() const { return m_bCellTip; }
    int IsKeepLabelLeft() const { return m_bKeepLabelLeft; }
    // Whether the application had an active window; the owner keeps it current.
    void SetApplicationActive(bool bActive) { m_bAppActive = bActive ? 1 : 0; }

    static VISUAL_STYLE m_visualStyle;
    static const int m_nFirstColXOff = 2;
    static const int m_nNextColXOff = 6;

protected:
    int GetLogicalIndex(int nPhysicalColumn) const;
    int GetPhysicalIndex(int nColumn) const;
    int GetLogicalOrder(int nPhysicalOrder) const;
    int GetPhysicalOrder(int nOrder) const;
    // Header position of a physical column (-1 on failure) and its inverse.
    int IndexToOrder(int nPhysicalColumn);
    int OrderToIndex(int nPhysicalOrder);
    void RedisplayColumn(int nColumn);
    void SetSortIcon();
    static LVCOLUMN* DupLVColumn(const LVCOLUMN* pColumn);
    static LVITEM* DupLVItem(const LVITEM* pItem);
    static void FreeLVColumn(LVCOLUMN* pColumn);
    static void FreeLVItem(LVITEM* pItem);
    // Reads an item with text, image, lParam and full state; the text buffer grows until the
    // text fits. The caller frees the text with delete[].
    BOOL GetLVITEM(int nItem, int nSubItem, LVITEM* pItem);
    static int CALLBACK_CompareFunc(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);
    void JustifyFirstColumn(int nFormat);
    // The label column's state-icon rectangle of an item.
    BOOL GetStateIconRect(int nItem, RECT* pRect);
    // Physical column that carries the label (header position 0 with keep label left).
    int GetLabelColumn();

    // The control's own handling of a message.
    LRESULT Default(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    // Header control messages (the header window of LVM_GETHEADER).
    LRESULT SendHeader(UINT message, WPARAM wParam, LPARAM lParam) const;
    DWORD GetListStyle() const;
    BOOL IsOwnerDraw() const { return (GetListStyle() & LVS_OWNERDRAWFIXED) != 0; }
    BOOL IsOwnerData() const { return (GetListStyle() & LVS_OWNERDATA) != 0; }
    BOOL HasFocus() const { return m_bHasFocus; }
    // The label, icon and state-icon rectangles of an item in a physical column, laid out
    // from the cell's left edge; FALSE when the item or column does not exist.
    BOOL GetLabelRects(int nItem, int nPhysicalColumn, RECT* pCell, RECT* pState, RECT* pIcon,
                       RECT* pLabel);
    ROW_DATA* GetRow(int nItem) const;
    int GetItemCount() const;
    void CheckColumn(int nColumn) const;
    void ShiftOrders(int nColumn, int nOldOrder, int nNewOrder);
    void ResetTipTracking();
    void UpdateHotItem(POINT point);
    void ToggleCheck(int nItem);
    int StringWidth(const char* text) const;
    void InvalidateList(BOOL bErase);
    void InvalidateItem(int nItem);
    // The whole cell of a physical column in an item's row.
    BOOL GetCellRect(int nItem, int nPhysicalColumn, RECT* pRect);
    // Finds the cell under a point of an item row and the LVHT_ flags (keep label left).
    void CellHitTest(LVHITTESTINFO* pInfo);
    COLORREF ComputeSortColor(COLORREF background) const;

    int m_nStateIconMargin = 4;
    BYTE m_bAppActive = 1;
    std::vector<COLUMN_DATA*> m_columns;
    int m_nHideable = 0;
    int m_bSortIcon = 0;
    int m_bColorSortColumn = 0;
    COLORREF m_crSortColor = 0;
    int m_nSortColumn = 0;
    int m_nFirstColumnFormat = LVCFMT_LEFT;
    int m_bKeepLabelLeft = 0;
    BYTE m_bCtrlDown = 0;
    BYTE m_bStateIconMarginComputed = 0;
    DWORD m_dwExStyle = 0;
    int m_nHotItem = -1;
    COLORREF m_crHotColor = 0;
    HCURSOR m_hCurrentCursor = nullptr;
    HCURSOR m_hArrowCursor = nullptr;
    HCURSOR m_hHandCursor = nullptr;
    PFNLVCOMPARE m_pfnCompare = nullptr;
    LPARAM m_lCompareData = 0;
    int m_nCacheFrom = INT_MAX;
    int m_nCacheTo = 0;
    BYTE m_bInDispInfo = 0;
    int m_bSubItemTips = 0;
    BYTE m_bTipsEnabled = 1;
    CString m_strTipText;
    std::u16string m_strTipTextW;
    BYTE m_bLabelTips = 0;
    int m_bCellTip = 0;
    int m_nTipItem = -1;
    int m_nTipSubItem = -1;
    UINT m_nTipFlags = 0;
    BYTE m_bHeaderMenuShown = 0;
    int m_nRedrawLock = 0;
    // The list window has the keyboard focus (kept by the focus handlers).
    BYTE m_bHasFocus = 0;
};

namespace zr
{
// Copies text into a buffer of size bytes (at most size - 1 and a terminator), never ending
// in the middle of a UTF-8 sequence; nothing for a null buffer or size below 1.
ZRUIMS_API void CopyTextCut(char* buffer, int size, const char* text);
} // namespace zr
