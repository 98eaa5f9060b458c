// MDI child frames as pages of the frame's notebook.
#include "CMDIChildWnd.h"

#include "CMDIFrameWnd.h"
#include "WxWindowLink.h"

#include <wx/aui/auibook.h>
#include <wx/panel.h>

IMPLEMENT_DYNAMIC(CMDIChildWnd, CFrameWnd)

CMDIChildWnd::CMDIChildWnd() = default;

CMDIChildWnd::~CMDIChildWnd()
{
    // The page leaves the notebook, which would otherwise keep a deleted window.
    CMDIChildWnd::DestroyWindow();
}

BOOL CMDIChildWnd::Create(LPCTSTR lpszWindowName, CMDIFrameWnd* pParentWnd)
{
    if (pParentWnd == nullptr || m_pMDIFrame != nullptr)
        return FALSE;
    m_pMDIFrame = pParentWnd;
    if (wxAuiNotebook* notebook = pParentWnd->GetClientNotebook())
    {
        auto* page = new wxPanel(notebook, wxID_ANY);
        notebook->AddPage(page, wxString::FromUTF8(lpszWindowName ? lpszWindowName : ""));
        zr::AttachWxWindow(this, page);
    }
    else
    {
        CreateHandle();
    }
    pParentWnd->AddChild(this);
    pParentWnd->MDIActivate(this);
    return TRUE;
}

void CMDIChildWnd::LeaveFrame()
{
    if (m_pMDIFrame != nullptr)
        m_pMDIFrame->RemoveChild(this);
    m_pMDIFrame = nullptr;
}

BOOL CMDIChildWnd::DestroyWindow()
{
    wxWindow* page = m_pWxWindow;
    LeaveFrame();
    // The page is taken out of its notebook, even when the frame has let go of it already.
    auto* notebook = page != nullptr ? dynamic_cast<wxAuiNotebook*>(page->GetParent()) : nullptr;
    if (notebook != nullptr)
    {
        const int index = notebook->GetPageIndex(page);
        zr::DetachWxWindow(this);
        if (index != wxNOT_FOUND)
            notebook->DeletePage(index);
        return m_hWnd != nullptr ? ::DestroyWindow(m_hWnd) : TRUE;
    }
    return zr::DestroyWxWindow(this);
}

void CMDIChildWnd::ActivateFrame(int)
{
    MDIActivate();
}

void CMDIChildWnd::MDIActivate()
{
    if (m_pMDIFrame != nullptr)
        m_pMDIFrame->MDIActivate(this);
}
