// Spin buttons on wxSpinButton.
#include "CSpinButtonCtrl.h"

#include "WxWindowLink.h"

#include <wx/spinbutt.h>

#include <algorithm>
#include <string>

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

namespace
{
wxSpinButton* SpinOf(const CWnd* wnd)
{
    return dynamic_cast<wxSpinButton*>(wnd->m_pWxWindow);
}
} // namespace

CSpinButtonCtrl::CSpinButtonCtrl() = default;

CSpinButtonCtrl::~CSpinButtonCtrl()
{
    zr::DetachWxWindow(this);
}

BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (pParentWnd == nullptr || pParentWnd->m_pWxWindow == nullptr || m_pWxWindow != nullptr)
        return FALSE;
    m_dwStyle = dwStyle;
    auto* spin = new wxSpinButton(pParentWnd->m_pWxWindow, int(nID), wxPoint(rect.left, rect.top),
                                  wxSize(rect.right - rect.left, rect.bottom - rect.top),
                                  wxSP_VERTICAL | wxSP_ARROW_KEYS);
    spin->SetRange(0, 100);
    spin->Show((dwStyle & WS_VISIBLE) != 0);
    zr::AttachWxWindow(this, spin);
    return TRUE;
}

void CSpinButtonCtrl::SetRange(int nLower, int nUpper)
{
    if (wxSpinButton* spin = SpinOf(this))
        spin->SetRange(std::min(nLower, nUpper), std::max(nLower, nUpper));
}

void CSpinButtonCtrl::GetRange(int& nLower, int& nUpper) const
{
    wxSpinButton* spin = SpinOf(this);
    nLower = spin != nullptr ? spin->GetMin() : 0;
    nUpper = spin != nullptr ? spin->GetMax() : 0;
}

int CSpinButtonCtrl::SetPos(int nPos)
{
    wxSpinButton* spin = SpinOf(this);
    if (spin == nullptr)
        return 0;
    const int before = spin->GetValue();
    spin->SetValue(std::clamp(nPos, spin->GetMin(), spin->GetMax()));
    UpdateBuddy();
    return before;
}

int CSpinButtonCtrl::GetPos() const
{
    wxSpinButton* spin = SpinOf(this);
    return spin != nullptr ? spin->GetValue() : 0;
}

CWnd* CSpinButtonCtrl::SetBuddy(CWnd* pWndBuddy)
{
    CWnd* before = m_pBuddy;
    m_pBuddy = pWndBuddy;
    return before;
}

void CSpinButtonCtrl::UpdateBuddy()
{
    if (m_pBuddy != nullptr && (m_dwStyle & UDS_SETBUDDYINT) != 0)
        m_pBuddy->SetWindowText(std::to_string(GetPos()).c_str());
}
