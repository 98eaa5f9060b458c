// Splitter windows: row and column information, panes by id, layout through the grid of wx
// splitters, hit codes and bar tracking.
#include "CSplitterWnd.h"

#include "CFrameWnd.h"
#include "CView.h"
#include "ControlTypes.h"
#include "InputApi.h"
#include "SplitterGrid.h"
#include "WxWindowLink.h"

#include <wx/sizer.h>
#include <wx/window.h>

#include <algorithm>
#include <vector>

IMPLEMENT_DYNAMIC(CSplitterWnd, CWnd)

BEGIN_MESSAGE_MAP(CSplitterWnd, CWnd)
ON_WM_SIZE()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_CAPTURECHANGED()
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
CFrameWnd* ParentFrameOf(const CWnd* wnd)
{
    for (CWnd* parent = wnd->GetParent(); parent != nullptr; parent = parent->GetParent())
    {
        if (auto* frame = dynamic_cast<CFrameWnd*>(parent))
            return frame;
    }
    return nullptr;
}

bool IsRowBar(int ht)
{
    return ht >= SPLITTER_HIT_ROWBAR1 && ht <= SPLITTER_HIT_ROWBAR15;
}

bool IsColumnBar(int ht)
{
    return ht >= SPLITTER_HIT_COLBAR1 && ht <= SPLITTER_HIT_COLBAR15;
}

bool IsCrossing(int ht)
{
    return ht >= SPLITTER_HIT_CROSSING1 && ht <= SPLITTER_HIT_CROSSING225;
}

int IdealOf(const CSplitterWnd::CRowColInfo& info)
{
    // A row or column below its minimum is not shown.
    return info.nIdealSize < info.nMinSize ? 0 : info.nIdealSize;
}
} // namespace

CSplitterWnd::CSplitterWnd() = default;

CSplitterWnd::~CSplitterWnd()
{
    CSplitterWnd::DestroyWindow();
    delete[] m_pRowInfo;
    delete[] m_pColInfo;
}

BOOL CSplitterWnd::CreateStatic(CWnd* pParentWnd, int nRows, int nCols, DWORD dwStyle, UINT nID)
{
    if (nRows < 1 || nCols < 1)
        return FALSE;
    m_nMaxRows = m_nRows = nRows;
    m_nMaxCols = m_nCols = nCols;
    return CreateCommon(pParentWnd, SIZE{0, 0}, dwStyle, nID);
}

BOOL CSplitterWnd::CreateCommon(CWnd* pParentWnd, SIZE sizeMin, DWORD dwStyle, UINT nID)
{
    if (m_pWxWindow != nullptr || (m_hWnd != nullptr && ::IsWindow(m_hWnd)))
        return FALSE;
    if (m_nMaxRows < 1 || m_nMaxCols < 1 || m_nRows < 1 || m_nCols < 1 || m_nRows > m_nMaxRows ||
        m_nCols > m_nMaxCols || m_nMaxRows > 16 || m_nMaxCols > 16)
        return FALSE;
    delete[] m_pRowInfo;
    delete[] m_pColInfo;
    m_pRowInfo = new CRowColInfo[std::size_t(m_nMaxRows)];
    m_pColInfo = new CRowColInfo[std::size_t(m_nMaxCols)];
    for (int r = 0; r < m_nMaxRows; ++r)
        m_pRowInfo[r] = CRowColInfo{int(sizeMin.cy), int(sizeMin.cy), -1};
    for (int c = 0; c < m_nMaxCols; ++c)
        m_pColInfo[c] = CRowColInfo{int(sizeMin.cx), int(sizeMin.cx), -1};
    m_dwStyle = dwStyle;

    wxWindow* parent = pParentWnd != nullptr ? pParentWnd->m_pWxWindow : nullptr;
    auto* frame = dynamic_cast<CFrameWnd*>(pParentWnd);
    const bool fillsFrame = frame != nullptr && nID == AFX_IDW_PANE_FIRST;
    if (fillsFrame)
        parent = frame->GetViewParent();
    if (parent == nullptr)
        return CreateHandle();
    // Pane ids lie above what wx takes at creation; they are given afterwards.
    auto* host = new wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE);
    host->SetId(int(nID));
    host->Show((dwStyle & WS_VISIBLE) != 0);
    if (fillsFrame)
    {
        if (parent->GetSizer() == nullptr)
            parent->SetSizer(new wxBoxSizer(wxVERTICAL));
        parent->GetSizer()->Add(host, 1, wxEXPAND);
    }
    m_pGrid = new zr::SplitterGrid(this, host);
    m_pGrid->SetLive(m_bTrackLive != FALSE);
    zr::AttachWxWindow(this, host);
    if (m_pWxWindow != host)
    {
        FreeGrid();
        return FALSE;
    }
    if (fillsFrame)
        parent->Layout();
    return TRUE;
}

void CSplitterWnd::FreeGrid()
{
    delete m_pGrid;
    m_pGrid = nullptr;
}

BOOL CSplitterWnd::DestroyWindow()
{
    // The grid lets go of the bars before they go with the window.
    FreeGrid();
    return zr::DestroyWxWindow(this);
}

void CSplitterWnd::GetRowInfo(int row, int& cyCur, int& cyMin) const
{
    cyCur = cyMin = 0;
    if (m_pRowInfo == nullptr || row < 0 || row >= m_nMaxRows)
        return;
    cyCur = m_pRowInfo[row].nCurSize;
    cyMin = m_pRowInfo[row].nMinSize;
}

void CSplitterWnd::SetRowInfo(int row, int cyIdeal, int cyMin)
{
    if (m_pRowInfo == nullptr || row < 0 || row >= m_nMaxRows)
        return;
    m_pRowInfo[row].nIdealSize = cyIdeal;
    m_pRowInfo[row].nMinSize = cyMin;
}

void CSplitterWnd::GetColumnInfo(int col, int& cxCur, int& cxMin) const
{
    cxCur = cxMin = 0;
    if (m_pColInfo == nullptr || col < 0 || col >= m_nMaxCols)
        return;
    cxCur = m_pColInfo[col].nCurSize;
    cxMin = m_pColInfo[col].nMinSize;
}

void CSplitterWnd::SetColumnInfo(int col, int cxIdeal, int cxMin)
{
    if (m_pColInfo == nullptr || col < 0 || col >= m_nMaxCols)
        return;
    m_pColInfo[col].nIdealSize = cxIdeal;
    m_pColInfo[col].nMinSize = cxMin;
}

int CSplitterWnd::IdFromRowCol(int row, int col) const
{
    return AFX_IDW_PANE_FIRST + row * 16 + col;
}

CWnd* CSplitterWnd::GetDlgItem(int nID) const
{
    if (m_pGrid == nullptr)
        return nullptr;
    for (wxWindow* window : m_pGrid->PaneWindows())
    {
        if (window->GetId() != nID)
            continue;
        if (CWnd* wnd = zr::WndFromWx(window))
            return wnd;
    }
    return nullptr;
}

CWnd* CSplitterWnd::GetPane(int row, int col) const
{
    if (row < 0 || col < 0 || row >= 16 || col >= 16)
        return nullptr;
    return GetDlgItem(IdFromRowCol(row, col));
}

BOOL CSplitterWnd::IsChildPane(CWnd* pWnd, int* pRow, int* pCol) const
{
    if (pWnd == nullptr || pWnd->GetParent() != this)
        return FALSE;
    const int id = pWnd->GetDlgCtrlID() - AFX_IDW_PANE_FIRST;
    const int row = id / 16;
    const int col = id % 16;
    if (id < 0 || row >= m_nRows || col >= m_nCols)
        return FALSE;
    if (pRow != nullptr)
        *pRow = row;
    if (pCol != nullptr)
        *pCol = col;
    return TRUE;
}

CWnd* CSplitterWnd::GetActivePane(int* pRow, int* pCol)
{
    CWnd* view = nullptr;
    if (CFrameWnd* frame = ParentFrameOf(this))
        view = frame->GetActiveView();
    if (view == nullptr)
        view = CWnd::FromHandle(::GetFocus());
    return IsChildPane(view, pRow, pCol) ? view : nullptr;
}

void CSplitterWnd::SetActivePane(int row, int col, CWnd* pWnd)
{
    CWnd* pane = pWnd != nullptr ? pWnd : GetPane(row, col);
    if (pane == nullptr)
        return;
    CFrameWnd* frame = ParentFrameOf(this);
    if (auto* view = dynamic_cast<CView*>(pane); view != nullptr && frame != nullptr)
        frame->SetActiveView(view);
    else
        pane->SetFocus();
}

void CSplitterWnd::RecalcLayout()
{
    if (m_pGrid == nullptr || m_pRowInfo == nullptr || m_pColInfo == nullptr ||
        m_pWxWindow == nullptr)
        return;
    std::vector<wxWindow*> panes(std::size_t(m_nRows) * std::size_t(m_nCols), nullptr);
    for (int r = 0; r < m_nRows; ++r)
    {
        for (int c = 0; c < m_nCols; ++c)
        {
            CWnd* pane = GetPane(r, c);
            panes[std::size_t(r) * std::size_t(m_nCols) + std::size_t(c)] =
                pane != nullptr ? pane->m_pWxWindow : nullptr;
        }
    }
    m_pGrid->Arrange(m_nRows, m_nCols, panes);
    std::vector<int> cols, rows;
    for (int c = 0; c + 1 < m_nCols; ++c)
        cols.push_back(IdealOf(m_pColInfo[c]));
    for (int r = 0; r + 1 < m_nRows; ++r)
        rows.push_back(IdealOf(m_pRowInfo[r]));
    m_pGrid->PlaceBars(cols, rows);
    m_pGrid->CurrentSizes(cols, rows);
    for (int c = 0; c < m_nCols && std::size_t(c) < cols.size(); ++c)
        m_pColInfo[c].nCurSize = cols[std::size_t(c)];
    for (int r = 0; r < m_nRows && std::size_t(r) < rows.size(); ++r)
        m_pRowInfo[r].nCurSize = rows[std::size_t(r)];
}

int CSplitterWnd::HitTest(CPoint pt) const
{
    if (m_pGrid == nullptr)
        return SPLITTER_HIT_NONE;
    CRect inside;
    GetInsideRect(inside);
    if (!inside.PtInRect(pt))
        return SPLITTER_HIT_NONE;
    int row = -1;
    int col = -1;
    for (int c = 0; c + 1 < m_nCols && col < 0; ++c)
    {
        if (m_pGrid->ColumnBarRect(c).PtInRect(pt))
            col = c;
    }
    for (int r = 0; r + 1 < m_nRows && row < 0; ++r)
    {
        if (m_pGrid->RowBarRect(r).PtInRect(pt))
            row = r;
    }
    if (row >= 0 && col >= 0)
        return SPLITTER_HIT_CROSSING1 + row * 15 + col;
    if (row >= 0)
        return SPLITTER_HIT_ROWBAR1 + row;
    if (col >= 0)
        return SPLITTER_HIT_COLBAR1 + col;
    return SPLITTER_HIT_NONE;
}

void CSplitterWnd::SetTrackLive(BOOL bLive)
{
    m_bTrackLive = bLive;
    if (m_pGrid != nullptr)
        m_pGrid->SetLive(bLive != FALSE);
}

int CSplitterWnd::RowOfHit(int ht)
{
    if (IsRowBar(ht))
        return ht - SPLITTER_HIT_ROWBAR1;
    if (IsCrossing(ht))
        return (ht - SPLITTER_HIT_CROSSING1) / 15;
    return -1;
}

int CSplitterWnd::ColumnOfHit(int ht)
{
    if (IsColumnBar(ht))
        return ht - SPLITTER_HIT_COLBAR1;
    if (IsCrossing(ht))
        return (ht - SPLITTER_HIT_CROSSING1) % 15;
    return -1;
}

void CSplitterWnd::GetInsideRect(CRect& rect) const
{
    RECT client;
    GetClientRect(&client);
    rect = CRect(client);
}

void CSplitterWnd::GetHitRect(int ht, CRect& rect)
{
    CRect inside;
    GetInsideRect(inside);
    // The cursor: where the button went down when tracking starts from a press.
    POINT cursor{0, 0};
    if (m_bPressed)
        cursor = m_ptPressed;
    else
    {
        ::GetCursorPos(&cursor);
        ::ScreenToClient(m_hWnd, &cursor);
    }
    rect = CRect();
    const int row = RowOfHit(ht);
    const int col = ColumnOfHit(ht);
    if (ht == SPLITTER_HIT_VBOX)
        rect = CRect(inside.right, inside.top, inside.right, inside.top);
    else if (ht == SPLITTER_HIT_HBOX)
        rect = CRect(inside.left, inside.bottom, inside.left, inside.bottom);
    if (m_pGrid == nullptr)
        return;
    if (row >= 0 && row + 1 < m_nRows)
    {
        const CRect bar = m_pGrid->RowBarRect(row);
        rect = bar;
        // The bar stays between the start of its row and the end of the next one, each keeping
        // its minimum.
        const int top = m_pGrid->RowStart(row) + std::max(0, m_pRowInfo[row].nMinSize);
        const int nextEnd = m_pGrid->RowStart(row + 1) + std::max(0, m_pRowInfo[row + 1].nCurSize);
        const int bottom = nextEnd - std::max(0, m_pRowInfo[row + 1].nMinSize) - bar.Height();
        m_rectLimit.top = std::max(int(m_rectLimit.top), top);
        m_rectLimit.bottom =
            std::max(int(m_rectLimit.top), std::min(int(m_rectLimit.bottom), bottom));
        m_ptTrackOffset.y = bar.top - cursor.y;
    }
    if (col >= 0 && col + 1 < m_nCols)
    {
        const CRect bar = m_pGrid->ColumnBarRect(col);
        if (row >= 0 && row + 1 < m_nRows)
        {
            // An intersection: where the two bars cross.
            rect.left = bar.left;
            rect.right = bar.right;
        }
        else
            rect = bar;
        const int left = m_pGrid->ColumnStart(col) + std::max(0, m_pColInfo[col].nMinSize);
        const int nextEnd =
            m_pGrid->ColumnStart(col + 1) + std::max(0, m_pColInfo[col + 1].nCurSize);
        const int right = nextEnd - std::max(0, m_pColInfo[col + 1].nMinSize) - bar.Width();
        m_rectLimit.left = std::max(int(m_rectLimit.left), left);
        m_rectLimit.right =
            std::max(int(m_rectLimit.left), std::min(int(m_rectLimit.right), right));
        m_ptTrackOffset.x = bar.left - cursor.x;
    }
}

void CSplitterWnd::StartTracking(int ht)
{
    if (ht == SPLITTER_HIT_NONE)
        return;
    GetInsideRect(m_rectLimit);
    m_ptTrackOffset = CPoint(0, 0);
    if (IsCrossing(ht))
    {
        // Two trackers: the row bar's and the column bar's, moving together.
        GetHitRect(SPLITTER_HIT_ROWBAR1 + RowOfHit(ht), m_rectTracker);
        const int yOffset = m_ptTrackOffset.y;
        GetHitRect(SPLITTER_HIT_COLBAR1 + ColumnOfHit(ht), m_rectTracker2);
        m_ptTrackOffset.y = yOffset;
        m_bTracking2 = TRUE;
    }
    else if (ht == SPLITTER_HIT_BOTHBOXES)
    {
        GetHitRect(SPLITTER_HIT_VBOX, m_rectTracker);
        const int yOffset = m_ptTrackOffset.y;
        GetHitRect(SPLITTER_HIT_HBOX, m_rectTracker2);
        m_ptTrackOffset.y = yOffset;
        m_rectTracker.OffsetRect(0, m_rectLimit.Height() / 2);
        m_rectTracker2.OffsetRect(m_rectLimit.Width() / 2, 0);
        m_bTracking2 = TRUE;
    }
    else
    {
        GetHitRect(ht, m_rectTracker);
    }
    CaptureForTracking();
    m_bTracking = TRUE;
    m_htTrack = ht;
    OnInvertTracker(m_rectTracker);
    if (m_bTracking2)
        OnInvertTracker(m_rectTracker2);
    SetSplitCursor(ht);
}

void CSplitterWnd::StopTracking(BOOL bAccept)
{
    if (!m_bTracking)
        return;
    CWnd* active = GetActivePane();
    OnInvertTracker(m_rectTracker);
    if (m_bTracking2)
        OnInvertTracker(m_rectTracker2);
    m_bTracking = FALSE;
    m_bTracking2 = FALSE;
    ReleaseTrackingCapture();
    if (bAccept)
    {
        const int ht = m_htTrack;
        const int row = RowOfHit(ht);
        const int col = ColumnOfHit(ht);
        if (row >= 0 && row + 1 < m_nRows)
            TrackRowSize(m_rectTracker.top, row);
        if (col >= 0 && col + 1 < m_nCols)
            TrackColumnSize(IsCrossing(ht) ? m_rectTracker2.left : m_rectTracker.left, col);
        if (row >= 0 || col >= 0)
            RecalcLayout();
        else if (ht == SPLITTER_HIT_VBOX)
            SplitRow(m_rectTracker.top);
        else if (ht == SPLITTER_HIT_HBOX)
            SplitColumn(m_rectTracker.left);
        else if (ht == SPLITTER_HIT_BOTHBOXES)
        {
            SplitRow(m_rectTracker.top);
            SplitColumn(m_rectTracker2.left);
        }
    }
    if (active != nullptr && active == GetActivePane())
        SetActivePane(-1, -1, active);
}

void CSplitterWnd::OnInvertTracker(const CRect&) {}

void CSplitterWnd::TrackRowSize(int y, int row)
{
    if (m_pRowInfo == nullptr || m_pGrid == nullptr || row < 0 || row >= m_nRows)
        return;
    const int size = y - m_pGrid->RowStart(row);
    m_pRowInfo[row].nIdealSize = size < m_pRowInfo[row].nMinSize ? 0 : size;
}

void CSplitterWnd::TrackColumnSize(int x, int col)
{
    if (m_pColInfo == nullptr || m_pGrid == nullptr || col < 0 || col >= m_nCols)
        return;
    const int size = x - m_pGrid->ColumnStart(col);
    m_pColInfo[col].nIdealSize = size < m_pColInfo[col].nMinSize ? 0 : size;
}

BOOL CSplitterWnd::SplitRow(int)
{
    return FALSE;
}

BOOL CSplitterWnd::SplitColumn(int)
{
    return FALSE;
}

void CSplitterWnd::SetSplitCursor(int) {}

BOOL CSplitterWnd::IsTrackingCaptured() const
{
    if (m_pGrid != nullptr && m_pGrid->IsBarTracking())
        return TRUE;
    return m_bOwnCapture && m_hWnd != nullptr && ::GetCapture() == m_hWnd;
}

void CSplitterWnd::CaptureForTracking()
{
    // A bar's drag holds the mouse itself.
    if (m_pGrid != nullptr && m_pGrid->IsBarTracking())
        return;
    if (m_hWnd == nullptr)
        return;
    m_bOwnCapture = TRUE;
    ::SetCapture(m_hWnd);
}

void CSplitterWnd::ReleaseTrackingCapture()
{
    if (m_bOwnCapture)
    {
        m_bOwnCapture = FALSE;
        if (::GetCapture() == m_hWnd)
            ::ReleaseCapture();
    }
    if (m_pGrid != nullptr)
        m_pGrid->CancelBarDrag();
}

void CSplitterWnd::OnSize(UINT nType, int cx, int cy)
{
    if (nType != SIZE_MINIMIZED && cx > 0 && cy > 0)
        RecalcLayout();
}

void CSplitterWnd::OnMouseMove(UINT, CPoint point)
{
    if (m_bTracking && !IsTrackingCaptured())
    {
        StopTracking(FALSE);
        return;
    }
    if (!m_bTracking)
    {
        SetSplitCursor(HitTest(point));
        return;
    }
    CPoint pt(point.x + m_ptTrackOffset.x, point.y + m_ptTrackOffset.y);
    pt.x = std::clamp(int(pt.x), int(m_rectLimit.left),
                      std::max(int(m_rectLimit.left), int(m_rectLimit.right)));
    pt.y = std::clamp(int(pt.y), int(m_rectLimit.top),
                      std::max(int(m_rectLimit.top), int(m_rectLimit.bottom)));
    const int ht = m_htTrack;
    auto moveVertically = [&](CRect& tracker)
    {
        if (tracker.top == pt.y)
            return;
        OnInvertTracker(tracker);
        tracker.OffsetRect(0, pt.y - tracker.top);
        OnInvertTracker(tracker);
    };
    auto moveHorizontally = [&](CRect& tracker)
    {
        if (tracker.left == pt.x)
            return;
        OnInvertTracker(tracker);
        tracker.OffsetRect(pt.x - tracker.left, 0);
        OnInvertTracker(tracker);
    };
    if (m_bTracking2)
    {
        moveVertically(m_rectTracker);
        moveHorizontally(m_rectTracker2);
    }
    else if (IsRowBar(ht) || ht == SPLITTER_HIT_VBOX)
        moveVertically(m_rectTracker);
    else
        moveHorizontally(m_rectTracker);
}

void CSplitterWnd::OnLButtonDown(UINT, CPoint point)
{
    if (m_bTracking)
        return;
    m_bPressed = TRUE;
    m_ptPressed = point;
    StartTracking(HitTest(point));
    m_bPressed = FALSE;
}

void CSplitterWnd::OnLButtonUp(UINT, CPoint)
{
    if (m_bTracking)
        StopTracking(TRUE);
}

void CSplitterWnd::OnCaptureChanged(CWnd*)
{
    if (m_bTracking && !IsTrackingCaptured())
        StopTracking(FALSE);
}

void CSplitterWnd::OnDestroy()
{
    FreeGrid();
}
