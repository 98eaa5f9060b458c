// Views: their wx window in the frame, painting through OnDraw, the first update.
#include "CView.h"

#include "CDocument.h"
#include "CFrameWnd.h"
#include "CPaintDC.h"
#include "CPrintInfo.h"

#include <wx/sizer.h>
#include <wx/window.h>

IMPLEMENT_DYNAMIC(CView, CWnd)

BEGIN_MESSAGE_MAP(CView, CWnd)
ON_WM_PAINT()
ON_WM_INITIALUPDATE()
END_MESSAGE_MAP()

CView::CView() = default;

CView::~CView()
{
    if (m_pFrame != nullptr)
        m_pFrame->RemoveFrameView(this);
    if (m_pDocument != nullptr)
        m_pDocument->RemoveView(this);
    zr::DestroyWxWindow(this);
}

wxWindow* CView::CreateViewWindow(wxWindow* parent)
{
    return new wxWindow(parent, wxID_ANY);
}

BOOL CView::Create(CFrameWnd* pFrame, CDocument* pDocument)
{
    m_pFrame = pFrame;
    if (pFrame != nullptr)
    {
        pFrame->AddFrameView(this);
        if (wxWindow* client = pFrame->GetViewParent())
        {
            wxWindow* window = CreateViewWindow(client);
            window->SetMinSize(wxSize(50, 50));
            if (client->GetSizer() == nullptr)
                client->SetSizer(new wxBoxSizer(wxVERTICAL));
            client->GetSizer()->Add(window, 1, wxEXPAND);
            client->Layout();
            if (m_pWxWindow != window)
                zr::AttachWxWindow(this, window);
        }
    }
    if (m_hWnd == nullptr)
        CreateHandle();
    if (pDocument != nullptr)
        pDocument->AddView(this);
    if (pFrame != nullptr && pFrame->GetActiveView() == nullptr)
        pFrame->SetActiveView(this, FALSE);
    return TRUE;
}

BOOL CView::DestroyWindow()
{
    return zr::DestroyWxWindow(this);
}

void CView::PostNcDestroy()
{
    if (m_bAutoDelete)
        delete this;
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

void CView::OnInitialUpdate()
{
    OnUpdate(nullptr, 0, nullptr);
}

void CView::OnPrepareDC(CDC*, CPrintInfo* pInfo)
{
    if (pInfo != nullptr)
        pInfo->m_bContinuePrinting = pInfo->GetMaxPage() != 0xFFFF || pInfo->m_nCurPage == 1;
}

void CView::OnActivateView(BOOL, CView*, CView*) {}

void CView::OnPaint()
{
    CPaintDC dc(this);
    OnPrepareDC(&dc, nullptr);
    OnDraw(&dc);
}
