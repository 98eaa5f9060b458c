// Views: their wx window in the frame, painting through OnDraw.
#include "CView.h"

#include "CDocument.h"
#include "CFrameWnd.h"
#include "CPaintDC.h"

#include <wx/sizer.h>
#include <wx/window.h>

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

CView::CView() = default;

CView::~CView()
{
    if (m_pFrame != nullptr && m_pFrame->GetActiveView() == this)
        m_pFrame->SetActiveView(nullptr);
    if (m_pDocument != nullptr)
        m_pDocument->RemoveView(this);
    zr::DestroyWxWindow(this);
}

BOOL CView::Create(CFrameWnd* pFrame, CDocument* pDocument)
{
    m_pFrame = pFrame;
    if (pFrame != nullptr)
    {
        if (wxWindow* client = pFrame->GetViewParent())
        {
            auto* window = new wxWindow(client, wxID_ANY);
            window->SetMinSize(wxSize(50, 50));
            if (client->GetSizer() == nullptr)
                client->SetSizer(new wxBoxSizer(wxVERTICAL));
            client->GetSizer()->Add(window, 1, wxEXPAND);
            client->Layout();
            zr::AttachWxWindow(this, window);
        }
    }
    if (m_hWnd == nullptr)
        CreateHandle();
    if (pDocument != nullptr)
        pDocument->AddView(this);
    if (pFrame != nullptr && pFrame->GetActiveView() == nullptr)
        pFrame->SetActiveView(this);
    return TRUE;
}

BOOL CView::DestroyWindow()
{
    return zr::DestroyWxWindow(this);
}

BOOL CView::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    return m_pDocument != nullptr && m_pDocument->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

void CView::OnUpdate(CView*, LPARAM, CObject*)
{
    Invalidate(TRUE);
}

void CView::OnPaint()
{
    CPaintDC dc(this);
    OnDraw(&dc);
}
