// CMenu: the entries of a popup menu and their display as a wx menu.
#include "CMenu.h"

#include <wx/menu.h>
#include <wx/window.h>

BOOL CMenu::CreatePopupMenu()
{
    m_entries.clear();
    m_bCreated = true;
    return TRUE;
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem)
{
    if (!m_bCreated)
        return FALSE;
    m_entries.push_back(Entry{nFlags, nIDNewItem, lpszNewItem != nullptr ? lpszNewItem : ""});
    return TRUE;
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd)
{
    if (pWnd == nullptr || pWnd->m_pWxWindow == nullptr || m_entries.empty())
        return FALSE;
    wxWindow* window = pWnd->m_pWxWindow;
    wxMenu menu;
    // wx ids start above the toolkit's reserved ones; the entry's index maps back.
    const int base = wxID_HIGHEST + 1;
    for (std::size_t i = 0; i < m_entries.size(); ++i)
    {
        const Entry& entry = m_entries[i];
        if (entry.flags & MF_SEPARATOR)
        {
            menu.AppendSeparator();
            continue;
        }
        wxMenuItem* item = (entry.flags & MF_CHECKED)
                               ? menu.AppendCheckItem(base + int(i), wxString::FromUTF8(entry.text))
                               : menu.Append(base + int(i), wxString::FromUTF8(entry.text));
        if (entry.flags & MF_CHECKED)
            item->Check(true);
        if (entry.flags & (MF_GRAYED | MF_DISABLED))
            item->Enable(false);
    }
    const wxPoint at = window->ScreenToClient(wxPoint(x, y));
    const int chosen = window->GetPopupMenuSelectionFromUser(menu, at);
    if (chosen == wxID_NONE || chosen < base || chosen >= base + int(m_entries.size()))
        return 0;
    const UINT_PTR id = m_entries[chosen - base].id;
    if (nFlags & TPM_RETURNCMD)
        return static_cast<BOOL>(id);
    pWnd->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
    return TRUE;
}
