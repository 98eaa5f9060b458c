// The presentation window: a borderless pop-up frame with one view.
#include "ZRPresentationWnd.h"

#include "CCreateContext.h"
#include "WxFrameCommands.h"
#include "WxWindowLink.h"
#include "ZRBaseView.h"

#include <wx/frame.h>
#include <wx/sizer.h>

IMPLEMENT_DYNAMIC(ZRPresentationWnd, CFrameWnd)

ZRPresentationWnd::ZRPresentationWnd(CRuntimeClass* pViewClass) : m_pViewClass(pViewClass) {}

ZRPresentationWnd::~ZRPresentationWnd()
{
    DestroyWindow();
}

int ZRPresentationWnd::Create(CWnd* pParentWnd, CREATESTRUCT*, CCreateContext* pContext)
{
    if (pContext != nullptr)
        pContext->m_pNewViewClass = m_pViewClass;
    if (m_pWxWindow != nullptr)
        return 0;
    wxWindow* owner = pParentWnd != nullptr ? pParentWnd->m_pWxWindow : nullptr;
    m_dwStyle = WS_POPUP | MDIS_ALLCHILDSTYLES;
    m_dwExStyle = 0;
    auto* frame = new wxFrame(owner, wxID_ANY, "", wxPoint(0, 0), wxSize(1, 1),
                              wxBORDER_NONE | wxFRAME_NO_TASKBAR, "mdiclient");
    frame->SetSizer(new wxBoxSizer(wxVERTICAL));
    zr::AttachWxWindow(this, frame);
    if (m_pWxWindow != frame)
        return 0;
    zr::BindFrameCommands(this, frame);
    if (!OnCreateClient(pContext))
    {
        DestroyWindow();
        return 0;
    }
    return 1;
}

BOOL ZRPresentationWnd::OnCreateClient(CCreateContext* pContext)
{
    if (pContext == nullptr || pContext->m_pNewViewClass == nullptr)
        return TRUE;
    CObject* object = pContext->m_pNewViewClass->CreateObject();
    auto* view = dynamic_cast<ZRBaseView*>(object);
    if (view == nullptr)
    {
        delete object;
        return FALSE;
    }
    if (!view->Create(this, pContext->m_pCurrentDoc, this, AFX_IDW_PANE_FIRST,
                      WS_CHILD | WS_VISIBLE | WS_BORDER))
    {
        delete view;
        return FALSE;
    }
    pContext->m_pLastView = view;
    if (m_pWxWindow != nullptr && m_pWxWindow->GetSizer() != nullptr &&
        view->m_pWxWindow != nullptr)
    {
        m_pWxWindow->GetSizer()->Add(view->m_pWxWindow, 1, wxEXPAND);
        m_pWxWindow->Layout();
    }
    if ((view->GetExStyle() & WS_EX_CLIENTEDGE) != 0)
        ModifyStyleEx(WS_EX_CLIENTEDGE, 0, SWP_FRAMECHANGED);
    view->SendMessage(WM_INITIALUPDATE);
    m_pView = view;
    return TRUE;
}

void ZRPresentationWnd::PostNcDestroy() {}
