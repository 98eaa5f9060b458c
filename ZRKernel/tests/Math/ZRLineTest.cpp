// Scope: ZRLine2D, ZRLine3D and ZRLine4D: construction, position codes, distances, offsets,
// projections and parallelism.
#include "MathTestPrint.h"

#include "GMath.h"
#include "ZRAngle.h"
#include "ZRLine2D.h"
#include "ZRLine3D.h"
#include "ZRLine4D.h"
#include "ZRModmat.h"
#include "ZRModmat2D.h"

#include <gtest/gtest.h>

namespace ZRLineTestScope
{

TEST(ZRLine2D, Construction)
{
    const ZRLine2D polar(ZRPoint2D(1, 1), 2, ZRAngle(GMath::Halfpi));
    EXPECT_TRUE(polar.end.IsNear(ZRPoint2D(1, 3), 1e-12));
    const ZRLine2D dropped(ZRPoint3D(1, 2, 3), ZRPoint3D(4, 5, 6), 1);
    EXPECT_EQ(ZRPoint2D(3, 1), dropped.start);
    EXPECT_EQ(ZRPoint2D(6, 4), dropped.end);
    const ZRLine2D fromHom(ZRLine4D(ZRPoint4D(1, 2, 3, 2), ZRPoint4D(5, 6, 7, 2)));
    EXPECT_EQ(ZRPoint2D(5, 6), fromHom.end);
    EXPECT_EQ(25.0, ZRLine2D(0, 0, 3, 4).LengthSqr());
}

TEST(ZRLine2D, ContainClassifiesAlongTheDominantAxis)
{
    struct Case
    {
        ZRLine2D line;
        double x;
        short expected;
    } cases[] = {
        {ZRLine2D(0, 0, 10, 0), 0.05, 1}, {ZRLine2D(0, 0, 10, 0), 9.95, 2},
        {ZRLine2D(0, 0, 10, 0), 5, 0},    {ZRLine2D(0, 0, 10, 0), -1, -1},
        {ZRLine2D(0, 0, 10, 0), 11, -2},  {ZRLine2D(0, 0, 10, 0), 0.1, -2},
        {ZRLine2D(10, 0, 0, 0), 11, -1},  {ZRLine2D(10, 0, 0, 0), -1, -2},
        {ZRLine2D(10, 0, 0, 0), 9.95, 1}, {ZRLine2D(10, 0, 0, 0), 5, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, c.line.Contain(ZRPoint2D(c.x, 0), 0.1)) << c.x;
    // A steep line compares y.
    EXPECT_EQ(2, ZRLine2D(0, 0, 1, 10).Contain(ZRPoint2D(50, 10), 0.1));
}

TEST(ZRLine2D, SignedDistancesAndSides)
{
    const ZRLine2D l(0, 0, 10, 0);
    EXPECT_EQ(2.0, l.Dist(ZRPoint2D(5, -2), false));
    EXPECT_EQ(-2.0, l.Dist(ZRPoint2D(5, 2), false));
    EXPECT_EQ(-5.0, l.Dist(ZRPoint2D(13, 4), true));
    EXPECT_EQ(-4.0, l.Dist(ZRPoint2D(13, 4), false));
    EXPECT_EQ(1, l.ClockSign(ZRPoint2D(5, 2)));
    EXPECT_EQ(-1, l.ClockSign(ZRPoint2D(5, -2)));
    EXPECT_EQ(0, l.ClockSign(ZRPoint2D(50, 0)));
    EXPECT_EQ(-1, l.SameSide(ZRPoint2D(5, 2), ZRPoint2D(1, -1)));
    EXPECT_EQ(1, l.SameSide(ZRPoint2D(5, 2), ZRPoint2D(1, 1)));
    ZRPoint2D foot(99, 99);
    EXPECT_EQ(25.0, l.DistSqr(ZRPoint2D(-3, 4), foot, true));
    EXPECT_EQ(ZRPoint2D(99, 99), foot);
    EXPECT_EQ(16.0, l.DistSqr(ZRPoint2D(-3, 4), foot, false));
    EXPECT_EQ(ZRPoint2D(-3, 0), foot);
    EXPECT_EQ(16.0, l.DistSqr(ZRPoint2D(3, 4), false));
    // A null line measures to its start.
    EXPECT_EQ(5.0, ZRLine2D(0, 0, 0, 0).Dist(ZRPoint2D(3, 4), true));
}

TEST(ZRLine2D, NormalOffsetAndProjection)
{
    const ZRLine2D l(0, 0, 10, 0);
    EXPECT_EQ(ZRPoint2D(0, -1), l.Normal());
    EXPECT_EQ(ZRPoint2D(1, 0), l.UnitVec());
    EXPECT_EQ(ZRPoint2D(0, 0), ZRLine2D(0, 0, 1e-8, 0).Normal());
    ZRLine2D out;
    l.Offset(1, out);
    EXPECT_EQ(ZRPoint2D(0, -1), out.start);
    EXPECT_EQ(ZRPoint2D(10, -1), out.end);
    l.Offset(ZRPoint2D(3, 4), out);
    EXPECT_EQ(ZRPoint2D(0, 4), out.start);
    ZRPoint2D p;
    l.ProjectPoint(ZRPoint2D(3, 4), p);
    EXPECT_EQ(ZRPoint2D(3, 0), p);
    EXPECT_EQ(ZRPoint2D(2.5, 0), l.Interpolate(0.25));
    ZRPoint2D t;
    l.QueryTangent(ZRPoint2D(1, 0), t);
    EXPECT_EQ(ZRPoint2D(-1, 0), t);
    double a, b, c;
    ZRLine2D(0, 1, 10, 1).QueryCoef(a, b, c);
    EXPECT_EQ(0.0, a);
    EXPECT_EQ(-10.0, b);
    EXPECT_EQ(10.0, c);
}

TEST(ZRLine2D, ParametricDistanceAndOnTheLine)
{
    const ZRLine2D l(0, 0, 10, 0);
    EXPECT_DOUBLE_EQ(-0.2, l.ParametricDistance(ZRPoint2D(-2, 0)));
    EXPECT_DOUBLE_EQ(1.2, l.ParametricDistance(ZRPoint2D(12, 0)));
    EXPECT_DOUBLE_EQ(0.5, l.ParametricDistance(ZRPoint2D(5, 0)));
    EXPECT_TRUE(l.IsOnTheLine(ZRPoint2D(5, 0), 1e-9));
    EXPECT_FALSE(l.IsOnTheLine(ZRPoint2D(12, 0), 1e-9));
}

TEST(ZRLine2D, ParallelAndCoincident)
{
    EXPECT_EQ(0, ZRLine2D::Parallel(ZRLine2D(0, 0, 1, 0), ZRLine2D(0, 0, 1, 1e-9), 0.1));
    EXPECT_EQ(-1, ZRLine2D::Parallel(ZRLine2D(0, 0, 1, 0), ZRLine2D(5, 5, 2, 5), 0.1));
    EXPECT_EQ(-1, ZRLine2D::Coincident(ZRLine2D(0, 0.05, 1, 0.05), ZRLine2D(5, 0, 2, 0), 0.1));
    EXPECT_EQ(0, ZRLine2D::Coincident(ZRLine2D(0, 0.5, 1, 0.5), ZRLine2D(5, 0, 2, 0), 0.1));
}

TEST(ZRLine2D, Transforms)
{
    ZRLine2D l(1, 0, 2, 0);
    ZRModmat m;
    m.Rotate(ZRAngle(GMath::Halfpi), 2, false).Translate(0, 0, 9, true);
    l.XForm(m);
    EXPECT_TRUE(l.start.IsNear(ZRPoint2D(0, 1), 1e-12));
    ZRLine2D k(1, 0, 2, 0);
    k.XForm(ZRModmat2D(5, 6));
    EXPECT_EQ(ZRPoint2D(7, 6), k.end);
    k.Translate(ZRPoint2D(-7, -6));
    EXPECT_EQ(ZRPoint2D(0, 0), k.end);
}

TEST(ZRLine3D, ContainUsesDotProducts)
{
    const ZRLine3D l(ZRPoint3D(0, 0, 0), ZRPoint3D(2, 0, 0));
    EXPECT_EQ(0, l.Contain(ZRPoint3D(1, 0, 0), 0.5));
    EXPECT_EQ(1, l.Contain(ZRPoint3D(0, 0, 0), 0.5));
    EXPECT_EQ(2, l.Contain(ZRPoint3D(2, 0, 0), 0.5));
    EXPECT_EQ(-2, l.Contain(ZRPoint3D(3, 0, 0), 0.5));
    EXPECT_EQ(-1, l.Contain(ZRPoint3D(-1, 0, 0), 0.5));
}

TEST(ZRLine3D, MeasuresAndOffsets)
{
    const ZRLine3D l(ZRPoint3D(0, 0, 0), ZRPoint3D(10, 0, 0));
    EXPECT_EQ(ZRPoint3D(5, 0, 0), l.Mean());
    EXPECT_EQ(ZRPoint3D(1, 0, 0), l.UnitVec());
    ZRPoint3D foot;
    EXPECT_EQ(25.0, l.DistSqr(ZRPoint3D(20, 3, 4), foot, true));
    EXPECT_EQ(ZRPoint3D(20, 0, 0), foot);
    ZRLine3D out;
    l.Offset(2, out, ZRPoint3D(0, 0, 1));
    EXPECT_EQ(ZRPoint3D(0, -2, 0), out.start);
    EXPECT_EQ(ZRPoint3D(2.5, 0, 0), l.Interpolate(0.25));
    EXPECT_DOUBLE_EQ(-0.2, l.ParametricDistance(ZRPoint3D(-2, 0, 0)));
    const ZRLine3D placed(ZRLine2D(1, 0, 2, 0), ZRModmat(0, 0, 5, 0));
    EXPECT_EQ(ZRPoint3D(1, 0, 5), placed.start);
    EXPECT_EQ(ZRPoint3D(0, 0, 0), ZRLine3D().UnitVec());
}

TEST(ZRLine4D, HomogeneousMeasures)
{
    const ZRLine4D same(ZRPoint4D(1, 2, 3, 1), ZRPoint4D(1, 2, 3, 1));
    EXPECT_EQ(ZRPoint4D(0, 0, 0, 1), same.UnitVec());
    const ZRLine4D l(ZRLine3D(ZRPoint3D(0, 0, 0), ZRPoint3D(2, 0, 0)));
    EXPECT_EQ(ZRPoint4D(1, 0, 0, 0), l.UnitVec());
    EXPECT_EQ(ZRPoint4D(1, 0, 0, 1), l.Mean());
    EXPECT_EQ(0, l.Contain(ZRPoint4D(1, 0, 0, 1), 0.5));
    ZRLine4D moved = l;
    moved.XForm(ZRModmat(0, 0, 5, 0));
    EXPECT_EQ(ZRPoint4D(2, 0, 5, 1), moved.end);
    EXPECT_EQ(ZRPoint4D(0, 0, 0, 1), ZRLine4D().start);
}
} // namespace ZRLineTestScope
