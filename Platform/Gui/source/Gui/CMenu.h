// CMenu: a popup menu of text entries with check marks and greyed entries.
#pragma once

#include "CString.h"
#include "GuiTypes.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class CMenu;
// The handle of a menu is the menu object itself.
typedef CMenu* HMENU;

#define MF_STRING 0x0000u
#define MF_ENABLED 0x0000u
#define MF_UNCHECKED 0x0000u
#define MF_GRAYED 0x0001u
#define MF_DISABLED 0x0002u
#define MF_CHECKED 0x0008u
#define MF_POPUP 0x0010u
#define MF_BYCOMMAND 0x0000u
#define MF_BYPOSITION 0x0400u
#define MF_SEPARATOR 0x0800u
// The entry drawn as the menu's default (SetDefaultItem); kept with the entry's flags.
#define MFS_DEFAULT 0x1000u
#define GMDI_USEDISABLED 0x0001u
#define TPM_LEFTALIGN 0x0000u
#define TPM_RIGHTBUTTON 0x0002u
#define TPM_NONOTIFY 0x0080u
#define TPM_RETURNCMD 0x0100u

// The entries are kept here, by position: text (with "&" before the mnemonic), command id,
// MF_ flags and, for MF_POPUP entries, the sub-menu, which the menu owns. TrackPopupMenu shows
// them as a toolkit menu at a screen point and sends the chosen entry's id to the owner as
// WM_COMMAND (or, with TPM_RETURNCMD, gives it back instead); a frame as owner first sets the
// entries' states through its command routing (not with TPM_NONOTIFY). A popup is added by giving
// the handle of a heap menu (Detach of a menu made by CreatePopupMenu) as the id with MF_POPUP; the
// parent owns it from then on.
class PLATFORM_GUI_API CMenu
{
public:
    struct Entry
    {
        UINT flags;
        UINT_PTR id;
        std::string text;
        std::shared_ptr<CMenu> sub;
    };

    CMenu() = default;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    BOOL CreatePopupMenu();
    BOOL CreateMenu() { return CreatePopupMenu(); }
    // Empties the menu; it must be created again before use.
    BOOL DestroyMenu();
    HMENU GetSafeHmenu() { return m_bCreated ? this : nullptr; }
    static CMenu* FromHandle(HMENU hMenu) { return hMenu; }
    // Hands the entries to a new heap menu and returns its handle (for MF_POPUP); this menu is
    // left empty and not created.
    HMENU Detach();

    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    // Inserts before the entry at nPosition (MF_BYPOSITION; past the end: appends) or before
    // the entry with command nPosition; FALSE when there is no such entry.
    BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0,
                    LPCTSTR lpszNewItem = nullptr);
    // Deletes an entry (a sub-menu with it); RemoveMenu is the same here, since sub-menus are
    // shared with any caller that kept them.
    BOOL DeleteMenu(UINT nPosition, UINT nFlags);
    BOOL RemoveMenu(UINT nPosition, UINT nFlags) { return DeleteMenu(nPosition, nFlags); }
    // Sets MF_ENABLED or MF_GRAYED/MF_DISABLED of an entry; gives its previous enable flags,
    // or 0xFFFFFFFF without the entry.
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
    // Sets or clears MF_CHECKED; gives the previous MF_CHECKED flag, or 0xFFFFFFFF.
    DWORD CheckMenuItem(UINT nIDCheckItem, UINT nCheck);
    // Replaces an entry's flags, id and text (a popup entry keeps its sub-menu).
    BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0,
                    LPCTSTR lpszNewItem = nullptr);
    // The entry's text; 0 (and an empty text) without the entry.
    int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;
    // The entry's flags; 0xFFFFFFFF without the entry.
    UINT GetMenuState(UINT nID, UINT nFlags) const;
    UINT GetMenuItemID(int nPos) const;
    // The sub-menu at the position; null when the entry is no popup.
    CMenu* GetSubMenu(int nPos) const;
    UINT GetMenuItemCount() const { return static_cast<UINT>(m_entries.size()); }
    const std::vector<Entry>& GetEntries() const { return m_entries; }
    // 0 when nothing was chosen (or the id without TPM_RETURNCMD is sent).
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd);

    // Makes the entry (by command, or by position with fByPos) the default one and every other
    // entry not; (UINT)-1 leaves the menu without a default. FALSE without such an entry.
    BOOL SetDefaultItem(UINT uItem, BOOL fByPos = FALSE);
    // The command (or with fByPos the position) of the default entry; (UINT)-1 when there is
    // none, or when it is greyed and GMDI_USEDISABLED is not given.
    UINT GetDefaultItem(UINT gmdiFlags, BOOL fByPos = FALSE) const;

    // Fills the menu (created anew) from the "MENU" resource of that number. FALSE, and the
    // menu left as it was, when no module has it or its text does not read.
    BOOL LoadMenu(UINT nIDResource);
    // The same from a text of the form of a resource script's menu: entries
    // "MENUITEM \"text\", id" (optionally followed by ", GRAYED", ", CHECKED" or ", DEFAULT"),
    // "MENUITEM SEPARATOR" and "POPUP \"text\" BEGIN ... END" (or braces); in a text "\"\""
    // stands for a quotation mark and "\t" for a tab; "#" and "//" start a comment
    // that ends with the line. A text does not read with an unknown word, a missing END, an id that
    // is no number below 2^32, or popups nested deeper than 16 levels.
    BOOL LoadMenuText(const char* text, std::size_t size);

private:
    int Find(UINT nPosition, UINT nFlags) const;

    bool m_bCreated = false;
    std::vector<Entry> m_entries;
};

namespace zr
{
// Answers TrackPopupMenu in place of the toolkit (tests): it sees the menu with the states the
// owner frame gave its entries and returns the chosen command, 0 for none.
using PopupMenuHandler = UINT_PTR (*)(const CMenu& menu, UINT flags);
// Installs the handler (nullptr removes it) and returns the one it replaces.
PLATFORM_GUI_API PopupMenuHandler SetPopupMenuHandler(PopupMenuHandler handler);
} // namespace zr

// The menu bar of a window (the main frame's); null when none is set.
PLATFORM_GUI_API CMenu* GetWindowMenu(const CWnd* pWnd);
PLATFORM_GUI_API void SetWindowMenu(const CWnd* pWnd, CMenu* pMenu);
// A toolkit menu with the entries of a menu, their ids offset by base; and a menu bar of its
// popups.
class wxMenu;
class wxMenuBar;
// With ids, the command of each wx id (from base on) is stored there in order.
PLATFORM_GUI_API wxMenu* ToWxMenu(const CMenu& menu, int base);
PLATFORM_GUI_API wxMenuBar* ToWxMenuBar(const CMenu& menu, int base,
                                        std::vector<UINT_PTR>* ids = nullptr);
