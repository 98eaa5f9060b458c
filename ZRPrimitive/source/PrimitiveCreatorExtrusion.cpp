// The sweep of a prism creator's outline into a solid.
#include "PrimitiveCreatorExtrusion.h"

#include "GMath.h"
#include "Solid/ZREdge.h"
#include "Solid/ZRGeoBody.h"
#include "ZRException.h"
#include "ZRLogManager.h"
#include "ZRModel.h"

#include <cmath>

ZRPrimitiveCreatorExtrusion::ZRPrimitiveCreatorExtrusion() : m_cExtrusionPolygon(0) {}

ZRPrimitiveCreatorExtrusion::ZRPrimitiveCreatorExtrusion(const ZRPrimitiveCreatorExtrusion&) =
    default;

ZRPrimitiveCreatorExtrusion&
ZRPrimitiveCreatorExtrusion::operator=(const ZRPrimitiveCreatorExtrusion&) = default;

ZRPrimitiveCreatorExtrusion::~ZRPrimitiveCreatorExtrusion() = default;

void ZRPrimitiveCreatorExtrusion::GetTransferElementRadius(double& radius) const
{
    double w, h, d;
    GetTransferElementExtents(w, h, d);
    radius = 0.5 * std::sqrt(w * w + h * h + d * d);
}

void ZRPrimitiveCreatorExtrusion::GetTransferElementRadiusTop(double& radius) const
{
    GetTransferElementRadiusBottom(radius);
}

void ZRPrimitiveCreatorExtrusion::GetTransferElementRadiusInner(double& radius) const
{
    GetTransferElementRadiusBottom(radius);
    radius /= 2.0;
}

void ZRPrimitiveCreatorExtrusion::GetTransferElementOffsetTop(double& x, double& y) const
{
    x = 0.0;
    y = 0.0;
}

void ZRPrimitiveCreatorExtrusion::GetTransferElementEndAngle(double& angle) const
{
    angle = GMath::Twopi;
}

void ZRPrimitiveCreatorExtrusion::GetTransferElementExtentsTop(double& width, double& depth) const
{
    GetTransferElementExtentsBottom(width, depth);
}

void ZRPrimitiveCreatorExtrusion::LocalSave(ZRPropertyColl& coll) const
{
    ZRPrimitiveCreatorBase::LocalSave(coll);
}

void ZRPrimitiveCreatorExtrusion::LocalRead(const ZRPropertyColl& coll, int version)
{
    ZRPrimitiveCreatorBase::LocalRead(coll, version);
}

void ZRPrimitiveCreatorExtrusion::CopyValues(ZRPrimitiveCreatorBase* source)
{
    ZRPrimitiveCreatorBase::CopyValues(source);
}

void ZRPrimitiveCreatorExtrusion::InitByExtents(const ZRExtent3D&, bool) {}

void ZRPrimitiveCreatorExtrusion::ClearExtrusionPolygon()
{
    m_cExtrusionPolygon.RemoveAll();
}

void ZRPrimitiveCreatorExtrusion::AddVertexToExtrusionPolygon(ZRPoint3D p)
{
    m_cExtrusionPolygon.Add(p);
}

ZRGeoBody* ZRPrimitiveCreatorExtrusion::CreateFromExtrusionPolygon(ZRModel* model, double height,
                                                                   ZREdgeFlags flags)
{
    return CreateFromExtrusionPolygon(
        model, height, flags, m_eOrientation == PRIMITIVE_LYING ? GMath::UnitY : GMath::UnitZ);
}

ZRGeoBody* ZRPrimitiveCreatorExtrusion::CreateFromExtrusionPolygon(ZRModel* model, double height,
                                                                   ZREdgeFlags flags,
                                                                   const ZRPoint3D& direction)
{
    if (!model)
        return nullptr;
    ZRGeoBody* body = nullptr;
    try
    {
        body = new ZRGeoBody(model->GeoLayer(), m_cExtrusionPolygon.GetData(),
                             m_cExtrusionPolygon.QueryNoPnts(), height, GMath::Origin, direction,
                             false, flags, 0.0, 0.0, 0.0, 2, 0.0, 2);
    }
    catch (const zr::StructuredException& e)
    {
        if (!ZRException::ExceptionFilter(e.Pointers(), &CTX_SOLID))
            throw;
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_ERROR, "%s", ZRException::Get_Report());
        return nullptr;
    }
    if (!body->shels.first)
    {
        ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_ERROR,
                          "The outline of %i points could not be swept into a solid.",
                          static_cast<int>(m_cExtrusionPolygon.QueryNoPnts()));
        delete body;
        return nullptr;
    }
    return body;
}
