// The elliptic cylinder: its polygon round the axis, handles, transfer answers and persistence.
#include "PrimitiveCreatorEllipse.h"

#include "PrimitiveRequestCheck.h"
#include "Solid/ZREdge.h"
#include "Solid/ZRGeoBody.h"
#include "ZRExtent3D.h"
#include "ZRLogManager.h"

#include <cmath>

using namespace zr::primitive;

ZRPrimitiveCreatorEllipse::ZRPrimitiveCreatorEllipse()
{
    m_cParameter.Init();
    InitType(PRIMITIVE_ELLIPSE, TypenameResource, 6);
    m_cParameter.m_bInitialized = true;
}

void ZRPrimitiveCreatorEllipse::GetTransferElementSegments(int& segments) const
{
    segments = m_cParameter.m_nSegments;
}

void ZRPrimitiveCreatorEllipse::GetTransferElementExtents(double& width, double& height,
                                                          double& depth) const
{
    width = m_cParameter.m_dWidth;
    height = m_cParameter.m_dHeight;
    depth = m_cParameter.m_dDepth;
}

void ZRPrimitiveCreatorEllipse::GetTransferElementRadiusBottom(double& radius) const
{
    radius = 0.5 * std::sqrt(m_cParameter.m_dWidth * m_cParameter.m_dWidth +
                             m_cParameter.m_dDepth * m_cParameter.m_dDepth);
}

void ZRPrimitiveCreatorEllipse::GetTransferElementExtentsBottom(double& width, double& depth) const
{
    width = m_cParameter.m_dWidth;
    depth = m_cParameter.m_dDepth;
}

ZRGeoEntity* ZRPrimitiveCreatorEllipse::CreatePrimitive(ZRModel* model)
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
    ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_INFO, "CreatePrimitive for type Ellipse started.");

    m_cObjectCenter = OrientationBasedTransform(ZRPoint3D(0.0, 0.0, h / 2.0));
    ClearHandles();
    ClearExtrusionPolygon();
    for (int i = 0; i < n; ++i)
    {
        const double angle = GMath::Twopi * i / n;
        AddVertexToExtrusionPolygon(OrientationBasedTransform(
            ZRPoint3D(w / 2.0 * std::cos(angle), d / 2.0 * std::sin(angle), 0.0)));
    }

    ZRGeoBody* body = CreateFromExtrusionPolygon(model, h, ZREdgeFlags(-1));
    if (!body)
        return nullptr;
    SetEdgeFlag(body, ZREdgeFlags(-1));
    ZRGeoEntity* entity = CreateEntityFromGeoBody(model, body);

    InsertHandle(OrientationBasedTransform(ZRPoint3D(0.0, 0.0, 0.0)));
    InsertHandle(OrientationBasedTransform(ZRPoint3D(0.0, 0.0, h)));
    InsertBoundingBoxBottomAsHandles(ZRExtent3D(body->CalcExtents()));
    ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_INFO, "CreatePrimitive for type Ellipse finished.");
    return entity;
}

void ZRPrimitiveCreatorEllipse::LocalSave(ZRPropertyColl& coll) const
{
    ZRPrimitiveCreatorExtrusion::LocalSave(coll);
    m_cParameter.LocalSave(coll);
}

void ZRPrimitiveCreatorEllipse::LocalRead(const ZRPropertyColl& coll, int version)
{
    ZRPrimitiveCreatorExtrusion::LocalRead(coll, version);
    m_cParameter.LocalRead(coll, version);
}

void ZRPrimitiveCreatorEllipse::CopyValues(ZRPrimitiveCreatorBase* source)
{
    if (!source)
        return;
    ZRPrimitiveCreatorExtrusion::CopyValues(source);
    SetOrientation(source->GetOrientation());
    source->GetTransferElementSegments(m_cParameter.m_nSegments);
    source->GetTransferElementExtents(m_cParameter.m_dWidth, m_cParameter.m_dHeight,
                                      m_cParameter.m_dDepth);
}

void ZRPrimitiveCreatorEllipse::InitByExtents(const ZRExtent3D& box, bool)
{
    const bool lying = GetOrientation() == PRIMITIVE_LYING;
    m_cParameter.m_dWidth = box.SizeX();
    m_cParameter.m_dDepth = lying ? box.SizeZ() : box.SizeY();
    m_cParameter.m_dHeight = lying ? box.SizeY() : box.SizeZ();
}
