// The stacked-contour body of the ring, elliptic ring, truncated cone and truncated pyramid.
#include "PrimitiveCreatorStacked.h"

#include "GMath.h"
#include "Solid/ZREdge.h"
#include "Solid/ZRGeoBody.h"
#include "ZRException.h"
#include "ZRExtent3D.h"
#include "ZRLogManager.h"
#include "ZRModel.h"
#include "ZRPolygon.h"

#include <cmath>
#include <memory>
#include <vector>

void ZRPrimitiveCreatorStacked::GetTransferElementRadius(double& radius) const
{
    double w, h, d;
    GetTransferElementExtents(w, h, d);
    radius = 0.5 * std::sqrt(w * w + h * h + d * d);
}

void ZRPrimitiveCreatorStacked::GetTransferElementEndAngle(double& angle) const
{
    angle = GMath::Twopi;
}

ZRGeoBody* ZRPrimitiveCreatorStacked::CreateFromStackedContours(ZRModel* model,
                                                                const ZRPolygon& bottom,
                                                                const ZRPolygon& top,
                                                                const ZRPolygon* hole,
                                                                double height)
{
    if (!model)
        return nullptr;
    std::unique_ptr<ZRGeoBody> body;
    try
    {
        double heights[] = {0.0, height};
        double topRadius = 0.0;
        double bottomRadius = 0.0;
        std::vector<const ZRPolygon*> holes;
        if (hole)
            holes.push_back(hole);
        body = std::make_unique<ZRGeoBody>(
            model->GeoLayer(), std::vector<const ZRPolygon*>{&bottom, &top}, holes, heights,
            topRadius, bottomRadius,
            m_eOrientation == PRIMITIVE_LYING ? GMath::UnitY : GMath::UnitZ, false,
            ZREdgeFlags(-1), 100.0, 0, 100.0, 0, true);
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
                          "The outlines of %i points could not be stacked into a solid.",
                          static_cast<int>(bottom.QueryNoPnts()));
        return nullptr;
    }
    SetEdgeFlag(body.get(), ZREdgeFlags(-1));
    body->Update();
    body->SetDirty(true);
    body->SetGenerated(false);
    return body.release();
}

ZRGeoEntity* ZRPrimitiveCreatorStacked::CreateRoundStack(ZRModel* model, int n, double start,
                                                         double bx, double by, double tx,
                                                         double ty, double offset, double wall,
                                                         double height)
{
    m_cObjectCenter = OrientationBasedTransform(ZRPoint3D(0.0, 0.0, height / 2.0));
    ClearHandles();
    ZRPolygon bottom(0);
    ZRPolygon top(0);
    ZRPolygon hole(0);
    for (int i = 0; i < n; ++i)
    {
        const double angle = start + GMath::Twopi * i / n;
        const double c = std::cos(angle);
        const double s = std::sin(angle);
        bottom.Add(OrientationBasedTransform(ZRPoint3D(bx * c, by * s, 0.0)));
        top.Add(OrientationBasedTransform(ZRPoint3D(tx * c + offset, ty * s, height)));
        if (wall > 0.0)
            hole.Add(OrientationBasedTransform(ZRPoint3D((bx - wall) * c, (by - wall) * s, 0.0)));
    }
    hole.Reverse();
    ZRGeoBody* body =
        CreateFromStackedContours(model, bottom, top, wall > 0.0 ? &hole : nullptr, height);
    if (!body)
        return nullptr;
    ZRGeoEntity* entity = CreateEntityFromGeoBody(model, body);
    InsertHandle(OrientationBasedTransform(ZRPoint3D(0.0, 0.0, 0.0)));
    InsertHandle(OrientationBasedTransform(ZRPoint3D(offset, 0.0, height)));
    InsertBoundingBoxBottomAsHandles(ZRExtent3D(body->CalcExtents()));
    return entity;
}
