// ZRGripper, the size grip in the bottom-right corner of a scrolling dialog page.
#pragma once

#include "ZRUIMSExport.h"

#include <wx/window.h>

// Dragging the grip resizes the top-level window around it, as the bottom-right corner of its
// frame does.
class ZRUIMS_API ZRGripper : public wxWindow
{
public:
    ZRGripper() = default;
    bool Create(wxWindow* parent, const wxPoint& position, const wxSize& size);

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);

    wxPoint m_start;
    wxSize m_startSize;
    bool m_bDragging = false;
};
