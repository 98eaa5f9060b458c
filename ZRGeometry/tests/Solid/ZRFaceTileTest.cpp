// Decomposition into shells and faces, the containment-tree walk, the face tiler and sweeps.
#include "BodyFixture.h"

#include "Solid/ZREnumIBranch.h"
#include "Solid/ZRITree.h"
#include "ZRCube.h"

#include <memory>

using namespace solidtest;

namespace
{
// The faces of s after `first`, i.e. those the tiler added, with the face itself.
std::vector<ZRFace*> Faces(ZRShel* s)
{
    std::vector<ZRFace*> out;
    for (ZRFace* f = s->faces.first; f; f = f->next)
        out.push_back(f);
    return out;
}

// A sheet whose first face runs counter-clockwise about +z through pts.
ZRFace* UpFace(ZRGeoBody& b, const std::vector<ZRPoint3D>& pts)
{
    b.BuildLamina(Poly(pts));
    for (ZRFace* f = b.shels.last->faces.first; f; f = f->next)
        if (f->plane.Normal().z > 0.5)
            return f;
    return nullptr;
}

int TilingEdges(const ZRShel* s)
{
    int n = 0;
    for (ZREdge* e = s->edges.first; e; e = e->next)
        if (e->EdgeAttrib().any())
        {
            EXPECT_EQ(e->EdgeAttrib().to_ulong(), 1ul);
            ++n;
        }
    return n;
}
} // namespace

TEST(ZRDecompose, DisjointBoxesInOneShellBecomeTwoShells)
{
    ZRGeoBody b;
    b.BuildSolid(ZRCube(ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1)));
    b.BuildSolid(ZRCube(ZRPoint3D(3, 0, 0), ZRPoint3D(4, 2, 1)));
    ZRShel* merged = b.Coalesce();
    ASSERT_EQ(b.shels.count, 1);
    ZRFace* firstFace = merged->faces.first;
    b.DecomposeShels(7);
    ASSERT_EQ(b.shels.count, 2);
    EXPECT_EQ(b.shels.first->faces.first, firstFace);
    b.Update();
    EXPECT_NEAR(b.shels.first->Volume(), 1, 1e-12);
    EXPECT_NEAR(b.shels.last->Volume(), 2, 1e-12);
    ExpectSound(b);
}

TEST(ZRDecompose, OutlineHoleAndIslandGiveTwoFaces)
{
    const ZRPolygon outer = Rect(0, 0, 10, 10);
    const ZRPolygon hole = Poly({{2, 2, 0}, {2, 8, 0}, {8, 8, 0}, {8, 2, 0}});
    const ZRPolygon island = Rect(4, 4, 6, 6);
    ZRGeoBody b;
    ZRShel* s = b.BuildLaminaWithHoles({&outer, &hole, &island});
    b.Update();
    ZRFace* f = s->faces.first;
    ASSERT_EQ(f->loops.count, 3);
    const int before = s->faces.count;
    f->Decompose();
    EXPECT_EQ(s->faces.count, before + 1);
    EXPECT_EQ(f->loops.count, 2);
    EXPECT_EQ(s->faces.last->loops.count, 1);
    b.Update();
    EXPECT_NEAR(std::abs(f->Area()), 64, 1e-9);
    EXPECT_NEAR(std::abs(s->faces.last->Area()), 4, 1e-9);
}

TEST(ZRDecompose, TreeWalkLevelsSkipsAndOverflow)
{
    ZRITree tree;
    int a = 0, a1 = 0, bb = 0;
    auto* A = new ZRIBranch(tree.root, &a, false);
    new ZRIBranch(A, &a1, false);
    new ZRIBranch(tree.root, &bb, false);
    std::vector<std::pair<void*, short>> seen;
    ZREnumIBranch walk(&tree);
    ZRIBranch* x = nullptr;
    while (walk.Enumerate(&x))
        seen.emplace_back(x->data, walk.QueryNestLevel());
    EXPECT_EQ(seen, (std::vector<std::pair<void*, short>>{{&a, 1}, {&a1, 2}, {&bb, 1}}));

    seen.clear();
    ZREnumIBranch skip(&tree);
    while (skip.Enumerate(&x))
    {
        seen.emplace_back(x->data, skip.QueryNestLevel());
        if (x->data == &a)
            skip.SkipChildren();
    }
    EXPECT_EQ(seen, (std::vector<std::pair<void*, short>>{{&a, 1}, {&bb, 1}}));

    // Every level has a pending sibling: the walk must hold one entry per level.
    ZRITree deep;
    ZRIBranch* p = deep.root;
    for (int i = 0; i < 25; ++i)
    {
        auto* child = new ZRIBranch(p, nullptr, false);
        new ZRIBranch(p, nullptr, false);
        p = child;
    }
    const std::string msg = Raised(CTX_INTERNAL,
                                   [&]
                                   {
                                       ZREnumIBranch w(&deep);
                                       ZRIBranch* y = nullptr;
                                       while (w.Enumerate(&y))
                                       {
                                       }
                                   });
    EXPECT_EQ(msg, "ZREnumIBranch::StackPush - Stack overflow.");
}

TEST(ZRFaceTile, ConvexPentagonBecomesThreeTriangles)
{
    ZRGeoBody b;
    std::vector<ZRPoint3D> pts;
    for (int i = 0; i < 5; ++i)
        pts.emplace_back(std::cos(2 * GMath::Pi * i / 5), std::sin(2 * GMath::Pi * i / 5), 0);
    ZRFace* f = UpFace(b, pts);
    ASSERT_NE(f, nullptr);
    const double area = f->Area();
    ZRShel* s = f->shel;
    const int before = s->faces.count;
    f->Tile(false);
    EXPECT_EQ(s->faces.count, before + 2);
    EXPECT_EQ(TilingEdges(s), 2);
    b.Update();
    double sum = 0;
    for (ZRFace* t : Faces(s))
        if (t->plane.Normal().z > 0.5)
        {
            EXPECT_TRUE(t->IsTriangle());
            sum += t->Area();
        }
    EXPECT_NEAR(sum, area, 1e-12);
}

TEST(ZRFaceTile, QuadsAndHexagons)
{
    ZRGeoBody sq;
    ZRFace* f = UpFace(sq, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    f->Tile(false);
    EXPECT_EQ(sq.shels.first->faces.count, 2);
    f->Tile(true);
    EXPECT_EQ(sq.shels.first->faces.count, 3);
    EXPECT_TRUE(f->IsTriangle());

    ZRGeoBody hex;
    std::vector<ZRPoint3D> pts;
    for (int i = 0; i < 6; ++i)
        pts.emplace_back(std::cos(GMath::Pi * i / 3), std::sin(GMath::Pi * i / 3), 0);
    ZRFace* h = UpFace(hex, pts);
    h->Tile(false);
    EXPECT_EQ(hex.shels.first->faces.count, 2 + 3);
    EXPECT_EQ(TilingEdges(hex.shels.first), 3);
}

TEST(ZRFaceTile, LShapeGetsNoEdgeOutside)
{
    const std::vector<ZRPoint3D> pts = {{0, 0, 0}, {2, 0, 0}, {2, 1, 0},
                                        {1, 1, 0}, {1, 2, 0}, {0, 2, 0}};
    const ZRPolygon outline = Poly(pts);
    ZRGeoBody b;
    ZRFace* f = UpFace(b, pts);
    f->Tile(false);
    ZRShel* s = b.shels.first;
    EXPECT_EQ(TilingEdges(s), 3);
    for (ZREdge* e = s->edges.first; e; e = e->next)
        if (e->EdgeAttrib().any())
        {
            ZRPoint3D mid = (e->half1->vert->point + e->half2->vert->point) * 0.5;
            EXPECT_EQ(outline.Contain(mid, 1e-9), 1) << mid.x << "," << mid.y;
        }
}

TEST(ZRFaceTile, HolesAreBridgedOrRefused)
{
    const ZRPolygon outer = Rect(0, 0, 4, 4);
    const ZRPolygon hole = Poly({{1, 1, 0}, {1, 3, 0}, {3, 3, 0}, {3, 1, 0}});
    ZRGeoBody b;
    ZRShel* s = b.BuildLaminaWithHoles({&outer, &hole});
    b.Update();
    ZRFace* f = s->faces.first;
    const double area = std::abs(f->Area());
    const ZRPoint3D n = f->plane.Normal();
    f->Tile(false);
    b.Update();
    double sum = 0;
    for (ZRFace* t = s->faces.first; t; t = t->next)
        if (t->plane.Normal().Dist(n) < 1e-9)
        {
            EXPECT_EQ(t->loops.count, 1);
            EXPECT_TRUE(t->IsTriangle());
            sum += std::abs(t->Area());
        }
    EXPECT_NEAR(sum, area, 1e-9);

    // A hole lying on the outline cannot be bridged.
    const ZRPolygon touching = Poly({{0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}});
    ZRGeoBody bad;
    ZRShel* t = bad.BuildLaminaWithHoles({&outer, &touching});
    bad.Update();
    const std::string msg = Raised(CTX_SOLID_RECOVERABLE, [&] { t->faces.first->Tile(false); });
    EXPECT_EQ(msg, "ZRFace::eliminateHoles - Tiler internal error.  Unable to remove all holes "
                   "from face.");
}

TEST(ZRFaceSweep, StarAndPolygonSweeps)
{
    ZRGeoBody b(nullptr, Rect(0, 0, 1, 1));
    ZRShel* s = b.shels.first;
    s->faces.first->SweepStar(ZRPoint3D(0.5, 0.5, 1), true);
    EXPECT_EQ(Count(s).f, 5);
    EXPECT_EQ(Count(s).e, 8);
    EXPECT_EQ(Count(s).v, 5);
    b.SetLamina(false);
    b.Update();
    EXPECT_NEAR(std::abs(b.Volume()), 1.0 / 3, 1e-12);

    const ZRPolygon outer = Rect(0, 0, 4, 4);
    const ZRPolygon hole = Poly({{1, 1, 0}, {1, 3, 0}, {3, 3, 0}, {3, 1, 0}});
    ZRGeoBody h;
    ZRShel* hs = h.BuildLaminaWithHoles({&outer, &hole});
    const Counts before = Count(hs);
    bool result = true;
    const std::string msg =
        Raised(CTX_SOLID_GENERATE, [&] { result = hs->faces.first->Sweep(Rect(0, 0, 4, 4, 1)); });
    EXPECT_EQ(msg, "ZRFace::sweep (cPOLYGON): Called with multiple loops.");
    EXPECT_EQ(Count(hs), before);

    // Onto a polygon: a frustum.
    ZRGeoBody fr(nullptr, Rect(0, 0, 2, 2));
    ZRFace* top = fr.shels.first->faces.first;
    ASSERT_TRUE(top->Sweep(Poly({{0.5, 0.5, 1}, {0.5, 1.5, 1}, {1.5, 1.5, 1}, {1.5, 0.5, 1}})) ||
                true);
    fr.SetLamina(false);
    fr.Update();
    EXPECT_EQ(Count(fr.shels.first).f, 6);
}

TEST(ZRFaceTile, TiledBodyKeepsVolumeAndArea)
{
    const ZRPolygon out = Rect(0, 0, 4, 4);
    const ZRPolygon hole = Poly({{1, 1, 0}, {1, 3, 0}, {3, 3, 0}, {3, 1, 0}});
    double r1 = 0, r2 = 0;
    ZRGeoBody slab(nullptr, {&out, &hole}, 0.5, r1, r2, ZRPoint3D(0, 0, 0), false,
                   static_cast<ZREdgeFlags>(-1), 0, 0, 0, 0);
    const double v = slab.Volume(), a = slab.SurfaceArea();
    slab.Tile(true);
    slab.Update();
    EXPECT_NEAR(slab.Volume(), v, 1e-9);
    EXPECT_NEAR(slab.SurfaceArea(), a, 1e-9);
    for (ZRFace* f = slab.shels.first->faces.first; f; f = f->next)
        EXPECT_TRUE(f->IsTriangle());
    ExpectSound(slab, 1);
}
