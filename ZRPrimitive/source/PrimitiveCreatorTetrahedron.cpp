// The tetrahedron: its triangular base and apex, handles, transfer answers and persistence.
#include "PrimitiveCreatorTetrahedron.h"

#include "PrimitiveRequestCheck.h"
#include "Solid/ZREdge.h"
#include "ZRExtent3D.h"
#include "ZRLogManager.h"

#include <cmath>

using namespace zr::primitive;

ZRPrimitiveCreatorTetrahedron::ZRPrimitiveCreatorTetrahedron()
{
    m_cParameter.Init();
    InitType(PRIMITIVE_TETRAHEDRON, TypenameResource, 5);
    m_cParameter.m_bInitialized = true;
}

void ZRPrimitiveCreatorTetrahedron::GetTransferElementSegments(int& segments) const
{
    segments = 4;
}

void ZRPrimitiveCreatorTetrahedron::GetTransferElementExtents(double& width, double& height,
                                                              double& depth) const
{
    width = m_cParameter.m_dWidth;
    height = m_cParameter.m_dHeight;
    depth = m_cParameter.m_dDepth;
}

void ZRPrimitiveCreatorTetrahedron::GetTransferElementRadiusTop(double& radius) const
{
    GetTransferElementRadiusBottom(radius);
}

void ZRPrimitiveCreatorTetrahedron::GetTransferElementRadiusBottom(double& radius) const
{
    radius = 0.5 * std::sqrt(m_cParameter.m_dWidth * m_cParameter.m_dWidth +
                             m_cParameter.m_dDepth * m_cParameter.m_dDepth);
}

void ZRPrimitiveCreatorTetrahedron::GetTransferElementRadiusInner(double& radius) const
{
    GetTransferElementRadiusBottom(radius);
    radius /= 2.0;
}

void ZRPrimitiveCreatorTetrahedron::GetTransferElementOffsetTop(double& x, double& y) const
{
    x = 0.0;
    y = 0.0;
}

void ZRPrimitiveCreatorTetrahedron::GetTransferElementExtentsTop(double& width, double& depth) const
{
    // The apex as a small square, so that a truncated type taking it keeps a top face.
    width = 0.02;
    depth = 0.02;
}

void ZRPrimitiveCreatorTetrahedron::GetTransferElementExtentsBottom(double& width,
                                                                    double& depth) const
{
    width = m_cParameter.m_dWidth;
    depth = m_cParameter.m_dDepth;
}

ZRGeoEntity* ZRPrimitiveCreatorTetrahedron::CreatePrimitive(ZRModel* model)
{
    const double w = m_cParameter.m_dWidth;
    const double h = m_cParameter.m_dHeight;
    const double d = m_cParameter.m_dDepth;
    if (!CheckModel(__FILE__, __LINE__, model) || !CheckLength(__FILE__, __LINE__, "Width", w) ||
        !CheckLength(__FILE__, __LINE__, "Height", h) ||
        !CheckLength(__FILE__, __LINE__, "Depth", d))
        return nullptr;
    ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_INFO,
                      "CreatePrimitive for type Tetrahedron started.");

    m_cObjectCenter = OrientationBasedTransform(ZRPoint3D(w / 2.0, d / 3.0, h / 2.0));
    ClearHandles();
    ClearBasePolygon();
    const ZRPoint3D corners[] = {
        OrientationBasedTransform(ZRPoint3D(0.0, 0.0, 0.0)),
        OrientationBasedTransform(ZRPoint3D(w, 0.0, 0.0)),
        OrientationBasedTransform(ZRPoint3D(w / 2.0, d, 0.0)),
    };
    for (const ZRPoint3D& p : corners)
        AddVertexToBasePolygon(p);
    m_cTipPoint = OrientationBasedTransform(ZRPoint3D(w / 2.0, d / 3.0, h));

    ZRGeoBody* body = CreateFromBasePolygon(model);
    if (!body)
        return nullptr;
    SetEdgeFlag(body, ZREdgeFlags(-1));
    ZRGeoEntity* entity = CreateEntityFromGeoBody(model, body);

    for (const ZRPoint3D& p : corners)
        InsertHandle(p);
    InsertHandle(OrientationBasedTransform(ZRPoint3D(w / 2.0, d / 3.0, 0.0)));
    InsertHandle(m_cTipPoint);
    return entity;
}

void ZRPrimitiveCreatorTetrahedron::LocalSave(ZRPropertyColl& coll) const
{
    ZRPrimitiveCreatorSingleTip::LocalSave(coll);
    m_cParameter.LocalSave(coll);
}

void ZRPrimitiveCreatorTetrahedron::LocalRead(const ZRPropertyColl& coll, int version)
{
    ZRPrimitiveCreatorSingleTip::LocalRead(coll, version);
    m_cParameter.LocalRead(coll, version);
}

void ZRPrimitiveCreatorTetrahedron::CopyValues(ZRPrimitiveCreatorBase* source)
{
    if (!source)
        return;
    ZRPrimitiveCreatorBase::CopyValues(source);
    SetOrientation(source->GetOrientation());
    source->GetTransferElementExtents(m_cParameter.m_dWidth, m_cParameter.m_dHeight,
                                      m_cParameter.m_dDepth);
}

void ZRPrimitiveCreatorTetrahedron::InitByExtents(const ZRExtent3D& box, bool)
{
    const bool lying = GetOrientation() == PRIMITIVE_LYING;
    m_cParameter.m_dWidth = box.SizeX();
    m_cParameter.m_dDepth = lying ? box.SizeZ() : box.SizeY();
    m_cParameter.m_dHeight = lying ? box.SizeY() : box.SizeZ();
}

bool ZRPrimitiveCreatorTetrahedron::AreAllEdgesVisible() const
{
    return true;
}
