// The main frame: window set-up, status bar and texts, the tool's dialog bar and the object
// bar, and the drag messages.
#include "ZRBaseFrameWnd.h"

#include "CBCGPDialogBar.h"
#include "CBCGPKeyboardManager.h"
#include "CBCGPToolBar.h"
#include "CCmdUI.h"
#include "InputApi.h"
#include "RegistryInfo.h"
#include "ZRBaseApplication.h"
#include "ZRProcBase.h"
#include "ZRProcManager.h"
#include "ZRString.h"

#include <cstdio>
#include <vector>

IMPLEMENT_DYNAMIC(ZRBaseFrameWnd, CBCGPMDIFrameWnd)

BEGIN_MESSAGE_MAP(ZRBaseFrameWnd, CBCGPMDIFrameWnd)
ON_COMMAND(ID_VIEW_STATUS_BAR, &ZRBaseFrameWnd::OnViewStatusBar)
ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, &ZRBaseFrameWnd::OnUpdateViewStatusBar)
ON_COMMAND(ID_STATUSBAR_PROGRESS_CANCEL, &ZRBaseFrameWnd::OnProgressCancel)
END_MESSAGE_MAP()

namespace
{
const char kControlBarsKey[] = "Velmora\\Settings\\ControlBars";
const char kWorkspaceKey[] = "Velmora\\BCGWorkSpace";

// The status bar's panes right of the prompt: id and width template length.
struct StatusPaneSpec
{
    UINT id;
    int width;
};
const StatusPaneSpec kRightPanes[] = {{32941, 0},  {32942, 0},  {32943, 0},
                                      {32947, 10}, {32948, 30}, {32949, 30},
                                      {32945, 10}, {32946, 10}, {32944, 5}};

CBCGPRibbonStatusBarPane* MakeTextPane(UINT id, int width)
{
    auto* pane = new CBCGPRibbonStatusBarPane(id, "", TRUE, nullptr,
                                              std::string(size_t(width), 'X').c_str());
    return pane;
}

ZRString PaneLabel(UINT id)
{
    return ZRString(id);
}

bool IsRealWindow(const CWnd* wnd)
{
    return wnd != nullptr && wnd->GetSafeHwnd() != nullptr && ::IsWindow(wnd->GetSafeHwnd());
}

ZRProcBase* RunningTool()
{
    ZRProcManager* manager = ZRProcMgr();
    return manager != nullptr ? manager->GetActiveProc() : nullptr;
}
} // namespace

ZRBaseFrameWnd::ZRBaseFrameWnd() : ZRDragController(this)
{
    m_pPreviousProgressHost = zr::SetProgressBarExHost(&m_progressHost);
}

ZRBaseFrameWnd::~ZRBaseFrameWnd()
{
    if (zr::GetProgressBarExHost() == &m_progressHost)
        zr::SetProgressBarExHost(m_pPreviousProgressHost);
    if (g_pKeyboardManager != nullptr)
        g_pKeyboardManager->RemoveFrame(this);
    if (CBCGPToolBar::GetUserImages() == &m_UserImages)
        CBCGPToolBar::SetUserImages(nullptr);
}

BOOL ZRBaseFrameWnd::GotoCatalog(const CString&, const CString&, const CString&)
{
    return FALSE;
}

bool ZRBaseFrameWnd::AddCmdTarget(CCmdTarget* target)
{
    for (CCmdTarget* known : m_arrCmdTargets)
    {
        if (known == target)
            return false;
    }
    m_arrCmdTargets.push_back(target);
    return true;
}

bool ZRBaseFrameWnd::RemoveCmdTarget(CCmdTarget* target)
{
    for (auto it = m_arrCmdTargets.begin(); it != m_arrCmdTargets.end(); ++it)
    {
        if (*it == target)
        {
            m_arrCmdTargets.erase(it);
            return true;
        }
    }
    return false;
}

bool ZRBaseFrameWnd::IsPopupCommandEnabled(UINT id) const
{
    const auto it = m_mapPopupCommands.find(id);
    return it != m_mapPopupCommands.end() && it->second;
}

int ZRBaseFrameWnd::OnCreate(CREATESTRUCT*)
{
    m_wndRibbonBar.EnableCustomization(0);
    if (!m_wndRibbonBar.Create(this, WS_CHILD | WS_VISIBLE | 0x2800u, ID_VIEW_RIBBON_BAR))
        return 0;
    RegistryInfo registry;
    CString userImages;
    registry.GetValue(kControlBarsKey, "UserImages", userImages, "", true);
    CBCGPToolBar::SetSizes(SIZE{30, 28}, SIZE{24, 22});
    m_UserImages.SetImageSize(SIZE{24, 22});
    if (!userImages.IsEmpty() && m_UserImages.Load(userImages))
        CBCGPToolBar::SetUserImages(&m_UserImages);
    CreateStatusBar();
    EnableDocking(CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT);
    bool enableMinimize = false;
    registry.GetValue(kControlBarsKey, "EnableRibbonMinimize", enableMinimize, false, true);
    if (!enableMinimize)
    {
        // A ribbon stored as minimised opens expanded.
        registry.DeleteValue("Velmora\\BCGWorkSpace\\BCGRibbonBar-59398", "IsMinimized");
    }
    m_dockManager.SetDockMode(BCGP_DT_SMART, 0);
    InitToolBars();
    RecalcLayout();
    RedrawWindow(nullptr, nullptr, 0x585);
    return 0;
}

void ZRBaseFrameWnd::OnClose()
{
    SetActiveView(nullptr, FALSE);
    if (auto* app = dynamic_cast<CBCGPWorkspace*>(AfxGetApp()))
        app->OnClosingMainFrame(this);
    DestroyWindow();
}

void ZRBaseFrameWnd::OnSize(UINT, int, int)
{
    RecalcLayout();
}

namespace
{
ZRBaseFrameWnd::DpiScaleFunction g_dpiScale = nullptr;
} // namespace

ZRBaseFrameWnd::DpiScaleFunction ZRBaseFrameWnd::SetDpiScaleFunction(DpiScaleFunction function)
{
    const DpiScaleFunction before = g_dpiScale;
    g_dpiScale = function;
    return before;
}

double ZRBaseFrameWnd::GetDpiScale()
{
    return g_dpiScale != nullptr ? g_dpiScale() : zr::SystemDpiScale();
}

bool ZRBaseFrameWnd::IsHighDPI()
{
    RegistryInfo registry;
    bool force = false;
    bool high = false;
    registry.GetValue(kControlBarsKey, "ForceDPIMode", force, false, true);
    registry.GetValue(kControlBarsKey, "HighDPIMode", high, false, true);
    if (force)
        return high;
    // 200 % and more take the normal pictures drawn twice as large, as 100 % does.
    const double scale = GetDpiScale();
    return scale > 1.0 && scale < 2.0;
}

bool ZRBaseFrameWnd::InitToolBars()
{
    RecalcLayout();
    return true;
}

bool ZRBaseFrameWnd::CreateStatusBar()
{
    if (m_wndStatusBar.GetSafeHwnd() == nullptr &&
        !m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | 0x8200u, ID_VIEW_STATUS_BAR))
        return false;
    m_wndStatusBar.RemoveAll();
    m_wndStatusBar.AddElement(MakeTextPane(ID_STATUSBAR_PANE_PROMPT, 255),
                              PaneLabel(ID_STATUSBAR_PANE_PROMPT));
    for (const StatusPaneSpec& spec : kRightPanes)
        m_wndStatusBar.AddExtendedElement(MakeTextPane(spec.id, spec.width), PaneLabel(spec.id));
    auto* animation = new CBCGPRibbonStatusBarPane(ID_STATUSBAR_PANE_ANIMATION, "", TRUE);
    animation->SetAnimationList(3955, 16, 0xC0C0C0);
    m_wndStatusBar.AddExtendedElement(animation, PaneLabel(ID_STATUSBAR_PANE_ANIMATION));
    m_wndStatusBar.RecalcLayout();
    return true;
}

bool ZRBaseFrameWnd::ShowStatusBar(int show)
{
    if (m_wndStatusBar.GetSafeHwnd() == nullptr && !CreateStatusBar())
        return false;
    ShowControlBar(&m_wndStatusBar, show != 0, FALSE, show != 0);
    RegistryInfo registry;
    registry.SetValue(kWorkspaceKey, "Status", show);
    return true;
}

void ZRBaseFrameWnd::OnViewStatusBar()
{
    if (m_wndStatusBar.GetSafeHwnd() != nullptr)
    {
        const bool visible = (m_wndStatusBar.m_pWxWindow != nullptr)
                                 ? m_wndStatusBar.IsWindowVisible() != FALSE
                                 : (m_wndStatusBar.GetStyle() & WS_VISIBLE) != 0;
        ShowStatusBar(visible ? 0 : 1);
        return;
    }
    ShowStatusBar(1);
}

void ZRBaseFrameWnd::OnUpdateViewStatusBar(CCmdUI* pCmdUI)
{
    const bool shown =
        m_wndStatusBar.GetSafeHwnd() != nullptr &&
        (m_wndStatusBar.m_pWxWindow != nullptr ? m_wndStatusBar.IsWindowVisible() != FALSE
                                               : (m_wndStatusBar.GetStyle() & WS_VISIBLE) != 0);
    pCmdUI->SetCheck(shown ? 1 : 0);
}

void ZRBaseFrameWnd::GetMessageString(UINT nID, CString& rMessage) const
{
    if (nID == 0xE001)
    {
        if (ZRProcBase* tool = RunningTool())
        {
            CString text;
            if (tool->GetMessageString(text, 0))
            {
                rMessage = text;
                return;
            }
        }
    }
    // The prompt is the part of the command's string before its tooltip.
    const ZRString text(nID);
    const int newline = text.Find('\n');
    rMessage = newline >= 0 ? text.Left(newline) : CString(text);
}

void ZRBaseFrameWnd::ShowPaneText(CBCGPRibbonStatusBarPane* pane, const std::string& text)
{
    if (pane->GetID() == ID_STATUSBAR_PANE_PROMPT)
        pane->SetAlmostLargeText("");
    pane->SetText(text.c_str());
    m_wndStatusBar.RecalcLayout();
    m_wndStatusBar.RedrawWindow(nullptr, nullptr, 0x105);
}

bool ZRBaseFrameWnd::SetMessageTextV(UINT paneId, const char* format, va_list args)
{
    char buffer[256] = {};
    if (format != nullptr)
        std::vsnprintf(buffer, sizeof buffer, format, args);
    CBCGPRibbonStatusBarPane* pane = m_wndStatusBar.FindByID(paneId);
    if (pane == nullptr)
        return false;
    if (std::string(pane->GetText()) != buffer)
        ShowPaneText(pane, buffer);
    return true;
}

bool ZRBaseFrameWnd::SetMessageText(UINT paneId, UINT formatId, ...)
{
    // The resource is the format itself: it is formatted once, with this call's arguments.
    CString format;
    format.LoadString(formatId);
    va_list args;
    va_start(args, formatId);
    const bool result = SetMessageTextV(paneId, format.GetString(), args);
    va_end(args);
    return result;
}

bool ZRBaseFrameWnd::SetMessageText(UINT paneId, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const bool result = SetMessageTextV(paneId, format, args);
    va_end(args);
    return result;
}

std::string ZRBaseFrameWnd::GetMessageText(UINT paneId) const
{
    const CBCGPRibbonStatusBarPane* pane = m_wndStatusBar.FindByID(paneId);
    return pane != nullptr ? std::string(pane->GetText()) : std::string();
}

LRESULT ZRBaseFrameWnd::OnSetMessageString(WPARAM wParam, LPARAM lParam)
{
    const UINT previous = m_nIDLastMessage;
    CString text;
    if (lParam != 0)
        text = reinterpret_cast<const char*>(lParam);
    else if (wParam != 0)
        GetMessageString(UINT(wParam), text);
    text.Replace('\r', ' ');
    if (CBCGPRibbonStatusBarPane* pane = m_wndStatusBar.GetElement(0);
        pane != nullptr && text != pane->GetText())
        ShowPaneText(pane, text.GetString());
    m_nIDLastMessage = UINT(wParam);
    m_nIDTracking = UINT(wParam);
    return LRESULT(previous);
}

void ZRBaseFrameWnd::SetAppTitle(UINT nStringId)
{
    m_strTitle = ZRString(nStringId);
    SetWindowText(m_strTitle);
}

void ZRBaseFrameWnd::StartStatusBarProgressAnimation(int on)
{
    CBCGPRibbonStatusBarPane* pane = m_wndStatusBar.FindByID(ID_STATUSBAR_PANE_ANIMATION);
    if (pane == nullptr)
        return;
    if (on && !pane->IsAnimation())
        pane->StartAnimation(500, UINT(-1));
    else if (!on && pane->IsAnimation())
        pane->StopAnimation();
}

void ZRBaseFrameWnd::SetStatusBarProgressAnimationTooltip(const ZRString& text)
{
    if (CBCGPRibbonStatusBarPane* pane = m_wndStatusBar.FindByID(ID_STATUSBAR_PANE_ANIMATION))
        pane->SetToolTipText(text);
}

void ZRBaseFrameWnd::UpdateDialogBar(CWnd* bar)
{
    if (bar == m_pDialogBar)
        return;
    const BOOL recalcBefore = CBCGPDockManager::m_bDisableRecalcLayout;
    CBCGPDockManager::m_bDisableRecalcLayout = TRUE;
    const HWND focus = ::GetFocus();
    bool changed = false;
    if (auto* current = dynamic_cast<CBCGPDialogBar*>(m_pDialogBar); IsRealWindow(current))
    {
        // The hidden bar leaves the layout: its tool may destroy it at any time.
        if (const CBCGPDockManager::DockedPane* docked = m_dockManager.FindDocked(current))
            m_rectDialogBar = docked->rect;
        m_dockManager.RemoveControlBar(current);
        current->ShowWindow(SW_HIDE);
        changed = true;
    }
    else if (m_pDialogBar != nullptr)
    {
        m_dockManager.RemoveControlBar(static_cast<CBCGPDialogBar*>(m_pDialogBar));
    }
    auto* next = dynamic_cast<CBCGPDialogBar*>(bar);
    if (next != nullptr)
    {
        if (m_rectDialogBar.left == 0 && m_rectDialogBar.top == 0 && m_rectDialogBar.right == 0 &&
            m_rectDialogBar.bottom == 0)
            m_rectDialogBar = RECT{0, 600, 200, 900};
        next->SetControlBarStyle(1);
        next->EnableDocking(CBRS_ALIGN_ANY);
        next->ShowWindow(SW_SHOW);
        auto* objectBar = dynamic_cast<CBCGPDialogBar*>(m_pObjectBar);
        if (objectBar != nullptr && m_dockManager.FindDocked(objectBar) != nullptr)
        {
            const BOOL objectVisible = objectBar->IsWindowVisible();
            m_dockManager.ShowControlBar(objectBar, TRUE);
            m_dockManager.DockToBar(next, objectBar, CBRS_ALIGN_BOTTOM, &m_rectDialogBar);
            m_dockManager.EnableDefaultSlider(objectBar, FALSE);
            m_dockManager.ShowControlBar(objectBar, objectVisible);
        }
        else
        {
            m_dockManager.DockControlBar(next, AFX_IDW_DOCKBAR_LEFT, &m_rectDialogBar);
        }
        next->SetControlBarStyle(0);
        changed = true;
    }
    if (focus != nullptr && ::IsWindow(focus))
        ::SetFocus(focus);
    CBCGPDockManager::m_bDisableRecalcLayout = recalcBefore;
    if (changed && next != nullptr)
    {
        AdjustDockingLayout();
        RecalcLayout();
    }
    m_pDialogBar = bar;
}

void ZRBaseFrameWnd::UpdateObjectBar(CWnd* bar)
{
    if (bar == m_pObjectBar)
        return;
    auto* current = dynamic_cast<CBCGPDialogBar*>(m_pObjectBar);
    const bool wasVisible = IsRealWindow(current) && current->IsWindowVisible();
    const BOOL recalcBefore = CBCGPDockManager::m_bDisableRecalcLayout;
    CBCGPDockManager::m_bDisableRecalcLayout = TRUE;
    const HWND focus = ::GetFocus();
    bool changed = false;
    if (IsRealWindow(current))
    {
        if (const CBCGPDockManager::DockedPane* docked = m_dockManager.FindDocked(current))
            m_rectObjectBar = docked->rect;
        m_dockManager.RemoveControlBar(current);
        current->ShowWindow(SW_HIDE);
        changed = true;
    }
    else if (current != nullptr)
    {
        m_dockManager.RemoveControlBar(current);
    }
    auto* next = dynamic_cast<CBCGPDialogBar*>(bar);
    if (next != nullptr)
    {
        next->EnableDocking(CBRS_ALIGN_ANY);
        next->SetControlBarStyle(5);
        next->ShowWindow(SW_SHOW);
        m_dockManager.DockControlBar(next, AFX_IDW_DOCKBAR_LEFT, &m_rectObjectBar);
        auto* dialogBar = dynamic_cast<CBCGPDialogBar*>(m_pDialogBar);
        if (IsRealWindow(dialogBar))
        {
            const BOOL dialogVisible = dialogBar->IsWindowVisible();
            m_dockManager.DockToBar(dialogBar, next, CBRS_ALIGN_BOTTOM, &m_rectDialogBar);
            m_dockManager.EnableDefaultSlider(next, FALSE);
            m_dockManager.ShowControlBar(dialogBar, dialogVisible);
        }
        m_dockManager.ShowControlBar(next, wasVisible);
        next->SetControlBarStyle(0);
        changed = true;
    }
    if (focus != nullptr && ::IsWindow(focus))
        ::SetFocus(focus);
    CBCGPDockManager::m_bDisableRecalcLayout = recalcBefore;
    if (changed)
    {
        AdjustDockingLayout();
        RecalcLayout();
    }
    m_pObjectBar = bar;
}

BOOL ZRBaseFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (DragTranslateMessage(pMsg) != 0)
        return TRUE;
    return CBCGPMDIFrameWnd::PreTranslateMessage(pMsg);
}

LRESULT ZRBaseFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_MOUSEMOVE:
    case WM_LBUTTONUP:
    {
        POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ClientToScreen(m_hWnd, &point);
        if (message == WM_MOUSEMOVE)
            OnDrag(UINT(wParam), CPoint(point.x, point.y));
        else if (IsDragging())
            OnDrop(UINT(wParam), CPoint(point.x, point.y));
        break;
    }
    case WM_CAPTURECHANGED:
        if (IsDragging())
            OnLooseCapture();
        break;
    case WM_SETMESSAGESTRING:
        return OnSetMessageString(wParam, lParam);
    case ZR_WM_PROGRESSBAR_CREATE:
        return OnProgressBarCreate(wParam, lParam);
    case ZR_WM_PROGRESSBAR_SET:
        return OnProgressBarSet(wParam, lParam);
    case ZR_WM_PROGRESSBAR_GET:
        return OnProgressBarGet(wParam, lParam);
    case ZR_WM_PROGRESSBAR_STEP:
        return OnProgressBarStep(wParam, lParam);
    case ZR_WM_PROGRESSBAR_DESTROY:
        return OnProgressBarDestroy(wParam, lParam);
    case ZR_WM_PROGRESSBAR_CANRETHROW:
        return OnProgressBarCanReThrow(wParam, lParam);
    case ZR_WM_PROGRESSBAR_ENABLE:
        return OnProgressBarEnable(wParam, lParam);
    case ZR_WM_PROGRESSBAR_ISENABLED:
        return OnProgressBarIsEnabled(wParam, lParam);
    default:
        if (message == BCGM_ON_PRESS_CLOSE_BUTTON)
            return 0;
        break;
    }
    return CBCGPMDIFrameWnd::WindowProc(message, wParam, lParam);
}

BOOL ZRBaseFrameWnd::OnCloseMiniFrame(CWnd* pWnd)
{
    return CBCGPMDIFrameWnd::OnCloseMiniFrame(pWnd);
}
