// Edge bevels: chamfering and filleting one edge of a solid by cutting its two faces parallel
// to it and replacing the edge by the strip between the cuts.
#include "ZREdge.h"

#include "GMath.h"
#include "ShellOwner.h"
#include "ZRAngle.h"
#include "ZRHalf.h"
#include "ZRLine3D.h"
#include "ZRLoop.h"
#include "ZRShel.h"

#include <cmath>

namespace
{
// Where the cut of h's face at distance d meets the neighbouring edges of h.
struct Cut
{
    ZRPoint3D p1, p2;
    short c1 = 0, c2 = 0;
};

ZRFace* FaceAcross(const ZRHalf* h)
{
    const ZRHalf* o = h ? h->OtherHalf() : nullptr;
    return (o && o != h && o->loop) ? o->loop->face : nullptr;
}

// The geometric part of a cut, without any change: false when the cut line misses a
// neighbour's plane or does not fall inside the neighbouring edges.
bool PlanCut(const ZRHalf* h, double d, Cut& cut)
{
    const ZRHalf* hp = h->prev;
    const ZRHalf* hn = h->next;
    ZRFace* f = h->loop->face;
    ZRFace* fp = FaceAcross(hp);
    ZRFace* fn = FaceAcross(hn);
    if (!fp || !fn)
        return false;
    const ZRPoint3D a = hp->vert->point;
    const ZRPoint3D b = h->vert->point;
    ZRPoint3D dir = b - a;
    dir.Unitize();
    ZRPoint3D offset = GMath::Cross(f->plane.Normal(), dir);
    offset.Unitize();
    offset *= d;
    const ZRLine3D line(a + offset, b + offset);
    if (!GMath::Intersect(fp->plane, line, cut.p1, GMath::Tight) ||
        !GMath::Intersect(fn->plane, line, cut.p2, GMath::Tight))
        return false;
    cut.c1 = ZRLine3D(hp->prev->vert->point, hp->vert->point).Contain(cut.p1, GMath::Tight);
    cut.c2 = ZRLine3D(h->vert->point, hn->vert->point).Contain(cut.p2, GMath::Tight);
    return !(cut.c1 == 2 || cut.c1 == -1 || cut.c2 == 1 || cut.c2 == -2);
}

double FaceAngle(const ZREdge* e)
{
    return ZRAngle::Ang(e->half1->loop->face->plane, e->half2->loop->face->plane).Rad();
}
} // namespace

bool ZREdge::EdgeFilletCalcEdge(ZRShel* s, ZRHalf* h, double d, ZREdge** out)
{
    Cut cut;
    if (!PlanCut(h, d, cut))
        return false;
    ZRHalf* hp = h->prev;
    ZRHalf* hn = h->next;
    ZRFace* f = h->loop->face;
    ZRVert* vs = nullptr;
    ZRVert* ve = nullptr;
    if (cut.c1 == 1)
        vs = hp->prev->vert;
    else
        s->mev(hp->edge, hp->vert, cut.p1, &vs);
    if (cut.c2 == 2)
        ve = hn->vert;
    else
        s->mev(hn->edge, h->vert, cut.p2, &ve);
    if (!vs || !ve)
        return false;
    ZREdge* e = s->mef(f, ve, vs);
    if (out)
        *out = e;
    return true;
}

bool ZREdge::BevelApplies()
{
    if (!half1 || !half2 || !shel)
        return false;
    if (half1->vert->NumHalf() <= 2 || half2->vert->NumHalf() <= 2)
        return false;
    shel->UpdatePlanes();
    if (Length() <= GMath::Tight)
        return false;
    ZRFace* a = FaceAcross(half2->next);
    ZRFace* b = FaceAcross(half1->prev);
    ZRFace* c = FaceAcross(half2->prev);
    ZRFace* d = FaceAcross(half1->next);
    if (!a || a != b || !c || c != d)
        return false;
    return ZRPlane::Parallel(half1->loop->face->plane, half2->loop->face->plane, GMath::Tight) != 1;
}

bool ZREdge::Chamfer(double d1, double d2, bool swap)
{
    if (!BevelApplies())
        return false;
    const double da = swap ? d2 : d1;
    const double db = swap ? d1 : d2;
    // Both cuts are checked before the first is made, so a refused bevel changes nothing.
    Cut cut;
    if (!PlanCut(half1, da, cut) || !PlanCut(half2, db, cut))
        return false;
    ZRShel* s = shel;
    ZRHalf* h1 = half1;
    ZRHalf* h2 = half2;
    zr::ShellOwner* body = OwnerBody();
    if (!EdgeFilletCalcEdge(s, h1, da, nullptr) || !EdgeFilletCalcEdge(s, h2, db, nullptr))
    {
        if (body)
            body->SetDirty(true);
        return false;
    }
    ZRHalf* o = h1->next;
    ZRHalf* t = h1->prev;
    // kef destroys this edge: nothing of it is used afterwards.
    s->kef(h1, h2);
    s->kev(o->OtherHalf(), o);
    s->kev(t, t->OtherHalf());
    if (body)
        body->SetDirty(true);
    return true;
}

bool ZREdge::Fillet(double r, int n, ZREdge** out, bool swap)
{
    if (!BevelApplies() || n < 1)
        return false;
    const double alpha = FaceAngle(this);
    const double beta = alpha / (2.0 * n);
    const double t1 = r * std::tan(beta);
    const double t2 = r * std::tan(alpha / 2.0 - beta);
    const double k = r / std::tan((M_PI - alpha) / 2.0);
    double da = k - t2;
    double db = k - t1;
    if (swap)
        std::swap(da, db);
    if (out)
        *out = nullptr;
    Cut cut;
    if (!PlanCut(half1, da, cut) || !PlanCut(half2, db, cut))
        return false;
    ZRShel* s = shel;
    ZRHalf* h1 = half1;
    ZRHalf* h2 = half2;
    zr::ShellOwner* body = OwnerBody();
    ZREdge* e1 = nullptr;
    ZREdge* e2 = nullptr;
    if (!EdgeFilletCalcEdge(s, h1, da, &e1) || !EdgeFilletCalcEdge(s, h2, db, &e2))
    {
        if (body)
            body->SetDirty(true);
        return false;
    }
    if (out)
        *out = swap ? e2 : e1;
    e1->SetEdgeProfile();
    e2->SetEdgeProfile();
    ZRHalf* o = h1->next;
    ZRHalf* t = h1->prev;
    s->kef(h1, h2);
    s->kev(o->OtherHalf(), o);
    s->kev(t, t->OtherHalf());
    if (body)
        body->SetDirty(true);
    return true;
}

int ZREdge::CheckDist(double r, int n, double maxChord)
{
    int i = n > 2 ? n : 2;
    if (shel)
        shel->UpdatePlanes();
    const double alpha = (half1 && half2) ? FaceAngle(this) : 0.0;
    if (i >= 10000)
        return i;
    while (maxChord <= 2.0 * r * std::sin(alpha / (2.0 * i)))
    {
        ++i;
        if (2 * i >= 20000)
            break;
    }
    return i;
}
