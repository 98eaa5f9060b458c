// CMenu: a popup menu of text entries with check marks and greyed entries.
#pragma once

#include "GuiTypes.h"

#include <string>
#include <vector>

#define MF_STRING 0x0000u
#define MF_GRAYED 0x0001u
#define MF_DISABLED 0x0002u
#define MF_CHECKED 0x0008u
#define MF_SEPARATOR 0x0800u
#define TPM_LEFTALIGN 0x0000u
#define TPM_RIGHTBUTTON 0x0002u
#define TPM_RETURNCMD 0x0100u

// The entries are kept here; TrackPopupMenu shows them as a toolkit menu at a screen point
// and sends the chosen entry's id to the owner as WM_COMMAND (or, with TPM_RETURNCMD, gives it
// back instead).
class PLATFORM_GUI_API CMenu
{
public:
    struct Entry
    {
        UINT flags;
        UINT_PTR id;
        std::string text;
    };

    BOOL CreatePopupMenu();
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    UINT GetMenuItemCount() const { return static_cast<UINT>(m_entries.size()); }
    const std::vector<Entry>& GetEntries() const { return m_entries; }
    // 0 when nothing was chosen (or the id without TPM_RETURNCMD is sent).
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd);

private:
    bool m_bCreated = false;
    std::vector<Entry> m_entries;
};
