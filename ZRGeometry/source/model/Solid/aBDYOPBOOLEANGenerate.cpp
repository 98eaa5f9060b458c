// The first two phases of the general Boolean road: where the two boundaries meet (edge/face
// intersections, vertices inside faces, coincident vertices) and the classification of the
// edges and sectors around those places as inside, on or outside the other solid.
#include "aBDYOPBOOLEAN.h"

#include "FaceBoxTree.h"
#include "GMath.h"
#include "ZRContour2D.h"
#include "ZREdge.h"
#include "ZRException.h"
#include "ZRFace.h"
#include "ZRHalf.h"
#include "ZRLine3D.h"
#include "ZRLoop.h"
#include "ZRShel.h"
#include "ZRVert.h"

#include <algorithm>
#include <cmath>

namespace
{
// Side of a point relative to a plane with the tolerance of the classification.
short BoolGenSide(const ZRPlane& plane, const ZRPoint3D& p)
{
    const double d = plane.Distance(p);
    if (d > GMath::Medium)
        return 1;
    if (d < -GMath::Medium)
        return -1;
    return 0;
}

struct BoolGenPoint
{
    double key;
    ZRPoint3D point;
    short cls;
    ZRFace* face;
};

// The neighbourhood of a vertex: one record per half-edge around it.
std::vector<RECNBR> BoolGenNeighborhood(const ZRVert* v)
{
    std::vector<RECNBR> out;
    for (ZRHalf* h : v->Fan())
    {
        RECNBR n{};
        n.half = h;
        h->QuerySector(n.sector);
        n.plane = h->loop->face->plane;
        n.normal = n.plane.Normal();
        n.arm1 = h->prev->vert->point - h->vert->point;
        n.arm2 = h->next->vert->point - h->vert->point;
        n.sectorNormal = GMath::Cross(n.arm1, n.arm2);
        n.lengthSqr = n.sectorNormal * n.sectorNormal;
        if (!n.sectorNormal.Unitize())
            n.sectorNormal = ZRPoint3D(0, 0, 0);
        out.push_back(n);
    }
    return out;
}

short BoolGenPrev(short i, size_t n)
{
    return static_cast<short>((i + static_cast<short>(n) - 1) % static_cast<short>(n));
}

short BoolGenNext(short i, size_t n)
{
    return static_cast<short>((i + 1) % static_cast<short>(n));
}

bool BoolGenBoth(short a, short b)
{
    return a == b && (a == 1 || a == -1);
}

void BoolGenSettle(SECTORREC& q)
{
    if (BoolGenBoth(q.s1a, q.s1b) || BoolGenBoth(q.s2a, q.s2b))
        q.intersect = false;
}

SECTORREC* BoolGenPair(std::vector<SECTORREC>& list, short i, short j)
{
    for (SECTORREC& q : list)
        if (q.i == i && q.j == j)
            return &q;
    return nullptr;
}
} // namespace

void aBDYOPBOOLEAN::limit(const char* message)
{
    limitReached = true;
    CTX_SOLID_RECOVERABLE.Signal("%s", message);
}

void aBDYOPBOOLEAN::addFV(std::vector<RECFV>& list, ZRFace* f, ZRVert* v)
{
    for (const RECFV& r : list)
        if (r.face == f && r.vert == v)
            return;
    list.push_back(RECFV{f, v});
}

bool aBDYOPBOOLEAN::generate(ZRShel* a, ZRShel* b)
{
    edgeFaceIntersect(a, b, fvB);
    edgeFaceIntersect(b, a, fvA);
    matchVertices(a, b);
    for (ZRShel* s : {a, b})
    {
        std::vector<ZRVert*> on;
        for (ZRVert* v = s->verts.first; v; v = v->next)
            if (v->UsrFlag(aBDYOPSPLIT::MarkOn))
                on.push_back(v);
        for (ZRVert* v : on)
            aBDYOPSPLIT::splitWideSectors(v);
    }
    return !fvA.empty() || !fvB.empty() || !vv.empty();
}

void aBDYOPBOOLEAN::edgeFaceIntersect(ZRShel* faceShel, ZRShel* edgeShel, std::vector<RECFV>& list)
{
    const double tol = GMath::Medium;
    // Only faces whose box the edge meets can meet the edge: they are found through a box
    // tree of the faces (which this walk does not change) and taken in list order. The boxes
    // are grown well beyond the tolerances of the tests below.
    const zr::FaceBoxTree tree(*faceShel, 100.0 * tol);
    std::vector<uint32_t> candidates;
    for (ZREdge* e = edgeShel->edges.first; e; e = e->next)
    {
        if (e->UsrFlag(aBDYOPSPLIT::MarkIntersected))
            continue;
        ZRVert* vs = nullptr;
        ZRVert* ve = nullptr;
        if (e->half1 && e->half2)
        {
            vs = e->half1->vert;
            ve = e->half2->vert;
        }
        else if (e->half1)
        {
            vs = e->half1->vert;
            ve = e->half1->prev->vert;
        }
        else if (e->half2)
        {
            vs = e->half2->prev->vert;
            ve = e->half2->vert;
        }
        else
            continue;
        const ZRLine3D seg(vs->point, ve->point);
        const double len = seg.Length();
        if (len <= tol)
            continue;
        std::vector<BoolGenPoint> buf;
        tree.Query(vs->point, ve->point, candidates);
        for (const uint32_t candidate : candidates)
        {
            ZRFace* f = tree.Face(candidate);
            ZRPoint3D p;
            if (!GMath::Intersect(f->plane, seg, p, tol))
            {
                for (ZRVert* end : {vs, ve})
                    if (std::fabs(f->plane.Distance(end->point)) <= tol &&
                        tree.Contain(candidate, end->point, tol, nullptr, nullptr) == 1)
                    {
                        addFV(list, f, end);
                        end->SetUsrFlag(aBDYOPSPLIT::MarkOn);
                    }
                continue;
            }
            // Positions along the segment are compared as distances.
            const short d = seg.Contain(p, tol * len);
            if (d < 0)
                continue;
            ZREdge* be = nullptr;
            ZRVert* bv = nullptr;
            const short c = tree.Contain(candidate, p, tol, &be, &bv);
            if (c == -1)
                continue;
            if (d == 1 || d == 2)
            {
                if (c == 1)
                {
                    ZRVert* end = d == 1 ? vs : ve;
                    addFV(list, f, end);
                    end->SetUsrFlag(aBDYOPSPLIT::MarkOn);
                }
                continue;
            }
            if (c == 0)
            {
                // On the face's boundary: onto the vertex or the edge found there.
                if (bv)
                    p = bv->point;
                else if (be && be->half1 && be->half2)
                {
                    ZRPoint3D q;
                    if (GMath::Intersect(seg, ZRLine3D(be->half1->vert->point, be->half2->vert->point),
                                         q, tol))
                        p = q;
                }
            }
            bool near = false;
            for (const BoolGenPoint& q : buf)
                near = near || q.point.DistSqr(p) <= tol * tol;
            if (near)
                continue;
            // A point at an end vertex needs no split.
            if (p.DistSqr(vs->point) <= tol * tol || p.DistSqr(ve->point) <= tol * tol)
                continue;
            if (static_cast<int>(buf.size()) >= NullEdgeBufSize)
                limit("NULLEDGEBUF::AddEdge - Buffer overflow.");
            buf.push_back(BoolGenPoint{0.0, p, c, f});
        }
        if (buf.size() > 1)
        {
            for (BoolGenPoint& q : buf)
                q.key = q.point.DistSqr(ve->point);
            std::sort(buf.begin(), buf.end(),
                      [](const BoolGenPoint& x, const BoolGenPoint& y) { return x.key < y.key; });
        }
        if (!buf.empty() && (!e->half1 || !e->half2))
            CTX_SOLID_RECOVERABLE.Signal("aBDYOP::edgeFaceIntersect - Open edge crosses a face.");
        for (const BoolGenPoint& q : buf)
        {
            ZRHalf* nh = e->half2->vert != e->half1->vert
                             ? edgeShel->mevh(e->half2, e->half1->prev, q.point)
                             : edgeShel->mevh(e->half1, e->half2->prev, q.point);
            ZRVert* nv = nh->vert;
            nh->edge->SetUsrFlag(aBDYOPSPLIT::MarkIntersected);
            nv->SetUsrFlag(aBDYOPSPLIT::MarkOn);
            if (q.cls == 1)
                addFV(list, q.face, nv);
        }
    }
}

void aBDYOPBOOLEAN::matchVertices(ZRShel* a, ZRShel* b)
{
    const double t2 = GMath::Medium * GMath::Medium;
    // The vertices of B by x: each vertex of A is compared with those within the tolerance in
    // x only, in B's list order.
    std::vector<std::pair<double, uint32_t>> byX;
    std::vector<ZRVert*> listB;
    for (ZRVert* vb = b->verts.first; vb; vb = vb->next)
    {
        byX.emplace_back(vb->point.x, uint32_t(listB.size()));
        listB.push_back(vb);
    }
    std::sort(byX.begin(), byX.end());
    std::vector<uint32_t> near;
    for (ZRVert* va = a->verts.first; va; va = va->next)
    {
        near.clear();
        // A little wider than the tolerance, against rounding of the bounds.
        const double reach = GMath::Medium * (1.0 + 1e-9) + 1e-12 * std::fabs(va->point.x);
        for (auto it = std::lower_bound(byX.begin(), byX.end(),
                                        std::make_pair(va->point.x - reach, uint32_t(0)));
             it != byX.end() && it->first <= va->point.x + reach; ++it)
            near.push_back(it->second);
        std::sort(near.begin(), near.end());
        for (const uint32_t index : near)
        {
            ZRVert* vb = listB[index];
            if (va->point.DistSqr(vb->point) > t2)
                continue;
            bool found = false;
            for (const RECVV& r : vv)
                found = found || (r.vertA == va && r.vertB == vb);
            if (!found)
                vv.push_back(RECVV{va, vb, {}});
            va->SetUsrFlag(aBDYOPSPLIT::MarkOn);
            vb->SetUsrFlag(aBDYOPSPLIT::MarkOn);
        }
    }
}

void aBDYOPBOOLEAN::classify()
{
    for (int pass = 0; pass < 2; ++pass)
    {
        const bool first = pass == 1;
        const std::vector<RECFV>& list = first ? fvA : fvB;
        for (const RECFV& r : list)
            aBDYOPSPLIT::classifyEdgesAtVertex(r.vert, r.face->plane, GMath::Medium);
        for (const RECFV& r : list)
            aBDYOPSPLIT::reclassifyOnSectors(r.vert, r.face->plane, first);
        for (const RECFV& r : list)
            aBDYOPSPLIT::reclassifyOnEdges(r.vert, first);
    }
    if (!vv.empty())
        vvClassify();
}

void aBDYOPBOOLEAN::vvClassify()
{
    const double tol = GMath::Medium;
    const short e = operation == BOOLEANOP_SUBTRACTION ? 1 : -1;
    for (size_t k = 0; k < vv.size();)
    {
        RECVV& rec = vv[k];
        std::vector<SECTORREC>& list = rec.sectors;
        const std::vector<RECNBR> na = BoolGenNeighborhood(rec.vertA);
        const std::vector<RECNBR> nb = BoolGenNeighborhood(rec.vertB);
        const size_t nA = na.size();
        const size_t nB = nb.size();

        // Sector pairs that overlap.
        for (size_t i = 0; i < nA; ++i)
            for (size_t j = 0; j < nB; ++j)
            {
                const RECNBR& sa = na[i];
                const RECNBR& sb = nb[j];
                ZRPoint3D l = GMath::Cross(sa.normal, sb.normal);
                bool hit = false;
                if (l.Length() > tol)
                {
                    l.Unitize();
                    hit = (sa.sector.VectContain(l) && sb.sector.VectContain(l)) ||
                          (sa.sector.VectContain(-l) && sb.sector.VectContain(-l));
                }
                else
                    hit = sb.sector.Contain(sb.plane, sa.sector.first) >= 0 ||
                          sb.sector.Contain(sb.plane, sa.sector.second) >= 0;
                if (!hit)
                    continue;
                list.push_back(SECTORREC{sa.half, BoolGenSide(sb.plane, sa.sector.first),
                                         BoolGenSide(sb.plane, sa.sector.second), sb.half,
                                         BoolGenSide(sa.plane, sb.sector.first),
                                         BoolGenSide(sa.plane, sb.sector.second),
                                         static_cast<short>(i), static_cast<short>(j), true});
            }

        // Coplanar pairs.
        for (SECTORREC& p : list)
        {
            if (p.s1a != 0 || p.s1b != 0 || p.s2a != 0 || p.s2b != 0)
                continue;
            const short d =
                ZRPoint3D::Parallel(p.half1->loop->face->plane.Normal(),
                                    p.half2->loop->face->plane.Normal(), tol) == -1
                    ? 1
                    : -1;
            for (SECTORREC& q : list)
            {
                if (q.i == BoolGenPrev(p.i, nA) && q.j == p.j && q.s1b != 0)
                    q.s1a = d;
                if (q.i == BoolGenNext(p.i, nA) && q.j == p.j && q.s1a != 0)
                    q.s1b = d;
                if (q.i == p.i)
                {
                    if (q.j == BoolGenPrev(p.j, nB) && q.s2b != 0)
                        q.s2a = 1;
                    if (q.j == BoolGenNext(p.j, nB) && q.s2a != 0)
                        q.s2b = 1;
                }
                BoolGenSettle(q);
            }
            p.s1a = p.s1b = d;
            p.s2a = p.s2b = 1;
            p.intersect = false;
        }

        // Pairs on a shared edge.
        for (SECTORREC& p : list)
        {
            if (!p.intersect || p.s1b != 0 || p.s2b != 0)
                continue;
            const short pi = p.i, pj = p.j;
            const short pp = BoolGenPrev(pi, nA), q = BoolGenPrev(pj, nB);
            SECTORREC* r00 = BoolGenPair(list, pi, pj);
            SECTORREC* r0q = BoolGenPair(list, pi, q);
            SECTORREC* rp0 = BoolGenPair(list, pp, pj);
            SECTORREC* rpq = BoolGenPair(list, pp, q);
            const short g = r00 ? r00->s2a : 0, h = r00 ? r00->s1a : 0;
            const short o = r0q ? r0q->s1a : 0, v = r0q ? r0q->s2b : 0;
            const short l = rp0 ? rp0->s1b : 0, u = rp0 ? rp0->s2a : 0;
            const short m = rpq ? rpq->s1b : 0, t = rpq ? rpq->s2b : 0;
            if ((g != v || t != u) && (h != o || l != m || h != l))
            {
                short w = operation == BOOLEANOP_SUBTRACTION ? 1 : -1;
                short x = static_cast<short>(-w);
                int k1 = 0;
                for (SECTORREC* z : {r00, rp0, r0q, rpq})
                {
                    if (!z || !z->intersect)
                        continue;
                    short B, C, D, E;
                    if (z == r00)
                        B = w, C = x, D = z->s1a, E = z->s2a;
                    else if (z == rp0)
                        B = z->s1b, C = x, D = w, E = z->s2a;
                    else if (z == r0q)
                        B = w, C = z->s2b, D = z->s1a, E = x;
                    else
                        B = z->s1b, C = z->s2b, D = w, E = x;
                    if ((E != C || (C != 1 && C != -1)) && (B != D || (B != 1 && B != -1)))
                        ++k1;
                }
                if (k1 != 1)
                    w = x = 1;
                if (r00 && r00->intersect)
                    r00->s1b = w, r00->s2b = x, BoolGenSettle(*r00);
                if (rp0 && rp0->intersect)
                    rp0->s1a = w, rp0->s2b = x, BoolGenSettle(*rp0);
                if (r0q && r0q->intersect)
                    r0q->s1b = w, r0q->s2a = x, BoolGenSettle(*r0q);
                if (rpq && rpq->intersect)
                    rpq->s1a = w, rpq->s2a = x, BoolGenSettle(*rpq);
            }
            else
            {
                if (r00 && r00->intersect)
                    r00->s1b = r00->s1a, r00->s2b = r00->s2a, r00->intersect = false;
                if (rp0 && rp0->intersect)
                    rp0->s1a = rp0->s1b, rp0->s2b = rp0->s2a, rp0->intersect = false;
                if (r0q && r0q->intersect)
                    r0q->s1b = r0q->s1a, r0q->s2a = r0q->s2b, r0q->intersect = false;
                if (rpq && rpq->intersect)
                    rpq->s1a = rpq->s1b, rpq->s2a = rpq->s2b, rpq->intersect = false;
            }
        }

        // Remaining arms on the other boundary.
        for (SECTORREC& p : list)
        {
            if (p.s1b == 0)
            {
                const short pi = p.i, pj = p.j;
                for (SECTORREC& z : list)
                {
                    if (z.j != pj)
                        continue;
                    if (z.i == pi)
                        z.s1b = e;
                    else if (z.i == BoolGenPrev(pi, nA))
                        z.s1a = e;
                    else
                        continue;
                    if (BoolGenBoth(z.s1a, z.s1b))
                        z.intersect = false;
                }
            }
            else if (p.s2b == 0)
            {
                const short pi = p.i, pj = p.j;
                for (SECTORREC& z : list)
                {
                    if (z.i != pi)
                        continue;
                    if (z.j == pj)
                        z.s2b = 1;
                    else if (z.j == BoolGenPrev(pj, nB))
                        z.s2a = 1;
                    else
                        continue;
                    if (BoolGenBoth(z.s2a, z.s2b))
                        z.intersect = false;
                }
            }
        }
        for (size_t n = list.size(); n-- > 0;)
        {
            SECTORREC& p = list[n];
            if (!p.intersect)
                continue;
            if (p.s1a == 0)
            {
                const short pi = p.i, pj = p.j;
                if (SECTORREC* z = BoolGenPair(list, pi, pj))
                {
                    z->s1a = e;
                    if (BoolGenBoth(z->s1a, z->s1b))
                        z->intersect = false;
                }
                if (SECTORREC* z = BoolGenPair(list, BoolGenNext(pi, nA), pj))
                {
                    z->s1b = e;
                    if (BoolGenBoth(z->s1a, z->s1b))
                        z->intersect = false;
                }
            }
            else if (p.s2a == 0)
            {
                const short pi = p.i, pj = p.j;
                if (SECTORREC* z = BoolGenPair(list, pi, pj))
                {
                    z->s2a = 1;
                    if (BoolGenBoth(z->s2a, z->s2b))
                        z->intersect = false;
                }
                if (SECTORREC* z = BoolGenPair(list, pi, BoolGenNext(pj, nB)))
                {
                    z->s2b = 1;
                    if (BoolGenBoth(z->s2a, z->s2b))
                        z->intersect = false;
                }
            }
        }
        if (list.empty())
            vv.erase(vv.begin() + static_cast<std::ptrdiff_t>(k));
        else
            ++k;
    }

    // Open edges at coincident vertices take their class from the arms' sides.
    if (vv.empty() || !(vv.front().vertA->shel->IsOpen() || vv.front().vertB->shel->IsOpen()))
        return;
    for (RECVV& rec : vv)
        for (SECTORREC& p : rec.sectors)
        {
            const std::pair<ZREdge*, short> arms[4] = {{p.half1->edge, p.s1b},
                                                       {p.half1->next->edge, p.s1a},
                                                       {p.half2->edge, p.s2b},
                                                       {p.half2->next->edge, p.s2a}};
            for (const auto& [edge, side] : arms)
            {
                if (!edge || !edge->IsFree() || edge->UsrFlag(aBDYOPSPLIT::MarkStrut) || side == 0)
                    continue;
                if (edge->UsrFlag(aBDYOPSPLIT::MarkIn) || edge->UsrFlag(aBDYOPSPLIT::MarkOut))
                    continue;
                ZRHalf* own = edge->half1 ? edge->half1 : edge->half2;
                ZRVert* at = own->vert;
                std::vector<ZREdge*> around;
                at->IncidentEdges(around);
                ZREdge* other = nullptr;
                for (ZREdge* c : around)
                    if (c != edge && c->IsFree() && (c->half1 ? c->half1 : c->half2) != own)
                        other = c;
                if (!other)
                    continue;
                edge->SetUsrFlag(side > 0 ? aBDYOPSPLIT::MarkOut : aBDYOPSPLIT::MarkIn);
                if (!other->UsrFlag(aBDYOPSPLIT::MarkIn) && !other->UsrFlag(aBDYOPSPLIT::MarkOut))
                    other->SetUsrFlag(side > 0 ? aBDYOPSPLIT::MarkIn : aBDYOPSPLIT::MarkOut);
            }
        }
}
