// The program's splitter: hiding, showing and transposing rows and columns, panes by place,
// live bar tracking and its notifications.
#include "ZRSplitterWnd.h"

#include "InputApi.h"
#include "ZRLoadTimeState.h"

#include <algorithm>
#include <cstring>
#include <vector>

IMPLEMENT_DYNAMIC(ZRSplitterWnd, CBCGPSplitterWnd)

BEGIN_MESSAGE_MAP(ZRSplitterWnd, CBCGPSplitterWnd)
ON_WM_MOUSEMOVE()
ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace
{
bool IsRowCode(int ht)
{
    return ht >= SPLITTER_HIT_ROWBAR1 && ht <= SPLITTER_HIT_ROWBAR15;
}

bool IsColumnCode(int ht)
{
    return ht >= SPLITTER_HIT_COLBAR1 && ht <= SPLITTER_HIT_COLBAR15;
}

bool IsCrossingCode(int ht)
{
    return ht >= SPLITTER_HIT_CROSSING1 && ht <= SPLITTER_HIT_CROSSING225;
}

// Whether the window's class is the pack's docking pane or derives from it (looked up by name:
// the pane class belongs to the pack's docking layer).
bool IsDockingPane(const CWnd* wnd)
{
    if (wnd == nullptr)
        return false;
    for (const CRuntimeClass* cls = wnd->GetRuntimeClass(); cls != nullptr; cls = cls->m_pBaseClass)
    {
        if (cls->m_lpszClassName != nullptr &&
            std::strcmp(cls->m_lpszClassName, "CBCGPDockingControlBar") == 0)
            return true;
    }
    return false;
}
} // namespace

ZRSplitterWnd::ZRSplitterWnd() = default;

ZRSplitterWnd::~ZRSplitterWnd() = default;

BOOL ZRSplitterWnd::CreateStatic(CWnd* pParentWnd, int nRows, int nCols, int nMaxRows, int nMaxCols,
                                 DWORD dwStyle, UINT nID)
{
    if (nRows < 1 || nCols < 1 || nMaxRows < nRows || nMaxCols < nCols)
        return FALSE;
    m_nRows = nRows;
    m_nCols = nCols;
    m_nMaxRows = nMaxRows;
    m_nMaxCols = nMaxCols;
    return CreateCommon(pParentWnd, SIZE{0, 0}, dwStyle, nID);
}

void ZRSplitterWnd::SetDynamic(BOOL bDynamic)
{
    m_bDynamic = bDynamic;
    // The bars follow the mouse in dynamic mode, else the toolkit shows its tracker line.
    SetTrackLive(bDynamic);
}

bool ZRSplitterWnd::HideColumn(int col, bool bRecalc)
{
    if (m_nHiddenCol >= 0)
        return false;
    if (col < 0 || col >= m_nCols || m_nCols < 2 || m_pColInfo == nullptr)
        return false;
    m_nHiddenCol = col;
    int activeRow = -1;
    int activeCol = -1;
    if (GetActivePane(&activeRow, &activeCol) != nullptr && activeCol == col)
        CSplitterWnd::SetActivePane(activeRow, col + 1 < m_nCols ? col + 1 : 0);

    for (int r = 0; r < m_nRows; ++r)
    {
        std::vector<CWnd*> panes;
        for (int c = col; c < m_nCols; ++c)
            panes.push_back(GetPane(r, c));
        if (panes.front() != nullptr)
        {
            panes.front()->ShowWindow(SW_HIDE);
            panes.front()->SetDlgCtrlID(RawIdFromRowCol(r, m_nCols - 1));
        }
        for (int c = col + 1; c < m_nCols; ++c)
        {
            if (CWnd* pane = panes[std::size_t(c - col)])
                pane->SetDlgCtrlID(RawIdFromRowCol(r, c - 1));
        }
    }
    --m_nCols;
    m_pColInfo[m_nCols].nIdealSize = m_pColInfo[col].nIdealSize;
    if (bRecalc)
        RecalcLayout();
    return true;
}

void ZRSplitterWnd::ShowColumn(bool bRecalc)
{
    if (m_nHiddenCol < 0 || m_pColInfo == nullptr)
        return;
    const int stored = m_pColInfo[m_nCols].nIdealSize;
    const int hidden = m_nHiddenCol;
    m_nHiddenCol = -1;
    ++m_nCols;
    for (int r = 0; r < m_nRows; ++r)
    {
        CWnd* parked = GetPane(r, m_nCols - 1);
        std::vector<CWnd*> panes;
        for (int c = hidden; c <= m_nCols - 2; ++c)
            panes.push_back(GetPane(r, c));
        if (parked != nullptr)
            parked->ShowWindow(SW_SHOWNA);
        for (int c = m_nCols - 2; c >= hidden; --c)
        {
            if (CWnd* pane = panes[std::size_t(c - hidden)])
                pane->SetDlgCtrlID(RawIdFromRowCol(r, c + 1));
        }
        if (parked != nullptr)
            parked->SetDlgCtrlID(RawIdFromRowCol(r, hidden));
    }
    for (int c = m_nCols - 1; c > hidden; --c)
        m_pColInfo[c].nIdealSize = m_pColInfo[c - 1].nCurSize;
    m_pColInfo[hidden].nIdealSize = stored;
    if (bRecalc)
        RecalcLayout();
}

bool ZRSplitterWnd::HideRow(int row, bool bRecalc)
{
    if (m_nHiddenRow >= 0)
        return false;
    if (row < 0 || row >= m_nRows || m_nRows < 2 || m_pRowInfo == nullptr)
        return false;
    m_nHiddenRow = row;
    int activeRow = -1;
    int activeCol = -1;
    if (GetActivePane(&activeRow, &activeCol) != nullptr && activeRow == row)
        CSplitterWnd::SetActivePane(row + 1 < m_nRows ? row + 1 : 0, activeCol);

    for (int c = 0; c < m_nCols; ++c)
    {
        std::vector<CWnd*> panes;
        for (int r = row; r < m_nRows; ++r)
            panes.push_back(GetPane(r, c));
        if (panes.front() != nullptr)
        {
            panes.front()->ShowWindow(SW_HIDE);
            panes.front()->SetDlgCtrlID(RawIdFromRowCol(m_nRows - 1, c));
        }
        for (int r = row + 1; r < m_nRows; ++r)
        {
            if (CWnd* pane = panes[std::size_t(r - row)])
                pane->SetDlgCtrlID(RawIdFromRowCol(r - 1, c));
        }
    }
    --m_nRows;
    m_pRowInfo[m_nRows].nIdealSize = m_pRowInfo[row].nIdealSize;
    if (bRecalc)
        RecalcLayout();
    return true;
}

void ZRSplitterWnd::ShowRow(bool bRecalc)
{
    if (m_nHiddenRow < 0 || m_pRowInfo == nullptr)
        return;
    const int stored = m_pRowInfo[m_nRows].nIdealSize;
    const int hidden = m_nHiddenRow;
    m_nHiddenRow = -1;
    ++m_nRows;
    for (int c = 0; c < m_nCols; ++c)
    {
        CWnd* parked = GetPane(m_nRows - 1, c);
        std::vector<CWnd*> panes;
        for (int r = hidden; r <= m_nRows - 2; ++r)
            panes.push_back(GetPane(r, c));
        if (parked != nullptr)
            parked->ShowWindow(SW_SHOWNA);
        for (int r = m_nRows - 2; r >= hidden; --r)
        {
            if (CWnd* pane = panes[std::size_t(r - hidden)])
                pane->SetDlgCtrlID(RawIdFromRowCol(r + 1, c));
        }
        if (parked != nullptr)
            parked->SetDlgCtrlID(RawIdFromRowCol(hidden, c));
    }
    for (int r = m_nRows - 1; r > hidden; --r)
        m_pRowInfo[r].nIdealSize = m_pRowInfo[r - 1].nCurSize;
    m_pRowInfo[hidden].nIdealSize = stored;
    if (bRecalc)
        RecalcLayout();
}

void ZRSplitterWnd::SetPane(int row, int col, CWnd* pWnd)
{
    if (pWnd == nullptr)
        return;
    CWnd* current = GetPane(row, col);
    if (current == pWnd)
        return;
    if (current != nullptr)
    {
        current->ShowWindow(SW_HIDE);
        current->SetDlgCtrlID(SPLITTER_PARKED_PANE_ID);
    }
    pWnd->SetDlgCtrlID(RawIdFromRowCol(row, col));
    pWnd->SetParent(this);
}

bool ZRSplitterWnd::Transpose(bool bRecalc)
{
    if (m_nMaxRows != m_nMaxCols)
        return false;
    // Every pane with a place moves, the parked ones of a hidden row or column too: they stay
    // one past the last shown column or row, which the exchange turns into each other.
    struct Move
    {
        CWnd* pane;
        int row;
        int col;
    };
    std::vector<Move> moves;
    for (int r = 0; r < m_nMaxRows; ++r)
    {
        for (int c = 0; c < m_nMaxCols; ++c)
        {
            if (CWnd* pane = GetPane(r, c))
                moves.push_back(Move{pane, c, r});
        }
    }
    for (const Move& move : moves)
        move.pane->SetDlgCtrlID(RawIdFromRowCol(move.row, move.col));
    std::swap(m_nRows, m_nCols);
    std::swap(m_nHiddenRow, m_nHiddenCol);
    if (bRecalc)
        RecalcLayout();
    return true;
}

void ZRSplitterWnd::OnInvertTracker(const CRect& rect)
{
    if (!m_bDynamic)
        CBCGPSplitterWnd::OnInvertTracker(rect);
}

void ZRSplitterWnd::StartTracking(int ht)
{
    if (m_bDynamic && ht == SPLITTER_HIT_NONE)
        return;
    CBCGPSplitterWnd::StartTracking(ht);
}

void ZRSplitterWnd::StopTracking(BOOL bAccept)
{
    if (!m_bTracking)
        return;
    CBCGPSplitterWnd::StopTracking(bAccept);
    if (bAccept)
        Notify(ZR_SPLITTERBAR_TRACKED);
}

void ZRSplitterWnd::SetActivePane(int row, int col, CWnd* pWnd)
{
    if (!IsDockingPane(GetParent()))
        return;
    CWnd* target = pWnd != nullptr ? pWnd : GetPane(row, col);
    if (target != nullptr)
        target->SetFocus();
}

void ZRSplitterWnd::Notify(UINT message)
{
    if (m_pNotifyWnd != nullptr && m_pNotifyWnd->GetSafeHwnd() != nullptr)
        ::SendMessage(m_pNotifyWnd->GetSafeHwnd(), message, WPARAM(this), 0);
}

void ZRSplitterWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!m_bDynamic)
    {
        CBCGPSplitterWnd::OnMouseMove(nFlags, point);
        return;
    }
    if (m_bTracking && !IsTrackingCaptured())
    {
        StopTracking(FALSE);
        return;
    }
    if (!m_bTracking)
    {
        CBCGPSplitterWnd::OnMouseMove(nFlags, point);
        return;
    }
    // The trackers follow the point inside the limit; the rows and columns take their places
    // at once.
    CBCGPSplitterWnd::OnMouseMove(nFlags, point);
    CPoint pt(point.x + m_ptTrackOffset.x, point.y + m_ptTrackOffset.y);
    pt.x = std::clamp(int(pt.x), int(m_rectLimit.left),
                      std::max(int(m_rectLimit.left), int(m_rectLimit.right)));
    pt.y = std::clamp(int(pt.y), int(m_rectLimit.top),
                      std::max(int(m_rectLimit.top), int(m_rectLimit.bottom)));
    const int ht = m_htTrack;
    int row = -1;
    int col = -1;
    if (IsRowCode(ht))
        row = ht - SPLITTER_HIT_ROWBAR1;
    else if (IsColumnCode(ht))
        col = ht - SPLITTER_HIT_COLBAR1;
    else if (IsCrossingCode(ht))
    {
        row = (ht - SPLITTER_HIT_CROSSING1) / 15;
        col = (ht - SPLITTER_HIT_CROSSING1) % 15;
    }
    if (row >= 0 && row + 1 < m_nRows)
        TrackRowSize(m_rectTracker.top, row);
    if (col >= 0 && col + 1 < m_nCols)
        TrackColumnSize(IsCrossingCode(ht) ? m_rectTracker2.left : m_rectTracker.left, col);
    if (row >= 0 || col >= 0)
        RecalcLayout();
    if (pt != m_ptLastTrack)
    {
        m_ptLastTrack = pt;
        Notify(ZR_SPLITTERBAR_TRACKING);
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
}

void ZRSplitterWnd::OnDestroy()
{
    CBCGPSplitterWnd::OnDestroy();
    delete[] m_pRowInfo;
    delete[] m_pColInfo;
    m_pRowInfo = nullptr;
    m_pColInfo = nullptr;
}
