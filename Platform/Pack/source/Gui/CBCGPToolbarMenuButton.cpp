// Menu buttons: the copy of the menu's entries, and the popup that shows them.
#include "CBCGPToolbarMenuButton.h"

#include "CBCGPMenuBar.h"
#include "CBCGPToolBar.h"
#include "InputApi.h"

IMPLEMENT_SERIAL(CBCGPToolbarMenuButton, CBCGPToolbarButton, 1)

namespace
{
UINT ShowDropDownMenu(CMenu& menu, CWnd* pWnd, POINT screen)
{
    return UINT(menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD | TPM_NONOTIFY, screen.x,
                                    screen.y, pWnd));
}

CBCGPToolbarMenuButton::DropDownFunction g_dropDown = &ShowDropDownMenu;

// The popup of items: the default item checked, rarely used commands left out unless shown.
void FillMenu(CMenu& menu, const std::vector<std::unique_ptr<CBCGPToolbarMenuButton>>& items)
{
    const BOOL showAll = CBCGPMenuBar::GetShowAllCommands();
    for (const auto& item : items)
    {
        if (item->IsSeparator())
        {
            menu.AppendMenu(MF_SEPARATOR);
            continue;
        }
        if (!item->GetCommands().empty())
        {
            CMenu sub;
            sub.CreatePopupMenu();
            FillMenu(sub, item->GetCommands());
            menu.AppendMenu(MF_POPUP, UINT_PTR(sub.Detach()), item->m_strText);
            continue;
        }
        if (!showAll && CBCGPMenuBar::IsCommandRarelyUsed(item->m_nID))
            continue;
        menu.AppendMenu(MF_STRING | (item->IsDefaultItem() ? MF_CHECKED : 0u), item->m_nID,
                        item->m_strText);
    }
}
} // namespace

CBCGPToolbarMenuButton::CBCGPToolbarMenuButton() = default;

CBCGPToolbarMenuButton::CBCGPToolbarMenuButton(const CBCGPToolbarMenuButton& src)
    : CBCGPToolbarButton()
{
    CopyFrom(src);
}

CBCGPToolbarMenuButton::CBCGPToolbarMenuButton(UINT uiID, HMENU hMenu, int iImage, LPCTSTR lpszText,
                                               BOOL bUserButton)
    : CBCGPToolbarButton(uiID, iImage, lpszText, bUserButton)
{
    CreateFromMenu(hMenu);
}

CBCGPToolbarMenuButton::~CBCGPToolbarMenuButton() = default;

void CBCGPToolbarMenuButton::CopyFrom(const CBCGPToolbarButton& src)
{
    CBCGPToolbarButton::CopyFrom(src);
    if (const auto* menuButton = dynamic_cast<const CBCGPToolbarMenuButton*>(&src))
    {
        m_bDefault = menuButton->m_bDefault;
        if (menuButton != this)
            CopyItems(*menuButton);
    }
}

CBCGPToolbarMenuButton* CBCGPToolbarMenuButton::NewItem() const
{
    // Items are of the button's own class, so that a derived button's operations work on them.
    CObject* made = GetRuntimeClass()->CreateObject();
    auto* item = dynamic_cast<CBCGPToolbarMenuButton*>(made);
    if (item == nullptr)
    {
        delete made;
        item = new CBCGPToolbarMenuButton;
    }
    return item;
}

void CBCGPToolbarMenuButton::CopyItems(const CBCGPToolbarMenuButton& src)
{
    std::vector<std::unique_ptr<CBCGPToolbarMenuButton>> items;
    for (const auto& from : src.m_listCommands)
    {
        std::unique_ptr<CBCGPToolbarMenuButton> item(NewItem());
        item->CopyFrom(*from);
        items.push_back(std::move(item));
    }
    m_listCommands = std::move(items);
}

void CBCGPToolbarMenuButton::CreateFromMenu(HMENU hMenu)
{
    m_listCommands.clear();
    if (hMenu == nullptr)
        return;
    const std::vector<CMenu::Entry>& entries = hMenu->GetEntries();
    for (const CMenu::Entry& entry : entries)
    {
        std::unique_ptr<CBCGPToolbarMenuButton> item(NewItem());
        item->m_strText = entry.text.c_str();
        item->m_bDefault = (entry.flags & MFS_DEFAULT) != 0;
        if (entry.flags & MF_SEPARATOR)
            item->m_nStyle = TBBS_SEPARATOR;
        else if (entry.sub)
            item->CreateFromMenu(entry.sub.get());
        else
            item->m_nID = UINT(entry.id);
        m_listCommands.push_back(std::move(item));
    }
}

HMENU CBCGPToolbarMenuButton::CreateMenu() const
{
    CMenu menu;
    menu.CreatePopupMenu();
    FillMenu(menu, m_listCommands);
    return menu.Detach();
}

SIZE CBCGPToolbarMenuButton::OnCalculateSize(CDC* pDC, const SIZE& sizeDefault, BOOL bHorz)
{
    SIZE size = CBCGPToolbarButton::OnCalculateSize(pDC, sizeDefault, bHorz);
    if (!IsSeparator())
        size.cx += kDropDownWidth;
    return size;
}

BOOL CBCGPToolbarMenuButton::OnClick(CWnd*, BOOL)
{
    CBCGPToolBar* bar = GetParentBar();
    if (bar == nullptr)
        return FALSE;
    std::unique_ptr<CMenu> menu(CreateMenu());
    POINT screen{m_rect.left, m_rect.bottom};
    if (bar->GetSafeHwnd() != nullptr)
        ClientToScreen(bar->GetSafeHwnd(), &screen);
    const UINT chosen = menu->GetMenuItemCount() > 0 ? g_dropDown(*menu, bar, screen) : 0;
    if (chosen != 0)
        bar->SendCommand(chosen);
    return TRUE;
}

CBCGPToolbarMenuButton::DropDownFunction
CBCGPToolbarMenuButton::SetDropDownFunction(DropDownFunction function)
{
    const DropDownFunction before = g_dropDown;
    g_dropDown = function != nullptr ? function : &ShowDropDownMenu;
    return before;
}
