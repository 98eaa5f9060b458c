// Solid bodies: the box, lamina, prism, section-stack, slab and revolution builders, their
// guards, copies, transforms, flags and edge picking, checked against exact volumes.
#include "BodyFixture.h"

#include "GMath.h"
#include "ZRAngle.h"
#include "ZRCube.h"
#include "ZRModmat.h"

#include <cmath>
#include <random>
#include <stdexcept>

using namespace solidtest;

namespace
{
ZRGeoBody* Box(double x0, double y0, double z0, double x1, double y1, double z1)
{
    auto* b = new ZRGeoBody;
    b->BuildSolid(ZRCube(ZRPoint3D(x0, y0, z0), ZRPoint3D(x1, y1, z1)));
    b->Update();
    return b;
}

std::vector<ZRPoint3D> RegularPolygon(int n, double r)
{
    std::vector<ZRPoint3D> pts;
    for (int i = 0; i < n; ++i)
        pts.emplace_back(r * std::cos(2 * GMath::Pi * i / n), r * std::sin(2 * GMath::Pi * i / n),
                         0);
    return pts;
}
} // namespace

TEST(ZRGeoBody, BoxHasItsCornersAndLeavesPlanesUntilUpdate)
{
    ZRGeoBody b;
    ASSERT_TRUE(b.BuildSolid(ZRCube(ZRPoint3D(0, 0, 0), ZRPoint3D(1, 2, 3))));
    ASSERT_EQ(b.shels.count, 1);
    ZRShel* s = b.shels.first;
    EXPECT_EQ(s->faces.count, 6);
    EXPECT_EQ(s->edges.count, 12);
    EXPECT_EQ(s->verts.count, 8);
    ZRPoint3D c[8];
    ZRCube(ZRPoint3D(0, 0, 0), ZRPoint3D(1, 2, 3)).Points(c);
    int k = 0;
    for (ZRVert* v = s->verts.first; v; v = v->next, ++k)
    {
        bool found = false;
        for (const ZRPoint3D& p : c)
            found = found || p.Dist(v->point) < 1e-12;
        EXPECT_TRUE(found) << k;
    }
    EXPECT_TRUE(b.shels.first->faces.first->plane.Normal().LengthSqr() == 0);
    EXPECT_FALSE(b.Extents().IsSet() && b.Extents().SizeZ() == 3);
    b.Update();
    EXPECT_NEAR(b.Volume(), 6, 1e-12);
    EXPECT_NEAR(b.SurfaceArea(), 22, 1e-12);
    ZRPoint3D g;
    ASSERT_TRUE(b.Centroid(g));
    EXPECT_LT(g.Dist(ZRPoint3D(0.5, 1, 1.5)), 1e-12);
    EXPECT_NEAR(b.Extents().SizeZ(), 3, 1e-12);
    ExpectSound(b);
}

TEST(ZRGeoBody, PrismIsPositiveWhicheverWayItsProfileRuns)
{
    std::vector<ZRPoint3D> pts = RegularPolygon(7, 2);
    const double area = 0.5 * 7 * 4 * std::sin(2 * GMath::Pi / 7);
    for (bool reversed : {false, true})
    {
        std::vector<ZRPoint3D> p = pts;
        if (reversed)
            std::reverse(p.begin(), p.end());
        for (double len : {2.5, -2.5})
        {
            ZRGeoBody b;
            ASSERT_TRUE(b.BuildSolid(p.data(), 7, len, ZRPoint3D(0, 0, 0), ZRPoint3D(0, 0, 1)));
            EXPECT_NEAR(b.Volume(), area * 2.5, 1e-9) << reversed << len;
            ExpectSound(b);
            EXPECT_FALSE(b.IsLamina());
        }
    }
}

TEST(ZRGeoBody, BuildersGiveNullForDegenerateInput)
{
    ZRGeoBody b;
    const ZRPoint3D two[2] = {{0, 0, 0}, {1, 0, 0}};
    const ZRPoint3D three[3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    EXPECT_EQ(b.BuildSolid(two, 2, 1, ZRPoint3D(), ZRPoint3D(0, 0, 1)), nullptr);
    EXPECT_EQ(b.BuildSolid(three, 3, 1, ZRPoint3D(), ZRPoint3D(0, 0, 0)), nullptr);
    EXPECT_EQ(b.BuildLamina(Poly({{0, 0, 0}, {1, 0, 0}})), nullptr);
    EXPECT_EQ(b.BuildWire(ZRPolygon()), nullptr);
    EXPECT_EQ(b.BuildLaminaWithHoles({}), nullptr);
    double h[1] = {0};
    EXPECT_EQ(b.BuildSolid(nullptr, {}, h, ZRPoint3D(), ZRPoint3D(0, 0, 1), false, ZREdgeInvisible),
              nullptr);
    EXPECT_EQ(b.BuildSolid(nullptr, std::vector<const ZRPolygon*>{}, 1.0, ZRPoint3D(0, 0, 1), false,
                           ZREdgeInvisible),
              nullptr);
    EXPECT_EQ(b.CombineLamina(), nullptr);
    EXPECT_EQ(b.shels.count, 0);
}

TEST(ZRGeoBody, LaminaIsTwoFacedAndNotASingleFaceBody)
{
    ZRGeoBody lam(nullptr, Rect(0, 0, 2, 1));
    ASSERT_EQ(lam.shels.count, 1);
    EXPECT_EQ(lam.shels.first->faces.count, 2);
    EXPECT_TRUE(lam.IsLamina());
    EXPECT_TRUE(lam.IsTwoSided());
    EXPECT_FALSE(lam.IsSingleFaceBody());
    EXPECT_NEAR(std::abs(lam.shels.first->faces.first->Area()), 2, 1e-12);
    ZRPoint3D g(7, 7, 7);
    EXPECT_FALSE(lam.Centroid(g));
    EXPECT_EQ(g, ZRPoint3D(7, 7, 7));

    ZRGeoBody single;
    single.BuildSingleFaceBody(Rect(0, 0, 1, 1));
    EXPECT_TRUE(single.IsSingleFaceBody());
    EXPECT_TRUE(single.IsTwoSided());
    EXPECT_EQ(single.shels.first->edges.count, 4);
}

TEST(ZRGeoBody, SectionStackVolumesAndTheZeroHeightSheet)
{
    // Two equal squares at heights 0 and 2: a 3 x 3 x 2 block.
    const ZRPolygon s0 = Rect(0, 0, 3, 3), s1 = Rect(0, 0, 3, 3);
    double heights[2] = {0, 2};
    double top = 0, bottom = 0;
    ZRGeoBody stack(nullptr, {&s0, &s1}, heights, ZRPoint3D(), top, bottom, ZRPoint3D(0, 0, 1),
                    false, static_cast<ZREdgeFlags>(-1), 0, 0, 0, 0, true);
    EXPECT_NEAR(stack.Volume(), 18, 1e-9);
    ExpectSound(stack);
    EXPECT_FALSE(stack.IsLamina());

    // With a hole (running the other way) and a second height of 0: only the sheet.
    const ZRPolygon hole = Poly({{1, 1, 0}, {1, 2, 0}, {2, 2, 0}, {2, 1, 0}});
    double flat[2] = {0, 0};
    double r1 = 0.5, r2 = 0.5;
    ZRGeoBody sheet(nullptr, {&s0, &s1}, {&hole}, flat, r1, r2, ZRPoint3D(0, 0, 1), false,
                    static_cast<ZREdgeFlags>(-1), 0, 0, 0, 0, true);
    EXPECT_TRUE(sheet.IsLamina());
    EXPECT_EQ(sheet.TopCap(), nullptr);
    EXPECT_EQ(sheet.BottomCap(), nullptr);
    EXPECT_EQ(r1, 0.5);
    EXPECT_EQ(r2, 0.5);
    EXPECT_EQ(sheet.shels.first->faces.count, 2);
    EXPECT_EQ(sheet.shels.first->faces.first->loops.count, 2);

    // The same with a height: a block with a square shaft, 2 * (9 - 1). Sections with holes
    // stand at their own coordinates.
    double tall[2] = {0, 2};
    const ZRPolygon s1up = Rect(0, 0, 3, 3, 2);
    ZRGeoBody shaft(nullptr, {&s0, &s1up}, {&hole}, tall, r1, r2, ZRPoint3D(0, 0, 1), false,
                    static_cast<ZREdgeFlags>(-1), 0, 0, 0, 0, true);
    EXPECT_NEAR(shaft.Volume(), 16, 1e-9);
    ExpectSound(shaft, 1);
}

TEST(ZRGeoBody, SlabOfOutlineWithHole)
{
    const ZRPolygon out = Rect(0, 0, 4, 4);
    const ZRPolygon hole = Poly({{1, 1, 0}, {1, 3, 0}, {3, 3, 0}, {3, 1, 0}});
    double r1 = 0, r2 = 0;
    ZRGeoBody slab(nullptr, {&out, &hole}, 0.5, r1, r2, ZRPoint3D(0, 0, 0), false, ZREdgeProfile, 0,
                   0, 0, 0);
    EXPECT_NEAR(slab.Volume(), 0.5 * 12, 1e-9);
    ExpectSound(slab, 1);
    for (ZREdge* e = slab.shels.first->edges.first; e; e = e->next)
        EXPECT_EQ(e->EdgeAttrib().to_ulong(), 1ul << ZREdgeProfile);

    ZRGeoBody flat(nullptr, {&out, &hole}, 0.0, r1, r2, ZRPoint3D(0, 0, 0), false,
                   static_cast<ZREdgeFlags>(-1), 0, 0, 0, 0);
    EXPECT_TRUE(flat.IsLamina());
    EXPECT_EQ(flat.TopCap(), nullptr);
}

TEST(ZRGeoBody, RevolvedRectangleHasTheExactPolygonalVolume)
{
    // The rectangle r1..r2 x 0..h in the XZ plane about the Z axis in n steps.
    const double r1 = 1, r2 = 2.5, h = 1.5;
    for (int n : {3, 8, 24})
    {
        ZRGeoBody b(nullptr, RectXZ(r1, 0, r2, h), ZRPoint3D(), ZRPoint3D(0, 0, 1),
                    ZRPoint3D(1, 0, 0), n, 360, 0, 0);
        const double exact = n / 2.0 * std::sin(2 * GMath::Pi / n) * (r2 * r2 - r1 * r1) * h;
        EXPECT_LT(Rel(b.Volume(), exact), 1e-9) << n;
        ExpectSound(b, 1);
        // Glued: no cap faces remain, only the n x 4 side faces.
        EXPECT_EQ(b.shels.first->faces.count, 4 * n) << n;
        EXPECT_FALSE(b.IsLamina());
    }
    // By -360 degrees the profile is reversed: the same solid.
    ZRGeoBody neg(nullptr, RectXZ(r1, 0, r2, h), ZRPoint3D(), ZRPoint3D(0, 0, 1),
                  ZRPoint3D(1, 0, 0), 8, -360, 0, 0);
    EXPECT_LT(Rel(neg.Volume(), 4 * std::sin(GMath::Pi / 4) * (r2 * r2 - r1 * r1) * h), 1e-9);
    ExpectSound(neg, 1);
    // A quarter turn keeps both caps.
    ZRGeoBody quarter(nullptr, RectXZ(r1, 0, r2, h), ZRPoint3D(), ZRPoint3D(0, 0, 1),
                      ZRPoint3D(1, 0, 0), 8, 90, 0, 0);
    EXPECT_EQ(quarter.shels.first->faces.count, 2 + 4 * 2);
    EXPECT_GT(quarter.Volume(), 0);
    ExpectSound(quarter);
}

TEST(ZRGeoBody, VolumeIsUnchangedByRigidMotionsAndMirroring)
{
    std::mt19937 rng(43);
    std::uniform_real_distribution<double> u(-1, 1);
    std::vector<ZRPoint3D> pts = RegularPolygon(5, 1.5);
    pts[2] = ZRPoint3D(0.2, 0.3, 0); // a reflex corner
    ZRGeoBody b;
    b.BuildSolid(pts.data(), 5, 2, ZRPoint3D(), ZRPoint3D(0, 0, 1));
    const double v0 = b.Volume();
    ASSERT_GT(v0, 0);
    for (int i = 0; i < 20; ++i)
    {
        ZRModmat m;
        m.Rotate(ZRPoint3D(u(rng), u(rng), u(rng) + 2), ZRAngle(3 * u(rng)), false);
        m.Translate(ZRPoint3D(10 * u(rng), 10 * u(rng), 10 * u(rng)), true);
        b.XForm(m, false);
        b.Update();
        EXPECT_LT(Rel(b.Volume(), v0), 1e-9);
    }
    ZRModmat id;
    b.Mirror(ZRPlane(0, 0, 1, -0.25), id, 0);
    EXPECT_LT(Rel(b.Volume(), v0), 1e-9);
    ExpectSound(b);
    EXPECT_FALSE(b.IsGenerated());
}

TEST(ZRGeoBody, StretchMovesOnlyTheFrontSide)
{
    std::unique_ptr<ZRGeoBody> b(Box(0, 0, 0, 1, 1, 1));
    ZRModmat id;
    b->Stretch(ZRPlane(1, 0, 0, -0.5), ZRPoint3D(2, 0, 0), id);
    EXPECT_NEAR(b->Volume(), 3, 1e-12);
    ExpectSound(*b);
}

TEST(ZRGeoBody, PickEdgeEitherOrderAndTolerance)
{
    std::unique_ptr<ZRGeoBody> b(Box(0, 0, 0, 1, 1, 1));
    ZREdge* e = b->PickEdge(ZRPoint3D(0, 0, 0), ZRPoint3D(1, 0, 0));
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(b->PickEdge(ZRPoint3D(1, 0, 0), ZRPoint3D(0, 0, 0)), e);
    EXPECT_EQ(b->PickEdge(ZRPoint3D(0, 0, 5e-8), ZRPoint3D(1, 0, 0)), e);
    EXPECT_EQ(b->PickEdge(ZRPoint3D(0, 0, 2e-7), ZRPoint3D(1, 0, 0)), nullptr);
    EXPECT_EQ(b->PickEdge(ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1)), nullptr);
}

TEST(ZRGeoBody, FlipUsrFlagsBit16ChangesNothing)
{
    std::unique_ptr<ZRGeoBody> b(Box(0, 0, 0, 1, 1, 1));
    b->FlipUsrFlags(3, true);
    try
    {
        b->FlipUsrFlags(16, false);
        FAIL();
    }
    catch (const std::out_of_range& e)
    {
        EXPECT_STREQ(e.what(), "invalid bitset<16> position");
    }
    for (ZRFace* f = b->shels.first->faces.first; f; f = f->next)
        EXPECT_TRUE(f->UsrFlag(3));
}

TEST(ZRGeoBody, CopyIsDeepAndEntityFlagsCarryTheBodyState)
{
    std::unique_ptr<ZRGeoBody> b(Box(0, 0, 0, 1, 2, 3));
    std::unique_ptr<ZRGeoBase> c(b->Duplicate(nullptr, true));
    auto* copy = dynamic_cast<ZRGeoBody*>(c.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_NEAR(copy->Volume(), 6, 1e-12);
    EXPECT_NE(copy->shels.first, b->shels.first);
    EXPECT_EQ(copy->TopCap(), nullptr);
    b->XForm(ZRModmat().Scale(2, 1, 1, false), false);
    b->Update();
    EXPECT_NEAR(copy->Volume(), 6, 1e-12);
    EXPECT_NEAR(b->Volume(), 12, 1e-12);
    EXPECT_TRUE(b->Flag(ZRGeoBase::FlagDirty));
    b->SetLamina(true);
    EXPECT_TRUE(b->Flag(ZRGeoBody::FlagLamina));
    b->SetGenerated(true);
    EXPECT_TRUE(b->Flag(ZRGeoBase::FlagGenerated));
}

TEST(ZRGeoBody, IslandInAHoleBecomesASheetOfItsOwn)
{
    const ZRPolygon outer = Rect(0, 0, 10, 10);
    const ZRPolygon hole = Poly({{2, 2, 0}, {2, 8, 0}, {8, 8, 0}, {8, 2, 0}});
    const ZRPolygon island = Rect(4, 4, 6, 6);
    ZRGeoBody b;
    b.BuildLaminaMultipleShels({&island, &hole, &outer});
    b.Update();
    ASSERT_EQ(b.shels.count, 2);
    EXPECT_NEAR(std::abs(b.shels.first->faces.first->Area()), 64, 1e-9);
    EXPECT_EQ(b.shels.first->faces.first->loops.count, 2);
    EXPECT_NEAR(std::abs(b.shels.last->faces.first->Area()), 4, 1e-9);
}
