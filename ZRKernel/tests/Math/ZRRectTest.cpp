// Scope: ZRRect (empty state, growth, corners, containment of points, rectangles and
// segments) and the world-view transform ZRWVTran.
#include "MathTestPrint.h"

#include "../Utility/ArchiveTestUtil.h"
#include "TempFolder.h"
#include "ZRArchive.h"
#include "ZRIOStream.h"

#include "CRect.h"
#include "GMath.h"
#include "ZRAngle.h"
#include "ZRCube.h"
#include "ZRLine2D.h"
#include "ZRModmat.h"
#include "ZRRect.h"
#include "ZRWVTran.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstring>
#include <string>

namespace ZRRectTestScope
{

namespace
{
const ZRRect Square(0, 0, 10, 10);
}

TEST(ZRRect, EmptyStateGrowthAndOrder)
{
    ZRRect r;
    EXPECT_EQ(DBL_MAX, r.min.x);
    EXPECT_EQ(-DBL_MAX, r.max.y);
    EXPECT_FALSE(r.IsSet());
    r.Update(ZRPoint2D(3, 4));
    EXPECT_TRUE(r.IsSet());
    EXPECT_EQ(ZRPoint2D(3, 4), r.min);
    r.Update(ZRRect(5, 5, 1, 1)); // unordered: ignored
    EXPECT_EQ(ZRPoint2D(3, 4), r.max);
    r.Update(ZRLine2D(0, 9, 1, 1));
    EXPECT_EQ(ZRPoint2D(0, 1), r.min);
    EXPECT_EQ(ZRPoint2D(3, 9), r.max);
    ZRRect s(ZRPoint2D(10, 50), ZRPoint2D(30, 20));
    EXPECT_EQ(20.0, s.Width());
    EXPECT_EQ(30.0, s.Height());
    s.Order();
    EXPECT_EQ(ZRPoint2D(10, 20), s.min);
    EXPECT_EQ(ZRPoint2D(30, 50), s.max);
    EXPECT_TRUE(ZRRect().Reset().IsSet());
    // A window rectangle runs downwards: its bottom is the larger y.
    ZRRect w;
    w.Set(CRect(10, 20, 110, 70));
    EXPECT_EQ(ZRPoint2D(10, 70), w.min);
    EXPECT_EQ(ZRPoint2D(110, 20), w.max);
    w.Order();
    EXPECT_EQ(ZRPoint2D(10, 20), w.min);
}

TEST(ZRRect, FromATransformedBox)
{
    const ZRRect r(GMath::UnitCube, ZRModmat(ZRAngle(GMath::Pi), 2));
    EXPECT_TRUE(r.min.IsNear(ZRPoint2D(-1, -1), 1e-12));
    EXPECT_TRUE(r.max.IsNear(ZRPoint2D(0, 0), 1e-12));
    ZRRect g(0, 0, 1, 1);
    g.Update(GMath::UnitCube, ZRModmat(5, 0, 0, 0));
    EXPECT_EQ(ZRPoint2D(6, 1), g.max);
    g.Update(ZRCube(), ZRModmat(50, 0, 0, 0));
    EXPECT_EQ(ZRPoint2D(6, 1), g.max);
}

TEST(ZRRect, CornersAndMoves)
{
    ZRRect r(0, 0, 4, 2);
    ZRPoint2D p[4];
    r.Points(p);
    EXPECT_EQ(ZRPoint2D(4, 0), p[1]);
    ZRLine2D l[4];
    r.Lines(l);
    EXPECT_EQ(ZRPoint2D(0, 2), l[3].start);
    EXPECT_EQ(ZRPoint2D(0, 0), l[3].end);
    EXPECT_EQ(ZRPoint2D(0, 2), r.TopLeft());
    EXPECT_EQ(ZRPoint2D(2, 2), r.TopCenter());
    EXPECT_EQ(ZRPoint2D(4, 1), r.RightCenter());
    EXPECT_EQ(ZRPoint2D(2, 0), r.BottomCenter());
    ZRPoint2D c;
    r.QueryCenter(c);
    EXPECT_EQ(ZRPoint2D(2, 1), c);
    r.ScaleRect(2);
    EXPECT_EQ(ZRPoint2D(-2, -1), r.min);
    r.SetLocation(ZRPoint2D(10, 10));
    EXPECT_EQ(ZRPoint2D(18, 14), r.max);
    r.Inflate(1, 2);
    EXPECT_EQ(ZRPoint2D(9, 8), r.min);
    EXPECT_TRUE(r.IsEqual(ZRRect(9.05, 8, 19, 16), 0.1));
    EXPECT_DOUBLE_EQ(5.0, ZRRect(0, 0, 3, 4).DiagonalLength());
}

TEST(ZRRect, ContainmentOfPoints)
{
    EXPECT_EQ(1, Square.Contain(ZRPoint2D(5, 5), 0.1));
    EXPECT_EQ(0, Square.Contain(ZRPoint2D(10.05, 5), 0.1));
    EXPECT_EQ(-1, Square.Contain(ZRPoint2D(10.2, 5), 0.1));
    EXPECT_EQ(1, ZRRect(10, 10, 0, 0).Contain(ZRPoint2D(5, 5), 0.1));
    EXPECT_EQ(-2, Square.Qcontain(ZRPoint2D(-1, 5), 0.1));
    EXPECT_EQ(-1, Square.Qcontain(ZRPoint2D(11, 5), 0.1));
    EXPECT_EQ(0, Square.Qcontain(ZRPoint2D(9.95, 5), 0.1));
}

TEST(ZRRect, ContainmentOfRectangles)
{
    const ZRRect inner(2, 2, 10, 8), straddling(-5, 2, 5, 8), outside(12, 0, 14, 2);
    EXPECT_EQ(1, Square.Contain(inner, true, 0.1));
    EXPECT_EQ(0, Square.Contain(inner, false, 0.1));
    EXPECT_EQ(0, Square.Contain(straddling, true, 0.1));
    EXPECT_EQ(-1, Square.Contain(outside, true, 0.1));
    EXPECT_EQ(1, Square.Qcontain(inner, true, 0.1));
    EXPECT_EQ(0, Square.Qcontain(inner, false, 0.1));
    EXPECT_EQ(-1, Square.Qcontain(outside, true, 0.1));
    EXPECT_EQ(-2, Square.Qcontain(ZRRect(-5, -5, -1, -1), true, 0.1));
    EXPECT_TRUE(Square.Contain(ZRRect(1, 1, 2, 2), 0.1));
    EXPECT_FALSE(Square.Contain(inner, 0.1));
    EXPECT_TRUE(Square.Exclude(outside, 0.1));
    EXPECT_FALSE(Square.Exclude(ZRRect(5, 5, 15, 15), 0.1));
}

TEST(ZRRect, ContainmentOfSegments)
{
    struct Case
    {
        ZRLine2D line;
        CONTAINMENT inclusive, strict;
    } cases[] = {
        {ZRLine2D(-1, 5, 11, 5), 0, 0},   {ZRLine2D(5, 1, 5, -1), 0, -1},
        {ZRLine2D(5, 0, 5, 2), 1, -1},    {ZRLine2D(2, 2, 8, 8), 1, 1},
        {ZRLine2D(-5, 0, 0, -5), -1, -1}, {ZRLine2D(-1, 11, 11, -1), 0, 0},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(c.inclusive, Square.Contain(c.line, true, 0.1));
        EXPECT_EQ(c.strict, Square.Contain(c.line, false, 0.1));
    }
    EXPECT_EQ(-2, Square.Qcontain(ZRLine2D(-5, 1, -1, 9), true, 0.1));
    EXPECT_EQ(-1, Square.Qcontain(ZRLine2D(1, 11, 9, 12), true, 0.1));
    EXPECT_EQ(1, Square.Qcontain(ZRLine2D(0, 5, 9, 5), true, 0.1));
    EXPECT_EQ(0, Square.Qcontain(ZRLine2D(0, 5, 9, 5), false, 0.1));
    EXPECT_TRUE(Square.TrivialInclude(ZRLine2D(0, 5, 9, 5), true, 0.1));
    EXPECT_FALSE(Square.TrivialInclude(ZRLine2D(0, 5, 9, 5), false, 0.1));
    EXPECT_TRUE(Square.TrivialExclude(ZRLine2D(-5, -5, -3, -1), false, 0.1));
    EXPECT_FALSE(Square.TrivialExclude(ZRLine2D(-5, 0, -3, 0), true, 0.1));
}

TEST(ZRWVTran, MappingFromTwoRectangles)
{
    const ZRWVTran t(ZRRect(0, 0, 10, 20), ZRRect(100, 100, 200, 300));
    EXPECT_EQ(10.0, t.Sx());
    EXPECT_EQ(10.0, t.Sy());
    EXPECT_EQ(100.0, t.Tx());
    EXPECT_EQ(100.0, t.Ty());
    ZRPoint2D w;
    t.XFormPntVW(ZRPoint2D(150, 150), w);
    EXPECT_EQ(ZRPoint2D(5, 5), w);
    ZRPoint3D v(0, 0, 42);
    t.XFormPntWV(ZRPoint3D(1, 2, 3), v);
    EXPECT_EQ(ZRPoint3D(110, 120, 42), v);
    EXPECT_EQ(5.0, t.XFormDisVW(50));
    // No extent falls back to the identity mapping.
    const ZRWVTran flat(ZRRect(0, 0, 10, 0), ZRRect(100, 100, 200, 300));
    EXPECT_EQ(1.0, flat.Sx());
    EXPECT_EQ(0.0, flat.Ty());
}

TEST(ZRWVTran, Fitting)
{
    ZRWVTran t;
    t.SetScaleFit(ZRRect(0, 0, 100, 50), ZRRect(0, 0, 200, 200));
    EXPECT_EQ(2.0, t.Sx());
    EXPECT_EQ(2.0, t.Sy());
    t.SetTransFit(ZRPoint2D(1, 1), ZRPoint2D(101, 51), ZRPoint2D(10, 10), ZRPoint2D(210, 210));
    // The offsets are worked out with the larger ratio, 4; the scales stay.
    EXPECT_EQ(6.0, t.Tx());
    EXPECT_EQ(6.0, t.Ty());
    EXPECT_EQ(2.0, t.Sx());
    t.SetTransFit(ZRPoint2D(1, 1), ZRPoint2D(1, 5), ZRPoint2D(0, 0), ZRPoint2D(9, 9));
    EXPECT_EQ(1.0, t.Sx());

    ZRWVTran c(2, 2, 0, 0);
    c.Center(ZRPoint2D(800, 600));
    ZRRect world;
    c.CalcWindow(ZRPoint2D(800, 600), world);
    EXPECT_EQ(ZRPoint2D(-200, -150), world.min);
    EXPECT_EQ(ZRPoint2D(200, 150), world.max);
    ZRRect view;
    c.CalcViewport(world, view);
    EXPECT_EQ(ZRPoint2D(800, 600), view.max);
    c.SetCenter(ZRRect(0, 0, 10, 10), ZRRect(0, 0, 100, 100));
    EXPECT_EQ(40.0, c.Tx());
}

TEST(ZRWVTran, QueryMatFlattensZ)
{
    const ZRWVTran t(2, 3, 10, 20);
    ZRModmat m(1, 2, 3, 0);
    t.QueryMat(m);
    ZRPoint3D p;
    m.XFormPnt(ZRPoint3D(1, 2, 3), p);
    EXPECT_EQ(ZRPoint3D(12, 26, 0), p);
}

TEST(ZRWVTran, SerializeWritesFourDoubles)
{
    zr::test::TempFolder dir;
    const std::string file = dir.File("view.t3d");
    ZRWVTran t(2.5, -0.125, 1e6, -3.75);
    {
        ZRArchive archive(file.c_str(), 0, true, false);
        ZRIOStream stream("v", archive, 0);
        t.Serialize(archive, stream);
    }
    const zr::test::Bytes bytes = zr::test::ReadStreamBytes(file, "v");
    ASSERT_EQ(32u, bytes.size());
    double first = 0.0;
    std::memcpy(&first, bytes.data(), 8);
    EXPECT_EQ(2.5, first);

    ZRWVTran back;
    {
        ZRArchive archive(file.c_str(), 9, false, false);
        ZRIOStream stream("v", archive, 9);
        back.Serialize(archive, stream);
    }
    EXPECT_EQ(t.Sx(), back.Sx());
    EXPECT_EQ(t.Sy(), back.Sy());
    EXPECT_EQ(t.Tx(), back.Tx());
    EXPECT_EQ(t.Ty(), back.Ty());
}
} // namespace ZRRectTestScope
