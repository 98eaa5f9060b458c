// Evert, match, glue and optimise: whole-shell passes built on the Euler operators.
#include "SolidFixture.h"

#include "GMath.h"
#include "ZREpsilon.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

using namespace solidtest;

namespace
{
// Every ring's (vertex, texture coordinate) sequence and every vertex's half-edge.
using Snapshot =
    std::tuple<std::vector<std::vector<std::pair<ZRVert*, ZRTexCoord*>>>, std::vector<ZRHalf*>>;

Snapshot Take(const ZRShel* s)
{
    Snapshot snap;
    for (ZRFace* f = s->faces.first; f; f = f->next)
        for (ZRLoop* l = f->loops.first; l; l = l->next)
        {
            std::vector<std::pair<ZRVert*, ZRTexCoord*>> ring;
            for (ZRHalf* h : l->Halves())
                ring.emplace_back(h->vert, h->texCoord);
            std::get<0>(snap).push_back(ring);
        }
    for (ZRVert* v = s->verts.first; v; v = v->next)
        std::get<1>(snap).push_back(v->half);
    return snap;
}

// The box of side 10 with its top split into two coplanar faces by an edge between the
// midpoints of two opposite top edges.
ZRShel* SplitTopBox(zr::ShellOwner& body)
{
    ZRShel* s = BuildBox(body, 0, 0, 0, 10);
    ZRFace* top = FaceWithNormal(s, ZRPoint3D(0, 0, 1));
    ZRVert* m1 = nullptr;
    ZRVert* m2 = nullptr;
    s->mev(EdgeBetween(s, ZRPoint3D(0, 0, 10), ZRPoint3D(10, 0, 10)), nullptr, ZRPoint3D(5, 0, 10),
           &m1);
    s->mev(EdgeBetween(s, ZRPoint3D(0, 10, 10), ZRPoint3D(10, 10, 10)), nullptr,
           ZRPoint3D(5, 10, 10), &m2);
    s->mef(top, m1, m2);
    s->UpdatePlanes();
    return s;
}
} // namespace

TEST(ZRShelGlue, EvertTwiceRestoresRingsAndTextures)
{
    zr::ShellOwner body;
    ZRShel* s = BuildBox(body, 0, 0, 0, 10);
    // Every corner of the first face gets its own texture coordinate.
    int i = 0;
    for (ZRHalf* h : s->faces.first->loops.first->Halves())
        h->texCoord = new ZRTexCoord(s, ZRPoint2D(i++, 0));
    std::map<ZRVert*, ZRTexCoord*> corner;
    for (ZRHalf* h : s->faces.first->loops.first->Halves())
        corner[h->vert] = h->texCoord;
    const Snapshot before = Take(s);

    body.Evert();
    EXPECT_TRUE(body.IsDirty());
    EXPECT_TRUE(s->IsTopologicallyValid());
    for (ZRHalf* h : s->faces.first->loops.first->Halves())
        EXPECT_EQ(h->texCoord, corner[h->vert]);
    s->UpdatePlanes();
    EXPECT_NE(FaceWithNormal(s, ZRPoint3D(0, 0, -1)), nullptr);
    EXPECT_EQ(FaceWithNormal(s, ZRPoint3D(0, 0, -1))->extents.min.z, 10.0);

    body.Evert();
    EXPECT_EQ(Take(s), before);
}

TEST(ZRShelGlue, MatchFindsAlignedHalfEdge)
{
    zr::ShellOwner body;
    ZRFace* front = BuildLamina(body, Square(0, 0, 0, 1));
    ZRFace* back = front->shel->faces.first;
    ZRLoop* a = front->loops.first;
    ZRHalf* out = nullptr;
    ASSERT_TRUE(a->Match(back->loops.first, &out, 1e-6));
    EXPECT_EQ(out->vert, a->firstHalf->vert);
    EXPECT_TRUE(front->Match(back, &out, 1e-6));

    zr::ShellOwner other;
    ZRFace* shifted = BuildLamina(other, Square(1e-3, 0, 0, 1));
    ZRLoop* b = shifted->shel->faces.first->loops.first;
    EXPECT_FALSE(a->Match(b, &out, 1e-6));
    EXPECT_EQ(out, b->firstHalf);
    EXPECT_TRUE(a->Match(b, &out, 1e-2));
}

TEST(ZRShelGlue, GlueGapClosesExtrusion)
{
    zr::ShellOwner body;
    ZRFace* front = BuildLamina(body, Square(0, 0, 0, 10));
    ZRShel* s = front->shel;
    // The lifted outline as a second loop of the front face, running the other way.
    ZRFace* plug = AddHole(s, front, Square(0, 0, 10, 10));
    ZRLoop* l1 = front->loops.first;
    ZRLoop* l2 = front->loops.last;
    const ZRPoint3D above = l1->firstHalf->vert->point + ZRPoint3D(0, 0, 10);
    l2->firstHalf = l2->FindHalf(s->FindVert(above));
    s->GlueGap(l1, l2);
    EXPECT_EQ(Count(s), (Counts{8, 12, 6, 6}));
    EXPECT_FALSE(s->IsOpen());
    EXPECT_TRUE(s->IsTopologicallyValid());
    s->UpdatePlanes();
    s->CalcExtents();
    EXPECT_NE(FaceWithNormal(s, ZRPoint3D(1, 0, 0)), nullptr);
    EXPECT_NE(FaceWithNormal(s, ZRPoint3D(0, -1, 0)), nullptr);
    EXPECT_EQ(plug->plane.Normal().z, 1.0);
}

TEST(ZRShelGlue, RefusalsChangeNothing)
{
    zr::ShellOwner body;
    ZRShel* s = BuildBox(body, 0, 0, 0, 10);
    ZRFace* top = FaceWithNormal(s, ZRPoint3D(0, 0, 1));
    ZRFace* bottom = FaceWithNormal(s, ZRPoint3D(0, 0, -1));
    s->mlv(bottom, ZRPoint3D(5, 5, 0));
    const Counts before = Count(s);
    EXPECT_EQ(Raised(CTX_SOLID_GENERATE, [&] { s->GlueGap(top, bottom); }),
              "ZRShel::glueGap - Non-equal loop count.");
    EXPECT_EQ(Count(s), before);

    s->mlv(top, ZRPoint3D(5, 5, 10));
    s->mlv(top, ZRPoint3D(6, 6, 10));
    const Counts holes = Count(s);
    EXPECT_FALSE(s->FaceHoleGlue(bottom, top, 1e-6));
    EXPECT_EQ(Count(s), holes);
    EXPECT_EQ(top->loops.count, 3);
    EXPECT_EQ(bottom->loops.count, 2);
    EXPECT_EQ(Raised(CTX_SOLID_EULER, [&] { s->FaceGlue(top, top, 1e-6); }),
              "ZRShel::kfmr [1] - oldface == kilface.");
}

TEST(ZRShelGlue, OptimizeMergesCoplanarFacesAndCollinearEdges)
{
    zr::ShellOwner body;
    ZRShel* s = SplitTopBox(body);
    EXPECT_EQ(Count(s), (Counts{10, 15, 7, 7}));
    s->Optimize();
    EXPECT_EQ(Count(s), (Counts{8, 12, 6, 6}));
    EXPECT_TRUE(s->IsTopologicallyValid());
    EXPECT_FALSE(s->IsOpen());
    for (ZREdge* e = s->edges.first; e; e = e->next)
        EXPECT_FALSE(e->UsrFlag(8));
}

TEST(ZRShelGlue, OptimizeNullEdgeMergesFirstIntoSecond)
{
    zr::ShellOwner body;
    ZRShel* s = BuildBox(body, 0, 0, 0, 10);
    ZREdge* e = EdgeBetween(s, ZRPoint3D(0, 0, 0), ZRPoint3D(10, 0, 0));
    ZRVert* w = nullptr;
    s->mev(e, nullptr, e->half1->vert->point, &w);
    ASSERT_EQ(s->verts.count, 9);
    const ZREpsilon eps;
    EXPECT_EQ(s->OptimizeNullEdges(eps), 1u);
    EXPECT_EQ(Count(s), (Counts{8, 12, 6, 6}));
    EXPECT_TRUE(s->IsTopologicallyValid());
}

TEST(ZRShelGlue, BodyOptimizeKeepsBodyWhenPassFails)
{
    zr::ShellOwner body;
    ZRShel* s = SplitTopBox(body);
    // A face made of one vertex loop: the clean-up after the merge cannot remove it.
    s->mfkr(s->mlv(FaceWithNormal(s, ZRPoint3D(0, 0, -1)), ZRPoint3D(5, 5, 0)));
    const Counts before = Count(s);
    body.SetGenerated(true);
    body.Optimize();
    ASSERT_EQ(body.shels.count, 1);
    EXPECT_EQ(body.shels.first, s);
    EXPECT_EQ(Count(s), before);
    EXPECT_TRUE(body.IsGenerated());
    EXPECT_TRUE(s->IsTopologicallyValid());

    // Without the stray face the pass succeeds and replaces the shell.
    zr::ShellOwner clean;
    SplitTopBox(clean);
    clean.SetGenerated(true);
    clean.Optimize();
    EXPECT_EQ(Count(clean.shels.first), (Counts{8, 12, 6, 6}));
    EXPECT_FALSE(clean.IsGenerated());

    // A lamina is left alone.
    zr::ShellOwner lamina;
    SplitTopBox(lamina);
    lamina.SetLamina(true);
    lamina.Optimize();
    EXPECT_EQ(Count(lamina.shels.first), (Counts{10, 15, 7, 7}));
}

TEST(ZRShelGlue, FaceGlueJoinsStackedBoxes)
{
    zr::ShellOwner body;
    ZRShel* a = BuildBox(body, 0, 0, 0, 10);
    ZRShel* b = BuildBox(body, 0, 0, 10, 10);
    // Both boxes in one shell: move the upper one's elements over.
    while (b->faces.first)
        b->faces.first->Relink(a);
    while (b->edges.first)
        b->edges.first->Relink(a);
    while (b->verts.first)
        b->verts.first->Relink(a);
    delete b;
    ZRFace* top = nullptr;
    ZRFace* bottom = nullptr;
    for (ZRFace* f = a->faces.first; f; f = f->next)
    {
        if (f->plane.Normal() == ZRPoint3D(0, 0, 1) && f->extents.min.z == 10)
            top = f;
        if (f->plane.Normal() == ZRPoint3D(0, 0, -1) && f->extents.min.z == 10)
            bottom = f;
    }
    ASSERT_TRUE(top && bottom);
    EXPECT_TRUE(a->FaceHoleGlue(top, bottom, 1e-6));
    EXPECT_EQ(Count(a), (Counts{12, 20, 10, 10}));
    EXPECT_FALSE(a->IsOpen());
    EXPECT_TRUE(a->IsTopologicallyValid());
    a->Optimize();
    EXPECT_EQ(Count(a), (Counts{8, 12, 6, 6}));
    a->CalcExtents();
    EXPECT_EQ(a->extents.max.z, 20.0);
    EXPECT_TRUE(a->IsTopologicallyValid());
}
