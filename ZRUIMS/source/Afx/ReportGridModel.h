// zr::ReportGridModel: the report grid without its window: items and their cells, sub-item
// definitions and columns, the tree, colour table, selection, sorting, profile text, the edit
// protocol and the notifications to the parent.
#pragma once

#include "CString.h"
#include "FlatHeaderModel.h"
#include "ReportCtrlTypes.h"
#include "ZRUIMSExport.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace zr
{
// Items are addressed by item index (insertion order; RVI_EDIT the edit row, RVI_INVALID none),
// sub-items by their definition index, the visible order by rows and the header's display
// order by columns. The columns are the items of a header model (the grid's header window when
// it has one): item lParam holds the sub-item index.
//
// What needs the window (notifications to the parent, geometry, repainting, the grid's own
// editor) goes through the protected hooks, which the window class (CReportCtrl) overrides;
// without a window the model sends nothing, has no geometry and repaints nothing.
class ZRUIMS_API ReportGridModel
{
public:
    ReportGridModel();
    virtual ~ReportGridModel();
    ReportGridModel(const ReportGridModel&) = delete;
    ReportGridModel& operator=(const ReportGridModel&) = delete;

    // --- Styles, properties, colours

    // The RVS_ bits.
    DWORD GetGridStyle() const { return m_dwGridStyle; }
    // Ends an open edit first (storing its text); removing RVS_FOCUSSUBITEMS clears the focused
    // column. Only the low 16 bits are grid styles.
    virtual BOOL ModifyGridStyle(DWORD dwRemove, DWORD dwAdd);
    DWORD GetStyleEx() const { return m_dwStyleEx; }
    void SetStyleEx(DWORD dwStyleEx);
    // An accepted code (1 to 16) lays the grid out again and answers TRUE; others answer 0.
    // Texts (RVP_NOITEMTEXT, RVP_TITLEFORMAT) are copied.
    BOOL ModifyProperty(WPARAM wProperty, LPARAM lValue);
    LPARAM GetProperty(int nProperty) const;
    const CString& GetNoItemText() const { return m_strNoItemText; }
    const CString& GetTitleFormat() const { return m_strTitleFormat; }
    // Switches the colour scheme (the header follows: visual style and new colours).
    void EnableVisualStyle(BOOL bEnable);
    BOOL IsVisualStyle() const { return m_bVisualStyle; }

    // The colours the grid paints with (GetSysColors fills them).
    struct SchemeColors
    {
        COLORREF background = 0;
        COLORREF text = 0;
        COLORREF highlight = 0;
        COLORREF highlightText = 0;
        COLORREF inactiveSelection = 0;
        COLORREF gridLines = 0;
        COLORREF disabledBackground = 0;
        COLORREF face3D = 0;
        COLORREF light3D = 0;
        COLORREF shadow3D = 0;
        COLORREF darkShadow3D = 0;
    };
    const SchemeColors& GetSchemeColors() const { return m_colors; }

    // The colour table that item records index; InsertColor shifts the later entries and gives
    // the index (appending past the end), -1 for a negative one.
    int InsertColor(int nIndex, COLORREF crColor);
    BOOL SetColor(int nIndex, COLORREF crColor);
    // CLR_INVALID for an index outside the table.
    COLORREF GetColor(int nIndex) const;
    BOOL DeleteColor(int nIndex);
    void DeleteAllColors();
    int GetColorCount() const { return static_cast<int>(m_colorTable.size()); }

    // The row height: the height set (or the font's with a margin), grown to fit the images and
    // check boxes, plus one pixel for horizontal grid lines.
    void SetItemHeight(int nHeight);
    int GetItemHeight() const;

    // Counted: the first FALSE stops painting, the TRUE that brings the count back to zero turns
    // it on and repaints everything. The result: whether painting was on before.
    BOOL SetRedraw(BOOL bRedraw = TRUE);
    BOOL IsRedrawEnabled() const { return m_nRedrawLock == 0; }

    // --- Sub-items and columns

    // Inserts a definition at the index (later sub-items, the columns' references and every
    // item's cells shift); the index or -1.
    int DefineSubItem(int iSubItem, LPRVSUBITEM lprvs, BOOL bUpdateList = FALSE);
    BOOL RedefineSubItem(int iSubItem, LPRVSUBITEM lprvs, BOOL bUpdateList = FALSE);
    BOOL UndefineSubItem(int iSubItem);
    void UndefineAllSubItems();
    int GetSubItemCount() const { return static_cast<int>(m_subItems.size()); }
    // The definition (its text pointer points into the model); FALSE outside the sub-items.
    BOOL GetSubItem(int iSubItem, LPRVSUBITEM lprvs) const;
    // Shows a defined sub-item as a column at the position; the position or -1 (already shown,
    // or not defined).
    int ActivateSubItem(int iSubItem, int iColumn = 0);
    BOOL DeactivateSubItem(int iSubItem);
    void DeactivateAllSubItems();
    BOOL IsActiveSubItem(int iSubItem) const;
    int GetActiveSubItemCount() const;
    // The stored width of a sub-item (the column's while shown); -1 outside the sub-items.
    int GetSubItemWidth(int iSubItem) const;
    BOOL SetSubItemWidth(int iSubItem, int iWidth = -1);
    // The header model of the columns.
    FlatHeaderModel& GetHeaderModel() { return *m_pHeader; }
    const FlatHeaderModel& GetHeaderModel() const { return *m_pHeader; }

    // --- Items

    // Flat grids only (RVI_INVALID in tree and owner-data grids). AddItem (null) appends a copy
    // of the edit row's cells.
    virtual int AddItem(LPRVITEM lprvi);
    virtual int AddItem(LPCTSTR lpszText, int iImage = -1, int iCheck = -1, int iTextColor = -1);
    // Tree grids (RVS_TREEVIEW) only: parent RVTI_ROOT, after RVTI_FIRST, RVTI_LAST, RVTI_SORT
    // or a sibling; the tree sub-item orders the item among its siblings (negative: the sort
    // column). The new handle or null.
    virtual HTREEITEM InsertItem(LPRVITEM lprvi, HTREEITEM hParent, HTREEITEM hAfter = RVTI_LAST,
                                 int iTreeSubItem = -1);
    virtual HTREEITEM InsertItem(LPCTSTR lpszText, int iImage, int iCheck, int iTextColor,
                                 HTREEITEM hParent, HTREEITEM hAfter = RVTI_LAST,
                                 int iTreeSubItem = -1);
    // Flat grids: inserts at the item index (0 to the count).
    virtual int InsertItem(LPRVITEM lprvi);
    virtual int InsertItem(int iItem, LPCTSTR lpszText, int iImage = -1, int iCheck = -1,
                           int iTextColor = -1);
    // A tree item goes with all its descendants. Every deleted item is reported with
    // RVN_ITEMDELETED and its user data.
    virtual BOOL DeleteItem(HTREEITEM hItem);
    virtual BOOL DeleteItem(int iItem);
    virtual BOOL DeleteAllItems();
    // The texts of an item's cells joined by the separator.
    virtual CString GetItemString(int iItem, TCHAR cSeparator);

    // Fills every part that is present (the text into the caller's buffer, cut to its size
    // and terminated) and sets its mask bit; state and user data always.
    BOOL GetItem(LPRVITEM lprvi);
    // Changes the parts whose mask bits are set; focus, selection and the tree bits stay.
    BOOL SetItem(LPRVITEM lprvi);
    // At most 255 characters.
    CString GetItemText(int iItem, int iSubItem);
    // Copies at most size - 1 bytes (not splitting a character) and a terminator; the length.
    int GetItemText(int iItem, int iSubItem, LPTSTR lpszText, int iLen);
    BOOL SetItemText(int iItem, int iSubItem, LPCTSTR lpszText);
    int GetItemImage(int iItem, int iSubItem);
    BOOL SetItemImage(int iItem, int iSubItem, int iImage);
    int GetItemCheck(int iItem, int iSubItem);
    BOOL SetItemCheck(int iItem, int iSubItem, int iCheck);
    BOOL SetItemData(int iItem, LPARAM lParam);
    LPARAM GetItemData(int iItem);
    int GetItemCount() const;
    // Owner data only.
    BOOL SetItemCount(int iCount);

    // The cell (RVIR_BOUNDS), or its image, check-box or text part, in client coordinates; the
    // first column's indentation is applied. 0 when the part is absent or does not fit.
    BOOL GetItemRect(int iItem, int iSubItem, RECT* lpRect, UINT nCode = RVIR_BOUNDS);

    // Swap a row with its neighbour (the focus moves along); refused for owner data and at
    // the ends.
    BOOL MoveUp(int iRow);
    BOOL MoveDown(int iRow);
    // The item of every row; GetItemRowArray gives the number copied.
    int GetItemRowArray(int* lpiItems, int iSize);
    // Only with the same number of rows (a permutation of them); the focused item keeps the
    // focus.
    BOOL SetItemRowArray(const int* lpiItems, int iSize);
    // -1 when the item has no row (a hidden tree item).
    int GetItemRow(int iItem) const;

    void RedrawItems(int iFirst, int iLast = -1);
    BOOL EnsureVisible(int iItem, BOOL bPartialOK = FALSE);
    // Expands the ancestors first.
    BOOL EnsureVisible(HTREEITEM hItem, BOOL bPartialOK = FALSE);
    int GetTopIndex();
    int GetVisibleCount();
    BOOL IsItemVisible(int iItem, BOOL bPartialOK = FALSE);
    void PageUp();
    void PageDown();
    // The selected rows as text: cells of the shown columns joined by the copy separator, the
    // first column of a tree item after its indentation text, one line per row.
    CString GetCopyText();

    // --- Tree

    HTREEITEM GetNextItem(HTREEITEM hItem, UINT nCode);
    BOOL Expand(HTREEITEM hItem, UINT nCode);
    BOOL ExpandAll(HTREEITEM hItem = RVTI_ROOT, UINT nCode = RVE_EXPAND, int iDepth = -1);
    BOOL ExpandUp(HTREEITEM hItem, BOOL bExpand = TRUE);
    int GetItemIndex(HTREEITEM hItem) const;
    HTREEITEM GetItemHandle(int iItem) const;
    BOOL HasChildren(HTREEITEM hItem) const;
    BOOL IsChild(HTREEITEM hParent, HTREEITEM hItem) const;
    BOOL IsDescendent(HTREEITEM hAncestor, HTREEITEM hItem) const;
    BOOL SetTreeSubItem(HTREEITEM hItem, int iSubItem);
    // Children (and with bRecursive all descendants); of RVTI_ROOT the whole tree.
    int GetItemCount(HTREEITEM hItem, BOOL bRecursive = FALSE) const;
    // While on, BuildTree lists every tree item expanded and unindented, sorting treats the
    // rows as one list, and inserting, expanding and collapsing leave the rows to the caller's
    // BuildTree.
    BOOL m_bFlatTree = FALSE;

    // --- Selection and focus

    int GetFirstSelectedItem();
    // RVI_INVALID when there are no more (item order).
    int GetNextSelectedItem(int iItem);
    // Up to iSize selected items in item order; the number copied.
    int GetSelectedItems(int* lpiItems, int iSize);
    int GetSelectedItemCount();
    BOOL IsItemSelected(int iItem);
    // Selects one item (keep FALSE deselects the others), with notifications, and makes it
    // the anchor.
    BOOL SetSelection(int iItem, BOOL bKeepSelection = FALSE);
    BOOL SetSelection(HTREEITEM hItem, BOOL bKeepSelection = FALSE);
    BOOL SetSelection(const std::vector<HTREEITEM>& items, BOOL bKeepSelection = FALSE);
    BOOL SetSelection(const std::vector<int>& items, BOOL bKeepSelection = FALSE);
    // Items whose sub-item text matches the pattern ("*" any run, "?" any character, case
    // ignored).
    BOOL SetSelection(LPCTSTR lpszPattern, int iSubItem, BOOL bKeepSelection = FALSE);
    // Items whose user data is not above the limit.
    BOOL SetSelectionLessEq(LPARAM lLimit, BOOL bKeepSelection = FALSE);
    // Without notifications.
    void ClearSelection();
    void SelectAll();
    void InvertSelection();
    // The focused row (RVI_EDIT on the edit row, RVI_INVALID none) and column (-1 none).
    int GetCurrentFocus(int* lpiColumn = nullptr);
    // Refused for a column whose sub-item has RVCF_SUBITEM_NOFOCUS.
    BOOL AdjustFocus(int iRow, int iColumn = -1);
    // The anchor row of range selections.
    int GetAnchorRow() const;

    // --- Sorting

    // Refused for owner data and hidden or undefined sub-items; shows the sort arrow and sorts
    // the rows (a tree: each parent's children) keeping the focused item focused and visible.
    BOOL SortItems(int iSubItem, BOOL bAscending = TRUE);
    BOOL ResortItems();
    // 0 and -1 when no column is sorted.
    BOOL GetSortSettings(int* lpiSubItem, BOOL* lpbAscending = nullptr);
    void SetSortCallback(PFNRVCOMPARE lpfnCallback, LPARAM lParam = 0);
    // The default calls the sort callback when one is set; otherwise compares the texts without
    // regard to case when either has text, else the check states when either has one, else the
    // image indices; -1, 0 or 1.
    virtual int CompareItems(int iItem1, int iSubItem1, int iItem2, int iSubItem2);
    virtual int CompareItems(LPRVITEM lprvi1, LPRVITEM lprvi2);

    // --- Profile

    // "(%d,%d)" with the number of defined sub-items and of shown columns, then " %d" with the
    // width of each sub-item in index order, then " %d" with the sub-item of each column from
    // left to right.
    CString MakeProfile();
    // Applies a profile of the current sub-item count with at least one column: widths, then
    // the columns in the listed order (columns not listed are hidden). A text whose numbers do
    // not fit (another count, no columns, an index outside the sub-items or repeated, a
    // negative width, missing or extra numbers) changes nothing and gives FALSE.
    BOOL ParseProfile(LPCTSTR lpszProfile);
    // The profile text in the application's profile (CWinApp::WriteProfileString).
    BOOL WriteProfile(LPCTSTR lpszSection, LPCTSTR lpszEntry);
    BOOL GetProfile(LPCTSTR lpszSection, LPCTSTR lpszEntry);

    // --- Editing

    // Starts an edit of a cell (row, column, the key: a character, 1 for a click, 13 for Enter):
    // refused for no row, a negative column, the edit row without RVS_SHOWEDITROW, a read-only
    // item or a cell off screen; the parent is asked with RVN_BEGINITEMEDIT and either supplies
    // its editor (its window in the record) or the grid opens its own. TRUE when an editor is
    // open.
    virtual BOOL BeginEdit(int iRow, int iColumn, UINT nKey);
    // Ends the open edit. With a record (the relayed end notification) its text is stored when
    // bApply; without one the editor's window text is read (at most 255 characters) and
    // stored when bApply, without asking the parent. The editor is closed if its window still
    // exists and the row repainted.
    virtual void EndEdit(BOOL bApply = TRUE, LPNMRVITEMEDIT lpnmrvie = nullptr);
    HWND GetEditWindow() const { return m_hEditWnd; }
    int GetEditItem() const { return m_iEditItem; }
    int GetEditSubItem() const { return m_iEditSubItem; }
    // The end notification of the open editor (others are ignored, answer 0): relayed to the
    // parent with the grid's item and sub-item; stored unless the parent answers non-zero, the
    // key was Escape or the grid has owner data.
    LRESULT OnEditorEnd(LPNMRVITEMEDIT lpnmrvie);

    // --- Notifications

    // Sends the record to the parent unless its code's bit in the notification mask is clear;
    // the parent's answer, 0 when dropped.
    virtual LRESULT Notify(LPNMREPORTVIEW lpnmrv);
    // A hook that may change the text a tooltip shows; the default leaves it.
    virtual void GetExpandedItemText(LPRVITEM lprvi);

    // --- Input (the window hit-tests and calls these; each returns TRUE when the grid handled
    // the input, FALSE when only the default window handling should run)

    BOOL HandleLButtonDown(UINT nKeys, POINT point, const _RVHITTESTINFO& hit);
    BOOL HandleLButtonDblClk(UINT nKeys, POINT point, const _RVHITTESTINFO& hit);
    BOOL HandleRButtonDown(UINT nKeys, POINT point, const _RVHITTESTINFO& hit);
    // TRUE when the default window handling (the context menu) should run.
    BOOL HandleRButtonUp(UINT nKeys, POINT point, const _RVHITTESTINFO& hit);
    // Virtual key (VK_ codes); nKeys: MK_SHIFT, MK_CONTROL.
    BOOL HandleKeyDown(UINT nChar, UINT nKeys);
    BOOL HandleChar(UINT nChar, UINT nKeys);
    // A header click on a column: ends an edit, RVN_HEADERCLICK, the sort toggle, then
    // RVN_HEADERCLICKED.
    void HandleHeaderClick(int iColumn);
    // The user resized a column: the sub-item keeps the width; RVN_LAYOUTCHANGED.
    void HandleColumnResized(int iColumn, int iWidth);
    // A divider double click right of the column: RVN_DIVIDERDBLCLICK, then the widest cell.
    void HandleDividerDblClick(int iColumn);
    // The user moved a column in the header.
    void HandleColumnMoved(int iFrom, int iTo);
    // The widest cell of the sub-item over all items (spacing, image, check box, text).
    int MeasureSubItem(int iSubItem);

    // --- Cell layout (cell rectangles in client coordinates)

    // The image, check-box or text part of a cell laid out in the cell's rectangle; the first
    // column is indented by the item's indentation (rows of the item height).
    BOOL GetCellPartRect(int iItem, int iSubItem, int iColumn, const RECT& cell, UINT nCode,
                         RECT* lpRect) const;
    // The expander box of a tree item with children in its first-column cell.
    BOOL GetTreeBoxRect(int iItem, const RECT& cell, RECT* lpRect) const;
    // The RVHT_ part of a cell under a point inside it.
    UINT HitTestCell(int iItem, int iSubItem, int iColumn, const RECT& cell, POINT point) const;
    // The item's record parts the painting needs; FALSE for no item.
    BOOL GetItemState(int iItem, UINT* pnState, int* piBkColor, int* pnPreview) const;
    int GetRowCountShown() const { return GetRowCount(); }
    int GetItemAtRow(int iRow) const { return GetItemFromRow(iRow); }
    int GetSubItemAtColumn(int iColumn) const { return GetSubItemFromColumn(iColumn); }
    int GetColumnOfSubItem(int iSubItem) const { return GetColumnFromSubItem(iSubItem); }
    int GetIndentOf(int iItem) const { return GetIndent(iItem); }
    SIZE GetImageSize() const { return m_sizeImage; }
    // Whether any item has a preview area.
    BOOL HasPreviews() const { return m_nPreviewItems > 0; }
    SIZE GetCheckSize() const { return m_sizeCheckImage.cx > 0 ? m_sizeCheckImage : m_sizeCheck; }

protected:
    struct SubItemDef
    {
        UINT nFormat = RVCF_LEFT | RVCF_TEXT;
        int iWidth = -1;
        int iMinWidth = 0;
        int iMaxWidth = 0;
        int iImage = -1;
        CString strText;
    };
    struct Cell
    {
        CString strText;
        int iTextColor = -1;
        int iImage = -1;
        int iCheck = -1;
        int iOverlay = -1;
    };
    struct TreeNode;
    struct Item
    {
        std::vector<Cell> cells;
        UINT nState = 0;
        LPARAM lParam = 0;
        int iBkColor = -1;
        int nPreview = 0;
        int iIndent = -1;
        std::unique_ptr<TreeNode> node;
    };
    struct TreeNode
    {
        int iItem = RVI_INVALID;
        TreeNode* parent = nullptr;
        std::vector<TreeNode*> children;
        int iTreeSubItem = -1;
        bool bExpanded = false;
    };

    // The selection primitive of every click and key: rows first to last (either order)
    // get the selected bit (toggled with bInvert); without bKeep every other selected row is
    // deselected. Each real change is offered with RVN_SELECTIONCHANGING (when bNotify; a
    // non-zero answer skips that row) and reported with RVN_SELECTIONCHANGED. Unless
    // bKeepFocus the focus moves to the first row. Single selection uses the first row only.
    virtual void SelectRows(int iFirst, int iLast, BOOL bSelect, BOOL bKeepSelection = FALSE,
                            BOOL bInvert = FALSE, BOOL bNotify = TRUE, BOOL bKeepFocus = FALSE);
    // Reads the scheme colours for the current style.
    virtual void GetSysColors();
    // The sorting of rows (a flat list) and of a parent's children.
    virtual void QuickSort(std::vector<int>& items, int iSubItem, BOOL bAscending);
    virtual void TreeSort(TreeNode* node, int iSubItem, BOOL bAscending);

    int GetColumnFromSubItem(int iSubItem) const;
    int GetSubItemFromColumn(int iColumn) const;
    int GetRowFromItem(int iItem) const;
    int GetItemFromRow(int iRow) const;
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    UINT GetState(int iRow) const;
    BOOL SetState(int iRow, UINT nState, UINT nMask);
    void RedrawRows(int iFirst, int iLast = -1, UINT nFlags = 0);
    // Rebuilds the rows from the tree and the expansion states.
    void BuildTree();
    // The focused item's handle, taking the focus away; and back, scrolled into view.
    HTREEITEM GetTreeFocus();
    void SetTreeFocus(HTREEITEM hItem);
    void ExpandAllImpl(TreeNode* node, UINT nCode, int iDepth, int iLevel);

    // Item and cell access; null outside. Owner-data items are asked from the parent.
    Item* GetItemRecord(int iItem);
    const Item* GetItemRecord(int iItem) const;
    Cell* GetCell(int iItem, int iSubItem);
    bool IsTree() const { return (m_dwGridStyle & RVS_TREEVIEW) != 0; }
    bool IsOwnerData() const { return (m_dwGridStyle & RVS_OWNERDATA) != 0; }
    TreeNode* NodeOf(HTREEITEM hItem) const;
    // The indentation (in rows) of the first column of an item.
    int GetIndent(int iItem) const;
    // The row of the focus (RVI_EDIT, RVI_INVALID none).
    int GetFocusRow() const;
    void SetFocusRow(int iRow);
    int GetFocusColumn() const { return m_iFocusColumn; }

    // Sends an _NMREPORTVIEW of the item (its handle and user data filled in) through Notify.
    LRESULT NotifyView(UINT nCode, int iItem, int iSubItem, UINT nKeys, POINT point, UINT nFlags,
                       UINT nState);

    // --- Hooks of the window (the model's defaults do nothing and answer 0 / FALSE)

    // Sends a notification to the parent window; the answer.
    virtual LRESULT SendNotification(NMHDR* pHeader);
    // Rows were added, removed or reordered.
    virtual void OnRowsChanged() {}
    // Columns were shown, hidden, moved or resized, or sub-items (re)defined.
    virtual void OnColumnsChanged() {}
    // Properties, styles, colours or the row height changed.
    virtual void OnLayoutChanged() {}
    // Repaints rows (inclusive); -1 as last: to the end.
    virtual void InvalidateRows(int /*iFirst*/, int /*iLast*/) {}
    // Painting was switched on or off by SetRedraw.
    virtual void OnRedrawChanged(BOOL /*bRedraw*/) {}
    // The cell of a row and column in client coordinates (the edit row is RVI_EDIT).
    virtual BOOL GetCellRect(int /*iRow*/, int /*iColumn*/, RECT* /*pRect*/) { return FALSE; }
    virtual BOOL GetClientArea(RECT* /*pRect*/) { return FALSE; }
    // The first row shown and how many rows fit.
    virtual int GetFirstVisibleRow() { return 0; }
    virtual int GetRowsPerPage() { return 0; }
    // Scrolls the row into view (column -1: rows only).
    virtual void ScrollToRow(int /*iRow*/, int /*iColumn*/) {}
    // The width of a text in the grid's font (bold for RVIS_BOLD).
    virtual int MeasureText(const CString& text, BOOL bBold);
    // Opens the grid's own editor over the text part (record rect) with the text and key;
    // its window, or null when it could not be made.
    virtual HWND CreateOwnEditor(const _NMRVITEMEDIT& /*edit*/, BOOL /*bBold*/,
                                 const CString& /*text*/)
    {
        return nullptr;
    }
    virtual CString GetEditorText(HWND /*hWnd*/) { return CString(); }
    virtual void CloseEditor(HWND /*hWnd*/) {}
    virtual BOOL IsEditorAlive(HWND /*hWnd*/) { return FALSE; }
    virtual void FocusEditor(HWND /*hWnd*/) {}
    // The sub-items changed: the column chooser fills again.
    virtual void OnSubItemListChanged() {}
    // The wait cursor while rows are selected.
    virtual void ShowWaitCursor(BOOL /*bShow*/) {}
    // The sizes of the item images and the check images (0 without a list).
    SIZE m_sizeImage{0, 0};
    SIZE m_sizeCheckImage{0, 0};
    // The font height of the grid (the window sets it).
    int m_iFontHeight = 13;
    // The header model of the columns; the window points it at its header window.
    FlatHeaderModel* m_pHeader;

private:
    void FillHeaderItem(int iSubItem, FlatHeaderModel::Item& item) const;
    void ApplySubItemToColumn(int iSubItem);
    void SyncSortArrow();
    int CellTextLimit(CString& text) const;
    void InsertRowFor(int iItem, int iRow);
    void ShiftItemIndices(int iFrom, int iDelta);
    void RemoveItemRecord(int iItem);
    void RebuildItemRows();
    void BuildTreeRows(TreeNode* node, int iDepth);
    int SortedPosition(TreeNode* parent, int iItem, int iSubItem);
    void SortRows();
    LRESULT NotifyRecord(NMHDR* pHeader);
    void NotifyDeleted(int iItem);
    void ChangeSelection(int iRow, bool bSelect, BOOL bNotify, bool& bChanged);
    BOOL MoveFocus(int iRow, UINT nKeys);
    BOOL ToggleExpand(int iRow, int iSubItem, bool bAsk);

    DWORD m_dwGridStyle = 0;
    DWORD m_dwStyleEx = RVSEX_TREELINES;
    BOOL m_bVisualStyle = FALSE;
    SchemeColors m_colors;
    std::vector<COLORREF> m_colorTable;
    int m_iSpacing = 6;
    SIZE m_sizeCheck{8, 8};
    CString m_strNoItemText;
    CString m_strTitleFormat;
    int m_iGridStyle = RVGS_SOLID;
    DWORD m_dwNotifyMask = 0xFFFFFFFFu;
    BOOL m_bItemCache = TRUE;
    TCHAR m_cSeparator = '|';
    BOOL m_bPreview = TRUE;
    BOOL m_bHScroll = TRUE;
    int m_iCheckStyle = RVCS_FLAT;
    int m_iImageMode = 0;
    COLORREF m_crBlend = RGB(255, 255, 255);
    TCHAR m_cCopySeparator = '\t';
    CString m_strCopyIndent;
    BOOL m_bClickEdit = FALSE;
    int m_iItemHeight = -1;
    int m_nRedrawLock = 0;
    // Repaints gathered while rows are selected: the nesting and the row range.
    int m_nRedrawGather = 0;
    int m_iGatherFirst = 0;
    int m_iGatherLast = 0;
    // The number of items with a preview area.
    int m_nPreviewItems = 0;

    std::vector<SubItemDef> m_subItems;
    std::vector<Item> m_items;
    Item m_editRow;
    int m_nOwnerDataCount = 0;
    Item m_ownerDataItem;
    std::vector<int> m_rows;
    std::vector<int> m_itemRows;
    TreeNode m_root;
    std::unordered_set<const TreeNode*> m_liveNodes;

    // The keys of the default comparison while a sort runs (empty otherwise).
    struct SortKey
    {
        const char* text;
        int check;
        int image;
    };
    void PrepareSortKeys(int iSubItem);
    std::vector<SortKey> m_sortKeys;
    std::string m_sortText;
    int m_iSortKeySubItem = -1;

    int m_iFocusItem = RVI_INVALID;
    int m_iFocusColumn = -1;
    int m_iAnchorItem = RVI_INVALID;
    int m_iSortSubItem = -1;
    BOOL m_bSortAscending = TRUE;
    PFNRVCOMPARE m_pfnCompare = nullptr;
    LPARAM m_lCompareData = 0;

    HWND m_hEditWnd = nullptr;
    int m_iEditItem = RVI_INVALID;
    int m_iEditSubItem = -1;
    BOOL m_bEnding = FALSE;

    FlatHeaderModel m_ownHeader;
};

// Compares two UTF-8 texts without regard to case (ASCII letters and the Latin-1 letters of
// the two-byte range); like strcmp's result.
ZRUIMS_API int CompareTextNoCase(const char* a, const char* b);
// Whether the text matches the pattern ("*" any run, "?" any character, case ignored).
ZRUIMS_API bool MatchWildcard(const char* pattern, const char* text);
} // namespace zr
