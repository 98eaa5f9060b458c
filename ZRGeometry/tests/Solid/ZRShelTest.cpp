// Solid topology data model: fresh shells, identifiers, lookups, copies and flags.
#include "SolidFixture.h"

#include "Solid/ZREnumHalf.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

using namespace solidtest;

TEST(ZRShel, MvsfShellIsOneVertexLoop)
{
    zr::ShellOwner body;
    ZRShel* s = body.mvsf(ZRPoint3D(1, 2, 3));
    EXPECT_EQ(body.shels.count, 1);
    EXPECT_EQ(Count(s), (Counts{1, 0, 1, 1}));
    ZRLoop* l = s->faces.first->loops.first;
    EXPECT_TRUE(l->IsPointLoop());
    EXPECT_FALSE(l->IsValid());
    EXPECT_FALSE(s->faces.first->IsValid());
    EXPECT_EQ(s->verts.first->NumHalf(), 1);
    EXPECT_FALSE(s->IsOpen());
    EXPECT_EQ(l->firstHalf->vert, s->verts.first);
    EXPECT_EQ(s->verts.first->half, l->firstHalf);
    EXPECT_EQ(s->verts.first->point, ZRPoint3D(1, 2, 3));
    EXPECT_TRUE(s->sysFlags[0]);
}

TEST(ZRShel, DestroyedIdentifiersAreNotReused)
{
    zr::ShellOwner body;
    ZRShel* s = BuildBox(body, 0, 0, 0, 10);
    for (unsigned i = 0; i < 6; ++i)
        ASSERT_NE(s->FindFace(i), nullptr) << i;
    ZRFace* older = s->FindFace(5);
    delete s->FindFace(2);
    ZRFace* fresh = new ZRFace(s);
    EXPECT_EQ(fresh->id, 5u);
    EXPECT_EQ(s->FindFace(5), older);
    EXPECT_EQ(s->FindFace(2), nullptr);
    EXPECT_EQ(s->faces.last, fresh);
}

TEST(ZRShel, CopyPointsOnlyIntoItselfAndRenumbers)
{
    zr::ShellOwner body;
    ZRShel* s = BuildBox(body, 0, 0, 0, 10);
    new ZRTexCoord(s, ZRPoint2D(0.5, 0.25));
    s->faces.first->loops.first->firstHalf->texCoord = s->texCoords.first;
    s->texCoords.first->half = s->faces.first->loops.first->firstHalf;
    // An edited history: a gap in the vertex identifiers and a tagged loop.
    s->mev(s->edges.first, nullptr, ZRPoint3D(5, 0, 0), nullptr);
    s->verts.first->next->id = 77;
    s->faces.first->loops.first->id = 42;
    s->SetUsrFlag(3);

    zr::ShellOwner other;
    ZRShel* c = new ZRShel(&other, s);
    EXPECT_EQ(Count(c), Count(s));
    EXPECT_EQ(c->body, &other);
    EXPECT_TRUE(c->UsrFlag(3));

    std::set<const void*> mine;
    for (ZRFace* f = c->faces.first; f; f = f->next)
    {
        mine.insert(f);
        for (ZRLoop* l = f->loops.first; l; l = l->next)
        {
            mine.insert(l);
            for (ZRHalf* h : l->Halves())
                mine.insert(h);
        }
    }
    for (ZREdge* e = c->edges.first; e; e = e->next)
        mine.insert(e);
    for (ZRVert* v = c->verts.first; v; v = v->next)
        mine.insert(v);
    for (ZRTexCoord* t = c->texCoords.first; t; t = t->next)
        mine.insert(t);
    auto inCopy = [&mine](const void* p) { return p == nullptr || mine.count(p) == 1; };

    unsigned n = 0;
    for (ZRFace* f = c->faces.first; f; f = f->next, ++n)
    {
        EXPECT_EQ(f->id, n);
        EXPECT_EQ(f->shel, c);
        for (ZRLoop* l = f->loops.first; l; l = l->next)
        {
            EXPECT_EQ(l->face, f);
            for (ZRHalf* h : l->Halves())
            {
                EXPECT_EQ(h->loop, l);
                EXPECT_TRUE(inCopy(h->edge) && inCopy(h->vert) && inCopy(h->texCoord));
                EXPECT_NE(h->vert, nullptr);
            }
        }
    }
    n = 0;
    for (ZREdge* e = c->edges.first; e; e = e->next, ++n)
    {
        EXPECT_EQ(e->id, n);
        EXPECT_TRUE(inCopy(e->half1) && inCopy(e->half2));
    }
    n = 0;
    for (ZRVert* v = c->verts.first; v; v = v->next, ++n)
    {
        EXPECT_EQ(v->id, n);
        EXPECT_TRUE(inCopy(v->half));
    }
    EXPECT_TRUE(inCopy(c->texCoords.first->half));
    EXPECT_EQ(c->faces.first->loops.first->id, 42u);
    EXPECT_EQ(c->faces.first->loops.first->firstHalf->texCoord, c->texCoords.first);
    EXPECT_TRUE(c->IsTopologicallyValid());
    EXPECT_FALSE(c->IsOpen());

    // Nothing of the source keeps a map.
    EXPECT_EQ(s->map, nullptr);
    for (ZRFace* f = s->faces.first; f; f = f->next)
    {
        EXPECT_EQ(f->map, nullptr);
        for (ZRLoop* l = f->loops.first; l; l = l->next)
        {
            EXPECT_EQ(l->map, nullptr);
            for (ZRHalf* h : l->Halves())
                EXPECT_EQ(h->map, nullptr);
        }
    }
    for (ZREdge* e = s->edges.first; e; e = e->next)
        EXPECT_EQ(e->map, nullptr);
    for (ZRVert* v = s->verts.first; v; v = v->next)
        EXPECT_EQ(v->map, nullptr);
    EXPECT_EQ(s->texCoords.first->map, nullptr);
}

TEST(ZRShel, FanQueriesOnClosedAndOpenShells)
{
    zr::ShellOwner body;
    ZRShel* s = BuildBox(body, 0, 0, 0, 10);
    ZRVert* corner = s->FindVert(ZRPoint3D(0, 0, 0));
    std::vector<ZREdge*> edges;
    corner->IncidentEdges(edges);
    EXPECT_EQ(edges.size(), 3u);
    EXPECT_EQ(std::set<ZREdge*>(edges.begin(), edges.end()).size(), 3u);
    EXPECT_EQ(corner->NumHalf(), 3);

    // Destroying the first half-edge of an edge moves the second into its place.
    ZREdge* e = s->edges.first;
    ZRHalf* second = e->half2;
    delete e->half1;
    EXPECT_EQ(e->half1, second);
    EXPECT_EQ(e->half2, nullptr);
    EXPECT_TRUE(e->IsFree());
    EXPECT_EQ(e->GetSafeHalf(1), second->prev);
}

TEST(ZRShel, OpenFanIsCountedOnBothSides)
{
    zr::ShellOwner body;
    ZRShel* s = BuildBox(body, 0, 0, 0, 10);
    // Without its top face the box is open along the top edges.
    delete FaceWithNormal(s, ZRPoint3D(0, 0, 1));
    for (ZRFace* f = s->faces.first; f; f = f->next)
        for (ZRHalf* h : f->loops.first->Halves())
            h->vert->half = h;
    EXPECT_TRUE(s->IsOpen());
    EXPECT_TRUE(s->IsTopologicallyValid());
    ZRVert* corner = s->FindVert(ZRPoint3D(0, 0, 10));
    EXPECT_EQ(corner->NumHalf(), 2);
    EXPECT_EQ(s->FindVert(ZRPoint3D(0, 0, 0))->NumHalf(), 3);
    std::vector<ZREdge*> edges;
    corner->IncidentEdges(edges);
    EXPECT_EQ(std::set<ZREdge*>(edges.begin(), edges.end()).size(), 3u);
}

TEST(ZRShel, FlagBitsAreCheckedBeforeAnyChange)
{
    zr::ShellOwner body;
    ZRShel* s = body.mvsf(ZRPoint3D());
    EXPECT_THROW(s->SetUsrFlag(16), std::out_of_range);
    EXPECT_THROW(s->FlipUsrFlags(16, true), std::out_of_range);
    EXPECT_EQ(s->usrFlags.to_ulong(), 0u);
    try
    {
        s->SetSysFlag(20);
    }
    catch (const std::out_of_range& e)
    {
        EXPECT_STREQ(e.what(), "invalid bitset<16> position");
    }
    s->FlipUsrFlags(5, true);
    EXPECT_TRUE(s->verts.first->UsrFlag(5));
    EXPECT_TRUE(s->faces.first->loops.first->firstHalf->UsrFlag(5));
    s->ClearAllUsrFlags();
    EXPECT_FALSE(s->verts.first->UsrFlag(5));
}

TEST(ZRShel, DirtyStateIsTheBodys)
{
    zr::ShellOwner body;
    ZRShel* s = BuildBox(body, 0, 0, 0, 1);
    EXPECT_FALSE(s->edges.first->IsDirty());
    s->faces.first->loops.first->firstHalf->SetDirty(true);
    EXPECT_TRUE(body.IsDirty());
    EXPECT_TRUE(s->verts.last->IsDirty());
}

TEST(ZRShel, CleanUpAndMoveLoops)
{
    zr::ShellOwner body;
    ZRShel* s = BuildBox(body, 0, 0, 0, 10);
    const Counts box = Count(s);
    new ZRVert(s, ZRPoint3D(1, 1, 1));
    new ZREdge(s);
    new ZRFace(s);
    s->CleanUpDanglingEntities();
    EXPECT_EQ(Count(s), box);

    // Loops of one face lying inside another face's outline move into it.
    ZRFace* top = FaceWithNormal(s, ZRPoint3D(0, 0, 1));
    zr::ShellOwner other;
    ZRFace* f = BuildLamina(other, Square(0, 0, 10, 20));
    AddHole(f->shel, f, Square(2, 2, 10, 3));
    const int before = f->loops.count;
    f->MoveLoops(top, 1e-9, true);
    EXPECT_EQ(top->loops.count, 2);
    EXPECT_EQ(f->loops.count, before - 1);
    // Back to its own shell before the two bodies go.
    top->loops.last->Relink(f);
}
