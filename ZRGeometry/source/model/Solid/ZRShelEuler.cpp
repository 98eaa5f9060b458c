// The Euler operators of a shell: every change of a solid's topology goes through them.
#include "ZRShel.h"

#include "ZRException.h"
#include "ZRHalf.h"
#include "ZRLoop.h"

ZRHalf* ZRShel::mevh(ZRHalf* h1, ZRHalf* h2, const ZRPoint3D& p)
{
    if (!h1 && !h2)
        CTX_SOLID_EULER.Signal("ZRShel::mev [1] - No half edge given.");
    if (h1 && h2)
    {
        if (h1->vert != h2->vert)
            CTX_SOLID_EULER.Signal("ZRShel::mev [1] - Half edges point to different verts.");
    }
    else if (h1)
        h2 = h1->next ? h1->next->OtherHalf() : nullptr;
    else if (ZRHalf* o = h2->OtherHalf())
        h1 = o->prev;

    ZRVert* v = h1 ? h1->vert : h2->vert;
    ZREdge* e = new ZREdge(this);
    ZRVert* w = new ZRVert(this, p);
    ZREdge* model = (h1 && h1->edge) ? h1->edge : ((h2 && h2->edge) ? h2->edge : nullptr);
    if (model)
    {
        e->sysFlags = model->sysFlags;
        e->attribs = model->attribs;
    }
    ZRHalf* nh1 = h1 ? h1->loop->AddHalf(h1, e, v, 0) : nullptr;
    ZRHalf* nh2 = h2 ? h2->loop->AddHalf(h2, e, w, 1) : nullptr;
    if (nh2)
        w->half = nh2;
    else
    {
        w->half = h1;
        h1->vert = w;
    }
    if (nh1)
        v->half = nh1;
    else
    {
        v->half = h2;
        h2->vert = v;
    }
    w->Zip();
    if (!h1)
        h2->vert = v;
    else if (h2)
        v->Zip();
    else
    {
        nh1->vert = v;
        if (ZRHalf* o = nh1->next ? nh1->next->OtherHalf() : nullptr)
            o->vert = v;
    }
    return nh2 ? nh2 : nh1;
}

ZREdge* ZRShel::mev(ZRHalf* h1, ZRHalf* h2, const ZRPoint3D& p, ZRVert** newVert)
{
    ZRHalf* h = mevh(h1, h2, p);
    if (newVert)
        *newVert = h->vert;
    return h->edge;
}

ZREdge* ZRShel::mev(ZRFace* f, ZRVert* v, const ZRPoint3D& p)
{
    ZRHalf* h = v->FindHalf(f);
    return mevh(h, h, p)->edge;
}

ZREdge* ZRShel::mev(ZREdge* e, ZRVert* v, const ZRPoint3D& p, ZRVert** newVert)
{
    // Splitting needs both sides of the edge; refuse before any change.
    if (!e->half1 || !e->half2)
        CTX_SOLID_EULER.Signal("ZRShel::mev [2] - Edge has only one half edge.");
    ZRHalf* h = nullptr;
    if (!v || v == e->half1->vert)
        h = mevh(e->half1, e->half2->prev, p);
    else if (v == e->half2->vert)
        h = mevh(e->half2, e->half1->prev, p);
    else
        CTX_SOLID_EULER.Signal("ZRShel::mev [1] - Vertex not incident on edge.");
    if (newVert)
        *newVert = h->vert;
    return h->edge;
}

void ZRShel::kev(ZRHalf* h1, ZRHalf* h2)
{
    if (!h1->edge || h1->edge != h2->edge)
        CTX_SOLID_EULER.Signal(
            "ZRShel::kev (ZRHalf*, ZRHalf*) [1] - Edge halves don't belong to the same edge.");
    if (h1->vert == h2->vert)
        CTX_SOLID_EULER.Signal(
            "ZRShel::kev (ZRHalf*, ZRHalf*) [2] - Both edge halfs point to the same vertex.");
    ZRVert* killed = h1->vert;
    ZRVert* kept = h2->vert;
    ZREdge* e = h1->edge;
    ZRHalf* r = h1->loop->DelHalf(h1);
    ZRHalf* r2 = h2->loop->DelHalf(h2);
    // When h2 was h1's predecessor, the survivor is h2's predecessor.
    if (r == h2)
        r = r2;
    delete killed;
    delete e;
    kept->half = r;
    kept->Zip();
}

void ZRShel::kev(ZREdge* e, ZRVert* v)
{
    if (e->half1 && v == e->half1->vert)
        kev(e->half1, e->half2);
    else if (e->half2 && v == e->half2->vert)
        kev(e->half2, e->half1);
    else
        CTX_SOLID_EULER.Signal("ZRShel::kev (ZREdge*, ZRVert*) [2] - Vertex not incident to edge.");
}

ZRHalf* ZRShel::mefh(ZRHalf* h1, ZRHalf* h2)
{
    if (h1->loop != h2->loop)
        CTX_SOLID_EULER.Signal("ZRShel::mef [1] - Halfs must belong to same loop.");
    ZRLoop* l = h1->loop;
    ZRHalf* h3 = h2->next;
    ZREdge* e = new ZREdge(this);
    ZRFace* f = new ZRFace(this);
    ZRLoop* nl = new ZRLoop(f);
    ZRHalf* nh1 = l->AddHalf(h1, e, h1->vert, 0);
    ZRHalf* nh2 = l->AddHalf(h1, e, h2->vert, 1);
    h2->next = nh1;
    nh1->prev = h2;
    h3->prev = nh2;
    nh2->next = h3;
    nl->firstHalf = nh2;
    l->firstHalf = nh1;
    nl->Zip();
    return nh2;
}

ZREdge* ZRShel::mef(ZRHalf* h1, ZRHalf* h2)
{
    return mefh(h1, h2)->edge;
}

ZREdge* ZRShel::mef(ZRFace* f, ZRVert* va, ZRVert* vb)
{
    ZRHalf* ha = va->FindHalf(f);
    ZRHalf* hb = vb->FindHalf(f);
    return mefh(ha, hb)->edge;
}

void ZRShel::kef(ZRHalf* h1, ZRHalf* h2)
{
    ZRLoop* l1 = h1->loop;
    ZRLoop* l2 = h2->loop;
    ZRFace* f1 = l1->face;
    ZRFace* f2 = l2->face;
    if (l1 == l2)
        CTX_SOLID_EULER.Signal("ZRShel::kef [1] - Loops must be different.");
    if (f1 == f2)
        CTX_SOLID_EULER.Signal("ZRShel::kef [2] - Faces must be different.");
    if (h1->edge != h2->edge)
        CTX_SOLID_EULER.Signal("ZRShel::kef [3] - Edges must be the same.");
    ZREdge* e = h1->edge;
    if (h1->next == h1)
    {
        l2->DelHalf(h2);
        delete l1;
        f1->RelinkLoops(f2);
    }
    else
    {
        ZRVert* va = h1->vert;
        ZRVert* vb = h2->vert;
        ZRHalf* s1 = h1->next;
        ZRHalf* p1 = h1->prev;
        ZRHalf* p2 = h2->prev;
        h1->next = h2;
        h2->prev = h1;
        s1->prev = p2;
        p2->next = s1;
        l1->firstHalf = nullptr;
        l2->Zip();
        l2->DelHalf(h1);
        l2->DelHalf(h2);
        va->half = p2;
        vb->half = p1;
        f2->MoveLoops(f1, l1);
    }
    delete f1;
    delete e;
}

void ZRShel::kef(ZREdge* e, ZRFace* f)
{
    if (e->half1 && e->half1->loop->face == f)
        kef(e->half1, e->half2);
    else if (e->half2 && e->half2->loop->face == f)
        kef(e->half2, e->half1);
    else
        CTX_SOLID_EULER.Signal("ZRShel::kef [4] - Edge not indicent to face.");
}

ZREdge* ZRShel::mekr(ZRHalf* h1, ZRHalf* h2)
{
    if (h1->next->loop == h2->next->loop)
        CTX_SOLID_EULER.Signal("ZRShel::mekr [1] - Loops must be different.");
    if (h1->loop->face != h2->loop->face)
        CTX_SOLID_EULER.Signal("ZRShel::mekr [2] - Faces must be the same.");
    ZRLoop* l1 = h1->loop;
    ZRLoop* l2 = h2->loop;
    ZRVert* va = h1->vert;
    ZRVert* vb = h2->vert;
    ZRHalf* h3 = h2->next;
    ZREdge* e = new ZREdge(this);
    ZRHalf* nh1 = l1->AddHalf(h1, e, va, 0);
    ZRHalf* nh2 = l1->AddHalf(h1, e, vb, 1);
    h2->next = nh1;
    nh1->prev = h2;
    h3->prev = nh2;
    nh2->next = h3;
    // Only the half-edges that came from l2 (h3 round to h2) change their loop; walking the
    // whole merged loop made ring after ring joined to one large outline quadratic.
    for (ZRHalf* h = h3;; h = h->next)
    {
        h->loop = l1;
        if (h == h2)
            break;
    }
    va->Zip();
    vb->Zip();
    l2->firstHalf = nullptr;
    delete l2;
    return e;
}

ZREdge* ZRShel::mekr(ZRFace* f, ZRVert* va, ZRVert* vb)
{
    ZRHalf* ha = va->FindHalf(f);
    ZRHalf* hb = vb->FindHalf(f);
    return mekr(ha, hb);
}

ZRLoop* ZRShel::kemr(ZRHalf* h1, ZRHalf* h2)
{
    ZRLoop* l = h1->loop;
    if (h2->loop != l)
        CTX_SOLID_EULER.Signal("ZRShel::mekr [1] - Loops must be the same.");
    if (h1->edge != h2->edge)
        CTX_SOLID_EULER.Signal("ZRShel::mekr [2] - Edges must be the same.");
    ZRFace* f = l->face;
    ZRVert* va = h1->vert;
    ZRVert* vb = h2->vert;
    ZREdge* e = h1->edge;
    ZRHalf* p1 = h1->prev;
    ZRHalf* p2 = h2->prev;
    ZRHalf* s2 = h2->next;
    ZRLoop* nl = new ZRLoop(f);
    s2->prev = p1;
    p1->next = s2;
    h2->next = h1;
    h1->prev = h2;
    nl->firstHalf = s2;
    vb->half = p1;
    // The old loop must not keep an entry into the split-off ring.
    l->firstHalf = h1;
    nl->Zip();
    vb->Zip();
    l->DelHalf(h1);
    l->DelHalf(h2);
    l->firstHalf = p2;
    va->half = p2;
    va->Zip();
    delete e;
    return nl;
}

ZRLoop* ZRShel::kemr(ZREdge* e, ZRVert* v)
{
    if ((e->half1 && v == e->half1->vert) || (e->half2 && v == e->half2->vert))
        return kemr(e->half1, e->half2);
    CTX_SOLID_EULER.Signal("ZRShel::kemr [1] - Vertex not incident to edge.");
}

ZRFace* ZRShel::kemf(ZRHalf* h1, ZRHalf* h2)
{
    ZRLoop* nl = kemr(h1, h2);
    ZRFace* f = new ZRFace(this);
    nl->Relink(f);
    return f;
}

ZRFace* ZRShel::mfkr(ZRLoop* l)
{
    ZRFace* f = new ZRFace(this);
    l->Relink(f);
    return f;
}

ZRLoop* ZRShel::kfmr(ZRFace* kept, ZRFace* killed)
{
    if (kept == killed)
        CTX_SOLID_EULER.Signal("ZRShel::kfmr [1] - oldface == kilface.");
    if (killed->loops.first && killed->loops.first->next)
        CTX_SOLID_EULER.Signal("ZRShel::kfmr [2] - more than one loop.");
    ZRLoop* l = killed->loops.first;
    if (l)
        l->Relink(kept);
    delete killed;
    return l;
}

ZRLoop* ZRShel::mlv(ZRFace* f, const ZRPoint3D& p)
{
    ZRLoop* l = new ZRLoop(f);
    ZRVert* v = new ZRVert(this, p);
    ZRHalf* h = new ZRHalf(l, nullptr);
    h->vert = v;
    v->half = h;
    return l;
}

void ZRShel::klv(ZRLoop* l)
{
    if (!l->face || l->face->loops.count < 2)
        CTX_SOLID_EULER.Signal("ZRShel::klv - Parent face has only one loop.");
    ZRHalf* h = l->firstHalf;
    if (!h)
        CTX_SOLID_EULER.Signal("ZRShel::klv - Loop has no vertices.");
    if (h->next != h || h->prev != h)
        CTX_SOLID_EULER.Signal("ZRShel::klv - Loop has more than one vertex.");
    if (h->edge)
        CTX_SOLID_EULER.Signal("ZRShel::klv - Corrupt half/edge pointer.");
    if (!h->vert || h->vert->half != h)
        CTX_SOLID_EULER.Signal("ZRShel::klv - Corrupt half/vertex association.");
    delete h->vert;
    delete l;
}
