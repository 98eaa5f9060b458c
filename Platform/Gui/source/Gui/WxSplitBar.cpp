// The bars of splitter windows: wx splitters whose presses, drags and releases reach the grid.
#include "WxSplitBar.h"

#include "SplitterGrid.h"

#include <algorithm>
#include <climits>

namespace zr
{
WxSplitBar::WxSplitBar(wxWindow* parent, SplitterGrid* grid, bool columns, bool live)
    : wxSplitterWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                       wxSP_3DSASH | wxSP_NOBORDER | (live ? wxSP_LIVE_UPDATE : 0)),
      m_pGrid(grid), m_bColumns(columns)
{
    SetSplitMode(columns ? wxSPLIT_VERTICAL : wxSPLIT_HORIZONTAL);
    SetMinimumPaneSize(0);
    // The handlers run before wx's own, which they call themselves where they need to act
    // before or after it.
    Bind(wxEVT_LEFT_DOWN, &WxSplitBar::OnLeftDown, this);
    Bind(wxEVT_MOTION, &WxSplitBar::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &WxSplitBar::OnLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &WxSplitBar::OnCaptureLost, this);
}

void WxSplitBar::Seat(wxWindow* one, wxWindow* two)
{
    // The sides are set directly: wx's own splitting shows them and its replacing insists on
    // an order of steps that re-seating several bars at once does not have.
    m_windowOne = one;
    m_windowTwo = two;
    SizeWindows();
}

void WxSplitBar::PlaceSash(int pos)
{
    DoSetSashPosition(std::max(0, pos));
    // A position wx could not take yet is not taken later behind the grid's back.
    m_requestedSashPosition = INT_MAX;
    SizeWindows();
}

void WxSplitBar::SetLive(bool live)
{
    long style = GetWindowStyleFlag();
    style = live ? (style | wxSP_LIVE_UPDATE) : (style & ~long(wxSP_LIVE_UPDATE));
    SetWindowStyleFlag(style);
}

bool WxSplitBar::IsDragging() const
{
    return m_dragMode == wxSPLIT_DRAG_DRAGGING;
}

void WxSplitBar::CancelDrag()
{
    if (!IsDragging())
        return;
    m_dragMode = wxSPLIT_DRAG_NONE;
    if (HasCapture())
        ReleaseMouse();
    SetCursor(wxNullCursor);
}

int WxSplitBar::OnSashPositionChanging(int newSashPosition)
{
    int pos = wxSplitterWindow::OnSashPositionChanging(newSashPosition);
    if (pos == -1)
        return -1;
    // At an edge wx would take a side away at the release: the bar stops a pixel short.
    pos = std::clamp(pos, 1, std::max(1, GetWindowSize() - 1));
    return m_pGrid != nullptr ? m_pGrid->BarMoving(this, pos) : pos;
}

void WxSplitBar::OnDoubleClickSash(int, int) {}

void WxSplitBar::OnLeftDown(wxMouseEvent& event)
{
    if (m_pGrid == nullptr || IsDragging() || !SashHitTest(event.GetX(), event.GetY()))
    {
        event.Skip();
        return;
    }
    // The splitter hears of the press before wx starts the drag.
    m_pGrid->BarPressed(this, event.GetPosition());
    OnMouseEvent(event);
}

void WxSplitBar::OnMotion(wxMouseEvent& event)
{
    if (m_pGrid == nullptr || !IsDragging())
    {
        event.Skip();
        return;
    }
    m_pGrid->BarDragged(this, event.GetPosition());
    if (IsDragging())
        OnMouseEvent(event);
    m_pGrid->BarDragDone();
}

void WxSplitBar::OnLeftUp(wxMouseEvent& event)
{
    if (m_pGrid == nullptr || !IsDragging())
    {
        event.Skip();
        return;
    }
    // wx ends the drag and puts the bar down; then the splitter hears of the release.
    OnMouseEvent(event);
    if (m_pGrid != nullptr)
        m_pGrid->BarReleased(this, event.GetPosition());
}

void WxSplitBar::OnCaptureLost(wxMouseCaptureLostEvent& event)
{
    const bool dragging = IsDragging();
    OnMouseCaptureLost(event);
    if (dragging && m_pGrid != nullptr)
        m_pGrid->BarCaptureLost(this);
}
} // namespace zr
