// Scope: ZRCube (empty state, growth, transform, containment tests) and the extent
// accumulators ZRExtent2D and ZRExtent3D.
#include "MathTestPrint.h"

#include "GMath.h"
#include "ZRAngle.h"
#include "ZRCube.h"
#include "ZRExtent2D.h"
#include "ZRExtent3D.h"
#include "ZRLine3D.h"
#include "ZRModmat.h"
#include "ZRRect.h"

#include <gtest/gtest.h>

#include <cfloat>

namespace ZRCubeTestScope
{

TEST(ZRCube, EmptyStateAndGrowth)
{
    ZRCube c;
    EXPECT_EQ(DBL_MAX, c.min.x);
    EXPECT_EQ(DBL_MAX, c.min.z);
    EXPECT_EQ(-DBL_MAX, c.max.y);
    EXPECT_FALSE(c.IsSet());
    c.Update(ZRPoint3D(1, 2, 3));
    EXPECT_TRUE(c.IsSet());
    EXPECT_EQ(ZRPoint3D(1, 2, 3), c.min);
    EXPECT_EQ(ZRPoint3D(1, 2, 3), c.max);
    c.Update(ZRCube());
    EXPECT_EQ(ZRPoint3D(1, 2, 3), c.min);
    ZRCube e;
    e.Update(GMath::UnitCube);
    EXPECT_EQ(ZRPoint3D(1, 1, 1), e.max);
    EXPECT_EQ(ZRPoint3D(0, 0, 0), e.min);
    e.Update(ZRLine3D(ZRPoint3D(-1, 0, 0), ZRPoint3D(0, 5, 0)));
    EXPECT_EQ(ZRPoint3D(-1, 0, 0), e.min);
    EXPECT_EQ(5.0, e.SizeY());
    EXPECT_TRUE(ZRCube().Reset().IsSet());
}

TEST(ZRCube, OrderSortsOnlyWhenAsked)
{
    ZRCube c(ZRPoint3D(1, 1, 1), ZRPoint3D(0, 0, 0));
    EXPECT_EQ(ZRPoint3D(1, 1, 1), c.min);
    c.Order();
    EXPECT_EQ(ZRPoint3D(0, 0, 0), c.min);
    EXPECT_EQ(ZRPoint3D(1, 1, 1), c.max);
    const ZRCube fromRect(ZRRect(1, 2, 3, 4), -1, 1);
    EXPECT_EQ(ZRPoint3D(1, 2, -1), fromRect.min);
}

TEST(ZRCube, CornersEdgesDiagonals)
{
    const ZRCube c(ZRPoint3D(0, 0, 0), ZRPoint3D(1, 2, 3));
    ZRPoint3D p[8];
    c.Points(p);
    EXPECT_EQ(ZRPoint3D(1, 2, 0), p[2]);
    EXPECT_EQ(ZRPoint3D(0, 2, 3), p[7]);
    ZRLine3D l[12];
    c.Lines(l);
    EXPECT_EQ(p[3], l[3].start);
    EXPECT_EQ(p[0], l[3].end);
    EXPECT_EQ(p[7], l[7].start);
    EXPECT_EQ(p[4], l[7].end);
    EXPECT_EQ(p[6], l[10].end);
    ZRLine3D d[4];
    c.Diagonals(d);
    EXPECT_EQ(p[2], d[2].start);
    EXPECT_EQ(p[4], d[2].end);
    EXPECT_DOUBLE_EQ(std::sqrt(14.0), c.DiagonalLength());
    EXPECT_EQ(ZRPoint3D(0.5, 1, 1.5), c.Center());
    ZRCube grown = c;
    grown.Inflate(1, 2, 3);
    EXPECT_EQ(ZRPoint3D(-1, -2, -3), grown.min);
}

TEST(ZRCube, XFormBoundsTheTransformedCorners)
{
    ZRCube c = GMath::UnitCube;
    c.XForm(ZRModmat(ZRAngle(GMath::Quarterpi), 2));
    EXPECT_NEAR(-0.70710678, c.min.x, 1e-8);
    EXPECT_NEAR(0.70710678, c.max.x, 1e-8);
    EXPECT_NEAR(0.0, c.min.y, 1e-12);
    EXPECT_NEAR(1.41421356, c.max.y, 1e-8);
    EXPECT_EQ(1.0, c.max.z);
}

TEST(ZRCube, ContainmentOfPoints)
{
    const ZRCube& u = GMath::UnitCube;
    EXPECT_EQ(1, u.Contain(ZRPoint3D(0.5, 0.5, 0.5), 0.01));
    EXPECT_EQ(0, u.Contain(ZRPoint3D(1.0, 0.5, 0.5), 0.01));
    EXPECT_EQ(-1, u.Contain(ZRPoint3D(1.5, 0.5, 0.5), 0.01));
    EXPECT_EQ(-1, u.Contain(ZRPoint3D(-1, 0.5, 0.5), 0.01));
    // A reversed box classifies the same way.
    const ZRCube r(ZRPoint3D(1, 1, 1), ZRPoint3D(0, 0, 0));
    EXPECT_EQ(1, r.Contain(ZRPoint3D(0.5, 0.5, 0.5), 0.01));
    EXPECT_EQ(-2, u.Qcontain(ZRPoint3D(-1, 0.5, 0.5), 0.01));
    EXPECT_EQ(-1, u.Qcontain(ZRPoint3D(2, 0.5, 0.5), 0.01));
    EXPECT_EQ(1, u.Qcontain(ZRPoint3D(0.5, 0.5, 0.5), 0.01));
    EXPECT_EQ(0, u.Qcontain(ZRPoint3D(0.5, 0.995, 0.5), 0.01));
}

TEST(ZRCube, ContainmentOfLinesAndBoxes)
{
    const ZRCube& u = GMath::UnitCube;
    const ZRLine3D inside(ZRPoint3D(0.2, 0.2, 0.2), ZRPoint3D(0.8, 0.8, 0.8));
    const ZRLine3D crossing(ZRPoint3D(-1, 0.5, 0.5), ZRPoint3D(2, 0.5, 0.5));
    const ZRLine3D below(ZRPoint3D(0.5, -2, 0.5), ZRPoint3D(0.6, -1, 0.5));
    const ZRLine3D onFace(ZRPoint3D(1, 0.2, 0.2), ZRPoint3D(1, 0.8, 0.8));
    EXPECT_EQ(1, u.Qcontain(inside, 0.01));
    EXPECT_EQ(0, u.Qcontain(crossing, 0.01));
    EXPECT_EQ(-2, u.Qcontain(below, 0.01));
    EXPECT_TRUE(u.Includes(inside, false, 0.01));
    EXPECT_FALSE(u.Includes(onFace, false, 0.01));
    EXPECT_TRUE(u.Includes(onFace, true, 0.01));
    EXPECT_TRUE(u.Excludes(below, 0.01));
    EXPECT_FALSE(u.Excludes(crossing, 0.01));

    const ZRCube small(ZRPoint3D(0.2, 0.2, 0.2), ZRPoint3D(0.8, 0.8, 0.8));
    const ZRCube flush(ZRPoint3D(0, 0.2, 0.2), ZRPoint3D(0.8, 0.8, 0.8));
    const ZRCube apart(ZRPoint3D(2, 0, 0), ZRPoint3D(3, 1, 1));
    const ZRCube overlap(ZRPoint3D(0.5, 0.5, 0.5), ZRPoint3D(3, 1, 1));
    EXPECT_EQ(1, u.Contain(small, false, 0.01));
    EXPECT_EQ(0, u.Contain(flush, false, 0.01));
    EXPECT_EQ(1, u.Contain(flush, true, 0.01));
    EXPECT_EQ(-1, u.Contain(apart, true, 0.01));
    EXPECT_EQ(0, u.Contain(overlap, true, 0.01));
    EXPECT_EQ(-1, u.Qcontain(apart, true, 0.01));
    EXPECT_EQ(-2, apart.Qcontain(u, true, 0.01));
    EXPECT_EQ(1, u.Qcontain(flush, true, 0.01));
    EXPECT_EQ(0, u.Qcontain(flush, false, 0.01));
}

TEST(ZRExtent, FlagRestartsTheExtent)
{
    ZRExtent3D e(GMath::UnitCube);
    EXPECT_EQ(ZRPoint3D(1, 1, 1), e.max);
    e.Update(ZRPoint3D(5, 6, 7));
    EXPECT_EQ(ZRPoint3D(5, 6, 7), e.min);
    EXPECT_EQ(ZRPoint3D(5, 6, 7), e.max);
    e.Update(ZRPoint2D(1, 9));
    EXPECT_EQ(ZRPoint3D(1, 6, 7), e.min);
    EXPECT_EQ(ZRPoint3D(5, 9, 7), e.max);
    e.Reset();
    e.Update(ZRPoint2D(2, 3));
    EXPECT_EQ(ZRPoint3D(2, 3, 0), e.max);
    e.Update(GMath::UnitCube);
    EXPECT_EQ(ZRPoint3D(0, 0, 0), e.min);
    EXPECT_EQ(ZRPoint3D(2, 3, 1), e.max);

    ZRExtent2D r;
    r.Update(ZRPoint2D(3, 4));
    EXPECT_EQ(ZRPoint2D(3, 4), r.min);
    r.Update(ZRRect(0, 0, 1, 1));
    EXPECT_EQ(ZRPoint2D(0, 0), r.min);
    EXPECT_EQ(ZRPoint2D(3, 4), r.max);
    const ZRExtent2D placed(GMath::UnitCube, ZRModmat(10, 0, 0, 0));
    EXPECT_EQ(ZRPoint2D(10, 0), placed.min);
    EXPECT_EQ(ZRPoint2D(11, 1), placed.max);
}
} // namespace ZRCubeTestScope
