// CCmdUI: the object of a command-state query, through which a handler enables or checks the
// user-interface item of a command.
#pragma once

#include "PlatformMsgExport.h"
#include "WinTypes.h"

// The query for one command id. The base records what the handler set; menus, tool bars and
// ribbons derive from it to apply the state to their item.
class PLATFORM_MSG_API CCmdUI
{
public:
    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE)
    {
        m_bEnabled = bOn;
        m_bEnableChanged = TRUE;
    }
    virtual void SetCheck(int nCheck = 1) { m_nCheck = nCheck; }

    UINT m_nID = 0;
    BOOL m_bEnabled = TRUE;
    BOOL m_bEnableChanged = FALSE;
    int m_nCheck = 0;
};

// The handler information of a command query (the handler's target); unused here beyond
// being passed on.
struct AFX_CMDHANDLERINFO;
