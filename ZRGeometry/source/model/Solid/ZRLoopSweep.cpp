// Sweeps of loops and faces: extrusions along a vector, by a transform, onto a polygon or the
// vertices of another loop, and the star to one apex, all made with Euler operators.
#include "ZRLoop.h"

#include "ZRException.h"
#include "ZRFace.h"
#include "ZRHalf.h"
#include "ZRModmat.h"
#include "ZRPolygon.h"
#include "ZRShel.h"

#include <algorithm>
#include <cmath>

#include <functional>

namespace
{
// The sweep by transform: the k-th half-edge's vertex goes to point(k); stops when point
// gives false (the other loop ran out).
void SweepTo(ZRLoop* l, const std::function<bool(size_t, ZRHalf*, ZRPoint3D&)>& point)
{
    ZRShel* s = l->pShel();
    ZRFace* f = l->face;
    // The ring changes while side faces are cut off: walk the half-edges it had at the start.
    const std::vector<ZRHalf*> ring = l->Halves();
    ZRVert* w = nullptr;
    ZRVert* last = nullptr;
    for (size_t k = 0; k < ring.size(); ++k)
    {
        ZRHalf* a = ring[k];
        ZRPoint3D p;
        if (!point(k, a, p))
            break;
        if (!w)
        {
            ZRHalf* h = a->vert->FindHalf(f);
            w = s->mevh(h, h, p)->vert;
            last = w;
            continue;
        }
        ZRHalf* h = last->FindHalf(f);
        ZRVert* v = s->mevh(h, h, p)->vert;
        s->mefh(a->vert->FindHalf(f), v->FindHalf(f));
        last = v;
    }
    if (w && last != w)
        s->mefh(w->FindHalf(f), last->FindHalf(f));
}
} // namespace

void ZRLoop::Sweep(const ZRPoint3D& d)
{
    ZRShel* s = pShel();
    const std::vector<ZRHalf*> ring = Halves();
    ZRHalf* n = nullptr;
    ZRHalf* first = nullptr;
    for (ZRHalf* a : ring)
    {
        const ZRPoint3D p = a->vert->point + d;
        if (!n)
        {
            n = s->mevh(a, a, p);
            first = n;
            continue;
        }
        n = s->mevh(n, n, p);
        s->mefh(a, n);
    }
    if (first && n != first)
        s->mefh(first, n);
}

void ZRLoop::Sweep(const ZRModmat& m)
{
    SweepTo(this,
            [&](size_t, ZRHalf* a, ZRPoint3D& p)
            {
                m.XFormPnt(a->vert->point, p);
                return true;
            });
}

void ZRLoop::Sweep(const ZRModmat& m, ZRLoop* other)
{
    const std::vector<ZRHalf*> targets = other->Halves();
    SweepTo(this,
            [&](size_t k, ZRHalf*, ZRPoint3D& p)
            {
                if (k >= targets.size())
                    return false;
                m.XFormPnt(targets[k]->vert->point, p);
                return true;
            });
}

bool ZRLoop::Sweep(const ZRPolygon& poly)
{
    if (poly.QueryNoPnts() < NumHalf())
        return false;
    SweepTo(this,
            [&](size_t k, ZRHalf*, ZRPoint3D& p)
            {
                p = poly[static_cast<unsigned short>(k)];
                return true;
            });
    return true;
}

void ZRLoop::SweepStar(const ZRPoint3D& apex, bool forward)
{
    ZRShel* s = pShel();
    ZRFace* f = face;
    std::vector<ZRHalf*> ring = Halves();
    if (!forward && ring.size() > 1)
        std::reverse(ring.begin() + 1, ring.end());
    ZRVert* top = nullptr;
    for (ZRHalf* a : ring)
    {
        if (!top)
        {
            ZRHalf* h = a->vert->FindHalf(f);
            top = s->mevh(h, h, apex)->vert;
            continue;
        }
        s->mefh(a->vert->FindHalf(f), top->FindHalf(f));
    }
}

void ZRFace::Sweep(const ZRPoint3D& d)
{
    std::vector<ZRLoop*> ls;
    for (ZRLoop* l = loops.first; l; l = l->next)
        ls.push_back(l);
    for (ZRLoop* l : ls)
        l->Sweep(d);
}

void ZRFace::Sweep(const ZRModmat& m)
{
    std::vector<ZRLoop*> ls;
    for (ZRLoop* l = loops.first; l; l = l->next)
        ls.push_back(l);
    for (ZRLoop* l : ls)
        l->Sweep(m);
}

void ZRFace::Sweep(const ZRModmat& m, ZRFace* other)
{
    std::vector<ZRLoop*> ls;
    for (ZRLoop* l = loops.first; l; l = l->next)
        ls.push_back(l);
    ZRLoop* o = other->loops.first;
    for (size_t i = 0; i < ls.size() && o; ++i, o = o->next)
        ls[i]->Sweep(m, o);
}

bool ZRFace::Sweep(const ZRPolygon& poly)
{
    if (loops.count > 1)
    {
        CTX_SOLID_GENERATE.Signal("ZRFace::sweep (cPOLYGON): Called with multiple loops.");
        return false;
    }
    return loops.first ? loops.first->Sweep(poly) : false;
}

void ZRFace::SweepStar(const ZRPoint3D& apex, bool forward)
{
    std::vector<ZRLoop*> ls;
    for (ZRLoop* l = loops.first; l; l = l->next)
        ls.push_back(l);
    for (ZRLoop* l : ls)
        l->SweepStar(apex, forward);
}
