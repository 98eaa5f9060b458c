// The input tool base's mouse input: cursor tracking with clamp, snap and angle lock,
// manipulators, panning, the wheel and the camera of perspective views.
#include "ZRProcInputBase.h"

#include "CWnd.h"
#include "InputApi.h"
#include "ZRAngle.h"
#include "ZRBaseDocument.h"
#include "ZRBaseView.h"
#include "ZRDrawBase.h"
#include "ZRDrawCrossCursor.h"
#include "ZRDrawDisableView.h"
#include "ZRProcZoomBase.h"
#include "ZRSnapManager.h"
#include "ZRViewInfo.h"

#include "GMath.h"

#include <algorithm>
#include <cmath>

namespace
{
// The snap of a tool's own point: the angle lock leaves it as it is.
constexpr DWORD kInputBaseToolPointSnap = 0x1000;

bool InputBaseAltHeld()
{
    return ::GetKeyState(VK_MENU) < 0;
}

ZRPoint2D InputBasePixel(const CPoint& p)
{
    return ZRPoint2D(double(p.x), double(p.y));
}
} // namespace

std::vector<ZRModifierBase*> ZRProcInputBase::Modifiers(bool inView) const
{
    std::vector<ZRModifierBase*> out;
    const auto collect = [&](const std::list<ZRDrawBase*>& list)
    {
        for (ZRDrawBase* draw : list)
        {
            auto* modifier = dynamic_cast<ZRModifierBase*>(draw);
            if (modifier != nullptr && (!inView || modifier->IsDrawViewAllowed(m_pView)))
                out.push_back(modifier);
        }
    };
    collect(m_lstDrawObjects);
    if (ZRBaseDocument* doc = Document())
        collect(doc->GetDrawObjects());
    return out;
}

void ZRProcInputBase::SetCurrentFromView(const ZRPoint2D& view)
{
    m_ptCurView = view;
    m_pViewInfo->XFormPointView2World(view, m_ptCurWorld, ZRViewInfo::PROJECT_CPLANE);
    m_pViewInfo->XFormPointView2Screen(view, m_ptCurScreen);
}

void ZRProcInputBase::SetCurrentFromScreen(const ZRPoint2D& screen)
{
    m_ptCurScreen = screen;
    m_pViewInfo->XFormPointScreen2View(screen, m_ptCurView);
    m_pViewInfo->XFormPointView2World(m_ptCurView, m_ptCurWorld, ZRViewInfo::PROJECT_CPLANE);
}

void ZRProcInputBase::TrackCursor(const CPoint& pixel, bool move)
{
    ZRPoint2D s = InputBasePixel(pixel);
    if (GetMaskState(PROC_MASK_CLAMP_TO_VIEW))
    {
        const ZRRect& area = m_pViewInfo->GetScreenArea();
        s.x = std::max(s.x, area.min.x);
        s.y = std::max(s.y, area.min.y);
        s.x = std::min(s.x, area.max.x);
        s.y = std::min(s.y, area.max.y);
    }
    SetCurrentFromScreen(s);

    const bool persp = m_pViewInfo->IsPersp();
    const bool followOnly = move && m_bPanning;
    HICON snapCursor = nullptr;
    DWORD snapped = 0;
    ZRSnapManager* snap = SnapManager();
    if (GetMaskState(PROC_MASK_SNAP) && !persp && !followOnly && snap != nullptr)
    {
        ZRPoint2D view;
        ZRPoint3D world;
        if (snap->GetSnappedPoint(m_ptCurScreen, view, world, snapCursor))
        {
            snapped = snap->m_dwSnapped;
            m_ptCurView = view;
            m_ptCurWorld = world;
            m_pViewInfo->XFormPointView2Screen(view, m_ptCurScreen);
            m_hCursor = snapCursor;
        }
    }

    m_bAngleLocked = false;
    if (GetMaskState(PROC_MASK_ANGLE_LOCK) && !persp && !followOnly && InputBaseAltHeld() &&
        m_bLockOriginSet && (snapped & kInputBaseToolPointSnap) == 0)
    {
        if (snapCursor == nullptr)
            m_hCursor = ::LoadCursor(nullptr, MAKEINTRESOURCE(IDC_ZR_ANGLE_LOCK_CURSOR));
        ZRPoint2D locked;
        if (GetAngleLockPoint(m_ptCurView, locked))
        {
            m_bAngleLocked = true;
            SetCurrentFromView(locked);
        }
    }
}

bool ZRProcInputBase::GetAngleLockPoint(const ZRPoint2D& p, ZRPoint2D& locked)
{
    const ZRPoint2D d = p - m_ptLockOrigin;
    double alpha = std::atan2(d.y, d.x) * 180.0 / M_PI;
    const double step = m_dAngleLockStep;
    const double base = GMath::Mod(m_dAngle, step);
    if (step > 0.0)
        alpha = base + step * std::floor((alpha - base + step / 2.0) / step);
    else
        alpha -= base;
    double r = d.Length();
    if (m_dAngleLockDistance > 0.0)
        r = m_dAngleLockDistance * std::floor(r / m_dAngleLockDistance);
    const double rad = alpha * M_PI / 180.0;
    locked = m_ptLockOrigin + ZRPoint2D(r * std::cos(rad), r * std::sin(rad));
    m_dLockAngle = alpha;
    return true;
}

bool ZRProcInputBase::OnEventLBDown(const ZREventLBDown& e)
{
    ZRProcBase::OnEventLBDown(e);
    if (m_pViewInfo == nullptr || m_pView == nullptr)
        return false;
    m_ptLastMouse = InputBasePixel(e.m_point);
    TrackCursor(e.m_point, false);
    const bool persp = m_pViewInfo->IsPersp();
    if (GetMaskState(PROC_MASK_SET_LOCK_ORIGIN) && !persp)
    {
        m_ptLockOrigin = m_ptCurView;
        DisableMaskState(PROC_MASK_SET_LOCK_ORIGIN);
        m_bLockOriginSet = true;
    }
    m_ptDownScreen = m_ptUpScreen = m_ptCurScreen;
    m_ptDownView = m_ptUpView = m_ptCurView;
    m_ptDownWorld = m_ptUpWorld = m_ptCurWorld;
    m_bDragging = false;
    m_bLButtonDown = true;
    m_bModifierActive = false;

    for (ZRModifierBase* modifier : Modifiers())
    {
        if (modifier->OnMouseLBDown(m_ptDownView, m_ptDownWorld))
        {
            m_bModifierActive = true;
            break;
        }
    }
    if (m_bModifierActive)
    {
        m_nSavedInputMode = m_nInputMode;
        m_nInputMode = 1;
    }
    else
        m_nInputMode = 0;

    if (GetMaskState(PROC_MASK_RESTRICT_VIEW))
    {
        const UINT bit = ViewTypeBit(m_pViewInfo->GetViewType());
        SetProcAllowedViews(bit);
        DisableMaskState(PROC_MASK_RESTRICT_VIEW);
        if (m_pDisableView != nullptr)
        {
            m_pDisableView->SetDrawAllowedViews(PROC_VIEW_ALL & ~bit);
            m_pDisableView->FadeIn(m_pViewInfo);
        }
    }
    if (m_pCrossCursor != nullptr)
        m_pCrossCursor->Update(m_ptCurView, m_ptCurWorld);
    if (persp && m_bCameraNavigation)
        m_hCursor = m_pView->BeginCameraMove();
    Invalidate(0);
    return true;
}

bool ZRProcInputBase::OnEventMouseMove(const ZREventMouseMove& e)
{
    m_hCursor = nullptr;
    if (m_pViewInfo == nullptr || m_pView == nullptr)
        return false;
    if (m_bMDblClk)
        m_bPanning = false;
    const ZRPoint2D pixel = InputBasePixel(e.m_point);
    m_bDragging =
        (m_bLButtonDown || m_bPanning) && (pixel - m_ptDownScreen).Length() > m_dMouseThreshold;
    m_bMoved = pixel != m_ptLastMouse;
    m_ptLastMouse = pixel;
    TrackCursor(e.m_point, true);
    if (GetMaskState(PROC_MASK_RESET_INPUT_MODE))
        m_nInputMode = 0;
    for (ZRModifierBase* modifier : Modifiers())
        modifier->OnMouseMove(m_ptCurView, m_ptCurWorld);
    if (m_bMoved && m_pCrossCursor != nullptr)
        m_pCrossCursor->Update(m_ptCurView, m_ptCurWorld);

    if (m_pViewInfo->IsPersp())
    {
        if (m_bCameraNavigation)
        {
            const ZRPoint2D offset = m_ptCurScreen - m_ptDownScreen;
            if (m_bLButtonDown)
                m_hCursor = m_pView->CameraMove(offset, InputBaseAltHeld());
            else if (m_bPanning)
                m_hCursor = m_pView->CameraPan(offset, InputBaseAltHeld());
        }
    }
    else if (m_bPanning)
    {
        // The area shifts so that the point taken at the press lies under the cursor again.
        m_pViewInfo->ViewAreaPan(m_ptCurView - m_ptDownView, true);
        m_hCursor = zr::PanCursor();
    }
    Invalidate(0);
    return true;
}

bool ZRProcInputBase::OnEventLBUp(const ZREventLBUp& e)
{
    ZRProcBase::OnEventLBUp(e);
    if (m_pViewInfo == nullptr || m_pView == nullptr)
        return false;
    m_ptUpScreen = m_ptCurScreen;
    m_ptUpView = m_ptCurView;
    m_ptUpWorld = m_ptCurWorld;
    m_bLButtonDown = false;
    m_bAngleLocked = false;
    if (m_bModifierActive)
    {
        for (ZRModifierBase* modifier : Modifiers())
            modifier->OnMouseLBUp(m_ptUpView, m_ptUpWorld);
        m_bModifierActive = false;
        m_nInputMode = m_nSavedInputMode;
    }
    if (m_pViewInfo->IsPersp() && m_bCameraNavigation)
        m_pView->EndCameraMove();
    Invalidate(0);
    return true;
}

bool ZRProcInputBase::OnEventMBDown(const ZREventMBDown& e)
{
    ZRProcBase::OnEventMBDown(e);
    if (m_pViewInfo == nullptr || m_pView == nullptr)
        return false;
    SetCurrentFromScreen(InputBasePixel(e.m_point));
    m_ptDownScreen = m_ptUpScreen = m_ptCurScreen;
    m_ptDownView = m_ptUpView = m_ptCurView;
    m_ptDownWorld = m_ptUpWorld = m_ptCurWorld;
    m_bDragging = false;
    m_bPanning = true;
    m_bMDblClk = false;
    if (!m_pViewInfo->IsPersp())
    {
        m_pViewInfo->EnableScissor(false);
        m_hCursor = zr::PanCursor();
    }
    else if (m_bCameraNavigation)
        m_hCursor = m_pView->BeginCameraPan();
    Invalidate(0);
    return true;
}

bool ZRProcInputBase::OnEventMBUp(const ZREventMBUp& e)
{
    ZRProcBase::OnEventMBUp(e);
    if (m_pViewInfo == nullptr || m_pView == nullptr)
        return false;
    m_ptUpScreen = m_ptCurScreen;
    m_ptUpView = m_ptCurView;
    m_ptUpWorld = m_ptCurWorld;
    if (m_bPanning && m_pViewInfo->IsPersp() && m_bCameraNavigation)
        m_pView->EndCameraPan();
    m_bPanning = false;
    m_bMDblClk = false;
    Invalidate(0);
    return true;
}

bool ZRProcInputBase::OnEventMDblClk(const ZREventMDblClk& e)
{
    ZRProcBase::OnEventMDblClk(e);
    if (m_pViewInfo == nullptr || m_pView == nullptr)
        return false;
    m_bDragging = false;
    m_bPanning = false;
    m_bMDblClk = true;
    m_pView->ZoomToExtents();
    return true;
}

bool ZRProcInputBase::OnEventMouseWheel(const ZREventMouseWheel& e)
{
    return zr::ZoomViewByWheel(e);
}
