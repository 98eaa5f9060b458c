// The data exchange run of a dialog and the check-box exchange.
#include "CDataExchange.h"

#include "CString.h"
#include "WxWindowLink.h"

#include <wx/checkbox.h>
#include <wx/textctrl.h>
#include <wx/window.h>

CUserException::~CUserException() = default;

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd)
{
}

CWnd* CDataExchange::PrepareCtrl(int nIDC)
{
    m_idLastControl = nIDC;
    m_bEditLastControl = FALSE;
    return m_pDlgWnd != nullptr ? m_pDlgWnd->GetDlgItem(nIDC) : nullptr;
}

CWnd* CDataExchange::PrepareEditCtrl(int nIDC)
{
    CWnd* control = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return control;
}

void CDataExchange::Fail()
{
    if (!m_bSaveAndValidate)
    {
        // Filling the controls cannot be refused by the user; the run just ends.
        throw CUserException();
    }
    CWnd* control = m_pDlgWnd != nullptr && m_idLastControl != 0
                        ? m_pDlgWnd->GetDlgItem(m_idLastControl)
                        : nullptr;
    if (control != nullptr && control->m_pWxWindow != nullptr)
    {
        control->m_pWxWindow->SetFocus();
        if (m_bEditLastControl)
        {
            if (auto* text = dynamic_cast<wxTextCtrl*>(control->m_pWxWindow))
                text->SelectAll();
        }
    }
    throw CUserException();
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    CWnd* control = pDX->PrepareCtrl(nIDC);
    auto* box = control != nullptr ? dynamic_cast<wxCheckBox*>(control->m_pWxWindow) : nullptr;
    if (box == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
    {
        switch (box->Get3StateValue())
        {
        case wxCHK_CHECKED:
            value = BST_CHECKED;
            break;
        case wxCHK_UNDETERMINED:
            value = BST_INDETERMINATE;
            break;
        default:
            value = BST_UNCHECKED;
            break;
        }
        return;
    }
    if (value == BST_INDETERMINATE && box->Is3State())
        box->Set3StateValue(wxCHK_UNDETERMINED);
    else
        box->SetValue(value == BST_CHECKED);
}

void DDX_CheckBool(CDataExchange* pDX, UINT nIDC, bool& value)
{
    int state = value ? BST_CHECKED : BST_UNCHECKED;
    DDX_Check(pDX, static_cast<int>(nIDC), state);
    if (pDX->m_bSaveAndValidate)
        value = state != BST_UNCHECKED;
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    CWnd* control = pDX->PrepareEditCtrl(nIDC);
    if (control == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
        control->GetWindowText(value);
    else
        control->SetWindowText(value);
}
