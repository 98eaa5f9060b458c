// Euler operators: the common building steps, their inverses, their errors (raised before any
// change) and random sequences that keep the Euler-Poincare relation.
#include "SolidFixture.h"

#include "Solid/ZREnumHalf.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace solidtest;

namespace
{
ZRShel* Triangle(zr::ShellOwner& body)
{
    ZRHalf* h = body.mvsfh(ZRPoint3D(0, 0, 0));
    ZRShel* s = h->pShel();
    ZRHalf* h1 = s->mevh(h, h, ZRPoint3D(1, 0, 0));
    ZRHalf* h2 = s->mevh(h1, h1, ZRPoint3D(0, 1, 0));
    s->mefh(h2, h);
    return s;
}

bool EveryEdgeTwoSided(const ZRShel* s)
{
    for (ZREdge* e = s->edges.first; e; e = e->next)
        if (!e->half1 || !e->half2)
            return false;
    return true;
}
} // namespace

TEST(ZRShelEuler, MvsfMevhMefhMakeClosedTriangle)
{
    zr::ShellOwner body;
    ZRShel* s = Triangle(body);
    EXPECT_EQ(Count(s), (Counts{3, 3, 2, 2}));
    EXPECT_TRUE(EveryEdgeTwoSided(s));
    EXPECT_FALSE(s->IsOpen());
    EXPECT_TRUE(s->IsValid());
    EXPECT_TRUE(s->IsTopologicallyValid());
    for (ZRFace* f = s->faces.first; f; f = f->next)
    {
        EXPECT_EQ(f->loops.count, 1);
        EXPECT_TRUE(f->IsTriangle());
    }
    // The two faces run opposite ways.
    s->UpdatePlanes();
    EXPECT_NEAR(s->faces.first->plane.Normal().z + s->faces.last->plane.Normal().z, 0.0, 1e-12);
    EXPECT_NEAR(std::fabs(s->faces.first->plane.Normal().z), 1.0, 1e-12);
}

TEST(ZRShelEuler, MevhMakesDanglingEdge)
{
    zr::ShellOwner body;
    ZRShel* s = Triangle(body);
    ZRHalf* h = s->faces.first->loops.first->firstHalf;
    const unsigned long before = h->loop->NumHalf();
    ZRHalf* r = s->mevh(h, h, ZRPoint3D(5, 5, 5));
    EXPECT_EQ(r->next->edge, r->edge);
    EXPECT_EQ(r->next, r->OtherHalf());
    EXPECT_EQ(r->vert->NumHalf(), 1);
    EXPECT_EQ(r->vert->point, ZRPoint3D(5, 5, 5));
    EXPECT_EQ(h->loop->NumHalf(), before + 2);
    EXPECT_TRUE(s->IsTopologicallyValid());

    // kev on the dangling edge takes the tip away again.
    ZRVert* tip = r->vert;
    s->kev(r->edge, tip);
    EXPECT_EQ(h->loop->NumHalf(), before);
    EXPECT_EQ(Count(s), (Counts{3, 3, 2, 2}));
    EXPECT_TRUE(s->IsTopologicallyValid());
}

TEST(ZRShelEuler, MevOnEdgeSplitsNextToTheVertex)
{
    zr::ShellOwner body;
    ZRShel* s = BuildBox(body, 0, 0, 0, 10);
    const ZRPoint3D a(0, 0, 0), b(10, 0, 0);
    ZREdge* e = EdgeBetween(s, a, b);
    ZRVert* vb = s->FindVert(b);
    ZRVert* w = nullptr;
    ZREdge* n = s->mev(e, vb, ZRPoint3D(7, 0, 0), &w);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->point, ZRPoint3D(7, 0, 0));
    EXPECT_EQ(EdgeBetween(s, a, ZRPoint3D(7, 0, 0)), e);
    EXPECT_EQ(EdgeBetween(s, ZRPoint3D(7, 0, 0), b), n);
    EXPECT_EQ(Count(s), (Counts{9, 13, 6, 6}));
    EXPECT_TRUE(s->IsTopologicallyValid());
}

TEST(ZRShelEuler, MevOnBorderReturnsOldVertex)
{
    zr::ShellOwner body;
    ZRShel* s = BuildBox(body, 0, 0, 0, 10);
    // Without its top face the box is open along the top edges.
    delete FaceWithNormal(s, ZRPoint3D(0, 0, 1));
    for (ZRFace* f = s->faces.first; f; f = f->next)
        for (ZRHalf* h : f->loops.first->Halves())
            h->vert->half = h;
    // A side half-edge rising to a top corner, followed by a border half-edge.
    ZRHalf* h1 = nullptr;
    for (ZRHalf* h : FaceWithNormal(s, ZRPoint3D(0, -1, 0))->loops.first->Halves())
        if (h->vert->point.z == 10 && h->prev->vert->point.z == 0)
            h1 = h;
    ASSERT_NE(h1, nullptr);
    ASSERT_TRUE(h1->next->edge->IsFree());
    const ZRVert* old = h1->vert;
    ZRVert* newVert = nullptr;
    s->mev(h1, nullptr, ZRPoint3D(0, -1, 12), &newVert);
    EXPECT_EQ(newVert, old);
    EXPECT_EQ(s->verts.count, 9);
}

TEST(ZRShelEuler, KemrAndKemfOnBridgeEdge)
{
    zr::ShellOwner body;
    ZRFace* f = BuildLamina(body, Square(0, 0, 0, 10));
    ZRShel* s = f->shel;
    AddHole(s, f, Square(4, 4, 0, 2));
    ASSERT_EQ(f->loops.count, 2);
    ZRLoop* outer = f->loops.first;
    ZRLoop* hole = f->loops.last;
    ZREdge* bridge = s->mekr(outer->firstHalf, hole->firstHalf);
    EXPECT_EQ(f->loops.count, 1);
    EXPECT_TRUE(s->IsTopologicallyValid());

    ZRLoop* split = s->kemr(bridge, bridge->half1->vert);
    EXPECT_EQ(f->loops.count, 2);
    EXPECT_EQ(f->loops.last, split);
    EXPECT_EQ(split->NumHalf() + f->loops.first->NumHalf(), 8u);
    EXPECT_TRUE(s->IsTopologicallyValid());

    bridge = s->mekr(f->loops.first->firstHalf, f->loops.last->firstHalf);
    const int faces = s->faces.count;
    ZRFace* own = s->kemf(bridge->half1, bridge->half2);
    EXPECT_EQ(s->faces.count, faces + 1);
    EXPECT_EQ(own->loops.count, 1);
    EXPECT_EQ(f->loops.count, 1);
    EXPECT_TRUE(s->IsTopologicallyValid());
}

TEST(ZRShelEuler, KefMovesHolesToTheSurvivingFace)
{
    zr::ShellOwner body;
    ZRShel* s = BuildBox(body, 0, 0, 0, 10);
    ZRFace* top = FaceWithNormal(s, ZRPoint3D(0, 0, 1));
    ZRFace* side = FaceWithNormal(s, ZRPoint3D(0, -1, 0));
    s->mlv(top, ZRPoint3D(5, 5, 10));
    ZREdge* shared = EdgeBetween(s, ZRPoint3D(0, 0, 10), ZRPoint3D(10, 0, 10));
    s->kef(shared, top);
    EXPECT_EQ(side->loops.count, 2);
    EXPECT_TRUE(side->loops.last->IsPointLoop());
}

TEST(ZRShelEuler, ErrorsComeBeforeAnyChange)
{
    zr::ShellOwner body;
    ZRShel* s = BuildBox(body, 0, 0, 0, 10);
    const Counts before = Count(s);
    ZRFace* top = FaceWithNormal(s, ZRPoint3D(0, 0, 1));
    ZRFace* bottom = FaceWithNormal(s, ZRPoint3D(0, 0, -1));

    EXPECT_EQ(Raised(CTX_SOLID_EULER, [&] { s->klv(top->loops.first); }),
              "ZRShel::klv - Parent face has only one loop.");
    s->mlv(bottom, ZRPoint3D(5, 5, 0));
    EXPECT_EQ(Raised(CTX_SOLID_EULER, [&] { s->kfmr(top, bottom); }),
              "ZRShel::kfmr [2] - more than one loop.");
    EXPECT_EQ(Raised(CTX_SOLID_EULER, [&] { s->kfmr(top, top); }),
              "ZRShel::kfmr [1] - oldface == kilface.");
    ZREdge* e = s->edges.first;
    EXPECT_EQ(Raised(CTX_SOLID_EULER, [&] { s->kef(e->half1, e->half1); }),
              "ZRShel::kef [1] - Loops must be different.");
    EXPECT_EQ(Raised(CTX_SOLID_EULER, [&] { s->kef(e, FaceWithNormal(s, ZRPoint3D(1, 0, 0))); }),
              "ZRShel::kef [4] - Edge not indicent to face.");
    EXPECT_EQ(Raised(CTX_SOLID_EULER, [&] { s->kev(e->half1, e->half1->next); }),
              "ZRShel::kev (ZRHalf*, ZRHalf*) [1] - Edge halves don't belong to the same edge.");
    EXPECT_EQ(Raised(CTX_SOLID_EULER,
                     [&] { s->mefh(top->loops.first->firstHalf, bottom->loops.first->firstHalf); }),
              "ZRShel::mef [1] - Halfs must belong to same loop.");
    EXPECT_EQ(Raised(CTX_SOLID_EULER, [&] { body.kvsf(s); }),
              "ZRGeoBody::kvsf [1] - More than one face.");
    // The loop primitives and vertex lookups raise on the internal context.
    EXPECT_EQ(Raised(CTX_SOLID_INTERNAL, [&] { s->FindVert(ZRPoint3D(0, 0, 0))->FindHalf(top); }),
              "ZRVert::findHalfs - Unable to locate incident half edge.");
    // Only the vertex loop added above changed the counts.
    EXPECT_EQ(Count(s), (Counts{before.v + 1, before.e, before.f, before.l + 1}));
    EXPECT_TRUE(s->IsTopologicallyValid());
}

TEST(ZRShelEuler, KvsfRemovesFreshShell)
{
    zr::ShellOwner body;
    BuildBox(body, 0, 0, 0, 1);
    ZRShel* s = body.mvsf(ZRPoint3D(3, 3, 3));
    EXPECT_EQ(body.shels.count, 2);
    body.kvsf(s);
    EXPECT_EQ(body.shels.count, 1);
    ZRShel* t = body.mvsf(ZRPoint3D());
    t->mlv(t->faces.first, ZRPoint3D(1, 0, 0));
    EXPECT_EQ(Raised(CTX_SOLID_EULER, [&] { body.kvsf(t); }),
              "ZRGeoBody::kvsf [2] - More than one vert.");
    t->klv(t->faces.first->loops.last);
    body.kvsf(t);
    EXPECT_EQ(body.shels.count, 1);
}

// Random Euler operators and their inverses on a box: after every step the counts keep
// V - E + F - (L - F) = 2 (S - G) with the deltas of the operator table, and every shell stays
// topologically valid; undoing all steps gives the box back.
TEST(ZRShelEuler, RandomSequencesKeepEulerPoincare)
{
    std::mt19937 rng(1234);
    for (int round = 0; round < 20; ++round)
    {
        zr::ShellOwner body;
        ZRShel* s = BuildBox(body, 0, 0, 0, 10);
        const Counts start = Count(s);
        // One undo action per step; each checks nothing itself.
        std::vector<std::function<void()>> undo;
        auto check = [&](const Counts& expected)
        {
            const Counts c = Count(s);
            EXPECT_EQ(c, expected);
            // One shell of genus 0 as long as every face has one loop per ring.
            EXPECT_EQ(c.v - c.e + c.f - (c.l - c.f), 2 * (1 - 0));
            EXPECT_TRUE(s->IsTopologicallyValid());
        };
        auto pickEdge = [&]()
        {
            std::vector<ZREdge*> all;
            for (ZREdge* e = s->edges.first; e; e = e->next)
                if (e->half1 && e->half2 && e->half1->vert != e->half2->vert)
                    all.push_back(e);
            return all[rng() % all.size()];
        };
        auto pickFace = [&]()
        {
            std::vector<ZRFace*> all;
            for (ZRFace* f = s->faces.first; f; f = f->next)
                all.push_back(f);
            return all[rng() % all.size()];
        };
        for (int step = 0; step < 30; ++step)
        {
            Counts c = Count(s);
            switch (rng() % 4)
            {
            case 0: // mev splitting an edge (V+1, E+1); inverse kev
            {
                ZREdge* e = pickEdge();
                ZRVert* w = nullptr;
                ZREdge* n = s->mev(e, e->half1->vert,
                                   e->half1->vert->point * 0.5 + e->half2->vert->point * 0.5, &w);
                undo.push_back([s, n, w] { s->kev(n, w); });
                check({c.v + 1, c.e + 1, c.f, c.l});
                break;
            }
            case 1: // mevh dangling edge (V+1, E+1); inverse kev
            {
                ZRFace* f = pickFace();
                ZRHalf* h = f->loops.first->firstHalf;
                ZRHalf* r = s->mevh(h, h, h->vert->point + ZRPoint3D(0.1, 0.2, 0.3));
                ZREdge* e = r->edge;
                ZRVert* w = r->vert;
                undo.push_back([s, e, w] { s->kev(e, w); });
                check({c.v + 1, c.e + 1, c.f, c.l});
                break;
            }
            case 2: // mef across a face with at least four corners (E+1, F+1, L+1); inverse kef
            {
                ZRFace* f = pickFace();
                std::vector<ZRHalf*> ring = f->loops.first->Halves();
                if (ring.size() < 4)
                    continue;
                ZRHalf* nh = s->mefh(ring[0], ring[2]);
                ZREdge* e = nh->edge;
                ZRFace* nf = nh->loop->face;
                undo.push_back([s, e, nf] { s->kef(e, nf); });
                check({c.v, c.e + 1, c.f + 1, c.l + 1});
                break;
            }
            case 3: // mlv (V+1, L+1); inverse klv
            {
                ZRLoop* l = s->mlv(pickFace(), ZRPoint3D(1, 2, 3));
                undo.push_back([s, l] { s->klv(l); });
                check({c.v + 1, c.e, c.f, c.l + 1});
                break;
            }
            }
        }
        while (!undo.empty())
        {
            undo.back()();
            undo.pop_back();
            const Counts c = Count(s);
            EXPECT_EQ(c.v - c.e + c.f - (c.l - c.f), 2);
            EXPECT_TRUE(s->IsTopologicallyValid());
        }
        EXPECT_EQ(Count(s), start);
    }
}
