// The circle segment: its arc outline, handles, transfer answers and persistence.
#include "PrimitiveCreatorCircleSegment.h"

#include "PrimitiveRequestCheck.h"
#include "Solid/ZREdge.h"
#include "Solid/ZRGeoBody.h"
#include "ZRExtent3D.h"
#include "ZRLogManager.h"

#include <cmath>

using namespace zr::primitive;

ZRPrimitiveCreatorCircleSegment::ZRPrimitiveCreatorCircleSegment()
{
    m_cParameter.Init();
    InitType(PRIMITIVE_CIRCLE_SEGMENT, TypenameResource, 2);
    m_cParameter.m_bInitialized = true;
}

void ZRPrimitiveCreatorCircleSegment::GetTransferElementSegments(int& segments) const
{
    segments = m_cParameter.m_nSegments;
}

void ZRPrimitiveCreatorCircleSegment::GetTransferElementExtents(double& width, double& height,
                                                                double& depth) const
{
    width = 2.0 * m_cParameter.m_dRadius;
    height = m_cParameter.m_dHeight;
    depth = 2.0 * m_cParameter.m_dRadius;
}

void ZRPrimitiveCreatorCircleSegment::GetTransferElementRadiusBottom(double& radius) const
{
    radius = m_cParameter.m_dRadius;
}

void ZRPrimitiveCreatorCircleSegment::GetTransferElementExtentsBottom(double& width,
                                                                      double& depth) const
{
    width = 2.0 * m_cParameter.m_dRadius;
    depth = 2.0 * m_cParameter.m_dRadius;
}

void ZRPrimitiveCreatorCircleSegment::GetTransferElementEndAngle(double& angle) const
{
    // Every other type answers in radians; the record keeps degrees.
    angle = m_cParameter.m_dEndAngle * GMath::Rad_per_Deg;
}

ZRGeoEntity* ZRPrimitiveCreatorCircleSegment::CreatePrimitive(ZRModel* model)
{
    const double r = m_cParameter.m_dRadius;
    const double h = m_cParameter.m_dHeight;
    const double degrees = m_cParameter.m_dEndAngle;
    const int n = m_cParameter.m_nSegments;
    if (!CheckModel(__FILE__, __LINE__, model) || !CheckSegments(__FILE__, __LINE__, n, 2, 32000) ||
        !CheckLength(__FILE__, __LINE__, "Radius", r) ||
        !CheckLength(__FILE__, __LINE__, "Height", h) ||
        !CheckOpening(__FILE__, __LINE__, "EndAngle", degrees))
        return nullptr;
    const double opening = degrees * GMath::Rad_per_Deg;
    const bool full = GMath::IsEqual(opening, GMath::Twopi, GMath::Tight);
    // A whole disc of two segments would be a flat double line.
    if (full && !CheckSegments(__FILE__, __LINE__, n, 3, 32000))
        return nullptr;
    ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_INFO,
                      "CreatePrimitive for type CircleSegment started.");

    m_cObjectCenter = OrientationBasedTransform(ZRPoint3D(0.0, 0.0, h / 2.0));
    ClearHandles();
    ClearExtrusionPolygon();
    // At a half turn the chord runs through the origin, so no apex is needed there.
    if (!full && !GMath::IsEqual(opening, GMath::Pi, GMath::Tight))
        AddVertexToExtrusionPolygon(OrientationBasedTransform(ZRPoint3D(0.0, 0.0, 0.0)));
    ZRPoint3D arcStart, arcEnd;
    for (int i = 0; i <= n; ++i)
    {
        const double angle = -opening / 2.0 + opening * i / n;
        const ZRPoint3D p =
            OrientationBasedTransform(ZRPoint3D(r * std::cos(angle), r * std::sin(angle), 0.0));
        if (i == 0)
            arcStart = p;
        if (i == n)
            arcEnd = p;
        // The closing point of a whole disc coincides with its first.
        if (i > 0 || !full)
            AddVertexToExtrusionPolygon(p);
    }

    ZRGeoBody* body = CreateFromExtrusionPolygon(model, h, ZREdgeFlags(-1));
    if (!body)
        return nullptr;
    SetEdgeFlag(body, ZREdgeFlags(-1));
    ZRGeoEntity* entity = CreateEntityFromGeoBody(model, body);

    InsertHandle(arcEnd);
    InsertHandle(arcStart);
    InsertHandle(OrientationBasedTransform(ZRPoint3D(r, 0.0, 0.0)));
    InsertHandle(OrientationBasedTransform(ZRPoint3D(0.0, 0.0, 0.0)));
    ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_INFO,
                      "CreatePrimitive for type CircleSegment finished.");
    return entity;
}

void ZRPrimitiveCreatorCircleSegment::LocalSave(ZRPropertyColl& coll) const
{
    ZRPrimitiveCreatorExtrusion::LocalSave(coll);
    m_cParameter.LocalSave(coll);
}

void ZRPrimitiveCreatorCircleSegment::LocalRead(const ZRPropertyColl& coll, int version)
{
    ZRPrimitiveCreatorExtrusion::LocalRead(coll, version);
    m_cParameter.LocalRead(coll, version);
}

void ZRPrimitiveCreatorCircleSegment::CopyValues(ZRPrimitiveCreatorBase* source)
{
    if (!source)
        return;
    ZRPrimitiveCreatorExtrusion::CopyValues(source);
    SetOrientation(source->GetOrientation());
    source->GetTransferElementRadiusBottom(m_cParameter.m_dRadius);
    double angle = 0.0;
    source->GetTransferElementEndAngle(angle);
    m_cParameter.m_dEndAngle = angle / GMath::Rad_per_Deg;
    source->GetTransferElementSegments(m_cParameter.m_nSegments);
    double width, depth;
    source->GetTransferElementExtents(width, m_cParameter.m_dHeight, depth);
}

void ZRPrimitiveCreatorCircleSegment::InitByExtents(const ZRExtent3D& box, bool)
{
    const bool lying = GetOrientation() == PRIMITIVE_LYING;
    m_cParameter.m_dHeight = lying ? box.SizeY() : box.SizeZ();
    const double e = (lying ? box.SizeZ() : box.SizeY()) / 2.0;
    const double half = box.SizeX() / 2.0;
    m_cParameter.m_dRadius = std::sqrt(e * e + half * half);
}
