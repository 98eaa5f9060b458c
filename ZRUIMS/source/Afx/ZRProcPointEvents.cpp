// The point tool's input: the mouse with alignment, angle lock and snapping, presses that take
// points, arrow keys, points given from outside, redraws and changes of the view.
#include "ZRProcPoint.h"

#include "AfxMessageBox.h"
#include "CString.h"
#include "CWnd.h"
#include "GMath.h"
#include "InputApi.h"
#include "RegistryInfo.h"
#include "ZRBaseApplication.h"
#include "ZRBaseView.h"
#include "ZRDispListMap.h"
#include "ZRProcCursor.h"
#include "ZRProcDragGL.h"
#include "ZRProcManager.h"
#include "ZRSnapManager.h"
#include "ZRViewInfo.h"

#include <cmath>

namespace
{
const char kPointToolSnapKey[] = "Velmora\\Settings\\Snap";
// The objects under the mouse reported at most.
constexpr int kPointToolNearObjects = 10;

bool PointToolAltHeld()
{
    return ::GetKeyState(VK_MENU) < 0;
}

ZRPoint2D PointToolPixel(const CPoint& p)
{
    return ZRPoint2D(double(p.x), double(p.y));
}

double PointToolSign(double v)
{
    return v > GMath::Tight ? 1.0 : (v < -GMath::Tight ? -1.0 : 0.0);
}

// v truncated towards zero to a whole multiple of grid; a value within rounding noise of a
// multiple counts as that multiple.
double PointToolTruncate(double v, double grid)
{
    const double q = v / grid;
    return std::trunc(q + PointToolSign(q) * 1e-9) * grid;
}

HICON PointToolCursor(UINT id)
{
    return ::LoadCursor(nullptr, MAKEINTRESOURCE(id));
}

ZRBaseView* PointEventsActiveView()
{
    ZRBaseApplication* app = ZRApp();
    return app != nullptr ? app->GetActiveView() : nullptr;
}
} // namespace

ZRPoint2D ZRProcPoint::ViewOf(const CPoint& p) const
{
    return m_pInputView->XFormPointScreen2View(PointToolPixel(p));
}

void ZRProcPoint::DrawProcCursor()
{
    if (m_pProcCursor == nullptr)
        return;
    const bool marks = m_bAlignHitX && m_bAlignHitY;
    m_pProcCursor->Draw(m_pInputView, &m_ptCurView, marks ? &m_arrAlign[m_nAlignIndexX] : nullptr,
                        marks ? &m_arrAlign[m_nAlignIndexY] : nullptr);
}

ZRPoint2D ZRProcPoint::DragPoint() const
{
    if (m_pProcCursor != nullptr)
        return m_pProcCursor->GetCursorPoint();
    if (m_pInputView != nullptr)
        return m_pInputView->XFormPointScreen2View(s_ptLastMouse);
    return m_ptCurView;
}

void ZRProcPoint::AlignOrLock(const ZRPoint2D& pixel, ZRPoint2D& v, double minGrid, bool keepHits)
{
    // The first alignment points (in order) whose screen x and y lie within the tolerance of
    // the cursor's give the x and the y of the aligned point.
    const double tolerance = 2.0 * double(ZRDisplayInterface::m_nDefAperture);
    bool hitX = false;
    bool hitY = false;
    for (std::ptrdiff_t i = 0; i < m_arrAlign.GetSize() && !(hitX && hitY); ++i)
    {
        const ZRPoint2D s = m_pInputView->XFormPointView2Screen(m_arrAlign[i]);
        if (!hitX && std::fabs(s.x - pixel.x) < tolerance)
        {
            hitX = true;
            m_nAlignIndexX = int(i);
        }
        if (!hitY && std::fabs(s.y - pixel.y) < tolerance)
        {
            hitY = true;
            m_nAlignIndexY = int(i);
        }
    }
    if (hitX && hitY)
    {
        const ZRPoint2D aligned(m_arrAlign[m_nAlignIndexX].x, m_arrAlign[m_nAlignIndexY].y);
        if (aligned.Dist(m_arrAlign[m_arrAlign.GetSize() - 1]) > GMath::Loose)
        {
            if (keepHits)
            {
                m_bAlignHitX = m_bAlignHitY = true;
                if (!m_bViewCursorSaved)
                {
                    auto* view = dynamic_cast<ZRBaseView*>(m_pInputView->GetWnd());
                    m_hSavedViewCursor = view != nullptr ? view->GetCurrentCursor() : nullptr;
                    m_bViewCursorSaved = true;
                }
                m_hCursor = PointToolCursor(IDC_ZR_ALIGN_CURSOR);
            }
            v = aligned;
            return;
        }
    }

    // No alignment: the direction from the reference point locks to 0, 45 or 90 degrees.
    DisableMaskState(PROC_MASK_SNAP_TOOLBAR);
    if (keepHits)
    {
        m_bAlignHitY = hitY;
        if (!m_bViewCursorSaved)
        {
            auto* view = dynamic_cast<ZRBaseView*>(m_pInputView->GetWnd());
            m_hSavedViewCursor = view != nullptr ? view->GetCurrentCursor() : nullptr;
            m_bViewCursorSaved = true;
        }
        m_hCursor = PointToolCursor(IDC_ZR_ANGLE_LOCK_CURSOR);
    }
    ZRPoint2D d = v - m_ptReference;
    const double ax = std::fabs(d.x);
    const double ay = std::fabs(d.y);
    if (ax > 2.0 * ay)
        d.y = 0.0;
    else if (ay > 2.0 * ax)
        d.x = 0.0;
    else if (ax < ay)
        d.x = PointToolSign(d.x) * ay;
    else
        d.y = PointToolSign(d.y) * ax;
    if (s_dAngleLockDistance >= minGrid)
    {
        d.x = PointToolTruncate(d.x, s_dAngleLockDistance);
        d.y = PointToolTruncate(d.y, s_dAngleLockDistance);
    }
    v = m_ptReference + d;
}

bool ZRProcPoint::OnEventMouseMove(const ZREventMouseMove& e)
{
    if (PointEventsActiveView() == nullptr || m_pInputView == nullptr)
        return false;
    // Panning and zooming come first.
    if (ZRProcZoomBase::OnEventMouseMove(e))
        return true;
    const ZRPoint2D p = PointToolPixel(e.m_point);
    // The alignment and the angle lock switch snapping off for one event only.
    if (m_bSnapWanted)
        EnableMaskState(PROC_MASK_SNAP_TOOLBAR);
    ZRPoint2D v = ViewOf(e.m_point);
    m_bAlignHitX = m_bAlignHitY = false;
    m_nAlignIndexX = m_nAlignIndexY = 0;
    if (PointToolAltHeld() && m_bAngleLockAllowed && Count(false) > 0)
    {
        DisableMaskState(PROC_MASK_SNAP_TOOLBAR);
        AlignOrLock(p, v, 0.1, true);
    }
    else if (m_bViewCursorSaved)
    {
        m_hCursor = m_hSavedViewCursor;
        m_bViewCursorSaved = false;
    }

    // After an arrow-key move the point stays until the mouse really moves.
    if (m_bMovedByKeyboard)
    {
        RegistryInfo registry;
        double threshold = 2.0;
        registry.GetValue(kPointToolSnapKey, "MouseThreshold", threshold, 2.0, true);
        if (s_ptLastMouse.Dist(p) < threshold)
            return false;
        m_bMovedByKeyboard = false;
    }

    ZRSnapManager* snap = SnapManager();
    if (GetMaskState(PROC_MASK_SNAP_TOOLBAR) && snap != nullptr)
    {
        ZRPoint2D snappedView;
        ZRPoint3D snappedWorld;
        HICON cursor = nullptr;
        if (snap->GetSnappedPoint(p, snappedView, snappedWorld, cursor))
        {
            v = snappedView;
            m_hCursor = cursor;
        }
    }
    if (GetMaskState(PROC_MASK_POINT_OBJECT_NOTIFY) && snap != nullptr)
    {
        ZREntity* objects[kPointToolNearObjects] = {};
        int count = 0;
        const bool found =
            snap->GetNearObject(m_pViewInfo, p, ZRDispListMap::DEFLAYER_NAME, objects,
                                kPointToolNearObjects, count, m_nSelectionMode) &&
            count > 0;
        OnMouseOverObject(found ? objects : nullptr, found ? count : 0, v);
    }
    // Until the first point the current point follows the mouse (unless held back).
    if (!GetMaskState(PROC_MASK_POINT_HOLD_FIRST) && Count(false) == 0)
    {
        m_ptCurView = v;
        m_ptCurWorld = m_pInputView->XFormPointView2World(v, ZRViewInfo::PROJECT_CPLANE);
    }
    if (m_pDrag != nullptr)
        m_pDrag->Draw(m_pInputView, v);
    if (m_pProcCursor != nullptr)
    {
        const bool marks = m_bAlignHitX && m_bAlignHitY;
        m_pProcCursor->Draw(m_pInputView, &v, marks ? &m_arrAlign[m_nAlignIndexX] : nullptr,
                            marks ? &m_arrAlign[m_nAlignIndexY] : nullptr);
    }
    const double dx = v.x - m_ptReference.x;
    const double dy = v.y - m_ptReference.y;
    SetValues(IDC_ZR_POINT_DX, &dx, PROC_DOUBLE);
    SetValues(IDC_ZR_POINT_DY, &dy, PROC_DOUBLE);
    s_ptLastMouse = p;
    return true;
}

bool ZRProcPoint::TakeClickPoint(const ZREventLBDown& e, HICON& cursor)
{
    if (m_bSnapWanted)
        EnableMaskState(PROC_MASK_SNAP_TOOLBAR);
    ZRPoint2D v = ViewOf(e.m_point);
    // The press aligns as the move did but rounds the locked point only to whole units.
    if (PointToolAltHeld() && m_bAngleLockAllowed && Count(false) > 0)
        AlignOrLock(PointToolPixel(e.m_point), v, 1.0, false);
    m_ptClickPixel = PointToolPixel(e.m_point);

    ZRSnapManager* snap = SnapManager();
    ZRPoint2D snappedView;
    ZRPoint3D snappedWorld;
    cursor = nullptr;
    const bool snapped = GetMaskState(PROC_MASK_SNAP_TOOLBAR) && snap != nullptr &&
                         snap->GetSnappedPoint(m_ptClickPixel, snappedView, snappedWorld, cursor);
    // The world point follows from the snapped view point on the construction plane.
    m_ptCurView = snapped ? snappedView : v;
    m_ptCurWorld = m_pInputView->XFormPointView2World(m_ptCurView, ZRViewInfo::PROJECT_CPLANE);
    if (m_bUseSnapClickPnt)
        m_arrClicked.Add(m_ptCurWorld);
    return snapped;
}

bool ZRProcPoint::OnEventLBDown(const ZREventLBDown& e)
{
    if (m_pInputView == nullptr)
        return false;
    HICON cursor = nullptr;
    if (TakeClickPoint(e, cursor))
        m_hCursor = cursor;
    return PostSelect() == 0;
}

bool ZRProcPoint::OnEventLBUp(const ZREventLBUp&)
{
    if (m_bSnapWanted)
        EnableMaskState(PROC_MASK_SNAP_TOOLBAR);
    if (IsCountReached() && GetState(PROC_STATE_RUNNING))
        m_nState = PROC_STATE_CONFIRMED;
    SetFocus(IDC_ZR_INPUT_ANGLE_ENTRY, false);
    return true;
}

bool ZRProcPoint::OnEventKeyDown(const ZREventKeyDown& e)
{
    ZRPoint2D d;
    if (m_pInputView == nullptr || !zr::KeyboardStep(e.m_nChar, m_dAngle, m_dStep, e.m_nRepCnt, d))
        return false;
    MoveCurrentPoint(d);
    return true;
}

void ZRProcPoint::MoveCurrentPoint(const ZRPoint2D& d)
{
    if (m_pInputView == nullptr)
        return;
    m_bMovedByKeyboard = true;
    if (m_pDrag != nullptr && !m_bPCS)
        m_pDrag->Draw(m_pInputView, m_ptCurView);
    m_ptCurView = m_ptCurView + d;
    m_ptCurWorld = m_pInputView->XFormPointView2World(m_ptCurView, ZRViewInfo::PROJECT_CPLANE);
    if (m_pDrag != nullptr)
        m_pDrag->Draw(m_pInputView, d.x, d.y, 0.0);
    if (m_pProcCursor != nullptr && !m_bPCS)
    {
        if (m_bAlignHitX && m_bAlignHitY)
        {
            if (CWnd* wnd = m_pInputView->GetWnd())
                wnd->Invalidate(TRUE);
        }
        DrawProcCursor();
    }
    const double dx = m_ptCurView.x - m_ptReference.x;
    const double dy = m_ptCurView.y - m_ptReference.y;
    SetValues(IDC_ZR_POINT_DX, &dx, PROC_DOUBLE);
    SetValues(IDC_ZR_POINT_DY, &dy, PROC_DOUBLE);
}

bool ZRProcPoint::OnEventKeyUp(const ZREventKeyUp&)
{
    return true;
}

bool ZRProcPoint::OnEventSysKeyDown(const ZREventSysKeyDown&)
{
    return true;
}

bool ZRProcPoint::OnEventSysKeyUp(const ZREventSysKeyUp&)
{
    return true;
}

bool ZRProcPoint::OnEventLDblClk(const ZREventLDblClk&)
{
    return true;
}

bool ZRProcPoint::OnEventPoint(const ZREventPoint& e)
{
    ZRProcBase::Update(0);
    m_ptCurWorld = e.m_ptWorld;
    m_ptCurView = e.m_ptView;
    if (m_pDrag != nullptr && m_pDrag->Status() != DRAG_IDLE)
        m_pDrag->Draw(m_pInputView, m_ptCurView);
    PostSelect();
    if (IsCountReached() && GetState(PROC_STATE_RUNNING))
        m_nState = PROC_STATE_CONFIRMED;
    return true;
}

bool ZRProcPoint::OnEventDraw(const ZREventDraw& e)
{
    if (e.m_pViewInfo == nullptr || e.m_pViewInfo != m_pInputView)
        return true;
    // The new picture holds neither band nor cursor: both are drawn into it without removal.
    if (m_pDrag != nullptr && m_pDrag->Status() != DRAG_IDLE && IsActive())
    {
        m_pDrag->DrawBeg(m_pInputView);
        m_pDrag->Draw(m_pInputView, DragPoint());
    }
    if (m_pProcCursor != nullptr)
    {
        m_pProcCursor->UpdateView();
        const bool marks = m_bAlignHitX && m_bAlignHitY;
        m_pProcCursor->Draw(m_pInputView, nullptr, marks ? &m_arrAlign[m_nAlignIndexX] : nullptr,
                            marks ? &m_arrAlign[m_nAlignIndexY] : nullptr);
    }
    return true;
}

bool ZRProcPoint::OnEventActivate(const ZREventActivate& e)
{
    // A deactivation leaves the tool with the view it had.
    if (e.m_pViewInfo != nullptr)
    {
        ZRProcZoomBase::OnEventActivate(e);
        m_pInputView = e.m_pViewInfo;
    }
    return true;
}

bool ZRProcPoint::OnViewChange(ZRViewInfo* info, ZRBaseView* view)
{
    if (!ZRProcZoomBase::OnViewChange(info, view))
        return false;
    if (GetMaskState(PROC_MASK_RESTRICT_VIEW) && Count(false) > 0)
    {
        m_nState = PROC_STATE_CANCELLED;
        CString text;
        text.LoadString(m_nWrongViewMsgID == UINT(-1) ? IDS_ZR_WRONG_VIEW : m_nWrongViewMsgID);
        AfxMessageBox(text, MB_OK);
        return false;
    }
    ZRViewInfo* old = m_pInputView;
    const bool active = IsActive();
    if (active && m_pDrag != nullptr && m_pDrag->Status() != DRAG_IDLE)
    {
        m_pDrag->DrawEnd(old);
        m_pDrag->DrawBeg(info);
    }
    m_pInputView = info;
    if (active && m_pProcCursor != nullptr)
    {
        m_pProcCursor->Erase(old);
        m_pProcCursor->UpdateView();
    }
    return true;
}
