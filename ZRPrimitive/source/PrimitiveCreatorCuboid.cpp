// The cuboid: its box outline, handles, transfer answers and persistence.
#include "PrimitiveCreatorCuboid.h"

#include "PrimitiveRequestCheck.h"
#include "Solid/ZREdge.h"
#include "ZRExtent3D.h"
#include "ZRLogManager.h"

#include <cmath>

using namespace zr::primitive;

ZRPrimitiveCreatorCuboid::ZRPrimitiveCreatorCuboid()
{
    m_cParameter.Init();
    InitType(PRIMITIVE_CUBOID, TypenameResource, 8);
    m_cParameter.m_bInitialized = true;
}

void ZRPrimitiveCreatorCuboid::GetTransferElementSegments(int& segments) const
{
    segments = 4;
}

void ZRPrimitiveCreatorCuboid::GetTransferElementExtents(double& width, double& height,
                                                         double& depth) const
{
    width = m_cParameter.m_dWidth;
    height = m_cParameter.m_dHeight;
    depth = m_cParameter.m_dDepth;
}

void ZRPrimitiveCreatorCuboid::GetTransferElementRadiusBottom(double& radius) const
{
    radius = 0.5 * std::sqrt(m_cParameter.m_dWidth * m_cParameter.m_dWidth +
                             m_cParameter.m_dDepth * m_cParameter.m_dDepth);
}

void ZRPrimitiveCreatorCuboid::GetTransferElementExtentsBottom(double& width, double& depth) const
{
    width = m_cParameter.m_dWidth;
    depth = m_cParameter.m_dDepth;
}

ZRGeoEntity* ZRPrimitiveCreatorCuboid::CreatePrimitive(ZRModel* model)
{
    const double w = m_cParameter.m_dWidth;
    const double h = m_cParameter.m_dHeight;
    const double d = m_cParameter.m_dDepth;
    if (!CheckModel(__FILE__, __LINE__, model) || !CheckLength(__FILE__, __LINE__, "Width", w) ||
        !CheckLength(__FILE__, __LINE__, "Height", h) ||
        !CheckLength(__FILE__, __LINE__, "Depth", d))
        return nullptr;
    ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_INFO, "CreatePrimitive for type Cuboid started.");

    m_cObjectCenter = ZRPoint3D(w / 2.0, -d / 2.0, h / 2.0);
    ClearHandles();
    ClearExtrusionPolygon();
    AddVertexToExtrusionPolygon(ZRPoint3D(0.0, 0.0, 0.0));
    AddVertexToExtrusionPolygon(ZRPoint3D(0.0, -d, 0.0));
    AddVertexToExtrusionPolygon(ZRPoint3D(w, -d, 0.0));
    AddVertexToExtrusionPolygon(ZRPoint3D(w, 0.0, 0.0));

    // Standing whatever the stored orientation: the outline is built in the standing frame.
    ZRGeoBody* body = CreateFromExtrusionPolygon(model, h, ZREdgeFlags(-1), GMath::UnitZ);
    if (!body)
        return nullptr;
    SetEdgeFlag(body, ZREdgeFlags(-1));
    ZRGeoEntity* entity = CreateEntityFromGeoBody(model, body);

    for (double z : {0.0, h})
    {
        InsertHandle(ZRPoint3D(0.0, 0.0, z));
        InsertHandle(ZRPoint3D(0.0, -d, z));
        InsertHandle(ZRPoint3D(w, -d, z));
        InsertHandle(ZRPoint3D(w, 0.0, z));
    }
    ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_INFO, "CreatePrimitive for type Cuboid finished.");
    return entity;
}

void ZRPrimitiveCreatorCuboid::LocalSave(ZRPropertyColl& coll) const
{
    ZRPrimitiveCreatorExtrusion::LocalSave(coll);
    m_cParameter.LocalSave(coll);
}

void ZRPrimitiveCreatorCuboid::LocalRead(const ZRPropertyColl& coll, int version)
{
    ZRPrimitiveCreatorExtrusion::LocalRead(coll, version);
    m_cParameter.LocalRead(coll, version);
}

void ZRPrimitiveCreatorCuboid::CopyValues(ZRPrimitiveCreatorBase* source)
{
    if (!source)
        return;
    ZRPrimitiveCreatorExtrusion::CopyValues(source);
    source->GetTransferElementExtents(m_cParameter.m_dWidth, m_cParameter.m_dHeight,
                                      m_cParameter.m_dDepth);
}

void ZRPrimitiveCreatorCuboid::InitByExtents(const ZRExtent3D& box, bool)
{
    m_cParameter.m_dWidth = box.SizeX();
    m_cParameter.m_dDepth = box.SizeY();
    m_cParameter.m_dHeight = box.SizeZ();
}

bool ZRPrimitiveCreatorCuboid::AreAllEdgesVisible() const
{
    return true;
}
