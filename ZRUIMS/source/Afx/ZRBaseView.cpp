// The view base: view state, factory registration, activation and cursor.
#include "ZRBaseView.h"

#include "CFrameWnd.h"
#include "InputApi.h"
#include "ZRBaseApplication.h"
#include "ZRBaseDocument.h"
#include "ZRProcBase.h"
#include "ZRProcEventFactory.h"
#include "ZRProcManager.h"

ZRBaseView::ZRBaseView() = default;

ZRBaseView::~ZRBaseView()
{
    OnDestroy();
    if (ZRBaseApplication* app = ZRApp(); app != nullptr && app->GetActiveView() == this)
        app->SetActiveView(nullptr);
    delete m_pViewInfo;
    m_pViewInfo = nullptr;
}

ZRViewInfo::EViewType ZRBaseView::GetViewType() const
{
    return m_pViewInfo != nullptr ? m_pViewInfo->GetViewType() : m_eViewType;
}

void ZRBaseView::SetActive()
{
    // A running tool keeps its input out of views it cannot work in.
    if (ZRProcManager* manager = ZRProcMgr())
    {
        ZRProcBase* tool = manager->GetActiveProc();
        if (tool != nullptr && tool->GetState(PROC_STATE_RUNNING) &&
            !tool->IsProcViewAllowed(m_pViewInfo))
            return;
    }
    if (CFrameWnd* frame = GetParentFrame())
        frame->SetActiveView(this);
    ZRBaseApplication* app = ZRApp();
    if (app == nullptr)
        return;
    ZRBaseView* previous = app->GetActiveView();
    if (previous == this)
        return;
    if (previous != nullptr)
        previous->OnActivateView(FALSE, this, previous);
    app->SetActiveView(this);
    OnActivateView(TRUE, this, previous);
}

void ZRBaseView::SetCursor(HICON cursor)
{
    m_hCursor = cursor;
    // Shown at once when the pointer is over the view; else at its next WM_SETCURSOR.
    if (GetSafeHwnd() != nullptr)
        ::SetCursor(cursor);
}

void ZRBaseView::GetOrigin(ZRPoint2D&) const {}

void ZRBaseView::ZoomToExtents() {}

HICON ZRBaseView::BeginCameraMove()
{
    return nullptr;
}

HICON ZRBaseView::CameraMove(ZRPoint2D, bool)
{
    return nullptr;
}

void ZRBaseView::EndCameraMove() {}

HICON ZRBaseView::BeginCameraPan()
{
    return nullptr;
}

HICON ZRBaseView::CameraPan(ZRPoint2D, bool)
{
    return nullptr;
}

void ZRBaseView::EndCameraPan() {}

ZRViewInfo* ZRBaseView::CreateViewInfo()
{
    ZRBaseDocument* doc = dynamic_cast<ZRBaseDocument*>(GetDocument());
    return new ZRViewInfo(this, doc != nullptr ? doc->DisplayInterface() : nullptr, m_eViewType, 1);
}

ZRProcViewEventFactory* ZRBaseView::CreateEventFactory()
{
    return new ZRProcViewEventFactory(m_pViewInfo);
}

void ZRBaseView::OnInitialUpdate()
{
    if (m_pViewInfo == nullptr)
        m_pViewInfo = CreateViewInfo();
    if (m_pEventFactory == nullptr)
    {
        m_pEventFactory = CreateEventFactory();
        if (ZRProcManager* manager = ZRProcMgr(); manager != nullptr && GetSafeHwnd() != nullptr)
            manager->AddEventFactory(GetSafeHwnd(), m_pEventFactory);
    }
}

void ZRBaseView::OnActivateView(BOOL bActivate, CView*, CView*)
{
    ZRProcManager* manager = ZRProcMgr();
    if (manager == nullptr)
        return;
    if (bActivate)
        manager->NotifyViewChange(m_pViewInfo, this);
    else
        manager->NotifyViewChange(nullptr, nullptr);
}

void ZRBaseView::OnDestroy()
{
    if (CFrameWnd* frame = GetParentFrame(); frame != nullptr && frame->GetActiveView() == this)
        frame->SetActiveView(nullptr, FALSE);
    ZRProcManager* manager = ZRProcMgr();
    if (m_pEventFactory != nullptr)
    {
        if (manager != nullptr && GetSafeHwnd() != nullptr &&
            manager->GetEventFactory(GetSafeHwnd()) == m_pEventFactory)
            manager->RemoveEventFactory(GetSafeHwnd());
        delete m_pEventFactory;
        m_pEventFactory = nullptr;
    }
    if (manager != nullptr)
        manager->RemoveView(m_pViewInfo, this);
}

void ZRBaseView::OnMouseMove(UINT, CPoint point)
{
    ZRProcManager* manager = ZRProcMgr();
    ZRProcBase* tool = manager != nullptr ? manager->GetActiveProc() : nullptr;
    if (tool == nullptr || !tool->GetMaskState(PROC_MASK_FOLLOW_MOUSE))
        return;
    if (tool->GetView() == this)
    {
        POINT screen = point;
        ::ClientToScreen(GetSafeHwnd(), &screen);
        ZRBaseView* under = dynamic_cast<ZRBaseView*>(CWnd::FromHandle(::WindowFromPoint(screen)));
        if (under != nullptr && under != this)
        {
            const bool hadCapture = ::GetCapture() == GetSafeHwnd() && GetSafeHwnd() != nullptr;
            under->SetActive();
            if (hadCapture)
                ::SetCapture(under->GetSafeHwnd());
        }
    }
    else if (ZRApp() != nullptr && ZRApp()->GetActiveView() != this)
        SetActive();
}

void ZRBaseView::OnDraw(CDC*) {}

LRESULT ZRBaseView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message)
    {
    case WM_DESTROY:
        OnDestroy();
        break;
    case WM_MOUSEMOVE:
        OnMouseMove(UINT(wParam), CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
        break;
    case WM_SETCURSOR:
        if (m_hCursor != nullptr)
        {
            ::SetCursor(m_hCursor);
            return TRUE;
        }
        break;
    default:
        break;
    }
    return CView::WindowProc(message, wParam, lParam);
}
