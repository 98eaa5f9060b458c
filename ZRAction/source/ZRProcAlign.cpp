// The align tool.
#include "ZRProcAlign.h"

#include "GMath.h"
#include "InputApi.h"
#include "ZRBaseView.h"
#include "ZRDisplayInterface.h"
#include "ZRLine2D.h"
#include "ZRModmat.h"
#include "ZRPlane.h"
#include "ZRViewInfo.h"

namespace
{
UINT g_alignPrompts[4] = {ZRProcAlign::PromptIds[0], ZRProcAlign::PromptIds[1],
                          ZRProcAlign::PromptIds[2], ZRProcAlign::PromptIds[3]};
}

ZRProcAlign::ZRProcAlign(ZRSelectList* list)
    : ZRProcPointBase(4), ZRDrawHighlightObject(list, false, false, false), m_ptMove(0, 0, 0)
{
    SetMessageList(4, g_alignPrompts, false);
    SetCaption(CaptionId);
    SetHelpID(HelpId);
    // The tool keeps to the view of its first press.
    EnableMaskState(PROC_MASK_RESTRICT_VIEW);
    AddDrawObject(static_cast<ZRDrawBase*>(this));
}

ZRProcAlign::~ZRProcAlign()
{
    ZRDrawBase* const self = this;
    RemoveDrawObject(self);
}

bool ZRProcAlign::Execute()
{
    return ZRProcPointBase::Execute() && GetState() == PROC_STATE_CONFIRMED && Count() == 4;
}

bool ZRProcAlign::AddActivePoint()
{
    const bool added = ZRProcPointBase::AddActivePoint();
    if (added && Count() == 2)
    {
        const ZRPoint2D& p0 = GetPointsView(0);
        const ZRPoint2D& p1 = GetPointsView(1);
        m_aReference = ZRAngle(GMath::Atan2pi(p0.x - p1.x, p0.y - p1.y));
        m_aReference.Normalize();
        // The cursor goes back to the first point; the next press is the lock's reference.
        if (m_pView != nullptr && m_pView->GetSafeHwnd() != nullptr)
        {
            POINT pt{int(GetPointsScreen(0).x), int(GetPointsScreen(0).y)};
            ::ClientToScreen(m_pView->GetSafeHwnd(), &pt);
            ::SetCursorPos(pt.x, pt.y);
        }
        DisableMaskState(PROC_MASK_ANGLE_LOCK);
        EnableMaskState(PROC_MASK_SET_LOCK_ORIGIN);
    }
    else if (added && Count() == 3)
        EnableMaskState(PROC_MASK_ANGLE_LOCK);
    Update(m_ptActiveView, m_ptActiveWorld);
    return added;
}

void ZRProcAlign::ActivePointChanged()
{
    ZRProcPointBase::ActivePointChanged();
    Update(m_ptActiveView, m_ptActiveWorld);
}

void ZRProcAlign::Update(const ZRPoint2D& viewPoint, const ZRPoint3D& worldPoint)
{
    if (m_pViewInfo == nullptr)
        return;
    const int n = Count();
    if (n == 2)
    {
        m_ptMove = worldPoint - GetPointsWorld(0);
        m_cMat.Identity();
        m_cMat.Translate(m_ptMove, false);
    }
    else if (n >= 3)
    {
        // The first point lands on the third, whichever way the third was entered.
        m_ptMove = GetPointsWorld(2) - GetPointsWorld(0);
        const ZRPoint2D& p2 = GetPointsView(2);
        m_aTarget = ZRAngle(GMath::Atan2pi(viewPoint.x - p2.x, p2.y - viewPoint.y));
        m_aTarget.Normalize();
        ZRPoint3D axis(0, 0, 1);
        ZRPlane plane;
        if (m_pViewInfo->GetCPlane(plane))
            axis = plane.Normal();
        m_cMat.Identity();
        m_cMat.Translate(m_ptMove, false);
        m_cMat.Rotate(GetPointsWorld(2), axis, ZRAngle(m_aReference.Rad() + m_aTarget.Rad()), true);
    }
}

void ZRProcAlign::Draw(ZRViewInfo* vi)
{
    ZRDrawHighlightObject::Draw(vi);
    const int n = Count();
    if (vi == nullptr || vi != m_pViewInfo || (n != 1 && n != 3 && n != 4))
        return;
    const ZRPoint2D from = GetPointsView(n == 1 ? 0 : 2);
    const ZRPoint2D to = m_ptActiveView;
    const ZRColor faint(0.0f, 0.0f, 0.0f, 0.3f);
    const ECoordinateMode saved = GetCoordinateMode();
    SetCoordinateMode(COORDINATES_VIEW);
    SetColor(faint);
    DrawInfiniteLine(vi, from, to);
    SetColor(faint, ZRColor(0.0f, 0.0f, 0.0f, 0.0f));
    const double handle = vi->CalcSizeScreen2View(ZRDisplayInterface::m_nHandleSize);
    DrawHandle(from, handle);
    DrawHandle(to, handle);
    SetCoordinateMode(saved);
}
