// Frames on wxFrame.
#include "CFrameWnd.h"

#include "CMenu.h"
#include "CView.h"
#include "WxFrameCommands.h"
#include "WxWindowLink.h"

#include <wx/frame.h>
#include <wx/menu.h>

IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd()
{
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

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL)
{
    m_pViewActive = pViewNew;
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
