// CBCGPToolbarMenuButton: a tool-bar button with a drop-down menu of commands.
#pragma once

#include "CBCGPToolbarButton.h"
#include "CMenu.h"

#include <memory>
#include <vector>

class CMenu;

// A button with a drop-down part. It keeps its own copy of the entries of the menu it was made
// with (GetCommands: items of the button's own class, in order; a separator is an item with
// TBBS_SEPARATOR, a popup an item with items of its own), so the menu may go once the button
// is made; an entry that was the menu's default stays marked as the default item. A click on
// the drop-down part (or on a button without command) shows the items as a popup menu under
// the button and sends the chosen command to the bar's owner; a click on the face sends the
// button's own command. While the pack hides rarely used commands (CBCGPMenuBar) the popup
// leaves them out.
class PLATFORM_PACK_API CBCGPToolbarMenuButton : public CBCGPToolbarButton
{
    DECLARE_SERIAL(CBCGPToolbarMenuButton)

public:
    CBCGPToolbarMenuButton();
    CBCGPToolbarMenuButton(const CBCGPToolbarMenuButton& src);
    CBCGPToolbarMenuButton(UINT uiID, HMENU hMenu, int iImage, LPCTSTR lpszText = nullptr,
                           BOOL bUserButton = FALSE);
    ~CBCGPToolbarMenuButton() override;
    CBCGPToolbarMenuButton& operator=(const CBCGPToolbarMenuButton&) = delete;

    // Also copies the items when src is a menu button.
    void CopyFrom(const CBCGPToolbarButton& src) override;
    // The face with the drop-down arrow beside it.
    SIZE OnCalculateSize(CDC* pDC, const SIZE& sizeDefault, BOOL bHorz) override;
    // Shows the popup (see the class comment); FALSE without a bar.
    BOOL OnClick(CWnd* pWnd, BOOL bDelay = TRUE) override;
    BOOL IsDropDown() const override { return TRUE; }

    // Replaces the items by copies of the menu's entries (none for null).
    void CreateFromMenu(HMENU hMenu);
    const std::vector<std::unique_ptr<CBCGPToolbarMenuButton>>& GetCommands() const
    {
        return m_listCommands;
    }
    // A new popup menu of the items as the popup shows them: the default item checked, rarely
    // used commands left out while the pack hides them. The caller deletes it.
    HMENU CreateMenu() const;
    // Whether this item is its menu's default item.
    BOOL IsDefaultItem() const { return m_bDefault; }

    // Shows a popup menu for a menu button at a screen point and gives the chosen command (0:
    // none). Tests replace it; the default shows the menu with the toolkit.
    using DropDownFunction = UINT (*)(CMenu& menu, CWnd* pWnd, POINT screen);
    static DropDownFunction SetDropDownFunction(DropDownFunction function);

    // Width of the drop-down part beside the face.
    static constexpr int kDropDownWidth = 12;

protected:
    void CopyItems(const CBCGPToolbarMenuButton& src);
    // A new empty item of this button's class.
    CBCGPToolbarMenuButton* NewItem() const;

    std::vector<std::unique_ptr<CBCGPToolbarMenuButton>> m_listCommands;
    BOOL m_bDefault = FALSE;
};
