// ZRFrontObject: construction and copying, building from three points, the named points and
// planes of its box, and the stored keys.
#include "ZRFrontObject.h"

#include "GMath.h"
#include "ZRCube.h"
#include "ZRDisplayInterface.h"
#include "ZRFrontNode.h"
#include "ZRGeoEntity.h"
#include "ZRGroupNode.h"
#include "ZRLine3D.h"
#include "ZRModel.h"
#include "ZRModmat.h"
#include "ZRPlane.h"
#include "ZRPropertyColl.h"
#include "ZRWorkSpaceObject.h"

#include <cmath>
#include <new>
#include <utility>

IMPLEMENT_SERIAL(ZRFrontObject, ZRAnnotationObject, VERSIONABLE_SCHEMA | 1)

bool ZRFrontObject::s_bSideViewFromLeft = true;
double ZRFrontObject::s_dFrontPlaneOffset = 0.1;
double ZRFrontObject::s_dBackPlaneOffset = 20.0;

ZRFrontObject::ZRFrontObject()
{
    InitValues();
}

ZRFrontObject::ZRFrontObject(ZREntity* parent) : ZRAnnotationObject(parent)
{
    InitValues();
}

ZRFrontObject::ZRFrontObject(ZREntity* parent, const ZRFrontObject* other)
    : ZRAnnotationObject(parent, other)
{
    InitValues();
    if (other)
    {
        m_pWorkSpace = other->m_pWorkSpace;
        m_eType = other->m_eType;
        m_cSize = other->m_cSize;
        m_cAngle = other->m_cAngle;
        m_dCPlaneDist = other->m_dCPlaneDist;
        m_dCrossSectionTop = other->m_dCrossSectionTop;
        m_strInternalName = other->m_strInternalName;
        m_cGridFrontOrigin = other->m_cGridFrontOrigin;
        m_cGridFrontAngle = other->m_cGridFrontAngle;
        m_cGridSideOrigin = other->m_cGridSideOrigin;
        m_cGridSideAngle = other->m_cGridSideAngle;
        SetLocation(other->GetLocation(), false);
        UpdateTransformation();
    }
}

ZRFrontObject::ZRFrontObject(ZRWorkSpaceObject* workSpace, const ZRString& name)
{
    JoinWorkSpace(workSpace);
    InitValues();
    ZRString own = name;
    if (own.IsEmpty() && Model())
        own = Model()->GetUniqueName(ZRWorkSpaceObject::FrontNameResource, false);
    SetName(own);
    AddToWorkSpace();
}

ZRFrontObject::ZRFrontObject(ZRWorkSpaceObject* workSpace, ZRFrontObject* other)
{
    JoinWorkSpace(workSpace);
    InitValues();
    if (other)
    {
        m_eType = other->m_eType;
        m_cSize.x = other->m_cSize.x;
        m_cSize.y = other->m_cSize.y;
        m_cAngle = other->m_cAngle;
        m_dCPlaneDist = other->m_dCPlaneDist;
        m_dCrossSectionTop = other->m_dCrossSectionTop;
        m_strInternalName = other->m_strInternalName;
        m_cGridFrontOrigin = other->m_cGridFrontOrigin;
        m_cGridFrontAngle = other->m_cGridFrontAngle;
        m_cGridSideOrigin = other->m_cGridSideOrigin;
        m_cGridSideAngle = other->m_cGridSideAngle;
        const ZRPoint3D location = other->GetLocation();
        SetLocation(ZRPoint3D(location.x, location.y, WorkSpaceZ()), false);
        SetName(other->GetName());
        UpdateTransformation();
    }
    AddToWorkSpace();
}

ZRFrontObject::ZRFrontObject(ZRWorkSpaceObject* workSpace, const ZRPoint3D& location,
                             const ZRPoint2D& size, const ZRAngle& angle, const ZRString& name)
    : ZRFrontObject(workSpace, name)
{
    SetLocation(location, false);
    m_cSize.x = size.x;
    m_cSize.y = size.y;
    m_cAngle = angle;
    UpdateTransformation();
}

ZRFrontObject::ZRFrontObject(ZRWorkSpaceObject* workSpace, const ZRPoint3D* points,
                             const ZRString& name)
    : ZRFrontObject(workSpace, name)
{
    if (points)
        Set(workSpace, points);
    m_dCPlaneDist = 0.0;
}

ZRFrontObject::~ZRFrontObject()
{
    m_cAnimation.StopAnimation();
}

void ZRFrontObject::JoinWorkSpace(ZRWorkSpaceObject* workSpace)
{
    m_pWorkSpace = workSpace;
    ZRModel* model = workSpace ? workSpace->Model() : nullptr;
    if (!model)
        return;
    // A private entity: the name and placement are the front's own, never the template's.
    if (!Geo() && model->GetDefaultGeoEntity())
        SetZRGeo(static_cast<ZRGeoEntity*>(model->GetDefaultGeoEntity()->Duplicate(nullptr, true)));
    SetModel(model);
}

void ZRFrontObject::AddToWorkSpace()
{
    if (m_pWorkSpace)
        m_pWorkSpace->AddAnnotation(ZRWorkSpaceObject::FrontList, this);
}

void ZRFrontObject::InitValues()
{
    // Without a work space (framework construction) the size, height and location are zero.
    m_eType = FRONT_ELEVATION;
    m_cAngle = ZRAngle(0.0);
    m_dCPlaneDist = 0.0;
    m_dCrossSectionBottom = 0.0;
    m_nViewID = 0;
    m_nSideViewID = 0;
    m_strInternalName.Empty();
    m_cSize = m_pWorkSpace ? m_pWorkSpace->WorkSize() : ZRPoint3D();
    m_dCrossSectionTop = m_cSize.z;
    SetLocation(m_pWorkSpace ? m_pWorkSpace->GetLocation() : ZRPoint3D(), false);
    UpdateTransformation();
}

double ZRFrontObject::WorkSpaceZ() const
{
    return m_pWorkSpace ? m_pWorkSpace->GetLocation().z : 0.0;
}

ZRFrontObject& ZRFrontObject::operator=(const ZRFrontObject& other)
{
    if (this == &other)
        return *this;
    ZRAnnotationObject::operator=(other);
    m_pWorkSpace = other.m_pWorkSpace;
    m_dCPlaneDist = other.m_dCPlaneDist;
    m_eType = other.m_eType;
    m_dCrossSectionTop = other.m_dCrossSectionTop;
    m_dCrossSectionBottom = other.m_dCrossSectionBottom;
    m_cSize = other.m_cSize;
    m_cAngle = other.m_cAngle;
    m_bUseClipping = other.m_bUseClipping;
    m_nViewID = other.m_nViewID;
    m_nSideViewID = other.m_nSideViewID;
    m_strInternalName = other.m_strInternalName;
    m_cGridFrontOrigin = other.m_cGridFrontOrigin;
    m_cGridFrontAngle = other.m_cGridFrontAngle;
    m_cGridSideOrigin = other.m_cGridSideOrigin;
    m_cGridSideAngle = other.m_cGridSideAngle;
    return *this;
}

int ZRFrontObject::_GetSize() const
{
    return ZRAnnotationObject::_GetSize();
}

int ZRFrontObject::GetSize() const
{
    return _GetSize() + int(sizeof(ZRFrontObject));
}

ZREntity* ZRFrontObject::Duplicate(ZREntity* parent, bool deep) const
{
    if (!parent)
        parent = ParentEnt();
    try
    {
        if (deep)
            return new ZRFrontObject(parent, this);
        return new ZRFrontObject(parent);
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}

// --- Setters

void ZRFrontObject::UpdateTransformation()
{
    ZRModmat m;
    m.Identity();
    m.Rotate(m_cAngle, 2, true);
    m.Set(GetLocation(), MATRIX_TYPE(0));
    SetTransform(m, false);
}

void ZRFrontObject::SetFrontSize(const ZRPoint3D& size)
{
    m_cSize = size;
    UpdateTransformation();
}

void ZRFrontObject::SetFrontAngle(const ZRAngle& angle)
{
    m_cAngle = angle;
    UpdateTransformation();
}

void ZRFrontObject::SetGridParameter(const ZRPoint2D& origin, double spacing, const ZRAngle& angle,
                                     bool side)
{
    if (side)
    {
        m_cGridSideOrigin = origin;
        m_cGridSideAngle = angle;
    }
    else
    {
        m_cGridFrontOrigin = origin;
        m_cGridFrontAngle = angle;
    }
    if (ZRModel* model = Model())
    {
        ZRPoint2D planOrigin;
        double planSpacing = spacing;
        ZRAngle planAngle;
        model->GetPlanGridParameter(planOrigin, planSpacing, planAngle);
        model->SetPlanGridParameter(planOrigin, spacing, planAngle);
    }
}

void ZRFrontObject::Set(ZRWorkSpaceObject* workSpace, const ZRPoint3D* points)
{
    const ZRPoint3D& p0 = points[0];
    const ZRPoint3D& p1 = points[1];
    ZRPoint3D foot;
    ZRLine3D(p0, p1).ProjectPoint(points[2], foot);
    const ZRPoint3D depth = foot - points[2];
    const double a = GMath::Atan2pi(depth.y, depth.x) - GMath::Halfpi;
    ZRPoint3D start = p0;
    ZRPoint3D width = p1 - p0;
    const bool swap =
        (p0.x > p1.x && std::fabs(a) < GMath::Halfpi) ||
        (p0.x < p1.x && std::fabs(a) > GMath::Halfpi) ||
        (std::fabs(p0.x - p1.x) <= GMath::Tight &&
         ((p0.y > p1.y && a == GMath::Halfpi) || (p0.y < p1.y && a == -GMath::Halfpi)));
    if (swap)
    {
        start = p1;
        width = p0 - p1;
    }
    m_cSize = ZRPoint3D(width.Length(), depth.Length(), workSpace ? workSpace->WorkSize().z : 0.0);
    m_cAngle = ZRAngle(a);
    ZRPoint3D location = start - depth;
    location.z = workSpace ? workSpace->GetLocation().z : 0.0;
    SetLocation(location, false);
    UpdateTransformation();
}

// --- Geometry

ZRPoint3D ZRFrontObject::Local(double x, double y, double z) const
{
    ZRPoint3D p(x, y, z);
    p.XForm(GetTransform());
    return p;
}

ZRPoint3D ZRFrontObject::Center() const
{
    return Local(m_cSize.x / 2, m_cSize.y / 2, m_cSize.z / 2);
}

void ZRFrontObject::QuadPoints(ZRPoint3D points[4]) const
{
    points[0] = Local(0.0, 0.0, 0.0);
    points[1] = Local(m_cSize.x, 0.0, 0.0);
    points[2] = Local(m_cSize.x, m_cSize.y, 0.0);
    points[3] = Local(0.0, m_cSize.y, 0.0);
}

void ZRFrontObject::CubePoints(ZRPoint3D points[8]) const
{
    QuadPoints(points);
    points[4] = Local(0.0, 0.0, m_cSize.z);
    points[5] = Local(m_cSize.x, 0.0, m_cSize.z);
    points[6] = Local(m_cSize.x, m_cSize.y, m_cSize.z);
    points[7] = Local(0.0, m_cSize.y, m_cSize.z);
}

ZRPoint3D ZRFrontObject::GetCenterLeft() const
{
    return Local(0.0, m_cSize.y / 2, 0.0);
}

ZRPoint3D ZRFrontObject::GetCenterRight() const
{
    return Local(m_cSize.x, m_cSize.y / 2, 0.0);
}

ZRPoint3D ZRFrontObject::GetBottomCenter() const
{
    return Local(m_cSize.x / 2, 0.0, 0.0);
}

ZRPoint3D ZRFrontObject::GetTopCenter() const
{
    return Local(m_cSize.x / 2, m_cSize.y, 0.0);
}

ZRPoint3D ZRFrontObject::GetTopLeft() const
{
    return Local(0.0, m_cSize.y, 0.0);
}

ZRPoint3D ZRFrontObject::GetTopRight() const
{
    return Local(m_cSize.x, m_cSize.y, 0.0);
}

ZRPoint3D ZRFrontObject::GetViewVector() const
{
    return GetLocation() - Local(0.0, 1.0, 0.0);
}

ZRPoint3D ZRFrontObject::GetRightVector() const
{
    return GetLocation() - Local(1.0, 0.0, 0.0);
}

ZRPoint3D ZRFrontObject::GetUpVector() const
{
    return GetLocation() - Local(0.0, 0.0, 1.0);
}

void ZRFrontObject::GetBaseLine(ZRLine3D& line, bool side) const
{
    ZRPoint3D a = side ? Local(m_cSize.x, m_cSize.y, 0.0) : Local(0.0, m_cSize.y, 0.0);
    ZRPoint3D b = side ? Local(m_cSize.x, 0.0, 0.0) : Local(m_cSize.x, m_cSize.y, 0.0);
    if (m_eType == FRONT_SECTION)
        std::swap(a, b);
    line.Set(a, b);
}

void ZRFrontObject::GetCPlaneLine(ZRLine3D& line, bool side) const
{
    ZRLine3D base;
    GetBaseLine(base, side);
    base.Offset(m_dCPlaneDist, line, ZRPoint3D(0.0, 0.0, 1.0));
}

void ZRFrontObject::GetBasePlane(ZRPlane& plane) const
{
    const ZRPoint3D a = Local(0.0, m_cSize.y, 0.0);
    const ZRPoint3D b = Local(m_cSize.x, m_cSize.y, 0.0);
    plane.Set(a, b, a + ZRPoint3D(0.0, 0.0, 1.0));
    if (plane.Distance(Center()) < 0.0)
        plane.Reflect();
}

void ZRFrontObject::GetFarPlane(ZRPlane& plane) const
{
    const ZRPoint3D a = Local(0.0, 0.0, 0.0);
    const ZRPoint3D b = Local(m_cSize.x, 0.0, 0.0);
    plane.Set(a, b, a + ZRPoint3D(0.0, 0.0, 1.0));
    if (plane.Distance(Center()) > 0.0)
        plane.Reflect();
}

const ZRCube& ZRFrontObject::CalcExtents()
{
    ZRPoint3D corners[8];
    CubePoints(corners);
    ZRCube box;
    for (const ZRPoint3D& p : corners)
        box.Update(p);
    SetExtents(box);
    return Extents(true);
}

void ZRFrontObject::Generate(ZRDisplayInterface& display, const char*, const ZRModmat&, double,
                             bool)
{
    m_pNode = nullptr;
    DeleteDisplayNode(display, false);
    m_pNode = new ZRFrontNode(this);
    display.GLAddToLayer(m_pNode, ZRWorkSpaceObject::LayerName);
    AddDisplayNode(m_pNode);
    DisplayNode()->SetHidden(true);
}

// --- Stored form

void ZRFrontObject::SaveProperties()
{
    SaveOwnCollection(CollectionName);
}

void ZRFrontObject::ReadProperties()
{
    ReadOwnCollection(CollectionName);
}

void ZRFrontObject::LocalSave(ZRPropertyColl& coll)
{
    coll.Add("Loc", GetLocation());
    coll.Add("Size", m_cSize);
    coll.Add("Angle", m_cAngle.Rad());
    coll.Add("CstDst", m_dCPlaneDist);
    coll.Add("Name", GetName());
    coll.Add("ViewID", long(m_nViewID));
    coll.Add("ViewIDSide", long(m_nSideViewID));
    coll.Add("InternalName", m_strInternalName);
    coll.Add("GridFrontOrigin", m_cGridFrontOrigin);
    coll.Add("GridFrontAngle", m_cGridFrontAngle.Rad());
    coll.Add("GridSideOrigin", m_cGridSideOrigin);
    coll.Add("GridSideAngle", m_cGridSideAngle.Rad());
    coll.Add("FrontType", int(m_eType));
    coll.Add("CrossSectionTop", m_dCrossSectionTop);
    m_dCrossSectionBottom = 0.0;
}

void ZRFrontObject::LocalRead(const ZRPropertyColl& coll, int)
{
    ZRPoint3D location;
    coll.Get("Loc", location);
    coll.Get("Size", m_cSize);
    double value = 0.0;
    if (coll.Get("Angle", value))
        m_cAngle.SetRad(value, true);
    coll.Get("CstDst", m_dCPlaneDist);
    ZRString name;
    coll.Get("Name", name);
    long id = 0;
    if (coll.Get("ViewID", id))
        m_nViewID = int32_t(id);
    if (coll.Get("ViewIDSide", id))
        m_nSideViewID = int32_t(id);
    coll.Get("InternalName", m_strInternalName);
    coll.Get("GridFrontOrigin", m_cGridFrontOrigin);
    if (coll.Get("GridFrontAngle", value))
        m_cGridFrontAngle.SetRad(value, true);
    coll.Get("GridSideOrigin", m_cGridSideOrigin);
    if (coll.Get("GridSideAngle", value))
        m_cGridSideAngle.SetRad(value, true);
    int type = 0;
    coll.Get("FrontType", type);
    m_eType = EFrontType(type);
    coll.Get("CrossSectionTop", m_dCrossSectionTop);
    m_dCrossSectionBottom = 0.0;
    SetName(name);
    SetLocation(location, false);
    UpdateTransformation();
}
