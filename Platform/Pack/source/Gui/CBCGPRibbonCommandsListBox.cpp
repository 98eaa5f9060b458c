// The customisation's command list: its items and the wxListBox that shows them.
#include "CBCGPRibbonCommandsListBox.h"

#include "CBCGPBaseRibbonElement.h"
#include "WxWindowLink.h"

#include <wx/listbox.h>

IMPLEMENT_DYNAMIC(CBCGPRibbonCommandsListBox, CWnd)

CBCGPRibbonCommandsListBox::CBCGPRibbonCommandsListBox(BOOL bCommandsOnly)
    : m_bCommandsOnly(bCommandsOnly)
{
}

CBCGPRibbonCommandsListBox::~CBCGPRibbonCommandsListBox()
{
    if (m_pWxWindow != nullptr)
        zr::DestroyWxWindow(this);
}

BOOL CBCGPRibbonCommandsListBox::Create(CWnd* pParentWnd, UINT nID)
{
    if (pParentWnd == nullptr || m_hWnd != nullptr)
        return FALSE;
    if (pParentWnd->m_pWxWindow == nullptr)
        return CreateHandle();
    auto* list = new wxListBox(pParentWnd->m_pWxWindow, nID < 32767 ? int(nID) : wxID_ANY);
    for (const Item& item : m_items)
        list->Append(wxString::FromUTF8(item.text));
    zr::AttachWxWindow(this, list);
    return TRUE;
}

BOOL CBCGPRibbonCommandsListBox::DestroyWindow()
{
    return zr::DestroyWxWindow(this);
}

int CBCGPRibbonCommandsListBox::AddString(LPCTSTR lpszItem)
{
    m_items.push_back({lpszItem != nullptr ? lpszItem : "", nullptr});
    if (auto* list = dynamic_cast<wxListBox*>(m_pWxWindow))
        list->Append(wxString::FromUTF8(m_items.back().text));
    return int(m_items.size()) - 1;
}

int CBCGPRibbonCommandsListBox::SetItemDataPtr(int nIndex, void* pData)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return LB_ERR;
    m_items[size_t(nIndex)].data = pData;
    return 0;
}

void* CBCGPRibbonCommandsListBox::GetItemDataPtr(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_items[size_t(nIndex)].data : nullptr;
}

std::string CBCGPRibbonCommandsListBox::GetText(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_items[size_t(nIndex)].text : std::string();
}

void CBCGPRibbonCommandsListBox::ResetContent()
{
    m_items.clear();
    if (auto* list = dynamic_cast<wxListBox*>(m_pWxWindow))
        list->Clear();
}

CBCGPBaseRibbonElement* CBCGPRibbonCommandsListBox::GetCommand(int nIndex) const
{
    return static_cast<CBCGPBaseRibbonElement*>(GetItemDataPtr(nIndex));
}
