// Push buttons on wxButton.
#include "CButton.h"

#include "WxWindowLink.h"

#include <wx/button.h>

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
    auto* button = new wxButton(
        pParentWnd->m_pWxWindow, int(nID), wxString::FromUTF8(lpszCaption ? lpszCaption : ""),
        wxPoint(rect.left, rect.top), wxSize(rect.right - rect.left, rect.bottom - rect.top));
    button->Show((dwStyle & WS_VISIBLE) != 0);
    zr::AttachWxWindow(this, button);
    return TRUE;
}
