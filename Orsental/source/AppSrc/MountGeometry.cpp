// The plane functions of the mount operation, worked out in the body's own coordinates.
#include "MountGeometry.h"

#include "GMath.h"
#include "Solid/ZRFace.h"
#include "Solid/ZRGeoBody.h"
#include "Solid/ZRHalf.h"
#include "Solid/ZRLoop.h"
#include "Solid/ZRShel.h"
#include "Solid/ZRVert.h"
#include "ZRGeoEntity.h"
#include "ZRLine3D.h"
#include "ZRModmat.h"
#include "ZRObject.h"
#include "ZRPlane.h"
#include "ZRPoint2D.h"
#include "ZRPolygon.h"
#include "ZRPolygon2D.h"

#include <algorithm>
#include <cmath>

namespace
{
const ZRGeoBody* BodyOf(const ZRObject* object)
{
    const ZRGeoEntity* geo = object ? object->Geo() : nullptr;
    return geo ? dynamic_cast<const ZRGeoBody*>(geo->RefGeo()) : nullptr;
}

// The world plane in the coordinates of the object's geometry.
ZRPlane LocalPlane(const ZRObject* object, const ZRPlane& plane)
{
    ZRPlane local = plane;
    local.XForm(ZRModmat(!object->GetTotalTransform()));
    return local;
}

// Whether two unit normals agree within the loose tolerance.
bool SameNormal(const ZRPoint3D& a, const ZRPoint3D& b)
{
    return a.DistSqr(b) <= GMath::Loose * GMath::Loose;
}

// Whether the body has vertices strictly on both sides of the plane.
bool CrossesBody(const ZRGeoBody& body, const ZRPlane& plane)
{
    bool above = false;
    bool below = false;
    for (ZRShel* shel = body.shels.first; shel; shel = shel->next)
        for (ZRVert* vert = shel->verts.first; vert; vert = vert->next)
        {
            const double d = plane.Distance(vert->point);
            above = above || d > GMath::Tight;
            below = below || d < -GMath::Tight;
            if (above && below)
                return true;
        }
    return false;
}
} // namespace

double MaxDistanceToPlane(const ZRObject* object, const ZRPlane& plane, double start, int sign)
{
    if (!object)
        return start;
    double result = start;
    if (const ZRGeoBody* body = BodyOf(object))
    {
        const ZRPlane local = LocalPlane(object, plane);
        for (ZRShel* shel = body->shels.first; shel; shel = shel->next)
            for (ZRVert* vert = shel->verts.first; vert; vert = vert->next)
            {
                const double d = local.Distance(vert->point);
                result = std::max(result, sign == -1 ? -d : d);
            }
        return result;
    }
    for (ZRObject* child = object->FirstChild(); child; child = child->NextObj())
        result = MaxDistanceToPlane(child, plane, result, sign);
    return result;
}

bool CollectFacePolygonsInPlane(const ZRObject* object, ZRPolygonList& polygons,
                                const ZRPlane& plane)
{
    const ZRGeoBody* body = BodyOf(object);
    if (!body)
        return false;
    ZRPlane local = LocalPlane(object, plane);
    if (!local.Unitize(GMath::Tight))
        return false;
    const ZRModmat toWorld = object->GetTotalTransform();
    bool appended = false;
    for (ZRShel* shel = body->shels.first; shel; shel = shel->next)
        for (ZRFace* face = shel->faces.first; face; face = face->next)
        {
            ZRPlane facePlane = face->plane;
            if (!facePlane.Unitize(GMath::Tight) ||
                std::fabs(facePlane.Depth() - local.Depth()) >= GMath::Loose ||
                !SameNormal(facePlane.Normal(), local.Normal()))
                continue;
            for (ZRLoop* loop = face->loops.first; loop; loop = loop->next)
            {
                ZRPoint3D normal;
                loop->CalcPlaneNormal(normal);
                const double length = normal.Length();
                if (length <= GMath::Tight || !SameNormal(normal / length, local.Normal()))
                    continue;
                auto polygon = std::make_unique<ZRPolygon>();
                loop->LoopToPolygon(polygon.get());
                polygon->XForm(toWorld);
                polygons.push_back(std::move(polygon));
                appended = true;
                break;
            }
        }
    return appended;
}

bool SectionOutlineAtPlane(const ZRObject* object, ZRPolygonList& polygons, const ZRPlane& plane)
{
    const ZRGeoBody* body = BodyOf(object);
    if (!body || !(body->IsBroken() || body->IsTwoSided()) || object->Contain(plane, false) != 0)
        return false;
    ZRPlane local = LocalPlane(object, plane);
    if (!local.Unitize(GMath::Tight))
        return false;
    // The box test above answers 0 when the box's first corner lies on the plane; a plane that
    // only touches the body must still give no outline, so vertices on both sides are needed.
    if (!CrossesBody(*body, local))
        return false;
    const ZRModmat frame(local);
    const ZRModmat intoFrame(!frame);

    std::vector<ZRPoint2D> points;
    for (ZRShel* shel = body->shels.first; shel; shel = shel->next)
        for (ZRFace* face = shel->faces.first; face; face = face->next)
            for (ZRLoop* loop = face->loops.first; loop; loop = loop->next)
            {
                ZRPolygon ring;
                loop->LoopToPolygon(&ring);
                const unsigned short count = ring.QueryNoPnts();
                if (count <= 2)
                    continue;
                for (unsigned short i = 0; i < count; ++i)
                {
                    const ZRLine3D edge(ring[i], ring.CircularGetAt(i + 1));
                    ZRPoint3D cut;
                    if (edge.LengthSqr() <= GMath::Loose ||
                        !GMath::Intersect(local, edge, cut, GMath::Tight) ||
                        edge.Contain(cut, GMath::Tight) < 0)
                        continue;
                    cut.XForm(intoFrame);
                    points.emplace_back(cut.x, cut.y);
                }
            }

    ZRPolygon2D hull;
    if (!GMath::ConvexHull2D(points, hull) || hull.Area() <= GMath::Tight)
        return false;
    const ZRModmat toWorld = ZRModmat(frame * object->GetTotalTransform());
    auto polygon = std::make_unique<ZRPolygon>();
    for (unsigned short i = 0; i < hull.QueryNoPnts(); ++i)
    {
        ZRPoint3D p(hull[i].x, hull[i].y, 0.0);
        polygon->Add(p.XForm(toWorld));
    }
    polygons.push_back(std::move(polygon));
    return true;
}
