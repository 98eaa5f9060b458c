// Sliders on wxSlider or on the track bar drawn by us.
#include "CSliderCtrl.h"

#include "WxTrackBar.h"
#include "WxWindowLink.h"

#include <wx/sizer.h>
#include <wx/slider.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)

namespace
{
wxSlider* SliderOf(const CWnd* wnd)
{
    return dynamic_cast<wxSlider*>(wnd->m_pWxWindow);
}

zr::WxTrackBar* TrackBarOf(const CWnd* wnd)
{
    return dynamic_cast<zr::WxTrackBar*>(wnd->m_pWxWindow);
}
} // namespace

CSliderCtrl::CSliderCtrl() = default;

CSliderCtrl::~CSliderCtrl()
{
    zr::DetachWxWindow(this);
}

BOOL CSliderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (pParentWnd == nullptr || pParentWnd->m_pWxWindow == nullptr || m_pWxWindow != nullptr)
        return FALSE;
    m_dwStyle = dwStyle;
    const wxPoint at(rect.left, rect.top);
    const wxSize size(rect.right - rect.left, rect.bottom - rect.top);
    wxWindow* window = nullptr;
    if (m_bDrawnTrackBar)
    {
        window = CreateDrawnWindow(pParentWnd->m_pWxWindow, int(nID), rect);
        if (window == nullptr)
            return FALSE;
    }
    else
        window = new wxSlider(pParentWnd->m_pWxWindow, int(nID), 0, 0, 100, at, size);
    window->Show((dwStyle & WS_VISIBLE) != 0);
    window->Enable((dwStyle & WS_DISABLED) == 0);
    zr::AttachWxWindow(this, window);
    PreSubclassWindow();
    return TRUE;
}

wxWindow* CSliderCtrl::CreateDrawnWindow(wxWindow* parent, int id, const RECT& rect)
{
    auto* bar = new zr::WxTrackBar(parent, id, wxPoint(rect.left, rect.top),
                                   wxSize(rect.right - rect.left, rect.bottom - rect.top));
    bar->SetRange(0, 100);
    return bar;
}

void CSliderCtrl::PreSubclassWindow() {}

BOOL CSliderCtrl::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    if (pParent == nullptr || pParent->m_pWxWindow == nullptr)
        return FALSE;
    wxWindow* old = pParent->m_pWxWindow->FindWindow(int(nID));
    if (old == nullptr || old == pParent->m_pWxWindow)
        return FALSE;
    if (!m_bDrawnTrackBar || dynamic_cast<zr::WxTrackBar*>(old) != nullptr)
    {
        if (!zr::SubclassDlgItem(this, nID, pParent))
            return FALSE;
        PreSubclassWindow();
        return TRUE;
    }
    wxWindow* parent = old->GetParent();
    const wxRect place = old->GetRect();
    wxWindow* bar =
        CreateDrawnWindow(parent, old->GetId(),
                          RECT{place.x, place.y, place.x + place.width, place.y + place.height});
    if (bar == nullptr)
        return FALSE;
    auto* slider = dynamic_cast<wxSlider*>(old);
    if (auto* track = dynamic_cast<zr::WxTrackBar*>(bar); track != nullptr && slider != nullptr)
    {
        track->SetRange(slider->GetMin(), slider->GetMax());
        track->SetValue(slider->GetValue());
    }
    bar->SetMinSize(old->GetMinSize());
    bar->Show(old->IsShown());
    bar->Enable(old->IsEnabled());
    if (wxSizer* sizer = old->GetContainingSizer())
        sizer->Replace(old, bar, true);
    bar->MoveAfterInTabOrder(old);
    m_dwStyle = (m_dwStyle & ~(WS_VISIBLE | WS_DISABLED)) | WS_CHILD |
                (old->IsShown() ? WS_VISIBLE : 0) | (old->IsEnabled() ? 0 : WS_DISABLED);
    old->Destroy();
    zr::AttachWxWindow(this, bar);
    parent->Layout();
    PreSubclassWindow();
    return TRUE;
}

void CSliderCtrl::SetRange(int nMin, int nMax, BOOL bRedraw)
{
    if (wxSlider* slider = SliderOf(this))
    {
        slider->SetRange(std::min(nMin, nMax), std::max(nMin, nMax));
        if (bRedraw)
            slider->Refresh();
    }
    else if (zr::WxTrackBar* bar = TrackBarOf(this))
        bar->SetRange(nMin, nMax);
}

void CSliderCtrl::GetRange(int& nMin, int& nMax) const
{
    nMin = GetRangeMin();
    nMax = GetRangeMax();
}

int CSliderCtrl::GetRangeMin() const
{
    if (wxSlider* slider = SliderOf(this))
        return slider->GetMin();
    zr::WxTrackBar* bar = TrackBarOf(this);
    return bar != nullptr ? bar->GetMin() : 0;
}

int CSliderCtrl::GetRangeMax() const
{
    if (wxSlider* slider = SliderOf(this))
        return slider->GetMax();
    zr::WxTrackBar* bar = TrackBarOf(this);
    return bar != nullptr ? bar->GetMax() : 0;
}

void CSliderCtrl::SetPos(int nPos)
{
    if (wxSlider* slider = SliderOf(this))
        slider->SetValue(std::clamp(nPos, slider->GetMin(), slider->GetMax()));
    else if (zr::WxTrackBar* bar = TrackBarOf(this))
        bar->SetValue(nPos);
}

int CSliderCtrl::GetPos() const
{
    if (wxSlider* slider = SliderOf(this))
        return slider->GetValue();
    zr::WxTrackBar* bar = TrackBarOf(this);
    return bar != nullptr ? bar->GetValue() : 0;
}

void CSliderCtrl::GetChannelRect(LPRECT lprc) const
{
    if (lprc == nullptr)
        return;
    *lprc = RECT{0, 0, 0, 0};
    if (zr::WxTrackBar* bar = TrackBarOf(this))
    {
        const wxRect r = bar->ChannelRect();
        *lprc = RECT{r.x, r.y, r.x + r.width, r.y + r.height};
    }
    else if (m_pWxWindow != nullptr)
    {
        const wxSize size = m_pWxWindow->GetClientSize();
        *lprc = RECT{8, size.y / 2 - 2, std::max(8, size.x - 8), size.y / 2 + 2};
    }
}

LRESULT CSliderCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_LBUTTONDOWN)
    {
        if (zr::WxTrackBar* bar = TrackBarOf(this))
            bar->Press(wxPoint(short(lParam & 0xFFFF), short((lParam >> 16) & 0xFFFF)));
        return 0;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}
