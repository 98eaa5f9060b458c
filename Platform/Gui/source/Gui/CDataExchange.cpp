// The data exchange run of a dialog and the check-box exchange.
#include "CDataExchange.h"

#include "CString.h"
#include "ControlTypes.h"
#include "WxWindowLink.h"

#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>
#include <wx/window.h>

#include <vector>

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

namespace
{
// The hidden button that a radio group checks to show that none of its own buttons is checked
// (the toolkit keeps one button of a group checked at all times).
const char kDdxNoneRadioName[] = "zr-radio-none-checked";

bool DdxIsNoneRadio(const wxWindow* window)
{
    return window->GetName() == kDdxNoneRadioName;
}

// The radio buttons of the group that starts at first, in their order among the siblings,
// without the hidden one; none when first is no radio button.
std::vector<wxRadioButton*> DdxRadioGroup(wxWindow* first, wxRadioButton** none = nullptr)
{
    std::vector<wxRadioButton*> group;
    if (none != nullptr)
        *none = nullptr;
    auto* start = dynamic_cast<wxRadioButton*>(first);
    if (start == nullptr || start->GetParent() == nullptr)
        return group;
    bool inside = false;
    for (wxWindow* sibling : start->GetParent()->GetChildren())
    {
        if (sibling == start)
        {
            inside = true;
            group.push_back(start);
            continue;
        }
        if (!inside)
            continue;
        auto* radio = dynamic_cast<wxRadioButton*>(sibling);
        if (radio == nullptr || radio->HasFlag(wxRB_GROUP))
            break;
        if (DdxIsNoneRadio(radio))
        {
            if (none != nullptr)
                *none = radio;
            continue;
        }
        group.push_back(radio);
    }
    return group;
}

// Makes the group's hidden button. The toolkit puts a new radio button into the group of the
// last radio button among its parent's children, so the siblings after the group leave the
// list while it is made and come back after it, in their order.
wxRadioButton* DdxMakeNoneRadio(wxRadioButton* last)
{
    wxWindow* parent = last->GetParent();
    std::vector<wxWindow*> after;
    bool behind = false;
    for (wxWindow* sibling : parent->GetChildren())
    {
        if (behind)
            after.push_back(sibling);
        behind = behind || sibling == last;
    }
    for (wxWindow* sibling : after)
        parent->RemoveChild(sibling);
    auto* none = new wxRadioButton(parent, wxID_ANY, wxString(), wxDefaultPosition, wxSize(0, 0), 0,
                                   wxDefaultValidator, kDdxNoneRadioName);
    none->Hide();
    for (wxWindow* sibling : after)
        parent->AddChild(sibling);
    return none;
}
} // namespace

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    CWnd* control = pDX->PrepareCtrl(nIDC);
    wxRadioButton* none = nullptr;
    const std::vector<wxRadioButton*> group =
        DdxRadioGroup(control != nullptr ? control->m_pWxWindow : nullptr, &none);
    if (group.empty())
        return;
    if (pDX->m_bSaveAndValidate)
    {
        value = -1;
        for (size_t i = 0; i < group.size(); ++i)
            if (group[i]->GetValue())
            {
                value = int(i);
                break;
            }
        return;
    }
    if (value >= 0 && value < int(group.size()))
    {
        group[size_t(value)]->SetValue(true);
        return;
    }
    if (none == nullptr)
        none = DdxMakeNoneRadio(group.back());
    none->SetValue(true);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    if (rControl.m_pWxWindow == nullptr && pDX->m_pDlgWnd != nullptr)
        zr::SubclassDlgItem(&rControl, UINT(nIDC), pDX->m_pDlgWnd);
}
