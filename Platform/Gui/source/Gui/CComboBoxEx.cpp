// Extended combo boxes on wxBitmapComboBox.
#include "CComboBoxEx.h"

#include "CImageList.h"
#include "CString.h"
#include "WxWindowLink.h"

#include <wx/bmpcbox.h>
#include <wx/imaglist.h>

#include <cstdio>

IMPLEMENT_DYNAMIC(CComboBoxEx, CComboBox)

CComboBoxEx::CComboBoxEx() = default;

CComboBoxEx::~CComboBoxEx()
{
    zr::DetachWxWindow(this);
}

BOOL CComboBoxEx::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (pParentWnd == nullptr || pParentWnd->m_pWxWindow == nullptr || m_pWxWindow != nullptr)
        return FALSE;
    m_dwStyle = dwStyle;
    const long style = (dwStyle & 0x3) == CBS_DROPDOWNLIST ? wxCB_READONLY : 0;
    auto* combo = new wxBitmapComboBox(pParentWnd->m_pWxWindow, int(nID), wxString(),
                                       wxPoint(rect.left, rect.top),
                                       wxSize(rect.right - rect.left, -1), 0, nullptr, style);
    combo->Show((dwStyle & WS_VISIBLE) != 0);
    zr::AttachWxWindow(this, combo);
    return TRUE;
}

int CComboBoxEx::InsertItem(const COMBOBOXEXITEM* pCBItem)
{
    auto* combo = dynamic_cast<wxBitmapComboBox*>(m_pWxWindow);
    if (combo == nullptr || pCBItem == nullptr)
        return CB_ERR;
    const int count = int(combo->GetCount());
    int index = int(pCBItem->iItem);
    if (index < 0 || index > count)
        index = count;
    const wxString text = (pCBItem->mask & CBEIF_TEXT) != 0 && pCBItem->pszText != nullptr
                              ? wxString::FromUTF8(pCBItem->pszText)
                              : wxString();
    wxBitmap picture;
    if ((pCBItem->mask & CBEIF_IMAGE) != 0 && m_pImageList != nullptr &&
        m_pImageList->GetWxImageList() != nullptr && pCBItem->iImage >= 0 &&
        pCBItem->iImage < m_pImageList->GetWxImageList()->GetImageCount())
        picture = m_pImageList->GetWxImageList()->GetBitmap(pCBItem->iImage);
    const int at = combo->Insert(text, picture, unsigned(index));
    if (at < 0)
        return CB_ERR;
    if (size_t(at) > m_items.size())
        m_items.resize(size_t(at), ItemFields{CBEIF_TEXT, -1, -1, 0});
    m_items.insert(m_items.begin() + at, ItemFields{pCBItem->mask, pCBItem->iImage,
                                                    pCBItem->iSelectedImage, pCBItem->lParam});
    return at;
}

BOOL CComboBoxEx::GetItem(COMBOBOXEXITEM* pCBItem) const
{
    if (pCBItem == nullptr || pCBItem->iItem < 0 || pCBItem->iItem >= GetCount())
        return FALSE;
    const size_t index = size_t(pCBItem->iItem);
    const ItemFields fields =
        index < m_items.size() ? m_items[index] : ItemFields{CBEIF_TEXT, -1, -1, 0};
    const UINT asked = pCBItem->mask;
    pCBItem->mask = fields.mask;
    if ((asked & CBEIF_TEXT) != 0 && pCBItem->pszText != nullptr && pCBItem->cchTextMax > 0)
    {
        CString text;
        GetLBText(int(index), text);
        std::snprintf(pCBItem->pszText, size_t(pCBItem->cchTextMax), "%s", text.GetString());
    }
    pCBItem->iImage = fields.image;
    pCBItem->iSelectedImage = fields.selectedImage;
    pCBItem->lParam = fields.lParam;
    return TRUE;
}

CImageList* CComboBoxEx::SetImageList(CImageList* pImageList)
{
    CImageList* before = m_pImageList;
    m_pImageList = pImageList;
    return before;
}
