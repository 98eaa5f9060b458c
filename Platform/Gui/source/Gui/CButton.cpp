// Push buttons, check boxes and radio buttons on wx.
#include "CButton.h"

#include "WxOwnerDrawButton.h"
#include "WxWindowLink.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>

IMPLEMENT_DYNAMIC(CButton, CWnd)

CButton::CButton() = default;

CButton::~CButton()
{
    zr::DetachWxWindow(this);
}

BOOL CButton::Create(LPCTSTR lpszCaption, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                     UINT nID)
{
    if (pParentWnd == nullptr || pParentWnd->m_pWxWindow == nullptr || m_pWxWindow != nullptr)
        return FALSE;
    m_dwStyle = dwStyle;
    const wxString caption = wxString::FromUTF8(lpszCaption ? lpszCaption : "");
    const wxPoint at(rect.left, rect.top);
    const wxSize size(rect.right - rect.left, rect.bottom - rect.top);
    wxWindow* parent = pParentWnd->m_pWxWindow;
    wxWindow* button = nullptr;
    switch (dwStyle & BS_TYPEMASK)
    {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
        button = new wxCheckBox(parent, int(nID), caption, at, size);
        break;
    case BS_3STATE:
    case BS_AUTO3STATE:
        button = new wxCheckBox(parent, int(nID), caption, at, size,
                                wxCHK_3STATE | wxCHK_ALLOW_3RD_STATE_FOR_USER);
        break;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        button = new wxRadioButton(parent, int(nID), caption, at, size);
        break;
    case BS_OWNERDRAW:
        button = new zr::WxOwnerDrawButton(parent, int(nID), caption, at, size);
        break;
    default:
        button = new wxButton(parent, int(nID), caption, at, size);
        break;
    }
    button->Show((dwStyle & WS_VISIBLE) != 0);
    button->Enable((dwStyle & WS_DISABLED) == 0);
    zr::AttachWxWindow(this, button);
    return TRUE;
}

int CButton::GetCheck() const
{
    if (auto* check = dynamic_cast<wxCheckBox*>(m_pWxWindow))
    {
        switch (check->Get3StateValue())
        {
        case wxCHK_CHECKED:
            return BST_CHECKED;
        case wxCHK_UNDETERMINED:
            return BST_INDETERMINATE;
        default:
            return BST_UNCHECKED;
        }
    }
    if (auto* radio = dynamic_cast<wxRadioButton*>(m_pWxWindow))
        return radio->GetValue() ? BST_CHECKED : BST_UNCHECKED;
    return BST_UNCHECKED;
}

void CButton::SetCheck(int nCheck)
{
    if (auto* check = dynamic_cast<wxCheckBox*>(m_pWxWindow))
    {
        if (nCheck == BST_INDETERMINATE && check->Is3State())
            check->Set3StateValue(wxCHK_UNDETERMINED);
        else
            check->SetValue(nCheck != BST_UNCHECKED);
    }
    else if (auto* radio = dynamic_cast<wxRadioButton*>(m_pWxWindow))
        radio->SetValue(nCheck != BST_UNCHECKED);
}

UINT CButton::GetState() const
{
    UINT state = UINT(GetCheck());
    if (m_bPushed)
        state |= BST_PUSHED;
    if (m_pWxWindow != nullptr && m_pWxWindow->HasFocus())
        state |= BST_FOCUS;
    return state;
}

void CButton::SetState(BOOL bHighlight)
{
    const bool pushed = bHighlight != FALSE;
    if (pushed == m_bPushed)
        return;
    m_bPushed = pushed;
    if (m_pWxWindow != nullptr)
        m_pWxWindow->Refresh();
}

void CButton::SetButtonStyle(UINT nStyle, BOOL bRedraw)
{
    STYLESTRUCT change{m_dwStyle, (m_dwStyle & 0xFFFF0000u) | (nStyle & 0xFFFFu)};
    m_dwStyle = change.styleNew;
    const UINT kind = nStyle & BS_TYPEMASK;
    if (kind == BS_OWNERDRAW)
        zr::MakeButtonOwnerDrawn(this);
    else if (auto* check = dynamic_cast<wxCheckBox*>(m_pWxWindow))
    {
        const bool threeState = kind == BS_3STATE || kind == BS_AUTO3STATE;
        if (!threeState && check->Is3State() && check->Get3StateValue() == wxCHK_UNDETERMINED)
            check->Set3StateValue(wxCHK_UNCHECKED);
        long flags = check->GetWindowStyleFlag() &
                     ~long(wxCHK_2STATE | wxCHK_3STATE | wxCHK_ALLOW_3RD_STATE_FOR_USER);
        flags |=
            threeState ? long(wxCHK_3STATE | wxCHK_ALLOW_3RD_STATE_FOR_USER) : long(wxCHK_2STATE);
        check->SetWindowStyleFlag(flags);
    }
    if (change.styleOld != change.styleNew && m_hWnd != nullptr)
        SendMessage(WM_STYLECHANGED, WPARAM(GWL_STYLE), reinterpret_cast<LPARAM>(&change));
    if (bRedraw)
        Invalidate(TRUE);
}

void CButton::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CButton::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_DRAWITEM || lParam == 0)
        return FALSE;
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (pResult != nullptr)
        *pResult = TRUE;
    return TRUE;
}
