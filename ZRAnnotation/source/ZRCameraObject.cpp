// ZRCameraObject: construction and copying, the values with their limits, the derived
// directions, driving the perspective view and the stored keys.
#include "ZRCameraObject.h"

#include "AnnotationHost.h"
#include "GMath.h"
#include "RegistryInfo.h"
#include "ZRBaseDocument.h"
#include "ZRBaseView.h"
#include "ZRCameraNode.h"
#include "ZRCube.h"
#include "ZRDisplayInterface.h"
#include "ZRGeoEntity.h"
#include "ZRGroupNode.h"
#include "ZRModel.h"
#include "ZRModmat.h"
#include "ZRPropertyColl.h"
#include "ZRRect.h"
#include "ZRViewInfo.h"
#include "ZRWorkSpaceObject.h"

#include <algorithm>
#include <cmath>
#include <new>

IMPLEMENT_SERIAL(ZRCameraObject, ZRAnnotationObject, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr double kMinTargetDistance = 100.0;
constexpr double kMinCone = 15.0 * GMath::Degree;
constexpr double kMaxCone = 160.0 * GMath::Degree;
} // namespace

ZRCameraObject::ZRCameraObject()
{
    InitDefaults();
}

ZRCameraObject::ZRCameraObject(ZREntity* parent) : ZRAnnotationObject(parent)
{
    InitDefaults();
}

ZRCameraObject::ZRCameraObject(ZREntity* parent, const ZRCameraObject* source)
    : ZRAnnotationObject(parent, source)
{
    InitDefaults();
    CopyValues(source);
}

ZRCameraObject::ZRCameraObject(ZRWorkSpaceObject* workSpace)
{
    JoinWorkSpace(workSpace);
    InitDefaults();
    RegistryInfo registry;
    double height = m_dViewHeight;
    double alpha = 0.0;
    double tilt = 0.0;
    double cone = 60.0;
    registry.GetValue(SettingsKey, "Height", height, 160.0, true);
    registry.GetValue(SettingsKey, "AlphaAngle", alpha, 0.0, true);
    registry.GetValue(SettingsKey, "TiltAngle", tilt, 0.0, true);
    registry.GetValue(SettingsKey, "ConeAngle", cone, 60.0, true);
    registry.GetValue(SettingsKey, "TargetDistance", m_dTargetDistance, 250.0, true);
    registry.GetValue(SettingsKey, "NearPlane", m_dNear, 10.0, true);
    registry.GetValue(SettingsKey, "FarPlane", m_dFar, 10000.0, true);
    m_dViewHeight = height;
    m_cAlpha = ZRAngle(alpha * GMath::Degree);
    m_cTilt = ZRAngle(tilt * GMath::Degree);
    m_cCone = ZRAngle(cone * GMath::Degree);
    ZRPoint3D eye;
    if (workSpace)
    {
        const ZRPoint3D size = workSpace->WorkSize();
        eye = workSpace->GetLocation() + ZRPoint3D(size.x / 2, size.y / 2 - 100.0, 0.0);
    }
    eye.z = WorkSpaceZ() + m_dViewHeight;
    SetLocation(eye, false);
    UpdateTransformation();
    if (workSpace)
        workSpace->AddAnnotation(ZRWorkSpaceObject::CameraList, this);
}

ZRCameraObject::ZRCameraObject(ZRWorkSpaceObject* workSpace, const ZRPoint3D& eye,
                               double viewHeight, double nearPlane, double farPlane,
                               const ZRAngle& alpha, const ZRAngle& tilt, const ZRAngle& cone)
{
    JoinWorkSpace(workSpace);
    InitDefaults();
    m_dViewHeight = viewHeight;
    m_dNear = nearPlane;
    m_dFar = farPlane;
    m_cAlpha = alpha;
    m_cTilt = tilt;
    m_cCone = cone;
    SetLocation(ZRPoint3D(eye.x, eye.y, WorkSpaceZ() + viewHeight), false);
    UpdateTransformation();
    if (workSpace)
        workSpace->AddAnnotation(ZRWorkSpaceObject::CameraList, this);
}

ZRCameraObject::ZRCameraObject(ZRWorkSpaceObject* workSpace, const ZRCameraObject* source)
{
    JoinWorkSpace(workSpace);
    InitDefaults();
    CopyValues(source);
    if (source)
        SetName(source->GetName());
    if (workSpace)
        workSpace->AddAnnotation(ZRWorkSpaceObject::CameraList, this);
}

ZRCameraObject::~ZRCameraObject()
{
    m_cAnimation.StopAnimation();
}

void ZRCameraObject::JoinWorkSpace(ZRWorkSpaceObject* workSpace)
{
    m_pWorkSpace = workSpace;
    ZRModel* model = workSpace ? workSpace->Model() : nullptr;
    if (!model)
        return;
    // A private entity: the name and placement are the camera's own, never the template's.
    if (!Geo() && model->GetDefaultGeoEntity())
        SetZRGeo(static_cast<ZRGeoEntity*>(model->GetDefaultGeoEntity()->Duplicate(nullptr, true)));
    SetModel(model);
}

void ZRCameraObject::InitDefaults()
{
    m_dViewHeight = 160.0;
    m_cAlpha = ZRAngle(0.0);
    m_cTilt = ZRAngle(0.0);
    m_cCone = ZRAngle(GMath::Pi / 3);
    m_dNear = 10.0;
    m_dFar = 10000.0;
    m_dTargetDistance = 250.0;
}

void ZRCameraObject::CopyValues(const ZRCameraObject* source)
{
    if (!source)
        return;
    m_dViewHeight = source->m_dViewHeight;
    m_dNear = source->m_dNear;
    m_dFar = source->m_dFar;
    m_cAlpha = source->m_cAlpha;
    m_cTilt = source->m_cTilt;
    m_cCone = source->m_cCone;
    m_dTargetDistance = source->m_dTargetDistance;
    m_bLastInPath = source->m_bLastInPath;
    m_nAnimationSequence = source->m_nAnimationSequence;
    m_nViewID = 0;
    const ZRPoint3D eye = source->GetEyePoint();
    SetLocation(ZRPoint3D(eye.x, eye.y, WorkSpaceZ() + m_dViewHeight), false);
    UpdateTransformation();
}

ZRCameraObject& ZRCameraObject::operator=(const ZRCameraObject& other)
{
    if (this == &other)
        return *this;
    ZRAnnotationObject::operator=(other);
    m_pWorkSpace = other.m_pWorkSpace;
    m_bLastInPath = other.m_bLastInPath;
    m_dViewHeight = other.m_dViewHeight;
    m_cAlpha = other.m_cAlpha;
    m_cTilt = other.m_cTilt;
    m_cCone = other.m_cCone;
    m_dNear = other.m_dNear;
    m_dFar = other.m_dFar;
    m_dTargetDistance = other.m_dTargetDistance;
    m_nViewID = other.m_nViewID;
    m_nAnimationSequence = other.m_nAnimationSequence;
    std::copy(std::begin(other.m_aViewCorners), std::end(other.m_aViewCorners), m_aViewCorners);
    m_cBackground = other.m_cBackground;
    m_cAnimation.SetFinalEye(other.m_cAnimation.GetFinalEye());
    m_cAnimation.SetFinalAlphaAngle(other.m_cAnimation.GetFinalAlphaAngle());
    m_cAnimation.SetFinalTiltAngle(other.m_cAnimation.GetFinalTiltAngle());
    return *this;
}

int ZRCameraObject::_GetSize() const
{
    return ZRAnnotationObject::_GetSize();
}

int ZRCameraObject::GetSize() const
{
    return _GetSize() + int(sizeof(ZRCameraObject));
}

ZREntity* ZRCameraObject::Duplicate(ZREntity* parent, bool deep) const
{
    if (!parent)
        parent = ParentEnt();
    try
    {
        if (deep)
            return new ZRCameraObject(parent, this);
        return new ZRCameraObject(parent);
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}

double ZRCameraObject::WorkSpaceZ() const
{
    return m_pWorkSpace ? m_pWorkSpace->GetLocation().z : 0.0;
}

ZRViewInfo* ZRCameraObject::PerspViewInfo() const
{
    ZRBaseView* view = m_pWorkSpace ? m_pWorkSpace->PerspView() : nullptr;
    return view ? view->ViewInfo() : nullptr;
}

void ZRCameraObject::MarkDocumentModified() const
{
    if (m_pWorkSpace && m_pWorkSpace->Doc())
        m_pWorkSpace->Doc()->SetModifiedFlag(TRUE);
}

// --- Setters

void ZRCameraObject::UpdateTransformation()
{
    ZRModmat m;
    m.Identity();
    m.Rotate(m_cTilt, 0, true);
    m.Rotate(m_cAlpha, 2, true);
    m.Set(GetLocation(), MATRIX_TYPE(0));
    SetTransform(m, false);
}

void ZRCameraObject::SetEyePoint(const ZRPoint3D& eye)
{
    m_dViewHeight = eye.z - WorkSpaceZ();
    SetLocation(eye, false);
    UpdateTransformation();
}

void ZRCameraObject::SetViewHeight(double height)
{
    ZRPoint3D eye = GetLocation();
    eye.z = WorkSpaceZ() + height;
    m_dViewHeight = height;
    SetLocation(eye, false);
    UpdateTransformation();
}

void ZRCameraObject::SetAlphaAngle(const ZRAngle& alpha)
{
    m_cAlpha = alpha;
    UpdateTransformation();
}

void ZRCameraObject::SetTiltAngle(const ZRAngle& tilt)
{
    m_cTilt = tilt;
    UpdateTransformation();
}

void ZRCameraObject::SetFovAngle(const ZRAngle& cone)
{
    m_cCone = ZRAngle(std::clamp(cone.Rad(), kMinCone, kMaxCone));
}

void ZRCameraObject::SetNearPlane(double nearPlane)
{
    const double t = m_dFar > nearPlane ? nearPlane : m_dFar;
    m_dNear = t > 1.0 ? t : 1.0;
}

void ZRCameraObject::SetFarPlane(double farPlane)
{
    m_dFar = farPlane > m_dNear ? farPlane : m_dNear;
}

void ZRCameraObject::SetTargetDistance(double distance)
{
    m_dTargetDistance = distance > kMinTargetDistance ? distance : kMinTargetDistance;
}

void ZRCameraObject::SetTargetPoint(const ZRPoint3D& target)
{
    const ZRPoint3D e = GetEyePoint();
    m_cAlpha = ZRAngle(GMath::Halfpi - GMath::Atan2pi(target.y - e.y, e.x - target.x));
    const double horizontal = std::hypot(target.x - e.x, target.y - e.y);
    m_cTilt = ZRAngle(GMath::Atan2pi(target.z - e.z, horizontal));
    m_dTargetDistance = std::max(e.Dist(target), kMinTargetDistance);
    UpdateTransformation();
}

void ZRCameraObject::SetRotateTilt(const ZRAngle& alpha, const ZRAngle& tilt, bool animated)
{
    if (animated)
    {
        m_cAnimation.SetFinalAlphaAngle(alpha);
        m_cAnimation.SetFinalTiltAngle(tilt);
        m_cAnimation.SetFinalEye(GetEyePoint());
        m_cAnimation.StartAnimation(PerspViewInfo());
    }
    else
    {
        m_cAlpha = alpha;
        m_cTilt = tilt;
        UpdateTransformation();
        Update(false);
    }
    MarkDocumentModified();
}

void ZRCameraObject::SetRotatePos(const ZRAngle& alpha, const ZRPoint3D& eye, bool animated)
{
    if (animated)
    {
        m_cAnimation.SetFinalAlphaAngle(alpha);
        m_cAnimation.SetFinalEye(eye);
        m_cAnimation.StartAnimation(PerspViewInfo());
    }
    else
    {
        m_cAlpha = alpha;
        SetEyePoint(eye);
        Update(false);
    }
    MarkDocumentModified();
}

// --- Derived values

ZRPoint3D ZRCameraObject::SightDirection(const ZRAngle& alpha, const ZRAngle& tilt)
{
    const double a = alpha.Rad();
    const double t = tilt.Rad();
    return ZRPoint3D(-std::sin(a) * std::cos(t), std::cos(a) * std::cos(t), std::sin(t));
}

ZRPoint3D ZRCameraObject::GetTargetPoint() const
{
    ZRPoint3D p(0.0, std::max(m_dTargetDistance, kMinTargetDistance), 0.0);
    p.XForm(GetTransform());
    return p;
}

ZRPoint3D ZRCameraObject::GetViewVector() const
{
    ZRPoint3D p(0.0, 1.0, 0.0);
    p.XForm(GetTransform());
    return GetEyePoint() - p;
}

ZRPoint3D ZRCameraObject::GetRightVector() const
{
    ZRPoint3D p(1.0, 0.0, 0.0);
    p.XForm(GetTransform());
    return p - GetEyePoint();
}

ZRPoint3D ZRCameraObject::GetUpVector() const
{
    ZRPoint3D p(0.0, 0.0, 1.0);
    p.XForm(GetTransform());
    return p - GetEyePoint();
}

double ZRCameraObject::IntersectionLength() const
{
    const ZRPoint3D* c = m_aViewCorners;
    const double m = std::min({c[1].Dist(c[0]), c[2].Dist(c[1]), c[3].Dist(c[2]), c[3].Dist(c[0])});
    return std::cos(m_cCone.Rad() / 2) * m / 2;
}

ZRPoint3D ZRCameraObject::CalcTargetPoint(const ZRPoint3D& eye, const ZRAngle& alpha,
                                          const ZRAngle& tilt)
{
    double focal = 1.001;
    RegistryInfo().GetValue(SettingsKey, "FocalDistance", focal, 1.001, true);
    return eye + SightDirection(alpha, tilt) * focal;
}

ZRRotation ZRCameraObject::GetDeltaAngle(const ZRAngle& from, const ZRAngle& to)
{
    ZRAngle a = from;
    ZRAngle b = to;
    a.SetRad(a.Rad(), true);
    b.SetRad(b.Rad(), true);
    double delta = b.Rad() - a.Rad();
    if (delta > GMath::Pi)
        delta -= 2 * GMath::Pi;
    else if (delta < -GMath::Pi)
        delta += 2 * GMath::Pi;
    return ZRRotation(delta);
}

ZRRotation ZRCameraObject::GetDeltaAngle(const ZRCameraObject* from, const ZRCameraObject* to,
                                         bool alpha)
{
    const auto angle = [alpha](const ZRCameraObject* c)
    { return c ? (alpha ? c->m_cAlpha : c->m_cTilt) : ZRAngle(0.0); };
    return GetDeltaAngle(angle(from), angle(to));
}

double ZRCameraObject::AccelerateAngle(double t, bool linearStart, bool linearEnd)
{
    const double eased = 0.5 + 0.5 * std::sin(GMath::Pi * t - GMath::Halfpi);
    if (t < 0.5)
        return linearStart ? t : eased;
    return linearEnd ? t : eased;
}

// --- Object hooks

const ZRCube& ZRCameraObject::CalcExtents()
{
    const ZRPoint3D eye = GetEyePoint();
    SetExtents(ZRCube(eye, eye));
    return Extents(true);
}

void ZRCameraObject::Update(bool)
{
    Update(m_pWorkSpace ? m_pWorkSpace->PerspView() : nullptr);
}

void ZRCameraObject::Update(ZRBaseView* view)
{
    ZRViewInfo* vi = view ? view->ViewInfo() : nullptr;
    if (!vi || !Model())
        return;
    UpdateTransformation();
    if (m_nViewID == 0)
        m_nViewID = int32_t(Model()->GetUniqueID("ViewID", false));
    vi->SetViewID(m_nViewID);
    vi->SetViewBackground(m_cBackground);
    const ZRRect& screen = vi->GetScreenArea();
    if (std::fabs(screen.max.x - screen.min.x) <= 0.0 ||
        std::fabs(screen.max.y - screen.min.y) <= 0.0)
    {
        int width = 0;
        int height = 0;
        if (zranno::PrimaryDisplaySize(width, height))
            vi->SetScreenArea(ZRRect(0.0, 0.0, double(width), double(height)));
    }
    const ZRPoint3D eye = GetEyePoint();
    const ZRPoint3D target =
        eye + SightDirection(m_cAlpha, m_cTilt) * std::max(m_dTargetDistance, kMinTargetDistance);
    vi->SetView(eye, target, GetUpVector(), m_dNear, m_dFar);
    vi->SetPerspectiveViewArea(m_cCone);
    vi->Invalidate(false, 0);
}

void ZRCameraObject::Generate(ZRDisplayInterface& display, const char*, const ZRModmat&, double,
                              bool)
{
    m_pNode = nullptr;
    DeleteDisplayNode(display, false);
    m_pNode = new ZRCameraNode(this);
    display.GLAddToLayer(m_pNode, ZRWorkSpaceObject::LayerName);
    AddDisplayNode(m_pNode);
    DisplayNode()->SetHidden(true);
}

void ZRCameraObject::Animate(ZRAnnotationObject* from)
{
    auto* previous = dynamic_cast<ZRCameraObject*>(from);
    if (!previous)
        return;
    previous->m_cAnimation.StopAnimation();
    m_cAnimation.SetFinalAlphaAngle(m_cAlpha);
    m_cAnimation.SetFinalTiltAngle(m_cTilt);
    m_cAnimation.SetFinalEye(GetEyePoint());
    SetAlphaAngle(previous->m_cAlpha);
    SetTiltAngle(previous->m_cTilt);
    SetEyePoint(previous->GetEyePoint());
    m_cAnimation.StartAnimation(PerspViewInfo());
}

// --- Stored form

void ZRCameraObject::SaveProperties()
{
    SaveOwnCollection(CollectionName);
}

void ZRCameraObject::ReadProperties()
{
    ReadOwnCollection(CollectionName);
}

void ZRCameraObject::LocalSave(ZRPropertyColl& coll)
{
    coll.Add("ViewHeight", m_dViewHeight);
    coll.Add("AlphaAngle", m_cAlpha.Rad());
    coll.Add("TileAngle", m_cTilt.Rad());
    coll.Add("ConeAngle", m_cCone.Rad());
    coll.Add("TargetDist", m_dTargetDistance);
    coll.Add("NearPlane", m_dNear);
    coll.Add("FarPlane", m_dFar);
    coll.Add("Loc", GetEyePoint());
    coll.Add("Name", GetName());
    coll.Add("ViewID", long(m_nViewID));
    coll.Add("AnimationSeq", m_nAnimationSequence);
    m_cBackground.SaveToPropColl(coll);
    if (Model() && !m_cBackground.m_strMaterial.IsEmpty())
        Model()->AddMaterialToStore(m_cBackground.m_strMaterial);
}

void ZRCameraObject::LocalRead(const ZRPropertyColl& coll, int version)
{
    InitDefaults();
    ZRPoint3D eye;
    ZRString name;
    coll.Get("ViewHeight", m_dViewHeight);
    double value = 0.0;
    if (coll.Get("AlphaAngle", value))
        m_cAlpha.SetRad(value, true);
    if (coll.Get("TileAngle", value))
        m_cTilt.SetRad(value, true);
    if (coll.Get("ConeAngle", value))
        m_cCone = ZRAngle(std::clamp(value, kMinCone, kMaxCone));
    if (coll.Get("TargetDist", value))
        m_dTargetDistance = value > kMinTargetDistance ? value : kMinTargetDistance;
    if (coll.Get("NearPlane", value))
        SetNearPlane(value);
    if (coll.Get("FarPlane", value))
        SetFarPlane(value);
    coll.Get("Loc", eye);
    coll.Get("Name", name);
    long id = 0;
    if (coll.Get("ViewID", id))
        m_nViewID = int32_t(id);
    coll.Get("AnimationSeq", m_nAnimationSequence);
    m_cBackground.ReadFromPropColl(coll, version);
    SetName(name);
    SetLocation(eye, false);
    UpdateTransformation();
}
