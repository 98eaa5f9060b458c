// The status bar's progress element on a wxGauge.
#include "CBCGPRibbonProgressBar.h"

#include <wx/gauge.h>

#include <algorithm>

CBCGPRibbonProgressBar::CBCGPRibbonProgressBar(UINT nID, int nWidth, int nHeight)
    : CBCGPRibbonStatusBarPane(nID, "", FALSE), m_nWidth(nWidth), m_nHeight(nHeight)
{
}

void CBCGPRibbonProgressBar::SetRange(int nMin, int nMax)
{
    m_nMin = nMin;
    m_nMax = std::max(nMin, nMax);
    m_nPos = std::clamp(m_nPos, m_nMin, m_nMax);
    UpdateControl();
}

void CBCGPRibbonProgressBar::SetPos(int nPos, BOOL bRedraw)
{
    m_nPos = std::clamp(nPos, m_nMin, m_nMax);
    if (!bRedraw)
        return;
    ++m_nRedraws;
    if (auto* gauge = dynamic_cast<wxGauge*>(GetControl()))
    {
        gauge->SetValue(m_nPos - m_nMin);
        gauge->Update();
    }
}

wxWindow* CBCGPRibbonProgressBar::CreateControl(wxWindow* pParent)
{
    auto* gauge = new wxGauge(pParent, wxID_ANY, std::max(1, m_nMax - m_nMin), wxDefaultPosition,
                              wxSize(m_nWidth, m_nHeight), wxGA_HORIZONTAL | wxGA_SMOOTH);
    gauge->SetValue(m_nPos - m_nMin);
    return gauge;
}

void CBCGPRibbonProgressBar::UpdateControl()
{
    auto* gauge = dynamic_cast<wxGauge*>(GetControl());
    if (gauge == nullptr)
        return;
    const int range = std::max(1, m_nMax - m_nMin);
    if (gauge->GetRange() != range)
        gauge->SetRange(range);
    if (gauge->GetValue() != m_nPos - m_nMin)
        gauge->SetValue(m_nPos - m_nMin);
}
