// The sphere and the ellipsoid: their sizes, transfer answers and persistence; both build the
// poled ellipsoid of the sweep family.
#include "PrimitiveCreatorSphere.h"

#include "PrimitiveRequestCheck.h"
#include "ZRExtent3D.h"
#include "ZRLogManager.h"

#include <algorithm>
#include <cmath>

using namespace zr::primitive;

ZRPrimitiveCreatorSphere::ZRPrimitiveCreatorSphere()
{
    m_cParameter.Init();
    InitType(PRIMITIVE_SPHERE, TypenameResource, 5);
    m_cParameter.m_bInitialized = true;
}

void ZRPrimitiveCreatorSphere::GetTransferElementRadius(double& radius) const
{
    radius = m_cParameter.m_dRadius;
}

void ZRPrimitiveCreatorSphere::GetTransferElementSegments(int& segments) const
{
    segments = m_cParameter.m_nSegments;
}

void ZRPrimitiveCreatorSphere::GetTransferElementExtents(double& width, double& height,
                                                         double& depth) const
{
    width = height = depth = 2.0 * m_cParameter.m_dRadius;
}

void ZRPrimitiveCreatorSphere::GetTransferElementRadiusTop(double& radius) const
{
    radius = m_cParameter.m_dRadius;
}

void ZRPrimitiveCreatorSphere::GetTransferElementRadiusBottom(double& radius) const
{
    radius = m_cParameter.m_dRadius;
}

void ZRPrimitiveCreatorSphere::GetTransferElementRadiusInner(double& radius) const
{
    radius = m_cParameter.m_dRadius / 2.0;
}

void ZRPrimitiveCreatorSphere::GetTransferElementExtentsTop(double& width, double& depth) const
{
    width = depth = 2.0 * m_cParameter.m_dRadius;
}

void ZRPrimitiveCreatorSphere::GetTransferElementExtentsBottom(double& width, double& depth) const
{
    width = depth = 2.0 * m_cParameter.m_dRadius;
}

ZRGeoEntity* ZRPrimitiveCreatorSphere::CreatePrimitive(ZRModel* model)
{
    const double r = m_cParameter.m_dRadius;
    const int n = m_cParameter.m_nSegments;
    if (!CheckModel(__FILE__, __LINE__, model) || !CheckSegments(__FILE__, __LINE__, n, 3, 32000) ||
        !CheckLength(__FILE__, __LINE__, "Radius", r))
        return nullptr;
    ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_INFO, "CreatePrimitive for type Sphere started.");
    m_cTopPole = ZRPoint3D(0.0, 0.0, 2.0 * r);
    m_cBottomPole = ZRPoint3D(0.0, 0.0, 0.0);
    ZRGeoEntity* entity = CreatePoledEllipsoid(model, r, r, r, n);
    if (entity)
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_INFO,
                          "CreatePrimitive for type Sphere finished.");
    return entity;
}

void ZRPrimitiveCreatorSphere::LocalSave(ZRPropertyColl& coll) const
{
    ZRPrimitiveCreatorSweep::LocalSave(coll);
    m_cParameter.LocalSave(coll);
}

void ZRPrimitiveCreatorSphere::LocalRead(const ZRPropertyColl& coll, int version)
{
    ZRPrimitiveCreatorSweep::LocalRead(coll, version);
    m_cParameter.LocalRead(coll, version);
}

void ZRPrimitiveCreatorSphere::CopyValues(ZRPrimitiveCreatorBase* source)
{
    if (!source)
        return;
    ZRPrimitiveCreatorBase::CopyValues(source);
    source->GetTransferElementRadius(m_cParameter.m_dRadius);
    source->GetTransferElementSegments(m_cParameter.m_nSegments);
    m_cParameter.m_dDiameter = 2.0 * m_cParameter.m_dRadius;
}

void ZRPrimitiveCreatorSphere::InitByExtents(const ZRExtent3D& box, bool)
{
    m_cParameter.m_dRadius = std::max({box.SizeX(), box.SizeY(), box.SizeZ()}) / 2.0;
    m_cParameter.m_dDiameter = 2.0 * m_cParameter.m_dRadius;
}

ZRPrimitiveCreatorEllipsoid::ZRPrimitiveCreatorEllipsoid()
{
    m_cParameter.Init();
    InitType(PRIMITIVE_ELLIPSOID, TypenameResource, 5);
    m_cParameter.m_bInitialized = true;
}

void ZRPrimitiveCreatorEllipsoid::GetTransferElementSegments(int& segments) const
{
    segments = m_cParameter.m_nSegments;
}

void ZRPrimitiveCreatorEllipsoid::GetTransferElementExtents(double& width, double& height,
                                                            double& depth) const
{
    width = m_cParameter.m_dWidth;
    height = m_cParameter.m_dHeight;
    depth = m_cParameter.m_dDepth;
}

void ZRPrimitiveCreatorEllipsoid::GetTransferElementRadiusTop(double& radius) const
{
    GetTransferElementRadiusBottom(radius);
}

void ZRPrimitiveCreatorEllipsoid::GetTransferElementRadiusBottom(double& radius) const
{
    radius = 0.5 * std::hypot(m_cParameter.m_dWidth, m_cParameter.m_dDepth);
}

void ZRPrimitiveCreatorEllipsoid::GetTransferElementRadiusInner(double& radius) const
{
    GetTransferElementRadiusBottom(radius);
    radius /= 2.0;
}

void ZRPrimitiveCreatorEllipsoid::GetTransferElementExtentsTop(double& width, double& depth) const
{
    GetTransferElementExtentsBottom(width, depth);
}

void ZRPrimitiveCreatorEllipsoid::GetTransferElementExtentsBottom(double& width,
                                                                  double& depth) const
{
    width = m_cParameter.m_dWidth;
    depth = m_cParameter.m_dDepth;
}

ZRGeoEntity* ZRPrimitiveCreatorEllipsoid::CreatePrimitive(ZRModel* model)
{
    const double w = m_cParameter.m_dWidth;
    const double h = m_cParameter.m_dHeight;
    const double d = m_cParameter.m_dDepth;
    const int n = m_cParameter.m_nSegments;
    if (!CheckModel(__FILE__, __LINE__, model) || !CheckSegments(__FILE__, __LINE__, n, 3, 32000) ||
        !CheckLength(__FILE__, __LINE__, "Width", w) ||
        !CheckLength(__FILE__, __LINE__, "Height", h) ||
        !CheckLength(__FILE__, __LINE__, "Depth", d))
        return nullptr;
    ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_INFO,
                      "CreatePrimitive for type Ellipsoid started.");
    m_cTopPole = ZRPoint3D(0.0, 0.0, h);
    m_cBottomPole = ZRPoint3D(0.0, 0.0, 0.0);
    ZRGeoEntity* entity = CreatePoledEllipsoid(model, w / 2.0, d / 2.0, h / 2.0, n);
    if (entity)
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_INFO,
                          "CreatePrimitive for type Ellipsoid finished.");
    return entity;
}

void ZRPrimitiveCreatorEllipsoid::LocalSave(ZRPropertyColl& coll) const
{
    ZRPrimitiveCreatorSweep::LocalSave(coll);
    m_cParameter.LocalSave(coll);
}

void ZRPrimitiveCreatorEllipsoid::LocalRead(const ZRPropertyColl& coll, int version)
{
    ZRPrimitiveCreatorSweep::LocalRead(coll, version);
    m_cParameter.LocalRead(coll, version);
}

void ZRPrimitiveCreatorEllipsoid::CopyValues(ZRPrimitiveCreatorBase* source)
{
    if (!source)
        return;
    ZRPrimitiveCreatorBase::CopyValues(source);
    SetOrientation(source->GetOrientation());
    source->GetTransferElementSegments(m_cParameter.m_nSegments);
    source->GetTransferElementExtents(m_cParameter.m_dWidth, m_cParameter.m_dHeight,
                                      m_cParameter.m_dDepth);
}

void ZRPrimitiveCreatorEllipsoid::InitByExtents(const ZRExtent3D& box, bool)
{
    m_cParameter.m_dWidth = box.SizeX();
    m_cParameter.m_dHeight = box.SizeZ();
    m_cParameter.m_dDepth = box.SizeY();
}
