// Sliders on wxSlider.
#include "CSliderCtrl.h"

#include "WxWindowLink.h"

#include <wx/slider.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)

namespace
{
wxSlider* SliderOf(const CWnd* wnd)
{
    return dynamic_cast<wxSlider*>(wnd->m_pWxWindow);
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
    auto* slider = new wxSlider(pParentWnd->m_pWxWindow, int(nID), 0, 0, 100,
                                wxPoint(rect.left, rect.top),
                                wxSize(rect.right - rect.left, rect.bottom - rect.top));
    slider->Show((dwStyle & WS_VISIBLE) != 0);
    zr::AttachWxWindow(this, slider);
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
}

void CSliderCtrl::GetRange(int& nMin, int& nMax) const
{
    nMin = GetRangeMin();
    nMax = GetRangeMax();
}

int CSliderCtrl::GetRangeMin() const
{
    wxSlider* slider = SliderOf(this);
    return slider != nullptr ? slider->GetMin() : 0;
}

int CSliderCtrl::GetRangeMax() const
{
    wxSlider* slider = SliderOf(this);
    return slider != nullptr ? slider->GetMax() : 0;
}

void CSliderCtrl::SetPos(int nPos)
{
    if (wxSlider* slider = SliderOf(this))
        slider->SetValue(std::clamp(nPos, slider->GetMin(), slider->GetMax()));
}

int CSliderCtrl::GetPos() const
{
    wxSlider* slider = SliderOf(this);
    return slider != nullptr ? slider->GetValue() : 0;
}
