// Scope: arc entities: the closed rule of the full-turn constant, the arc tessellation, arcs
// from two points and an angle, three points and a centre, degenerate input and the stream
// form.
#include "GeoStreamSupport.h"

#include "GMath.h"
#include "ZRGeoArc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
TEST(ZRGeoArc, AddArcClosesOnlyPastTheFullTurnConstant)
{
    ZRGeoArc arc;
    arc.AddArc(ZRPoint3D(), 1.0, 0.0, 2 * GMath::Pi);
    arc.AddArc(ZRPoint3D(), 1.0, 0.0, 2 * GMath::Pi + 0.003);
    EXPECT_FALSE(arc.LineList().Front().IsClosed());
    EXPECT_TRUE(arc.LineList().Back().IsClosed());
    // The constructor takes the closed flag as given.
    ZRGeoArc given(nullptr, nullptr, 1.0, 0.0, 1.0, true, nullptr);
    EXPECT_TRUE(given.LineList().Front().IsClosed());
}

TEST(ZRGeoArc, QuarterOf19Points)
{
    bool ok = true;
    ZRGeoArc arc(nullptr, nullptr, 2.0, 0.0, GMath::Halfpi, false, &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(arc.LineList().GetCount(), 1u);
    const ZRPolyLine3D& p = arc.LineList().Front();
    ASSERT_EQ(p.Count(), 19);
    EXPECT_NEAR(p[0].x, 2, 1e-12);
    EXPECT_NEAR(p[0].y, 0, 1e-12);
    EXPECT_NEAR(p[18].x, 0, 1e-12);
    EXPECT_NEAR(p[18].y, 2, 1e-12);
    for (int k = 0; k < 19; ++k)
        EXPECT_NEAR(std::atan2(p[k].y, p[k].x), k * GMath::Halfpi / 18, 1e-12) << k;

    for (auto [r, s, e] :
         {std::tuple{0.0, 0.0, 1.0}, std::tuple{-1.0, 0.0, 1.0}, std::tuple{1.0, 0.5, 0.5}})
    {
        ok = true;
        ZRGeoArc none(nullptr, nullptr, r, s, e, false, &ok);
        EXPECT_FALSE(ok);
        EXPECT_TRUE(none.LineList().IsEmpty());
    }
}

TEST(ZRGeoArc, FromTwoPointsAndAnAngle)
{
    ZRPoint3D p(0, 0, 0), q(2, 0, 0);
    const ZRAngle right = ZRAngle().SetDeg(90, false);
    bool ok = true;
    ZRGeoArc left(nullptr, &p, &q, right, 1, &ok);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(left.GetRadius(), std::sqrt(2.0), 1e-12);
    // Side 1: the centre left of the chord, side -1 its mirror image, others the origin.
    const ZRPoint3D c1 = left.GetCenter(p, q, right, 1);
    const ZRPoint3D c2 = left.GetCenter(p, q, right, -1);
    EXPECT_NEAR(c1.x, 1, 1e-12);
    EXPECT_NEAR(c1.y, 1, 1e-12);
    EXPECT_NEAR(c2.x, 1, 1e-12);
    EXPECT_NEAR(c2.y, -1, 1e-12);
    EXPECT_EQ(left.GetCenter(p, q, right, 0), ZRPoint3D(0, 0, 0));
    // The arc runs a quarter turn, open.
    EXPECT_NEAR(left.GetEndAngle() - left.GetStartAngle(), GMath::Halfpi, 1e-12);
    EXPECT_FALSE(left.LineList().Front().IsClosed());
    EXPECT_EQ(left.LineList().Front().Count(), 19);

    ok = true;
    ZRGeoArc same(nullptr, &p, &p, right, 1, &ok);
    EXPECT_FALSE(ok);
}

TEST(ZRGeoArc, ThroughThreePointsAndAboutACentre)
{
    const ZRPoint3D pts[3] = {{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}};
    bool ok = true;
    ZRGeoArc half(nullptr, pts, true, &ok);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(half.GetRadius(), 1, 1e-12);
    EXPECT_NEAR(half.GetStartAngle(), 0, 1e-12);
    EXPECT_NEAR(half.GetEndAngle(), GMath::Pi, 1e-12);
    EXPECT_FALSE(half.LineList().Front().IsClosed());

    const ZRPoint3D line[3] = {{0, 0, 0}, {1, 1, 0}, {2, 2, 0}};
    ok = true;
    ZRGeoArc none(nullptr, line, false, &ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(none.LineList().IsEmpty());

    // About a centre: from the first point a quarter turn towards the second.
    const ZRPoint3D centre(5, 5, 0);
    const ZRPoint3D ends[2] = {{5, 8, 0}, {2, 5, 0}};
    ok = true;
    ZRGeoArc quarter(nullptr, &centre, ends, ZRPoint3D(0, 0, 1), &ok);
    EXPECT_TRUE(ok);
    EXPECT_NEAR(quarter.GetRadius(), 3, 1e-12);
    EXPECT_NEAR(quarter.GetEndAngle(), GMath::Halfpi, 1e-12);
    EXPECT_NEAR(quarter.LineList().Front()[0].x, 3, 1e-12); // starts on the x axis
    const ZRPoint3D inline_[2] = {{5, 8, 0}, {5, 11, 0}};
    ok = true;
    ZRGeoArc bad(nullptr, &centre, inline_, ZRPoint3D(0, 0, 1), &ok);
    EXPECT_FALSE(ok);
}

TEST(ZRGeoArc, StreamKeepsRadiusAndAngles)
{
    ZRGeoArc arc(nullptr, nullptr, 2.0, 0.5, 0.5 + 6.3, false, nullptr);
    zr::test::GeoStreamFile file;
    EXPECT_EQ(file.Store(arc).size(), 12u + 24);
    ZRGeoArc back;
    file.Load(back);
    EXPECT_EQ(back.GetRadius(), 2.0);
    EXPECT_EQ(back.GetStartAngle(), 0.5);
    EXPECT_EQ(back.GetEndAngle(), 0.5 + 6.3);
    // Read back a sweep beyond the full turn is closed.
    EXPECT_TRUE(back.LineList().Front().IsClosed());
    EXPECT_EQ(back.GetSize() - static_cast<int>(sizeof(ZRGeoArc)),
              2 * back.LineList().Front().Size());
}
} // namespace
