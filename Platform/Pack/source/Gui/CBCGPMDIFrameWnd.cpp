// The pack's MDI frame: docking through the dock manager.
#include "CBCGPMDIFrameWnd.h"

#include "CBCGPDialogBar.h"
#include "CBCGPKeyboardManager.h"
#include "WxWindowLink.h"

#include <wx/frame.h>

IMPLEMENT_DYNAMIC(CBCGPMDIFrameWnd, CMDIFrameWnd)

const UINT BCGM_ON_PRESS_CLOSE_BUTTON = RegisterWindowMessage("BCGM_ON_PRESS_CLOSE_BUTTON");

CBCGPMDIFrameWnd::CBCGPMDIFrameWnd()
{
    m_dockManager.Create(this);
}

CBCGPMDIFrameWnd::~CBCGPMDIFrameWnd() = default;

BOOL CBCGPMDIFrameWnd::Create(LPCTSTR lpszWindowName, CWnd* pParentWnd)
{
    return CMDIFrameWnd::Create(lpszWindowName, pParentWnd);
}

BOOL CBCGPMDIFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    m_dockManager.EnableDocking(dwDockStyle);
    return TRUE;
}

void CBCGPMDIFrameWnd::DockControlBar(CBCGPDialogBar* pBar, UINT nDockBarID, const RECT* lpRect)
{
    m_dockManager.DockControlBar(pBar, nDockBarID != 0 ? nDockBarID : AFX_IDW_DOCKBAR_LEFT, lpRect);
}

void CBCGPMDIFrameWnd::ShowControlBar(CWnd* pBar, BOOL bShow, BOOL bDelay, BOOL)
{
    if (pBar == nullptr)
        return;
    if (auto* pane = dynamic_cast<CBCGPDialogBar*>(pBar); pane && m_dockManager.FindDocked(pane))
    {
        m_dockManager.ShowControlBar(pane, bShow);
        return;
    }
    if (pBar->m_pWxWindow == nullptr)
    {
        // Without a window only the style keeps whether the bar is shown.
        pBar->m_dwStyle = bShow ? (pBar->m_dwStyle | WS_VISIBLE) : (pBar->m_dwStyle & ~WS_VISIBLE);
        return;
    }
    pBar->m_pWxWindow->Show(bShow != FALSE);
    if (!bDelay)
    {
        if (auto* frame = dynamic_cast<wxFrame*>(m_pWxWindow))
            frame->SendSizeEvent();
        RecalcLayout();
    }
}

void CBCGPMDIFrameWnd::AdjustDockingLayout()
{
    m_dockManager.AdjustDockingLayout();
}

BOOL CBCGPMDIFrameWnd::OnCloseMiniFrame(CWnd*)
{
    return TRUE;
}

BOOL CBCGPMDIFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    return g_pKeyboardManager != nullptr && pMsg != nullptr &&
           g_pKeyboardManager->TranslateAccelerator(this, pMsg);
}

void CBCGPMDIFrameWnd::SaveBarsState(LPCTSTR) {}

void CBCGPMDIFrameWnd::LoadBarsState(LPCTSTR) {}

void CBCGPMDIFrameWnd::RecalcLayout(BOOL bNotify)
{
    if (CBCGPDockManager::m_bDisableRecalcLayout)
        return;
    CMDIFrameWnd::RecalcLayout(bNotify);
}
