// The size grip: painted as diagonal ridges, dragged to resize the top-level window.
#include "ZRGripper.h"

#include <wx/dcclient.h>
#include <wx/settings.h>
#include <wx/toplevel.h>

bool ZRGripper::Create(wxWindow* parent, const wxPoint& position, const wxSize& size)
{
    // wx ids stop below 32768: the grip goes without the framework's number.
    if (!wxWindow::Create(parent, wxID_ANY, position, size, wxBORDER_NONE))
        return false;
    SetCursor(wxCursor(wxCURSOR_SIZENWSE));
    Bind(wxEVT_PAINT, &ZRGripper::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &ZRGripper::OnLeftDown, this);
    Bind(wxEVT_MOTION, &ZRGripper::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &ZRGripper::OnLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &ZRGripper::OnCaptureLost, this);
    return true;
}

void ZRGripper::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxSize size = GetClientSize();
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.Clear();
    const wxPen light(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT));
    const wxPen shadow(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW));
    for (int offset = 3; offset < std::min(size.x, size.y); offset += 4)
    {
        dc.SetPen(shadow);
        dc.DrawLine(size.x - offset, size.y, size.x, size.y - offset);
        dc.SetPen(light);
        dc.DrawLine(size.x - offset - 1, size.y, size.x, size.y - offset - 1);
    }
}

void ZRGripper::OnLeftDown(wxMouseEvent& event)
{
    wxWindow* top = wxGetTopLevelParent(this);
    if (top == nullptr)
        return;
    m_start = ClientToScreen(event.GetPosition());
    m_startSize = top->GetSize();
    m_bDragging = true;
    CaptureMouse();
}

void ZRGripper::OnMotion(wxMouseEvent& event)
{
    wxWindow* top = wxGetTopLevelParent(this);
    if (!m_bDragging || top == nullptr)
        return;
    const wxPoint now = ClientToScreen(event.GetPosition());
    top->SetSize(m_startSize + wxSize(now.x - m_start.x, now.y - m_start.y));
}

void ZRGripper::OnLeftUp(wxMouseEvent&)
{
    if (m_bDragging && HasCapture())
        ReleaseMouse();
    m_bDragging = false;
}

void ZRGripper::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    m_bDragging = false;
}
