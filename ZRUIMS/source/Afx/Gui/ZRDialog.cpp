// The dialog base: pictures painted into placeholders and fading through the opacity.
#include "ZRDialog.h"

#include "CDC.h"
#include "CPaintDC.h"
#include "GdiWx.h"
#include "ZRBitmapDIB.h"

#include <wx/dc.h>
#include <wx/toplevel.h>
#include <wx/window.h>

#include <algorithm>

#ifndef SW_SHOWNA
#define SW_SHOWNA 8
#endif

IMPLEMENT_DYNAMIC(ZRDialog, CBCGPDialog)

BEGIN_MESSAGE_MAP(ZRDialog, CBCGPDialog)
ON_WM_PAINT()
ON_WM_TIMER()
END_MESSAGE_MAP()

bool zr::PlaceholderArea(CWnd* dialog, UINT controlId, CRect& area)
{
    wxWindow* window = dialog != nullptr ? dialog->m_pWxWindow : nullptr;
    if (window == nullptr)
        return false;
    wxWindow* control = window->FindWindow(int(controlId));
    if (control == nullptr || control == window)
        return false;
    const wxPoint at = window->ScreenToClient(control->GetScreenPosition());
    const wxSize size = control->GetClientSize();
    area = CRect(at.x, at.y, at.x + size.x, at.y + size.y);
    return true;
}

void zr::DrawPlaceholderBox(CDC* pDC, const CRect& area)
{
    if (pDC == nullptr || pDC->m_pWxDC == nullptr)
        return;
    wxDC& dc = *pDC->m_pWxDC;
    const wxPen pen = dc.GetPen();
    const wxBrush brush = dc.GetBrush();
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(wxBrush(zr::ToWxColour(GetSysColor(COLOR_BTNFACE))));
    dc.DrawRectangle(area.left, area.top, area.Width(), area.Height());
    dc.SetPen(pen);
    dc.SetBrush(brush);
}

ZRDialog::ZRDialog(const char* templateName, CWnd* pParentWnd)
    : CBCGPDialog(templateName, pParentWnd)
{
}

ZRDialog::ZRDialog(UINT nIDTemplate, CWnd* pParentWnd) : CBCGPDialog(nIDTemplate, pParentWnd) {}

ZRDialog::~ZRDialog() = default;

void ZRDialog::SetBitmap(UINT controlId, UINT bitmapResourceId)
{
    auto* bitmap = new ZRBitmapDIB;
    bitmap->Read(bitmapResourceId);
    SetBitmap(controlId, bitmap);
}

void ZRDialog::SetBitmap(UINT controlId, ZRBitmapDIB* bitmap)
{
    m_bitmaps[controlId].Reset(bitmap);
    Invalidate(TRUE);
}

void ZRDialog::RemoveBitmap(UINT controlId)
{
    if (m_bitmaps.erase(controlId) != 0)
        Invalidate(TRUE);
}

ZRBitmapDIB* ZRDialog::GetBitmap(UINT controlId) const
{
    auto it = m_bitmaps.find(controlId);
    return it != m_bitmaps.end() ? it->second.GetBitmap() : nullptr;
}

void ZRDialog::EnableFade(bool enable, int periodMs)
{
    m_bFadeEnabled = enable;
    m_nFadePeriod = std::max(1, periodMs);
}

void ZRDialog::ApplyOpacity()
{
    if (auto* top = dynamic_cast<wxTopLevelWindow*>(m_pWxWindow);
        top != nullptr && top->CanSetTransparent())
        top->SetTransparent(wxByte(m_nFadeLevel * 255 / 100));
}

void ZRDialog::FadeWindow(int showCommand)
{
    if (m_pWxWindow == nullptr)
        return;
    // A fade under way gives way to the new one.
    KillTimer(kFadeInTimer);
    KillTimer(kFadeOutTimer);
    m_nShowCommand = showCommand;
    ModifyStyleEx(0, WS_EX_LAYERED);
    if (m_bFadeEnabled && (showCommand == SW_SHOW || showCommand == SW_SHOWNA))
    {
        m_nFadeLevel = 0;
        ApplyOpacity();
        ShowWindow(showCommand);
        SetTimer(kFadeInTimer, UINT(m_nFadePeriod));
    }
    else if (m_bFadeEnabled && showCommand == SW_HIDE)
    {
        m_nFadeLevel = 100;
        ApplyOpacity();
        SetTimer(kFadeOutTimer, UINT(m_nFadePeriod));
    }
    else
    {
        ShowWindow(showCommand);
        m_nShowCommand = -1;
    }
}

void ZRDialog::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kFadeInTimer || nIDEvent == kFadeOutTimer)
    {
        const bool in = nIDEvent == kFadeInTimer;
        m_nFadeLevel = std::clamp(m_nFadeLevel + (in ? 10 : -10), 0, 100);
        ApplyOpacity();
        if (in)
            RedrawWindow(nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE);
        else
        {
            Invalidate(TRUE);
            UpdateWindow();
        }
        if (m_nFadeLevel == (in ? 100 : 0))
        {
            KillTimer(nIDEvent);
            if (m_nShowCommand >= 0)
                ShowWindow(m_nShowCommand);
            m_nShowCommand = -1;
        }
    }
    Default();
}

void ZRDialog::OnPaint()
{
    CPaintDC dc(this);
    PaintBitmaps(&dc);
}

void ZRDialog::PaintBitmaps(CDC* pDC)
{
    for (auto& [id, record] : m_bitmaps)
        DrawBitmap(pDC, id, record);
}

void ZRDialog::DrawBitmap(CDC* pDC, UINT controlId, ZRStaticBmp& record)
{
    CRect area;
    if (record.GetBitmap() == nullptr || !zr::PlaceholderArea(this, controlId, area))
        return;
    zr::DrawPlaceholderBox(pDC, area);
    const ZRBitmapDIB* picture = record.GetBitmap();
    if (picture->IsEmpty())
        return;
    const CRect place = zr::PlaceholderPictureRect(area, picture->GetWidth(), picture->GetHeight());
    const ZRBitmapDIB* scaled = record.Scaled(place.Width(), place.Height());
    if (scaled != nullptr && place.left >= 0 && place.top >= 0)
        scaled->Draw(pDC, unsigned(place.left), unsigned(place.top));
}
