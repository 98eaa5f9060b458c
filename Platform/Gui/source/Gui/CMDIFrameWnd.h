// CMDIFrameWnd: the frame whose client area holds MDI child frames as notebook pages, laid out
// with docking panes around it.
#pragma once

#include "CFrameWnd.h"

#include <vector>

class CMDIChildWnd;
class wxAuiManager;
class wxAuiNotebook;

// An MDI frame. A wxAuiManager lays the frame out: its centre pane is the client, a
// wxAuiNotebook with one page per child frame (the child of the selected page is the active
// one), and docking panes go around it.
class PLATFORM_GUI_API CMDIFrameWnd : public CFrameWnd
{
    DECLARE_DYNAMIC(CMDIFrameWnd)

public:
    CMDIFrameWnd();
    ~CMDIFrameWnd() override;

    // Makes the frame with its notebook client.
    BOOL Create(LPCTSTR lpszWindowName, CWnd* pParentWnd = nullptr) override;

    // The active child frame; null when there is none. pbMaximized receives FALSE.
    CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = nullptr) const;
    // Makes a child the active one (its page is selected).
    void MDIActivate(CWnd* pWndActivate);
    // The active child, or the frame itself without one.
    CFrameWnd* GetActiveFrame() override;
    BOOL DestroyWindow() override;

    // The notebook client; null while the frame has no wx window.
    wxAuiNotebook* GetClientNotebook() const { return m_pNotebook; }
    // The layout manager of the frame's panes; null while the frame has no wx window.
    wxAuiManager* GetAuiManager() const { return m_pAuiManager; }
    // Lays the panes out again after one was added, shown or hidden.
    void RecalcLayout(BOOL bNotify = TRUE) override;

    // Kept by the children: a child joins when made and leaves when it goes.
    void AddChild(CMDIChildWnd* pChild);
    void RemoveChild(CMDIChildWnd* pChild);

private:
    class NotebookEvents;
    void ReleaseNotebook();
    void ReleaseAuiManager();

    wxAuiNotebook* m_pNotebook = nullptr;
    wxAuiManager* m_pAuiManager = nullptr;
    NotebookEvents* m_pNotebookEvents = nullptr;
    std::vector<CMDIChildWnd*> m_children;
    CMDIChildWnd* m_pActiveChild = nullptr;
};
