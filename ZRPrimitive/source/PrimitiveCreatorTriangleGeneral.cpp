// The prism over a triangle given by its three sides: corners, handles, transfer answers and
// persistence.
#include "PrimitiveCreatorTriangleGeneral.h"

#include "PrimitiveRequestCheck.h"
#include "Solid/ZREdge.h"
#include "ZRExtent3D.h"
#include "ZRLogManager.h"

#include <algorithm>
#include <cmath>

using namespace zr::primitive;

namespace
{
// The angle between the sides a and c of the triangle a, b, c (law of cosines); the cosine is
// kept within [-1, 1] against rounding at nearly flat triangles.
double AngleBetween(double a, double b, double c)
{
    return std::acos(std::clamp((a * a + c * c - b * b) / (2.0 * a * c), -1.0, 1.0));
}

// The two equal sides of the isosceles triangle over the base with the given apex height.
double IsoscelesSide(double base, double apexHeight)
{
    return apexHeight / std::sin(std::atan(apexHeight / (base / 2.0)));
}
} // namespace

ZRPrimitiveCreatorTriangleGeneral::ZRPrimitiveCreatorTriangleGeneral()
{
    m_cParameter.Init();
    InitType(PRIMITIVE_TRIANGLE_GENERAL, TypenameResource, 4);
    m_cParameter.m_bInitialized = true;
}

void ZRPrimitiveCreatorTriangleGeneral::GetTriangleVertices(ZRPoint3D& p1, ZRPoint3D& p2,
                                                            ZRPoint3D& p3) const
{
    const double a = m_cParameter.m_dEdgeLengthA;
    const double c = m_cParameter.m_dEdgeLengthC;
    const double gamma = AngleBetween(a, m_cParameter.m_dEdgeLengthB, c);
    p1 = ZRPoint3D(0.0, 0.0, 0.0);
    p3 = ZRPoint3D(-c, 0.0, 0.0);
    p2 = p3 + ZRPoint3D(a * std::cos(gamma), a * std::sin(gamma), 0.0);
}

void ZRPrimitiveCreatorTriangleGeneral::GetTransferElementSegments(int& segments) const
{
    segments = 3;
}

void ZRPrimitiveCreatorTriangleGeneral::GetTransferElementExtents(double& width, double& height,
                                                                  double& depth) const
{
    GetTransferElementExtentsBottom(width, depth);
    height = m_cParameter.m_dHeight;
}

void ZRPrimitiveCreatorTriangleGeneral::GetTransferElementRadiusBottom(double& radius) const
{
    double width, depth;
    GetTransferElementExtentsBottom(width, depth);
    radius = 0.5 * std::sqrt(width * width + depth * depth);
}

void ZRPrimitiveCreatorTriangleGeneral::GetTransferElementExtentsBottom(double& width,
                                                                        double& depth) const
{
    const double a = m_cParameter.m_dEdgeLengthA;
    const double c = m_cParameter.m_dEdgeLengthC;
    width = c;
    depth = a * std::sin(AngleBetween(a, m_cParameter.m_dEdgeLengthB, c));
}

ZRGeoEntity* ZRPrimitiveCreatorTriangleGeneral::CreatePrimitive(ZRModel* model)
{
    const double h = m_cParameter.m_dHeight;
    if (!CheckModel(__FILE__, __LINE__, model) ||
        !CheckTriangle(__FILE__, __LINE__, m_cParameter.m_dEdgeLengthA, m_cParameter.m_dEdgeLengthB,
                       m_cParameter.m_dEdgeLengthC) ||
        !CheckLength(__FILE__, __LINE__, "Height", h))
        return nullptr;
    ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_INFO,
                      "CreatePrimitive for type TriangleGeneral started.");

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
                      "CreatePrimitive for type TriangleGeneral finished.");
    return entity;
}

void ZRPrimitiveCreatorTriangleGeneral::LocalSave(ZRPropertyColl& coll) const
{
    ZRPrimitiveCreatorExtrusion::LocalSave(coll);
    m_cParameter.LocalSave(coll);
}

void ZRPrimitiveCreatorTriangleGeneral::LocalRead(const ZRPropertyColl& coll, int version)
{
    ZRPrimitiveCreatorExtrusion::LocalRead(coll, version);
    m_cParameter.LocalRead(coll, version);
}

void ZRPrimitiveCreatorTriangleGeneral::CopyValues(ZRPrimitiveCreatorBase* source)
{
    if (!source)
        return;
    ZRPrimitiveCreatorExtrusion::CopyValues(source);
    SetOrientation(source->GetOrientation());
    if (auto* same = dynamic_cast<ZRPrimitiveCreatorTriangleGeneral*>(source))
    {
        m_cParameter.m_dEdgeLengthA = same->m_cParameter.m_dEdgeLengthA;
        m_cParameter.m_dEdgeLengthB = same->m_cParameter.m_dEdgeLengthB;
        m_cParameter.m_dEdgeLengthC = same->m_cParameter.m_dEdgeLengthC;
        m_cParameter.m_dHeight = same->m_cParameter.m_dHeight;
        return;
    }
    double width, height, depth;
    source->GetTransferElementExtents(width, height, depth);
    m_cParameter.m_dEdgeLengthC = width;
    m_cParameter.m_dEdgeLengthA = IsoscelesSide(width, depth);
    m_cParameter.m_dEdgeLengthB = m_cParameter.m_dEdgeLengthA;
    m_cParameter.m_dHeight = height;
}

void ZRPrimitiveCreatorTriangleGeneral::InitByExtents(const ZRExtent3D& box, bool)
{
    const bool lying = GetOrientation() == PRIMITIVE_LYING;
    const double apex = lying ? box.SizeZ() : box.SizeY();
    m_cParameter.m_dHeight = lying ? box.SizeY() : box.SizeZ();
    m_cParameter.m_dEdgeLengthC = box.SizeX();
    m_cParameter.m_dEdgeLengthA = IsoscelesSide(box.SizeX(), apex);
    m_cParameter.m_dEdgeLengthB = m_cParameter.m_dEdgeLengthA;
}

bool ZRPrimitiveCreatorTriangleGeneral::AreAllEdgesVisible() const
{
    return true;
}
