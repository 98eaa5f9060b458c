// The interface utility functions on windows: pick buttons, image-list drawing, the growing
// outline, enabling window chains, caption and bold fonts and placing a dialog below the ribbon.
#include "CBCGPButton.h"
#include "CDC.h"
#include "CString.h"
#include "CWinThread.h"
#include "CfxInterfaceUtility.h"
#include "ImageListDraw.h"
#include "WxWindowLink.h"
#include "ZRBaseFrameWnd.h"
#include "ZRInterfaceServices.h"
#include "ZRResourceTable.h"

#include <wx/anybutton.h>
#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/mstream.h>
#include <wx/overlay.h>
#include <wx/window.h>

#include <thread>

namespace
{
// The pick buttons' pictures and default tooltips.
constexpr unsigned kWindowsDistanceBitmap = 1339;
constexpr unsigned kWindowsObjectBitmap = 1341;
constexpr unsigned kWindowsDistanceTip = 3255;
constexpr unsigned kWindowsObjectTip = 3257;

// A "BITMAP" resource (a PNG) with its light grey transparent, as the pack's buttons show
// their pictures; an invalid bitmap when there is none.
wxBitmap WindowsButtonPicture(unsigned id)
{
    const zr::BinaryResource* resource = zr::FindBinaryResource("BITMAP", id);
    if (resource == nullptr)
        return wxBitmap();
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
        wxImage::AddHandler(new wxPNGHandler);
    wxMemoryInputStream stream(resource->data, resource->size);
    wxImage image;
    if (!image.LoadFile(stream, wxBITMAP_TYPE_PNG))
        return wxBitmap();
    image.SetMaskColour(192, 192, 192);
    return wxBitmap(image);
}

void WindowsSetPickButton(CBCGPButton& button, bool sizeToContent, const ZRString& tooltip,
                          unsigned bitmap, unsigned tip)
{
    auto* window = dynamic_cast<wxAnyButton*>(button.m_pWxWindow);
    if (window == nullptr)
        return;
    const wxBitmap picture = WindowsButtonPicture(bitmap);
    if (picture.IsOk())
        window->SetBitmap(picture);
    CString text(tooltip);
    if (text.IsEmpty())
        text.LoadString(tip);
    window->SetToolTip(wxString::FromUTF8(text.GetString()));
    if (sizeToContent)
    {
        window->InvalidateBestSize();
        window->SetSize(window->GetBestSize());
    }
}

CFont* WindowsFont(CWnd* dialog, bool caption)
{
    zr::DialogFontSource* source = zr::DialogFontSource::Current();
    if (source == nullptr)
        return nullptr;
    return caption ? source->GetCaptionFont(dialog) : source->GetBoldFont(dialog);
}

void WindowsSetFont(CWnd* dialog, unsigned controlId, bool caption)
{
    CWnd* control = dialog != nullptr ? dialog->GetDlgItem(int(controlId)) : nullptr;
    if (control == nullptr)
        return;
    CFont* font = WindowsFont(dialog, caption);
    if (font == nullptr)
        return;
    control->SetFont(font, FALSE);
    control->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    // A label takes the size its text needs in the new font.
    if (control->m_pWxWindow != nullptr)
    {
        control->m_pWxWindow->InvalidateBestSize();
        if (wxWindow* parent = control->m_pWxWindow->GetParent())
            parent->Layout();
    }
}
} // namespace

void CfxSetGetDistanceButton(CBCGPButton& button, bool sizeToContent, const ZRString& tooltip)
{
    WindowsSetPickButton(button, sizeToContent, tooltip, kWindowsDistanceBitmap,
                         kWindowsDistanceTip);
}

void CfxSetGetObjectButton(CBCGPButton& button, bool sizeToContent, const ZRString& tooltip)
{
    WindowsSetPickButton(button, sizeToContent, tooltip, kWindowsObjectBitmap, kWindowsObjectTip);
}

int CfxDrawIndirect(CImageList* list, IMAGELISTDRAWPARAMS* params)
{
    if (list == nullptr || params == nullptr)
        return 0;
    // No common-controls version to ask here: the block always has the 68-byte form.
    params->cbSize = 68;
    params->himl = list->GetSafeHandle();
    return ImageList_DrawIndirect(params);
}

int CfxDrawIndirect(CImageList* list, CDC* dc, int index, POINT position, SIZE size,
                    POINT bitmapOffset, unsigned int style, unsigned long rop,
                    unsigned long background, unsigned long foreground, unsigned long state,
                    unsigned long frame, unsigned long effect)
{
    IMAGELISTDRAWPARAMS params{};
    params.i = index;
    params.hdcDst = reinterpret_cast<HDC>(dc);
    params.x = position.x;
    params.y = position.y;
    params.cx = size.cx;
    params.cy = size.cy;
    params.xBitmap = bitmapOffset.x;
    params.yBitmap = bitmapOffset.y;
    params.rgbBk = COLORREF(background);
    params.rgbFg = COLORREF(foreground);
    params.fStyle = style;
    params.dwRop = DWORD(rop);
    params.fState = DWORD(state);
    params.Frame = DWORD(frame);
    params.crEffect = COLORREF(effect);
    return CfxDrawIndirect(list, &params);
}

void CfxAnimateResize(CRect from, CRect to)
{
    CWnd* main = AfxGetMainWnd();
    wxWindow* window = main != nullptr ? main->m_pWxWindow : nullptr;
    if (window == nullptr || !window->IsShownOnScreen())
        return;
    const wxPoint origin = window->ClientToScreen(wxPoint(0, 0));
    from.OffsetRect(-origin.x, -origin.y);
    to.OffsetRect(-origin.x, -origin.y);
    wxOverlay overlay;
    wxClientDC dc(window);
    for (int i = 0; i < zr::kAnimateResizeFrames; ++i)
    {
        const CRect r = zr::AnimateResizeFrame(from, to, i);
        {
            wxDCOverlay frame(overlay, &dc);
            frame.Clear();
            dc.SetPen(wxPen(wxColour(100, 100, 100), 2));
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.DrawRectangle(r.left, r.top, r.Width(), r.Height());
        }
        window->Update();
        std::this_thread::yield();
    }
    // The last frame stays until the window's next repaint.
    window->Refresh(false);
}

void CfxAnimateResize(CWnd* window, CRect to)
{
    RECT from;
    if (window != nullptr && zr::GetWindowRect(window, &from))
        CfxAnimateResize(CRect(from), to);
}

void CfxEnableChildWindows(CWnd* window, BOOL enable)
{
    if (window == nullptr || window->m_pWxWindow == nullptr)
        return;
    for (wxWindow* child : window->m_pWxWindow->GetChildren())
    {
        if (!child->IsTopLevel())
            child->Enable(enable != FALSE);
    }
}

void CfxEnableToParentWindow(CWnd* window, BOOL enable)
{
    for (CWnd* w = window; w != nullptr; w = w->GetParent())
        w->EnableWindow(enable);
}

bool CfxIsWindowEnabled(CWnd* window)
{
    for (CWnd* w = window; w != nullptr; w = w->GetParent())
    {
        // The window's own state: the toolkit's enabled state counts a disabled parent in.
        if (w->m_pWxWindow == nullptr || !w->m_pWxWindow->IsThisEnabled())
            return false;
    }
    return true;
}

void CfxSetCaptionFont(CWnd* dialog, unsigned int controlId)
{
    WindowsSetFont(dialog, controlId, true);
}

void CfxSetBoldFont(CWnd* dialog, unsigned int controlId)
{
    WindowsSetFont(dialog, controlId, false);
}

void CfxPositionDialog(CWnd* window, CSize offset)
{
    if (window == nullptr || window->m_pWxWindow == nullptr)
        return;
    auto* frame = dynamic_cast<ZRBaseFrameWnd*>(AfxGetMainWnd());
    if (frame == nullptr)
        return;
    // Until the ribbon has a window of its own it takes no room: the dialog goes to the top
    // of the frame's client area.
    RECT ribbon;
    wxPoint corner;
    if (zr::GetWindowRect(&frame->GetRibbonBar(), &ribbon))
        corner = wxPoint(ribbon.left, ribbon.bottom);
    else if (frame->m_pWxWindow != nullptr)
        corner = frame->m_pWxWindow->ClientToScreen(wxPoint(0, 0));
    else
        return;
    corner += wxPoint(offset.cx, offset.cy);
    wxWindow* target = window->m_pWxWindow;
    if (!target->IsTopLevel() && target->GetParent() != nullptr)
        corner = target->GetParent()->ScreenToClient(corner);
    target->Move(corner);
}
