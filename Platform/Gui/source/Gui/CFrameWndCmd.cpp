// The frame's command routing and the passes that bring command items up to date.
#include "CFrameWnd.h"

#include "CCmdUI.h"
#include "CMenu.h"
#include "CView.h"
#include "CWinApp.h"
#include "CmdUIElement.h"

#include <algorithm>

namespace
{
// The state query of one menu entry, applied to the entry as the handler sets it.
class FrameMenuCmdUI : public CCmdUI
{
public:
    void Enable(BOOL bOn) override
    {
        CCmdUI::Enable(bOn);
        m_pMenu->EnableMenuItem(m_nIndex, MF_BYPOSITION | (bOn ? MF_ENABLED : MF_GRAYED));
    }
    void SetCheck(int nCheck) override
    {
        CCmdUI::SetCheck(nCheck);
        m_pMenu->CheckMenuItem(m_nIndex, MF_BYPOSITION | (nCheck != 0 ? MF_CHECKED : 0u));
    }
    void SetText(LPCTSTR lpszText) override
    {
        CCmdUI::SetText(lpszText);
        const UINT flags = m_pMenu->GetMenuState(m_nIndex, MF_BYPOSITION);
        m_pMenu->ModifyMenu(m_nIndex, MF_BYPOSITION | flags, m_nID, lpszText);
    }
};

void UpdateFrameMenu(CMenu& menu, CCmdTarget* target)
{
    FrameMenuCmdUI state;
    state.m_pMenu = &menu;
    state.m_nIndexMax = menu.GetMenuItemCount();
    for (UINT index = 0; index < state.m_nIndexMax; ++index)
    {
        if (CMenu* sub = menu.GetSubMenu(int(index)))
        {
            UpdateFrameMenu(*sub, target);
            continue;
        }
        if (menu.GetMenuState(index, MF_BYPOSITION) & MF_SEPARATOR)
            continue;
        state.m_nIndex = index;
        state.m_nID = menu.GetMenuItemID(int(index));
        state.DoUpdate(target, TRUE);
    }
}
} // namespace

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    CFrameWnd* active = GetActiveFrame();
    CView* view = active != nullptr ? active->GetActiveView() : nullptr;
    if (view == nullptr)
        view = GetActiveView();
    if (view != nullptr && view->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (active != nullptr && active != this &&
        active->CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* app = AfxGetApp();
    return app != nullptr && app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CFrameWnd::AddCmdUIElement(zr::CmdUIElement* pElement)
{
    if (pElement != nullptr && std::find(m_cmdUIElements.begin(), m_cmdUIElements.end(),
                                         pElement) == m_cmdUIElements.end())
        m_cmdUIElements.push_back(pElement);
}

void CFrameWnd::RemoveCmdUIElement(zr::CmdUIElement* pElement)
{
    std::erase(m_cmdUIElements, pElement);
}

void CFrameWnd::OnIdleUpdateCmdUI()
{
    SyncMenuBar();
    // A copy: an element's update may add or remove elements.
    const std::vector<zr::CmdUIElement*> elements = m_cmdUIElements;
    for (zr::CmdUIElement* element : elements)
        if (std::find(m_cmdUIElements.begin(), m_cmdUIElements.end(), element) !=
            m_cmdUIElements.end())
            element->UpdateCmdUI(this, TRUE);
}

void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL bSysMenu)
{
    if (pPopupMenu != nullptr && !bSysMenu)
        UpdateFrameMenu(*pPopupMenu, this);
}

BOOL CFrameWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_IDLEUPDATECMDUI)
    {
        OnIdleUpdateCmdUI();
        if (pResult != nullptr)
            *pResult = 0;
        return TRUE;
    }
    if (CWnd::OnWndMsg(message, wParam, lParam, pResult))
        return TRUE;
    if (message == WM_INITIALUPDATE)
    {
        // A frame passes the first update on to its views (one may go while another updates).
        const std::vector<CView*> views = m_frameViews;
        for (CView* view : views)
        {
            if (std::find(m_frameViews.begin(), m_frameViews.end(), view) != m_frameViews.end() &&
                view->GetSafeHwnd() != nullptr)
                ::SendMessage(view->GetSafeHwnd(), WM_INITIALUPDATE, 0, 0);
        }
        if (pResult != nullptr)
            *pResult = 0;
        return TRUE;
    }
    return FALSE;
}
