// CBCGPMDIFrameWnd: the UI pack's MDI frame with its dock manager.
#pragma once

#include "CBCGPDockManager.h"
#include "CMDIFrameWnd.h"
#include "PlatformPackExport.h"

class CBCGPDialogBar;

// Registered message that a pane's close button sends to its frame (lParam the pane); an
// answer other than 0 keeps the pane open.
PLATFORM_PACK_API extern const UINT BCGM_ON_PRESS_CLOSE_BUTTON;

// An MDI frame whose dialog-bar panes dock through its dock manager. A status bar of the
// frame is shown and hidden through ShowControlBar as well.
class PLATFORM_PACK_API CBCGPMDIFrameWnd : public CMDIFrameWnd
{
    DECLARE_DYNAMIC(CBCGPMDIFrameWnd)

public:
    CBCGPMDIFrameWnd();
    ~CBCGPMDIFrameWnd() override;

    BOOL Create(LPCTSTR lpszWindowName, CWnd* pParentWnd = nullptr) override;

    CBCGPDockManager* GetDockManager() { return &m_dockManager; }
    BOOL EnableDocking(DWORD dwDockStyle);
    void DockControlBar(CBCGPDialogBar* pBar, UINT nDockBarID = 0, const RECT* lpRect = nullptr);
    // Shows or hides a pane or the status bar and lays the frame out (unless delayed).
    virtual void ShowControlBar(CWnd* pBar, BOOL bShow, BOOL bDelay, BOOL bActivate);
    virtual void AdjustDockingLayout();
    // Whether a floating frame may close; the base lets it.
    virtual BOOL OnCloseMiniFrame(CWnd* pWnd);
    // A message before it is dispatched: the keyboard manager's key strokes of this frame
    // become its commands. TRUE when the message was taken.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // The state of the frame's own bars in a workspace section (a key below HKEY_CURRENT_USER),
    // saved and loaded with the workspace's state; the bases keep none.
    virtual void SaveBarsState(LPCTSTR lpszSectionKey);
    virtual void LoadBarsState(LPCTSTR lpszSectionKey);
    // Lays the frame out unless the dock manager's recalculation is off.
    void RecalcLayout(BOOL bNotify = TRUE) override;

protected:
    CBCGPDockManager m_dockManager;
};
