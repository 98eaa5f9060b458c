// The paraboloid and the hyperboloid: their rings, handles, transfer answers and persistence.
#include "PrimitiveCreatorParaboloid.h"

#include "GMath.h"
#include "PrimitiveRequestCheck.h"
#include "Solid/ZRGeoBody.h"
#include "ZRExtent3D.h"
#include "ZRLogManager.h"

#include <algorithm>
#include <cmath>
#include <memory>

using namespace zr::primitive;

ZRPrimitiveCreatorParaboloid::ZRPrimitiveCreatorParaboloid()
{
    m_cParameter.Init();
    InitType(PRIMITIVE_PARABOLOID, TypenameResource, 6);
    m_cParameter.m_bInitialized = true;
}

void ZRPrimitiveCreatorParaboloid::GetTransferElementSegments(int& segments) const
{
    segments = m_cParameter.m_nSegments;
}

void ZRPrimitiveCreatorParaboloid::GetTransferElementExtents(double& width, double& height,
                                                             double& depth) const
{
    width = m_cParameter.m_dWidth;
    height = m_cParameter.m_dHeight;
    depth = m_cParameter.m_dDepth;
}

void ZRPrimitiveCreatorParaboloid::GetTransferElementRadiusTop(double& radius) const
{
    GetTransferElementRadiusBottom(radius);
}

void ZRPrimitiveCreatorParaboloid::GetTransferElementRadiusBottom(double& radius) const
{
    radius = 0.5 * std::hypot(m_cParameter.m_dWidth, m_cParameter.m_dDepth);
}

void ZRPrimitiveCreatorParaboloid::GetTransferElementRadiusInner(double& radius) const
{
    GetTransferElementRadiusBottom(radius);
    radius /= 2.0;
}

void ZRPrimitiveCreatorParaboloid::GetTransferElementExtentsTop(double& width, double& depth) const
{
    GetTransferElementExtentsBottom(width, depth);
}

void ZRPrimitiveCreatorParaboloid::GetTransferElementExtentsBottom(double& width,
                                                                   double& depth) const
{
    width = m_cParameter.m_dWidth;
    depth = m_cParameter.m_dDepth;
}

ZRGeoEntity* ZRPrimitiveCreatorParaboloid::CreatePrimitive(ZRModel* model)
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
    ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_INFO,
                      "CreatePrimitive for type Paraboloid started.");

    ClearHandles();
    m_cObjectCenter = OrientationBasedTransform(ZRPoint3D(0.0, 0.0, h / 2.0));
    m_aDiskPoints.resize(static_cast<size_t>(n) * static_cast<size_t>(n));
    m_cApexPoint = OrientationBasedTransform(ZRPoint3D(0.0, 0.0, h));
    // Exchanging y and z mirrors the body; running the rings the other way keeps it outwards.
    const double step = (GetOrientation() == PRIMITIVE_LYING ? -1.0 : 1.0) * GMath::Twopi / n;
    for (int i = 1; i <= n; ++i)
    {
        const double t = static_cast<double>(i) / n;
        const double z = h - t * t * h;
        for (int k = 0; k < n; ++k)
        {
            const double phi = k * step;
            m_aDiskPoints[static_cast<size_t>(i - 1) * n + k] = OrientationBasedTransform(
                ZRPoint3D(std::cos(phi) * t * w / 2.0, std::sin(phi) * t * d / 2.0, z));
        }
    }
    std::unique_ptr<ZRGeoBody> body(CreateFromSweepDisks(model, n, n));
    if (!body || !CloseDiskFaceWithPole(m_pFirstDiskFace, m_cApexPoint))
        return nullptr;
    ZRGeoEntity* entity = CreateEntityFromSweepBody(model, body.get());
    ZRGeoBody* built = body.release();

    InsertHandle(OrientationBasedTransform(ZRPoint3D(0.0, 0.0, 0.0)));
    InsertHandle(OrientationBasedTransform(ZRPoint3D(0.0, 0.0, h)));
    InsertBoundingBoxBottomAsHandles(ZRExtent3D(built->CalcExtents()));
    ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_INFO,
                      "CreatePrimitive for type Paraboloid finished.");
    return entity;
}

void ZRPrimitiveCreatorParaboloid::LocalSave(ZRPropertyColl& coll) const
{
    ZRPrimitiveCreatorSweep::LocalSave(coll);
    m_cParameter.LocalSave(coll);
}

void ZRPrimitiveCreatorParaboloid::LocalRead(const ZRPropertyColl& coll, int version)
{
    ZRPrimitiveCreatorSweep::LocalRead(coll, version);
    m_cParameter.LocalRead(coll, version);
}

void ZRPrimitiveCreatorParaboloid::CopyValues(ZRPrimitiveCreatorBase* source)
{
    if (!source)
        return;
    ZRPrimitiveCreatorBase::CopyValues(source);
    SetOrientation(source->GetOrientation());
    source->GetTransferElementSegments(m_cParameter.m_nSegments);
    source->GetTransferElementExtents(m_cParameter.m_dWidth, m_cParameter.m_dHeight,
                                      m_cParameter.m_dDepth);
}

void ZRPrimitiveCreatorParaboloid::InitByExtents(const ZRExtent3D& box, bool)
{
    const bool lying = GetOrientation() == PRIMITIVE_LYING;
    m_cParameter.m_dWidth = box.SizeX();
    m_cParameter.m_dDepth = lying ? box.SizeZ() : box.SizeY();
    m_cParameter.m_dHeight = lying ? box.SizeY() : box.SizeZ();
}

ZRPrimitiveCreatorHyperboloid::ZRPrimitiveCreatorHyperboloid()
{
    m_cParameter.Init();
    InitType(PRIMITIVE_HYPERBOLOID, TypenameResource, 6);
    m_cParameter.m_bInitialized = true;
}

void ZRPrimitiveCreatorHyperboloid::GetTransferElementSegments(int& segments) const
{
    segments = m_cParameter.m_nSegments;
}

void ZRPrimitiveCreatorHyperboloid::GetTransferElementExtents(double& width, double& height,
                                                              double& depth) const
{
    width = depth = 2.0 * m_cParameter.m_dRadiusBottom;
    height = m_cParameter.m_dHeight;
}

void ZRPrimitiveCreatorHyperboloid::GetTransferElementRadiusTop(double& radius) const
{
    radius = m_cParameter.m_dRadiusTop;
}

void ZRPrimitiveCreatorHyperboloid::GetTransferElementRadiusBottom(double& radius) const
{
    radius = m_cParameter.m_dRadiusBottom;
}

void ZRPrimitiveCreatorHyperboloid::GetTransferElementRadiusInner(double& radius) const
{
    radius = m_cParameter.m_dRadiusTop / 2.0;
}

void ZRPrimitiveCreatorHyperboloid::GetTransferElementExtentsTop(double& width,
                                                                 double& depth) const
{
    width = depth = 2.0 * m_cParameter.m_dRadiusTop;
}

void ZRPrimitiveCreatorHyperboloid::GetTransferElementExtentsBottom(double& width,
                                                                    double& depth) const
{
    width = depth = 2.0 * m_cParameter.m_dRadiusBottom;
}

double ZRPrimitiveCreatorHyperboloid::CalculateInclination(double a, double b)
{
    const double q = b / a;
    return std::log(std::sqrt(q * q - 1.0) + q);
}

ZRGeoEntity* ZRPrimitiveCreatorHyperboloid::CreatePrimitive(ZRModel* model)
{
    const double bottom = m_cParameter.m_dRadiusBottom;
    const double top = m_cParameter.m_dRadiusTop;
    const double h = m_cParameter.m_dHeight;
    const int n = m_cParameter.m_nSegments;
    // A top wider than the bottom has no real inclination.
    if (!CheckModel(__FILE__, __LINE__, model) || !CheckSegments(__FILE__, __LINE__, n, 3, 32000) ||
        !CheckLength(__FILE__, __LINE__, "RadiusBottom", bottom) ||
        !CheckLength(__FILE__, __LINE__, "RadiusTop", top) ||
        !CheckLength(__FILE__, __LINE__, "Height", h) ||
        !CheckBelow(__FILE__, __LINE__, "RadiusTop", top, "RadiusBottom", bottom, true))
        return nullptr;
    ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_INFO,
                      "CreatePrimitive for type Hyperboloid started.");

    m_cObjectCenter = OrientationBasedTransform(ZRPoint3D(0.0, 0.0, h / 2.0));
    ClearHandles();
    m_aDiskPoints.resize(static_cast<size_t>(n + 1) * static_cast<size_t>(n));
    const double c = CalculateInclination(top, bottom);
    const bool lying = GetOrientation() == PRIMITIVE_LYING;
    for (int k = 0; k <= n; ++k)
    {
        const double q = 1.0 - static_cast<double>(k) / n;
        const double rho = top * std::cosh(c * q);
        const double z = h - h * q;
        for (int i = 0; i < n; ++i)
        {
            ZRPoint3D& p = m_aDiskPoints[static_cast<size_t>(k) * n + i];
            if (lying)
            {
                const double phi = GMath::Twopi + i * GMath::Twopi / n;
                p = ZRPoint3D(rho * std::cos(phi), z, rho * std::sin(phi));
            }
            else
            {
                const double phi = -i * GMath::Twopi / n;
                p = ZRPoint3D(rho * std::cos(phi), rho * std::sin(phi), z);
            }
        }
    }
    std::unique_ptr<ZRGeoBody> body(CreateFromSweepDisks(model, n + 1, n));
    if (!body)
        return nullptr;
    ZRGeoEntity* entity = CreateEntityFromSweepBody(model, body.get());
    ZRGeoBody* built = body.release();

    InsertHandle(OrientationBasedTransform(ZRPoint3D(0.0, 0.0, 0.0)));
    InsertHandle(OrientationBasedTransform(ZRPoint3D(0.0, 0.0, h)));
    InsertBoundingBoxBottomAsHandles(ZRExtent3D(built->CalcExtents()));
    ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_INFO,
                      "CreatePrimitive for type Hyperboloid finished.");
    return entity;
}

void ZRPrimitiveCreatorHyperboloid::LocalSave(ZRPropertyColl& coll) const
{
    ZRPrimitiveCreatorSweep::LocalSave(coll);
    m_cParameter.LocalSave(coll);
}

void ZRPrimitiveCreatorHyperboloid::LocalRead(const ZRPropertyColl& coll, int version)
{
    ZRPrimitiveCreatorSweep::LocalRead(coll, version);
    m_cParameter.LocalRead(coll, version);
}

void ZRPrimitiveCreatorHyperboloid::CopyValues(ZRPrimitiveCreatorBase* source)
{
    if (!source)
        return;
    ZRPrimitiveCreatorBase::CopyValues(source);
    SetOrientation(source->GetOrientation());
    source->GetTransferElementRadiusTop(m_cParameter.m_dRadiusTop);
    source->GetTransferElementRadiusBottom(m_cParameter.m_dRadiusBottom);
    m_cParameter.m_dDiameterTop = 2.0 * m_cParameter.m_dRadiusTop;
    m_cParameter.m_dDiameterBottom = 2.0 * m_cParameter.m_dRadiusBottom;
    double width, depth;
    source->GetTransferElementExtents(width, m_cParameter.m_dHeight, depth);
    source->GetTransferElementSegments(m_cParameter.m_nSegments);
}

void ZRPrimitiveCreatorHyperboloid::InitByExtents(const ZRExtent3D& box, bool)
{
    const bool lying = GetOrientation() == PRIMITIVE_LYING;
    const double f = std::max(box.SizeX() / 2.0, (lying ? box.SizeZ() : box.SizeY()) / 2.0);
    m_cParameter.m_dHeight = lying ? box.SizeY() : box.SizeZ();
    m_cParameter.m_dRadiusBottom = f;
    m_cParameter.m_dDiameterBottom = 2.0 * f;
    m_cParameter.m_dRadiusTop = f / 2.0;
    m_cParameter.m_dDiameterTop = f;
}
