// The ring and the elliptic ring: their checks, transfer answers, sizes and persistence; both
// build the round stack of their family with a hole.
#include "PrimitiveCreatorChannel.h"

#include "GMath.h"
#include "PrimitiveRequestCheck.h"
#include "ZRExtent3D.h"
#include "ZRLogManager.h"

#include <algorithm>
#include <cmath>

using namespace zr::primitive;

ZRPrimitiveCreatorChannel::ZRPrimitiveCreatorChannel()
{
    m_cParameter.Init();
    InitType(PRIMITIVE_CHANNEL, TypenameResource, 6);
    m_cParameter.m_bInitialized = true;
}

void ZRPrimitiveCreatorChannel::GetTransferElementSegments(int& segments) const
{
    segments = m_cParameter.m_nSegments;
}

void ZRPrimitiveCreatorChannel::GetTransferElementExtents(double& width, double& height,
                                                          double& depth) const
{
    width = depth = 2.0 * m_cParameter.m_dRadiusOuter;
    height = m_cParameter.m_dHeight;
}

void ZRPrimitiveCreatorChannel::GetTransferElementRadiusTop(double& radius) const
{
    radius = m_cParameter.m_dRadiusOuter;
}

void ZRPrimitiveCreatorChannel::GetTransferElementRadiusBottom(double& radius) const
{
    radius = m_cParameter.m_dRadiusOuter;
}

void ZRPrimitiveCreatorChannel::GetTransferElementRadiusInner(double& radius) const
{
    radius = m_cParameter.m_dRadiusOuter - m_cParameter.m_dStrength;
}

void ZRPrimitiveCreatorChannel::GetTransferElementOffsetTop(double& x, double& y) const
{
    x = y = 0.0;
}

void ZRPrimitiveCreatorChannel::GetTransferElementExtentsTop(double& width, double& depth) const
{
    width = depth = 2.0 * m_cParameter.m_dRadiusOuter;
}

void ZRPrimitiveCreatorChannel::GetTransferElementExtentsBottom(double& width,
                                                                double& depth) const
{
    width = depth = 2.0 * m_cParameter.m_dRadiusOuter;
}

ZRGeoEntity* ZRPrimitiveCreatorChannel::CreatePrimitive(ZRModel* model)
{
    const double r = m_cParameter.m_dRadiusOuter;
    const double s = m_cParameter.m_dStrength;
    const double h = m_cParameter.m_dHeight;
    const int n = m_cParameter.m_nSegments;
    if (!CheckModel(__FILE__, __LINE__, model) || !CheckSegments(__FILE__, __LINE__, n, 3, 32000) ||
        !CheckLength(__FILE__, __LINE__, "RadiusOuter", r) ||
        !CheckLength(__FILE__, __LINE__, "Strength", s) ||
        !CheckLength(__FILE__, __LINE__, "Height", h) ||
        !CheckBelow(__FILE__, __LINE__, "Strength", s, "RadiusOuter", r, false))
        return nullptr;
    ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_INFO, "CreatePrimitive for type Channel started.");
    const double start = n == 4 ? GMath::Quarterpi : GMath::Halfpi;
    ZRGeoEntity* entity = CreateRoundStack(model, n, start, r, r, r, r, 0.0, s, h);
    if (entity)
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_INFO,
                          "CreatePrimitive for type Channel finished.");
    return entity;
}

void ZRPrimitiveCreatorChannel::LocalSave(ZRPropertyColl& coll) const
{
    ZRPrimitiveCreatorBase::LocalSave(coll);
    m_cParameter.LocalSave(coll);
}

void ZRPrimitiveCreatorChannel::LocalRead(const ZRPropertyColl& coll, int version)
{
    ZRPrimitiveCreatorBase::LocalRead(coll, version);
    m_cParameter.LocalRead(coll, version);
}

void ZRPrimitiveCreatorChannel::CopyValues(ZRPrimitiveCreatorBase* source)
{
    if (!source)
        return;
    ZRPrimitiveCreatorBase::CopyValues(source);
    SetOrientation(source->GetOrientation());
    source->GetTransferElementRadiusBottom(m_cParameter.m_dRadiusOuter);
    source->GetTransferElementSegments(m_cParameter.m_nSegments);
    double width, depth, inner;
    source->GetTransferElementExtents(width, m_cParameter.m_dHeight, depth);
    source->GetTransferElementRadiusInner(inner);
    m_cParameter.m_dDiameterOuter = 2.0 * m_cParameter.m_dRadiusOuter;
    m_cParameter.m_dStrength = m_cParameter.m_dRadiusOuter - inner;
}

void ZRPrimitiveCreatorChannel::InitByExtents(const ZRExtent3D& box, bool keep)
{
    const bool lying = GetOrientation() == PRIMITIVE_LYING;
    m_cParameter.m_dHeight = lying ? box.SizeY() : box.SizeZ();
    const double other = (lying ? box.SizeZ() : box.SizeY()) / 2.0;
    m_cParameter.m_dRadiusOuter = std::max(box.SizeX() / 2.0, other);
    m_cParameter.m_dDiameterOuter = 2.0 * m_cParameter.m_dRadiusOuter;
    if (!keep)
        m_cParameter.m_dStrength = m_cParameter.m_dRadiusOuter / 2.0;
}

ZRPrimitiveCreatorEllipticRing::ZRPrimitiveCreatorEllipticRing()
{
    m_cParameter.Init();
    InitType(PRIMITIVE_ELLIPTIC_RING, TypenameResource, 6);
    m_cParameter.m_bInitialized = true;
}

void ZRPrimitiveCreatorEllipticRing::GetTransferElementSegments(int& segments) const
{
    segments = m_cParameter.m_nSegments;
}

void ZRPrimitiveCreatorEllipticRing::GetTransferElementExtents(double& width, double& height,
                                                               double& depth) const
{
    width = m_cParameter.m_dWidth;
    height = m_cParameter.m_dHeight;
    depth = m_cParameter.m_dDepth;
}

void ZRPrimitiveCreatorEllipticRing::GetTransferElementRadiusTop(double& radius) const
{
    GetTransferElementRadiusBottom(radius);
}

void ZRPrimitiveCreatorEllipticRing::GetTransferElementRadiusBottom(double& radius) const
{
    radius = 0.5 * std::hypot(m_cParameter.m_dWidth, m_cParameter.m_dDepth);
}

void ZRPrimitiveCreatorEllipticRing::GetTransferElementRadiusInner(double& radius) const
{
    GetTransferElementRadiusBottom(radius);
    radius /= 2.0;
}

void ZRPrimitiveCreatorEllipticRing::GetTransferElementOffsetTop(double& x, double& y) const
{
    x = y = 0.0;
}

void ZRPrimitiveCreatorEllipticRing::GetTransferElementExtentsTop(double& width,
                                                                  double& depth) const
{
    GetTransferElementExtentsBottom(width, depth);
}

void ZRPrimitiveCreatorEllipticRing::GetTransferElementExtentsBottom(double& width,
                                                                     double& depth) const
{
    width = m_cParameter.m_dWidth;
    depth = m_cParameter.m_dDepth;
}

ZRGeoEntity* ZRPrimitiveCreatorEllipticRing::CreatePrimitive(ZRModel* model)
{
    const double w = m_cParameter.m_dWidth;
    const double h = m_cParameter.m_dHeight;
    const double d = m_cParameter.m_dDepth;
    const double s = m_cParameter.m_dStrength;
    const int n = m_cParameter.m_nSegments;
    if (!CheckModel(__FILE__, __LINE__, model) || !CheckSegments(__FILE__, __LINE__, n, 3, 32000) ||
        !CheckLength(__FILE__, __LINE__, "Width", w) ||
        !CheckLength(__FILE__, __LINE__, "Height", h) ||
        !CheckLength(__FILE__, __LINE__, "Depth", d) ||
        !CheckLength(__FILE__, __LINE__, "Strength", s) ||
        !CheckBelow(__FILE__, __LINE__, "Strength", s, "half the smaller axis",
                    std::min(w, d) / 2.0, false))
        return nullptr;
    ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_INFO,
                      "CreatePrimitive for type EllipticRing started.");
    ZRGeoEntity* entity =
        CreateRoundStack(model, n, 0.0, w / 2.0, d / 2.0, w / 2.0, d / 2.0, 0.0, s, h);
    if (entity)
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_INFO,
                          "CreatePrimitive for type EllipticRing finished.");
    return entity;
}

void ZRPrimitiveCreatorEllipticRing::LocalSave(ZRPropertyColl& coll) const
{
    ZRPrimitiveCreatorBase::LocalSave(coll);
    m_cParameter.LocalSave(coll);
}

void ZRPrimitiveCreatorEllipticRing::LocalRead(const ZRPropertyColl& coll, int version)
{
    ZRPrimitiveCreatorBase::LocalRead(coll, version);
    m_cParameter.LocalRead(coll, version);
}

void ZRPrimitiveCreatorEllipticRing::CopyValues(ZRPrimitiveCreatorBase* source)
{
    if (!source)
        return;
    ZRPrimitiveCreatorBase::CopyValues(source);
    SetOrientation(source->GetOrientation());
    source->GetTransferElementSegments(m_cParameter.m_nSegments);
    source->GetTransferElementExtents(m_cParameter.m_dWidth, m_cParameter.m_dHeight,
                                      m_cParameter.m_dDepth);
    m_cParameter.m_dStrength = std::min(m_cParameter.m_dWidth, m_cParameter.m_dDepth) / 4.0;
}

void ZRPrimitiveCreatorEllipticRing::InitByExtents(const ZRExtent3D& box, bool keep)
{
    const bool lying = GetOrientation() == PRIMITIVE_LYING;
    m_cParameter.m_dWidth = box.SizeX();
    m_cParameter.m_dDepth = lying ? box.SizeZ() : box.SizeY();
    m_cParameter.m_dHeight = lying ? box.SizeY() : box.SizeZ();
    if (!keep)
        m_cParameter.m_dStrength = std::min(m_cParameter.m_dWidth, m_cParameter.m_dDepth) / 4.0;
}
