// The cone: its circular base and apex, handles, transfer answers and persistence.
#include "PrimitiveCreatorCone.h"

#include "PrimitiveRequestCheck.h"
#include "Solid/ZREdge.h"
#include "Solid/ZRGeoBody.h"
#include "ZRExtent3D.h"
#include "ZRLogManager.h"

#include <algorithm>
#include <cmath>

using namespace zr::primitive;

ZRPrimitiveCreatorCone::ZRPrimitiveCreatorCone()
{
    m_cParameter.Init();
    InitType(PRIMITIVE_CONE, TypenameResource, 6);
    m_cParameter.m_bInitialized = true;
}

void ZRPrimitiveCreatorCone::GetTransferElementSegments(int& segments) const
{
    segments = m_cParameter.m_nSegments;
}

void ZRPrimitiveCreatorCone::GetTransferElementExtents(double& width, double& height,
                                                       double& depth) const
{
    width = 2.0 * m_cParameter.m_dRadius;
    height = m_cParameter.m_dHeight;
    depth = 2.0 * m_cParameter.m_dRadius;
}

void ZRPrimitiveCreatorCone::GetTransferElementRadiusTop(double& radius) const
{
    radius = m_cParameter.m_dRadius / 2.0;
}

void ZRPrimitiveCreatorCone::GetTransferElementRadiusBottom(double& radius) const
{
    radius = m_cParameter.m_dRadius;
}

void ZRPrimitiveCreatorCone::GetTransferElementRadiusInner(double& radius) const
{
    radius = m_cParameter.m_dRadius / 2.0;
}

void ZRPrimitiveCreatorCone::GetTransferElementOffsetTop(double& x, double& y) const
{
    x = m_cParameter.m_dOffset;
    y = 0.0;
}

void ZRPrimitiveCreatorCone::GetTransferElementExtentsTop(double& width, double& depth) const
{
    // The apex as a small square, so that a truncated type taking it keeps a top face.
    width = 0.02;
    depth = 0.02;
}

void ZRPrimitiveCreatorCone::GetTransferElementExtentsBottom(double& width, double& depth) const
{
    width = 2.0 * m_cParameter.m_dRadius;
    depth = 2.0 * m_cParameter.m_dRadius;
}

ZRGeoEntity* ZRPrimitiveCreatorCone::CreatePrimitive(ZRModel* model)
{
    const double r = m_cParameter.m_dRadius;
    const double h = m_cParameter.m_dHeight;
    const double offset = m_cParameter.m_dOffset;
    const int n = m_cParameter.m_nSegments;
    if (!CheckModel(__FILE__, __LINE__, model) || !CheckSegments(__FILE__, __LINE__, n, 3, 32000) ||
        !CheckLength(__FILE__, __LINE__, "Radius", r) ||
        !CheckLength(__FILE__, __LINE__, "Height", h) ||
        !CheckFinite(__FILE__, __LINE__, "Offset", offset))
        return nullptr;
    ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_INFO, "CreatePrimitive for type Cone started.");

    m_cObjectCenter = OrientationBasedTransform(ZRPoint3D(0.0, 0.0, h / 2.0));
    ClearHandles();
    ClearBasePolygon();
    // Four corners stand parallel to the axes; every other count has a corner on +y.
    const double start = n == 4 ? GMath::Quarterpi : GMath::Halfpi;
    for (int i = 0; i < n; ++i)
    {
        const double angle = start + GMath::Twopi * i / n;
        AddVertexToBasePolygon(
            OrientationBasedTransform(ZRPoint3D(r * std::cos(angle), r * std::sin(angle), 0.0)));
    }
    m_cTipPoint = OrientationBasedTransform(ZRPoint3D(offset, 0.0, h));

    ZRGeoBody* body = CreateFromBasePolygon(model);
    if (!body)
        return nullptr;
    SetEdgeFlag(body, ZREdgeFlags(-1));
    ZRGeoEntity* entity = CreateEntityFromGeoBody(model, body);

    InsertHandle(OrientationBasedTransform(ZRPoint3D(0.0, 0.0, 0.0)));
    InsertHandle(m_cTipPoint);
    InsertBoundingBoxBottomAsHandles(ZRExtent3D(body->CalcExtents()));
    ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_INFO, "CreatePrimitive for type Cone finished.");
    return entity;
}

void ZRPrimitiveCreatorCone::LocalSave(ZRPropertyColl& coll) const
{
    ZRPrimitiveCreatorSingleTip::LocalSave(coll);
    m_cParameter.LocalSave(coll);
}

void ZRPrimitiveCreatorCone::LocalRead(const ZRPropertyColl& coll, int version)
{
    ZRPrimitiveCreatorSingleTip::LocalRead(coll, version);
    m_cParameter.LocalRead(coll, version);
}

void ZRPrimitiveCreatorCone::CopyValues(ZRPrimitiveCreatorBase* source)
{
    if (!source)
        return;
    ZRPrimitiveCreatorBase::CopyValues(source);
    SetOrientation(source->GetOrientation());
    source->GetTransferElementRadiusBottom(m_cParameter.m_dRadius);
    double y = 0.0;
    source->GetTransferElementOffsetTop(m_cParameter.m_dOffset, y);
    source->GetTransferElementSegments(m_cParameter.m_nSegments);
    double width, depth;
    source->GetTransferElementExtents(width, m_cParameter.m_dHeight, depth);
    m_cParameter.m_dDiameter = 2.0 * m_cParameter.m_dRadius;
}

void ZRPrimitiveCreatorCone::InitByExtents(const ZRExtent3D& box, bool)
{
    const bool lying = GetOrientation() == PRIMITIVE_LYING;
    m_cParameter.m_dHeight = lying ? box.SizeY() : box.SizeZ();
    const double other = (lying ? box.SizeZ() : box.SizeY()) / 2.0;
    m_cParameter.m_dRadius = std::max(box.SizeX() / 2.0, other);
    m_cParameter.m_dDiameter = 2.0 * m_cParameter.m_dRadius;
}
