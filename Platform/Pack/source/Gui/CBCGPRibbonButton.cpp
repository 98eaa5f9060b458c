// The ribbon button: pictures, sub-items, its drop-down menu and its status-bar wxButton.
#include "CBCGPRibbonButton.h"

#include "CBCGPRibbonBar.h"
#include "CBCGPRibbonCommandsListBox.h"
#include "InputApi.h"

#include <wx/button.h>

IMPLEMENT_DYNCREATE(CBCGPRibbonButton, CBCGPRibbonStatusBarPane)

CBCGPRibbonButton::CBCGPRibbonButton() : CBCGPRibbonStatusBarPane(0, "", FALSE) {}

CBCGPRibbonButton::CBCGPRibbonButton(UINT nID, LPCTSTR lpszText, int nSmallImageIndex,
                                     int nLargeImageIndex, BOOL)
    : CBCGPRibbonStatusBarPane(nID, lpszText, FALSE), m_nSmallImageIndex(nSmallImageIndex),
      m_nLargeImageIndex(nLargeImageIndex)
{
}

CBCGPRibbonButton::~CBCGPRibbonButton() = default;

void CBCGPRibbonButton::SetImageIndex(int nIndex, BOOL bLargeImage)
{
    (bLargeImage ? m_nLargeImageIndex : m_nSmallImageIndex) = nIndex;
}

void CBCGPRibbonButton::AddSubItem(CBCGPBaseRibbonElement* pSubItem, int nIndex)
{
    if (pSubItem == nullptr)
        return;
    pSubItem->SetContainers(GetParentPanel(), GetParentRibbonBar(), nullptr);
    std::unique_ptr<CBCGPBaseRibbonElement> item(pSubItem);
    if (nIndex < 0 || nIndex >= int(m_subItems.size()))
        m_subItems.push_back(std::move(item));
    else
        m_subItems.insert(m_subItems.begin() + nIndex, std::move(item));
}

void CBCGPRibbonButton::RemoveAllSubItems()
{
    m_subItems.clear();
}

CBCGPBaseRibbonElement* CBCGPRibbonButton::GetSubItem(int nIndex) const
{
    return nIndex >= 0 && nIndex < int(m_subItems.size()) ? m_subItems[size_t(nIndex)].get()
                                                           : nullptr;
}

int CBCGPRibbonButton::AddToListBox(CBCGPRibbonCommandsListBox* pWndListBox, BOOL bDeep)
{
    const int index = CBCGPBaseRibbonElement::AddToListBox(pWndListBox, bDeep);
    if (bDeep)
    {
        for (const auto& item : m_subItems)
            item->AddToListBox(pWndListBox, TRUE);
    }
    return index;
}

void CBCGPRibbonButton::CopyFrom(const CBCGPBaseRibbonElement& src)
{
    CBCGPRibbonStatusBarPane::CopyFrom(src);
    const auto* button = dynamic_cast<const CBCGPRibbonButton*>(&src);
    if (button == nullptr || button == this)
        return;
    m_nSmallImageIndex = button->m_nSmallImageIndex;
    m_nLargeImageIndex = button->m_nLargeImageIndex;
    m_bIsAlwaysLarge = button->m_bIsAlwaysLarge;
    m_bIsDefaultCommand = button->m_bIsDefaultCommand;
    m_subItems.clear();
    for (const auto& item : button->m_subItems)
    {
        CRuntimeClass* type = item->GetRuntimeClass();
        auto* copy = dynamic_cast<CBCGPBaseRibbonElement*>(type->CreateObject());
        if (copy == nullptr)
            continue;
        copy->CopyFrom(*item);
        AddSubItem(copy);
    }
}

void CBCGPRibbonButton::OnShowPopupMenu()
{
    if (CBCGPRibbonBar* ribbon = GetParentRibbonBar(); ribbon != nullptr && HasMenu())
        ribbon->ShowElementMenu(this);
}

void CBCGPRibbonButton::OnClick()
{
    if (GetParentRibbonBar() != nullptr)
    {
        NotifyCommand();
        return;
    }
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
