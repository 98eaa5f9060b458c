// The browser pane base: showing and hiding the pane.
#include "ZRBrowserBase.h"

#include "GuiTypes.h"

void ZRBrowserBase::Show(bool show, bool force, bool activate)
{
    if (!show)
    {
        if ((force || IsFloating()) && GetSafeHwnd() != nullptr)
            ShowWindow(SW_HIDE);
        return;
    }
    if (GetSafeHwnd() != nullptr)
        ShowWindow(SW_SHOW);
    if (activate)
        SetFocusTree();
}
