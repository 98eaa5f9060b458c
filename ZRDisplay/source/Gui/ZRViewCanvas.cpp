// Showing a view's picture in a wx window.
#include "ZRViewCanvas.h"

#include "CWnd.h"
#include "WxWindowLink.h"
#include "ZRViewInfo.h"

#include <wx/dcbuffer.h>
#include <wx/image.h>

#include <cstring>
#include <vector>

namespace zrdisplay
{

ViewCanvas::ViewCanvas(wxWindow* parent, ZRViewInfo* view)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE),
      m_pView(view)
{
    // The picture covers the whole window: the toolkit need not clear it first.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &ViewCanvas::OnPaint, this);
    Bind(wxEVT_SIZE, &ViewCanvas::OnSize, this);
    Bind(wxEVT_ERASE_BACKGROUND, &ViewCanvas::OnEraseBackground, this);
    if (m_pView != nullptr)
    {
        m_pView->SetCanvasLink(this);
        CWnd* wnd = m_pView->GetWnd();
        if (wnd != nullptr && wnd->m_pWxWindow == nullptr)
        {
            zr::AttachWxWindow(wnd, this);
            m_pJoinedWnd = wnd;
        }
        UpdateScreenArea();
    }
}

ViewCanvas::~ViewCanvas()
{
    if (m_pJoinedWnd != nullptr && m_pJoinedWnd->m_pWxWindow == this)
        zr::DetachWxWindow(m_pJoinedWnd);
    if (m_pView != nullptr && m_pView->GetCanvasLink() == this)
        m_pView->SetCanvasLink(nullptr);
}

void ViewCanvas::ViewGone()
{
    // The window object may go with the view: the canvas lets go of it first.
    if (m_pJoinedWnd != nullptr && m_pJoinedWnd->m_pWxWindow == this)
        zr::DetachWxWindow(m_pJoinedWnd);
    m_pJoinedWnd = nullptr;
    m_pView = nullptr;
}

void ViewCanvas::UpdateScreenArea()
{
    const wxSize size = GetClientSize();
    if (m_pView == nullptr || size.x <= 0 || size.y <= 0)
        return;
    if (m_pJoinedWnd != nullptr)
        m_pView->SetScreenAreaToClientRect();
    else
        m_pView->SetScreenArea(ZRRect(0, 0, size.x, size.y));
}

void ViewCanvas::Present()
{
    if (m_pView == nullptr)
        return;
    std::vector<unsigned char> rgba;
    int w = 0, h = 0;
    if (m_pView->ReadPicture(rgba, w, h) && w > 0 && h > 0)
    {
        // GL rows run bottom up, the window's top down.
        wxImage image(w, h, false);
        unsigned char* rgb = image.GetData();
        for (int y = 0; y < h; ++y)
        {
            const unsigned char* src = &rgba[static_cast<size_t>(h - 1 - y) * w * 4];
            unsigned char* dst = rgb + static_cast<size_t>(y) * w * 3;
            for (int x = 0; x < w; ++x)
            {
                dst[x * 3] = src[x * 4];
                dst[x * 3 + 1] = src[x * 4 + 1];
                dst[x * 3 + 2] = src[x * 4 + 2];
            }
        }
        m_picture = wxBitmap(image);
    }
    Refresh(false);
    Update();
}

void ViewCanvas::Invalidate()
{
    Refresh(false);
}

void ViewCanvas::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    ++m_nPaints;
    if (m_picture.IsOk())
        dc.DrawBitmap(m_picture, 0, 0, false);
    else
    {
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
    }
}

void ViewCanvas::OnSize(wxSizeEvent& event)
{
    UpdateScreenArea();
    event.Skip();
}

void ViewCanvas::OnEraseBackground(wxEraseEvent&)
{
    // Nothing: the paint covers the window.
}

} // namespace zrdisplay
