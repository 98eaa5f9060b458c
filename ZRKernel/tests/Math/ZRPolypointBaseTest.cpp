// Scope: the growable point array ZRPolypointBase and its kinds (ZRPolyline, ZRPolygon,
// ZRPolygon2D, ZRPolyLine2D): growth, editing, copying, Newell's plane and validation.
#include "MathTestPrint.h"

#include "ZRPlane.h"
#include "ZRPolyLine2D.h"
#include "ZRPolygon.h"
#include "ZRPolygon2D.h"
#include "ZRPolyline.h"

#include <gtest/gtest.h>

namespace ZRPolypointBaseTestScope
{

namespace
{
ZRPolygon2D Make(std::initializer_list<ZRPoint2D> pts)
{
    ZRPolygon2D p;
    for (const auto& pt : pts)
        p.Add(pt);
    return p;
}
} // namespace

TEST(ZRPolypointBase, GrowsByAHundred)
{
    ZRPolygon2D p;
    for (int i = 0; i < 250; ++i)
        p.Add(ZRPoint2D(i, 0));
    EXPECT_EQ(300, p.QueryNmax());
    EXPECT_EQ(250, p.QueryNoPnts());
    EXPECT_EQ(ZRPoint2D(249, 0), p[249]);
    ZRPolyline q(5);
    for (int i = 0; i < 6; ++i)
        q.Add(ZRPoint3D(i, 0, 0));
    EXPECT_EQ(105, q.QueryNmax());
    q.SetNoPnts(120);
    EXPECT_EQ(120, q.QueryNmax());
    EXPECT_EQ(ZRPoint3D(0, 0, 0), q[119]); // new points are zero points
}

TEST(ZRPolypointBase, StopsAtTheSixteenBitLimit)
{
    ZRPolygon2D p;
    p.SetNmax(65500);
    p.SetNoPnts(65500);
    for (int i = 0; i < 100; ++i)
        p.Add(ZRPoint2D(1, 1));
    EXPECT_EQ(65535, p.QueryNmax());
    EXPECT_EQ(65535, p.QueryNoPnts());
}

TEST(ZRPolypointBase, InsertRemoveReverse)
{
    ZRPolygon2D p = Make({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    p.InsertAt(4, ZRPoint2D(9, 9));
    p.InsertAt(-1, ZRPoint2D(9, 9));
    EXPECT_EQ(4, p.QueryNoPnts());
    p.InsertAt(1, ZRPoint2D(5, 5));
    EXPECT_EQ(ZRPoint2D(5, 5), p[1]);
    EXPECT_EQ(ZRPoint2D(3, 0), p[4]);
    p.RemoveAt(1);
    EXPECT_EQ(ZRPoint2D(1, 0), p[1]);
    EXPECT_EQ(ZRPoint2D(1, 0), p.CircularGetAt(5));
    p.Reverse();
    EXPECT_EQ(ZRPoint2D(3, 0), p[0]);
    // Adding a point of the sequence itself survives the growth it causes.
    ZRPolygon2D full(1);
    full.Add(ZRPoint2D(7, 8));
    full.Add(full[0]);
    EXPECT_EQ(ZRPoint2D(7, 8), full[1]);

    ZRPolygon2D e;
    e.InsertAt(0, ZRPoint2D(1, 1));
    EXPECT_EQ(0, e.QueryNoPnts());
    ZRPolygon2D one = Make({{1, 1}});
    one.RemoveAt(0);
    EXPECT_EQ(0, one.QueryNoPnts());
    EXPECT_EQ(100, one.QueryNmax());
    one.Add(ZRPoint2D(2, 2));
    one.Empty();
    EXPECT_EQ(100, one.QueryNmax());
    one.RemoveAll();
    EXPECT_EQ(0, one.QueryNmax());
    EXPECT_EQ(nullptr, one.GetData());
}

TEST(ZRPolypointBase, CopyAndCompare)
{
    ZRPolygon2D small(10);
    small.Add(ZRPoint2D(1, 2));
    ZRPolygon2D big(200);
    big = small;
    EXPECT_EQ(10, big.QueryNmax());
    EXPECT_TRUE(big == small);
    big[0].x += 1e-12;
    EXPECT_TRUE(big == small);
    big.Add(ZRPoint2D(0, 0));
    EXPECT_FALSE(big == small);
    EXPECT_TRUE(ZRPolygon2D() == ZRPolygon2D(5));
    const ZRPolygon2D copy(small);
    EXPECT_EQ(10, copy.QueryNmax());
    EXPECT_EQ(ZRPoint2D(1, 2), copy[0]);
}

TEST(ZRPolypointBase, FlagsOfTheKinds)
{
    EXPECT_TRUE(ZRPolyLine2D().IsClose());
    EXPECT_FALSE(ZRPolyline(4).IsClosed());
    const ZRPoint3D pts[] = {{1, 2, 3}, {4, 5, 6}};
    const ZRPolyLine2D l(2, pts, false);
    EXPECT_FALSE(l.IsClose());
    EXPECT_EQ(ZRPoint2D(4, 5), l[1]);
    ZRPolyLine2D c(l);
    c.Close(true);
    ZRPolyLine2D d;
    d = c;
    EXPECT_TRUE(d.IsClose());
    ZRPolyline* many = new ZRPolyline[3];
    many[2].Add(ZRPoint3D(1, 1, 1));
    delete[] many;
}

TEST(ZRPolygon, QueryPlaneByNewell)
{
    const ZRPoint3D ccw[] = {{0, 0, 5}, {2, 0, 5}, {2, 2, 5}, {0, 2, 5}};
    ZRPlane plane;
    EXPECT_TRUE(ZRPolygon(4, ccw).QueryPlane(plane));
    EXPECT_EQ(ZRPoint4D(0, 0, 1, -5), plane.GetGLPlane());
    const ZRPoint3D cw[] = {{0, 2, 5}, {2, 2, 5}, {2, 0, 5}, {0, 0, 5}};
    EXPECT_TRUE(ZRPolygon(4, cw).QueryPlane(plane));
    EXPECT_EQ(ZRPoint4D(0, 0, -1, 5), plane.GetGLPlane());
    const ZRPoint3D line[] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}};
    EXPECT_FALSE(ZRPolygon(3, line).QueryPlane(plane));
}

TEST(ZRPolygon2D, Validate)
{
    EXPECT_EQ(0, Make({{0, 0}, {10, 0}, {10, 10}, {0, 10}}).Validate());
    EXPECT_EQ(1, Make({{0, 0}, {10, 0}}).Validate());
    EXPECT_EQ(2, Make({{0, 0}, {10, 0}, {5, 0.0001}, {20, 0}}).Validate());
    // Bow tie.
    EXPECT_EQ(8, Make({{0, 0}, {10, 10}, {10, 0}, {0, 10}}).Validate());
    // A spike that runs back along its own edge.
    EXPECT_EQ(2, Make({{0, 0}, {10, 0}, {10, 10}, {10, 5}, {0, 10}}).Validate());
    // A vertex touching a non-adjacent edge: only crossings inside both edges count.
    EXPECT_EQ(0, Make({{0, 0}, {10, 0}, {10, 10}, {5, 0}, {0, 10}}).Validate());
    // Two edges along one line, apart from each other.
    EXPECT_EQ(
        0, Make({{0, 0}, {4, 0}, {4, 4}, {6, 4}, {6, 0}, {10, 0}, {10, 10}, {0, 10}}).Validate());
    const ZRPoint3D pts[] = {{0, 0, 1}, {1, 0, 2}, {0, 1, 3}};
    EXPECT_EQ(0, ZRPolygon2D(3, pts).Validate());
}
} // namespace ZRPolypointBaseTestScope
