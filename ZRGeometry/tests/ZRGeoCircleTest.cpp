// Scope: circle entities: the full-circle tessellation, the circle through three points,
// degenerate input, split pieces, extents, and the stream form that rebuilds the circle from
// its radius.
#include "GeoStreamSupport.h"

#include "GMath.h"
#include "ZRGeoCircle.h"
#include "ZRGeoLine.h"
#include "ZRModmat.h"
#include "ZRPlane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
TEST(ZRGeoCircle, FullCircleOf37Points)
{
    bool ok = true;
    ZRGeoCircle circle(nullptr, nullptr, 2.0, 0, 0, true, &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(circle.LineList().GetCount(), 1u);
    const ZRPolyLine3D& p = circle.LineList().Front();
    ASSERT_EQ(p.Count(), 37);
    EXPECT_TRUE(p.IsClosed());
    for (int k = 0; k < 37; ++k)
    {
        const double a = k * GMath::Pi / 18;
        EXPECT_NEAR(p[k].x, 2 * std::cos(a), 1e-12) << k;
        EXPECT_NEAR(p[k].y, 2 * std::sin(a), 1e-12) << k;
        EXPECT_EQ(p[k].z, 0.0);
    }
    EXPECT_NEAR(circle.CalcExtents().max.x, 2, 1e-12);
    EXPECT_NEAR(circle.CalcExtents().min.y, -2, 1e-12);

    // A radius of 0 or less clears ok and builds all the same.
    ZRGeoCircle flat(nullptr, nullptr, 0.0, 0, 0, false, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(flat.LineList().GetCount(), 1u);
    // Without contents: no polylines, the empty box.
    ZRGeoCircle empty;
    EXPECT_FALSE(empty.CalcExtents().IsSet());
    // AddCircle closes only past the full-turn constant.
    ZRGeoCircle added;
    added.AddCircle(ZRPoint3D(), 1.0, 0, GMath::Twopi);
    added.AddCircle(ZRPoint3D(), 1.0, 0, GMath::Twopi + 0.003);
    EXPECT_FALSE(added.LineList().Front().IsClosed());
    EXPECT_TRUE(added.LineList().Back().IsClosed());
}

TEST(ZRGeoCircle, ThroughThreePoints)
{
    // A circle of radius 5 about (1, 2, 3) in a tilted plane.
    ZRModmat frame;
    ZRPoint3D n(1, 2, 2);
    n.Unitize();
    frame.Set(n, ZRPoint3D(1, 2, 3));
    ZRPoint3D pts[3];
    const double angles[3] = {0.3, 1.9, 4.0};
    for (int i = 0; i < 3; ++i)
        frame.XFormPnt(ZRPoint3D(5 * std::cos(angles[i]), 5 * std::sin(angles[i]), 0), pts[i]);
    const ZRPoint3D c = ZRGeoCircle::GetCenter(pts);
    EXPECT_NEAR(c.x, 1, 1e-12);
    EXPECT_NEAR(c.y, 2, 1e-12);
    EXPECT_NEAR(c.z, 3, 1e-12);
    bool ok = true;
    ZRGeoCircle circle(nullptr, pts, true, &ok);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(circle.GetRadius(), 5, 1e-12);
    EXPECT_EQ(circle.LineList().Front().Count(), 37);

    const ZRPoint3D collinear[3] = {{0, 0, 0}, {1, 1, 1}, {3, 3, 3}};
    const ZRPoint3D coincident[3] = {{1, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    for (const ZRPoint3D* bad : {collinear, coincident})
    {
        ok = true;
        ZRGeoCircle none(nullptr, bad, true, &ok);
        EXPECT_FALSE(ok);
        EXPECT_TRUE(none.LineList().IsEmpty());
    }
}

TEST(ZRGeoCircle, SplitPiecesAreLinesThatKeepTheirPoints)
{
    ZRGeoCircle circle(nullptr, nullptr, 1.0, 0, 0, true, nullptr);
    ZRGeoBase* first = nullptr;
    ZRGeoBase* second = nullptr;
    ASSERT_TRUE(circle.Split(ZRPlane(0, 1, 0, 0), first, second, 0, ZRModmat()));
    std::unique_ptr<ZRGeoBase> a(first), b(second);
    auto* upper = dynamic_cast<ZRGeoLine*>(first);
    auto* lower = dynamic_cast<ZRGeoLine*>(second);
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(lower, nullptr);
    // The upper half: points 0 to 18 (the ends in the plane); the lower half the rest.
    EXPECT_EQ(upper->LineList().Front().Count(), 19);
    EXPECT_GE(upper->CalcExtents().min.y, -1e-12);
    EXPECT_LE(lower->CalcExtents().max.y, 1e-12);

    // Stored and read back, a piece is still the half circle.
    zr::test::GeoStreamFile file;
    file.Write(*upper);
    ZRGeoLine back;
    file.Load(back);
    EXPECT_EQ(back.LineList().Front().Count(), 19);
}

TEST(ZRGeoCircle, ReadingRebuildsTheCircleFromItsRadius)
{
    ZRGeoCircle circle(nullptr, nullptr, 3.0, 0, 0, false, nullptr);
    ZRModmat move;
    move.Translate(10, 0, 0, false);
    EXPECT_TRUE(circle.XForm(move, false));
    EXPECT_NEAR(circle.LineList().Front()[0].x, 13, 1e-12);
    EXPECT_EQ(circle.GetRadius(), 3.0);

    zr::test::GeoStreamFile file;
    const zr::test::Bytes bytes = file.Store(circle);
    EXPECT_EQ(bytes.size(), 12u + 8);
    ZRGeoCircle back;
    file.Load(back);
    EXPECT_EQ(back.GetRadius(), 3.0);
    ASSERT_EQ(back.LineList().GetCount(), 1u);
    EXPECT_NEAR(back.LineList().Front()[0].x, 3, 1e-12);
    EXPECT_TRUE(back.LineList().Front().IsClosed());
    EXPECT_NEAR(back.CalcExtents().min.x, -3, 1e-12);
}
} // namespace
