// Pack frames inside other windows: a panel with the docked bars above the client.
#include "CBCGPFrameWnd.h"

#include "CBCGPToolBar.h"
#include "WxFrameCommands.h"
#include "WxWindowLink.h"

#include <wx/panel.h>
#include <wx/sizer.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CBCGPFrameWnd, CFrameWnd)

CBCGPFrameWnd::CBCGPFrameWnd() = default;

CBCGPFrameWnd::~CBCGPFrameWnd() = default;

BOOL CBCGPFrameWnd::Create(LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                           CWnd* pParentWnd, CCreateContext* pContext)
{
    if (m_pWxWindow != nullptr || (m_hWnd != nullptr && ::IsWindow(m_hWnd)))
        return FALSE;
    m_dwStyle = dwStyle;
    m_pCreateContext = pContext;
    m_pParentWnd = pParentWnd;
    if (pParentWnd == nullptr || pParentWnd->m_pWxWindow == nullptr)
    {
        const BOOL made = CreateHandle();
        m_pCreateContext = nullptr;
        return made;
    }
    auto* panel = new wxPanel(
        pParentWnd->m_pWxWindow, wxID_ANY, wxPoint(rect.left, rect.top),
        wxSize(std::max(0, int(rect.right - rect.left)), std::max(0, int(rect.bottom - rect.top))));
    panel->SetSizer(new wxBoxSizer(wxVERTICAL));
    panel->Show((dwStyle & WS_VISIBLE) != 0);
    // The bars and the client are made while WM_CREATE is handled.
    zr::AttachWxWindow(this, panel);
    m_pCreateContext = nullptr;
    if (m_pWxWindow != panel)
        return FALSE;
    zr::BindFrameCommands(this, panel);
    if (lpszWindowName != nullptr)
        panel->SetName(wxString::FromUTF8(lpszWindowName));
    panel->Layout();
    return TRUE;
}

BOOL CBCGPFrameWnd::Create(LPCTSTR lpszWindowName, CWnd* pParentWnd)
{
    return Create(lpszWindowName, WS_CHILD | WS_VISIBLE, RECT{0, 0, 0, 0}, pParentWnd, nullptr);
}

BOOL CBCGPFrameWnd::DestroyWindow()
{
    m_bars.clear();
    return CFrameWnd::DestroyWindow();
}

int CBCGPFrameWnd::OnCreate(CREATESTRUCT*)
{
    if (m_pCreateContext != nullptr && !OnCreateClient(m_pCreateContext))
        return -1;
    return 0;
}

LRESULT CBCGPFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE)
        return OnCreate(reinterpret_cast<CREATESTRUCT*>(lParam));
    return CFrameWnd::WindowProc(message, wParam, lParam);
}

BOOL CBCGPFrameWnd::EnableDocking(DWORD dwDockStyle)
{
    m_dwDockStyle = dwDockStyle;
    return TRUE;
}

void CBCGPFrameWnd::DockControlBar(CBCGPToolBar* pBar)
{
    if (pBar == nullptr || std::find(m_bars.begin(), m_bars.end(), pBar) != m_bars.end())
        return;
    m_bars.push_back(pBar);
    wxWindow* panel = m_pWxWindow;
    if (panel == nullptr || pBar->m_pWxWindow == nullptr || panel->GetSizer() == nullptr)
        return;
    wxSizer* sizer = panel->GetSizer();
    if (sizer->GetItem(pBar->m_pWxWindow) == nullptr)
        sizer->Insert(m_bars.size() - 1, pBar->m_pWxWindow, 0, wxEXPAND);
    panel->Layout();
}

wxWindow* CBCGPFrameWnd::GetViewParent()
{
    return m_pWxWindow;
}

void CBCGPFrameWnd::RecalcLayout(BOOL)
{
    if (m_pWxWindow != nullptr)
        m_pWxWindow->Layout();
}
