// Loop geometry: normals and planes, orientation, extents, transforms, polygons, containment.
#include "ZRLoop.h"

#include "GMath.h"
#include "ZRCube.h"
#include "ZREdge.h"
#include "ZRException.h"
#include "ZRFace.h"
#include "ZRHalf.h"
#include "ZRLine2D.h"
#include "ZRModmat.h"
#include "ZRPlane.h"
#include "ZRPoint4D.h"
#include "ZRPolygon.h"
#include "ZRPolygon2D.h"
#include "ZRVert.h"

#include <cmath>
#include <unordered_set>

namespace
{
// Newell's area vector over the positions of a ring, each from `pos`.
template <class Pos> ZRPoint3D Newell(const std::vector<ZRHalf*>& ring, Pos pos)
{
    ZRPoint3D n(0.0, 0.0, 0.0);
    if (ring.empty())
        return n;
    ZRPoint3D p = ring.front()->prev->vert ? pos(ring.front()->prev->vert) : ZRPoint3D();
    for (ZRHalf* h : ring)
    {
        // A half-edge without vertex repeats the previous corner.
        const ZRPoint3D c = h->vert ? pos(h->vert) : p;
        n.x += (p.y - c.y) * (p.z + c.z);
        n.y += (p.z - c.z) * (p.x + c.x);
        n.z += (p.x - c.x) * (p.y + c.y);
        p = c;
    }
    return n * 0.5;
}

ZRPoint3D Transformed(const ZRModmat& m, const ZRPoint3D& p)
{
    ZRPoint4D q;
    m.XFormPnt(p, q);
    if (q.w != 0.0)
        return ZRPoint3D(q.x / q.w, q.y / q.w, q.z / q.w);
    return ZRPoint3D(q.x, q.y, q.z);
}
} // namespace

void ZRLoop::CalcPlaneNormal(ZRPoint3D& n) const
{
    n = Newell(Halves(), [](const ZRVert* v) { return v->point; });
}

void ZRLoop::CalcZPlaneNormal(ZRPoint3D& n, const ZRModmat& m) const
{
    n = Newell(Halves(), [&m](const ZRVert* v) { return Transformed(m, v->point); });
}

void ZRLoop::CalcPlane(ZRPlane& p) const
{
    ZRPoint3D n;
    CalcPlaneNormal(n);
    const double d = (firstHalf && firstHalf->vert) ? -(n * firstHalf->vert->point) : 0.0;
    p.Set(n.x, n.y, n.z, d);
    p.Unitize(GMath::Tight);
}

short ZRLoop::Classify(const ZRPlane& p) const
{
    ZRPlane mine;
    CalcPlane(mine);
    const double s = p.Normal() * mine.Normal();
    if (s > GMath::Tight)
        return 1;
    if (s < -GMath::Tight)
        return -1;
    return 0;
}

short ZRLoop::Classify() const
{
    return face ? Classify(face->plane) : 0;
}

void ZRLoop::CalcExtents(ZRCube& box) const
{
    box.Set();
    for (ZRHalf* h : Halves())
        if (h->vert)
            box.Update(h->vert->point);
}

void ZRLoop::XForm(const ZRModmat& m)
{
    // A vertex can end several half-edges of one ring (a dangling edge): move it once.
    std::unordered_set<ZRVert*> moved;
    for (ZRHalf* h : Halves())
        if (h->vert && moved.insert(h->vert).second)
            h->vert->XForm(m);
}

void ZRLoop::LoopToPolygon(ZRPolygon* poly) const
{
    for (ZRHalf* h : Halves())
        if (h->vert)
            poly->Add(h->vert->point);
}

void ZRLoop::PolygonToLoop(ZRPolygon* poly)
{
    unsigned short i = 0;
    for (ZRHalf* h : Halves())
    {
        if (i >= poly->QueryNoPnts())
            break;
        if (h->vert)
            h->vert->point = (*poly)[i];
        ++i;
    }
}

short ZRLoop::Contain(const ZRPoint3D& point, double rayEnd, double tol, ZREdge** edgeOut,
                      ZRVert** vertOut) const
{
    const unsigned short drop = face ? face->plane.Normal().DropMaxCoord() : 2;
    std::vector<ZRHalf*> ring = Halves();
    ZRPoint2D p;
    p.Set(point, drop);
    {
        ZRPolygon2D poly(static_cast<unsigned short>(std::min<size_t>(ring.size(), 65535)));
        for (ZRHalf* h : ring)
        {
            ZRPoint2D q;
            q.Set(h->vert->point, drop);
            poly.Add(q);
        }
        const short inside = poly.Contain(p, tol);
        if (inside != 0)
            return inside;
    }
    // On the outline: find the edge or vertex the point lies on.
    const ZRLine2D ray(p, ZRPoint2D(rayEnd, p.y));
    for (ZRHalf* h : ring)
    {
        ZRLine2D s;
        s.start.Set(h->prev->vert->point, drop);
        s.end.Set(h->vert->point, drop);
        if (s.start.Dist(s.end) < tol)
            continue;
        short o = -3;
        ZRPoint2D x;
        if (GMath::Intersect(ray, s, x, tol))
        {
            if (GMath::Contain(p.x, rayEnd, x.x, tol) != 1)
                continue;
            o = GMath::Contain(s.start.y, s.end.y, x.y, tol);
        }
        else
        {
            if (std::fabs(s.start.y - p.y) > tol)
                continue;
            o = GMath::Contain(s.start.x, s.end.x, p.x, tol);
        }
        if (o == 0)
        {
            if (edgeOut)
                *edgeOut = h->edge;
            return 0;
        }
        if (o == 1)
        {
            if (vertOut)
                *vertOut = h->prev->vert;
            return 0;
        }
        if (o == 2)
        {
            if (vertOut)
                *vertOut = h->vert;
            return 0;
        }
    }
    for (ZRHalf* h : ring)
        if (h->vert->point.DistSqr(point) <= tol * tol)
        {
            if (vertOut)
                *vertOut = h->vert;
            break;
        }
    return 0;
}

namespace
{
double LargerDiagonal(const ZRLoop* a, const ZRLoop* b)
{
    const double da = a->face ? a->face->extents.DiagonalLength() : 0.0;
    const double db = b->face ? b->face->extents.DiagonalLength() : 0.0;
    return da > db ? da : db;
}
} // namespace

short ZRLoop::Contain(ZRLoop* other, double tol) const
{
    const double d = LargerDiagonal(this, other);
    for (ZRHalf* h : other->Halves())
    {
        const short r = Contain(h->vert->point, 10.0 * d, tol, nullptr, nullptr);
        if (r != 1)
            return r;
    }
    return 1;
}

short ZRLoop::ContainOpt(ZRLoop* other, double tol) const
{
    if (!other->firstHalf)
        CTX_SOLID_INTERNAL.Signal("ZRLoop::containOpt - Empty loop.");
    const double d = LargerDiagonal(this, other);
    return Contain(other->firstHalf->vert->point, 2.0 * d, tol, nullptr, nullptr);
}
