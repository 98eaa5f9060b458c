// The zoom view's mouse: the rubber box of window zoom, panning with the left or the middle
// button, the wheel and the cursors.
#include "ZRZoomView.h"

#include "CClientDC.h"
#include "ControlTypes.h"
#include "InputApi.h"

void ZRZoomView::OnLButtonDown(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonDown(nFlags, point);
    if (m_eZoomMode == ZoomWindow)
    {
        m_bTracking = true;
        ::SetCapture(GetSafeHwnd());
        POINT p = point;
        ViewDPtoLP(&p, 1);
        m_rcRubberBox = CRect(p.x, p.y, p.x, p.y);
        ::SetCursor(::LoadCursor(nullptr, IDC_CROSS));
    }
    else if (m_eZoomMode == ZoomPan)
    {
        m_ptPanAnchor = point;
        m_bTracking = true;
        ::SetCapture(GetSafeHwnd());
        ::SetCursor(m_hPanDragCursor);
    }
}

void ZRZoomView::OnMouseMove(UINT, CPoint point)
{
    Default();
    if (!m_bTracking)
        return;
    if (m_eZoomMode == ZoomWindow)
    {
        CClientDC dc(this);
        OnPrepareDC(&dc, nullptr);
        // Drawn a second time in inverting mode, the old box goes.
        DrawBox(&dc, m_rcRubberBox, true);
        POINT p = point;
        ViewDPtoLP(&p, 1);
        m_rcRubberBox.right = p.x;
        m_rcRubberBox.bottom = p.y;
        DrawBox(&dc, m_rcRubberBox, true);
    }
    else if (m_eZoomMode == ZoomPan)
    {
        m_ptViewportOrg.Offset(point.x - m_ptPanAnchor.x, point.y - m_ptPanAnchor.y);
        m_ptPanAnchor = point;
        Invalidate(TRUE);
    }
}

void ZRZoomView::OnLButtonUp(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonUp(nFlags, point);
    if (!m_bTracking)
        return;
    if (m_eZoomMode == ZoomWindow)
    {
        m_bTracking = false;
        ::ReleaseCapture();
        {
            CClientDC dc(this);
            OnPrepareDC(&dc, nullptr);
            DrawBox(&dc, m_rcRubberBox, true);
        }
        DoZoomIn(m_rcRubberBox);
        SetZoomMode(ZoomNone);
    }
    else if (m_eZoomMode == ZoomPan)
    {
        m_bTracking = false;
        ::ReleaseCapture();
        SetZoomMode(ZoomNone);
    }
}

void ZRZoomView::OnRButtonDown(UINT, CPoint)
{
    Default();
    if (m_bTracking)
    {
        // The drag is given up; window-zoom mode stays for a new box.
        m_bTracking = false;
        ::ReleaseCapture();
        if (m_eZoomMode == ZoomWindow)
        {
            CClientDC dc(this);
            OnPrepareDC(&dc, nullptr);
            DrawBox(&dc, m_rcRubberBox, true);
        }
        return;
    }
    // The cursor follows at the next cursor update.
    m_eZoomMode = ZoomNone;
}

void ZRZoomView::OnMButtonDown(UINT, CPoint point)
{
    Default();
    // A window-zoom drag in progress gives way to the pan: its box goes first.
    if (m_bTracking && m_eZoomMode == ZoomWindow)
    {
        CClientDC dc(this);
        OnPrepareDC(&dc, nullptr);
        DrawBox(&dc, m_rcRubberBox, true);
    }
    ::SetCursor(m_hPanDragCursor);
    ::SetCapture(GetSafeHwnd());
    m_ptPanAnchor = point;
    m_bTracking = true;
    m_eZoomMode = ZoomPan;
}

void ZRZoomView::OnMButtonUp(UINT, CPoint)
{
    Default();
    m_eZoomMode = ZoomNone;
    ::ReleaseCapture();
    m_bTracking = false;
    ::SetCursor(m_hAfterPanCursor);
}

BOOL ZRZoomView::OnMouseWheel(UINT, short zDelta, CPoint pt)
{
    POINT p = pt;
    ::ScreenToClient(GetSafeHwnd(), &p);
    ViewDPtoLP(&p, 1);
    CPoint logical(p);
    DoZoom(&logical, zDelta > 0 ? 1.25 : 0.8);
    return TRUE;
}

BOOL ZRZoomView::OnSetCursor(CWnd*, UINT nHitTest, UINT)
{
    if (nHitTest != HTCLIENT)
        return FALSE;
    if (m_eZoomMode == ZoomNone)
        ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
    else if (m_eZoomMode == ZoomPan)
        ::SetCursor(m_hPanCursor);
    else
        ::SetCursor(m_hZoomCursor);
    return TRUE;
}
