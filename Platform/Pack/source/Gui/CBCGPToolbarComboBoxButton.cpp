// Combo-box buttons: their items, the combo box they show in the bar, and its drop-down list.
#include "CBCGPToolbarComboBoxButton.h"

#include "CBCGPToolBar.h"
#include "CComboBox.h"
#include "CString.h"
#include "WxWindowLink.h"

#include <wx/odcombo.h>

#include <memory>

IMPLEMENT_SERIAL(CBCGPToolbarComboBoxButton, CBCGPToolbarButton, 1)

namespace
{
BOOL g_bFlatCombos = FALSE;

// The drop-down list of the pack's combo boxes: each time it opens it asks the combo object
// for its colours, naming itself as the list (WM_CTLCOLOR, CTLCOLOR_LISTBOX), as the lists of
// the platform's combo boxes do when they are painted.
class PackComboPopup : public wxVListBoxComboPopup
{
public:
    void OnPopup() override
    {
        wxVListBoxComboPopup::OnPopup();
        CWnd* combo = zr::WndFromWx(GetComboCtrl());
        CWnd* list = zr::WrapWxWindow(this);
        if (combo == nullptr || list == nullptr || combo->GetSafeHwnd() == nullptr)
            return;
        AFX_CTLCOLOR request{list->GetSafeHwnd(), nullptr, CTLCOLOR_LISTBOX};
        combo->SendMessage(WM_CTLCOLOR, 0, reinterpret_cast<LPARAM>(&request));
    }
};
} // namespace

CBCGPToolbarComboBoxButton::CBCGPToolbarComboBoxButton() = default;

CBCGPToolbarComboBoxButton::CBCGPToolbarComboBoxButton(UINT uiID, int iImage, DWORD dwStyle,
                                                       int iWidth)
    : CBCGPToolbarButton(uiID, iImage), m_dwStyle(dwStyle),
      m_iWidth(iWidth > 0 ? iWidth : kDefaultWidth)
{
}

CBCGPToolbarComboBoxButton::~CBCGPToolbarComboBoxButton()
{
    if (m_pWndCombo != nullptr)
    {
        m_pWndCombo->DestroyWindow();
        delete m_pWndCombo;
    }
}

void CBCGPToolbarComboBoxButton::CopyFrom(const CBCGPToolbarButton& src)
{
    CBCGPToolbarButton::CopyFrom(src);
    const auto* combo = dynamic_cast<const CBCGPToolbarComboBoxButton*>(&src);
    if (combo == nullptr || combo == this)
        return;
    m_dwStyle = combo->m_dwStyle;
    m_iWidth = combo->m_iWidth;
    m_lstItems = combo->m_lstItems;
    m_lstItemData = combo->m_lstItemData;
    m_iSelIndex = combo->m_iSelIndex;
    m_strEdit = combo->m_strEdit;
    FillCombo();
}

SIZE CBCGPToolbarComboBoxButton::OnCalculateSize(CDC*, const SIZE& sizeDefault, BOOL bHorz)
{
    if (!bHorz)
        return sizeDefault;
    return SIZE{m_iWidth, sizeDefault.cy};
}

void CBCGPToolbarComboBoxButton::OnShow(BOOL bShow)
{
    if (m_pWndCombo != nullptr && m_pWndCombo->GetSafeHwnd() != nullptr)
        m_pWndCombo->ShowWindow(bShow && !IsFlatMode() ? SW_SHOWNOACTIVATE : SW_HIDE);
}

void CBCGPToolbarComboBoxButton::OnChangeParentWnd(CWnd* pWndParent)
{
    CBCGPToolbarButton::OnChangeParentWnd(pWndParent);
    if (m_pWndCombo != nullptr)
    {
        m_pWndCombo->DestroyWindow();
        delete m_pWndCombo;
        m_pWndCombo = nullptr;
    }
    if (pWndParent == nullptr || pWndParent->m_pWxWindow == nullptr)
        return;
    CRect rect(m_rect.left, m_rect.top, m_rect.left + m_iWidth, m_rect.bottom);
    m_pWndCombo = CreateCombo(pWndParent, rect);
    FillCombo();
}

CWnd* CBCGPToolbarComboBoxButton::GetControlWnd() const
{
    return m_pWndCombo;
}

void CBCGPToolbarComboBoxButton::EnableWindow(BOOL bEnable)
{
    if (m_pWndCombo != nullptr)
        m_pWndCombo->EnableWindow(bEnable);
}

CComboBox* CBCGPToolbarComboBoxButton::CreateCombo(CWnd* pWndParent, const CRect& rect)
{
    auto combo = std::make_unique<CComboBox>();
    if (!CreateComboWindow(combo.get(), m_dwStyle | WS_CHILD, rect, pWndParent, m_nID))
        return nullptr;
    return combo.release();
}

BOOL CBCGPToolbarComboBoxButton::CreateComboWindow(CComboBox* combo, DWORD dwStyle,
                                                   const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    if (combo == nullptr || combo->m_pWxWindow != nullptr || pParentWnd == nullptr ||
        pParentWnd->m_pWxWindow == nullptr)
        return FALSE;
    combo->m_dwStyle = dwStyle;
    const long style = (dwStyle & 0x3) == CBS_DROPDOWNLIST ? wxCB_READONLY : 0;
    auto* window = new wxOwnerDrawnComboBox;
    window->SetPopupControl(new PackComboPopup);
    // The toolkit takes window ids below 32767 only; commands above have none of their own.
    window->Create(pParentWnd->m_pWxWindow, nID < 32767 ? int(nID) : wxID_ANY, wxString(),
                   wxPoint(rect.left, rect.top), wxSize(rect.right - rect.left, -1), 0, nullptr,
                   style);
    window->SetMinSize(wxSize(rect.right - rect.left, -1));
    window->Show((dwStyle & WS_VISIBLE) != 0);
    zr::AttachWxWindow(combo, window);
    return TRUE;
}

void CBCGPToolbarComboBoxButton::FillCombo()
{
    if (m_pWndCombo == nullptr || m_pWndCombo->GetSafeHwnd() == nullptr)
        return;
    m_pWndCombo->ResetContent();
    for (std::size_t i = 0; i < m_lstItems.size(); ++i)
    {
        const int index = m_pWndCombo->AddString(m_lstItems[i]);
        m_pWndCombo->SetItemData(index, m_lstItemData[i]);
    }
    m_pWndCombo->SetCurSel(m_iSelIndex);
}

int CBCGPToolbarComboBoxButton::AddItem(LPCTSTR lpszItem, DWORD_PTR dwData)
{
    m_lstItems.emplace_back(lpszItem != nullptr ? lpszItem : "");
    m_lstItemData.push_back(dwData);
    if (m_pWndCombo != nullptr && m_pWndCombo->GetSafeHwnd() != nullptr)
    {
        const int index = m_pWndCombo->AddString(m_lstItems.back());
        m_pWndCombo->SetItemData(index, dwData);
    }
    return int(m_lstItems.size()) - 1;
}

LPCTSTR CBCGPToolbarComboBoxButton::GetItem(int iIndex) const
{
    if (iIndex < 0 || iIndex >= GetCount())
        return nullptr;
    return m_lstItems[std::size_t(iIndex)].GetString();
}

DWORD_PTR CBCGPToolbarComboBoxButton::GetItemData(int iIndex) const
{
    if (iIndex < 0 || iIndex >= GetCount())
        return 0;
    return m_lstItemData[std::size_t(iIndex)];
}

void CBCGPToolbarComboBoxButton::RemoveAllItems()
{
    m_lstItems.clear();
    m_lstItemData.clear();
    m_iSelIndex = -1;
    m_strEdit = "";
    if (m_pWndCombo != nullptr)
        m_pWndCombo->ResetContent();
}

BOOL CBCGPToolbarComboBoxButton::SelectItem(int iIndex, BOOL bNotify)
{
    if (iIndex >= GetCount() || iIndex < -1)
        return FALSE;
    m_iSelIndex = iIndex;
    m_strEdit = iIndex >= 0 ? m_lstItems[std::size_t(iIndex)] : CString();
    if (m_pWndCombo != nullptr && m_pWndCombo->GetCurSel() != iIndex)
        m_pWndCombo->SetCurSel(iIndex);
    if (bNotify && m_pParentBar != nullptr)
        m_pParentBar->SendCommand(m_nID);
    return TRUE;
}

void CBCGPToolbarComboBoxButton::OnComboSelection()
{
    if (m_pWndCombo == nullptr)
        return;
    const int selection = m_pWndCombo->GetCurSel();
    if (selection >= 0 && selection < GetCount())
        SelectItem(selection, TRUE);
}

void CBCGPToolbarComboBoxButton::SetFlatMode(BOOL bFlat)
{
    g_bFlatCombos = bFlat;
}

BOOL CBCGPToolbarComboBoxButton::IsFlatMode()
{
    return g_bFlatCombos;
}
