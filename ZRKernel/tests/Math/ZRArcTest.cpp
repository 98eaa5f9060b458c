// Scope: ZRArc constructions, bulge, tangents, angular tests and tessellation; ZRCircle tests
// and tessellation.
#include "MathTestPrint.h"

#include "GMath.h"
#include "ZRArc.h"
#include "ZRCircle.h"
#include "ZRLine2D.h"
#include "ZRPoint3D.h"
#include "ZRRect.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ZRArcTestScope
{

namespace
{
void ExpectNear(const ZRPoint2D& expected, const ZRPoint2D& actual, double tol = 1e-9)
{
    EXPECT_NEAR(expected.x, actual.x, tol);
    EXPECT_NEAR(expected.y, actual.y, tol);
}
} // namespace

TEST(ZRArc, FromBulge)
{
    const ZRArc ccw(ZRPoint2D(0, 0), ZRPoint2D(2, 0), 1.0);
    ExpectNear(ZRPoint2D(1, 0), ccw.center);
    EXPECT_NEAR(1.0, ccw.radius, 1e-12);
    EXPECT_NEAR(GMath::Pi, ccw.start.Rad(), 1e-12);
    EXPECT_NEAR(GMath::Pi, ccw.sweep, 1e-12);
    ExpectNear(ZRPoint2D(1, -1), ccw.MiddlePoint());
    EXPECT_NEAR(1.0, ccw.QueryBulge(), 1e-12);

    const ZRArc cw(ZRPoint2D(0, 0), ZRPoint2D(2, 0), -1.0);
    EXPECT_NEAR(GMath::Pi, cw.start.Rad(), 1e-12);
    EXPECT_NEAR(-GMath::Pi, cw.sweep, 1e-12);
    ExpectNear(ZRPoint2D(1, 1), cw.MiddlePoint());
    EXPECT_NEAR(-1.0, cw.QueryBulge(), 1e-12);

    // A zero bulge leaves the arc as it was.
    ZRArc same(ccw);
    same.Set(ZRPoint2D(5, 5), ZRPoint2D(9, 9), 0.0);
    EXPECT_EQ(ccw.center, same.center);

    // Round trip of bulge and end points for a few bulges.
    for (double b : {0.25, -0.4, 2.0, -3.0})
    {
        const ZRArc a(ZRPoint2D(1, 2), ZRPoint2D(4, -1), b);
        EXPECT_NEAR(b, a.QueryBulge(), 1e-9);
        ExpectNear(ZRPoint2D(1, 2), a.QueryStartPnt());
        ExpectNear(ZRPoint2D(4, -1), a.QueryEndPnt());
    }
}

TEST(ZRArc, FullCircleBulgeIsInfinite)
{
    const ZRArc full(1.0, 0.0, GMath::Twopi, ZRPoint2D(), true);
    EXPECT_EQ(1e300, full.QueryBulge());
    const ZRArc back(1.0, 0.0, -GMath::Twopi, ZRPoint2D(), true);
    EXPECT_EQ(-1e300, back.QueryBulge());
}

TEST(ZRArc, ThroughThreePoints)
{
    ZRArc a;
    bool ok = false;
    a.Set(ZRPoint2D(1, 0), ZRPoint2D(-1, 0), ZRPoint2D(0, 1), false, ok, 1e-11);
    EXPECT_TRUE(ok);
    ExpectNear(ZRPoint2D(0, 0), a.center);
    EXPECT_NEAR(1.0, a.radius, 1e-12);
    EXPECT_NEAR(GMath::Pi, a.sweep, 1e-12);
    // Through the lower half the arc runs clockwise.
    a.Set(ZRPoint2D(1, 0), ZRPoint2D(-1, 0), ZRPoint2D(0, -1), false, ok, 1e-11);
    EXPECT_NEAR(-GMath::Pi, a.sweep, 1e-12);
    ExpectNear(ZRPoint2D(0, -1), a.MiddlePoint());

    a.Set(ZRPoint2D(1, 0), ZRPoint2D(-1, 0), ZRPoint2D(0, -1), true, ok, 1e-11);
    EXPECT_EQ(0.0, a.start.Rad());
    EXPECT_EQ(GMath::Twopi, a.sweep);

    a.Set(ZRPoint2D(0, 0), ZRPoint2D(2, 0), ZRPoint2D(1, 1e-13), false, ok, 1e-11);
    EXPECT_FALSE(ok);
    EXPECT_EQ(1.7976931348623157e308, a.radius);
    EXPECT_EQ(0.0, a.sweep);
}

TEST(ZRArc, AroundCentreAndFromTangent)
{
    const ZRArc ccw(ZRPoint2D(0, 0), ZRPoint2D(2, 0), ZRPoint2D(0, 5), true);
    EXPECT_NEAR(2.0, ccw.radius, 1e-12);
    EXPECT_NEAR(GMath::Halfpi, ccw.sweep, 1e-12);
    const ZRArc cw(ZRPoint2D(0, 0), ZRPoint2D(2, 0), ZRPoint2D(0, 5), false);
    EXPECT_NEAR(-3 * GMath::Halfpi, cw.sweep, 1e-12);

    ZRArc t;
    EXPECT_TRUE(t.SetTangent(ZRPoint2D(0, 0), ZRPoint2D(1, 1), ZRPoint2D(1, 0)));
    ExpectNear(ZRPoint2D(0, 1), t.center);
    EXPECT_NEAR(GMath::Halfpi, t.sweep, 1e-12);
    EXPECT_TRUE(t.SetTangent(ZRPoint2D(0, 0), ZRPoint2D(1, 1), ZRPoint2D(0, 1)));
    ExpectNear(ZRPoint2D(1, 0), t.center);
    EXPECT_NEAR(-GMath::Halfpi, t.sweep, 1e-12);
    const ZRArc before = t;
    EXPECT_FALSE(t.SetTangent(ZRPoint2D(0, 0), ZRPoint2D(2, 0), ZRPoint2D(1, 0)));
    EXPECT_EQ(before.sweep, t.sweep);
}

TEST(ZRArc, ReverseKeepsTheEnds)
{
    ZRArc a(ZRPoint2D(0, 0), ZRPoint2D(2, 0), 0.5);
    const double sweep = a.sweep;
    a.Reverse();
    EXPECT_NEAR(sweep - GMath::Twopi, a.sweep, 1e-12);
    ExpectNear(ZRPoint2D(2, 0), a.QueryEndPnt());
    a.Reverse();
    EXPECT_NEAR(sweep, a.sweep, 1e-12);
}

TEST(ZRArc, ContainsAnglesAcrossTheWrap)
{
    const ZRArc a(1.0, 3 * GMath::Halfpi, GMath::Pi, ZRPoint2D(), true);
    EXPECT_TRUE(a.Contain(ZRAngle(0.1), 0.0));
    EXPECT_TRUE(a.Contain(ZRAngle(4.8), 0.0));
    EXPECT_FALSE(a.Contain(ZRAngle(GMath::Pi), 0.0));
    const ZRArc cw(1.0, 0.5, -1.0, ZRPoint2D(), true);
    EXPECT_TRUE(cw.Contain(ZRAngle(6.0), 0.0));
    EXPECT_TRUE(cw.Contain(ZRAngle(0.2), 0.0));
    EXPECT_FALSE(cw.Contain(ZRAngle(1.0), 0.0));
    EXPECT_TRUE(cw.Contain(ZRPoint2D(1, -0.1), 0.0));
}

TEST(ZRArc, TangentPointsAwayFromTheArc)
{
    const ZRArc a(1.0, 0.0, GMath::Halfpi, ZRPoint2D(), true);
    ExpectNear(ZRPoint2D(0, -1), a.Tangent(a.QueryStartPnt()));
    ExpectNear(ZRPoint2D(-1, 0), a.Tangent(a.QueryEndPnt()));
}

TEST(ZRArc, InterpolationAndTessellation)
{
    const ZRArc a(2.0, 0.0, -GMath::Pi, ZRPoint2D(1, 1), true);
    ZRPoint3D p(0, 0, 7);
    EXPECT_TRUE(a.InterpolatePosition(p, GMath::Pi));
    EXPECT_NEAR(1.0, p.x, 1e-12);
    EXPECT_NEAR(-1.0, p.y, 1e-12);
    EXPECT_EQ(7.0, p.z);
    EXPECT_FALSE(a.InterpolatePosition(p, -0.1));
    EXPECT_FALSE(a.InterpolatePosition(p, 2 * GMath::Pi + 0.1));

    ZRPoint2D two[2];
    a.Tessellate(1, two);
    ExpectNear(a.QueryStartPnt(), two[0]);
    ExpectNear(a.QueryEndPnt(), two[1]);

    // The 3D form follows clockwise arcs too.
    ZRPoint3D pts[5];
    a.Tessellate(4, pts, nullptr);
    EXPECT_NEAR(-1.0, pts[2].y, 1e-12);
    EXPECT_NEAR(1.0, pts[2].x, 1e-12);
}

TEST(ZRArc, TessellationOnExtremaGrid)
{
    // From pi/4 counter-clockwise by pi: grid of pi/2 gives pi/2 and pi between the ends.
    const ZRArc a(1.0, GMath::Quarterpi, GMath::Pi, ZRPoint2D(), true);
    ZRPoint2D out[8];
    const int n = a.TesellateExtrema(2, out);
    ASSERT_EQ(4, n);
    ExpectNear(ZRPoint2D(0, 1), out[1]);
    ExpectNear(ZRPoint2D(-1, 0), out[2]);
    ExpectNear(a.QueryEndPnt(), out[3]);
    // A single grid direction within the range adds no grid point.
    const ZRArc b(1.0, GMath::Quarterpi, GMath::Halfpi, ZRPoint2D(), true);
    EXPECT_EQ(2, b.TesellateExtrema(1, out));
    // Clockwise from 1 rad by 3 rad crosses angle 0: the extremes at 0 and -pi/2 are in.
    const ZRArc cw(1.0, 1.0, -3.0, ZRPoint2D(), true);
    ASSERT_EQ(4, cw.TesellateExtrema(2, out));
    ExpectNear(ZRPoint2D(1, 0), out[1]);
    ExpectNear(ZRPoint2D(0, -1), out[2]);
    ExpectNear(cw.QueryEndPnt(), out[3]);
}

TEST(ZRCircle, ContainmentOnTheBoundingSquare)
{
    const ZRCircle c(2.0, ZRPoint2D(1, 1));
    EXPECT_EQ(1, c.Contain(ZRPoint2D(1, 1), 1e-9));
    EXPECT_EQ(1, c.Contain(ZRPoint2D(2.9, 2.9), 1e-9)); // outside the round circle
    EXPECT_EQ(0, c.Contain(ZRPoint2D(3, 1), 1e-9));
    EXPECT_EQ(-1, c.Contain(ZRPoint2D(4, 1), 1e-9));
    EXPECT_EQ(-2, c.Qcontain(ZRPoint2D(-5, 1), 1e-9));
    EXPECT_EQ(-1, c.Qcontain(ZRPoint2D(5, 1), 1e-9));

    // Through the centre from outside on both sides: a crossing.
    EXPECT_EQ(0, c.Contain(ZRLine2D(-5, 1, 7, 1), false, 1e-9));
    EXPECT_EQ(0, c.Contain(ZRLine2D(-5, 1, 7, 1), true, 1e-9));
    EXPECT_EQ(-1, c.Contain(ZRLine2D(-5, 8, 7, 8), false, 1e-9));
    EXPECT_EQ(1, c.Contain(ZRLine2D(0, 0, 2, 2), false, 1e-9));

    EXPECT_TRUE(c.Exclude(ZRRect(4, 0, 6, 2), 1e-9));
    EXPECT_FALSE(c.Exclude(ZRRect(2, 0, 6, 2), 1e-9));
    EXPECT_TRUE(c.Contain(ZRRect(0, 0, 2, 2), 1e-9));
    EXPECT_TRUE(c.TrivialExclude(ZRLine2D(5, 5, 6, 6), false, 1e-9));
    EXPECT_TRUE(c.TrivialInclude(ZRLine2D(0, 0, 2, 2), false, 1e-9));
}

TEST(ZRCircle, TessellationClosesTheRing)
{
    const ZRCircle c(1.0, ZRPoint2D(3, 0));
    ZRPoint2D out[5];
    c.Tessellate(2, out);
    ExpectNear(ZRPoint2D(4, 0), out[0]);
    ExpectNear(ZRPoint2D(3, 1), out[1]);
    ExpectNear(ZRPoint2D(2, 0), out[2]);
    ExpectNear(out[0], out[4]);
}

TEST(ZRArc, FilletsTouchBothElements)
{
    // The right half of a circle above a horizontal line.
    const ZRArc right(2.0, 3 * GMath::Halfpi, GMath::Pi, ZRPoint2D(0, 3.5), true);
    const ZRLine2D line(-10, 0, 10, 0);
    ZRArc f;
    ASSERT_TRUE(f.SetTangent(line, right, 1.0));
    EXPECT_EQ(1.0, f.radius);
    EXPECT_NEAR(1.0, f.center.y, 1e-9);
    EXPECT_NEAR(0.0, line.Dist(f.QueryStartPnt(), false), 1e-9);
    EXPECT_NEAR(2.0, f.QueryEndPnt().Dist(right.center), 1e-9);
    // The whole circle offers two centres: no single fillet.
    const ZRArc whole(2.0, 0.0, GMath::Twopi, ZRPoint2D(0, 3.5), true);
    EXPECT_FALSE(f.SetTangent(line, whole, 1.0));
    // Too far apart for a fillet of this radius.
    EXPECT_FALSE(f.SetTangent(line, ZRArc(2.0, 0.0, GMath::Pi, ZRPoint2D(0, 9), true), 1.0));

    const ZRArc a1(2.0, 0.0, GMath::Pi, ZRPoint2D(0, 0), true);
    const ZRArc a2(2.0, 0.0, GMath::Pi, ZRPoint2D(5, 0), true);
    ASSERT_TRUE(f.SetTangent(a1, a2, 1.0));
    ExpectNear(ZRPoint2D(2.5, std::sqrt(2.75)), f.center);
    EXPECT_NEAR(2.0, f.QueryStartPnt().Dist(a1.center), 1e-9);
    EXPECT_NEAR(2.0, f.QueryEndPnt().Dist(a2.center), 1e-9);
}
} // namespace ZRArcTestScope
