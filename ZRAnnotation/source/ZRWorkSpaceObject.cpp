// ZRWorkSpaceObject: construction, the box's points, the annotation lists, the camera path, the
// tiling origin and the display node.
#include "ZRWorkSpaceObject.h"

#include "AnnotationHost.h"
#include "GMath.h"
#include "ZRBaseDocument.h"
#include "ZRBaseView.h"
#include "ZRCameraObject.h"
#include "ZRCube.h"
#include "ZRDisplayInterface.h"
#include "ZRFastList.h"
#include "ZRFrontObject.h"
#include "ZRGeoEntity.h"
#include "ZRGroupNode.h"
#include "ZRLayer.h"
#include "ZRModel.h"
#include "ZRModmat.h"
#include "ZRPlane.h"
#include "ZRPoint4D.h"
#include "ZRWorkSpaceNode.h"

#include <algorithm>
#include <cmath>
#include <new>

IMPLEMENT_SERIAL(ZRWorkSpaceObject, ZRAnnotationObject, VERSIONABLE_SCHEMA | 1)

ZRPoint3D ZRWorkSpaceObject::s_cDefWorkSize(800.0, 600.0, 300.0);
double ZRWorkSpaceObject::s_dDefAxonoXAngle = -70.0;
double ZRWorkSpaceObject::s_dDefAxonoZAngle = 30.0;
bool ZRWorkSpaceObject::s_bShowTilingOrigin = false;
bool ZRWorkSpaceObject::s_bForceShowTilingOrigin = false;

namespace
{
ZRAnnotationObject* AsAnnotation(ZREntity* e)
{
    return static_cast<ZRAnnotationObject*>(static_cast<ZRObject*>(e));
}

// Moves a plane with its points by t.
void MoveBoxPlane(ZRPlane& plane, const ZRPoint3D& t)
{
    plane.Set(plane.Normal().x, plane.Normal().y, plane.Normal().z,
              plane.Depth() - (plane.Normal() * t));
}
} // namespace

ZRWorkSpaceObject::ZRWorkSpaceObject()
{
    InitDefaults();
}

ZRWorkSpaceObject::ZRWorkSpaceObject(ZREntity* parent) : ZRAnnotationObject(parent)
{
    InitDefaults();
}

ZRWorkSpaceObject::ZRWorkSpaceObject(ZREntity* parent, const ZRWorkSpaceObject* source)
    : ZRAnnotationObject(parent, source)
{
    InitDefaults();
    if (!source)
        return;
    if (source->Geo())
        SetZRGeo(static_cast<ZRGeoEntity*>(source->Geo()->Duplicate(nullptr, true)));
    m_pDoc = source->m_pDoc;
    m_pPlanView = source->m_pPlanView;
    m_pFrontView = source->m_pFrontView;
    m_pAxonoView = source->m_pAxonoView;
    m_pPerspView = source->m_pPerspView;
    m_pSideView = source->m_pSideView;
    m_cWorkSize = source->m_cWorkSize;
    m_dCPlaneDist = source->m_dCPlaneDist;
    m_bCameraPathCyclic = source->m_bCameraPathCyclic;
    m_cTilingOrigin = source->m_cTilingOrigin;
    m_bTilingOriginSet = source->m_bTilingOriginSet;
}

ZRWorkSpaceObject::ZRWorkSpaceObject(ZRModel* model, ZREntity* parent, ZRBaseDocument* document,
                                     const ZRPoint3D& workSize, ZRBaseView* plan, ZRBaseView* front,
                                     ZRBaseView* axono, ZRBaseView* persp, ZRBaseView* side)
    : ZRAnnotationObject(model, parent, nullptr, nullptr)
{
    InitDefaults();
    InitViews(document, plan, front, axono, persp, side);
    m_cWorkSize = workSize;
    SetLocation(ZRPoint3D(), false);
    m_cAxonoCenter = GetCenter();
}

ZRWorkSpaceObject::~ZRWorkSpaceObject()
{
    DeleteAllAnnotations();
}

void ZRWorkSpaceObject::InitDefaults()
{
    m_cWorkSize = s_cDefWorkSize;
    m_dAxonoXAngle = s_dDefAxonoXAngle;
    m_dAxonoZAngle = s_dDefAxonoZAngle;
}

void ZRWorkSpaceObject::DeleteAllAnnotations()
{
    for (auto& entry : m_mapAnnotations)
    {
        while (ZREntity* e = entry.second->RemoveHead())
            delete e;
        delete entry.second;
    }
    m_mapAnnotations.clear();
    m_vCameraPath.clear();
}

int ZRWorkSpaceObject::_GetSize() const
{
    return ZRAnnotationObject::_GetSize();
}

int ZRWorkSpaceObject::GetSize() const
{
    return _GetSize() + int(sizeof(ZRWorkSpaceObject));
}

ZREntity* ZRWorkSpaceObject::Duplicate(ZREntity* parent, bool deep) const
{
    if (!parent)
        parent = ParentEnt();
    try
    {
        if (deep)
            return new ZRWorkSpaceObject(parent, this);
        return new ZRWorkSpaceObject(parent);
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}

// --- Views

void ZRWorkSpaceObject::InitViews(ZRBaseDocument* document, ZRBaseView* plan, ZRBaseView* front,
                                  ZRBaseView* axono, ZRBaseView* persp, ZRBaseView* side)
{
    m_pDoc = document;
    m_pPlanView = plan;
    m_pFrontView = front;
    m_pAxonoView = axono;
    m_pPerspView = persp;
    m_pSideView = side;
}

bool ZRWorkSpaceObject::IsSideView(ZRViewInfo* view) const
{
    return (m_pSideView ? m_pSideView->ViewInfo() : nullptr) == view;
}

// --- Size and points

void ZRWorkSpaceObject::SetWorkSize(const ZRPoint3D& size)
{
    m_cWorkSize = ZRPoint3D(std::max(size.x, GMath::Medium), std::max(size.y, GMath::Medium),
                            std::max(size.z, GMath::Medium));
}

void ZRWorkSpaceObject::SetValues(const ZRPoint3D& size, double xAngle, double zAngle,
                                  double cPlaneDist)
{
    m_cWorkSize = size;
    m_dAxonoXAngle = xAngle;
    m_dAxonoZAngle = zAngle;
    m_dCPlaneDist = cPlaneDist;
}

ZRPoint3D ZRWorkSpaceObject::Local(double x, double y, double z) const
{
    ZRPoint3D p(x, y, z);
    p.XForm(GetTransform());
    return p;
}

ZRPoint3D ZRWorkSpaceObject::GetCenter() const
{
    const ZRPoint3D& s = m_cWorkSize;
    return Local(s.x / 2, s.y / 2, s.z / 2);
}

ZRPoint3D ZRWorkSpaceObject::GetCenterLeft() const
{
    return Local(0.0, m_cWorkSize.y / 2, m_cWorkSize.z / 2);
}

ZRPoint3D ZRWorkSpaceObject::GetCenterRight() const
{
    return Local(m_cWorkSize.x, m_cWorkSize.y / 2, m_cWorkSize.z / 2);
}

ZRPoint3D ZRWorkSpaceObject::GetCenterFront() const
{
    return Local(m_cWorkSize.x / 2, 0.0, m_cWorkSize.z / 2);
}

ZRPoint3D ZRWorkSpaceObject::GetCenterBack() const
{
    return Local(m_cWorkSize.x / 2, m_cWorkSize.y, m_cWorkSize.z / 2);
}

ZRPoint3D ZRWorkSpaceObject::GetCenterBottom() const
{
    return Local(m_cWorkSize.x / 2, m_cWorkSize.y / 2, 0.0);
}

ZRPoint3D ZRWorkSpaceObject::GetCenterTop() const
{
    return Local(m_cWorkSize.x / 2, m_cWorkSize.y / 2, m_cWorkSize.z);
}

void ZRWorkSpaceObject::QuadPoints(ZRPoint3D points[4]) const
{
    const ZRPoint3D& s = m_cWorkSize;
    points[0] = Local(0.0, 0.0, 0.0);
    points[1] = Local(s.x, 0.0, 0.0);
    points[2] = Local(s.x, s.y, 0.0);
    points[3] = Local(0.0, s.y, 0.0);
}

void ZRWorkSpaceObject::CubePoints(ZRPoint3D points[8]) const
{
    QuadPoints(points);
    const ZRPoint3D& s = m_cWorkSize;
    points[4] = Local(0.0, 0.0, s.z);
    points[5] = Local(s.x, 0.0, s.z);
    points[6] = Local(s.x, s.y, s.z);
    points[7] = Local(0.0, s.y, s.z);
}

double ZRWorkSpaceObject::GetSunModifierRadius() const
{
    return m_cWorkSize.Length() / 2;
}

ZRPoint3D ZRWorkSpaceObject::GetViewVector() const
{
    return GetLocation() - Local(0.0, 1.0, 0.0);
}

ZRPoint3D ZRWorkSpaceObject::GetRightVector() const
{
    return GetLocation() - Local(1.0, 0.0, 0.0);
}

ZRPoint3D ZRWorkSpaceObject::GetUpVector() const
{
    return GetLocation() - Local(0.0, 0.0, 1.0);
}

const ZRCube& ZRWorkSpaceObject::CalcExtents()
{
    const ZRPoint3D location = GetLocation();
    SetExtents(ZRCube(location, location + m_cWorkSize));
    return Extents(true);
}

void ZRWorkSpaceObject::CreateClipPlanes(ZRPlane planes[6], ZRPoint4D equations[6],
                                         double bottomOffset, const ZRFrontObject* front) const
{
    ZRPoint3D p[4];
    QuadPoints(p);
    const ZRPoint3D down(0.0, 0.0, 10.0);
    const double z0 = GetLocation().z;
    ZRPlane result[6] = {ZRPlane(p[2], p[3], p[2] - down),
                         ZRPlane(p[0], p[1], p[0] - down),
                         ZRPlane(p[1], p[2], p[1] - down),
                         ZRPlane(p[3], p[0], p[3] - down),
                         ZRPlane(0.0, 0.0, -1.0, z0 + m_cWorkSize.z),
                         ZRPlane(0.0, 0.0, 1.0, -z0)};
    ZRPoint3D reference = GetCenter();
    if (front)
    {
        const double top = z0 + front->CrossSectionTop();
        const double bottom = z0 + front->CrossSectionBottom();
        result[4].Set(0.0, 0.0, -1.0, top);
        result[5].Set(0.0, 0.0, 1.0, -bottom);
        reference.z = (top + bottom) / 2;
    }
    for (int i = 0; i < 6; ++i)
    {
        ZRPlane& plane = result[i];
        plane.Unitize(GMath::Tight);
        if (plane.Distance(reference) < 0.0)
            plane.Set(-plane.Normal().x, -plane.Normal().y, -plane.Normal().z, -plane.Depth());
        if (i == 5 && std::fabs(bottomOffset) >= GMath::Tight)
            MoveBoxPlane(plane, plane.Normal() * -bottomOffset);
        else
            MoveBoxPlane(plane, plane.Normal() * -GMath::Loose);
        planes[i] = plane;
        equations[i] = plane.GetGLPlane();
    }
}

// --- Annotations

ZRFastList* ZRWorkSpaceObject::GetAnnotationList(const char* list) const
{
    const auto it = m_mapAnnotations.find(list ? list : "");
    return it == m_mapAnnotations.end() ? nullptr : it->second;
}

bool ZRWorkSpaceObject::AddAnnotation(const char* list, ZRAnnotationObject* annotation)
{
    if (!annotation)
        return true;
    ZRFastList*& entries = m_mapAnnotations[list ? list : ""];
    if (!entries)
        entries = new ZRFastList;
    bool linked = annotation->next != nullptr || annotation->prev != nullptr;
    for (const auto& entry : m_mapAnnotations)
        linked = linked || entry.second->Head() == annotation;
    if (!linked)
        entries->AddHead(annotation);
    return true;
}

bool ZRWorkSpaceObject::DeleteAnnotation(const char* list, ZRAnnotationObject* annotation)
{
    ZRFastList* entries = GetAnnotationList(list);
    if (!entries)
        return false;
    if (annotation && entries->Contains(annotation))
        entries->Remove(annotation);
    if (auto* camera = dynamic_cast<ZRCameraObject*>(annotation))
        m_vCameraPath.erase(std::remove(m_vCameraPath.begin(), m_vCameraPath.end(), camera),
                            m_vCameraPath.end());
    zranno::SendToMainWindow(RefreshListsCommand);
    return true;
}

bool ZRWorkSpaceObject::SetActiveAnnotation(const char* list, ZRAnnotationObject* annotation,
                                            bool animate, bool notify, bool smooth)
{
    ZRFastList* entries = GetAnnotationList(list);
    if (!m_pDoc || !entries)
        return false;
    ZRAnnotationObject* previous = AsAnnotation(entries->Head());
    // A wanted annotation that is not in the list leaves it turned, never loops.
    const int rotations = entries->Count() + 1;
    for (int i = 0; i < rotations && entries->Head() && entries->Head() != annotation; ++i)
        entries->AddTail(entries->RemoveHead());
    if (animate)
    {
        if (ZRAnnotationObject* first = AsAnnotation(entries->Head()))
        {
            if (smooth)
                first->Animate(previous);
            else
                first->Update(true);
        }
        if (ZRWorkSpaceObject* active = m_pDoc->WorkSpace())
            active->Update(false);
    }
    if (notify)
        zranno::SendToMainWindow(RefreshListsCommand);
    m_pDoc->UpdateAllViews(nullptr, 0, nullptr);
    return true;
}

bool ZRWorkSpaceObject::SetActiveAnnotation(const char* list, const ZRString& name, bool animate,
                                            bool notify, bool smooth)
{
    ZRAnnotationObject* annotation = FindAnnotationByName(list, name);
    if (!annotation)
        return false;
    return SetActiveAnnotation(list, annotation, animate, notify, smooth);
}

ZRAnnotationObject* ZRWorkSpaceObject::ActiveAnnotation(const char* list) const
{
    ZRFastList* entries = GetAnnotationList(list);
    return entries ? AsAnnotation(entries->Head()) : nullptr;
}

ZRAnnotationObject* ZRWorkSpaceObject::LastAnnotation(const char* list) const
{
    ZRFastList* entries = GetAnnotationList(list);
    return entries ? AsAnnotation(entries->Tail()) : nullptr;
}

const ZRString& ZRWorkSpaceObject::ActiveAnnotationName(const char* list) const
{
    static const ZRString empty;
    ZRAnnotationObject* active = ActiveAnnotation(list);
    return active ? active->GetName() : empty;
}

int ZRWorkSpaceObject::CountAnnotation(const char* list) const
{
    ZRFastList* entries = GetAnnotationList(list);
    return entries ? entries->Count() : 0;
}

ZRAnnotationObject* ZRWorkSpaceObject::FindAnnotationByName(const char* list,
                                                            const ZRString& name) const
{
    ZRFastList* entries = GetAnnotationList(list);
    if (!entries)
        return nullptr;
    for (ZREntity* e = entries->Head(); e; e = e->next)
        if (AsAnnotation(e)->GetName() == name)
            return AsAnnotation(e);
    return nullptr;
}

void ZRWorkSpaceObject::ExtentsAnnotation(ZRCube& box, const char* list) const
{
    box = ZRCube();
    ZRFastList* entries = GetAnnotationList(list);
    if (!entries)
        return;
    for (ZREntity* e = entries->Head(); e; e = e->next)
        box.Update(AsAnnotation(e)->CalcExtents());
}

void ZRWorkSpaceObject::VisAnnotation(const char* list, bool visible) const
{
    ZRFastList* entries = GetAnnotationList(list);
    if (!entries)
        return;
    for (ZREntity* e = entries->Head(); e; e = e->next)
        AsAnnotation(e)->DisplayNode()->SetHidden(!visible);
}

ZRFrontObject* ZRWorkSpaceObject::GetDefaultFront() const
{
    ZRFastList* entries = GetAnnotationList(FrontList);
    if (!entries)
        return nullptr;
    const ZRPoint3D location = GetLocation();
    for (ZREntity* e = entries->Head(); e; e = e->next)
    {
        auto* front = static_cast<ZRFrontObject*>(AsAnnotation(e));
        if (front->GetLocation() == location &&
            std::fabs(front->FrontAngle().Rad()) <= GMath::Tight &&
            std::fabs(front->FrontSize().x - m_cWorkSize.x) <= GMath::Tight)
            return front;
    }
    return nullptr;
}

// --- Camera path

void ZRWorkSpaceObject::SetCameraPath(const std::vector<ZRCameraObject*>& cameras)
{
    if (ZRFastList* entries = GetAnnotationList(CameraList))
        for (ZREntity* e = entries->Head(); e; e = e->next)
            static_cast<ZRCameraObject*>(AsAnnotation(e))->SetAnimationSequence(-2);
    for (size_t i = 0; i < cameras.size(); ++i)
        if (cameras[i])
            cameras[i]->SetAnimationSequence(int(i));
    CalcCameraPath();
}

void ZRWorkSpaceObject::CalcCameraPath()
{
    m_vCameraPath.clear();
    ZRFastList* entries = GetAnnotationList(CameraList);
    if (!entries)
        return;
    for (ZREntity* e = entries->Head(); e; e = e->next)
    {
        auto* camera = static_cast<ZRCameraObject*>(AsAnnotation(e));
        if (camera->GetAnimationSequence() >= 0)
            m_vCameraPath.push_back(camera);
    }
    std::sort(m_vCameraPath.begin(), m_vCameraPath.end(),
              [](const ZRCameraObject* a, const ZRCameraObject* b)
              { return a->GetAnimationSequence() < b->GetAnimationSequence(); });
    for (ZREntity* e = entries->Tail(); e; e = e->prev)
    {
        auto* camera = static_cast<ZRCameraObject*>(AsAnnotation(e));
        if (camera->GetAnimationSequence() == -1)
            m_vCameraPath.push_back(camera);
    }
}

// --- Tiling origin

const ZRPoint3D& ZRWorkSpaceObject::GetTilingOrigin()
{
    if (!m_bTilingOriginSet)
    {
        const ZRPoint3D location = GetLocation();
        m_cTilingOrigin =
            ZRPoint3D(location.x + m_cWorkSize.x / 2, location.y + m_cWorkSize.y / 2, location.z);
        m_bTilingOriginSet = true;
    }
    return m_cTilingOrigin;
}

void ZRWorkSpaceObject::SetTilingOrigin(const ZRPoint3D& origin)
{
    m_cTilingOrigin = origin;
    m_bTilingOriginSet = true;
}

// --- Display

void ZRWorkSpaceObject::Generate(ZRDisplayInterface& display, const char* layer, const ZRModmat& m,
                                 double offset, bool force)
{
    m_pNode = nullptr;
    DeleteDisplayNode(display, false);
    m_pNode = new ZRWorkSpaceNode(this);
    display.GLAddToLayer(m_pNode, LayerName);
    AddDisplayNode(m_pNode);
    DisplayNode()->SetHidden(true);
    for (const char* list : {FrontList, CameraList})
        if (ZRFastList* entries = GetAnnotationList(list))
            for (ZREntity* e = entries->Head(); e; e = e->next)
                AsAnnotation(e)->Generate(display, layer, m, offset, force);
}

ZRWorkSpaceObject* ActiveWorkSpace(ZRModel* model)
{
    if (!model)
        return nullptr;
    ZRLayer* layer = model->FindLayer(ZRWorkSpaceObject::LayerName);
    if (!layer)
        return nullptr;
    return dynamic_cast<ZRWorkSpaceObject*>(layer->FirstObj());
}
