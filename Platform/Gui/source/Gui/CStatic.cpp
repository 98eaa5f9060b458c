// Static controls drawn by a wx window of their own.
#include "CStatic.h"

#include "CDC.h"
#include "CString.h"
#include "GdiWx.h"
#include "WxWindowLink.h"

#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/window.h>

IMPLEMENT_DYNAMIC(CStatic, CWnd)

namespace
{
// The wx window of a static control.
class StaticControlWindow : public wxWindow
{
public:
    StaticControlWindow(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos,
                        const wxSize& size)
        : wxWindow(parent, id, pos, size, wxFULL_REPAINT_ON_RESIZE), m_label(label)
    {
        SetBackgroundStyle(wxBG_STYLE_PAINT);
        wxWindow::SetLabel(label);
        SetInitialSize(size);
        Bind(wxEVT_PAINT, &StaticControlWindow::OnPaintEvent, this);
    }

    void SetLabel(const wxString& label) override
    {
        if (label == m_label)
            return;
        m_label = label;
        wxWindow::SetLabel(label);
        Refresh();
    }
    wxString GetLabel() const override { return m_label; }

    wxSize DoGetBestSize() const override
    {
        wxClientDC dc(const_cast<StaticControlWindow*>(this));
        dc.SetFont(GetFont());
        wxCoord w = 0, h = 0;
        dc.GetMultiLineTextExtent(m_label.empty() ? wxString("M") : m_label, &w, &h);
        return wxSize(w + 4, h + 4);
    }

    bool painted = false;
    COLORREF lastBackground = 0;

private:
    void OnPaintEvent(wxPaintEvent&)
    {
        wxPaintDC dc(this);
        CDC cdc(&dc);
        CWnd* wnd = zr::WndFromWx(this);
        const wxColour parentBackground =
            GetParent() != nullptr ? GetParent()->GetBackgroundColour() : GetBackgroundColour();
        COLORREF background = zr::FromWxColour(parentBackground);
        cdc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
        cdc.SetBkMode(OPAQUE);
        cdc.SetBkColor(background);
        if (wnd != nullptr && wnd->m_pFont != nullptr)
            cdc.SelectObject(wnd->m_pFont);
        if (wnd != nullptr)
        {
            const auto brush = reinterpret_cast<HBRUSH>(wnd->WindowProc(
                WM_REFLECT_BASE + WM_CTLCOLOR, reinterpret_cast<WPARAM>(&cdc), CTLCOLOR_STATIC));
            if (brush != nullptr)
                background = zr::BrushColor(brush);
        }
        const wxSize size = GetClientSize();
        RECT rect{0, 0, size.x, size.y};
        cdc.FillSolidRect(&rect, background);
        painted = true;
        lastBackground = background;

        const DWORD style = wnd != nullptr ? wnd->GetStyle() : 0;
        const DWORD exStyle = wnd != nullptr ? wnd->GetExStyle() : 0;
        if (style & WS_BORDER)
        {
            dc.SetPen(wxPen(*wxBLACK));
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.DrawRectangle(0, 0, size.x, size.y);
        }
        if (exStyle & WS_EX_STATICEDGE)
        {
            dc.SetPen(wxPen(wxColour(128, 128, 128)));
            dc.DrawLine(0, 0, size.x - 1, 0);
            dc.DrawLine(0, 0, 0, size.y - 1);
            dc.SetPen(wxPen(*wxWHITE));
            dc.DrawLine(size.x - 1, 0, size.x - 1, size.y);
            dc.DrawLine(0, size.y - 1, size.x, size.y - 1);
        }
        // The colour request chose text colour, mode and font; without a font it had none.
        if (cdc.GetCurrentFont() == nullptr)
            dc.SetFont(GetFont());
        UINT format = DT_LEFT;
        if ((style & 0x3) == SS_CENTER)
            format = DT_CENTER;
        else if ((style & 0x3) == SS_RIGHT)
            format = DT_RIGHT;
        RECT textRect{2, 1, size.x - 2, size.y - 1};
        cdc.DrawText(m_label.utf8_str().data(), &textRect, format);
    }

    wxString m_label;
};
} // namespace

CStatic::CStatic() = default;

CStatic::~CStatic()
{
    zr::DetachWxWindow(this);
}

BOOL CStatic::Create(LPCTSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (pParentWnd == nullptr || pParentWnd->m_pWxWindow == nullptr || m_pWxWindow != nullptr)
        return FALSE;
    m_dwStyle = dwStyle;
    auto* window = new StaticControlWindow(
        pParentWnd->m_pWxWindow, nID == 0xFFFF ? wxID_ANY : int(nID),
        wxString::FromUTF8(lpszText ? lpszText : ""), wxPoint(rect.left, rect.top),
        wxSize(rect.right - rect.left, rect.bottom - rect.top));
    window->Show((dwStyle & WS_VISIBLE) != 0);
    zr::AttachWxWindow(this, window);
    return TRUE;
}

BOOL CStatic::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    if (pParent == nullptr || pParent->m_pWxWindow == nullptr)
        return FALSE;
    wxWindow* old = pParent->m_pWxWindow->FindWindow(int(nID));
    if (old == nullptr)
        return FALSE;
    if (dynamic_cast<StaticControlWindow*>(old) != nullptr)
    {
        zr::AttachWxWindow(this, old);
        return TRUE;
    }
    wxWindow* parent = old->GetParent();
    auto* window = new StaticControlWindow(parent, old->GetId(), old->GetLabel(),
                                           old->GetPosition(), old->GetSize());
    window->SetFont(old->GetFont());
    window->SetMinSize(old->GetMinSize());
    window->Show(old->IsShown());
    if (wxSizer* sizer = old->GetContainingSizer())
        sizer->Replace(old, window, true);
    window->MoveAfterInTabOrder(old);
    old->Destroy();
    m_dwStyle |= WS_VISIBLE;
    zr::AttachWxWindow(this, window);
    parent->Layout();
    return TRUE;
}

BOOL CStatic::GetLastPaintedBackground(COLORREF* pColor) const
{
    const auto* window = dynamic_cast<const StaticControlWindow*>(m_pWxWindow);
    if (window == nullptr || !window->painted)
        return FALSE;
    if (pColor != nullptr)
        *pColor = window->lastBackground;
    return TRUE;
}
