// ZRSplitterWnd: the program's static splitter, which hides and shows a row and a column without
// destroying their panes, transposes, and tracks its bars live while telling a notify window.
#pragma once

#include "CBCGPSplitterWnd.h"
#include "ZRUIMSExport.h"

// A static splitter (the owner makes the panes) on the pack's splitter. One row and one column
// can be hidden at a time: their panes stay, hidden and parked with the id of the place one past
// the last shown row or column, and come back with their size. In dynamic mode a dragged bar
// moves the panes at once instead of showing a tracker; every changed point sends
// ZR_SPLITTERBAR_TRACKING and the release ZR_SPLITTERBAR_TRACKED (both with the splitter as
// wParam, 0 as lParam) to the notify window.
class ZRUIMS_API ZRSplitterWnd : public CBCGPSplitterWnd
{
    DECLARE_DYNAMIC(ZRSplitterWnd)

public:
    ZRSplitterWnd();
    ~ZRSplitterWnd() override;

    // A splitter of nRows by nCols panes with room for up to nMaxRows by nMaxCols (the maxima
    // at least the numbers; hiding leaves room for the hidden row or column).
    virtual BOOL CreateStatic(CWnd* pParentWnd, int nRows, int nCols, int nMaxRows, int nMaxCols,
                              DWORD dwStyle = WS_CHILD | WS_VISIBLE, UINT nID = AFX_IDW_PANE_FIRST);

    BOOL IsDynamic() const { return m_bDynamic; }
    void SetDynamic(BOOL bDynamic);
    bool IsRowHidden(int row) const { return m_nHiddenRow >= 0 && row == m_nHiddenRow; }
    bool IsColHidden(int col) const { return m_nHiddenCol >= 0 && col == m_nHiddenCol; }
    int GetHiddenRow() const { return m_nHiddenRow; }
    int GetHiddenCol() const { return m_nHiddenCol; }
    static int RawIdFromRowCol(int row, int col) { return AFX_IDW_PANE_FIRST + 16 * row + col; }
    void SetNotifyWnd(CWnd* pWnd) { m_pNotifyWnd = pWnd; }
    CWnd* GetNotifyWnd() const { return m_pNotifyWnd; }
    void SetRows(int nRows) { m_nRows = nRows; }
    void SetCols(int nCols) { m_nCols = nCols; }

    // Hides a column (a row): its panes are parked, the panes after it move up one place and
    // its ideal size is kept for ShowColumn (ShowRow). Refused (false) while a column (a row)
    // is hidden already, for a bad index and for the only shown column (row): a second hidden
    // one would give two panes the parking place's id.
    bool HideColumn(int col, bool bRecalc = true);
    void ShowColumn(bool bRecalc = true);
    bool HideRow(int row, bool bRecalc = true);
    void ShowRow(bool bRecalc = true);
    // Puts the window into the place; the place's window before is hidden and gets the parking
    // id. The window becomes a child of the splitter and is not shown.
    void SetPane(int row, int col, CWnd* pWnd);
    // Exchanges rows and columns: pane (r, c) goes to (c, r). Refused when the maximum numbers
    // of rows and columns differ.
    bool Transpose(bool bRecalc = true);

    // --- Overrides
    // No tracker in dynamic mode (the panes follow the bar).
    void OnInvertTracker(const CRect& rect) override;
    void StartTracking(int ht) override;
    void StopTracking(BOOL bAccept) override;
    // Gives the focus to the window (or the place's pane) only in a docking pane of the pack;
    // anywhere else the owner manages the active view and nothing happens.
    void SetActivePane(int row, int col, CWnd* pWnd = nullptr) override;

    // --- Messages
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnDestroy();

    // The last point sent with a tracking notification.
    CPoint GetLastTrackPoint() const { return m_ptLastTrack; }

protected:
    DECLARE_MESSAGE_MAP()

    // Sends a tracking message to the notify window.
    void Notify(UINT message);

    int m_nHiddenCol = -1;
    int m_nHiddenRow = -1;
    CWnd* m_pNotifyWnd = nullptr;
    CPoint m_ptLastTrack{-10000, -10000};
    BOOL m_bDynamic = FALSE;
};
