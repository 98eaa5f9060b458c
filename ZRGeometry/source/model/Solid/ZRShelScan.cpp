// Topology scans of shells, faces, loops, edges and vertices, and the further scans for
// degenerate, coplanar, non-planar and intersecting elements.
#include "ZRShel.h"

#include "GMath.h"
#include "ZRHalf.h"
#include "ZRLine3D.h"
#include "ZRLoop.h"
#include "ZRPhdScan.h"

namespace
{
// A broken ring may never come back to its start: walks stop after this many steps.
constexpr unsigned long MaxWalk = 1UL << 26;

// The ends of an edge as the topology defines them; false without any half-edge.
bool EdgeEnds(const ZREdge* e, ZRPoint3D& a, ZRPoint3D& b)
{
    if (!e->half1 && !e->half2)
        return false;
    const ZRHalf* h1 = e->half1;
    const ZRHalf* h2 = e->half2;
    const ZRVert* va = h1 ? h1->vert : (h2->next ? h2->next->vert : nullptr);
    const ZRVert* vb = h2 ? h2->vert : (h1->prev ? h1->prev->vert : nullptr);
    if (!va || !vb)
        return false;
    a = va->point;
    b = vb->point;
    return true;
}
} // namespace

void ZRLoop::ScanTopology(ZRPhdScan& scan) const
{
    uint32_t errs = 0;
    unsigned long steps = 0;
    ZRHalf* h = firstHalf;
    while (h && steps++ < MaxWalk)
    {
        if (h->loop != this)
            ++errs;
        if (h->edge)
        {
            ZRHalf* partner = h->edge->half1 == h ? h->edge->half2 : h->edge->half1;
            if (!partner)
                ++scan.freeHalfEdges;
            else if (partner->edge != h->edge)
                ++errs;
        }
        if (errs > scan.errorLimit)
            break;
        ++scan.counts[ZRPhdScan::Half];
        h = h->next;
        if (h == firstHalf)
            break;
    }
    scan.errors[ZRPhdScan::Loop] += errs;
}

void ZRFace::ScanTopology(ZRPhdScan& scan) const
{
    uint32_t faceErrors = 0;
    for (ZRLoop* l = loops.first; l; l = l->next)
    {
        if (l->face != this)
            ++faceErrors;
        l->ScanTopology(scan);
        ++scan.counts[ZRPhdScan::Loop];
    }
    // The face entry holds the last face's value; the shell sums them for its limit.
    scan.errors[ZRPhdScan::Face] = faceErrors;
}

void ZREdge::ScanTopology(ZRPhdScan& scan) const
{
    if (half1 && half1->edge != this)
        ++scan.errors[ZRPhdScan::Edge];
    if (half2 && half2->edge != this)
        ++scan.errors[ZRPhdScan::Edge];
}

void ZRVert::ScanTopology(ZRPhdScan& scan) const
{
    if (!half)
        return;
    // Forward around the fan; at a free edge the rest is behind the start.
    ZRHalf* prev = half;
    ZRHalf* h = half;
    unsigned long steps = 0;
    if (h->vert != this)
    {
        ++scan.errors[ZRPhdScan::Vert];
        return;
    }
    for (;;)
    {
        ZRHalf* n = h->NextHalfCycle();
        if (!n || n == half)
        {
            if (n == half)
                return;
            break;
        }
        if (n->vert != this || n == prev || ++steps > MaxWalk)
        {
            ++scan.errors[ZRPhdScan::Vert];
            return;
        }
        prev = h;
        h = n;
    }
    prev = half;
    h = half;
    steps = 0;
    for (;;)
    {
        ZRHalf* n = h->PrevHalfCycle();
        if (!n || n == half)
            return;
        if (n->vert != this || n == prev || ++steps > MaxWalk)
        {
            ++scan.errors[ZRPhdScan::Vert];
            return;
        }
        prev = h;
        h = n;
    }
}

void ZRShel::ScanTopology(ZRPhdScan& scan) const
{
    uint32_t faceErrors = 0;
    for (ZRFace* f = faces.first; f; f = f->next)
    {
        f->ScanTopology(scan);
        ++scan.counts[ZRPhdScan::Face];
        faceErrors += scan.errors[ZRPhdScan::Face];
        if (faceErrors > scan.errorLimit)
            break;
    }
    for (ZREdge* e = edges.first; e; e = e->next)
    {
        e->ScanTopology(scan);
        ++scan.counts[ZRPhdScan::Edge];
    }
    for (ZRVert* v = verts.first; v; v = v->next)
    {
        v->ScanTopology(scan);
        ++scan.counts[ZRPhdScan::Vert];
    }
}

unsigned long ZRShel::ScanDegenEdges() const
{
    unsigned long n = 0;
    for (ZREdge* e = edges.first; e; e = e->next)
    {
        ZRPoint3D a, b;
        if (!EdgeEnds(e, a, b) || a.Dist(b) <= GMath::Tight)
            ++n;
    }
    return n;
}

unsigned long ZRShel::ScanDegenFaces() const
{
    unsigned long n = 0;
    for (ZRFace* f = faces.first; f; f = f->next)
    {
        double area = 0;
        for (ZRLoop* l = f->loops.first; l; l = l->next)
            area += l->Area();
        if (std::abs(area) <= GMath::Tight)
            ++n;
    }
    return n;
}

unsigned long ZRFace::ScanDegenLoops() const
{
    unsigned long n = 0;
    for (ZRLoop* l = loops.first; l; l = l->next)
    {
        unsigned long halves = 0;
        ZRHalf* h = l->firstHalf;
        while (h && halves < 3)
        {
            ++halves;
            h = h->next;
            if (h == l->firstHalf)
                break;
        }
        if (halves < 3)
            ++n;
    }
    return n;
}

unsigned long ZRShel::ScanDegenLoops() const
{
    unsigned long n = 0;
    for (ZRFace* f = faces.first; f; f = f->next)
        n += f->ScanDegenLoops();
    return n;
}

unsigned long ZRShel::ScanCoplanarFaces() const
{
    unsigned long n = 0;
    for (ZREdge* e = edges.first; e; e = e->next)
    {
        if (!e->half1 || !e->half2 || !e->half1->loop || !e->half2->loop)
            continue;
        const ZRFace* f1 = e->half1->loop->face;
        const ZRFace* f2 = e->half2->loop->face;
        if (f1 && f2 && ZRPlane::Parallel(f1->plane, f2->plane, GMath::Tight) != 0)
            ++n;
    }
    return n;
}

bool ZRLoop::IsPlanar() const
{
    if (!face)
        return false;
    for (ZRHalf* h : Halves())
        if (h->vert && std::abs(face->plane.Distance(h->vert->point)) > GMath::Tight)
            return false;
    return true;
}

bool ZRFace::IsPlanar() const
{
    for (ZRLoop* l = loops.first; l; l = l->next)
        if (!l->IsPlanar())
            return false;
    return true;
}

unsigned long ZRShel::ScanNonPlanarFaces() const
{
    unsigned long n = 0;
    for (ZRFace* f = faces.first; f; f = f->next)
        if (!f->IsPlanar())
            ++n;
    return n;
}

unsigned long ZRShel::ScanIntersect(ZREdge* e) const
{
    ZRPoint3D a, b;
    if (!EdgeEnds(e, a, b))
        return 1;
    const ZRLine3D segment(a, b);
    for (ZRFace* f = faces.first; f; f = f->next)
    {
        ZRPoint3D x;
        if (!GMath::Intersect(f->plane, segment, x, GMath::Tight))
            continue;
        if (segment.Contain(x, GMath::Tight) != 0)
            continue;
        if (f->Contain(x, GMath::Tight, nullptr, nullptr) == 1)
            return 1;
    }
    return 0;
}

unsigned long ZRShel::ScanIntersect(ZRShel* other) const
{
    for (ZREdge* e = other->edges.first; e; e = e->next)
        if (ScanIntersect(e))
            return 1;
    return 0;
}
