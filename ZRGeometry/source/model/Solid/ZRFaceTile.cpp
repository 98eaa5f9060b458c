// The face tiler: holes bridged to the outline, ears cut off one by one, quads split by a
// diagonal; every edge it adds carries the tiling attribute (bit 0).
#include "ZRFace.h"

#include "GMath.h"
#include "ZRException.h"
#include "ZRHalf.h"
#include "ZRLine2D.h"
#include "ZRPoint2D.h"
#include "ZRSector.h"
#include "ZRShel.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
ZRPoint2D Project(const ZRPoint3D& p, unsigned short axis)
{
    ZRPoint2D q;
    q.Set(p, axis);
    return q;
}

// The corner at h: apex at h's vertex between the vertices after and before it.
ZRPoint3D CornerNormal(const ZRHalf* h)
{
    const ZRPoint3D& p = h->vert->point;
    return GMath::CrossUnit(h->next->vert->point - p, h->prev->vert->point - p);
}

bool Degenerate(const ZRPoint3D& n)
{
    return n.LengthSqr() <= GMath::Tight;
}

bool Convex(const ZRPoint3D& n, const ZRPoint3D& faceNormal)
{
    return n * faceNormal > GMath::Tight;
}

// True when segment s crosses an edge of the face other than those next to e1 (and e2).
bool Crosses(const ZRFace* f, const ZRLine2D& s, const ZRHalf* e1, const ZRHalf* e2,
             unsigned short axis, double t)
{
    auto excluded = [&](const ZRHalf* k)
    {
        for (const ZRHalf* e : {e1, e2})
            if (e && (k == e || k == e->next || k == e->next->next || k == e->prev))
                return true;
        return false;
    };
    for (ZRLoop* l = f->loops.first; l; l = l->next)
        for (ZRHalf* k : l->Halves())
        {
            if (excluded(k))
                continue;
            const ZRLine2D edge(Project(k->prev->vert->point, axis), Project(k->vert->point, axis));
            ZRPoint2D x;
            if (!GMath::Intersect(s, edge, x, t))
                continue;
            const short onS = s.Contain(x, t);
            const short onK = edge.Contain(x, t);
            if ((onS == 0 && onK >= 0) || (onK == 0 && onS >= 0))
                return true;
        }
    return false;
}

double CornerAngle(const ZRPoint3D& a, const ZRPoint3D& b, const ZRPoint3D& c)
{
    const ZRPoint3D u = b - a;
    const ZRPoint3D v = c - a;
    const double lu = u.Length(), lv = v.Length();
    if (lu <= GMath::Tight || lv <= GMath::Tight)
        return 0;
    return std::acos(std::clamp(u * v / (lu * lv), -1.0, 1.0));
}

void MarkTiling(ZRHalf* h)
{
    if (h && h->edge)
        h->edge->SetEdgeAttrib(ZREdgeInvisible);
}
} // namespace

void ZRFace::SplitQuad()
{
    if (loops.count != 1 || loops.first->NumHalf() != 4)
        return;
    UpdatePlane();
    const std::vector<ZRHalf*> ring = loops.first->Halves();
    ZRHalf* chosen = ring[0];
    for (ZRHalf* h : ring)
    {
        const ZRPoint3D n = CornerNormal(h);
        if (Degenerate(n) || !Convex(n, plane.Normal()))
        {
            chosen = h;
            break;
        }
    }
    MarkTiling(shel->mefh(chosen, chosen->next->next));
}

void ZRFace::EliminateHoles(double t)
{
    if (loops.count < 2)
        return;
    const ZRPoint3D normal = plane.Normal();
    const unsigned short axis = normal.DropMaxCoord();
    for (;;)
    {
        bool joined = false;
        for (ZRLoop* l = loops.first; l && !joined; l = l->next)
            for (ZRHalf* h : l->Halves())
            {
                ZRSector sh;
                h->QuerySector(sh);
                const ZRPoint3D& a = h->vert->point;
                ZRHalf* partner = nullptr;
                for (ZRLoop* m = loops.first; m && !partner; m = m->next)
                {
                    if (m == l)
                        continue;
                    for (ZRHalf* o : m->Halves())
                    {
                        const ZRPoint3D& b = o->vert->point;
                        ZRSector so;
                        o->QuerySector(so);
                        if (sh.Contain(normal, b) != 0 || so.Contain(normal, a) != 0)
                            continue;
                        if (Crosses(this, ZRLine2D(Project(b, axis), Project(a, axis)), o, h, axis,
                                    t))
                            continue;
                        partner = o;
                        break;
                    }
                }
                if (!partner)
                    continue;
                ZREdge* e = shel->mekr(h, partner);
                e->SetEdgeAttrib(ZREdgeInvisible);
                joined = true;
                break;
            }
        if (!joined)
            CTX_SOLID_RECOVERABLE.Signal("ZRFace::eliminateHoles - Tiler internal error.  Unable "
                                         "to remove all holes from face.");
        if (loops.count <= 1)
            return;
    }
}

void ZRFace::Tile(bool splitQuads)
{
    if (loops.count == 1 && loops.first->NumHalf() == 4)
    {
        if (splitQuads)
            SplitQuad();
        return;
    }
    UpdatePlane();
    CalcExtents();
    const double t = extents.DiagonalLength() * GMath::Medium;
    EliminateHoles(t);
    const ZRPoint3D normal = plane.Normal();
    const unsigned short axis = normal.DropMaxCoord();
    for (;;)
    {
        if (loops.count != 1)
            return;
        const unsigned long n = loops.first->NumHalf();
        if (n <= 3)
            return;
        if (n == 4)
        {
            SplitQuad();
            return;
        }
        ZRHalf* best = nullptr;
        double bestRating = -1;
        for (ZRHalf* b : loops.first->Halves())
        {
            const ZRPoint3D cn = CornerNormal(b);
            if (Degenerate(cn) || !Convex(cn, normal))
                continue;
            const ZRPoint3D& p = b->vert->point;
            const ZRPoint3D& q = b->next->vert->point;
            const ZRPoint3D& r = b->prev->vert->point;
            const ZRSector atQ(q, b->next->next->vert->point, p);
            const ZRSector atR(r, p, b->prev->prev->vert->point);
            if (atQ.Contain(normal, r) != 0 || atR.Contain(normal, q) != 0)
                continue;
            if (Crosses(this, ZRLine2D(Project(q, axis), Project(r, axis)), b, nullptr, axis, t))
                continue;
            const double rating =
                std::min({CornerAngle(p, q, r), CornerAngle(q, r, p), CornerAngle(r, p, q)});
            if (rating > bestRating)
            {
                bestRating = rating;
                best = b;
            }
        }
        if (!best)
            return;
        MarkTiling(shel->mefh(best->next, best->prev));
    }
}

void ZRShel::Tile(bool splitQuads)
{
    DecomposeFaces();
    FlipUsrFlags(0, true);
    for (ZRFace* f = faces.first; f; f = f->next)
        f->Tile(splitQuads);
}
