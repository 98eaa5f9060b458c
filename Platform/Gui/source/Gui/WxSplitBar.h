// WxSplitBar: one bar of a splitter window, a wx splitter whose drags the splitter follows.
#pragma once

#include <wx/splitter.h>

namespace zr
{
class SplitterGrid;

// A wx splitter with two sides and the bar between them. The splitter window that owns it (its
// grid) seats the sides and places the bar; the bar never unsplits, and a double click on it
// does nothing. Its drags are wx's own, with the bar following the mouse (live) or wx's tracker
// line until the release; the grid hears of the press, every move and the release before or
// after wx handles them (see SplitterGrid).
class WxSplitBar : public wxSplitterWindow
{
public:
    // columns: the sides lie left and right of a vertical bar (else above and below).
    WxSplitBar(wxWindow* parent, SplitterGrid* grid, bool columns, bool live);

    bool SeparatesColumns() const { return m_bColumns; }
    // Puts the sides into the bar (they must be its children) without showing or hiding them.
    void Seat(wxWindow* one, wxWindow* two);
    // Puts the bar at pos pixels from the left or top, as far as the sides' minimum sizes
    // allow, and lays the sides out at once.
    void PlaceSash(int pos);
    // The bar's width (or height) in pixels.
    int BarSize() const { return GetSashSize(); }
    // Whether the bar follows the mouse while it is dragged.
    void SetLive(bool live);
    bool IsDragging() const;
    // Ends a drag without moving the bar any further.
    void CancelDrag();
    // The grid is gone: the bar calls it no more.
    void ForgetGrid() { m_pGrid = nullptr; }

protected:
    int OnSashPositionChanging(int newSashPosition) override;
    void OnDoubleClickSash(int x, int y) override;

private:
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    SplitterGrid* m_pGrid;
    bool m_bColumns;
};
} // namespace zr
