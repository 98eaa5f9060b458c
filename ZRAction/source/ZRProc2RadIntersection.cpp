// The circle intersection construction tool.
#include "ZRProc2RadIntersection.h"

#include "ActionMessages.h"
#include "ConstructionPoints.h"
#include "Gui/ZRDistanceDlg.h"
#include "InputApi.h"
#include "ZRColor.h"
#include "ZRDisplayInterface.h"
#include "ZREvent.h"
#include "ZRProcManager.h"
#include "ZRLine2D.h"
#include "ZRViewInfo.h"

#include <algorithm>
#include <cmath>

ZRProc2RadIntersection::ZRProc2RadIntersection() : ZRProcPointBase(3)
{
    SetMessageList(3, const_cast<UINT*>(PromptIds), false);
    SetCaption(CaptionId);
    EnableMaskState(PROC_MASK_RESTRICT_VIEW);
    SetDrawAllowedViews(0x1E000);
    AddDrawObject(static_cast<ZRDrawBase*>(this));
    m_bModifierActive = false;
}

ZRProc2RadIntersection::~ZRProc2RadIntersection()
{
    ZRDrawBase* const self = this;
    RemoveDrawObject(self);
}

bool ZRProc2RadIntersection::AskRadius(UINT promptId, double& radius)
{
    ZRDistanceDlg dialog(UINT(-1), promptId, DefaultRadius);
    if (dialog.DoModal() != IDOK)
        return false;
    radius = dialog.m_dDistance;
    return true;
}

bool ZRProc2RadIntersection::Execute()
{
    double radius = 0.0;
    if (!AskRadius(Radius1PromptId, radius))
    {
        zr::action::ClearConstructedPoint(*this);
        return false;
    }
    m_dRadius1 = std::fabs(radius);
    const bool confirmed = ZRProcPointBase::Execute() && GetState() == PROC_STATE_CONFIRMED;
    ZRViewInfo* vi = m_pViewInfo;
    if (confirmed && Count() == 3 && m_bValid && vi != nullptr && vi->GetWnd() != nullptr)
    {
        const ZRPoint2D view = m_bSide ? m_ptA : m_ptB;
        const ZRPoint2D screen = vi->XFormPointView2Screen(view);
        m_pProcManager->CreateEvent(new ZREventPoint(view, vi));
        zr::action::MoveCursorToPoint(vi, screen);
        zr::action::StoreConstructedPoint(*this, screen, view, ZRPoint3D(0, 0, 0),
                                          zr::action::kSnapConstructCircles);
        return true;
    }
    // A run the user ended himself needs no message; a result that cannot be used does.
    if (confirmed || m_bCirclesApart)
        zr::action::ShowStringMessage(UnusableMessageId);
    zr::action::ClearConstructedPoint(*this);
    return false;
}

bool ZRProc2RadIntersection::AddActivePoint()
{
    ZRProcPointBase::AddActivePoint();
    Update(m_ptActiveView, m_ptActiveWorld);
    if (Count() == 1)
        m_ptCenter1 = GetPointsView(0);
    if (Count() == 1 && m_dRadius2 == 0.0)
    {
        ::ReleaseCapture();
        double radius = 0.0;
        if (AskRadius(Radius2PromptId, radius))
            m_dRadius2 = std::fabs(radius);
        CalcIntersections();
    }
    else if (Count() == 2)
    {
        m_ptCenter1 = GetPointsView(0);
        m_ptCenter2 = GetPointsView(1);
        CalcIntersections();
        if (!IsIntersectionValid())
        {
            m_bCirclesApart = true;
            Cancel();
        }
        DisableMaskState(PROC_MASK_ANGLE_LOCK);
    }
    return true;
}

void ZRProc2RadIntersection::ActivePointChanged()
{
    ZRProcPointBase::ActivePointChanged();
    Update(m_ptActiveView, m_ptActiveWorld);
}

void ZRProc2RadIntersection::Update(const ZRPoint2D& viewPoint, const ZRPoint3D&)
{
    switch (Count())
    {
    case 0:
        m_ptCenter1 = viewPoint;
        break;
    case 1:
        m_ptCenter2 = viewPoint;
        break;
    default:
        m_ptSide = viewPoint;
        break;
    }
    CalcIntersections();
}

bool ZRProc2RadIntersection::IsIntersectionValid() const
{
    const double d = m_ptCenter1.Dist(m_ptCenter2);
    // Concentric circles have no intersection to offer, whatever their radii.
    return d > 0.0 && std::fabs(m_dRadius1 - m_dRadius2) <= d && d <= m_dRadius1 + m_dRadius2;
}

void ZRProc2RadIntersection::CalcIntersections()
{
    const ZRPoint2D& c1 = m_ptCenter1;
    const ZRPoint2D& c2 = m_ptCenter2;
    m_bSide = ZRLine2D(c1, c2).ClockSign(m_ptSide) == 1;
    m_bValid = IsIntersectionValid();
    if (!m_bValid)
        return;
    const double r1 = m_dRadius1, r2 = m_dRadius2;
    const double d = c1.Dist(c2);
    const double dd = d * d;
    const double e = r1 * r1 - r2 * r2;
    // Rounding may take the product a little below zero for tangent circles.
    const double product = (r1 + d - r2) * (r1 + d + r2) * (d - r1 + r2) * (r1 - d + r2);
    const double k = 0.25 * std::sqrt(std::max(0.0, product));
    const ZRPoint2D base = (c1 + c2) * 0.5 - (c1 - c2) * (e / (2.0 * dd));
    const ZRPoint2D offset = ZRPoint2D(c1.y - c2.y, -(c1.x - c2.x)) * (2.0 * k / dd);
    m_ptA = base + offset;
    m_ptB = base - offset;
}

void ZRProc2RadIntersection::Draw(ZRViewInfo* vi)
{
    zr::action::DrawConstructionWash(*this, vi);
    if (vi == nullptr)
        return;
    SetCoordinateMode(COORDINATES_VIEW);
    SetColor(ZRColor(0.0f, 0.0f, 0.0f, 0.3f), ZRColor(0.0f, 0.0f, 0.0f, 0.0f));
    const double handle = vi->CalcSizeScreen2View(ZRDisplayInterface::m_nHandleSize);
    const int n = Count();
    DrawArc(m_ptCenter1, m_dRadius1);
    if (n == 0)
        return;
    DrawArc(m_ptCenter2, m_dRadius2);
    if (!m_bValid)
        return;
    if (n == 1)
    {
        DrawHandle(m_ptA, handle);
        DrawHandle(m_ptB, handle);
        return;
    }
    const ZRLine2D centres(m_ptCenter1, m_ptCenter2);
    DrawInfiniteLine(vi, centres);
    const ZRPoint2D chosen = m_bSide ? m_ptA : m_ptB;
    DrawHandle(chosen, handle);
    ZRPoint2D foot;
    centres.ProjectPoint(chosen, foot);
    DrawChoiceArrow(vi, foot, m_bSide ? -centres.Normal() : centres.Normal(), 100.0);
}
