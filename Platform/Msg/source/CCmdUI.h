// CCmdUI: the object of a command-state query, through which a handler enables, checks or
// relabels the user-interface item of a command.
#pragma once

#include "CCmdTarget.h"
#include "CString.h"
#include "PlatformMsgExport.h"
#include "WinTypes.h"

class CMenu;
class CWnd;

// The query for one command id. The base records what the handler set; menus, tool bars,
// ribbons and toolkit update events derive from it to apply the state to their item.
// DoUpdate routes the query through a target (usually the main frame): an item whose command
// has an update handler gets that handler's state; an item of a command that no target
// handles is disabled when asked to be.
class PLATFORM_MSG_API CCmdUI
{
public:
    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    // 0 unchecked, 1 checked, 2 indeterminate.
    virtual void SetCheck(int nCheck = 1);
    // A check in the form of a radio mark; recorded as a check here.
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCTSTR lpszText);
    // Called by an update handler that wants later targets of the routing to be asked too.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Asks pTarget's routing for the state of m_nID (CN_UPDATE_COMMAND_UI with this object).
    // When no update handler answers and bDisableIfNoHndler is set, the item is enabled
    // exactly when a command handler for the id exists somewhere in the routing. TRUE when an
    // update handler answered.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

    UINT m_nID = 0;
    // Position of the item in its menu or bar, and the number of items there.
    UINT m_nIndex = 0;
    UINT m_nIndexMax = 0;
    // The menu of a menu item, the popup a popup entry opens, or the window of a bar's item.
    CMenu* m_pMenu = nullptr;
    CMenu* m_pSubMenu = nullptr;
    CWnd* m_pOther = nullptr;

    // What the handlers set, for items that apply it later and for callers that read it.
    BOOL m_bEnabled = TRUE;
    BOOL m_bEnableChanged = FALSE;
    int m_nCheck = 0;
    BOOL m_bCheckChanged = FALSE;
    CString m_strText;
    BOOL m_bTextChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;
};
