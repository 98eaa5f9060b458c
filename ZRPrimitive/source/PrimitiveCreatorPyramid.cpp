// The pyramid: its rectangular base and apex, handles, transfer answers and persistence.
#include "PrimitiveCreatorPyramid.h"

#include "PrimitiveRequestCheck.h"
#include "Solid/ZREdge.h"
#include "ZRExtent3D.h"
#include "ZRLogManager.h"

#include <cmath>

using namespace zr::primitive;

ZRPrimitiveCreatorPyramid::ZRPrimitiveCreatorPyramid()
{
    m_cParameter.Init();
    InitType(PRIMITIVE_PYRAMID, TypenameResource, 6);
    m_cParameter.m_bInitialized = true;
}

void ZRPrimitiveCreatorPyramid::GetTransferElementSegments(int& segments) const
{
    segments = 4;
}

void ZRPrimitiveCreatorPyramid::GetTransferElementExtents(double& width, double& height,
                                                          double& depth) const
{
    width = m_cParameter.m_dWidth;
    height = m_cParameter.m_dHeight;
    depth = m_cParameter.m_dDepth;
}

void ZRPrimitiveCreatorPyramid::GetTransferElementRadiusTop(double& radius) const
{
    GetTransferElementRadiusBottom(radius);
}

void ZRPrimitiveCreatorPyramid::GetTransferElementRadiusBottom(double& radius) const
{
    radius = 0.5 * std::sqrt(m_cParameter.m_dWidth * m_cParameter.m_dWidth +
                             m_cParameter.m_dDepth * m_cParameter.m_dDepth);
}

void ZRPrimitiveCreatorPyramid::GetTransferElementRadiusInner(double& radius) const
{
    GetTransferElementRadiusBottom(radius);
    radius /= 2.0;
}

void ZRPrimitiveCreatorPyramid::GetTransferElementOffsetTop(double& x, double& y) const
{
    x = m_cParameter.m_dOffsetX;
    y = m_cParameter.m_dOffsetY;
}

void ZRPrimitiveCreatorPyramid::GetTransferElementExtentsTop(double& width, double& depth) const
{
    width = m_cParameter.m_dWidth / 2.0;
    depth = m_cParameter.m_dDepth / 2.0;
}

void ZRPrimitiveCreatorPyramid::GetTransferElementExtentsBottom(double& width, double& depth) const
{
    width = m_cParameter.m_dWidth;
    depth = m_cParameter.m_dDepth;
}

ZRGeoEntity* ZRPrimitiveCreatorPyramid::CreatePrimitive(ZRModel* model)
{
    const double w = m_cParameter.m_dWidth;
    const double h = m_cParameter.m_dHeight;
    const double d = m_cParameter.m_dDepth;
    const double dx = m_cParameter.m_dOffsetX;
    const double dy = m_cParameter.m_dOffsetY;
    if (!CheckModel(__FILE__, __LINE__, model) || !CheckLength(__FILE__, __LINE__, "Width", w) ||
        !CheckLength(__FILE__, __LINE__, "Height", h) ||
        !CheckLength(__FILE__, __LINE__, "Depth", d) ||
        !CheckFinite(__FILE__, __LINE__, "OffsetX", dx) ||
        !CheckFinite(__FILE__, __LINE__, "OffsetY", dy))
        return nullptr;
    ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_INFO, "CreatePrimitive for type Pyramid started.");

    m_cObjectCenter = OrientationBasedTransform(ZRPoint3D(w / 2.0, d / 2.0, h / 2.0));
    ClearHandles();
    ClearBasePolygon();
    const ZRPoint3D corners[] = {
        OrientationBasedTransform(ZRPoint3D(0.0, 0.0, 0.0)),
        OrientationBasedTransform(ZRPoint3D(w, 0.0, 0.0)),
        OrientationBasedTransform(ZRPoint3D(w, d, 0.0)),
        OrientationBasedTransform(ZRPoint3D(0.0, d, 0.0)),
    };
    for (const ZRPoint3D& p : corners)
        AddVertexToBasePolygon(p);
    m_cTipPoint = OrientationBasedTransform(ZRPoint3D(dx + w / 2.0, dy + d / 2.0, h));

    ZRGeoBody* body = CreateFromBasePolygon(model);
    if (!body)
        return nullptr;
    SetEdgeFlag(body, ZREdgeFlags(-1));
    ZRGeoEntity* entity = CreateEntityFromGeoBody(model, body);

    for (const ZRPoint3D& p : corners)
        InsertHandle(p);
    InsertHandle(OrientationBasedTransform(ZRPoint3D(w / 2.0, d / 2.0, 0.0)));
    InsertHandle(m_cTipPoint);
    ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_INFO, "CreatePrimitive for type Pyramid finished.");
    return entity;
}

void ZRPrimitiveCreatorPyramid::LocalSave(ZRPropertyColl& coll) const
{
    ZRPrimitiveCreatorSingleTip::LocalSave(coll);
    m_cParameter.LocalSave(coll);
}

void ZRPrimitiveCreatorPyramid::LocalRead(const ZRPropertyColl& coll, int version)
{
    ZRPrimitiveCreatorSingleTip::LocalRead(coll, version);
    m_cParameter.LocalRead(coll, version);
}

void ZRPrimitiveCreatorPyramid::CopyValues(ZRPrimitiveCreatorBase* source)
{
    if (!source)
        return;
    ZRPrimitiveCreatorBase::CopyValues(source);
    SetOrientation(source->GetOrientation());
    source->GetTransferElementOffsetTop(m_cParameter.m_dOffsetX, m_cParameter.m_dOffsetY);
    source->GetTransferElementExtents(m_cParameter.m_dWidth, m_cParameter.m_dHeight,
                                      m_cParameter.m_dDepth);
}

void ZRPrimitiveCreatorPyramid::InitByExtents(const ZRExtent3D& box, bool)
{
    const bool lying = GetOrientation() == PRIMITIVE_LYING;
    m_cParameter.m_dWidth = box.SizeX();
    m_cParameter.m_dDepth = lying ? box.SizeZ() : box.SizeY();
    m_cParameter.m_dHeight = lying ? box.SizeY() : box.SizeZ();
}

bool ZRPrimitiveCreatorPyramid::AreAllEdgesVisible() const
{
    return true;
}
