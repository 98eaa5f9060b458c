// The zoom view's mapping of content to window and its zoom arithmetic.
#include "ZRZoomView.h"

#include "CDC.h"
#include "CPrintInfo.h"
#include "ControlTypes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

IMPLEMENT_DYNCREATE(ZRZoomView, CView)

BEGIN_MESSAGE_MAP(ZRZoomView, CView)
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_RBUTTONDOWN()
ON_WM_MBUTTONDOWN()
ON_WM_MBUTTONUP()
ON_WM_SETCURSOR()
ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

namespace
{
// The viewport side for a base side and a zoom factor, whole pixels toward zero.
LONG ZoomViewScaled(LONG side, double factor)
{
    return LONG(double(side) * factor);
}
} // namespace

ZRZoomView::ZRZoomView()
{
    // Loaded from whichever resource module holds them; loaded cursors are shared, so the
    // view has nothing to free.
    m_hZoomCursor = ::LoadCursor(nullptr, MAKEINTRESOURCE(IDC_ZR_ZOOM_CURSOR));
    m_hPanDragCursor = ::LoadCursor(nullptr, MAKEINTRESOURCE(IDC_ZR_PAN_DRAG_CURSOR));
    m_hPanCursor = ::LoadCursor(nullptr, MAKEINTRESOURCE(IDC_ZR_PAN_HAND_CURSOR));
}

ZRZoomView::~ZRZoomView() = default;

void ZRZoomView::OnDraw(CDC*) {}

CSize ZRZoomView::ClientSize() const
{
    RECT client{};
    GetClientRect(&client);
    return CSize(client.right - client.left, client.bottom - client.top);
}

void ZRZoomView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    if (pDC == nullptr)
        return;
    pDC->SetMapMode(MM_ANISOTROPIC);
    if (pDC->IsPrinting())
    {
        // The print rectangle fills the printable area, whatever its proportions.
        pDC->SetWindowExt(m_rcPrint.Width(), m_rcPrint.Height());
        pDC->SetWindowOrg(m_rcPrint.left, m_rcPrint.top);
        pDC->SetViewportExt(pDC->GetDeviceCaps(HORZRES), pDC->GetDeviceCaps(VERTRES));
        pDC->SetViewportOrg(0, 0);
    }
    else
    {
        pDC->SetWindowExt(m_sizeWindowExt);
        pDC->SetWindowOrg(m_ptWindowOrg);
        pDC->SetViewportExt(m_sizeViewportExt);
        pDC->SetViewportOrg(m_ptViewportOrg);
    }
    CView::OnPrepareDC(pDC, pInfo);
}

void ZRZoomView::PersistRatio(const CSize& logical, CSize& device, CPoint& remainder)
{
    remainder = CPoint(0, 0);
    if (logical.cx == 0 || logical.cy == 0 || device.cx == 0 || device.cy == 0)
        return;
    const double content = std::fabs(double(logical.cx) / double(logical.cy));
    const double client = double(device.cx) / double(device.cy);
    if (content > client)
    {
        const LONG height = LONG(double(device.cx) / content);
        remainder.y = device.cy - height;
        device.cy = height;
    }
    else if (content < client)
    {
        const LONG width = LONG(double(device.cy) * content);
        remainder.x = device.cx - width;
        device.cx = width;
    }
}

void ZRZoomView::SetZoomSize(const CRect& content)
{
    const CSize client = ClientSize();
    // Without a size on either side there is no ratio to keep: the mapping stays.
    if (content.Width() == 0 || content.Height() == 0 || client.cx <= 0 || client.cy <= 0)
        return;
    m_sizeWindowExt = CSize(content.Width(), content.Height());
    m_ptWindowOrg = content.TopLeft();
    CSize device = client;
    CPoint remainder;
    PersistRatio(m_sizeWindowExt, device, remainder);
    m_dZoomFactor = 1.0;
    m_ptViewportOrg = CPoint(remainder.x / 2, remainder.y / 2);
    m_sizeViewportExt = device;
    m_sizeBaseViewportExt = device;
    Invalidate(TRUE);
}

void ZRZoomView::LeaveZoomMode()
{
    SetZoomMode(ZoomNone);
}

void ZRZoomView::ApplyZoomFactor()
{
    m_sizeViewportExt = CSize(ZoomViewScaled(m_sizeBaseViewportExt.cx, m_dZoomFactor),
                              ZoomViewScaled(m_sizeBaseViewportExt.cy, m_dZoomFactor));
}

bool ZRZoomView::DoZoom(CPoint* point, double factor)
{
    LeaveZoomMode();
    const CPoint centre = GetLogicalCenterPoint();
    const CPoint p = point != nullptr ? *point : centre;
    m_dZoomFactor *= factor;
    ApplyZoomFactor();
    // The point keeps its place in the window.
    CenterOnLogicalPoint(CPoint(p.x + LONG(double(centre.x - p.x) / factor),
                                p.y + LONG(double(centre.y - p.y) / factor)));
    Invalidate(TRUE);
    return true;
}

bool ZRZoomView::DoZoomIn(CRect& rect)
{
    LeaveZoomMode();
    CRect logical = rect;
    NormalizeRect(logical);
    POINT corners[2] = {{logical.left, logical.top}, {logical.right, logical.bottom}};
    ViewLPtoDP(corners, 2);
    CPoint centre((logical.left + logical.right) / 2, (logical.top + logical.bottom) / 2);
    const double width = std::abs(corners[1].x - corners[0].x);
    const double height = std::abs(corners[1].y - corners[0].y);
    if (std::max(width, height) < 10.0)
        return DoZoom(&centre, 1.25);
    const CSize client = ClientSize();
    // A side of no pixels sets no limit.
    const double ratioX = width > 0.0 ? (client.cx + 1) / width : HUGE_VAL;
    const double ratioY = height > 0.0 ? (client.cy + 1) / height : HUGE_VAL;
    m_dZoomFactor *= std::min(ratioX, ratioY);
    ApplyZoomFactor();
    CenterOnLogicalPoint(centre);
    Invalidate(TRUE);
    return true;
}

bool ZRZoomView::DoZoomFull()
{
    LeaveZoomMode();
    CSize device = ClientSize();
    CPoint remainder;
    PersistRatio(m_sizeWindowExt, device, remainder);
    m_dZoomFactor = 1.0;
    m_ptViewportOrg = CPoint(remainder.x / 2, remainder.y / 2);
    m_sizeViewportExt = device;
    Invalidate(TRUE);
    return true;
}

bool ZRZoomView::DoZoomWindow()
{
    if (m_eZoomMode != ZoomWindow)
        SetZoomMode(ZoomWindow);
    return true;
}

bool ZRZoomView::DoZoomPan()
{
    if (m_eZoomMode != ZoomPan)
        SetZoomMode(ZoomPan);
    return true;
}

bool ZRZoomView::DoZoomPan(CPoint offset)
{
    m_ptViewportOrg.Offset(offset.x, offset.y);
    Invalidate(TRUE);
    return true;
}

void ZRZoomView::SetZoomMode(EZoomMode mode)
{
    if (mode == m_eZoomMode)
        return;
    m_eZoomMode = mode;
    if (mode == ZoomNone)
        ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    else if (mode == ZoomPan)
        ::SetCursor(m_hPanCursor);
    else
        ::SetCursor(m_hZoomCursor);
}

void ZRZoomView::CenterOnLogicalPoint(CPoint point)
{
    POINT p = point;
    ViewLPtoDP(&p, 1);
    const CSize client = ClientSize();
    m_ptViewportOrg.Offset(client.cx / 2 - p.x, client.cy / 2 - p.y);
}

CPoint ZRZoomView::GetLogicalCenterPoint()
{
    const CSize client = ClientSize();
    POINT p{client.cx / 2, client.cy / 2};
    ViewDPtoLP(&p, 1);
    return CPoint(p);
}

void ZRZoomView::ViewDPtoLP(LPPOINT lpPoints, int nCount)
{
    // A context of no device maps exactly as the window's does.
    CDC dc;
    OnPrepareDC(&dc, nullptr);
    dc.DPtoLP(lpPoints, nCount);
}

void ZRZoomView::ViewLPtoDP(LPPOINT lpPoints, int nCount)
{
    CDC dc;
    OnPrepareDC(&dc, nullptr);
    dc.LPtoDP(lpPoints, nCount);
}

void ZRZoomView::NormalizeRect(CRect& rect)
{
    if (rect.left > rect.right)
        std::swap(rect.left, rect.right);
    if (rect.top > rect.bottom)
        std::swap(rect.top, rect.bottom);
}

void ZRZoomView::DrawBox(CDC* pDC, CRect& rect, bool invert)
{
    if (pDC == nullptr)
        return;
    const int saved = pDC->SaveDC();
    CPen pen(invert ? PS_DASH : PS_SOLID, 1, RGB(0, 0, 0));
    if (invert)
        pDC->SetROP2(R2_NOT);
    pDC->SelectObject(&pen);
    pDC->MoveTo(rect.left, rect.top);
    pDC->LineTo(rect.right, rect.top);
    pDC->LineTo(rect.right, rect.bottom);
    pDC->LineTo(rect.left, rect.bottom);
    pDC->LineTo(rect.left, rect.top);
    pDC->RestoreDC(saved);
}

void ZRZoomView::DrawLine(CDC* pDC, int& x1, int& y1, int& x2, int& y2, bool invert)
{
    if (pDC == nullptr)
        return;
    const int saved = pDC->SaveDC();
    CPen pen(invert ? PS_DASH : PS_SOLID, 1, RGB(0, 0, 0));
    if (invert)
        pDC->SetROP2(R2_NOT);
    pDC->SelectObject(&pen);
    pDC->MoveTo(x1, y1);
    pDC->LineTo(x2, y2);
    pDC->RestoreDC(saved);
}

void ZRZoomView::SaveMappings()
{
    m_sizeSavedViewportExt = m_sizeViewportExt;
    m_ptSavedViewportOrg = m_ptViewportOrg;
    m_bMappingsSaved = true;
}

void ZRZoomView::RestoreMappings()
{
    if (!m_bMappingsSaved)
        return;
    m_sizeViewportExt = m_sizeSavedViewportExt;
    m_ptViewportOrg = m_ptSavedViewportOrg;
    m_bMappingsSaved = false;
}

void ZRZoomView::SetMappings(CSize viewportExt, CPoint viewportOrg)
{
    m_sizeViewportExt = viewportExt;
    m_ptViewportOrg = viewportOrg;
}
