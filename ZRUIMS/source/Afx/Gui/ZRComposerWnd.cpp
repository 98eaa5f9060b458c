// The plot composer's window: its tab strip, its view and the tab notifications it passes on.
#include "ZRComposerWnd.h"

#include "CCreateContext.h"
#include "CView.h"
#include "MsgApi.h"
#include "WxFrameCommands.h"
#include "WxWindowLink.h"
#include "ZRLoadTimeState.h"

#include <wx/window.h>

IMPLEMENT_DYNAMIC(ZRComposerWnd, CFrameWnd)

BEGIN_MESSAGE_MAP(ZRComposerWnd, CFrameWnd)
ON_WM_SIZE()
ON_MESSAGE(BCGM_CHANGE_ACTIVE_TAB, &ZRComposerWnd::OnChangeActiveTab)
ON_MESSAGE(BCGM_ON_CONTEXTMENU_TAB, &ZRComposerWnd::OnContextMenuTab)
ON_MESSAGE(BCGM_ON_MOVE_TAB, &ZRComposerWnd::OnMoveTab)
ON_MESSAGE(BCGM_NEW_TAB, &ZRComposerWnd::OnNewTab)
ON_MESSAGE(BCGM_ON_SWAP_TAB, &ZRComposerWnd::OnSwapTab)
END_MESSAGE_MAP()

namespace
{
constexpr int kComposerId = 0xE904;
constexpr UINT kTabStripId = 101;
constexpr UINT kTabImages = 1389;
constexpr DWORD kComposerStyle =
    WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | MDIS_ALLCHILDSTYLES;
} // namespace

ZRComposerWnd::ZRComposerWnd(CRuntimeClass* pViewClass) : m_pViewClass(pViewClass) {}

ZRComposerWnd::~ZRComposerWnd()
{
    m_wndTabs.DestroyWindow();
    DestroyWindow();
}

int ZRComposerWnd::Create(CWnd* pParentWnd, CREATESTRUCT*, CCreateContext* pContext)
{
    if (pContext != nullptr)
        pContext->m_pNewViewClass = m_pViewClass;
    if (m_pWxWindow != nullptr || pParentWnd == nullptr || pParentWnd->m_pWxWindow == nullptr)
        return 0;
    CREATESTRUCT cs{};
    cs.lpCreateParams = pContext;
    cs.hwndParent = pParentWnd->GetSafeHwnd();
    cs.cx = 100;
    cs.cy = 100;
    cs.style = LONG(kComposerStyle);
    cs.lpszName = "";
    cs.lpszClass = "mdiclient";
    cs.dwExStyle = WS_EX_CLIENTEDGE;
    m_dwStyle = kComposerStyle;
    m_dwExStyle = WS_EX_CLIENTEDGE;
    // The window class is the name of a plain window; its id lies above what wx takes at
    // creation and is given afterwards.
    auto* window = new wxWindow(pParentWnd->m_pWxWindow, wxID_ANY, wxPoint(0, 0), wxSize(100, 100),
                                wxBORDER_THEME, "mdiclient");
    window->SetId(kComposerId);
    m_pCreating = &cs;
    zr::AttachWxWindow(this, window);
    m_pCreating = nullptr;
    if (m_pWxWindow != window)
        return 0;
    zr::BindFrameCommands(this, window);
    SendMessage(WM_INITIALUPDATE);
    return 1;
}

LRESULT ZRComposerWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CREATE && m_pCreating != nullptr)
        return OnCreate(m_pCreating);
    return CFrameWnd::WindowProc(message, wParam, lParam);
}

int ZRComposerWnd::OnCreate(CREATESTRUCT* lpCreateStruct)
{
    const RECT area{0, 0, lpCreateStruct->cx, lpCreateStruct->cy};
    if (!m_wndTabs.Create(CBCGPTabWnd::STYLE_3D_VS2005, area, this, kTabStripId,
                          CBCGPTabWnd::LOCATION_BOTTOM, FALSE))
        return -1;
    m_wndTabs.EnableTabDetach(FALSE);
    m_wndTabs.EnableTabDocumentsMenu(FALSE);
    m_wndTabs.AutoDestroyWindow(FALSE);
    m_wndTabs.SetImageList(kTabImages, 16, 0x00FF00FF);
    auto* context = static_cast<CCreateContext*>(lpCreateStruct->lpCreateParams);
    return OnCreateClient(context) ? 0 : -1;
}

BOOL ZRComposerWnd::OnCreateClient(CCreateContext* pContext)
{
    if (pContext == nullptr || pContext->m_pNewViewClass == nullptr)
        return TRUE;
    CObject* object = pContext->m_pNewViewClass->CreateObject();
    auto* view = dynamic_cast<CView*>(object);
    if (view == nullptr)
    {
        delete object;
        return FALSE;
    }
    if (!view->Create(this, pContext->m_pCurrentDoc, &m_wndTabs, AFX_IDW_PANE_FIRST,
                      WS_CHILD | WS_VISIBLE))
    {
        delete view;
        return FALSE;
    }
    pContext->m_pLastView = view;
    if ((view->GetExStyle() & WS_EX_CLIENTEDGE) != 0)
        ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
    return TRUE;
}

void ZRComposerWnd::OnSize(UINT, int, int)
{
    if (m_wndTabs.m_pWxWindow == nullptr || m_pWxWindow == nullptr)
        return;
    const wxSize client = m_pWxWindow->GetClientSize();
    m_wndTabs.m_pWxWindow->SetSize(0, 0, client.x, client.y);
}

LRESULT ZRComposerWnd::ToView(UINT message, WPARAM wParam, LPARAM lParam)
{
    CView* view = GetActiveView();
    return view != nullptr ? view->SendMessage(message, wParam, lParam) : 0;
}

LRESULT ZRComposerWnd::OnChangeActiveTab(WPARAM wParam, LPARAM lParam)
{
    return ToView(BCGM_CHANGE_ACTIVE_TAB, wParam, lParam);
}

LRESULT ZRComposerWnd::OnContextMenuTab(WPARAM wParam, LPARAM lParam)
{
    return ToView(BCGM_ON_CONTEXTMENU_TAB, wParam, lParam);
}

LRESULT ZRComposerWnd::OnMoveTab(WPARAM wParam, LPARAM lParam)
{
    return ToView(BCGM_ON_MOVE_TAB, wParam, lParam);
}

LRESULT ZRComposerWnd::OnNewTab(WPARAM wParam, LPARAM lParam)
{
    return ToView(BCGM_NEW_TAB, wParam, lParam);
}

LRESULT ZRComposerWnd::OnSwapTab(WPARAM wParam, LPARAM lParam)
{
    return ToView(BCGM_ON_SWAP_TAB, wParam, lParam);
}

void ZRComposerWnd::PostNcDestroy() {}
