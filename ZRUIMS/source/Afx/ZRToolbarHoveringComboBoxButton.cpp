// The hovering combo-box button: its combo box and what it reports.
#include "ZRToolbarHoveringComboBoxButton.h"

#include "ZRToolbarHoveringComboBox.h"

#include <memory>

IMPLEMENT_SERIAL(ZRToolbarHoveringComboBoxButton, ZRToolbarComboBoxButton, 1)

ZRToolbarHoveringComboBoxButton::ZRToolbarHoveringComboBoxButton(int ownSize)
    : ZRToolbarComboBoxButton(ownSize)
{
}

ZRToolbarHoveringComboBoxButton::ZRToolbarHoveringComboBoxButton(UINT uiID, int iImage,
                                                                 DWORD dwStyle, int iWidth,
                                                                 int ownSize)
    : ZRToolbarComboBoxButton(uiID, iImage, dwStyle, iWidth, ownSize)
{
}

ZRToolbarHoveringComboBoxButton::~ZRToolbarHoveringComboBoxButton() = default;

CComboBox* ZRToolbarHoveringComboBoxButton::CreateCombo(CWnd* pWndParent, const CRect& rect)
{
    auto combo = std::make_unique<ZRToolbarHoveringComboBox>();
    if (!combo->Create(m_dwStyle | WS_CHILD, rect, pWndParent, m_nID))
        return nullptr;
    combo->m_pNotifyWnd = pWndParent;
    return combo.release();
}

ZRString ZRToolbarHoveringComboBoxButton::GetHoveringText() const
{
    const auto* combo = dynamic_cast<const ZRToolbarHoveringComboBox*>(GetComboBox());
    return combo != nullptr ? combo->GetHoveringList().m_strLastHoverText : ZRString();
}

int ZRToolbarHoveringComboBoxButton::GetHoveringIndex() const
{
    const auto* combo = dynamic_cast<const ZRToolbarHoveringComboBox*>(GetComboBox());
    return combo != nullptr ? combo->GetHoveringList().m_nLastHoverIndex : -1;
}

void ZRToolbarHoveringComboBoxButton::SetHoveringCommandID(UINT nID)
{
    if (auto* combo = dynamic_cast<ZRToolbarHoveringComboBox*>(GetComboBox()))
        combo->SetHoveringCommandID(nID);
}
