// SplitterGrid: the toolkit side of a splitter window, its panes seated in nested wx splitters.
#pragma once

#include "CRect.h"

#include <wx/gdicmn.h>

#include <set>
#include <vector>

class CWnd;
class wxWindow;

namespace zr
{
class WxSplitBar;

// The rows and columns of a splitter window as splitters inside splitters: the columns are a
// chain of bars side by side (each bar's right side holds the next bar), and every column holds
// a chain of bars one above the other for the rows. A row bar lies in every column; moving it
// in one column moves it in all of them. A place without a pane holds a blank window.
//
// The host is the splitter window's own wx window; the panes are wx children of the host or of
// a bar, and a pane that has no place is kept hidden in the host. The bars are parts of the
// splitter window (WndFromWx answers it for them). Their presses, drags, releases and lost
// captures reach the splitter window as WM_LBUTTONDOWN, WM_MOUSEMOVE, WM_LBUTTONUP and
// WM_CAPTURECHANGED, with points in its client pixels.
class SplitterGrid
{
public:
    SplitterGrid(CWnd* splitter, wxWindow* host);
    ~SplitterGrid();
    SplitterGrid(const SplitterGrid&) = delete;
    SplitterGrid& operator=(const SplitterGrid&) = delete;

    // Seats the panes: panes[row * cols + col] goes to that place (null: a blank one). Every
    // other pane window is hidden in the host. Panes keep their own visibility.
    void Arrange(int rows, int cols, const std::vector<wxWindow*>& panes);
    // Lays the grid out over the host's client area: column c (but the last) colSizes[c] wide,
    // row r (but the last) rowSizes[r] high, as far as the area allows.
    void PlaceBars(const std::vector<int>& colSizes, const std::vector<int>& rowSizes);
    // The sizes the grid shows: column widths and row heights (the last ones take the rest).
    void CurrentSizes(std::vector<int>& colSizes, std::vector<int>& rowSizes) const;
    // The bar after column col (row row) in client pixels; empty when there is none.
    CRect ColumnBarRect(int col) const;
    CRect RowBarRect(int row) const;
    // Where column col (row row) starts, in client pixels.
    int ColumnStart(int col) const;
    int RowStart(int row) const;

    // The wx windows that may be panes: the host's and the bars' children but the bars and
    // blank places.
    std::vector<wxWindow*> PaneWindows() const;
    bool IsPart(const wxWindow* window) const;

    // Whether the bars follow the mouse while dragged (else wx's tracker line shows).
    void SetLive(bool live);
    // A bar is being dragged, or pressed and about to be.
    bool IsBarTracking() const;
    // Ends a bar's drag unless its own press, move or release is being handled.
    void CancelBarDrag();
    // The splitter window laid the bars out (while a move is handled: the dragged bar is where
    // the splitter wants it).
    void NotePlaced() { m_bPlacedInMove = m_bInMove; }

    // Calls of the bars.
    void BarPressed(WxSplitBar* bar, const wxPoint& point);
    void BarDragged(WxSplitBar* bar, const wxPoint& point);
    void BarDragDone();
    void BarReleased(WxSplitBar* bar, const wxPoint& point);
    void BarCaptureLost(WxSplitBar* bar);
    // The position wx is about to give a dragged bar; answers the one it gets.
    int BarMoving(WxSplitBar* bar, int pos);

    const std::vector<WxSplitBar*>& ColumnBars() const { return m_colBars; }
    const std::vector<std::vector<WxSplitBar*>>& RowBars() const { return m_rowBars; }

private:
    void Rebuild(int rows, int cols);
    WxSplitBar* MakeBar(wxWindow* parent, bool columns);
    void RetireBar(WxSplitBar* bar);
    wxWindow* Blank(std::size_t index);
    // Seats a chain: its bars hold the items, the first bar (or the only item) in parent (null:
    // the first bar stays where it is).
    void SeatChain(const std::vector<WxSplitBar*>& bars, const std::vector<wxWindow*>& items,
                   wxWindow* parent);
    wxWindow* Root() const;
    POINT ToClient(WxSplitBar* bar, const wxPoint& point) const;
    void Deliver(unsigned message, unsigned long long wParam, const wxPoint& point,
                 WxSplitBar* bar);

    CWnd* m_pSplitter;
    wxWindow* m_pHost;
    int m_nRows = 0;
    int m_nCols = 0;
    bool m_bLive = false;
    std::vector<WxSplitBar*> m_colBars;
    std::vector<std::vector<WxSplitBar*>> m_rowBars;
    std::vector<wxWindow*> m_blanks;
    std::set<const wxWindow*> m_parts;
    // The window that fills the host: the first column bar, a column's first row bar or the
    // only pane.
    wxWindow* m_pRootItem = nullptr;
    WxSplitBar* m_pPressed = nullptr;
    int m_nInBarEvent = 0;
    bool m_bInMove = false;
    bool m_bPlacedInMove = false;
};
} // namespace zr
