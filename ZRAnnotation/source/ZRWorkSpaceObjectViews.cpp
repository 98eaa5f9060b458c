// ZRWorkSpaceObject: the view operations (construction, base and far planes, base lines,
// origins, view rectangles, selection, grid and axonometric view) and the full update of the
// views from the box.
#include "ZRWorkSpaceObject.h"

#include "GMath.h"
#include "ZRAngle.h"
#include "ZRBaseDocument.h"
#include "ZRBaseView.h"
#include "ZRCameraObject.h"
#include "ZRCube.h"
#include "ZRDispListMap.h"
#include "ZRDisplayInterface.h"
#include "ZRFrontObject.h"
#include "ZRGeoEntity.h"
#include "ZRLine3D.h"
#include "ZRModel.h"
#include "ZRModmat.h"
#include "ZRPlane.h"
#include "ZRPoint2D.h"
#include "ZRPoint4D.h"
#include "ZRRect.h"
#include "ZRViewInfo.h"

#include <cfloat>
#include <cmath>

namespace
{
ZRViewInfo* InfoOf(ZRBaseView* view)
{
    return view ? view->ViewInfo() : nullptr;
}

// Near and far limits of the plan and axonometric views around their centre.
constexpr double s_dViewDepth = 5000.0;
} // namespace

ZRFrontObject* ZRWorkSpaceObject::FrontFor(ZRBaseView* view, bool& isFrontView) const
{
    isFrontView = view == m_pFrontView || view == m_pSideView;
    if (!isFrontView)
        return nullptr;
    return static_cast<ZRFrontObject*>(ActiveAnnotation(FrontList));
}

ZRBaseView* ZRWorkSpaceObject::ViewOf(const ZRViewInfo* info) const
{
    if (!info)
        return nullptr;
    for (ZRBaseView* view : {m_pPlanView, m_pFrontView, m_pAxonoView, m_pPerspView, m_pSideView})
        if (view && view->ViewInfo() == info)
            return view;
    return nullptr;
}

ZRModmat ZRWorkSpaceObject::CPlaneMatrix() const
{
    return ZRModmat(ZRPlane(0.0, 0.0, 1.0, -(GetLocation().z + m_dCPlaneDist)));
}

double ZRWorkSpaceObject::CPlaneDist(ZRBaseView* view) const
{
    if (view == m_pFrontView)
    {
        const auto* front = static_cast<ZRFrontObject*>(ActiveAnnotation(FrontList));
        return front ? front->CPlaneDist() : 0.0;
    }
    if (view == m_pSideView)
        return 0.0;
    return m_dCPlaneDist;
}

void ZRWorkSpaceObject::SetCPlaneDist(ZRBaseView* view, double distance)
{
    if (view == m_pFrontView)
    {
        if (auto* front = static_cast<ZRFrontObject*>(ActiveAnnotation(FrontList)))
            front->SetCPlaneDist(distance);
        return;
    }
    m_dCPlaneDist = distance;
    const ZRModmat matrix = CPlaneMatrix();
    for (ZRBaseView* v : {m_pPlanView, m_pPerspView, m_pAxonoView})
        if (ZRViewInfo* vi = InfoOf(v))
            vi->SetCPlaneMat(matrix, true);
}

bool ZRWorkSpaceObject::GetBasePlane(ZRPlane& plane, ZRBaseView* view) const
{
    bool frontView = false;
    if (const ZRFrontObject* front = FrontFor(view, frontView))
        front->GetBasePlane(plane);
    else if (frontView)
        return false;
    else
        plane.Set(0.0, 0.0, 1.0, -GetLocation().z);
    return true;
}

bool ZRWorkSpaceObject::GetFarPlane(ZRPlane& plane, ZRBaseView* view) const
{
    bool frontView = false;
    if (const ZRFrontObject* front = FrontFor(view, frontView))
        front->GetFarPlane(plane);
    else if (frontView)
        return false;
    else
        plane.Set(0.0, 0.0, 1.0, -(GetLocation().z + m_cWorkSize.z));
    return true;
}

bool ZRWorkSpaceObject::GetBaseLine(ZRLine3D& line, ZRBaseView* view) const
{
    bool frontView = false;
    if (const ZRFrontObject* front = FrontFor(view, frontView))
        front->GetBaseLine(line, view == m_pSideView);
    else if (frontView)
        return false;
    else
        line.Set(Local(m_cWorkSize.x, m_cWorkSize.y, 0.0), Local(0.0, m_cWorkSize.y, 0.0));
    return true;
}

bool ZRWorkSpaceObject::GetCPlaneLine(ZRLine3D& line, ZRBaseView* view) const
{
    bool frontView = false;
    if (const ZRFrontObject* front = FrontFor(view, frontView))
    {
        front->GetCPlaneLine(line, view == m_pSideView);
        return true;
    }
    const auto* front = static_cast<ZRFrontObject*>(ActiveAnnotation(FrontList));
    if (!front)
        return false;
    front->GetBaseLine(line, false);
    line.start.z = line.end.z = GetLocation().z + m_dCPlaneDist;
    return true;
}

bool ZRWorkSpaceObject::GetOrigin(ZRBaseView* view, ZRPoint2D& origin) const
{
    bool frontView = false;
    const ZRFrontObject* front = FrontFor(view, frontView);
    if (frontView && !front)
        return false;
    ZRViewInfo* vi = InfoOf(frontView ? view : m_pPlanView);
    if (!vi)
        return false;
    origin = vi->XFormPointWorld2View(frontView ? front->GetLocation() : GetLocation());
    return true;
}

bool ZRWorkSpaceObject::GetViewRect(ZRRect& rect, ZRBaseView* view, bool force) const
{
    bool frontView = false;
    if (const ZRFrontObject* front = FrontFor(view, frontView))
    {
        front->GetViewRect(rect, view == m_pSideView);
        return true;
    }
    if (frontView)
        return false;
    if (!m_bClipping && !force)
    {
        rect = ZRRect(-DBL_MAX, -DBL_MAX, DBL_MAX, DBL_MAX);
        return true;
    }
    ZRViewInfo* vi = InfoOf(view);
    if (!vi)
        vi = InfoOf(m_pPlanView);
    const ZRPoint3D location = GetLocation();
    const ZRCube box(location, location + m_cWorkSize);
    if (vi)
        rect.Set(box, vi->GetMatWorld2View());
    else
        rect.Set(box, ZRModmat());
    return true;
}

int ZRWorkSpaceObject::SelectAll(ZRBaseView* view, ZRBaseSelFactory* factory)
{
    ZRBaseView* target = view == m_pFrontView || view == m_pSideView ? view : m_pPlanView;
    ZRViewInfo* vi = InfoOf(target);
    ZRModel* model = Model();
    ZRDisplayInterface* display = m_pDoc ? m_pDoc->DisplayInterface() : nullptr;
    if (!display && model)
        display = model->DisplayInterface();
    if (!vi || !display)
        return 0;
    const ZRPoint3D location = GetLocation();
    ZRRect rect(ZRCube(location, location + m_cWorkSize), vi->GetMatWorld2View());
    rect.ScaleRect(5.0);
    ZRViewInfo* plan = InfoOf(m_pPlanView);
    if (!m_bClipping && model && plan)
    {
        const ZRModmat& toPlan = plan->GetMatWorld2View();
        for (ZRModel::ObjectIterator it = model->EnumObjects(); *it; ++it)
        {
            ZRObject* object = *it;
            if (object->Geo() && object->Geo()->IsPureVirtual())
                continue;
            ZRRect extents;
            if (object->Extents2D(extents, toPlan, false))
                rect.Update(extents.Order());
        }
        rect.Inflate(10.0);
    }
    ZRRect screen;
    screen.Update(vi->XFormPointView2Screen(rect.min));
    screen.Update(vi->XFormPointView2Screen(rect.max));
    return display->DoSelection(screen, rect, vi, factory, ZRDispListMap::DEFLAYER_NAME, true);
}

void ZRWorkSpaceObject::SetGridParameter(const ZRPoint2D& origin, double spacing,
                                         const ZRAngle& angle)
{
    if (ZRModel* model = Model())
        model->SetPlanGridParameter(origin, spacing, angle);
}

void ZRWorkSpaceObject::SetAxonoView(double xAngle, double zAngle, const ZRPoint3D& centre)
{
    m_dAxonoXAngle = std::isnan(xAngle) ? s_dDefAxonoXAngle : xAngle;
    m_dAxonoZAngle = std::isnan(zAngle) ? s_dDefAxonoZAngle : zAngle;
    m_cAxonoCenter = centre;
    if (ZRViewInfo* vi = InfoOf(m_pAxonoView))
    {
        const double a = -(90.0 + m_dAxonoXAngle) / GMath::Deg_per_Rad;
        const double b = (m_dAxonoZAngle - 90.0) / GMath::Deg_per_Rad;
        vi->SetView(centre, ZRAngle(a), ZRAngle(b), -s_dViewDepth, s_dViewDepth);
        vi->SetViewID(m_nAxonoViewID);
    }
    UpdateBacksideVisibility(0.5, 0.5);
}

void ZRWorkSpaceObject::Update(bool full)
{
    ZRModel* model = Model();
    ZRViewInfo* plan = InfoOf(m_pPlanView);
    ZRViewInfo* axono = InfoOf(m_pAxonoView);
    ZRViewInfo* persp = InfoOf(m_pPerspView);
    if (!m_pDoc || !plan || !axono || !persp || !model)
        return;
    const ZRPoint3D low = GetLocation();
    const ZRPoint3D high = low + m_cWorkSize;
    const ZRPoint3D centre((low.x + high.x) / 2, (low.y + high.y) / 2, low.z);
    const ZRModmat cplane = CPlaneMatrix();

    if (m_nPlanViewID == 0)
        m_nPlanViewID = int32_t(model->GetUniqueID("ViewID", false));
    if (m_nAxonoViewID == 0)
        m_nAxonoViewID = int32_t(model->GetUniqueID("ViewID", false));
    plan->SetViewID(m_nPlanViewID);
    axono->SetViewID(m_nAxonoViewID);

    ZRPoint2D gridOrigin;
    double gridSpacing = 0.0;
    ZRAngle gridAngle;
    model->GetPlanGridParameter(gridOrigin, gridSpacing, gridAngle);
    for (ZRViewInfo* vi : {plan, axono})
    {
        vi->SetGridParameter(gridOrigin, ZRModel::m_sGridSpacing, gridAngle);
        vi->SetCPlaneMat(cplane, true);
    }

    const ZRCube box(low, high);
    if (full)
    {
        plan->SetView(centre, -s_dViewDepth, s_dViewDepth);
        m_pPlanView->ZoomToWindow(ZRRect(box, plan->GetMatWorld2View()), true, false, false, false);
        SetAxonoView(m_dAxonoXAngle, m_dAxonoZAngle, centre);
        m_pAxonoView->ZoomToWindow(ZRRect(box, axono->GetMatWorld2View()), true, false, false,
                                   false);
    }

    auto* front = static_cast<ZRFrontObject*>(ActiveAnnotation(FrontList));
    // Without an active front the views keep the planes they have.
    if (m_bClipping && front)
    {
        ZRPlane planes[6];
        ZRPoint4D equations[6];
        if (front->FrontType() == FRONT_ELEVATION)
        {
            CreateClipPlanes(planes, equations, ZRFrontObject::s_dBackPlaneOffset, nullptr);
            for (ZRViewInfo* vi : {plan, persp, axono})
                vi->SetClipPlanes(equations, 6);
        }
        else if (front->FrontType() == FRONT_SECTION)
        {
            CreateClipPlanes(planes, equations, ZRFrontObject::s_dBackPlaneOffset, front);
            plan->SetClipPlanes(equations, 6);
            front->CreateClipPlanes(planes, equations, 0.0, 0.0, false, true);
            persp->SetClipPlanes(equations, 6);
            axono->SetClipPlanes(equations, 6);
        }
    }

    if (ZRDisplayInterface* display = m_pDoc->DisplayInterface())
    {
        const double o = ZRFrontObject::s_dBackPlaneOffset;
        display->GLSetViewVolume(low - ZRPoint3D(o, o, o), high + ZRPoint3D(o, o, o));
    }

    if (front)
        front->Update(full);
    if (auto* camera = static_cast<ZRCameraObject*>(ActiveAnnotation(CameraList)))
        camera->Update(full);
    persp->SetCPlaneMat(cplane, true);
    CalcExtents();
    UpdateBacksideVisibility(0.5, 0.5);
}
