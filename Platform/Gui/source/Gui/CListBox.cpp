// List boxes on wxListBox.
#include "CListBox.h"

#include "CString.h"
#include "WxWindowLink.h"

#include <wx/listbox.h>
#include <wx/odcombo.h>

#include <cstddef>

IMPLEMENT_DYNAMIC(CListBox, CWnd)

namespace
{
wxListBox* ListBoxOf(const CWnd* wnd)
{
    return dynamic_cast<wxListBox*>(wnd->m_pWxWindow);
}

// The drop-down list of an owner-drawn combo box, which a list-box object may take over.
wxVListBoxComboPopup* DropDownListOf(const CWnd* wnd)
{
    return dynamic_cast<wxVListBoxComboPopup*>(wnd->m_pWxWindow);
}
} // namespace

CListBox::CListBox() = default;

CListBox::~CListBox()
{
    zr::DetachWxWindow(this);
}

BOOL CListBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (pParentWnd == nullptr || pParentWnd->m_pWxWindow == nullptr || m_pWxWindow != nullptr)
        return FALSE;
    m_dwStyle = dwStyle;
    auto* list = new wxListBox(pParentWnd->m_pWxWindow, int(nID), wxPoint(rect.left, rect.top),
                               wxSize(rect.right - rect.left, rect.bottom - rect.top));
    list->Show((dwStyle & WS_VISIBLE) != 0);
    zr::AttachWxWindow(this, list);
    return TRUE;
}

int CListBox::GetCount() const
{
    if (wxVListBoxComboPopup* dropDown = DropDownListOf(this))
        return int(dropDown->GetCount());
    wxListBox* list = ListBoxOf(this);
    return list != nullptr ? int(list->GetCount()) : 0;
}

int CListBox::GetCurSel() const
{
    // An open drop-down list: the item it shows selected (under the mouse), not the value.
    if (wxVListBoxComboPopup* dropDown = DropDownListOf(this))
    {
        const int selection = dropDown->wxVListBox::GetSelection();
        return selection == wxNOT_FOUND ? LB_ERR : selection;
    }
    wxListBox* list = ListBoxOf(this);
    const int selection = list != nullptr ? list->GetSelection() : wxNOT_FOUND;
    return selection == wxNOT_FOUND ? LB_ERR : selection;
}

int CListBox::SetCurSel(int nSelect)
{
    wxListBox* list = ListBoxOf(this);
    if (list == nullptr)
        return LB_ERR;
    if (nSelect < 0 || nSelect >= int(list->GetCount()))
    {
        list->SetSelection(wxNOT_FOUND);
        return nSelect == -1 ? -1 : LB_ERR;
    }
    list->SetSelection(nSelect);
    return nSelect;
}

int CListBox::AddString(LPCTSTR lpszItem)
{
    wxListBox* list = ListBoxOf(this);
    return list != nullptr ? list->Append(wxString::FromUTF8(lpszItem != nullptr ? lpszItem : ""))
                           : LB_ERR;
}

int CListBox::InsertString(int nIndex, LPCTSTR lpszItem)
{
    wxListBox* list = ListBoxOf(this);
    if (list == nullptr || nIndex > int(list->GetCount()))
        return LB_ERR;
    const wxString text = wxString::FromUTF8(lpszItem != nullptr ? lpszItem : "");
    return nIndex < 0 ? list->Append(text) : list->Insert(text, unsigned(nIndex));
}

int CListBox::DeleteString(UINT nIndex)
{
    wxListBox* list = ListBoxOf(this);
    if (list == nullptr || nIndex >= list->GetCount())
        return LB_ERR;
    list->Delete(nIndex);
    return int(list->GetCount());
}

void CListBox::ResetContent()
{
    if (wxListBox* list = ListBoxOf(this))
        list->Clear();
}

void CListBox::GetText(int nIndex, CString& rString) const
{
    if (wxVListBoxComboPopup* dropDown = DropDownListOf(this))
    {
        const bool inside = nIndex >= 0 && nIndex < int(dropDown->GetCount());
        rString = inside ? dropDown->GetString(nIndex).utf8_str().data() : "";
        return;
    }
    wxListBox* list = ListBoxOf(this);
    if (list == nullptr || nIndex < 0 || nIndex >= int(list->GetCount()))
        rString = "";
    else
        rString = list->GetString(unsigned(nIndex)).utf8_str().data();
}

void CListBox::OnMouseMove(UINT, CPoint point)
{
    // An open drop-down list follows the mouse with its selection: the item under the point,
    // when it is shown whole, becomes the selected one at once (the toolkit does the same after
    // the handler).
    if (wxVListBoxComboPopup* dropDown = DropDownListOf(this))
    {
        const int item = dropDown->VirtualHitTest(point.y);
        if (item != wxNOT_FOUND && dropDown->IsRowVisible(std::size_t(item)))
        {
            const wxRect rect = dropDown->GetItemRect(std::size_t(item));
            if (rect.GetBottom() < dropDown->GetClientSize().y)
                dropDown->wxVListBox::SetSelection(item);
        }
    }
    Default();
}
