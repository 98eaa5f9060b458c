// ZRFrontObject: the clipping planes of its box and the set-up of the front, side and plan views
// from it, with the animated change from another front.
#include "ZRFrontObject.h"

#include "GMath.h"
#include "ZRBaseView.h"
#include "ZRCube.h"
#include "ZRModel.h"
#include "ZRModmat.h"
#include "ZRPlane.h"
#include "ZRPoint4D.h"
#include "ZRRect.h"
#include "ZRViewInfo.h"
#include "ZRWorkSpaceObject.h"

#include <algorithm>
#include <cmath>

namespace
{
// Moves a plane with its points by t.
void MovePlane(ZRPlane& plane, const ZRPoint3D& t)
{
    plane.Set(plane.Normal().x, plane.Normal().y, plane.Normal().z,
              plane.Depth() - (plane.Normal() * t));
}

ZRViewInfo* InfoOf(ZRBaseView* view)
{
    return view ? view->ViewInfo() : nullptr;
}

// The rectangle of two world points in the view's coordinates.
ZRRect ViewRect(ZRViewInfo* vi, const ZRPoint3D& a, const ZRPoint3D& b)
{
    ZRCube box;
    box.Update(a);
    box.Update(b);
    return ZRRect(box, vi->GetMatWorld2View());
}
} // namespace

void ZRFrontObject::CreateClipPlanes(ZRPlane planes[6], ZRPoint4D equations[6], double backOffset,
                                     double frontOffset, bool side, bool section) const
{
    // A front of no size still yields six valid planes.
    const double w = std::max(m_cSize.x, GMath::Loose);
    const double d = std::max(m_cSize.y, GMath::Loose);
    const double h = std::max(m_cSize.z, GMath::Loose);
    ZRPoint3D centre = Local(w / 2, d / 2, h / 2);
    const ZRPoint3D q0 = Local(0.0, 0.0, 0.0);
    const ZRPoint3D q1 = Local(w, 0.0, 0.0);
    const ZRPoint3D q2 = Local(w, d, 0.0);
    const ZRPoint3D q3 = Local(0.0, d, 0.0);
    const ZRPoint3D up(0.0, 0.0, 1.0);
    const double z = GetLocation().z;
    double top = z + h;
    double bottom = z;
    if (section)
    {
        top = z + m_dCrossSectionTop;
        bottom = z + m_dCrossSectionBottom;
        centre.z = (top + bottom) / 2;
    }
    ZRPlane result[6] = {ZRPlane(q2, q3, q2 + up),     ZRPlane(q0, q1, q0 + up),
                         ZRPlane(q1, q2, q1 + up),     ZRPlane(q3, q0, q3 + up),
                         ZRPlane(0.0, 0.0, -1.0, top), ZRPlane(0.0, 0.0, 1.0, -bottom)};
    const int back = side ? (s_bSideViewFromLeft ? 2 : 3) : 0;
    const int front = side ? (s_bSideViewFromLeft ? 3 : 2) : 1;
    for (int i = 0; i < 6; ++i)
    {
        ZRPlane& plane = result[i];
        plane.Unitize(GMath::Tight);
        if (plane.Distance(centre) < 0.0)
            plane.Reflect();
        const ZRPoint3D n = plane.Normal();
        if (i == back && std::fabs(backOffset) >= GMath::Tight)
            MovePlane(plane, n * -backOffset);
        else if (i == front && std::fabs(frontOffset) >= GMath::Tight)
            MovePlane(plane, n * frontOffset);
        else
            MovePlane(plane, n * -GMath::Loose);
        planes[i] = plane;
        equations[i] = plane.GetGLPlane();
    }
}

void ZRFrontObject::SetCPlaneDist(double distance)
{
    m_dCPlaneDist = distance;
    ZRViewInfo* vi = InfoOf(m_pWorkSpace ? m_pWorkSpace->FrontView() : nullptr);
    if (!vi)
        return;
    ZRPlane planes[6];
    ZRPoint4D equations[6];
    CreateClipPlanes(planes, equations, 0.0, 0.0, false, false);
    MovePlane(planes[0], planes[0].Normal() * (distance + GMath::Loose));
    vi->SetCPlaneMat(ZRModmat(planes[0]), true);
}

void ZRFrontObject::GetViewRect(ZRRect& rect, bool side) const
{
    ZRBaseView* view =
        m_pWorkSpace ? (side ? m_pWorkSpace->SideView() : m_pWorkSpace->FrontView()) : nullptr;
    ZRViewInfo* vi = InfoOf(view);
    if (!vi)
        return;
    if (side)
        rect = ViewRect(vi, Local(0.0, 0.0, 0.0), Local(0.0, m_cSize.y, m_cSize.z));
    else
        rect = ViewRect(vi, Local(0.0, 0.0, 0.0), Local(m_cSize.x, 0.0, m_cSize.z));
}

void ZRFrontObject::Update(bool setView)
{
    if (!m_pWorkSpace || !Model())
        return;
    ZRBaseView* frontView = m_pWorkSpace->FrontView();
    ZRBaseView* sideView = m_pWorkSpace->SideView();
    ZRViewInfo* fvi = InfoOf(frontView);
    ZRViewInfo* svi = InfoOf(sideView);
    ZRViewInfo* pvi = InfoOf(m_pWorkSpace->PlanView());
    if (!fvi || !svi || !pvi)
        return;
    UpdateTransformation();
    if (m_nViewID == 0)
        m_nViewID = int32_t(Model()->GetUniqueID("ViewID", false));
    if (m_nSideViewID == 0)
        m_nSideViewID = int32_t(Model()->GetUniqueID("ViewID", false));
    fvi->SetViewID(m_nViewID);
    svi->SetViewID(m_nSideViewID);
    fvi->SetGridParameter(m_cGridFrontOrigin, ZRModel::m_sGridSpacing, m_cGridFrontAngle);
    svi->SetGridParameter(m_cGridSideOrigin, ZRModel::m_sGridSpacing, m_cGridSideAngle);

    ZRPlane planes[6];
    ZRPoint4D equations[6];
    CreateClipPlanes(planes, equations, 0.0, 0.0, false, false);
    MovePlane(planes[0], planes[0].Normal() * (m_dCPlaneDist + GMath::Loose));
    equations[0] = planes[0].GetGLPlane();
    fvi->SetCPlaneMat(ZRModmat(planes[0]), true);
    if (m_eType == FRONT_ELEVATION)
        CreateClipPlanes(planes, equations, s_dBackPlaneOffset, s_dFrontPlaneOffset, false, false);
    else if (m_eType == FRONT_SECTION)
        CreateClipPlanes(planes, equations, 0.0, 0.0, false, false);
    fvi->SetClipPlanes(equations, 6);

    CreateClipPlanes(planes, equations, 0.0, 0.0, true, false);
    ZRPlane& sidePlane = planes[s_bSideViewFromLeft ? 2 : 3];
    MovePlane(sidePlane, sidePlane.Normal() * GMath::Loose);
    svi->SetCPlaneMat(ZRModmat(sidePlane), true);
    CreateClipPlanes(planes, equations, 0.0, s_dFrontPlaneOffset, true, false);
    svi->SetClipPlanes(equations, 6);

    if (m_eType == FRONT_SECTION)
    {
        m_pWorkSpace->CreateClipPlanes(planes, equations, s_dBackPlaneOffset, this);
        pvi->SetClipPlanes(equations, 6);
    }
    if (!setView)
        return;
    const ZRPoint3D low = Local(0.0, 0.0, 0.0);
    const ZRPoint3D high = Local(m_cSize.x, m_cSize.y, m_cSize.z);
    ZRCube box;
    box.Update(low);
    box.Update(high);
    const ZRPoint3D middle = (box.min + box.max) / 2;
    const double a = m_cAngle.Rad();
    const double sideAngle = s_bSideViewFromLeft ? a - GMath::Halfpi : a + GMath::Halfpi;
    const struct
    {
        ZRBaseView* view;
        ZRViewInfo* vi;
        double angle;
    } views[] = {{frontView, fvi, a}, {sideView, svi, sideAngle}};
    for (const auto& v : views)
    {
        if (m_eType == FRONT_ELEVATION)
            v.vi->SetView(middle, ZRAngle(-v.angle), ZRAngle(-GMath::Halfpi), -5000.0, 5000.0);
        else if (m_eType == FRONT_SECTION)
            v.vi->SetView(middle, ZRAngle(GMath::Pi - v.angle), ZRAngle(-GMath::Halfpi), -5000.0,
                          5000.0);
        v.view->ZoomToWindow(ViewRect(v.vi, low, high), true, false, false, false);
    }
}

void ZRFrontObject::Animate(ZRAnnotationObject* previous)
{
    auto* other = dynamic_cast<ZRFrontObject*>(previous);
    if (!other)
        return;
    m_cAnimation.SetFinalSize(m_cSize);
    m_cAnimation.SetFinalAngle(m_cAngle);
    SetFrontSize(other->m_cSize);
    SetFrontAngle(other->m_cAngle);
    m_cAnimation.StartAnimation(InfoOf(m_pWorkSpace ? m_pWorkSpace->FrontView() : nullptr));
}
