// CBCGPDialogBar: the UI pack's docking pane whose contents come from a dialog layout.
#pragma once

#include "CSize.h"
#include "ControlTypes.h"
#include "PlatformPackExport.h"

class CFrameWnd;

// Docking sides of a pane (EnableDocking) and the pane's own styles.
#define CBRS_ALIGN_LEFT 0x1000u
#define CBRS_ALIGN_TOP 0x2000u
#define CBRS_ALIGN_RIGHT 0x4000u
#define CBRS_ALIGN_BOTTOM 0x8000u
#define CBRS_ALIGN_ANY 0xF000u

// A pane on a wx panel, a child of the parent's wx window, whose controls are the "DIALOG"
// layout of its template (an XRC object named by the template number whose controls are named
// by their ids; a dialog object is laid out as a panel). The frame docks it (the main frame's
// pane manager); until then it is a plain child window. Clicks of its buttons reach it as
// WM_COMMAND (BN_CLICKED) with the button's id.
class PLATFORM_PACK_API CBCGPDialogBar : public CWnd
{
    DECLARE_DYNAMIC(CBCGPDialogBar)

public:
    CBCGPDialogBar();
    ~CBCGPDialogBar() override;

    // Makes the pane (hidden unless dwStyle has WS_VISIBLE) with the layout of nIDTemplate,
    // sized to the layout; FALSE when the parent has no window, the pane exists already or no
    // module has a layout that reads.
    BOOL Create(LPCTSTR lpszWindowName, CWnd* pParentWnd, BOOL bHasGripper, UINT nIDTemplate,
                UINT nStyle, UINT nID, DWORD dwTabbedStyle = 32, DWORD dwControlBarStyle = 1);
    BOOL DestroyWindow() override;

    void SetBorders(int cxLeft = 0, int cyTop = 0, int cxRight = 0, int cyBottom = 0);
    void EnableDocking(DWORD dwDockStyle) { m_dwEnabledAlignment = dwDockStyle & CBRS_ALIGN_ANY; }
    DWORD GetEnabledAlignment() const { return m_dwEnabledAlignment; }
    void SetControlBarStyle(DWORD dwNewStyle) { m_dwControlBarStyle = dwNewStyle; }
    DWORD GetControlBarStyle() const { return m_dwControlBarStyle; }
    BOOL HasGripper() const { return m_bHasGripper; }
    UINT GetTemplateID() const { return m_nIDTemplate; }
    // The size the frame gives the pane when it docks it.
    CSize m_sizeDefault;

    // Enables and checks the pane's controls against the target's command handlers; controls
    // are left enabled when the target has none (bDisableIfNoHndler FALSE).
    virtual void OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler);
    void UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
    // The context menu of the pane's caption; TRUE when handled.
    virtual BOOL OnShowControlBarMenu(CPoint point);

    // The dialog operations on the pane's buttons.
    void CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton);
    // The checked radio button between the two ids; 0 for none.
    int GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton);
    void CheckDlgButton(int nIDButton, UINT nCheck);
    // The button's check; 0 for a missing button.
    UINT IsDlgButtonChecked(int nIDButton) const;

private:
    void LeaveDockManager();

    UINT m_nIDTemplate = 0;
    BOOL m_bHasGripper = FALSE;
    DWORD m_dwEnabledAlignment = 0;
    DWORD m_dwControlBarStyle = 0;
    RECT m_borders{0, 0, 0, 0};
    DWORD m_dwTabbedStyle = 0;
};
