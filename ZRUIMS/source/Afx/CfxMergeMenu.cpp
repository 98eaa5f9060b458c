// CfxMergeMenu: joining popups by name and keeping the window and help menus last.
#include "CfxMergeMenu.h"

#include "CMenu.h"

#include <string>

namespace
{
std::string WithoutAmpersands(const CString& text)
{
    std::string out;
    for (const char* p = text; *p != '\0'; ++p)
        if (*p != '&')
            out += *p;
    return out;
}
} // namespace

bool CfxMergeMenu(CMenu* destination, const CMenu* added, bool topLevel)
{
    if (destination == nullptr || added == nullptr)
        return false;
    const int n = int(added->GetMenuItemCount());
    int d = int(destination->GetMenuItemCount());
    if (n == 0)
        return true;
    if (!topLevel && d > 0)
    {
        if (!destination->AppendMenu(MF_SEPARATOR))
            return false;
        ++d;
    }
    for (int i = 0; i < n; ++i)
    {
        CString text;
        added->GetMenuString(UINT(i), text, MF_BYPOSITION);
        if (CMenu* sub = added->GetSubMenu(i))
        {
            int insertAt = d;
            if (topLevel)
            {
                const std::string name = WithoutAmpersands(text);
                int lastMenus = -1;
                bool joined = false;
                for (int j = 0; j < d; ++j)
                {
                    CString existing;
                    destination->GetMenuString(UINT(j), existing, MF_BYPOSITION);
                    const std::string plain = WithoutAmpersands(existing);
                    CMenu* target = destination->GetSubMenu(j);
                    if (plain == name && target != nullptr)
                    {
                        if (!CfxMergeMenu(target, sub, false))
                            return false;
                        joined = true;
                        break;
                    }
                    if (lastMenus < 0 && (plain == "Window" || plain == "?" || plain == "Help"))
                        lastMenus = j;
                }
                if (joined)
                    continue;
                if (lastMenus >= 0)
                    insertAt = lastMenus;
            }
            CMenu popup;
            if (!popup.CreatePopupMenu() || !CfxMergeMenu(&popup, sub, false))
                return false;
            HMENU handle = popup.Detach();
            if (!destination->InsertMenu(UINT(insertAt), MF_BYPOSITION | MF_POPUP,
                                         reinterpret_cast<UINT_PTR>(handle), text))
            {
                delete handle;
                return false;
            }
            ++d;
            continue;
        }
        const UINT flags = added->GetMenuState(UINT(i), MF_BYPOSITION);
        if (!destination->AppendMenu(flags, added->GetMenuItemID(i), text))
            return false;
        ++d;
    }
    return true;
}
