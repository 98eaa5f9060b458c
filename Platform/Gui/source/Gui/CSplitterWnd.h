// CSplitterWnd: a window whose panes lie in rows and columns with bars between them.
#pragma once

#include "CRect.h"
#include "GuiTypes.h"

struct CRuntimeClass;

namespace zr
{
class SplitterGrid;
}

// The hit codes of a splitter: none, the split boxes (vertical, horizontal, both), the row bars
// 1 to 15, the column bars 1 to 15 and their intersections (row bar (code - 301) / 15, column
// bar (code - 301) % 15).
#define SPLITTER_HIT_NONE 0
#define SPLITTER_HIT_VBOX 1
#define SPLITTER_HIT_HBOX 2
#define SPLITTER_HIT_BOTHBOXES 3
#define SPLITTER_HIT_ROWBAR1 101
#define SPLITTER_HIT_ROWBAR15 115
#define SPLITTER_HIT_COLBAR1 201
#define SPLITTER_HIT_COLBAR15 215
#define SPLITTER_HIT_CROSSING1 301
#define SPLITTER_HIT_CROSSING225 525

// The id a pane gets when it is taken out of the grid.
#define SPLITTER_PARKED_PANE_ID 0xE8FF

// A static splitter: its owner puts the panes in (child windows with the id of their place,
// AFX_IDW_PANE_FIRST + 16 * row + column); RecalcLayout lays them out, the panes of the rows
// and columns the splitter has in their places and every other child hidden. The row and
// column information keeps per row and column a minimum, an ideal and the current size; the
// layout gives each row and column but the last its ideal size (0 when below the minimum) and
// the last ones the rest, and then reads the current sizes back from what the toolkit shows.
//
// The rows and columns are wx splitters inside wx splitters (see zr::SplitterGrid); a row bar
// reaches across all columns. Dragging a bar is wx's drag: the press comes as WM_LBUTTONDOWN
// (OnLButtonDown starts tracking the bar under the point), each move as WM_MOUSEMOVE (the
// tracker follows, kept inside the limit), the release as WM_LBUTTONUP (StopTracking accepts:
// the row or column takes the tracker's place), a lost capture as WM_CAPTURECHANGED
// (StopTracking without accepting). The bar follows the mouse when tracking is live, else wx
// shows its tracker line until the release, standing in for the inverted tracker. A static
// splitter has no split boxes: HitTest never answers their codes, and splitting a row or column
// at a box is refused.
//
// A splitter made in a frame with the id AFX_IDW_PANE_FIRST fills the frame's client area, as
// the frame's view would.
class PLATFORM_GUI_API CSplitterWnd : public CWnd
{
    DECLARE_DYNAMIC(CSplitterWnd)

public:
    struct CRowColInfo
    {
        int nMinSize;
        int nIdealSize;
        int nCurSize;
    };

    CSplitterWnd();
    ~CSplitterWnd() override;

    // A splitter of nRows by nCols panes in the parent; the panes are the owner's to make.
    virtual BOOL CreateStatic(CWnd* pParentWnd, int nRows, int nCols,
                              DWORD dwStyle = WS_CHILD | WS_VISIBLE, UINT nID = AFX_IDW_PANE_FIRST);
    BOOL DestroyWindow() override;

    int GetRowCount() const { return m_nRows; }
    int GetColumnCount() const { return m_nCols; }
    int GetMaxRowCount() const { return m_nMaxRows; }
    int GetMaxColumnCount() const { return m_nMaxCols; }
    // The current and minimum size of a row or column; SetRowInfo sets the ideal and minimum
    // size (the layout takes them at the next RecalcLayout).
    void GetRowInfo(int row, int& cyCur, int& cyMin) const;
    void SetRowInfo(int row, int cyIdeal, int cyMin);
    void GetColumnInfo(int col, int& cxCur, int& cxMin) const;
    void SetColumnInfo(int col, int cxIdeal, int cxMin);

    // The pane of a place; null when none has its id.
    CWnd* GetPane(int row, int col) const;
    // Whether the window is a pane in the grid, with its place.
    BOOL IsChildPane(CWnd* pWnd, int* pRow, int* pCol) const;
    int IdFromRowCol(int row, int col) const;
    // The pane (also a parked one) with the id; only the splitter's own panes are searched,
    // not the windows inside them.
    CWnd* GetDlgItem(int nID) const;

    // The pane holding the active view of the frame the splitter lies in (or the focus window
    // when the frame has none), with its place; null when that is not one of the panes.
    virtual CWnd* GetActivePane(int* pRow = nullptr, int* pCol = nullptr);
    // Makes the window (null: the pane of the place) the frame's active view when it is a view,
    // else gives it the focus.
    virtual void SetActivePane(int row, int col, CWnd* pWnd = nullptr);

    // Lays the panes out (see the class comment).
    virtual void RecalcLayout();
    // The hit code of a point in client pixels.
    virtual int HitTest(CPoint pt) const;

    // Live tracking: the bars follow the mouse while dragged.
    void SetTrackLive(BOOL bLive);
    BOOL IsTrackLive() const { return m_bTrackLive; }
    BOOL IsTracking() const { return m_bTracking; }
    int GetTrackHit() const { return m_htTrack; }
    const CRect& GetTrackerRect() const { return m_rectTracker; }
    const CRect& GetTrackerRect2() const { return m_rectTracker2; }

    // --- Tracking (see the class comment)
    virtual void StartTracking(int ht);
    virtual void StopTracking(BOOL bAccept);
    // Draws or erases a tracker; the toolkit's tracker line stands in for it, so the base
    // draws nothing.
    virtual void OnInvertTracker(const CRect& rect);
    // The rectangle of a bar, box or intersection in client pixels; narrows the tracking limit
    // to what the bar may reach and notes the offset of the cursor from the rectangle.
    virtual void GetHitRect(int ht, CRect& rect);
    virtual void GetInsideRect(CRect& rect) const;
    // The row (column) takes the size from its start to y (x); below its minimum it gets 0.
    virtual void TrackRowSize(int y, int row);
    virtual void TrackColumnSize(int x, int col);
    // Splitting at a box: refused by a static splitter.
    virtual BOOL SplitRow(int cyBefore);
    virtual BOOL SplitColumn(int cxBefore);
    // The cursor of a hit code; the bars show the toolkit's own.
    virtual void SetSplitCursor(int ht);

    // --- Messages
    void OnSize(UINT nType, int cx, int cy);
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnCaptureChanged(CWnd* pWnd);
    void OnDestroy();

protected:
    DECLARE_MESSAGE_MAP()

    // Makes the window with the row and column information of the maximum numbers of rows
    // and columns (each with sizeMin as minimum and ideal size).
    BOOL CreateCommon(CWnd* pParentWnd, SIZE sizeMin, DWORD dwStyle, UINT nID);
    // Whether the mouse is held for tracking: a bar's drag holds it, or the splitter itself.
    BOOL IsTrackingCaptured() const;
    // Takes the mouse for tracking that no bar's drag holds, and lets it go again.
    void CaptureForTracking();
    void ReleaseTrackingCapture();

    int m_nMaxRows = 1;
    int m_nMaxCols = 1;
    int m_nRows = 0;
    int m_nCols = 0;
    BOOL m_bHasHScroll = FALSE;
    BOOL m_bHasVScroll = FALSE;
    CRowColInfo* m_pRowInfo = nullptr;
    CRowColInfo* m_pColInfo = nullptr;
    CRuntimeClass* m_pDynamicViewClass = nullptr;

    // Bar metrics of the framework splitter: bar width and height, the bars' share of the
    // borders, the gap between panes and the border. The toolkit draws its own bars; these
    // are kept for the owners that set them.
    int m_cxSplitter = 7;
    int m_cySplitter = 7;
    int m_cxBorderShare = 1;
    int m_cyBorderShare = 1;
    int m_cxSplitterGap = 7;
    int m_cySplitterGap = 7;
    int m_cxBorder = 2;
    int m_cyBorder = 2;

    // Tracking state: whether a bar (and a second one, at an intersection or both boxes) is
    // tracked, the hit code, the offset of the trackers from the mouse, the trackers and the
    // rectangle they are kept in.
    BOOL m_bTracking = FALSE;
    BOOL m_bTracking2 = FALSE;
    int m_htTrack = SPLITTER_HIT_NONE;
    CPoint m_ptTrackOffset;
    CRect m_rectLimit;
    CRect m_rectTracker;
    CRect m_rectTracker2;
    BOOL m_bTrackLive = FALSE;

private:
    // The row and column a tracked bar code names; -1 when it names none.
    static int RowOfHit(int ht);
    static int ColumnOfHit(int ht);
    void FreeGrid();

    zr::SplitterGrid* m_pGrid = nullptr;
    // The mouse was taken by the splitter itself for tracking.
    BOOL m_bOwnCapture = FALSE;
    // A press is starting the tracking, at that point (client pixels).
    BOOL m_bPressed = FALSE;
    CPoint m_ptPressed;
};
