// The cylinder: its polygon round the axis, handles, transfer answers and persistence.
#include "PrimitiveCreatorCylinder.h"

#include "PrimitiveRequestCheck.h"
#include "Solid/ZREdge.h"
#include "Solid/ZRGeoBody.h"
#include "ZRExtent3D.h"
#include "ZRLogManager.h"

#include <algorithm>
#include <cmath>

using namespace zr::primitive;

ZRPrimitiveCreatorCylinder::ZRPrimitiveCreatorCylinder()
{
    m_cParameter.Init();
    InitType(PRIMITIVE_CYLINDER, TypenameResource, 6);
    m_cParameter.m_bInitialized = true;
}

void ZRPrimitiveCreatorCylinder::GetTransferElementSegments(int& segments) const
{
    segments = m_cParameter.m_nSegments;
}

void ZRPrimitiveCreatorCylinder::GetTransferElementExtents(double& width, double& height,
                                                           double& depth) const
{
    width = 2.0 * m_cParameter.m_dRadius;
    height = m_cParameter.m_dHeight;
    depth = 2.0 * m_cParameter.m_dRadius;
}

void ZRPrimitiveCreatorCylinder::GetTransferElementRadiusBottom(double& radius) const
{
    radius = m_cParameter.m_dRadius;
}

void ZRPrimitiveCreatorCylinder::GetTransferElementExtentsBottom(double& width, double& depth) const
{
    width = 2.0 * m_cParameter.m_dRadius;
    depth = 2.0 * m_cParameter.m_dRadius;
}

ZRGeoEntity* ZRPrimitiveCreatorCylinder::CreatePrimitive(ZRModel* model)
{
    const double r = m_cParameter.m_dRadius;
    const double h = m_cParameter.m_dHeight;
    const int n = m_cParameter.m_nSegments;
    if (!CheckModel(__FILE__, __LINE__, model) || !CheckSegments(__FILE__, __LINE__, n, 3, 32000) ||
        !CheckLength(__FILE__, __LINE__, "Radius", r) ||
        !CheckLength(__FILE__, __LINE__, "Height", h))
        return nullptr;
    ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_INFO, "CreatePrimitive for type Cylinder started.");

    m_cObjectCenter = OrientationBasedTransform(ZRPoint3D(0.0, 0.0, h / 2.0));
    ClearHandles();
    ClearExtrusionPolygon();
    // Four sides stand parallel to the axes; every other count has a corner on +y.
    const double start = n == 4 ? GMath::Quarterpi : GMath::Halfpi;
    for (int i = 0; i < n; ++i)
    {
        const double angle = start + GMath::Twopi * i / n;
        AddVertexToExtrusionPolygon(
            OrientationBasedTransform(ZRPoint3D(r * std::cos(angle), r * std::sin(angle), 0.0)));
    }

    ZRGeoBody* body = CreateFromExtrusionPolygon(model, h, ZREdgeFlags(-1));
    if (!body)
        return nullptr;
    SetEdgeFlag(body, ZREdgeFlags(-1));
    ZRGeoEntity* entity = CreateEntityFromGeoBody(model, body);

    InsertHandle(OrientationBasedTransform(ZRPoint3D(0.0, 0.0, 0.0)));
    InsertHandle(OrientationBasedTransform(ZRPoint3D(0.0, 0.0, h)));
    InsertBoundingBoxBottomAsHandles(ZRExtent3D(body->CalcExtents()));
    ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_INFO,
                      "CreatePrimitive for type Cylinder finished.");
    return entity;
}

void ZRPrimitiveCreatorCylinder::LocalSave(ZRPropertyColl& coll) const
{
    ZRPrimitiveCreatorExtrusion::LocalSave(coll);
    m_cParameter.LocalSave(coll);
}

void ZRPrimitiveCreatorCylinder::LocalRead(const ZRPropertyColl& coll, int version)
{
    ZRPrimitiveCreatorExtrusion::LocalRead(coll, version);
    m_cParameter.LocalRead(coll, version);
}

void ZRPrimitiveCreatorCylinder::CopyValues(ZRPrimitiveCreatorBase* source)
{
    if (!source)
        return;
    ZRPrimitiveCreatorExtrusion::CopyValues(source);
    SetOrientation(source->GetOrientation());
    source->GetTransferElementRadiusBottom(m_cParameter.m_dRadius);
    source->GetTransferElementSegments(m_cParameter.m_nSegments);
    double width, depth;
    source->GetTransferElementExtents(width, m_cParameter.m_dHeight, depth);
    m_cParameter.m_dDiameter = 2.0 * m_cParameter.m_dRadius;
}

void ZRPrimitiveCreatorCylinder::InitByExtents(const ZRExtent3D& box, bool)
{
    const bool lying = GetOrientation() == PRIMITIVE_LYING;
    m_cParameter.m_dHeight = lying ? box.SizeY() : box.SizeZ();
    const double other = (lying ? box.SizeZ() : box.SizeY()) / 2.0;
    m_cParameter.m_dRadius = std::max(box.SizeX() / 2.0, other);
    m_cParameter.m_dDiameter = 2.0 * m_cParameter.m_dRadius;
}
