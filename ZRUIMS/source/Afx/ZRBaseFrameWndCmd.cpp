// The main frame's command routing: extra targets, popup commands and the tool gate.
#include "ZRBaseFrameWnd.h"

#include "CCmdUI.h"
#include "ZRBaseApplication.h"
#include "ZRProcBase.h"
#include "ZRProcManager.h"

BOOL ZRBaseFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // A target may remove itself while it handles the command: walk a copy.
    const std::vector<CCmdTarget*> targets = m_arrCmdTargets;
    for (CCmdTarget* target : targets)
    {
        if (target != nullptr && target->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
    }

    if (const auto it = m_mapPopupCommands.find(nID); it != m_mapPopupCommands.end())
    {
        if (nCode == CN_UPDATE_COMMAND_UI && pExtra != nullptr)
            static_cast<CCmdUI*>(pExtra)->Enable(it->second ? TRUE : FALSE);
        return TRUE;
    }

    if (nCode == CN_UPDATE_COMMAND_UI && pExtra != nullptr && pHandlerInfo == nullptr)
    {
        AFX_CMDHANDLERINFO info{};
        if (CBCGPMDIFrameWnd::OnCmdMsg(nID, CN_COMMAND, nullptr, &info))
        {
            // The control-bar commands keep the state they have.
            if (nID >= 0xE800 && nID <= 0xE8FF)
                return TRUE;
            ZRProcManager* manager = ZRProcMgr();
            ZRProcBase* tool = manager != nullptr ? manager->GetActiveProc() : nullptr;
            if (tool != nullptr && !tool->GetMenuStatus(nID))
            {
                static_cast<CCmdUI*>(pExtra)->Enable(FALSE);
                return TRUE;
            }
        }
    }
    return CBCGPMDIFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}
