// The status bar's button element on a wxButton.
#include "CBCGPRibbonButton.h"

#include <wx/button.h>

CBCGPRibbonButton::CBCGPRibbonButton(UINT nID, LPCTSTR lpszText, int, int)
    : CBCGPRibbonStatusBarPane(nID, lpszText, FALSE)
{
}

void CBCGPRibbonButton::OnClick()
{
    CBCGPRibbonStatusBar* bar = GetParentBar();
    CWnd* frame = bar != nullptr ? bar->GetOwnerFrame() : nullptr;
    if (frame != nullptr && frame->GetSafeHwnd() != nullptr)
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(GetID(), BN_CLICKED), 0);
}

wxWindow* CBCGPRibbonButton::CreateControl(wxWindow* pParent)
{
    auto* button = new wxButton(pParent, wxID_ANY, wxString::FromUTF8(GetText()), wxDefaultPosition,
                                wxDefaultSize, wxBU_EXACTFIT);
    button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnClick(); });
    return button;
}

void CBCGPRibbonButton::UpdateControl()
{
    auto* button = dynamic_cast<wxButton*>(GetControl());
    const wxString text = wxString::FromUTF8(GetText());
    if (button != nullptr && button->GetLabel() != text)
        button->SetLabel(text);
}
