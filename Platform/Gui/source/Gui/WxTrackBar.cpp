// The track bar drawn by us: channel, thumb, mouse and keys.
#include "WxTrackBar.h"

#include "CSliderCtrl.h"
#include "WxWindowLink.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

#include <algorithm>
#include <cstdlib>

namespace zr
{
namespace
{
CSliderCtrl* SliderOf(const wxWindow* window)
{
    return dynamic_cast<CSliderCtrl*>(WndFromWx(const_cast<wxWindow*>(window)));
}
} // namespace

WxTrackBar::WxTrackBar(wxWindow* parent, int id, const wxPoint& at, const wxSize& size)
    : wxControl(parent, id, at, size, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE | wxWANTS_CHARS)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetInitialSize(size);
    Bind(wxEVT_PAINT, &WxTrackBar::OnPaint, this);
    Bind(wxEVT_MOTION, &WxTrackBar::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &WxTrackBar::OnLeftUp, this);
    Bind(wxEVT_KEY_DOWN, &WxTrackBar::OnKeyDown, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { m_dragging = false; });
    auto redraw = [this](wxFocusEvent& event)
    {
        event.Skip();
        Refresh();
    };
    Bind(wxEVT_SET_FOCUS, redraw);
    Bind(wxEVT_KILL_FOCUS, redraw);
}

wxSize WxTrackBar::DoGetBestSize() const
{
    return wxSize(100, 26);
}

void WxTrackBar::SetValue(int value)
{
    value = std::clamp(value, m_min, m_max);
    if (value == m_value)
        return;
    m_value = value;
    Refresh();
}

void WxTrackBar::SetRange(int low, int high)
{
    m_min = std::min(low, high);
    m_max = std::max(low, high);
    m_value = std::clamp(m_value, m_min, m_max);
    Refresh();
}

wxRect WxTrackBar::ChannelRect() const
{
    const wxSize size = GetClientSize();
    const int middle = size.y / 2;
    return wxRect(kMargin, middle - 2, std::max(0, size.x - 2 * kMargin), 4);
}

bool WxTrackBar::ShowsThumb() const
{
    const CSliderCtrl* slider = SliderOf(this);
    return slider == nullptr || (slider->GetStyle() & TBS_NOTHUMB) == 0;
}

wxRect WxTrackBar::ThumbRect() const
{
    if (!ShowsThumb())
        return wxRect();
    const wxRect channel = ChannelRect();
    const wxSize size = GetClientSize();
    // Wide ranges are placed in 64 bits so that no position overflows.
    const long long span = std::max(1LL, (long long)m_max - m_min);
    const int x = channel.x + int((long long)(m_value - m_min) * channel.width / span);
    const int height = std::max(8, size.y - 8);
    return wxRect(x - kThumbWidth / 2, (size.y - height) / 2, kThumbWidth, height);
}

int WxTrackBar::ValueAt(int x) const
{
    const wxRect channel = ChannelRect();
    if (channel.width <= 0)
        return m_min;
    const long long offset = std::clamp(x - channel.x, 0, channel.width);
    return int(m_min + ((long long)m_max - m_min) * offset / channel.width);
}

void WxTrackBar::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxSize size = GetClientSize();
    const wxColour face = GetParent() != nullptr
                              ? GetParent()->GetBackgroundColour()
                              : wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(face));
    dc.DrawRectangle(0, 0, size.x, size.y);
    // The channel, sunken: shadow above and left, light below and right.
    const wxRect channel = ChannelRect();
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(channel);
    dc.SetPen(wxPen(wxColour(128, 128, 128)));
    dc.DrawLine(channel.GetLeft(), channel.GetTop(), channel.GetRight(), channel.GetTop());
    dc.DrawLine(channel.GetLeft(), channel.GetTop(), channel.GetLeft(), channel.GetBottom());
    dc.SetPen(wxPen(wxColour(255, 255, 255)));
    dc.DrawLine(channel.GetLeft(), channel.GetBottom(), channel.GetRight() + 1,
                channel.GetBottom());
    if (ShowsThumb())
    {
        const wxRect thumb = ThumbRect();
        dc.SetPen(wxPen(wxColour(64, 64, 64)));
        dc.SetBrush(wxBrush(IsEnabled() ? wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)
                                        : wxColour(200, 200, 200)));
        dc.DrawRectangle(thumb);
        dc.SetPen(wxPen(wxColour(255, 255, 255)));
        dc.DrawLine(thumb.GetLeft() + 1, thumb.GetTop() + 1, thumb.GetLeft() + 1,
                    thumb.GetBottom());
    }
    if (HasFocus())
    {
        dc.SetPen(wxPen(wxColour(0, 0, 0), 1, wxPENSTYLE_DOT));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(1, 1, size.x - 2, size.y - 2);
    }
}

void WxTrackBar::Press(const wxPoint& point)
{
    if (!IsEnabled() || !ShowsThumb())
        return;
    SetFocus();
    const wxRect thumb = ThumbRect();
    if (thumb.Contains(point))
    {
        m_dragging = true;
        if (IsShownOnScreen() && !HasCapture())
            CaptureMouse();
        return;
    }
    const int page = std::max(1, (m_max - m_min) / 10);
    if (point.x < thumb.x)
        MoveTo(m_value - page, wxEVT_SCROLL_PAGEUP);
    else
        MoveTo(m_value + page, wxEVT_SCROLL_PAGEDOWN);
}

void WxTrackBar::OnMotion(wxMouseEvent& event)
{
    event.Skip();
    if (!m_dragging)
        return;
    const int value = ValueAt(event.GetX());
    if (value != m_value)
        MoveTo(value, wxEVT_SCROLL_THUMBTRACK);
}

void WxTrackBar::OnLeftUp(wxMouseEvent& event)
{
    event.Skip();
    if (!m_dragging)
        return;
    m_dragging = false;
    if (HasCapture())
        ReleaseMouse();
    MoveTo(ValueAt(event.GetX()), wxEVT_SCROLL_THUMBRELEASE);
}

void WxTrackBar::OnKeyDown(wxKeyEvent& event)
{
    if (!ShowsThumb())
    {
        event.Skip();
        return;
    }
    const int page = std::max(1, (m_max - m_min) / 10);
    switch (event.GetKeyCode())
    {
    case WXK_LEFT:
    case WXK_UP:
        MoveTo(m_value - 1, wxEVT_SCROLL_LINEUP);
        break;
    case WXK_RIGHT:
    case WXK_DOWN:
        MoveTo(m_value + 1, wxEVT_SCROLL_LINEDOWN);
        break;
    case WXK_PAGEUP:
        MoveTo(m_value - page, wxEVT_SCROLL_PAGEUP);
        break;
    case WXK_PAGEDOWN:
        MoveTo(m_value + page, wxEVT_SCROLL_PAGEDOWN);
        break;
    case WXK_HOME:
        MoveTo(m_min, wxEVT_SCROLL_TOP);
        break;
    case WXK_END:
        MoveTo(m_max, wxEVT_SCROLL_BOTTOM);
        break;
    default:
        event.Skip();
        break;
    }
}

void WxTrackBar::MoveTo(int value, wxEventType kind)
{
    SetValue(value);
    wxScrollEvent scroll(kind, GetId(), m_value, wxHORIZONTAL);
    scroll.SetEventObject(this);
    ProcessWindowEvent(scroll);
    if (kind == wxEVT_SCROLL_THUMBTRACK)
        return;
    wxScrollEvent changed(wxEVT_SCROLL_CHANGED, GetId(), m_value, wxHORIZONTAL);
    changed.SetEventObject(this);
    ProcessWindowEvent(changed);
}
} // namespace zr
