// Frames on wxFrame.
#include "CFrameWnd.h"

#include "CCreateContext.h"
#include "CMenu.h"
#include "CView.h"
#include "WxFrameCommands.h"
#include "WxWindowLink.h"

#include <wx/frame.h>
#include <wx/menu.h>

#include <algorithm>

IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd()
{
    // Views that outlive the frame forget it.
    for (CView* view : m_frameViews)
        view->m_pFrame = nullptr;
    zr::DestroyWxWindow(this);
}

BOOL CFrameWnd::Create(LPCTSTR lpszWindowName, CWnd* pParentWnd)
{
    if (m_pWxWindow != nullptr)
        return FALSE;
    wxWindow* parent = pParentWnd != nullptr ? pParentWnd->m_pWxWindow : nullptr;
    auto* frame =
        new wxFrame(parent, wxID_ANY, wxString::FromUTF8(lpszWindowName ? lpszWindowName : ""));
    zr::AttachWxWindow(this, frame);
    zr::BindFrameCommands(this, frame);
    SyncMenuBar();
    return TRUE;
}

BOOL CFrameWnd::DestroyWindow()
{
    return zr::DestroyWxWindow(this);
}

CWnd* CFrameWnd::GetMessageBar()
{
    return m_pMessageBar;
}

CFrameWnd* CFrameWnd::GetActiveFrame()
{
    return this;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    CView* pViewOld = m_pViewActive;
    if (pViewNew == pViewOld)
        return;
    // No view is active while the old one hears of it.
    m_pViewActive = nullptr;
    if (pViewOld != nullptr && bNotify)
        pViewOld->OnActivateView(FALSE, pViewNew, pViewOld);
    m_pViewActive = pViewNew;
    if (pViewNew != nullptr && bNotify)
        pViewNew->OnActivateView(TRUE, pViewNew, pViewOld);
}

void CFrameWnd::AddFrameView(CView* pView)
{
    if (pView != nullptr &&
        std::find(m_frameViews.begin(), m_frameViews.end(), pView) == m_frameViews.end())
        m_frameViews.push_back(pView);
}

void CFrameWnd::RemoveFrameView(CView* pView)
{
    m_frameViews.erase(std::remove(m_frameViews.begin(), m_frameViews.end(), pView),
                       m_frameViews.end());
    if (m_pViewActive == pView)
        m_pViewActive = nullptr;
}

CView* CFrameWnd::CreateView(CCreateContext* pContext)
{
    if (pContext == nullptr || pContext->m_pNewViewClass == nullptr ||
        !pContext->m_pNewViewClass->IsDerivedFrom(RUNTIME_CLASS(CView)))
        return nullptr;
    CObject* made = pContext->m_pNewViewClass->CreateObject();
    auto* view = dynamic_cast<CView*>(made);
    if (view == nullptr)
    {
        delete made;
        return nullptr;
    }
    view->m_bAutoDelete = TRUE;
    view->Create(this, pContext->m_pCurrentDoc);
    pContext->m_pLastView = view;
    return view;
}

BOOL CFrameWnd::OnCreateClient(CCreateContext* pContext)
{
    if (pContext == nullptr || pContext->m_pNewViewClass == nullptr)
        return TRUE;
    return CreateView(pContext) != nullptr;
}

void CFrameWnd::InitialUpdateFrame(CDocument*, BOOL bMakeVisible)
{
    if (m_pViewActive == nullptr && !m_frameViews.empty())
        SetActiveView(m_frameViews.front(), FALSE);
    // A view may go while another one updates: the list is copied.
    const std::vector<CView*> views = m_frameViews;
    for (CView* view : views)
    {
        if (std::find(m_frameViews.begin(), m_frameViews.end(), view) != m_frameViews.end() &&
            view->GetSafeHwnd() != nullptr)
            ::SendMessage(view->GetSafeHwnd(), WM_INITIALUPDATE, 0, 0);
    }
    if (bMakeVisible)
        ActivateFrame();
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    ShowWindow(nCmdShow == -1 ? SW_SHOW : nCmdShow);
}

void CFrameWnd::PostNcDestroy()
{
    if (m_bAutoDelete)
        delete this;
}

CDocument* CFrameWnd::GetActiveDocument()
{
    return m_pViewActive != nullptr ? m_pViewActive->GetDocument() : nullptr;
}

wxWindow* CFrameWnd::GetViewParent()
{
    return m_pWxWindow;
}

void CFrameWnd::RecalcLayout(BOOL)
{
    if (m_pWxWindow != nullptr)
        m_pWxWindow->Layout();
}

BOOL CFrameWnd::SetMenu(CMenu* pMenu)
{
    SetWindowMenu(this, pMenu);
    SyncMenuBar();
    return TRUE;
}

CMenu* CFrameWnd::GetMenu() const
{
    return GetWindowMenu(this);
}

UINT CFrameWnd::GetMenuBarCommand(int wxId) const
{
    if (wxId < zr::kMenuBarBaseId || wxId - zr::kMenuBarBaseId >= int(m_menuBarIds.size()))
        return 0;
    return UINT(m_menuBarIds[std::size_t(wxId - zr::kMenuBarBaseId)]);
}

namespace
{
// The texts, ids and nesting of a menu's entries, to see whether the shown bar is stale.
void DescribeFrameMenu(const CMenu& menu, std::string& out)
{
    for (const CMenu::Entry& entry : menu.GetEntries())
    {
        out += entry.text;
        out += '\x1f';
        out += std::to_string(entry.sub ? 0 : entry.id);
        out += (entry.flags & MF_SEPARATOR) ? "-" : "";
        if (entry.sub)
        {
            out += '{';
            DescribeFrameMenu(*entry.sub, out);
            out += '}';
        }
        out += '\x1e';
    }
}
} // namespace

void CFrameWnd::SyncMenuBar()
{
    auto* frame = dynamic_cast<wxFrame*>(m_pWxWindow);
    if (frame == nullptr)
        return;
    CMenu* menu = GetMenu();
    std::string shown;
    if (menu != nullptr)
    {
        shown = "menu";
        DescribeFrameMenu(*menu, shown);
    }
    if (shown == m_menuBarShown && (menu == nullptr) == (frame->GetMenuBar() == nullptr))
        return;
    m_menuBarShown = shown;
    m_menuBarIds.clear();
    wxMenuBar* old = frame->GetMenuBar();
    frame->SetMenuBar(menu != nullptr ? ToWxMenuBar(*menu, zr::kMenuBarBaseId, &m_menuBarIds)
                                      : nullptr);
    delete old;
}
