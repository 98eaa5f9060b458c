// The ribbon's combo box on a wxComboBox.
#include "CBCGPRibbonComboBox.h"

#include <wx/combobox.h>

IMPLEMENT_DYNCREATE(CBCGPRibbonComboBox, CBCGPRibbonEdit)

CBCGPRibbonComboBox::CBCGPRibbonComboBox() = default;

CBCGPRibbonComboBox::CBCGPRibbonComboBox(UINT nID, BOOL bHasEditBox, int nWidth,
                                         LPCTSTR lpszLabel, int nImage)
    : CBCGPRibbonEdit(nID, nWidth > 0 ? nWidth : 108, lpszLabel, nImage),
      m_bHasEditBox(bHasEditBox)
{
}

CBCGPRibbonComboBox::~CBCGPRibbonComboBox() = default;

int CBCGPRibbonComboBox::AddItem(LPCTSTR lpszItem, DWORD_PTR dwData)
{
    m_items.push_back({lpszItem != nullptr ? lpszItem : "", dwData});
    m_bItemsChanged = true;
    UpdateControl();
    return GetCount() - 1;
}

LPCTSTR CBCGPRibbonComboBox::GetItem(int iIndex) const
{
    return iIndex >= 0 && iIndex < GetCount() ? m_items[size_t(iIndex)].text.c_str() : nullptr;
}

DWORD_PTR CBCGPRibbonComboBox::GetItemData(int iIndex) const
{
    return iIndex >= 0 && iIndex < GetCount() ? m_items[size_t(iIndex)].data : 0;
}

int CBCGPRibbonComboBox::FindItem(LPCTSTR lpszText) const
{
    const std::string text = lpszText != nullptr ? lpszText : "";
    for (int i = 0; i < GetCount(); ++i)
    {
        if (m_items[size_t(i)].text == text)
            return i;
    }
    return -1;
}

void CBCGPRibbonComboBox::RemoveAllItems()
{
    m_items.clear();
    m_nSelected = -1;
    m_bItemsChanged = true;
    SetEditText("");
    UpdateControl();
}

BOOL CBCGPRibbonComboBox::SelectItem(int iIndex)
{
    const bool valid = iIndex >= 0 && iIndex < GetCount();
    m_nSelected = valid ? iIndex : -1;
    SetEditText(valid ? m_items[size_t(iIndex)].text : std::string());
    UpdateControl();
    return valid ? TRUE : FALSE;
}

void CBCGPRibbonComboBox::OnSelectItem(int iIndex)
{
    if (SelectItem(iIndex))
        NotifyCommand();
}

void CBCGPRibbonComboBox::CopyFrom(const CBCGPBaseRibbonElement& src)
{
    CBCGPRibbonEdit::CopyFrom(src);
    const auto* combo = dynamic_cast<const CBCGPRibbonComboBox*>(&src);
    if (combo == nullptr || combo == this)
        return;
    m_items = combo->m_items;
    m_nSelected = combo->m_nSelected;
    m_bHasEditBox = combo->m_bHasEditBox;
    m_bItemsChanged = true;
    UpdateControl();
}

wxWindow* CBCGPRibbonComboBox::CreateControl(wxWindow* pParent)
{
    auto* combo = new wxComboBox(pParent, wxID_ANY, wxString(), wxDefaultPosition,
                                 wxSize(GetWidth(), -1), 0, nullptr,
                                 m_bHasEditBox ? 0L : long(wxCB_READONLY));
    combo->Bind(wxEVT_COMBOBOX,
                [this](wxCommandEvent& event) { OnSelectItem(event.GetSelection()); });
    m_bItemsChanged = true;
    return combo;
}

void CBCGPRibbonComboBox::UpdateControl()
{
    auto* combo = dynamic_cast<wxComboBox*>(GetControl());
    if (combo == nullptr)
        return;
    combo->Enable(!IsDisabled());
    if (m_bItemsChanged)
    {
        wxArrayString texts;
        for (const Item& item : m_items)
            texts.Add(wxString::FromUTF8(item.text));
        combo->Set(texts);
        m_bItemsChanged = false;
    }
    if (combo->GetSelection() != m_nSelected)
    {
        if (m_nSelected >= 0)
            combo->SetSelection(m_nSelected);
        else if (m_bHasEditBox)
            combo->ChangeValue(wxString());
        else
            combo->SetSelection(wxNOT_FOUND);
    }
}
