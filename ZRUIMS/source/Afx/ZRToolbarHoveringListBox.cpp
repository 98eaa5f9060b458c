// The hovering list: the item under the mouse, remembered and reported.
#include "ZRToolbarHoveringListBox.h"

#include "CString.h"

IMPLEMENT_DYNCREATE(ZRToolbarHoveringListBox, CListBox)

BEGIN_MESSAGE_MAP(ZRToolbarHoveringListBox, CListBox)
ON_WM_MOUSEMOVE()
END_MESSAGE_MAP()

ZRToolbarHoveringListBox::ZRToolbarHoveringListBox() = default;

ZRToolbarHoveringListBox::~ZRToolbarHoveringListBox()
{
    UnsubclassWindow();
}

void ZRToolbarHoveringListBox::OnMouseMove(UINT nFlags, CPoint point)
{
    CListBox::OnMouseMove(nFlags, point);
    const int selection = GetCurSel();
    if (selection == m_nLastHoverIndex)
        return;
    m_nLastHoverIndex = selection;
    CString text;
    GetText(selection, text);
    m_strLastHoverText = text;
    if (m_pNotifyWnd != nullptr && m_nHoverCommandID != 0 && m_pNotifyWnd->GetSafeHwnd() != nullptr)
        m_pNotifyWnd->SendMessage(WM_COMMAND, MAKEWPARAM(m_nHoverCommandID, 0), 0);
}
