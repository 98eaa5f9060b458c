// Progress bars on wxGauge.
#include "CProgressCtrl.h"

#include "WxWindowLink.h"

#include <wx/gauge.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)

CProgressCtrl::CProgressCtrl() = default;

CProgressCtrl::~CProgressCtrl()
{
    zr::DetachWxWindow(this);
}

BOOL CProgressCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (pParentWnd == nullptr || pParentWnd->m_pWxWindow == nullptr || m_pWxWindow != nullptr)
        return FALSE;
    m_dwStyle = dwStyle;
    auto* gauge = new wxGauge(pParentWnd->m_pWxWindow, int(nID), 100, wxPoint(rect.left, rect.top),
                              wxSize(rect.right - rect.left, rect.bottom - rect.top));
    gauge->Show((dwStyle & WS_VISIBLE) != 0);
    zr::AttachWxWindow(this, gauge);
    Show();
    return TRUE;
}

void CProgressCtrl::Show()
{
    auto* gauge = dynamic_cast<wxGauge*>(m_pWxWindow);
    if (gauge == nullptr)
        return;
    // The gauge counts from 0: the range is shifted by its lower end.
    const long span = std::max(1L, long(m_upper) - long(m_lower));
    gauge->SetRange(int(std::min<long>(span, 0x7FFFFFFF)));
    gauge->SetValue(int(std::clamp<long>(long(m_pos) - m_lower, 0, span)));
}

void CProgressCtrl::SetRange32(int nLower, int nUpper)
{
    m_lower = nLower;
    m_upper = nUpper;
    m_pos = std::clamp(m_pos, std::min(nLower, nUpper), std::max(nLower, nUpper));
    Show();
}

void CProgressCtrl::GetRange(int& nLower, int& nUpper) const
{
    nLower = m_lower;
    nUpper = m_upper;
}

int CProgressCtrl::SetPos(int nPos)
{
    const int before = m_pos;
    m_pos = std::clamp(nPos, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
    Show();
    return before;
}

int CProgressCtrl::SetStep(int nStep)
{
    const int before = m_step;
    m_step = nStep;
    return before;
}

int CProgressCtrl::StepIt()
{
    const int before = m_pos;
    long next = long(m_pos) + m_step;
    if (next > m_upper)
        next = m_lower + (next - m_upper);
    m_pos = int(std::clamp<long>(next, std::min(m_lower, m_upper), std::max(m_lower, m_upper)));
    Show();
    return before;
}
