// Drawing of the device context on wx.
#include "CDC.h"

#include "GdiWx.h"

#include <wx/bitmap.h>
#include <wx/control.h>
#include <wx/dc.h>
#include <wx/image.h>

#include <cstring>

CDC::~CDC()
{
    FlushInverted();
    DropPenCache();
    if (m_hFontDC != nullptr)
        ReleaseDC(nullptr, m_hFontDC);
}

HDC CDC::GetSafeHdc()
{
    if (m_hFontDC == nullptr)
        m_hFontDC = GetDC(nullptr);
    return m_hFontDC;
}

COLORREF CDC::SetTextColor(COLORREF color)
{
    const COLORREF before = m_state.textColor;
    m_state.textColor = color;
    return before;
}

COLORREF CDC::SetBkColor(COLORREF color)
{
    const COLORREF before = m_state.bkColor;
    m_state.bkColor = color;
    return before;
}

int CDC::SetBkMode(int mode)
{
    const int before = m_state.bkMode;
    m_state.bkMode = mode;
    return before;
}

CFont* CDC::SelectObject(CFont* pFont)
{
    CFont* before = m_state.font;
    m_state.font = pFont;
    return before;
}

void CDC::ApplyFont() const
{
    LOGFONTA lf;
    if (m_state.font != nullptr && m_state.font->GetLogFont(&lf) != 0)
        m_pWxDC->SetFont(zr::ToWxFont(lf));
    m_pWxDC->SetTextForeground(zr::ToWxColour(m_state.textColor));
    m_pWxDC->SetTextBackground(zr::ToWxColour(m_state.bkColor));
    m_pWxDC->SetBackgroundMode(m_state.bkMode == OPAQUE ? wxBRUSHSTYLE_SOLID
                                                        : wxBRUSHSTYLE_TRANSPARENT);
}

void CDC::FillRect(const RECT* rect, CBrush* brush)
{
    if (rect != nullptr && brush != nullptr && brush->GetSafeHandle() != nullptr)
        FillSolidRect(rect, zr::BrushColor(brush->GetSafeHandle()));
}

void CDC::FillSolidRect(const RECT* rect, COLORREF color)
{
    if (m_pWxDC == nullptr || rect == nullptr)
        return;
    const RECT r = ToDeviceRect(*rect);
    m_pWxDC->SetPen(*wxTRANSPARENT_PEN);
    m_pWxDC->SetBrush(wxBrush(zr::ToWxColour(color)));
    m_pWxDC->DrawRectangle(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

BOOL CDC::TextOut(int x, int y, LPCSTR text)
{
    if (m_pWxDC == nullptr || text == nullptr)
        return FALSE;
    ApplyFont();
    const POINT p = ToDevice(x, y);
    m_pWxDC->DrawText(wxString::FromUTF8(text), p.x, p.y);
    return TRUE;
}

int CDC::DrawText(LPCSTR text, RECT* rect, UINT format)
{
    if (m_pWxDC == nullptr || text == nullptr || rect == nullptr)
        return 0;
    ApplyFont();
    int align = 0;
    if (format & DT_CENTER)
        align |= wxALIGN_CENTER_HORIZONTAL;
    else if (format & DT_RIGHT)
        align |= wxALIGN_RIGHT;
    if (format & DT_VCENTER)
        align |= wxALIGN_CENTER_VERTICAL;
    const RECT r = ToDeviceRect(*rect);
    const wxRect box(r.left, r.top, r.right - r.left, r.bottom - r.top);
    wxString label = wxString::FromUTF8(text);
    if (format & DT_END_ELLIPSIS)
        label = wxControl::Ellipsize(label, *m_pWxDC, wxELLIPSIZE_END, box.width);
    m_pWxDC->DrawLabel(label, box, align);
    return m_pWxDC->GetCharHeight();
}

BOOL CDC::GetTextMetrics(TEXTMETRICA* tm) const
{
    if (m_pWxDC == nullptr || tm == nullptr)
        return FALSE;
    ApplyFont();
    *tm = TEXTMETRICA{};
    wxFontMetrics metrics = m_pWxDC->GetFontMetrics();
    tm->tmHeight = metrics.height;
    tm->tmAscent = metrics.ascent;
    tm->tmDescent = metrics.descent;
    tm->tmInternalLeading = metrics.internalLeading;
    tm->tmExternalLeading = metrics.externalLeading;
    tm->tmAveCharWidth = metrics.averageWidth;
    return TRUE;
}

void CDC::DrawFocusRect(const RECT* rect)
{
    if (m_pWxDC == nullptr || rect == nullptr || rect->right <= rect->left ||
        rect->bottom <= rect->top)
        return;
    const RECT r = ToDeviceRect(*rect);
    m_pWxDC->SetPen(wxPen(zr::ToWxColour(m_state.textColor), 1, wxPENSTYLE_DOT));
    m_pWxDC->SetBrush(*wxTRANSPARENT_BRUSH);
    m_pWxDC->DrawRectangle(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

int CDC::GetTextWidth(LPCSTR text) const
{
    if (m_pWxDC == nullptr || text == nullptr)
        return 0;
    ApplyFont();
    return m_pWxDC->GetTextExtent(wxString::FromUTF8(text)).GetWidth();
}

void CDC::SelectClipRect(const RECT* rect)
{
    if (m_pWxDC == nullptr)
        return;
    m_pWxDC->DestroyClippingRegion();
    if (rect != nullptr)
    {
        const RECT r = ToDeviceRect(*rect);
        m_pWxDC->SetClippingRegion(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
}
