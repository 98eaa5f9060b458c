// Scope: corner rounding of the multi-element polyline and the cycling of arc elements.
#include "MPolylineTestUtil.h"

#include "ZRArc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ZRMPolylineRoundTestScope
{

using namespace zr::test;

namespace
{
void ExpectNear2(const ZRPoint3D& expected, const ZRPoint3D& actual, double tol = 1e-7)
{
    EXPECT_NEAR(expected.x, actual.x, tol);
    EXPECT_NEAR(expected.y, actual.y, tol);
}

// Every knot of the polyline is passed without a kink from element i into element i + 1.
void ExpectSmoothAt(const ZRMPolyline& p, int i)
{
    const ZRPoint3D out = p.GetTangent(i);
    const ZRPoint3D in = p.GetPrevTangent(i + 1);
    EXPECT_NEAR(-1.0, out.x * in.x + out.y * in.y, 1e-9) << "at knot " << i;
}

ZRMPolyline Square()
{
    return MakePolyline({0, 0, 0}, {{{10, 0, 0}}, {{10, 10, 0}}, {{0, 10, 0}}, {{0, 0, 0}}}, true);
}
} // namespace

TEST(ZRMPolylineRound, CanRound)
{
    ZRMPolyline open = MakePolyline({0, 0, 0}, {{{10, 0, 0}}, {{10, 10, 0}}, {{0, 10, 0}}});
    EXPECT_TRUE(open.CanRound(0));
    EXPECT_TRUE(open.CanRound(1));
    EXPECT_FALSE(open.CanRound(2));
    EXPECT_FALSE(open.CanRound(-2));
    EXPECT_FALSE(open.CanRound(-1));
    ZRMPolyline triangle = MakePolyline({0, 0, 0}, {{{10, 0, 0}}, {{0, 10, 0}}, {{0, 0, 0}}}, true);
    EXPECT_TRUE(triangle.CanRound(-2));
    EXPECT_TRUE(triangle.CanRound(2));
    ZRMPolyline spline =
        MakePolyline({0, 0, 0}, {{{10, 0, 0}}, {{10, 10, 0}, Spline, 0.5, 4}, {{0, 10, 0}}});
    EXPECT_FALSE(spline.CanRound(0));
    EXPECT_FALSE(spline.CanRound(1));
}

TEST(ZRMPolylineRound, RightAngleBetweenLines)
{
    ZRMPolyline p = MakePolyline({0, 10, 0}, {{{0, 0, 0}}, {{10, 0, 0}}});
    p.Round(0, 2.0);
    ASSERT_EQ(3, p.GetNumKnots());
    ExpectNear2({0, 2, 0}, p.GetKnot(0));
    EXPECT_EQ(Line, p.GetType(0));
    ExpectNear2({2, 0, 0}, p.GetKnot(1));
    EXPECT_EQ(Arc, p.GetType(1));
    EXPECT_EQ(10, p.GetNSeg(1));
    EXPECT_NEAR(std::tan(M_PI / 8), std::fabs(p.GetBulge(1)), 1e-12);
    const ZRArc arc(ZRPoint2D(0, 2), ZRPoint2D(2, 0), p.GetBulge(1));
    EXPECT_NEAR(2.0, arc.radius, 1e-12);
    const ZRPoint2D mid = arc.MiddlePoint();
    EXPECT_NEAR(0.5857864, mid.x, 1e-7);
    EXPECT_NEAR(0.5857864, mid.y, 1e-7);
    ExpectSmoothAt(p, 0);
    ExpectSmoothAt(p, 1);
}

TEST(ZRMPolylineRound, SmallFilletsFarFromTheOrigin)
{
    // The fillet keeps its radius to 1e-9 relative wherever the corner lies, and both tangent
    // points are passed without a kink.
    for (double at : {0.0, 10000.0})
        for (double r : {0.01, 0.1, 1.0})
        {
            ZRMPolyline p = MakePolyline({at, at + 10, 0}, {{{at, at, 0}}, {{at + 10, at, 0}}});
            p.Round(0, r);
            ASSERT_EQ(3, p.GetNumKnots());
            const ZRArc arc(ZRPoint2D(p.GetKnot(0).x, p.GetKnot(0).y),
                            ZRPoint2D(p.GetKnot(1).x, p.GetKnot(1).y), p.GetBulge(1));
            EXPECT_NEAR(r, arc.radius, 1e-9 * r) << "corner at " << at << ", radius " << r;
            EXPECT_NEAR(std::tan(M_PI / 8), std::fabs(p.GetBulge(1)), 1e-9) << at << " " << r;
            ExpectSmoothAt(p, 0);
            ExpectSmoothAt(p, 1);
        }
}

TEST(ZRMPolylineRound, ClosingCornerMovesStart)
{
    ZRMPolyline sq = Square();
    ASSERT_TRUE(sq.CanRound(-2));
    sq.Round(-2, 1.0);
    ASSERT_EQ(5, sq.GetNumKnots());
    ExpectNear2({1, 0, 0}, sq.GetStartPoint());
    ExpectNear2({0, 1, 0}, sq.GetKnot(3));
    ExpectNear2({1, 0, 0}, sq.GetKnot(4));
    EXPECT_EQ(Arc, sq.GetType(4));
    ExpectSmoothAt(sq, 3);
}

TEST(ZRMPolylineRound, ArcCorners)
{
    // A line into a counter-clockwise quarter circle of radius 10 about (0, 10), then on into a
    // line again: both corners kink by 45 degrees.
    const double q = std::tan(M_PI / 8);
    const double r = 10.0;
    auto make = [&] {
        return MakePolyline({-10, 10, 0}, {{{0, 0, 0}}, {{10, 10, 0}, Arc, q, 16}, {{20, 20, 0}}});
    };
    ZRMPolyline lineArc = make();
    lineArc.Round(0, 1.0);
    ASSERT_EQ(4, lineArc.GetNumKnots());
    EXPECT_EQ(Arc, lineArc.GetType(1));
    ExpectSmoothAt(lineArc, 0);
    ExpectSmoothAt(lineArc, 1);
    EXPECT_NEAR(r,
                ZRArc(ZRPoint2D(lineArc.GetKnot(1).x, lineArc.GetKnot(1).y), ZRPoint2D(10, 10),
                      lineArc.GetBulge(2))
                    .radius,
                1e-9);

    ZRMPolyline arcLine = make();
    arcLine.Round(1, 1.0);
    ASSERT_EQ(4, arcLine.GetNumKnots());
    EXPECT_EQ(Arc, arcLine.GetType(2));
    EXPECT_EQ(16, arcLine.GetNSeg(2));
    ExpectSmoothAt(arcLine, 1);
    ExpectSmoothAt(arcLine, 2);

    // Two arcs meeting in a kink.
    ZRMPolyline arcs =
        MakePolyline({-10, 0, 0}, {{{0, 0, 0}, Arc, 1, 16}, {{10, 0, 0}, Arc, 1, 16}});
    ASSERT_TRUE(arcs.CanRound(0));
    arcs.Round(0, 1.0);
    ASSERT_EQ(3, arcs.GetNumKnots());
    ExpectSmoothAt(arcs, 0);
    ExpectSmoothAt(arcs, 1);
}

TEST(ZRMPolylineRound, NoFilletBetweenArcsLeavesPolylineAlone)
{
    ZRMPolyline p =
        MakePolyline({-10, 0, 0}, {{{0, 0, 0}, Arc, 0.5, 16}, {{7, 7, 0}, Arc, -0.5, 16}});
    const ZRMPolyline before = p;
    EXPECT_FALSE(p.RoundArc(20.0, 0, 1, {-10, 0, 0}, {0, 0, 0}, {7, 7, 0}));
    ASSERT_EQ(2, p.GetNumKnots());
    for (int i = -1; i < 2; ++i)
        EXPECT_EQ(before.GetKnot(i), p.GetKnot(i));
    EXPECT_EQ(before.GetBulge(1), p.GetBulge(1));
}

TEST(ZRMPolylineRound, NextAltCycles)
{
    const double b = 0.5;
    ZRMPolyline p = MakePolyline({0, 0, 0}, {{{4, 0, 0}, Arc, b, 8}});
    const double expected[] = {1 / b, -1 / b, -b, b};
    for (double e : expected)
    {
        p.NextAlt(0);
        EXPECT_NEAR(e, p.GetBulge(0), 1e-12);
    }
    p.NextAlt(5);
    EXPECT_NEAR(b, p.GetBulge(0), 1e-12);
    // Started with the flag clear the order is -b, -1/b, 1/b, b.
    p.NextAlt(0);
    ZRMPolyline q = MakePolyline({0, 0, 0}, {{{4, 0, 0}, Arc, b, 8}});
    q.NextAlt(0);
    q.SetBulge(0, b);
    const double cleared[] = {-b, -1 / b, 1 / b, b};
    for (double e : cleared)
    {
        q.NextAlt(0);
        EXPECT_NEAR(e, q.GetBulge(0), 1e-12);
    }
}
} // namespace ZRMPolylineRoundTestScope
