// ZRContextMenu: showing the popup and removing the entries added at run time.
#include "ZRContextMenu.h"

#include "CWinThread.h"
#include "InputApi.h"

ZRContextMenu::ZRContextMenu() : m_pMainMenu(std::make_unique<CMenu>()) {}

ZRContextMenu::ZRContextMenu(CMenu* popup)
    : m_pMainMenu(std::make_unique<CMenu>()), m_pPopupMenu(popup)
{
}

ZRContextMenu::~ZRContextMenu()
{
    RemoveAllIntelligentMenus();
}

int ZRContextMenu::Add(CString&, UINT)
{
    return 1;
}

const ZrMenuItem* ZRContextMenu::GetMenuItem(UINT id) const
{
    for (auto it = m_items.rbegin(); it != m_items.rend(); ++it)
        if ((*it)->GetMenuItemID() == id)
            return it->get();
    return nullptr;
}

int ZRContextMenu::RemoveAllIntelligentMenus()
{
    CMenu* bar = GetWindowMenu(AfxGetMainWnd());
    if (bar == nullptr)
        return 0;
    CMenu* barPopup = bar->GetSubMenu(m_nMenuBarPos);
    if (barPopup == nullptr)
        return 0;
    while (!m_items.empty())
    {
        std::unique_ptr<ZrMenuItem> item = std::move(m_items.back());
        m_items.pop_back();
        if (m_pMainMenu->GetSubMenu(0) == m_pPopupMenu && m_pPopupMenu != nullptr)
            m_pPopupMenu->DeleteMenu(item->GetMenuItemID(), MF_BYCOMMAND);
        if (barPopup->GetMenuState(item->GetMenuItemID(), MF_BYCOMMAND) != 0xFFFFFFFFu)
            barPopup->DeleteMenu(item->GetMenuItemID(), MF_BYCOMMAND);
    }
    return 1;
}

int ZRContextMenu::RemoveAll()
{
    if (m_pPopupMenu != nullptr)
        for (int i = int(m_pPopupMenu->GetMenuItemCount()) - 1; i >= 0; --i)
            m_pPopupMenu->DeleteMenu(UINT(i), MF_BYPOSITION);
    RemoveAllIntelligentMenus();
    return 1;
}

void ZRContextMenu::Display()
{
    CWnd* owner = AfxGetMainWnd();
    if (m_pPopupMenu == nullptr || owner == nullptr)
        return;
    POINT at{};
    GetCursorPos(&at);
    m_pPopupMenu->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, owner);
}
