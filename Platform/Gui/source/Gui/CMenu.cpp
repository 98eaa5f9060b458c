// CMenu: the entries of a menu with their sub-menus, and their display as a wx menu.
#include "CMenu.h"

#include "CFrameWnd.h"

#include <wx/menu.h>
#include <wx/window.h>

#include <map>
#include <utility>

BOOL CMenu::CreatePopupMenu()
{
    m_entries.clear();
    m_bCreated = true;
    return TRUE;
}

BOOL CMenu::DestroyMenu()
{
    const BOOL was = m_bCreated;
    m_entries.clear();
    m_bCreated = false;
    return was;
}

HMENU CMenu::Detach()
{
    if (!m_bCreated)
        return nullptr;
    auto* menu = new CMenu;
    menu->m_bCreated = true;
    menu->m_entries.swap(m_entries);
    m_bCreated = false;
    return menu;
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    if (!m_bCreated)
        return FALSE;
    return InsertMenu(UINT(m_entries.size()), nFlags | MF_BYPOSITION, nIDNewItem, lpszNewItem);
}

int CMenu::Find(UINT nPosition, UINT nFlags) const
{
    if (nFlags & MF_BYPOSITION)
        return nPosition < m_entries.size() ? int(nPosition) : -1;
    for (std::size_t i = 0; i < m_entries.size(); ++i)
        if (!m_entries[i].sub && m_entries[i].id == nPosition)
            return int(i);
    return -1;
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    if (!m_bCreated)
        return FALSE;
    std::size_t at = m_entries.size();
    if (!(nFlags & MF_BYPOSITION))
    {
        const int found = Find(nPosition, nFlags);
        if (found < 0)
            return FALSE;
        at = std::size_t(found);
    }
    else if (nPosition < m_entries.size())
        at = nPosition;
    Entry entry{nFlags & ~MF_BYPOSITION, nIDNewItem, lpszNewItem != nullptr ? lpszNewItem : "",
                nullptr};
    if (nFlags & MF_POPUP)
    {
        // The menu behind the handle is taken over; a null handle is refused.
        if (nIDNewItem == 0)
            return FALSE;
        entry.sub.reset(reinterpret_cast<CMenu*>(nIDNewItem));
    }
    m_entries.insert(m_entries.begin() + std::ptrdiff_t(at), std::move(entry));
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags)
{
    const int found = Find(nPosition, nFlags);
    if (found < 0)
        return FALSE;
    m_entries.erase(m_entries.begin() + found);
    return TRUE;
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
{
    const int found = Find(nIDEnableItem, nEnable & MF_BYPOSITION);
    if (found < 0)
        return 0xFFFFFFFFu;
    UINT& flags = m_entries[std::size_t(found)].flags;
    const UINT was = flags & (MF_GRAYED | MF_DISABLED);
    flags = (flags & ~(MF_GRAYED | MF_DISABLED)) | (nEnable & (MF_GRAYED | MF_DISABLED));
    return was;
}

DWORD CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck)
{
    const int found = Find(nIDCheckItem, nCheck & MF_BYPOSITION);
    if (found < 0)
        return 0xFFFFFFFFu;
    UINT& flags = m_entries[std::size_t(found)].flags;
    const UINT was = flags & MF_CHECKED;
    flags = (flags & ~MF_CHECKED) | (nCheck & MF_CHECKED);
    return was;
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    const int found = Find(nPosition, nFlags);
    if (found < 0)
        return FALSE;
    Entry& entry = m_entries[std::size_t(found)];
    entry.flags = (nFlags & ~(MF_BYPOSITION | MF_POPUP)) | (entry.sub ? MF_POPUP : 0u);
    if (!entry.sub)
        entry.id = nIDNewItem;
    entry.text = lpszNewItem != nullptr ? lpszNewItem : "";
    return TRUE;
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    const int found = Find(nIDItem, nFlags);
    rString = found < 0 ? "" : m_entries[std::size_t(found)].text.c_str();
    return found < 0 ? 0 : int(m_entries[std::size_t(found)].text.size());
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const
{
    const int found = Find(nID, nFlags);
    return found < 0 ? 0xFFFFFFFFu : m_entries[std::size_t(found)].flags;
}

UINT CMenu::GetMenuItemID(int nPos) const
{
    if (nPos < 0 || std::size_t(nPos) >= m_entries.size())
        return 0;
    const Entry& entry = m_entries[std::size_t(nPos)];
    return entry.sub ? 0xFFFFFFFFu : UINT(entry.id);
}

CMenu* CMenu::GetSubMenu(int nPos) const
{
    if (nPos < 0 || std::size_t(nPos) >= m_entries.size())
        return nullptr;
    return m_entries[std::size_t(nPos)].sub.get();
}

namespace
{
// Builds the toolkit menu; each command entry gets the next wx id from base on, and ids
// records which command that wx id stands for.
wxMenu* Build(const CMenu& menu, int base, std::vector<UINT_PTR>& ids)
{
    auto* out = new wxMenu;
    for (const CMenu::Entry& entry : menu.GetEntries())
    {
        const wxString text = wxString::FromUTF8(entry.text);
        if (entry.flags & MF_SEPARATOR)
        {
            out->AppendSeparator();
            continue;
        }
        if (entry.sub)
        {
            out->AppendSubMenu(Build(*entry.sub, base, ids), text);
            continue;
        }
        const int wxId = base + int(ids.size());
        ids.push_back(entry.id);
        wxMenuItem* item =
            (entry.flags & MF_CHECKED) ? out->AppendCheckItem(wxId, text) : out->Append(wxId, text);
        if (entry.flags & MF_CHECKED)
            item->Check(true);
        if (entry.flags & (MF_GRAYED | MF_DISABLED))
            item->Enable(false);
    }
    return out;
}

zr::PopupMenuHandler& PopupHandler()
{
    static zr::PopupMenuHandler handler = nullptr;
    return handler;
}

std::map<const CWnd*, CMenu*>& WindowMenus()
{
    static std::map<const CWnd*, CMenu*> menus;
    return menus;
}
} // namespace

wxMenu* ToWxMenu(const CMenu& menu, int base)
{
    std::vector<UINT_PTR> ids;
    return Build(menu, base, ids);
}

wxMenuBar* ToWxMenuBar(const CMenu& menu, int base, std::vector<UINT_PTR>* ids)
{
    std::vector<UINT_PTR> built;
    auto* bar = new wxMenuBar;
    for (const CMenu::Entry& entry : menu.GetEntries())
        if (entry.sub)
            bar->Append(Build(*entry.sub, base, built), wxString::FromUTF8(entry.text));
    if (ids != nullptr)
        *ids = std::move(built);
    return bar;
}

CMenu* GetWindowMenu(const CWnd* pWnd)
{
    const auto found = WindowMenus().find(pWnd);
    return found == WindowMenus().end() ? nullptr : found->second;
}

void SetWindowMenu(const CWnd* pWnd, CMenu* pMenu)
{
    if (pMenu == nullptr)
        WindowMenus().erase(pWnd);
    else
        WindowMenus()[pWnd] = pMenu;
}

zr::PopupMenuHandler zr::SetPopupMenuHandler(PopupMenuHandler handler)
{
    return std::exchange(PopupHandler(), handler);
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd)
{
    const zr::PopupMenuHandler handler = PopupHandler();
    if (pWnd == nullptr || m_entries.empty() || (pWnd->m_pWxWindow == nullptr && !handler))
        return FALSE;
    // A frame fills the entries' states from its routing first, as for its menu bar.
    if (auto* frame = dynamic_cast<CFrameWnd*>(pWnd); frame != nullptr && !(nFlags & TPM_NONOTIFY))
        frame->OnInitMenuPopup(this, 0, FALSE);
    UINT_PTR id = 0;
    if (handler)
        id = handler(*this, nFlags);
    else
    {
        wxWindow* window = pWnd->m_pWxWindow;
        // wx ids start above the toolkit's reserved ones; the entry's order maps back.
        const int base = wxID_HIGHEST + 1;
        std::vector<UINT_PTR> ids;
        std::unique_ptr<wxMenu> menu(Build(*this, base, ids));
        const wxPoint at = window->ScreenToClient(wxPoint(x, y));
        const int chosen = window->GetPopupMenuSelectionFromUser(*menu, at);
        if (chosen != wxID_NONE && chosen >= base && chosen < base + int(ids.size()))
            id = ids[std::size_t(chosen - base)];
    }
    if (id == 0)
        return 0;
    if (nFlags & TPM_RETURNCMD)
        return static_cast<BOOL>(id);
    pWnd->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
    return TRUE;
}
