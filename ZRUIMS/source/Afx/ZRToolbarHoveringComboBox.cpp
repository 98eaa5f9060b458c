// The hovering combo box: taking over its drop-down list when it first opens.
#include "ZRToolbarHoveringComboBox.h"

#include "CBCGPToolbarComboBoxButton.h"

// The pack's combo box adds no run-time class of its own.
IMPLEMENT_DYNCREATE(ZRToolbarHoveringComboBox, CComboBox)

BEGIN_MESSAGE_MAP(ZRToolbarHoveringComboBox, CBCGPComboBox)
ON_WM_CTLCOLOR()
ON_WM_DESTROY()
END_MESSAGE_MAP()

ZRToolbarHoveringComboBox::ZRToolbarHoveringComboBox() = default;

ZRToolbarHoveringComboBox::~ZRToolbarHoveringComboBox()
{
    OnDestroy();
}

BOOL ZRToolbarHoveringComboBox::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CBCGPToolbarComboBoxButton::CreateComboWindow(this, dwStyle, rect, pParentWnd, nID);
}

void ZRToolbarHoveringComboBox::SetHoveringCommandID(UINT nID)
{
    m_nHoverCommandID = nID;
    if (m_wndListBox.m_pWxWindow != nullptr)
        m_wndListBox.m_nHoverCommandID = nID;
}

HBRUSH ZRToolbarHoveringComboBox::OnCtlColor(CDC*, CWnd* pWnd, UINT nCtlColor)
{
    if (pWnd == nullptr)
        return nullptr;
    if (nCtlColor == CTLCOLOR_EDIT && m_wndEdit.m_pWxWindow == nullptr)
        m_wndEdit.SubclassWindow(pWnd->GetSafeHwnd());
    else if (nCtlColor == CTLCOLOR_LISTBOX && m_wndListBox.m_pWxWindow == nullptr &&
             m_wndListBox.SubclassWindow(pWnd->GetSafeHwnd()))
    {
        m_wndListBox.m_pNotifyWnd = m_pNotifyWnd;
        m_wndListBox.m_nHoverCommandID = m_nHoverCommandID;
    }
    return nullptr;
}

void ZRToolbarHoveringComboBox::OnDestroy()
{
    if (m_wndEdit.m_pWxWindow != nullptr)
        m_wndEdit.UnsubclassWindow();
    if (m_wndListBox.m_pWxWindow != nullptr)
        m_wndListBox.UnsubclassWindow();
}
