// The window of a slider drawn by us (folder-internal).
#pragma once

#include "GuiTypes.h"

#include <wx/control.h>

namespace zr
{
// A horizontal track bar: a sunken channel and a thumb over a range of whole numbers. GTK's
// slider always shows its thumb; this one leaves it out while its slider object has the
// TBS_NOTHUMB style (and then ignores presses). The user moves the thumb by dragging it, by
// pressing beside it in the channel (a page towards the press) and with the arrow, page, home
// and end keys; every move is a wxScrollEvent as a wxSlider sends it (line and page steps,
// thumb track and release, then changed).
//
// A press reaches the slider object as WM_LBUTTONDOWN; the track bar acts on it in the
// object's default handling (Press), so a handler that does not call its base's keeps it.
class WxTrackBar : public wxControl
{
public:
    // Space between the window's edges and the ends of the channel, and the thumb's width.
    static constexpr int kMargin = 8;
    static constexpr int kThumbWidth = 10;

    WxTrackBar(wxWindow* parent, int id, const wxPoint& at, const wxSize& size);

    int GetValue() const { return m_value; }
    // Kept within the range; repaints when it changes.
    void SetValue(int value);
    int GetMin() const { return m_min; }
    int GetMax() const { return m_max; }
    void SetRange(int low, int high);
    // The channel in client coordinates.
    wxRect ChannelRect() const;
    // The thumb in client coordinates (empty while it is not shown).
    wxRect ThumbRect() const;
    bool ShowsThumb() const;
    // A left press at the point (client coordinates).
    void Press(const wxPoint& point);

    bool AcceptsFocus() const override { return IsEnabled() && IsShown(); }

protected:
    wxSize DoGetBestSize() const override;

private:
    void OnPaint(wxPaintEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    // Moves to the value (clamped) and sends the scroll event of that kind and then, unless it
    // is a thumb track, the changed event.
    void MoveTo(int value, wxEventType kind);
    int ValueAt(int x) const;

    int m_min = 0;
    int m_max = 100;
    int m_value = 0;
    bool m_dragging = false;
};
} // namespace zr
