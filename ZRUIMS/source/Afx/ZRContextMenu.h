// ZRContextMenu: a popup menu shown at the cursor, with the entries added to it at run time.
#pragma once

#include "CMenu.h"
#include "ZRUIMSExport.h"
#include "ZrMenuItem.h"

#include <memory>
#include <vector>

// Holds the popup to show (the caller's, which must outlive this object) and an empty main
// menu of its own. Dynamic entries are removed again from the popup and from the popup of the
// main window's menu bar at the menu bar position.
class ZRUIMS_API ZRContextMenu
{
public:
    ZRContextMenu();
    explicit ZRContextMenu(CMenu* popup);
    ~ZRContextMenu();
    ZRContextMenu(const ZRContextMenu&) = delete;
    ZRContextMenu& operator=(const ZRContextMenu&) = delete;

    // Accepts the entry and returns 1; nothing is added.
    int Add(CString& text, UINT command);
    // The dynamic entry with the menu item id, searched from the last; null when none.
    const ZrMenuItem* GetMenuItem(UINT id) const;
    // 0 (list kept) without a main-window menu or without its popup at the menu bar position.
    int RemoveAllIntelligentMenus();
    // Empties the popup, then removes the dynamic entries.
    int RemoveAll();
    // Shows the popup at the cursor, owned by the main window; commands go to it.
    void Display();

    CMenu* GetMainMenu() const { return m_pMainMenu.get(); }
    CMenu* GetPopupMenu() const { return m_pPopupMenu; }
    void SetPopupMenu(CMenu* popup) { m_pPopupMenu = popup; }
    int OkToDisplay() const { return m_nOkToDisplay; }
    void SetOkToDisplay(int ok) { m_nOkToDisplay = ok; }
    int GetMenuBarPos() const { return m_nMenuBarPos; }
    void SetMenuBarPos(int pos) { m_nMenuBarPos = pos; }
    std::vector<std::unique_ptr<ZrMenuItem>>& GetDynamicItems() { return m_items; }

private:
    std::unique_ptr<CMenu> m_pMainMenu;
    CMenu* m_pPopupMenu = nullptr;
    std::vector<std::unique_ptr<ZrMenuItem>> m_items;
    int m_nOkToDisplay = 0;
    int m_nMenuBarPos = 0;
};
