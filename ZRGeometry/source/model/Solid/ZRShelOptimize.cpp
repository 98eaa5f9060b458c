// Optimisation of a shell: removing null edges, edges between coplanar faces and vertices
// between collinear edges until nothing changes.
#include "ZRShel.h"

#include "GMath.h"
#include "ZREpsilon.h"
#include "ZRException.h"
#include "ZRHalf.h"
#include "ZRLoop.h"
#include "ZRPlane.h"

namespace
{
constexpr unsigned CoplanarMark = 8;
}

unsigned long ZRShel::OptimizeNullEdges(const ZREpsilon&)
{
    unsigned long count = 0;
    for (ZREdge* e = edges.first; e;)
    {
        ZREdge* n = e->next;
        ZRHalf* h1 = e->half1;
        ZRHalf* h2 = e->half2;
        // A short border edge of an open shell has nothing to merge with: it stays.
        if (e->Length() > GMath::Medium || !h1 || !h2)
        {
            e = n;
            continue;
        }
        if (h1->vert == h2->vert)
        {
            if (h1->next == h1)
                kef(h1, h2);
            else if (h2->next == h2)
                kef(h2, h1);
            else
                CTX_SOLID_RECOVERABLE.Signal(
                    "ZRShel::optimizeFaces - Same vertex, different edge halves.");
        }
        else
            kev(h1, h2);
        ++count;
        e = n;
    }
    return count;
}

unsigned long ZRShel::OptimizeFaces(const ZREpsilon&)
{
    for (ZREdge* e = edges.first; e; e = e->next)
    {
        if (!e->half1 || !e->half2)
            continue;
        const ZRPlane& p1 = e->half1->loop->face->plane;
        const ZRPlane& p2 = e->half2->loop->face->plane;
        if (ZRPlane::Parallel(p1, p2, GMath::Medium) != 0)
            e->SetUsrFlag(CoplanarMark);
    }
    unsigned long count = 0;
    for (ZREdge* e = edges.first; e;)
    {
        ZREdge* n = e->next;
        if (!e->UsrFlag(CoplanarMark))
        {
            e = n;
            continue;
        }
        ZRHalf* h1 = e->half1;
        ZRHalf* h2 = e->half2;
        if (h1->loop == h2->loop)
        {
            if (h1->next == h2 && h2->prev == h1)
                kev(h1, h2);
            else if (h2->next == h1 && h1->prev == h2)
                kev(h2, h1);
            else
                kemr(h1, h2);
        }
        else if (h1->loop->face == h2->loop->face)
            CTX_SOLID_INTERNAL.Signal("ZRShel::OptimizeFaces - Same face, different loops.");
        else
            kef(h1, h2);
        ++count;
        e = n;
    }
    for (ZRFace* f = faces.first; f; f = f->next)
        for (ZRLoop* l = f->loops.first; l;)
        {
            ZRLoop* n = l->next;
            if (l->firstHalf && l->firstHalf->next == l->firstHalf)
                klv(l);
            l = n;
        }
    return count;
}

unsigned long ZRShel::OptimizeEdges(const ZREpsilon&)
{
    unsigned long count = 0;
    for (ZRVert* v = verts.first; v;)
    {
        ZRVert* n = v->next;
        if (v->NumHalf() != 2)
        {
            v = n;
            continue;
        }
        ZRHalf* h = v->half;
        ZRHalf* h2 = h->NextHalfCycle();
        if (!h2)
            h2 = h->PrevHalfCycle();
        ZRHalf* h3 = h->OtherHalf();
        ZRHalf* h4 = h2 ? h2->OtherHalf() : nullptr;
        if (h3 && h4)
        {
            const ZRPoint3D a = h3->vert->point - v->point;
            const ZRPoint3D b = h4->vert->point - h2->vert->point;
            // The vertex goes when it lies within the tolerance of the line through its two
            // neighbours and between them. (The bare squared cross product would also take
            // true corners next to short edges and the vertices of finely divided arcs.)
            const double gap2 = (a - b).LengthSqr();
            if (a * b < 0.0 &&
                GMath::Cross(a, b).LengthSqr() <= GMath::Medium * GMath::Medium * gap2)
            {
                kev(h, h3);
                ++count;
            }
        }
        v = n;
    }
    return count;
}

void ZRShel::Optimize()
{
    const ZREpsilon eps;
    OptimizeNullEdges(eps);
    for (;;)
    {
        UpdatePlanes();
        const unsigned long faceEdges = OptimizeFaces(eps);
        const unsigned long vertices = OptimizeEdges(eps);
        if (faceEdges + vertices == 0)
            break;
    }
}
