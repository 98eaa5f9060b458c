// The size grip of resizable dialogs and sheets.
#include "ZRSizeGrip.h"

#include <wx/dc.h>
#include <wx/settings.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <memory>

namespace
{
int SizeGripMetric(wxSystemMetric metric, wxSystemMetric fallback)
{
    const int size = wxSystemSettings::GetMetric(metric);
    if (size > 0)
        return size;
    const int other = wxSystemSettings::GetMetric(fallback);
    return other > 0 ? other : 16;
}

struct SizeGripDrag
{
    bool active = false;
    wxPoint startMouse;
    wxSize startSize;
};
} // namespace

CRect zr::SizeGripRect(const CRect& client)
{
    // Asked of the toolkit once: every size change needs them.
    static const int w = SizeGripMetric(wxSYS_HSCROLL_ARROW_X, wxSYS_VSCROLL_X);
    static const int h = SizeGripMetric(wxSYS_VSCROLL_ARROW_Y, wxSYS_HSCROLL_Y);
    return CRect(client.right - w, client.bottom - h, client.right, client.bottom);
}

void zr::DrawSizeGrip(wxDC& dc, const CRect& rect)
{
    const wxColour light = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT);
    const wxColour dark = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW);
    const int size = std::min(rect.Width(), rect.Height());
    // Three ridges across the corner, each a dark line with a light one above it.
    for (int offset = 3; offset < size; offset += 4)
    {
        dc.SetPen(wxPen(dark));
        dc.DrawLine(rect.right - offset, rect.bottom - 1, rect.right - 1, rect.bottom - offset);
        dc.SetPen(wxPen(light));
        dc.DrawLine(rect.right - offset - 1, rect.bottom - 1, rect.right - 1,
                    rect.bottom - offset - 1);
    }
}

void zr::EnableSizeGripDrag(wxTopLevelWindow* window, std::function<bool(const CPoint&)> inGrip)
{
    if (window == nullptr)
        return;
    auto drag = std::make_shared<SizeGripDrag>();
    window->Bind(wxEVT_LEFT_DOWN,
                 [window, drag, inGrip](wxMouseEvent& event)
                 {
                     event.Skip();
                     if (!inGrip || !inGrip(CPoint(event.GetX(), event.GetY())) ||
                         window->IsMaximized())
                         return;
                     drag->active = true;
                     drag->startMouse = window->ClientToScreen(event.GetPosition());
                     drag->startSize = window->GetSize();
                     if (!window->HasCapture())
                         window->CaptureMouse();
                 });
    window->Bind(wxEVT_MOTION,
                 [window, drag, inGrip](wxMouseEvent& event)
                 {
                     event.Skip();
                     if (!drag->active)
                     {
                         const bool over = inGrip && inGrip(CPoint(event.GetX(), event.GetY()));
                         window->SetCursor(over ? wxCursor(wxCURSOR_SIZENWSE) : wxNullCursor);
                         return;
                     }
                     const wxPoint now = window->ClientToScreen(event.GetPosition());
                     const wxSize least = window->GetMinSize();
                     wxSize size = drag->startSize +
                                   wxSize(now.x - drag->startMouse.x, now.y - drag->startMouse.y);
                     size.x = std::max(size.x, std::max(least.x, 1));
                     size.y = std::max(size.y, std::max(least.y, 1));
                     window->SetSize(size);
                 });
    const auto end = [window, drag]()
    {
        drag->active = false;
        if (window->HasCapture())
            window->ReleaseMouse();
    };
    window->Bind(wxEVT_LEFT_UP,
                 [end](wxMouseEvent& event)
                 {
                     event.Skip();
                     end();
                 });
    window->Bind(wxEVT_MOUSE_CAPTURE_LOST,
                 [drag](wxMouseCaptureLostEvent&) { drag->active = false; });
}
