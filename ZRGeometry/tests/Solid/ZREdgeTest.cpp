// Edges: attributes, and the chamfer and fillet bevels of one edge of a box.
#include "SolidFixture.h"

#include "GMath.h"
#include "ZRAngle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

using namespace solidtest;

namespace
{
// The box of side 10 at the origin and its edge along x at y = 0, z = 10 (top front).
struct BoxEdge
{
    zr::ShellOwner body;
    ZRShel* s = BuildBox(body, 0, 0, 0, 10);
    ZREdge* e = EdgeBetween(s, ZRPoint3D(0, 0, 10), ZRPoint3D(10, 0, 10));

    // The angle in degrees between the bevel face and the face with normal n.
    double AngleTo(const ZRFace* bevel, const ZRPoint3D& n) const
    {
        return 180.0 - std::acos(bevel->plane.Normal() * n) * 180.0 / M_PI;
    }
};

ZRFace* FaceWithNormalNear(ZRShel* s, const ZRPoint3D& n)
{
    for (ZRFace* f = s->faces.first; f; f = f->next)
        if (f->plane.Normal().Dist(n) < 1e-9)
            return f;
    return nullptr;
}
} // namespace

TEST(ZREdge, ChamferMakesFortyFiveDegreeFace)
{
    BoxEdge box;
    ASSERT_NE(box.e, nullptr);
    EXPECT_TRUE(box.e->Chamfer(1, 1, false));
    EXPECT_EQ(Count(box.s), (Counts{10, 15, 7, 7}));
    EXPECT_TRUE(box.s->IsTopologicallyValid());
    EXPECT_TRUE(box.body.IsDirty());
    box.s->UpdatePlanes();
    const double r = std::sqrt(0.5);
    ZRFace* bevel = FaceWithNormalNear(box.s, ZRPoint3D(0, -r, r));
    ASSERT_NE(bevel, nullptr);
    EXPECT_TRUE(bevel->IsQuadrilateral());
    EXPECT_NEAR(box.AngleTo(bevel, ZRPoint3D(0, 0, 1)), 135.0, 1e-9);
    EXPECT_NEAR(box.AngleTo(bevel, ZRPoint3D(0, -1, 0)), 135.0, 1e-9);
    EXPECT_NE(box.s->FindVert(ZRPoint3D(0, 1, 10)), nullptr);
    EXPECT_NE(box.s->FindVert(ZRPoint3D(10, 0, 9)), nullptr);
}

TEST(ZREdge, FilletCutsBothFacesAtTangentDistance)
{
    BoxEdge box;
    const double r = 2.0;
    ZREdge* out = nullptr;
    EXPECT_TRUE(box.e->Fillet(r, 2, &out, false));
    const double d = r * (1.0 - std::tan(M_PI / 8));
    EXPECT_NEAR(d, 0.5858 * r, 1e-4 * r);
    ASSERT_NE(out, nullptr);
    EXPECT_TRUE(out->IsEdgeProfile());
    EXPECT_NE(box.s->FindVert(ZRPoint3D(0, d, 10)), nullptr);
    EXPECT_NE(box.s->FindVert(ZRPoint3D(0, 0, 10 - d)), nullptr);
    EXPECT_EQ(Count(box.s), (Counts{10, 15, 7, 7}));
    EXPECT_TRUE(box.s->IsTopologicallyValid());
}

TEST(ZREdge, FailedBevelLeavesBodyUnchanged)
{
    BoxEdge box;
    const Counts before = Count(box.s);
    // With one facet the second cut falls on the edge's end.
    EXPECT_FALSE(box.e->Fillet(2.0, 1, nullptr, false));
    EXPECT_EQ(Count(box.s), before);
    EXPECT_FALSE(box.body.IsDirty());
    // A cut wider than the face does not fit either.
    EXPECT_FALSE(box.e->Chamfer(1, 11, false));
    EXPECT_EQ(Count(box.s), before);
    EXPECT_TRUE(box.s->IsTopologicallyValid());

    // An end vertex with only two half-edges refuses the bevel.
    ZRVert* w = nullptr;
    box.s->mev(box.e, nullptr, ZRPoint3D(5, 0, 10), &w);
    const Counts split = Count(box.s);
    ZREdge* half = EdgeBetween(box.s, ZRPoint3D(0, 0, 10), ZRPoint3D(5, 0, 10));
    ASSERT_NE(half, nullptr);
    EXPECT_FALSE(half->Chamfer(1, 1, false));
    EXPECT_EQ(Count(box.s), split);
}

TEST(ZREdge, CheckDistOnRightAngle)
{
    BoxEdge box;
    EXPECT_EQ(box.e->CheckDist(10, 1, 1), 16);
    EXPECT_EQ(box.e->CheckDist(10, 20, 1), 20);
    EXPECT_EQ(box.e->CheckDist(10, 10000, 1), 10000);
    EXPECT_EQ(box.e->CheckDist(1, 1, 0), 10000);
}

TEST(ZREdge, LineLengthAndContain)
{
    BoxEdge box;
    EXPECT_NEAR(box.e->Length(), 10.0, 1e-12);
    ZRCube ext;
    box.e->CalcExtents(ext);
    EXPECT_NEAR(ext.SizeX(), 10.0, 1e-12);
    EXPECT_EQ(box.e->Contain(box.e->half1->vert->point, 1e-9), 1);
    EXPECT_EQ(box.e->Contain(box.e->half2->vert->point, 1e-9), 2);
    ZREdge bare;
    EXPECT_EQ(bare.Length(), 0.0);
    EXPECT_EQ(bare.Contain(ZRPoint3D(), 1e-9), -2);
}

TEST(ZREdge, AttributeSettersKeepOneAttribute)
{
    zr::ShellOwner body;
    ZRShel* s = BuildBox(body, 0, 0, 0, 1);
    ZREdge* e = s->edges.first;
    e->SetEdgeInvisible();
    e->FlipEdgeAttrib(ZREdgeProfile);
    EXPECT_TRUE(e->IsEdgeInvisible());
    EXPECT_TRUE(e->IsEdgeProfile());
    EXPECT_FALSE(e->IsEdgeHard());
    e->SetEdgeProfile();
    EXPECT_FALSE(e->IsEdgeInvisible());
    EXPECT_TRUE(e->IsEdgeProfile());
    e->SetEdgeAttrib(-1);
    EXPECT_EQ(e->EdgeAttrib().to_ulong(), 0u);
    e->SetEdgeOnEdge();
    EXPECT_THROW(e->SetEdgeAttrib(32), std::out_of_range);
    // The setter has cleared the set before it raised.
    EXPECT_EQ(e->EdgeAttrib().to_ulong(), 0u);
}
