// The truncated cone and the truncated pyramid: their outlines, checks, transfer answers,
// sizes and persistence.
#include "PrimitiveCreatorTruncatedCone.h"

#include "GMath.h"
#include "PrimitiveRequestCheck.h"
#include "Solid/ZRGeoBody.h"
#include "ZRExtent3D.h"
#include "ZRLogManager.h"
#include "ZRPolygon.h"

#include <algorithm>
#include <cmath>

using namespace zr::primitive;

ZRPrimitiveCreatorTruncatedCone::ZRPrimitiveCreatorTruncatedCone()
{
    m_cParameter.Init();
    InitType(PRIMITIVE_TRUNCATED_CONE, TypenameResource, 6);
    m_cParameter.m_bInitialized = true;
}

void ZRPrimitiveCreatorTruncatedCone::GetTransferElementSegments(int& segments) const
{
    segments = m_cParameter.m_nSegments;
}

void ZRPrimitiveCreatorTruncatedCone::GetTransferElementExtents(double& width, double& height,
                                                                double& depth) const
{
    width = depth = 2.0 * std::max(m_cParameter.m_dRadiusBottom, m_cParameter.m_dRadiusTop);
    height = m_cParameter.m_dHeight;
}

void ZRPrimitiveCreatorTruncatedCone::GetTransferElementRadiusTop(double& radius) const
{
    radius = m_cParameter.m_dRadiusTop;
}

void ZRPrimitiveCreatorTruncatedCone::GetTransferElementRadiusBottom(double& radius) const
{
    radius = m_cParameter.m_dRadiusBottom;
}

void ZRPrimitiveCreatorTruncatedCone::GetTransferElementRadiusInner(double& radius) const
{
    radius = std::min(m_cParameter.m_dRadiusBottom, m_cParameter.m_dRadiusTop) / 2.0;
}

void ZRPrimitiveCreatorTruncatedCone::GetTransferElementOffsetTop(double& x, double& y) const
{
    x = m_cParameter.m_dOffset;
    y = 0.0;
}

void ZRPrimitiveCreatorTruncatedCone::GetTransferElementExtentsTop(double& width,
                                                                   double& depth) const
{
    width = depth = 2.0 * m_cParameter.m_dRadiusTop;
}

void ZRPrimitiveCreatorTruncatedCone::GetTransferElementExtentsBottom(double& width,
                                                                      double& depth) const
{
    width = depth = 2.0 * m_cParameter.m_dRadiusBottom;
}

ZRGeoEntity* ZRPrimitiveCreatorTruncatedCone::CreatePrimitive(ZRModel* model)
{
    const double bottom = m_cParameter.m_dRadiusBottom;
    const double top = m_cParameter.m_dRadiusTop;
    const double h = m_cParameter.m_dHeight;
    const double offset = m_cParameter.m_dOffset;
    const int n = m_cParameter.m_nSegments;
    if (!CheckModel(__FILE__, __LINE__, model) || !CheckSegments(__FILE__, __LINE__, n, 3, 32000) ||
        !CheckLength(__FILE__, __LINE__, "RadiusBottom", bottom) ||
        !CheckLength(__FILE__, __LINE__, "RadiusTop", top) ||
        !CheckLength(__FILE__, __LINE__, "Height", h) ||
        !CheckFinite(__FILE__, __LINE__, "Offset", offset))
        return nullptr;
    ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_INFO,
                      "CreatePrimitive for type TruncatedCone started.");
    const double start = n == 4 ? GMath::Quarterpi : GMath::Halfpi;
    ZRGeoEntity* entity =
        CreateRoundStack(model, n, start, bottom, bottom, top, top, offset, 0.0, h);
    if (entity)
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_INFO,
                          "CreatePrimitive for type TruncatedCone finished.");
    return entity;
}

void ZRPrimitiveCreatorTruncatedCone::LocalSave(ZRPropertyColl& coll) const
{
    ZRPrimitiveCreatorBase::LocalSave(coll);
    m_cParameter.LocalSave(coll);
}

void ZRPrimitiveCreatorTruncatedCone::LocalRead(const ZRPropertyColl& coll, int version)
{
    ZRPrimitiveCreatorBase::LocalRead(coll, version);
    m_cParameter.LocalRead(coll, version);
}

void ZRPrimitiveCreatorTruncatedCone::CopyValues(ZRPrimitiveCreatorBase* source)
{
    if (!source)
        return;
    ZRPrimitiveCreatorBase::CopyValues(source);
    SetOrientation(source->GetOrientation());
    source->GetTransferElementRadiusBottom(m_cParameter.m_dRadiusBottom);
    source->GetTransferElementRadiusTop(m_cParameter.m_dRadiusTop);
    double y, width, depth;
    source->GetTransferElementOffsetTop(m_cParameter.m_dOffset, y);
    source->GetTransferElementSegments(m_cParameter.m_nSegments);
    source->GetTransferElementExtents(width, m_cParameter.m_dHeight, depth);
    m_cParameter.m_dDiameterBottom = 2.0 * m_cParameter.m_dRadiusBottom;
    m_cParameter.m_dDiameterTop = 2.0 * m_cParameter.m_dRadiusTop;
}

void ZRPrimitiveCreatorTruncatedCone::InitByExtents(const ZRExtent3D& box, bool)
{
    const bool lying = GetOrientation() == PRIMITIVE_LYING;
    m_cParameter.m_dHeight = lying ? box.SizeY() : box.SizeZ();
    const double other = (lying ? box.SizeZ() : box.SizeY()) / 2.0;
    m_cParameter.m_dRadiusBottom = std::max(box.SizeX() / 2.0, other);
    m_cParameter.m_dDiameterBottom = 2.0 * m_cParameter.m_dRadiusBottom;
    m_cParameter.m_dRadiusTop = m_cParameter.m_dRadiusBottom / 2.0;
    m_cParameter.m_dDiameterTop = 2.0 * m_cParameter.m_dRadiusTop;
}

ZRPrimitiveCreatorTruncatedPyramid::ZRPrimitiveCreatorTruncatedPyramid()
{
    m_cParameter.Init();
    InitType(PRIMITIVE_TRUNCATED_PYRAMID, TypenameResource, 6);
    m_cParameter.m_bInitialized = true;
}

void ZRPrimitiveCreatorTruncatedPyramid::GetTransferElementSegments(int& segments) const
{
    segments = 4;
}

void ZRPrimitiveCreatorTruncatedPyramid::GetTransferElementExtents(double& width, double& height,
                                                                   double& depth) const
{
    width = std::max(m_cParameter.m_dBottomWidth, m_cParameter.m_dTopWidth);
    height = m_cParameter.m_dHeight;
    depth = std::max(m_cParameter.m_dBottomDepth, m_cParameter.m_dTopDepth);
}

void ZRPrimitiveCreatorTruncatedPyramid::GetTransferElementRadiusTop(double& radius) const
{
    radius = std::hypot(m_cParameter.m_dTopWidth, m_cParameter.m_dTopDepth);
}

void ZRPrimitiveCreatorTruncatedPyramid::GetTransferElementRadiusBottom(double& radius) const
{
    radius = std::hypot(m_cParameter.m_dBottomWidth, m_cParameter.m_dBottomDepth);
}

void ZRPrimitiveCreatorTruncatedPyramid::GetTransferElementRadiusInner(double& radius) const
{
    double top, bottom;
    GetTransferElementRadiusTop(top);
    GetTransferElementRadiusBottom(bottom);
    radius = std::min(top, bottom) / 2.0;
}

void ZRPrimitiveCreatorTruncatedPyramid::GetTransferElementOffsetTop(double& x, double& y) const
{
    x = m_cParameter.m_dOffsetX;
    y = m_cParameter.m_dOffsetY;
}

void ZRPrimitiveCreatorTruncatedPyramid::GetTransferElementExtentsTop(double& width,
                                                                      double& depth) const
{
    width = m_cParameter.m_dTopWidth;
    depth = m_cParameter.m_dTopDepth;
}

void ZRPrimitiveCreatorTruncatedPyramid::GetTransferElementExtentsBottom(double& width,
                                                                         double& depth) const
{
    width = m_cParameter.m_dBottomWidth;
    depth = m_cParameter.m_dBottomDepth;
}

ZRGeoEntity* ZRPrimitiveCreatorTruncatedPyramid::CreatePrimitive(ZRModel* model)
{
    const double bw = m_cParameter.m_dBottomWidth;
    const double bd = m_cParameter.m_dBottomDepth;
    const double tw = m_cParameter.m_dTopWidth;
    const double td = m_cParameter.m_dTopDepth;
    const double h = m_cParameter.m_dHeight;
    const double ox = m_cParameter.m_dOffsetX;
    const double oy = m_cParameter.m_dOffsetY;
    if (!CheckModel(__FILE__, __LINE__, model) ||
        !CheckLength(__FILE__, __LINE__, "BottomWidth", bw) ||
        !CheckLength(__FILE__, __LINE__, "BottomDepth", bd) ||
        !CheckLength(__FILE__, __LINE__, "TopWidth", tw) ||
        !CheckLength(__FILE__, __LINE__, "TopDepth", td) ||
        !CheckLength(__FILE__, __LINE__, "Height", h) ||
        !CheckFinite(__FILE__, __LINE__, "OffsetX", ox) ||
        !CheckFinite(__FILE__, __LINE__, "OffsetY", oy))
        return nullptr;
    ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_INFO,
                      "CreatePrimitive for type TruncatedPyramid started.");
    m_cObjectCenter = OrientationBasedTransform(ZRPoint3D(bw / 2.0, bd / 2.0, h / 2.0));
    ClearHandles();

    const ZRPoint3D corners[] = {
        OrientationBasedTransform(ZRPoint3D(0.0, 0.0, 0.0)),
        OrientationBasedTransform(ZRPoint3D(bw, 0.0, 0.0)),
        OrientationBasedTransform(ZRPoint3D(bw, bd, 0.0)),
        OrientationBasedTransform(ZRPoint3D(0.0, bd, 0.0)),
    };
    const double x0 = bw / 2.0 + ox - tw / 2.0;
    const double x1 = x0 + tw;
    const double y0 = bd / 2.0 + oy - td / 2.0;
    const double y1 = y0 + td;
    ZRPolygon bottom(0);
    for (const ZRPoint3D& p : corners)
        bottom.Add(p);
    ZRPolygon top(0);
    top.Add(OrientationBasedTransform(ZRPoint3D(x0, y0, h)));
    top.Add(OrientationBasedTransform(ZRPoint3D(x1, y0, h)));
    top.Add(OrientationBasedTransform(ZRPoint3D(x1, y1, h)));
    top.Add(OrientationBasedTransform(ZRPoint3D(x0, y1, h)));

    ZRGeoBody* body = CreateFromStackedContours(model, bottom, top, nullptr, h);
    if (!body)
        return nullptr;
    ZRGeoEntity* entity = CreateEntityFromGeoBody(model, body);
    for (const ZRPoint3D& p : corners)
        InsertHandle(p);
    InsertHandle(OrientationBasedTransform(ZRPoint3D(bw / 2.0, bd / 2.0, 0.0)));
    InsertHandle(OrientationBasedTransform(ZRPoint3D(bw / 2.0 + ox, bd / 2.0 + oy, h)));
    ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_INFO,
                      "CreatePrimitive for type TruncatedPyramid finished.");
    return entity;
}

void ZRPrimitiveCreatorTruncatedPyramid::LocalSave(ZRPropertyColl& coll) const
{
    ZRPrimitiveCreatorBase::LocalSave(coll);
    m_cParameter.LocalSave(coll);
}

void ZRPrimitiveCreatorTruncatedPyramid::LocalRead(const ZRPropertyColl& coll, int version)
{
    ZRPrimitiveCreatorBase::LocalRead(coll, version);
    m_cParameter.LocalRead(coll, version);
}

void ZRPrimitiveCreatorTruncatedPyramid::CopyValues(ZRPrimitiveCreatorBase* source)
{
    if (!source)
        return;
    ZRPrimitiveCreatorBase::CopyValues(source);
    SetOrientation(source->GetOrientation());
    source->GetTransferElementOffsetTop(m_cParameter.m_dOffsetX, m_cParameter.m_dOffsetY);
    double width, depth;
    source->GetTransferElementExtents(width, m_cParameter.m_dHeight, depth);
    source->GetTransferElementExtentsTop(m_cParameter.m_dTopWidth, m_cParameter.m_dTopDepth);
    source->GetTransferElementExtentsBottom(m_cParameter.m_dBottomWidth,
                                            m_cParameter.m_dBottomDepth);
}

void ZRPrimitiveCreatorTruncatedPyramid::InitByExtents(const ZRExtent3D& box, bool)
{
    const bool lying = GetOrientation() == PRIMITIVE_LYING;
    m_cParameter.m_dBottomWidth = box.SizeX();
    m_cParameter.m_dBottomDepth = lying ? box.SizeZ() : box.SizeY();
    m_cParameter.m_dHeight = lying ? box.SizeY() : box.SizeZ();
    m_cParameter.m_dTopWidth = m_cParameter.m_dBottomWidth / 2.0;
    m_cParameter.m_dTopDepth = m_cParameter.m_dBottomDepth / 2.0;
}

bool ZRPrimitiveCreatorTruncatedPyramid::AreAllEdgesVisible() const
{
    return true;
}
