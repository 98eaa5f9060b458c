// CReportCtrl: the report grid window ("MFCReportCtrl"): a wxGrid over the report grid model,
// with its flat header, tooltips, painting through an off-screen context and the in-place
// editors.
#pragma once

#include "CReportHeaderCtrl.h"
#include "GuiTypes.h"
#include "ReportGridModel.h"

#include <memory>
#include <vector>

class CBitmap;
class CImageList;
class CReportEditCtrl;
class CReportSubItemListCtrl;
class CReportTipCtrl;
class wxBitmap;
class wxDC;
class wxGrid;
class wxWindow;

namespace zr
{
class ReportCellEditor;
class ReportCellRenderer;
class ReportGridView;
} // namespace zr

// The window is a wxGrid (its column labels are the header, CReportHeaderCtrl); client
// coordinates are those of the whole control, the header on top. Notifications reach the parent
// as WM_NOTIFY with the control id (reflected to the grid first, as ON_NOTIFY_REFLECT_EX
// handlers expect). Editors that the parent makes in its answer to RVN_BEGINITEMEDIT (children
// of the grid) are moved into the grid's cell area so that they scroll with the cells; the
// grid's own editor (CReportEditCtrl) is shown in the wxGrid's editor place.
class ZRUIMS_API CReportCtrl : public CWnd, public zr::ReportGridModel
{
    DECLARE_DYNAMIC(CReportCtrl)

public:
    CReportCtrl();
    ~CReportCtrl() override;

    // Window styles (child, visible, tab stop, border) in the high word, grid styles (RVS_) in
    // the low word. FALSE when there is no parent window or the control exists already.
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                void* pContext = nullptr);
    // The second stage: header, tooltip window, the parent's font, layout and colours.
    virtual BOOL Create();

    // The window's high word with the grid styles.
    DWORD GetStyle() const;
    // Ends an open edit first; grid styles go to the model, window styles to the window.
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    // Switches the colour scheme; the header gets the switch and a WM_SYSCOLORCHANGE.
    void EnableVisualStyle(BOOL bEnable);

    CReportHeaderCtrl* GetHeaderCtrl() { return &m_wndHeader; }
    void SetReportSubItemListCtrl(CReportSubItemListCtrl* pSubItemList);
    CReportSubItemListCtrl* GetReportSubItemListCtrl() const { return m_pSubItemList; }
    // The item images and the optional check-box images; the row height grows to fit them.
    // The lists stay the caller's.
    CImageList* SetImageList(CImageList* pImageList, CImageList* pCheckImageList = nullptr);
    CImageList* GetImageList(BOOL bCheckImages = FALSE) const;
    CReportTipCtrl* GetToolTipCtrl() const { return m_pTip.get(); }
    // A background picture tiled under the rows that have no background colour of their own
    // (a copy is kept); null removes it.
    BOOL SetBkImage(CBitmap* pBitmap);

    // The cell, part and row under a client point (RVHT_ flags); the item index (RVI_INVALID
    // for none, RVI_EDIT on the edit row).
    int HitTest(LPRVHITTESTINFO lprvhti);
    // The selected rows as text on the clipboard.
    BOOL Copy();
    // Whether the grid (or its open editor) has the keyboard focus.
    BOOL HasFocus() const;

    // The model's edit start; an editor the parent makes on the grid moves into the cell area.
    BOOL BeginEdit(int iRow, int iColumn, UINT nKey) override;

    BOOL DestroyWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Sends a notification record to the parent through Notify (the mask applies).
    LRESULT NotifyParent(NMHDR* pHeader);

    // --- Drawing (the cell renderer calls DrawItem; the others draw its parts)

    // The cell area's part (its client coordinates): background, the cells, previews and the
    // area below the rows. The window paints through it into an off-screen context.
    virtual void DrawCtrl(CDC* pDC, const RECT& area);
    // One cell of a row in the rectangle (client coordinates of the painting context).
    virtual void DrawItem(CDC* pDC, const RECT& rect, int iRow, int iColumn);
    // The empty area below the rows: grid lines continued (RVS_SHOWHGRIDEX) and the text of an
    // empty grid.
    virtual void DrawBkgnd(CDC* pDC, const RECT& area, int iRowsBottom);
    virtual void DrawTreeBox(CDC* pDC, const RECT& box, BOOL bExpanded);
    virtual void DrawTreeLines(CDC* pDC, const RECT& cell, int iItem);
    virtual void DrawImage(CDC* pDC, const RECT& part, int iImage, int iOverlay, UINT nState);
    virtual void DrawCheck(CDC* pDC, const RECT& part, int iCheck);
    virtual void DrawText(CDC* pDC, const RECT& part, const CString& text, UINT nFormat,
                          COLORREF crText, BOOL bBold);

    // --- For the grid's parts

    wxGrid* GetGrid() const;
    wxWindow* GetGridWindow() const;
    // The table row of a grid row and back (the edit row is table row 0 when shown).
    int TableRowOf(int iRow) const;
    int RowOfTableRow(int iTableRow) const;
    // The scroll of the columns in pixels.
    int GetHorizontalScroll() const;
    // A header item's limits changed: the column follows.
    void OnHeaderLimitsChanged(int nItem);
    // Pushes the model's rows and columns to the wxGrid now.
    void SyncGrid();

protected:
    DECLARE_MESSAGE_MAP()

    LRESULT SendNotification(NMHDR* pHeader) override;
    void OnRowsChanged() override;
    void OnColumnsChanged() override;
    void OnLayoutChanged() override;
    void InvalidateRows(int iFirst, int iLast) override;
    void OnRedrawChanged(BOOL bRedraw) override;
    BOOL GetCellRect(int iRow, int iColumn, RECT* pRect) override;
    BOOL GetClientArea(RECT* pRect) override;
    int GetFirstVisibleRow() override;
    int GetRowsPerPage() override;
    void ScrollToRow(int iRow, int iColumn) override;
    int MeasureText(const CString& text, BOOL bBold) override;
    HWND CreateOwnEditor(const _NMRVITEMEDIT& edit, BOOL bBold, const CString& text) override;
    CString GetEditorText(HWND hWnd) override;
    void CloseEditor(HWND hWnd) override;
    BOOL IsEditorAlive(HWND hWnd) override;
    void FocusEditor(HWND hWnd) override;
    void OnSubItemListChanged() override;
    void ShowWaitCursor(BOOL bShow) override;

private:
    friend class zr::ReportCellEditor;
    friend class zr::ReportCellRenderer;

    void BindGridEvents();
    void ApplyFont();
    void ApplyRowSizes();
    void PaintGridWindow();
    void PaintPreviews(wxDC& dc, int iFirstTableRow, int iLastTableRow);
    void UpdateToolTip(POINT point);
    void AdoptParentEditor(HWND hWnd, const std::vector<wxWindow*>& before);
    void ReleaseOwnEditor();
    void HeaderDragEnded(int iSubItem, bool outside);
    void SyncColumnOrderFromGrid();
    void DrawFocusLines(wxDC& dc, const RECT& rect, int iColumn, bool wholeRow);
    void DrawGridLines(wxDC& dc, const RECT& rect);

    zr::ReportGridView* m_pGrid = nullptr;
    CReportHeaderCtrl m_wndHeader;
    std::unique_ptr<CReportTipCtrl> m_pTip;
    CReportSubItemListCtrl* m_pSubItemList = nullptr;
    CImageList* m_pImageList = nullptr;
    CImageList* m_pCheckImageList = nullptr;
    // The grid's own editor while it is open, and its place in the wxGrid.
    CReportEditCtrl* m_pOwnEditor = nullptr;
    zr::ReportCellEditor* m_pEditorHost = nullptr;
    int m_iEditorTableRow = -1;
    int m_iEditorColumn = -1;
    bool m_bHostEnding = false;
    // The row height last given to the grid, and whether some rows have their own.
    int m_iAppliedRowHeight = -1;
    bool m_bRowSizesCustom = false;
    bool m_bDestroying = false;
    // The sub-item of a header drag dropped outside the header (removed or cancelled).
    int m_iDroppedOutside = -1;
    bool m_bHeaderDragStarted = false;
    int m_iHeaderDragSubItem = -1;
    // The header column pressed (its click sorts when no drag follows) and where.
    int m_iHeaderPressColumn = -1;
    bool m_bHeaderReleaseInPlace = false;
    POINT m_headerPress{0, 0};
    // While an edit starts: the grid's children before the parent's answer.
    std::vector<wxWindow*> m_childrenBeforeEdit;
    bool m_bAdoptEditor = false;
    std::unique_ptr<wxBitmap> m_pBkImage;
    int m_iTipRow = RVI_INVALID;
    int m_iTipColumn = -1;
};
