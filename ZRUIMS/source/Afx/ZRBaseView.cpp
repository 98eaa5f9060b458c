// The view base: view information and factory, activation, zoom, freezing and the view's
// messages and commands.
#include "ZRBaseView.h"

#include "CClientDC.h"
#include "CFrameWnd.h"
#include "CString.h"
#include "ControlTypes.h"
#include "GMath.h"
#include "InputApi.h"
#include "RegistryInfo.h"
#include "ZRBaseApplication.h"
#include "ZRBaseDocument.h"
#include "ZRBaseFrameWnd.h"
#include "ZRColor.h"
#include "ZREvent.h"
#include "ZRProcBase.h"
#include "ZRProcEventFactory.h"
#include "ZRProcManager.h"
#include "ZRViewFrame.h"

#include <cmath>

IMPLEMENT_DYNCREATE(ZRBaseView, CView)

BEGIN_MESSAGE_MAP(ZRBaseView, CView)
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MBUTTONDBLCLK()
ON_WM_MOUSEACTIVATE()
ON_WM_SETCURSOR()
ON_COMMAND(ID_ZR_ZOOM_UP, &ZRBaseView::OnZoomUp)
ON_COMMAND(ID_ZR_ZOOM_DOWN, &ZRBaseView::OnZoomDown)
ON_COMMAND(ID_ZR_ZOOM_EXTENTS, &ZRBaseView::OnZoomExtents)
ON_COMMAND(ID_ZR_ZOOM_RESTORE, &ZRBaseView::OnZoomRestore)
ON_COMMAND(ID_ZR_REDRAW_VIEW, &ZRBaseView::OnRedrawView)
END_MESSAGE_MAP()

namespace
{
const char kBaseViewDisplayKey[] = "Velmora\\Settings\\Display";

// Whether the window of inner is outer's or lies inside it.
bool BaseViewWindowInside(HWND outer, HWND inner)
{
    return outer != nullptr && inner != nullptr && (outer == inner || ::IsChild(outer, inner));
}
} // namespace

ZRBaseView::ZRBaseView() = default;

ZRBaseView::~ZRBaseView()
{
    OnDestroy();
    if (ZRBaseApplication* app = ZRApp(); app != nullptr && app->GetActiveView() == this)
        app->SetActiveView(nullptr);
}

// --- Virtual operations

CFrameWnd* ZRBaseView::GetParentFrame() const
{
    // A view without a toolkit window has no parent window: it belongs to the frame it was
    // made in.
    if (m_pWxWindow == nullptr)
        return CView::GetParentFrame();
    return dynamic_cast<CFrameWnd*>(GetParent());
}

ZRViewFrame* ZRBaseView::GetViewFrame() const
{
    return dynamic_cast<ZRViewFrame*>(GetParent());
}

void ZRBaseView::GetOrigin(ZRPoint2D&) const {}

void ZRBaseView::GetViewRect(ZRRect&) const {}

long ZRBaseView::GetViewID()
{
    return 0;
}

void ZRBaseView::ZoomToWindow(ZRRect rect, bool addMargin, bool clipped, bool storeCurrentZoom,
                              bool animated)
{
    ZRViewInfo* vi = m_pViewInfo;
    if (vi == nullptr)
        return;
    if (storeCurrentZoom)
        StoreCurrentZoom();
    if (std::fabs(rect.max.x - rect.min.x) <= GMath::Loose ||
        std::fabs(rect.max.y - rect.min.y) <= GMath::Loose)
        return;
    rect.Order();
    if (addMargin)
    {
        double factor = 0.05;
        RegistryInfo registry;
        registry.GetValue(kBaseViewDisplayKey, "ZoomFactor", factor, 0.05, true);
        const double w = rect.max.x - rect.min.x;
        const double h = rect.max.y - rect.min.y;
        rect.min.x -= factor * w;
        rect.max.x += factor * w;
        rect.min.y -= factor * h;
        rect.max.y += factor * h;
    }
    vi->ViewAreaFit(rect, animated);
    bool clippedShown = false;
    if (clipped)
    {
        // The rectangle in the pixels of the area the view ends at.
        const ZRRect area =
            animated ? vi->GetViewAreaAnimation().GetFinalViewArea() : vi->GetViewArea();
        const ZRRect& screen = vi->GetScreenArea();
        const double bw = std::fabs(area.max.x - area.min.x);
        const double bh = std::fabs(area.max.y - area.min.y);
        // An area that could not be fitted (a window of no size) has no pixels to clip to.
        if (bw > GMath::Tight && bh > GMath::Tight)
        {
            const double sw = std::fabs(screen.max.x - screen.min.x);
            const double sh = std::fabs(screen.max.y - screen.min.y);
            ZRRect pixels(sw * (rect.min.x - area.min.x) / bw, sh * (rect.min.y - area.min.y) / bh,
                          sw * (rect.max.x - area.min.x) / bw, sh * (rect.max.y - area.min.y) / bh);
            pixels.Order();
            vi->SetScissorArea(pixels, rect);
            vi->SetClipRect(rect);
            clippedShown = true;
        }
    }
    vi->SetClipped(clippedShown);
    m_bZoomApplied = true;
    vi->Invalidate(false, 0);
}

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
    ZRBaseApplication* app = ZRApp();
    CWnd* main = AfxGetMainWnd();
    // A view without a toolkit window cannot be hidden: it counts as shown.
    const bool shown = m_pWxWindow == nullptr || IsWindowVisible();
    if (shown)
    {
        if (app != nullptr)
            app->SetActiveView(nullptr);
        // As if the left button were pressed in the client area.
        SendMessage(WM_MOUSEACTIVATE,
                    reinterpret_cast<WPARAM>(main != nullptr ? main->GetSafeHwnd() : nullptr),
                    MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
        return;
    }
    ZRBaseDocument* doc = GetDocument();
    if (doc == nullptr || main == nullptr || main->GetSafeHwnd() == nullptr)
        return;
    UINT command = 0;
    if (doc->PlanView() == this)
        command = 32904;
    else if (doc->FrontView() == this)
        command = 32906;
    else if (doc->SideView() == this)
        command = 32908;
    else if (doc->AxonoView() == this)
        command = 32905;
    else if (doc->PerspView() == this)
        command = 32907;
    if (command != 0)
        main->SendMessage(WM_COMMAND, command, 0);
}

void ZRBaseView::SetRenderMode(RENDER_MODE) {}

RENDER_MODE ZRBaseView::GetRenderMode()
{
    return 1;
}

// --- Framework view

void ZRBaseView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    if (GetDocument() == nullptr)
        return;
    if (m_pViewInfo == nullptr)
    {
        m_pViewInfo = CreateViewInfo();
        CreatePictureWindow();
        m_pViewInfo->SetScreenAreaToClientRect();
    }
    if (m_pEventFactory == nullptr)
    {
        m_pEventFactory = CreateEventFactory();
        if (ZRProcManager* manager = ZRProcMgr(); manager != nullptr && GetSafeHwnd() != nullptr)
            manager->AddEventFactory(GetSafeHwnd(), m_pEventFactory);
    }
    SetActive();
}

void ZRBaseView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    ZRProcManager* manager = ZRProcMgr();
    CFrameWnd* frame = GetParentFrame();
    if (bActivate)
    {
        if (ZRBaseApplication* app = ZRApp())
            app->SetActiveView(this);
        if (manager != nullptr)
            manager->NotifyViewChange(m_pViewInfo, this);
        if (frame != nullptr && BaseViewWindowInside(frame->GetSafeHwnd(), GetSafeHwnd()))
            frame->SetActiveView(this, TRUE);
        const HWND focus = ::GetFocus();
        if (frame == nullptr || !BaseViewWindowInside(frame->GetSafeHwnd(), focus))
            ::SetFocus(GetSafeHwnd());
    }
    else if (manager != nullptr)
    {
        manager->NotifyViewChange(nullptr, nullptr);
    }
    if (pActivateView != pDeactiveView)
    {
        if (ZRViewFrame* viewFrame = GetViewFrame())
            viewFrame->ActivateView(bActivate != FALSE);
    }
}

void ZRBaseView::OnDraw(CDC* pDC)
{
    if (m_bFrozen)
    {
        m_cFrozenPicture.Draw(pDC);
        return;
    }
    if (m_pViewInfo == nullptr || DrawPresentedPicture(pDC))
        return;
    if (!m_pViewInfo->MakeCurrent())
        return;
    m_pViewInfo->Render(nullptr, ZRViewInfo::ANTIALIAS_NONE);
    // Running tools draw their bands and cursors into the new picture before it is shown.
    AnnounceNewPicture(m_pViewInfo);
    DrawRenderedPicture(pDC);
    m_pViewInfo->MakeNotCurrent();
}

void ZRBaseView::AnnounceNewPicture(ZRViewInfo* viewInfo)
{
    if (ZRBaseApplication* app = ZRApp(); app != nullptr && viewInfo != nullptr)
        app->GetProcManager().CreateEvent(new ZREventDraw(viewInfo));
}

namespace
{
// The view information's own new pictures (the antialias pass) are announced the same way.
const bool g_newPictureHook = []
{
    ZRViewInfo::SetNewPictureHook(&ZRBaseView::AnnounceNewPicture);
    return true;
}();
} // namespace

// --- Operations

ZRBaseDocument* ZRBaseView::GetDocument() const
{
    return dynamic_cast<ZRBaseDocument*>(CView::GetDocument());
}

ZRViewInfo::EViewType ZRBaseView::GetViewType() const
{
    return m_pViewInfo != nullptr ? m_pViewInfo->GetViewType() : m_eViewType;
}

HICON ZRBaseView::SetCursor(HICON cursor)
{
    const HICON before = m_hCursor;
    m_hCursor = cursor;
    // Shown at once when the pointer is over the view; else at its next WM_SETCURSOR.
    if (GetSafeHwnd() != nullptr)
        ::SetCursor(cursor);
    return before;
}

void ZRBaseView::Freeze(bool freeze)
{
    if (freeze && m_pViewInfo != nullptr)
    {
        m_bFrozen = m_pViewInfo->WriteToBitmap(&m_cFrozenPicture, 0, 0);
        if (!m_bFrozen)
            m_cFrozenPicture.Destroy();
    }
    else
    {
        m_cFrozenPicture.Destroy();
        m_bFrozen = false;
    }
    // The still picture shows, or the live one again.
    Invalidate(TRUE);
}

ZRString ZRBaseView::GetViewTypeName()
{
    UINT id = 0;
    switch (GetViewType())
    {
    case ZRViewInfo::VIEW_PLAN:
        id = IDS_ZR_VIEW_PLAN;
        break;
    case ZRViewInfo::VIEW_FRONT:
        id = IDS_ZR_VIEW_FRONT;
        break;
    case ZRViewInfo::VIEW_AXONO:
        id = IDS_ZR_VIEW_AXONO;
        break;
    case ZRViewInfo::VIEW_PERSP:
        id = IDS_ZR_VIEW_PERSP;
        break;
    }
    if (id == 0)
        return ZRString();
    CString text;
    text.LoadString(id);
    return ZRString(text);
}

void ZRBaseView::StoreCurrentZoom()
{
    if (m_pViewInfo == nullptr)
        return;
    m_cStoredZoom =
        m_pViewInfo->IsClipped() ? m_pViewInfo->GetClipRect() : m_pViewInfo->GetViewArea();
    m_bStoredZoomClipped = m_pViewInfo->IsClipped();
    m_bZoomStored = true;
}

ZRViewInfo* ZRBaseView::CreateViewInfo()
{
    ZRBaseDocument* doc = GetDocument();
    return new ZRViewInfo(this, doc != nullptr ? doc->DisplayInterface() : nullptr, m_eViewType, 1);
}

ZRProcViewEventFactory* ZRBaseView::CreateEventFactory()
{
    return new ZRProcViewEventFactory(m_pViewInfo);
}

// --- Messages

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
    if (manager != nullptr && m_pViewInfo != nullptr)
        manager->RemoveView(m_pViewInfo, this);
    delete m_pViewInfo;
    m_pViewInfo = nullptr;
}

void ZRBaseView::OnSize(UINT, int cx, int cy)
{
    ZRViewInfo* vi = m_pViewInfo;
    ZRBaseDocument* doc = GetDocument();
    auto* mainFrame = dynamic_cast<ZRBaseFrameWnd*>(AfxGetMainWnd());
    if (vi == nullptr || AfxGetMainWnd() == nullptr || doc == nullptr ||
        (mainFrame != nullptr && mainFrame->m_bPrintPreview) || doc->IsClosing() || cx <= 1 ||
        cy <= 1)
        return;
    // The newly exposed part shows the background until the picture is drawn.
    RECT client{};
    GetClientRect(&client);
    CClientDC dc(this);
    dc.FillSolidRect(&client, COLORREF(static_cast<unsigned long>(ZRColorValues::m_Background)));
    if (!vi->GetViewArea().IsSet())
    {
        ZRRect area;
        if (doc->GetWorkSpaceViewRect(vi, area))
        {
            vi->SetScreenArea(ZRRect(0, 0, cx, cy));
            ZoomToWindow(area, true, false, false, false);
        }
    }
    vi->SetScreenAreaToClientRect();
    vi->Invalidate(false, 0);
}

BOOL ZRBaseView::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

void ZRBaseView::OnMouseMove(UINT, CPoint point)
{
    ZRProcManager* manager = ZRProcMgr();
    ZRProcBase* tool = manager != nullptr ? manager->GetActiveProc() : nullptr;
    if (tool != nullptr && tool->GetMaskState(PROC_MASK_FOLLOW_MOUSE))
    {
        if (tool->GetView() == this)
        {
            POINT screen = point;
            ::ClientToScreen(GetSafeHwnd(), &screen);
            auto* under = dynamic_cast<ZRBaseView*>(CWnd::FromHandle(::WindowFromPoint(screen)));
            if (under != nullptr && under != this)
            {
                const bool hadCapture = GetSafeHwnd() != nullptr && ::GetCapture() == GetSafeHwnd();
                under->SetActive();
                if (hadCapture)
                    ::SetCapture(under->GetSafeHwnd());
            }
        }
        else if (ZRApp() != nullptr && ZRApp()->GetActiveView() != this)
        {
            SetActive();
        }
    }
    Default();
}

void ZRBaseView::OnLButtonDown(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonDown(nFlags, point);
}

void ZRBaseView::OnLButtonUp(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonUp(nFlags, point);
}

void ZRBaseView::OnMButtonDblClk(UINT, CPoint)
{
    Default();
}

int ZRBaseView::OnMouseActivate(CWnd* pDesktopWnd, UINT, UINT)
{
    CFrameWnd* frame = GetParentFrame();
    if (frame == nullptr || !BaseViewWindowInside(frame->GetSafeHwnd(), GetSafeHwnd()))
        return MA_NOACTIVATE;
    // A frame inside another top-level window than the one being activated stays as it is.
    if (pDesktopWnd != nullptr &&
        !BaseViewWindowInside(pDesktopWnd->GetSafeHwnd(), frame->GetSafeHwnd()))
        return MA_NOACTIVATE;
    const int answer = MA_ACTIVATE;
    ZRBaseApplication* app = ZRApp();
    if (app == nullptr || app->GetActiveView() != this)
        OnActivateView(TRUE, this, this);
    return answer;
}

BOOL ZRBaseView::OnSetCursor(CWnd* pWnd, UINT, UINT)
{
    if (pWnd == this && m_hCursor != nullptr)
    {
        ::SetCursor(m_hCursor);
        return TRUE;
    }
    return FALSE;
}

void ZRBaseView::ZoomStep(double factor)
{
    if (m_pViewInfo == nullptr)
        return;
    StoreCurrentZoom();
    m_pViewInfo->ViewAreaScale(factor, true);
    m_pViewInfo->SetClipped(false);
    m_pViewInfo->Invalidate(false, 0);
}

void ZRBaseView::OnZoomUp()
{
    ZoomStep(1.25);
}

void ZRBaseView::OnZoomDown()
{
    ZoomStep(0.75);
}

void ZRBaseView::OnZoomExtents()
{
    ZoomToExtents();
}

void ZRBaseView::OnZoomRestore()
{
    // Nothing is stored before the first zoom.
    if (m_pViewInfo == nullptr || !m_bZoomStored)
        return;
    ZoomToWindow(m_cStoredZoom, false, m_bStoredZoomClipped, true, true);
}

void ZRBaseView::OnRedrawView()
{
    if (m_pViewInfo == nullptr)
        return;
    m_pViewInfo->Invalidate(false, 0);
    UpdateWindow();
}
