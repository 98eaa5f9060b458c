// The ribbon's text field on a wxTextCtrl.
#include "CBCGPRibbonEdit.h"

#include <wx/textctrl.h>

IMPLEMENT_DYNCREATE(CBCGPRibbonEdit, CBCGPRibbonButton)

CBCGPRibbonEdit::CBCGPRibbonEdit() = default;

CBCGPRibbonEdit::CBCGPRibbonEdit(UINT nID, int nWidth, LPCTSTR lpszLabel, int nImage)
    : CBCGPRibbonButton(nID, lpszLabel, nImage, -1), m_nWidth(nWidth)
{
}

CBCGPRibbonEdit::~CBCGPRibbonEdit() = default;

void CBCGPRibbonEdit::SetEditText(const std::string& text)
{
    m_strEdit = text;
    if (auto* edit = dynamic_cast<wxTextEntry*>(GetControl()))
    {
        m_bUpdating = true;
        edit->ChangeValue(wxString::FromUTF8(text));
        m_bUpdating = false;
    }
}

std::string CBCGPRibbonEdit::GetEditText() const
{
    if (const auto* edit = dynamic_cast<const wxTextEntry*>(GetControl()))
        return std::string(edit->GetValue().utf8_str());
    return m_strEdit;
}

BOOL CBCGPRibbonEdit::SetEditFocus()
{
    wxWindow* control = GetControl();
    if (control == nullptr)
        return FALSE;
    control->SetFocus();
    return TRUE;
}

BOOL CBCGPRibbonEdit::SelectAllEditText()
{
    auto* edit = dynamic_cast<wxTextEntry*>(GetControl());
    if (edit == nullptr)
        return FALSE;
    edit->SelectAll();
    return TRUE;
}

void CBCGPRibbonEdit::SetEditTextColor(COLORREF color)
{
    m_clrText = color;
    UpdateControl();
}

void CBCGPRibbonEdit::CopyFrom(const CBCGPBaseRibbonElement& src)
{
    CBCGPRibbonButton::CopyFrom(src);
    const auto* edit = dynamic_cast<const CBCGPRibbonEdit*>(&src);
    if (edit == nullptr || edit == this)
        return;
    m_nWidth = edit->m_nWidth;
    SetEditText(edit->GetEditText());
}

wxWindow* CBCGPRibbonEdit::CreateControl(wxWindow* pParent)
{
    auto* edit = new wxTextCtrl(pParent, wxID_ANY, wxString::FromUTF8(m_strEdit), wxDefaultPosition,
                                wxSize(m_nWidth, -1), wxTE_PROCESS_ENTER);
    edit->Bind(wxEVT_TEXT,
               [this, edit](wxCommandEvent& event)
               {
                   event.Skip();
                   if (!m_bUpdating)
                       m_strEdit = std::string(edit->GetValue().utf8_str());
               });
    edit->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { NotifyCommand(); });
    return edit;
}

void CBCGPRibbonEdit::UpdateControl()
{
    auto* edit = dynamic_cast<wxTextCtrl*>(GetControl());
    if (edit == nullptr)
        return;
    edit->Enable(!IsDisabled());
    if (m_clrText != COLORREF(-1))
    {
        const wxColour colour(m_clrText & 0xFF, (m_clrText >> 8) & 0xFF, (m_clrText >> 16) & 0xFF);
        if (edit->GetForegroundColour() != colour)
        {
            edit->SetForegroundColour(colour);
            edit->SetDefaultStyle(wxTextAttr(colour));
        }
    }
}
