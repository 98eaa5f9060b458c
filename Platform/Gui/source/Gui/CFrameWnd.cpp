// Frames on wxFrame.
#include "CFrameWnd.h"

#include "CView.h"
#include "WxWindowLink.h"

#include <wx/frame.h>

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
