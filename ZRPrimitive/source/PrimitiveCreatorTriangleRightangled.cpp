// The prism over a right-angled triangle: corners, handles, transfer answers and persistence.
#include "PrimitiveCreatorTriangleRightangled.h"

#include "PrimitiveRequestCheck.h"
#include "Solid/ZREdge.h"
#include "ZRExtent3D.h"
#include "ZRLogManager.h"

#include <cmath>

using namespace zr::primitive;

ZRPrimitiveCreatorTriangleRightangled::ZRPrimitiveCreatorTriangleRightangled()
{
    m_cParameter.Init();
    InitType(PRIMITIVE_TRIANGLE_RIGHTANGLED, TypenameResource, 4);
    m_cParameter.m_bInitialized = true;
}

void ZRPrimitiveCreatorTriangleRightangled::GetTriangleVertices(ZRPoint3D& p1, ZRPoint3D& p2,
                                                                ZRPoint3D& p3) const
{
    p1 = ZRPoint3D(0.0, 0.0, 0.0);
    p2 = ZRPoint3D(0.0, m_cParameter.m_dOpposite, 0.0);
    p3 = ZRPoint3D(-m_cParameter.m_dAdjacent, 0.0, 0.0);
}

void ZRPrimitiveCreatorTriangleRightangled::GetTransferElementSegments(int& segments) const
{
    segments = 3;
}

void ZRPrimitiveCreatorTriangleRightangled::GetTransferElementExtents(double& width, double& height,
                                                                      double& depth) const
{
    width = m_cParameter.m_dAdjacent;
    height = m_cParameter.m_dHeight;
    depth = m_cParameter.m_dOpposite;
}

void ZRPrimitiveCreatorTriangleRightangled::GetTransferElementRadiusBottom(double& radius) const
{
    // The full height and half the adjacent leg, not half the base's diagonal as for the other
    // prisms: the value other types have always taken from this one.
    const double half = m_cParameter.m_dAdjacent / 2.0;
    radius = std::sqrt(m_cParameter.m_dHeight * m_cParameter.m_dHeight + half * half);
}

void ZRPrimitiveCreatorTriangleRightangled::GetTransferElementExtentsBottom(double& width,
                                                                            double& depth) const
{
    width = m_cParameter.m_dAdjacent;
    depth = m_cParameter.m_dOpposite;
}

ZRGeoEntity* ZRPrimitiveCreatorTriangleRightangled::CreatePrimitive(ZRModel* model)
{
    const double h = m_cParameter.m_dHeight;
    if (!CheckModel(__FILE__, __LINE__, model) ||
        !CheckLength(__FILE__, __LINE__, "Adjacent", m_cParameter.m_dAdjacent) ||
        !CheckLength(__FILE__, __LINE__, "Opposite", m_cParameter.m_dOpposite) ||
        !CheckLength(__FILE__, __LINE__, "Height", h))
        return nullptr;
    ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_INFO,
                      "CreatePrimitive for type TriangleRightangled started.");

    m_cObjectCenter = ZRPoint3D(0.0, 0.0, 0.0);
    ClearHandles();
    ClearExtrusionPolygon();
    ZRPoint3D p1, p2, p3;
    GetTriangleVertices(p1, p2, p3);
    for (const ZRPoint3D& p : {p1, p2, p3})
        AddVertexToExtrusionPolygon(OrientationBasedTransform(p));

    ZRGeoBody* body = CreateFromExtrusionPolygon(model, h, ZREdgeFlags(-1));
    if (!body)
        return nullptr;
    SetEdgeFlag(body, ZREdgeFlags(-1));
    ZRGeoEntity* entity = CreateEntityFromGeoBody(model, body);

    for (const ZRPoint3D& p : {p1, p2, p3, (p1 + p2 + p3) / 3.0})
        InsertHandle(OrientationBasedTransform(p));
    ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_INFO,
                      "CreatePrimitive for type TriangleRightangled finished.");
    return entity;
}

void ZRPrimitiveCreatorTriangleRightangled::LocalSave(ZRPropertyColl& coll) const
{
    ZRPrimitiveCreatorExtrusion::LocalSave(coll);
    m_cParameter.LocalSave(coll);
}

void ZRPrimitiveCreatorTriangleRightangled::LocalRead(const ZRPropertyColl& coll, int version)
{
    ZRPrimitiveCreatorExtrusion::LocalRead(coll, version);
    m_cParameter.LocalRead(coll, version);
}

void ZRPrimitiveCreatorTriangleRightangled::CopyValues(ZRPrimitiveCreatorBase* source)
{
    if (!source)
        return;
    ZRPrimitiveCreatorExtrusion::CopyValues(source);
    SetOrientation(source->GetOrientation());
    if (auto* same = dynamic_cast<ZRPrimitiveCreatorTriangleRightangled*>(source))
    {
        m_cParameter.m_dHypothenuse = same->m_cParameter.m_dHypothenuse;
        m_cParameter.m_dAdjacent = same->m_cParameter.m_dAdjacent;
        m_cParameter.m_dOpposite = same->m_cParameter.m_dOpposite;
        m_cParameter.m_dHeight = same->m_cParameter.m_dHeight;
        return;
    }
    source->GetTransferElementExtents(m_cParameter.m_dAdjacent, m_cParameter.m_dHeight,
                                      m_cParameter.m_dOpposite);
    m_cParameter.m_dHypothenuse = std::sqrt(m_cParameter.m_dOpposite * m_cParameter.m_dOpposite +
                                            m_cParameter.m_dAdjacent * m_cParameter.m_dAdjacent);
}

void ZRPrimitiveCreatorTriangleRightangled::InitByExtents(const ZRExtent3D& box, bool)
{
    const bool lying = GetOrientation() == PRIMITIVE_LYING;
    m_cParameter.m_dAdjacent = box.SizeX();
    m_cParameter.m_dOpposite = lying ? box.SizeZ() : box.SizeY();
    m_cParameter.m_dHeight = lying ? box.SizeY() : box.SizeZ();
    m_cParameter.m_dHypothenuse = std::sqrt(m_cParameter.m_dAdjacent * m_cParameter.m_dAdjacent +
                                            m_cParameter.m_dOpposite * m_cParameter.m_dOpposite);
}

bool ZRPrimitiveCreatorTriangleRightangled::AreAllEdgesVisible() const
{
    return true;
}
