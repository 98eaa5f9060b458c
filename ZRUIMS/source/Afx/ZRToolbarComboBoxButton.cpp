// The combo-box button with its own visibility and the take-over of its window's items.
#include "ZRToolbarComboBoxButton.h"

#include "CComboBox.h"
#include "CString.h"

IMPLEMENT_SERIAL(ZRToolbarComboBoxButton, CBCGPToolbarComboBoxButton, 1)

ZRToolbarComboBoxButton::ZRToolbarComboBoxButton(int ownSize) : m_bOwnSize(ownSize) {}

ZRToolbarComboBoxButton::ZRToolbarComboBoxButton(UINT uiID, int iImage, DWORD dwStyle, int iWidth,
                                                 int ownSize)
    : CBCGPToolbarComboBoxButton(uiID, iImage, dwStyle, iWidth), m_bOwnSize(ownSize)
{
}

ZRToolbarComboBoxButton::~ZRToolbarComboBoxButton() = default;

void ZRToolbarComboBoxButton::ShowWindow(bool show)
{
    m_bVisible = show ? 1 : 0;
    SetVisible(show ? TRUE : FALSE);
    OnShow(show ? TRUE : FALSE);
}

void ZRToolbarComboBoxButton::OnShow(BOOL bShow)
{
    CComboBox* combo = GetComboBox();
    if (combo == nullptr || combo->GetSafeHwnd() == nullptr)
        return;
    if (bShow && m_bVisible)
        combo->ShowWindow(IsFlatMode() ? SW_HIDE : SW_SHOWNOACTIVATE);
    else
        combo->ShowWindow(SW_HIDE);
}

void ZRToolbarComboBoxButton::CopyFrom(const CBCGPToolbarButton& src)
{
    CBCGPToolbarComboBoxButton::CopyFrom(src);
    if (const auto* other = dynamic_cast<const ZRToolbarComboBoxButton*>(&src))
    {
        m_bVisible = other->m_bVisible;
        m_bOwnSize = other->m_bOwnSize;
    }
}

void ZRToolbarComboBoxButton::SyncWithComboBox()
{
    CComboBox* combo = GetComboBox();
    if (combo == nullptr || combo->GetSafeHwnd() == nullptr)
        return;
    const int selection = combo->GetCurSel();
    m_strEdit = "";
    m_lstItems.clear();
    m_lstItemData.clear();
    m_iSelIndex = -1;
    for (int i = 0; i < combo->GetCount(); ++i)
    {
        CString text;
        combo->GetLBText(i, text);
        m_lstItems.push_back(text);
        m_lstItemData.push_back(combo->GetItemData(i));
    }
    if (selection >= 0)
        SelectItem(selection, TRUE);
}

SIZE ZRToolbarComboBoxButton::OnCalculateSize(CDC* pDC, const SIZE& sizeDefault, BOOL bHorz)
{
    return CBCGPToolbarComboBoxButton::OnCalculateSize(pDC, sizeDefault, bHorz);
}
