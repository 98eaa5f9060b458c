// Combo boxes on wxComboBox and wxChoice.
#include "CComboBox.h"

#include "CString.h"
#include "WxWindowLink.h"

#include <wx/choice.h>
#include <wx/combobox.h>

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

namespace
{
wxItemContainer* ComboItems(const CWnd* wnd)
{
    return dynamic_cast<wxItemContainer*>(wnd->m_pWxWindow);
}
} // namespace

CComboBox::CComboBox() = default;

CComboBox::~CComboBox()
{
    zr::DetachWxWindow(this);
}

BOOL CComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (pParentWnd == nullptr || pParentWnd->m_pWxWindow == nullptr || m_pWxWindow != nullptr)
        return FALSE;
    m_dwStyle = dwStyle;
    const long style = (dwStyle & 0x3) == CBS_DROPDOWNLIST ? wxCB_READONLY : 0;
    auto* combo = new wxComboBox(pParentWnd->m_pWxWindow, int(nID), wxString(),
                                 wxPoint(rect.left, rect.top),
                                 wxSize(rect.right - rect.left, -1), 0, nullptr, style);
    combo->Show((dwStyle & WS_VISIBLE) != 0);
    combo->Enable((dwStyle & WS_DISABLED) == 0);
    zr::AttachWxWindow(this, combo);
    return TRUE;
}

int CComboBox::GetCount() const
{
    wxItemContainer* items = ComboItems(this);
    return items != nullptr ? int(items->GetCount()) : 0;
}

int CComboBox::GetCurSel() const
{
    wxItemContainer* items = ComboItems(this);
    const int selection = items != nullptr ? items->GetSelection() : wxNOT_FOUND;
    return selection == wxNOT_FOUND ? CB_ERR : selection;
}

int CComboBox::SetCurSel(int nSelect)
{
    wxItemContainer* items = ComboItems(this);
    if (items == nullptr)
        return CB_ERR;
    if (nSelect < 0 || nSelect >= int(items->GetCount()))
    {
        items->SetSelection(wxNOT_FOUND);
        if (auto* entry = dynamic_cast<wxTextEntry*>(m_pWxWindow))
            entry->ChangeValue(wxString());
        return nSelect == -1 ? -1 : CB_ERR;
    }
    items->SetSelection(nSelect);
    if (auto* entry = dynamic_cast<wxTextEntry*>(m_pWxWindow))
        entry->ChangeValue(items->GetString(unsigned(nSelect)));
    return nSelect;
}

int CComboBox::AddString(LPCTSTR lpszString)
{
    wxItemContainer* items = ComboItems(this);
    if (items == nullptr)
        return CB_ERR;
    return items->Append(wxString::FromUTF8(lpszString != nullptr ? lpszString : ""));
}

int CComboBox::InsertString(int nIndex, LPCTSTR lpszString)
{
    wxItemContainer* items = ComboItems(this);
    if (items == nullptr || nIndex > int(items->GetCount()))
        return CB_ERR;
    const wxString text = wxString::FromUTF8(lpszString != nullptr ? lpszString : "");
    if (nIndex < 0)
        return items->Append(text);
    return items->Insert(text, unsigned(nIndex));
}

int CComboBox::DeleteString(UINT nIndex)
{
    wxItemContainer* items = ComboItems(this);
    if (items == nullptr || nIndex >= items->GetCount())
        return CB_ERR;
    items->Delete(nIndex);
    return int(items->GetCount());
}

void CComboBox::ResetContent()
{
    if (wxItemContainer* items = ComboItems(this))
        items->Clear();
    if (auto* entry = dynamic_cast<wxTextEntry*>(m_pWxWindow))
        entry->ChangeValue(wxString());
}

void CComboBox::GetLBText(int nIndex, CString& rString) const
{
    wxItemContainer* items = ComboItems(this);
    if (items == nullptr || nIndex < 0 || nIndex >= int(items->GetCount()))
        rString = "";
    else
        rString = items->GetString(unsigned(nIndex)).utf8_str().data();
}

int CComboBox::GetLBTextLen(int nIndex) const
{
    CString text;
    GetLBText(nIndex, text);
    return nIndex >= 0 && nIndex < GetCount() ? text.GetLength() : CB_ERR;
}

int CComboBox::FindStringExact(int nIndexStart, LPCTSTR lpszString) const
{
    wxItemContainer* items = ComboItems(this);
    if (items == nullptr || lpszString == nullptr)
        return CB_ERR;
    const wxString text = wxString::FromUTF8(lpszString);
    const int count = int(items->GetCount());
    for (int n = 0; n < count; ++n)
    {
        const int i = (nIndexStart + 1 + n) % count;
        if (items->GetString(unsigned(i)).CmpNoCase(text) == 0)
            return i;
    }
    return CB_ERR;
}

int CComboBox::FindString(int nStartAfter, LPCTSTR lpszString) const
{
    wxItemContainer* items = ComboItems(this);
    if (items == nullptr || lpszString == nullptr)
        return CB_ERR;
    const wxString prefix = wxString::FromUTF8(lpszString).Lower();
    const int count = int(items->GetCount());
    for (int n = 0; n < count; ++n)
    {
        const int i = (nStartAfter + 1 + n) % count;
        if (i < 0)
            continue;
        if (items->GetString(unsigned(i)).Lower().StartsWith(prefix))
            return i;
    }
    return CB_ERR;
}

int CComboBox::SelectString(int nStartAfter, LPCTSTR lpszString)
{
    const int found = FindString(nStartAfter, lpszString);
    if (found == CB_ERR)
        return CB_ERR;
    return SetCurSel(found);
}

DWORD CComboBox::GetEditSel() const
{
    auto* entry = dynamic_cast<wxTextEntry*>(m_pWxWindow);
    if (entry == nullptr)
        return 0;
    long from = 0;
    long to = 0;
    entry->GetSelection(&from, &to);
    return DWORD(WORD(from)) | (DWORD(WORD(to)) << 16);
}

BOOL CComboBox::SetEditSel(int nStartChar, int nEndChar)
{
    auto* entry = dynamic_cast<wxTextEntry*>(m_pWxWindow);
    if (entry == nullptr)
        return FALSE;
    entry->SetSelection(nStartChar, nEndChar < 0 ? -1 : nEndChar);
    return TRUE;
}

int CComboBox::SetItemData(int nIndex, DWORD_PTR dwItemData)
{
    wxItemContainer* items = ComboItems(this);
    // Items that carry client objects of the toolkit's own take no value.
    if (items == nullptr || nIndex < 0 || nIndex >= int(items->GetCount()) ||
        items->HasClientObjectData())
        return CB_ERR;
    // The value itself is kept as the item's client data.
    items->SetClientData(unsigned(nIndex), reinterpret_cast<void*>(dwItemData));
    return 0;
}

DWORD_PTR CComboBox::GetItemData(int nIndex) const
{
    wxItemContainer* items = ComboItems(this);
    if (items == nullptr || nIndex < 0 || nIndex >= int(items->GetCount()))
        return DWORD_PTR(CB_ERR);
    // Until a value is set no item has one.
    if (!items->HasClientUntypedData())
        return 0;
    return reinterpret_cast<DWORD_PTR>(items->GetClientData(unsigned(nIndex)));
}
