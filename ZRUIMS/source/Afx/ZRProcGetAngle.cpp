// The angle tool: vertex and two leg points, the angle between the legs and the overlay that
// shows it while clicking.
#include "ZRProcGetAngle.h"

#include "GMath.h"
#include "ZRDisplayInterface.h"
#include "ZRViewInfo.h"

namespace
{
// Half the handle size of the display in the view's units.
double AngleHandleHalfSize(ZRViewInfo* vi)
{
    return vi->CalcSizeScreen2View(double(ZRDisplayInterface::m_nHandleSize)) / 2.0;
}
} // namespace

ZRProcGetAngle::ZRProcGetAngle(EGetAngleMode mode, ZRPoint3D* vertex)
    : ZRProcPointBase(3), m_eMode(mode)
{
    SetDisplay(IDD_ZR_DISTANCE_ANGLE, 0);
    UINT messages[] = {IDS_ZR_ANGLE_VERTEX, IDS_ZR_ANGLE_FIRST_LEG, IDS_ZR_ANGLE_SECOND_LEG};
    SetMessageList(3, messages, false);
    SetCaption(UINT(ID_ZR_GET_ANGLE));
    SetProcAllowedViews(PROC_VIEW_PLAN | PROC_VIEW_FRONT);
    EnableMaskState(PROC_MASK_RESTRICT_VIEW);
    // Black at 30 % over the scene, only in the tool's own view.
    SetColor(ZRColor(0.0f, 0.0f, 0.0f, 0.3f));
    SetDrawAllowedViews(0);
    m_nViewFlags |= PROC_VIEW_ACTIVE;
    AddDrawObject(static_cast<ZRDrawBase*>(this));
    if (mode == eGetAngleGivenVertex && vertex != nullptr)
    {
        m_ptVertex = *vertex;
        // Without a view the vertex still is the first world point.
        m_ptActiveWorld = *vertex;
        SetActivePoint(*vertex);
        AddActivePoint();
    }
}

ZRProcGetAngle::~ZRProcGetAngle()
{
    RemoveDrawObject(static_cast<ZRDrawBase* const&>(static_cast<ZRDrawBase*>(this)));
    if (m_pViewInfo != nullptr)
        m_pViewInfo->Invalidate(true, 0);
}

bool ZRProcGetAngle::Execute()
{
    return ZRProcPointBase::Execute() && Count() == 3;
}

ZRPoint2D ZRProcGetAngle::GetVertexView() const
{
    if (m_eMode != eGetAngleGivenVertex)
        return Count() > 0 ? m_arrView[0] : ZRPoint2D(0, 0);
    ZRPoint2D v(0, 0);
    if (m_pViewInfo != nullptr)
        m_pViewInfo->XFormPointWorld2View(m_ptVertex, v);
    return v;
}

ZRAngle ZRProcGetAngle::GetAngle(bool signedAngle) const
{
    if (Count() < 3)
        return ZRAngle(0.0);
    const ZRPoint2D v = GetVertexView();
    const ZRPoint2D& p1 = m_arrView[1];
    const ZRPoint2D& p2 = m_arrView[2];
    ZRAngle angle(ZRPoint3D(p1.x, p1.y, 0), ZRPoint3D(v.x, v.y, 0), ZRPoint3D(p2.x, p2.y, 0));
    // A clockwise turn from the first leg to the second counts the other way round.
    const ZRPoint2D a = p1 - v;
    const ZRPoint2D b = p2 - p1;
    if (signedAngle && a.x * b.y - a.y * b.x < 0.0)
        angle = ZRAngle(GMath::Mod(-angle.Rad(), GMath::Twopi));
    return angle;
}

double ZRProcGetAngle::GetDistance() const
{
    if (Count() != 3)
        return 0.0;
    return (m_arrWorld[1] - m_arrWorld[0]).Length();
}

bool ZRProcGetAngle::AddActivePoint()
{
    const bool added = ZRProcPointBase::AddActivePoint();
    if (added && m_eMode == eGetAngleHorizontalLeg && Count() == 1 && m_pViewInfo != nullptr)
    {
        const ZRPoint2D screen = m_arrScreen[0];
        const ZRPoint2D view = m_arrView[0];
        const ZRPoint3D world = m_arrWorld[0];
        SetActivePoint(view + ZRPoint2D(100, 0));
        ZRProcPointBase::AddActivePoint();
        SetActivePoint(screen, view, world);
    }
    return added;
}

void ZRProcGetAngle::Draw(ZRViewInfo* vi)
{
    if (vi == nullptr || Count() < 1)
        return;
    const double h = AngleHandleHalfSize(vi);
    const ZRPoint2D v = GetVertexView();
    const ZRColor shade(0.0f, 0.0f, 0.0f, 0.3f);
    const ZRColor clear(0.0f, 0.0f, 0.0f, 0.0f);
    SetColor(shade);
    DrawLine(v, m_ptActiveView);
    SetColor(clear, shade);
    DrawHandle(v, h);
    DrawHandle(m_ptActiveView, h);
    if (Count() < 2)
        return;
    const ZRPoint2D& leg = m_arrView[1];
    SetColor(shade);
    DrawLine(v, leg);
    SetColor(clear, shade);
    DrawHandle(leg, h);
    SetColor(shade);
    DrawAngleDimension(vi, v, leg, m_ptActiveView, 40, ZRString());
}
