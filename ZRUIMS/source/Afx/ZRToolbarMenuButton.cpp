// The menu button that shows all of its commands.
#include "ZRToolbarMenuButton.h"

#include "CBCGPMenuBar.h"

IMPLEMENT_SERIAL(ZRToolbarMenuButton, CBCGPToolbarMenuButton, 1)

ZRToolbarMenuButton::ZRToolbarMenuButton() = default;

ZRToolbarMenuButton::ZRToolbarMenuButton(const CBCGPToolbarMenuButton& src)
{
    // Copied here rather than by the base, so that the items are made of this class.
    CopyFrom(src);
}

ZRToolbarMenuButton::ZRToolbarMenuButton(const ZRToolbarMenuButton& src)
    : ZRToolbarMenuButton(static_cast<const CBCGPToolbarMenuButton&>(src))
{
}

ZRToolbarMenuButton::ZRToolbarMenuButton(UINT uiCmdID, HMENU hMenu, int iImage, LPCTSTR lpszText,
                                         BOOL bUserButton)
    : CBCGPToolbarMenuButton(uiCmdID, nullptr, iImage, lpszText, bUserButton)
{
    CreateFromMenu(hMenu);
}

ZRToolbarMenuButton::~ZRToolbarMenuButton() = default;

BOOL ZRToolbarMenuButton::OnClick(CWnd* pWnd, BOOL bDelay)
{
    const BOOL showAll = CBCGPMenuBar::GetShowAllCommands();
    CBCGPMenuBar::SetShowAllCommands(TRUE);
    const BOOL result = CBCGPToolbarMenuButton::OnClick(pWnd, bDelay);
    CBCGPMenuBar::SetShowAllCommands(showAll);
    return result;
}
