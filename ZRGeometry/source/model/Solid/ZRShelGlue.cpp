// Glue of a shell: bridging the gap between two loops, and joining loops and faces that lie
// on each other.
#include "ZRShel.h"

#include "ZREnumHalf.h"
#include "ZRException.h"
#include "ZRHalf.h"
#include "ZRLoop.h"

#include <vector>

void ZRShel::GlueGap(ZRLoop* l1, ZRLoop* l2)
{
    const unsigned long n = l1->NumHalf();
    // The walkers take each successor when they hand out a half-edge, so the edges made on
    // the way do not divert them.
    ZREnumHalf walkA(l1, true);
    ZREnumHalf walkB(l2, false);
    for (unsigned long i = 0; i < n; ++i)
    {
        ZRHalf* a = nullptr;
        ZRHalf* b = nullptr;
        if (!walkA.Enumerate(a) || !walkB.Enumerate(b))
            break;
        if (i == 0)
            mekr(a, b);
        else
            mefh(a, b);
    }
}

void ZRShel::GlueGap(ZRFace* f1, ZRFace* f2)
{
    if (static_cast<uint16_t>(f1->loops.count) != static_cast<uint16_t>(f2->loops.count))
        CTX_SOLID_GENERATE.Signal("ZRShel::glueGap - Non-equal loop count.");
    std::vector<std::pair<ZRLoop*, ZRLoop*>> pairs;
    for (ZRLoop *a = f1->loops.first, *b = f2->loops.first; a && b; a = a->next, b = b->next)
        pairs.emplace_back(a, b);
    for (auto& [a, b] : pairs)
    {
        ZRFace* f = new ZRFace(this);
        a->Relink(f);
        b->Relink(f);
        GlueGap(a, b);
    }
    delete f1;
    delete f2;
}

void ZRShel::LoopGlue(ZRHalf* h1, ZRHalf* h2)
{
    ZREnumHalf walkA(h1, true, true);
    ZREnumHalf walkB(h2, true, false);
    ZRHalf* a = nullptr;
    ZRHalf* b = h2;
    bool first = true;
    while (walkA.Enumerate(a) && walkB.Enumerate(b))
    {
        if (first)
        {
            ZREdge* e = mekr(a, b);
            kev(e->half1, e->half2);
            first = false;
            continue;
        }
        ZRHalf* c = b->next;
        ZRHalf* d = c->OtherHalf();
        ZREdge* e = mefh(a, b)->edge;
        kev(e->half1, e->half2);
        kef(c, d);
    }
    kef(b, b->OtherHalf());
}

void ZRShel::LoopGlue(ZRLoop* l1, ZRLoop* l2, double tol)
{
    ZRHalf* s = nullptr;
    if (!l1->Match(l2, &s, tol))
        CTX_SOLID_GENERATE.Signal("ZRShel::LoopGlue - No match.");
    LoopGlue(l1->firstHalf, s);
}

void ZRShel::FaceGlue(ZRFace* f1, ZRFace* f2, double tol)
{
    if (f1 == f2)
        CTX_SOLID_EULER.Signal("ZRShel::kfmr [1] - oldface == kilface.");
    if (f2->loops.count != 1)
        CTX_SOLID_EULER.Signal("ZRShel::kfmr [2] - more than one loop.");
    ZRLoop* moved = f2->loops.first;
    moved->Relink(f1);
    delete f2;
    ZRHalf* s = nullptr;
    if (!f1->loops.first->Match(moved, &s, tol))
        CTX_SOLID_GENERATE.Signal("ZRShel::LoopGlue - No match.");
    LoopGlue(f1->loops.first->firstHalf, s);
}

bool ZRShel::FaceHoleGlue(ZRFace* f1, ZRFace* f2, double tol)
{
    std::vector<ZRLoop*> holes1, holes2;
    for (ZRLoop* l = f1->loops.first ? f1->loops.first->next : nullptr; l; l = l->next)
        holes1.push_back(l);
    for (ZRLoop* l = f2->loops.first ? f2->loops.first->next : nullptr; l; l = l->next)
        holes2.push_back(l);
    if (holes1.size() != holes2.size())
        return false;
    for (size_t i = 0; i < holes1.size(); ++i)
    {
        ZRFace* a = new ZRFace(this);
        holes1[i]->Relink(a);
        ZRFace* b = new ZRFace(this);
        holes2[i]->Relink(b);
        FaceGlue(a, b, tol);
    }
    FaceGlue(f1, f2, tol);
    return true;
}
