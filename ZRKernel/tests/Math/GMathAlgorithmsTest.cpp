// Scope: GMath's geometric algorithms: small vector functions, intersections of lines, planes,
// boxes, rectangles, polylines, circles and arcs, the convex hull, rectangle fitting, and the
// point array that intersections append to.
#include "MathTestPrint.h"

#include "CRect.h"
#include "GMath.h"
#include "ZRAngle.h"
#include "ZRArc.h"
#include "ZRCircle.h"
#include "ZRCube.h"
#include "ZRLine2D.h"
#include "ZRLine3D.h"
#include "ZRPlane.h"
#include "ZRPointArray.h"
#include "ZRPolyLine2D.h"
#include "ZRPolygon2D.h"
#include "ZRRandom.h"
#include "ZRRect.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace GMathAlgorithmsTestScope
{

namespace
{
void ExpectNear(const ZRPoint2D& expected, const ZRPoint2D& actual, double tol = 1e-9)
{
    EXPECT_NEAR(expected.x, actual.x, tol);
    EXPECT_NEAR(expected.y, actual.y, tol);
}

void ExpectNear(const ZRPoint3D& expected, const ZRPoint3D& actual, double tol = 1e-9)
{
    EXPECT_NEAR(expected.x, actual.x, tol);
    EXPECT_NEAR(expected.y, actual.y, tol);
    EXPECT_NEAR(expected.z, actual.z, tol);
}

double Rnd(double lo, double hi)
{
    return lo + (hi - lo) * zr::Rand() / double(zr::RandMax);
}
} // namespace

TEST(GMathAlgorithms, SmallFunctions)
{
    EXPECT_EQ(2.0, GMath::Interpolate(2, 2 + 1e-12, 0.5));
    EXPECT_EQ(1, GMath::ClockSign(ZRPoint2D(1, 0), ZRPoint2D(0, 1)));
    EXPECT_EQ(0, GMath::ClockSign(ZRPoint2D(1, 0), ZRPoint2D(1, 1e-12)));
    EXPECT_EQ(GMath::Pi, GMath::Atan2pi(0, -1));
    EXPECT_EQ(0.0, GMath::Atan2pi(-1e-12, 5));
    EXPECT_EQ(3 * GMath::Halfpi, GMath::Atan2pi(-1, 0));
    EXPECT_NEAR(5 * GMath::Quarterpi, GMath::Atan2pi(-1, -1), 1e-15);
    EXPECT_NEAR(7 * GMath::Quarterpi, GMath::Atan2pi(-1, 1), 1e-15);

    const ZRPoint3D p(1, 2, 3);
    ExpectNear(ZRPoint3D(3, 2, 0), GMath::PolarCoord(p, 2, ZRAngle(0.0), 2));
    ExpectNear(ZRPoint3D(0, 4, 3), GMath::PolarCoord(p, 2, ZRAngle(0.0), 0));
    EXPECT_EQ(ZRPoint3D(0, 0, 0), GMath::PolarCoord(p, 2, ZRAngle(0.0), 7));

    EXPECT_DOUBLE_EQ(1.0, GMath::Determ(GMath::UnitX, GMath::UnitY, GMath::UnitZ));
    ExpectNear(ZRPoint2D(0.6, -0.8), GMath::CrossUnit(ZRPoint2D(4, 3)));
}

TEST(GMathAlgorithms, LinesAndPlanes)
{
    ZRPoint2D p(9, 9);
    EXPECT_FALSE(GMath::Intersect(ZRLine2D(0, 0, 1, 0), ZRLine2D(0, 1, 5, 1), p, 1e-11));
    EXPECT_EQ(ZRPoint2D(9, 9), p);
    EXPECT_TRUE(GMath::Intersect(ZRLine2D(0, 0, 1, 1), ZRLine2D(5, 0, 6, -1), p, 1e-11));
    ExpectNear(ZRPoint2D(2.5, 2.5), p);

    ZRPoint3D q;
    EXPECT_FALSE(GMath::Intersect(ZRLine3D(ZRPoint3D(0, 0, 0), ZRPoint3D(1, 0, 0)),
                                  ZRLine3D(ZRPoint3D(0, 1, 1), ZRPoint3D(0, 2, 1)), q, 1e-11));
    EXPECT_TRUE(GMath::Intersect(ZRLine3D(ZRPoint3D(0, 0, 5), ZRPoint3D(1, 0, 5)),
                                 ZRLine3D(ZRPoint3D(3, -1, 5), ZRPoint3D(3, 1, 5)), q, 1e-11));
    ExpectNear(ZRPoint3D(3, 0, 5), q);
    EXPECT_TRUE(GMath::Intersect(ZRLine3D(ZRPoint3D(2, 0, 0), ZRPoint3D(2, 1, 1)),
                                 ZRLine3D(ZRPoint3D(2, 0, 4), ZRPoint3D(2, 1, 4)), q, 1e-11));
    ExpectNear(ZRPoint3D(2, 4, 4), q);

    const ZRPlane z0(0, 0, 1, 0);
    const ZRPlane x1(1, 0, 0, -1);
    const ZRPlane y2(0, 1, 0, -2);
    EXPECT_TRUE(GMath::Intersect(z0, ZRLine3D(ZRPoint3D(1, 1, 1), ZRPoint3D(1, 1, 3)), q, 1e-11));
    ExpectNear(ZRPoint3D(1, 1, 0), q);
    EXPECT_FALSE(GMath::Intersect(z0, ZRLine3D(ZRPoint3D(1, 1, 1), ZRPoint3D(2, 1, 1)), q, 1e-11));
    ZRLine3D l;
    EXPECT_TRUE(GMath::Intersect(z0, x1, l, 1e-11));
    ExpectNear(ZRPoint3D(1, 0, 0), l.start);
    EXPECT_FALSE(GMath::Intersect(z0, ZRPlane(0, 0, 1, 5), l, 1e-11));
    EXPECT_TRUE(GMath::Intersect(z0, x1, y2, q, 1e-11));
    ExpectNear(ZRPoint3D(1, 2, 0), q);
}

TEST(GMathAlgorithms, BoxAndPlane)
{
    const ZRCube box(ZRPoint3D(0, 0, 0), ZRPoint3D(1, 1, 1));
    std::vector<ZRPoint3D> pts;
    EXPECT_TRUE(GMath::Intersect(box, ZRPlane(0, 0, 1, -0.5), pts));
    ASSERT_EQ(4u, pts.size());
    EXPECT_EQ(ZRPoint3D(0, 0, 0.5), pts[0]);
    // Clockwise seen from +z: (0,0) then (0,1), (1,1), (1,0).
    EXPECT_EQ(ZRPoint3D(0, 1, 0.5), pts[1]);
    EXPECT_EQ(ZRPoint3D(1, 1, 0.5), pts[2]);
    EXPECT_EQ(ZRPoint3D(1, 0, 0.5), pts[3]);

    pts.clear();
    EXPECT_TRUE(GMath::Intersect(box, ZRPlane(1, 0, 0, 0), pts));
    EXPECT_EQ(4u, pts.size());
    pts.clear();
    EXPECT_TRUE(GMath::Intersect(box, ZRPlane(1, 1, 1, 0), pts));
    ASSERT_EQ(3u, pts.size());
    for (const ZRPoint3D& p : pts)
        EXPECT_EQ(ZRPoint3D(0, 0, 0), p);

    int side = 5;
    EXPECT_FALSE(GMath::Intersect(box, ZRPlane(0, 0, 1, -2), side, 1e-11));
    EXPECT_EQ(-1, side);
    EXPECT_TRUE(GMath::Intersect(box, ZRPlane(0, 0, 1, -0.5), side, 1e-11));
    EXPECT_EQ(0, side);
}

TEST(GMathAlgorithms, LineAndRectangle)
{
    const ZRRect r(0, 0, 10, 10);
    ZRPoint2D p1, p2;
    EXPECT_EQ(2, GMath::Intersect(ZRLine2D(0, 0, 1, 1), r, p1, p2, false, 1e-11));
    ExpectNear(ZRPoint2D(0, 0), p1);
    ExpectNear(ZRPoint2D(10, 10), p2);
    EXPECT_EQ(1, GMath::Intersect(ZRLine2D(-1, 1, 1, -1), r, p1, p2, false, 1e-11));
    ExpectNear(ZRPoint2D(0, 0), p1);
    // As a segment only the crossing it reaches counts.
    EXPECT_EQ(1, GMath::Intersect(ZRLine2D(5, 5, 5, 20), r, p1, p2, true, 1e-11));
    ExpectNear(ZRPoint2D(5, 10), p1);
    EXPECT_EQ(0, GMath::Intersect(ZRLine2D(20, 0, 20, 1), r, p1, p2, false, 1e-11));
}

TEST(GMathAlgorithms, LineAndCircle)
{
    const ZRLine2D l(0, 0, 1, 0);
    ZRPoint2D p1, p2;
    const double s3 = std::sqrt(3.0);
    EXPECT_EQ(2, GMath::Intersect(l, ZRCircle(2, ZRPoint2D(0, 1)), p1, p2, 0.0));
    ExpectNear(ZRPoint2D(s3, 0), p1);
    ExpectNear(ZRPoint2D(-s3, 0), p2);
    EXPECT_EQ(2, GMath::Intersect(l, ZRCircle(2, ZRPoint2D(0, -1)), p1, p2, 0.0));
    ExpectNear(ZRPoint2D(-s3, 0), p1);
    ExpectNear(ZRPoint2D(s3, 0), p2);
    EXPECT_EQ(1, GMath::Intersect(l, ZRCircle(2, ZRPoint2D(0, 2)), p1, p2, 0.0));
    ExpectNear(ZRPoint2D(0, 0), p1);
    ExpectNear(ZRPoint2D(0, 0), p2);
    EXPECT_EQ(0, GMath::Intersect(l, ZRCircle(2, ZRPoint2D(0, 5)), p1, p2, 0.0));
}

TEST(GMathAlgorithms, TwoCircles)
{
    ZRPoint2D p1, p2;
    EXPECT_EQ(1, GMath::Intersect(ZRCircle(1, ZRPoint2D(0, 0)), ZRCircle(1, ZRPoint2D(2, 0)), p1,
                                  p2, 0.0));
    ExpectNear(ZRPoint2D(1, 0), p1);
    EXPECT_EQ(1, GMath::Intersect(ZRCircle(2, ZRPoint2D(0, 0)), ZRCircle(1, ZRPoint2D(1, 0)), p1,
                                  p2, 0.0));
    ExpectNear(ZRPoint2D(2, 0), p1);
    EXPECT_EQ(0, GMath::Intersect(ZRCircle(1, ZRPoint2D(0, 0)), ZRCircle(1, ZRPoint2D(0, 0)), p1,
                                  p2, 0.0));
    EXPECT_EQ(0, GMath::Intersect(ZRCircle(3, ZRPoint2D(0, 0)), ZRCircle(1, ZRPoint2D(0.5, 0)), p1,
                                  p2, 0.0));
}

TEST(GMathAlgorithms, LineAndArcKeepsPointsOnBoth)
{
    // Upper half circle: only the crossing at y > 0 survives.
    const ZRArc upper(1.0, 0.0, GMath::Pi, ZRPoint2D(), true);
    ZRPoint2D p1, p2;
    EXPECT_EQ(1, GMath::Intersect(ZRLine2D(0, -5, 0, 5), upper, p1, p2, true, true, 1e-9));
    ExpectNear(ZRPoint2D(0, 1), p1);
    ExpectNear(ZRPoint2D(0, 1), p2);
    // Both on the arc: ordered along the arc from its start.
    EXPECT_EQ(2, GMath::Intersect(ZRLine2D(-5, 0.5, 5, 0.5), upper, p1, p2, true, true, 1e-9));
    EXPECT_GT(p1.x, 0.0);
    EXPECT_LT(p2.x, 0.0);
    EXPECT_EQ(2, GMath::Intersect(ZRLine2D(5, 0.5, -5, 0.5), upper, p1, p2, true, true, 1e-9));
    EXPECT_GT(p1.x, 0.0);
    // The segment stops short of the circle.
    EXPECT_EQ(0, GMath::Intersect(ZRLine2D(0, -5, 0, 0.5), upper, p1, p2, true, true, 1e-9));

    const ZRArc left(1.0, GMath::Halfpi, GMath::Pi, ZRPoint2D(1, 0), true);
    EXPECT_EQ(1, GMath::Intersect(upper, left, p1, p2, true, 1e-9));
    ExpectNear(ZRPoint2D(0.5, std::sqrt(0.75)), p1);
}

TEST(GMathAlgorithms, RandomIntersectionsLieOnBothCurves)
{
    zr::SRand(4711);
    for (int i = 0; i < 300; ++i)
    {
        const ZRLine2D l(Rnd(-5, 5), Rnd(-5, 5), Rnd(-5, 5), Rnd(-5, 5));
        const ZRCircle c(Rnd(0.1, 4), ZRPoint2D(Rnd(-3, 3), Rnd(-3, 3)));
        const ZRCircle c2(Rnd(0.1, 4), ZRPoint2D(Rnd(-3, 3), Rnd(-3, 3)));
        ZRPoint2D p[2];
        const short k = GMath::Intersect(l, c, p[0], p[1], 0.0);
        for (short j = 0; j < k; ++j)
        {
            EXPECT_NEAR(c.radius, p[j].Dist(c.center), 1e-8);
            EXPECT_NEAR(0.0, l.Dist(p[j], false), 1e-8);
        }
        const short m = GMath::Intersect(c, c2, p[0], p[1], 0.0);
        for (short j = 0; j < m; ++j)
        {
            EXPECT_NEAR(c.radius, p[j].Dist(c.center), 1e-8);
            EXPECT_NEAR(c2.radius, p[j].Dist(c2.center), 1e-6);
        }
        const ZRArc a(ZRPoint2D(Rnd(-3, 3), Rnd(-3, 3)), ZRPoint2D(Rnd(-3, 3), Rnd(-3, 3)),
                      Rnd(-2, 2));
        const short n = GMath::Intersect(l, a, p[0], p[1], true, true, 1e-9);
        for (short j = 0; j < n; ++j)
        {
            EXPECT_NEAR(a.radius, p[j].Dist(a.center), 1e-7);
            EXPECT_NEAR(0.0, l.Dist(p[j], true), 1e-8);
            EXPECT_TRUE(a.Contain(p[j], 1e-9));
        }
        const ZRArc b(ZRPoint2D(Rnd(-3, 3), Rnd(-3, 3)), ZRPoint2D(Rnd(-3, 3), Rnd(-3, 3)),
                      Rnd(-2, 2));
        const short q = GMath::Intersect(a, b, p[0], p[1], true, 1e-9);
        for (short j = 0; j < q; ++j)
        {
            EXPECT_NEAR(a.radius, p[j].Dist(a.center), 1e-6);
            EXPECT_NEAR(b.radius, p[j].Dist(b.center), 1e-6);
            EXPECT_TRUE(a.Contain(p[j], 1e-9) && b.Contain(p[j], 1e-9));
        }
        ZRPoint2D x;
        const ZRLine2D l2(Rnd(-5, 5), Rnd(-5, 5), Rnd(-5, 5), Rnd(-5, 5));
        if (GMath::Intersect(l, l2, x, 1e-9))
        {
            EXPECT_NEAR(0.0, l.Dist(x, false), 1e-7);
            EXPECT_NEAR(0.0, l2.Dist(x, false), 1e-7);
        }
    }
}

TEST(GMathAlgorithms, PolygonsAndPolylines)
{
    const ZRPoint2D sq[4] = {ZRPoint2D(0, 0), ZRPoint2D(10, 0), ZRPoint2D(10, 10),
                             ZRPoint2D(0, 10)};
    const ZRPolygon2D poly(4, sq);
    ZRPointArray<ZRPoint2D> pts;
    EXPECT_TRUE(GMath::Intersect(poly, ZRLine2D(-5, 5, 15, 5), pts, true, 0.0));
    ASSERT_EQ(2, pts.GetSize());
    ExpectNear(ZRPoint2D(10, 5), pts[0]);
    ExpectNear(ZRPoint2D(0, 5), pts[1]);
    EXPECT_EQ(0.0, pts.minX);
    EXPECT_EQ(10.0, pts.maxX);

    const ZRPolyLine2D open(4, sq, false);
    const ZRPolyLine2D cross(2, std::array<ZRPoint2D, 2>{ZRPoint2D(5, -5), ZRPoint2D(5, 15)}.data(),
                             false);
    ZRPointArray<ZRPoint2D> xs;
    EXPECT_TRUE(GMath::IntersectPolyLines2D(open, cross, xs, 1e-9));
    ASSERT_EQ(2, xs.GetSize());
    ExpectNear(ZRPoint2D(5, 0), xs[0]);
    ExpectNear(ZRPoint2D(5, 10), xs[1]);
    ZRPointArray<ZRPoint2D> none;
    EXPECT_FALSE(GMath::IntersectContain(open, ZRLine2D(20, 0, 20, 1), none, 1e-9, false));
}

TEST(GMathAlgorithms, AddPointDropsRepeats)
{
    ZRPointArray<ZRPoint2D> a;
    EXPECT_TRUE(a.AddPoint(ZRPoint2D(1.0002, 1)));
    EXPECT_FALSE(a.AddPoint(ZRPoint2D(1, 1)));
    ZRPointArray<ZRPoint2D> b;
    b.AddPoint(ZRPoint2D(1.0003, 1));
    EXPECT_TRUE(b.AddPoint(ZRPoint2D(1, 1)));
    EXPECT_EQ(2, b.GetSize());

    ZRPoint2D buffer[2];
    ZRPointArray<ZRPoint2D> fixed(buffer, 2, true);
    EXPECT_TRUE(fixed.AddPoint(ZRPoint2D(0, 0)));
    EXPECT_TRUE(fixed.AddPoint(ZRPoint2D(1, 0)));
    EXPECT_FALSE(fixed.AddPoint(ZRPoint2D(2, 0)));
    EXPECT_EQ(ZRPoint2D(1, 0), buffer[1]);
}

TEST(GMathAlgorithms, PointArrayHasTheFrameworkInterface)
{
    ZRPointArray<ZRPoint3D> a;
    EXPECT_EQ(-1, a.GetUpperBound());
    a.Add(ZRPoint3D(1, 0, 0));
    a.Add(ZRPoint3D(3, 0, 0));
    a.InsertAt(1, ZRPoint3D(2, 0, 0));
    a.InsertAt(5, ZRPoint3D(9, 9, 9)); // beyond the end: zero points fill the gap
    ASSERT_EQ(6, a.GetSize());
    EXPECT_EQ(5, a.GetUpperBound());
    EXPECT_EQ(ZRPoint3D(2, 0, 0), a[1]);
    EXPECT_EQ(ZRPoint3D(), a[3]);
    a.SetAt(3, ZRPoint3D(4, 0, 0));
    a.ElementAt(4).x = 5;
    a.RemoveAt(5);
    EXPECT_EQ(ZRPoint3D(5, 0, 0), a.GetAt(4));

    ZRPointArray<ZRPoint3D> b;
    b.Add(ZRPoint3D(7, 7, 7));
    b.Copy(a);
    ASSERT_EQ(5, b.GetSize());
    EXPECT_EQ(5, b.Append(a));
    EXPECT_EQ(ZRPoint3D(4, 0, 0), b[8]);

    // Bad indices throw as the framework's array does; a fixed array does not grow.
    EXPECT_THROW(a.GetAt(5), CInvalidArgException);
    EXPECT_THROW(a.SetAt(-1, ZRPoint3D()), CInvalidArgException);
    EXPECT_THROW(a.RemoveAt(4, 2), CInvalidArgException);
    ZRPoint3D buffer[2];
    ZRPointArray<ZRPoint3D> fixed(buffer, 2, true);
    fixed.InsertAt(0, ZRPoint3D(1, 1, 1), 2);
    EXPECT_EQ(ZRPoint3D(1, 1, 1), buffer[1]);
    EXPECT_THROW(fixed.InsertAt(0, ZRPoint3D()), CInvalidArgException);
    EXPECT_THROW(fixed.Copy(a), CInvalidArgException);
}

TEST(GMathAlgorithms, ConvexHull)
{
    const std::vector<ZRPoint2D> pts = {ZRPoint2D(0, 0), ZRPoint2D(2, 0), ZRPoint2D(1, 0),
                                        ZRPoint2D(2, 2), ZRPoint2D(0, 2), ZRPoint2D(1, 1)};
    ZRPolygon2D hull;
    EXPECT_TRUE(GMath::ConvexHull2D(pts, hull));
    ASSERT_EQ(4, hull.QueryNoPnts());
    EXPECT_EQ(ZRPoint2D(0, 0), hull[0]);
    EXPECT_EQ(ZRPoint2D(2, 0), hull[1]);
    EXPECT_EQ(ZRPoint2D(2, 2), hull[2]);
    EXPECT_EQ(ZRPoint2D(0, 2), hull[3]);

    ZRPolygon2D line;
    EXPECT_FALSE(GMath::ConvexHull2D({ZRPoint2D(0, 0), ZRPoint2D(1, 1), ZRPoint2D(2, 2)}, line));
    ASSERT_EQ(2, line.QueryNoPnts());
    EXPECT_EQ(ZRPoint2D(2, 2), line[1]);
    ZRPolygon2D two;
    EXPECT_FALSE(GMath::ConvexHull2D({ZRPoint2D(0, 0), ZRPoint2D(1, 1)}, two));
    EXPECT_EQ(0, two.QueryNoPnts());
}

TEST(GMathAlgorithms, RandomHullsContainTheirPoints)
{
    zr::SRand(99);
    for (int round = 0; round < 50; ++round)
    {
        std::vector<ZRPoint2D> pts;
        for (int i = 0; i < 40; ++i)
            pts.emplace_back(Rnd(-10, 10), Rnd(-10, 10));
        ZRPolygon2D hull;
        ASSERT_TRUE(GMath::ConvexHull2D(pts, hull));
        const unsigned short n = hull.QueryNoPnts();
        for (const ZRPoint2D& p : pts)
            for (unsigned short i = 0; i < n; ++i)
            {
                const ZRPoint2D a = hull[i];
                const ZRPoint2D b = hull[(i + 1) % n];
                // Every point lies on the left of (or on) each counter-clockwise hull edge.
                EXPECT_GE(GMath::Determ(b - a, p - a), -1e-9);
            }
    }
}

TEST(GMathAlgorithms, FittingRectangles)
{
    CRect r(0, 0, 40, 20);
    EXPECT_TRUE(GMath::FitRectOnRect(r, CRect(0, 0, 100, 100), 1.0));
    EXPECT_EQ(CRect(0, 25, 100, 75), r);
    r = CRect(0, 0, 40, 20);
    EXPECT_TRUE(GMath::FitRectOnRect(r, CRect(0, 0, 100, 20), 1.0));
    EXPECT_EQ(CRect(30, 0, 70, 20), r);
    r = CRect(0, 0, 40, 0);
    EXPECT_FALSE(GMath::FitRectOnRect(r, CRect(0, 0, 100, 20), 1.0));

    // The double form centres whichever corner holds the low values.
    ZRRect z(0, 0, 40, 20);
    EXPECT_TRUE(GMath::FitRectOnRect(z, ZRRect(0, 0, 100, 100), 1.0));
    EXPECT_TRUE(z.IsEqual(ZRRect(0, 75, 100, 25), 1e-12));
    z.Set(ZRPoint2D(0, 0), ZRPoint2D(40, 20));
    EXPECT_TRUE(GMath::FitRectOnRect(z, ZRRect(10, 100, 110, 0), 0.5));
    EXPECT_TRUE(z.IsEqual(ZRRect(35, 62.5, 85, 37.5), 1e-12));
    EXPECT_FALSE(GMath::FitRectOnRect(z, ZRRect(0, 0, 100, 0), 1.0));
}
} // namespace GMathAlgorithmsTestScope
