// Scope: ZRAngle (reduction, degrees, guarded trigonometry, circular order, Within, angles
// between elements) and ZRRotation.
#include "GMath.h"
#include "ZRAngle.h"
#include "ZRLine2D.h"
#include "ZRLine3D.h"
#include "ZRPlane.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "ZRRotation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace ZRAngleTestScope
{

namespace
{
ZRAngle Deg(double d)
{
    ZRAngle a;
    return a.SetDeg(d, true);
}
} // namespace

TEST(ZRAngle, DegreesAndReduction)
{
    ZRAngle a;
    EXPECT_DOUBLE_EQ(GMath::Threehalvespi, a.SetDeg(-90, true).Rad());
    EXPECT_DOUBLE_EQ(-GMath::Halfpi, a.SetDeg(-90, false).Rad());
    EXPECT_DOUBLE_EQ(GMath::Halfpi, a.SetDeg(450, true).Rad());
    EXPECT_DOUBLE_EQ(-90.0, ZRAngle(GMath::Threehalvespi).Deg180());
    EXPECT_DOUBLE_EQ(-180.0, ZRAngle(GMath::Pi).Deg180());
    EXPECT_EQ(0.0, ZRAngle(0.0).Deg180());
    EXPECT_DOUBLE_EQ(GMath::Pi - 1, a.SetRad(-GMath::Pi - 1, true).Rad());
    // Two-operand arithmetic keeps the value; compound forms reduce it.
    EXPECT_DOUBLE_EQ(7.0, (ZRAngle(5.0) + 2.0).Rad());
    ZRAngle b(5.0);
    b += 2.0;
    EXPECT_DOUBLE_EQ(7.0 - GMath::Twopi, b.Rad());
    b -= ZRRotation(1.0);
    EXPECT_DOUBLE_EQ(6.0, b.Rad());
}

TEST(ZRAngle, EqualityIsOnStoredValues)
{
    EXPECT_FALSE(ZRAngle(0) == ZRAngle(GMath::Twopi));
    EXPECT_TRUE(ZRAngle(1) == ZRAngle(1 + 1e-5));
    EXPECT_FALSE(ZRAngle(1) == ZRAngle(1 + 2e-5));
}

TEST(ZRAngle, GuardedTrigonometry)
{
    EXPECT_EQ(1e300, ZRAngle(GMath::Halfpi).Tan());
    EXPECT_EQ(1e300, ZRAngle(GMath::Threehalvespi).Tan());
    EXPECT_EQ(1e300, ZRAngle(GMath::Halfpi + 1e-5).Tan());
    EXPECT_DOUBLE_EQ(1.0, ZRAngle(GMath::Quarterpi).Tan());
    EXPECT_EQ(1e300, ZRAngle(0).Cot());
    EXPECT_EQ(1e-300, ZRAngle(GMath::Halfpi).Cot());
    EXPECT_EQ(1e300, ZRAngle(GMath::Halfpi).Sec());
    EXPECT_EQ(1e300, ZRAngle(0).Csc());
    EXPECT_DOUBLE_EQ(2.0, ZRAngle(GMath::Pi / 3).Sec());
}

TEST(ZRAngle, ClampedInverseFunctions)
{
    ZRAngle a;
    EXPECT_DOUBLE_EQ(GMath::Halfpi, a.ArcSin(2).Rad());
    EXPECT_DOUBLE_EQ(GMath::Threehalvespi, a.ArcSin(-2).Rad());
    EXPECT_DOUBLE_EQ(GMath::Pi, a.ArcCos(-2).Rad());
    EXPECT_EQ(0.0, a.ArcCos(1.0000001).Rad());
    EXPECT_DOUBLE_EQ(GMath::Twopi - GMath::Quarterpi, a.ArcTan(-1).Rad());
}

TEST(ZRAngle, DirectionsSnapToAxes)
{
    ZRAngle a;
    EXPECT_DOUBLE_EQ(GMath::Pi, a.GetAng(-1, 0).Rad());
    EXPECT_DOUBLE_EQ(GMath::Threehalvespi, a.GetAng(0, -1).Rad());
    EXPECT_EQ(0.0, a.GetAng(0, 0).Rad());
    EXPECT_DOUBLE_EQ(GMath::Halfpi, a.GetAng(1e-12, 3).Rad());
    EXPECT_DOUBLE_EQ(GMath::Pi + GMath::Quarterpi, a.GetAng(-1, -1).Rad());
    EXPECT_DOUBLE_EQ(GMath::Twopi - GMath::Quarterpi, a.VecAng(1, -1).Rad());
    EXPECT_DOUBLE_EQ(GMath::Halfpi, ZRAngle(ZRPoint2D(1, 1), ZRPoint2D(1, 5)).Rad());
    EXPECT_DOUBLE_EQ(GMath::Pi, ZRAngle(ZRLine2D(3, 3, 1, 3)).Rad());
}

TEST(ZRAngle, CircularOrder)
{
    const ZRAngle a = Deg(10), b = Deg(20);
    EXPECT_TRUE(b > a);
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(a > a);
    EXPECT_TRUE(a >= a);
    EXPECT_FALSE(a < a);
    EXPECT_FALSE(a <= a);
    // Across zero: 350 degrees lies behind 10 degrees.
    EXPECT_TRUE(Deg(350) < a);
    // Half a turn apart: neither greater nor less.
    EXPECT_FALSE(Deg(190) > a);
    EXPECT_FALSE(Deg(190) < a);
}

TEST(ZRAngle, Within)
{
    struct Case
    {
        double a1, a2, angle;
        bool ccw, expected;
    } cases[] = {
        {10, 20, 15, true, true},   {10, 20, 10, true, false},  {10, 20, 20, true, false},
        {10, 20, 200, true, false}, {10, 20, 15, false, false}, {10, 20, 10, false, true},
        {10, 20, 20, false, true},  {10, 20, 200, false, true}, {20, 10, 300, true, true},
        {20, 10, 15, true, false},  {300, 60, 0, true, true},   {300, 60, 180, true, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, Deg(c.angle).Within(Deg(c.a1), Deg(c.a2), c.ccw))
            << c.angle << " in " << c.a1 << ".." << c.a2 << " ccw " << c.ccw;
}

TEST(ZRAngle, AnglesBetweenElements)
{
    EXPECT_DOUBLE_EQ(GMath::Halfpi,
                     ZRAngle(ZRPoint3D(0, 0, 0), ZRPoint3D(1, 0, 0), ZRPoint3D(1, 1, 0)).Rad());
    EXPECT_EQ(0.0, ZRAngle(ZRPoint3D(1, 0, 0), ZRPoint3D(1, 0, 0), ZRPoint3D(1, 1, 0)).Rad());
    EXPECT_DOUBLE_EQ(GMath::Pi, ZRAngle::Ang(ZRLine2D(0, 0, 1, 0), ZRLine2D(0, 0, -3, 0)).Rad());
    // A degenerate line gives a right angle against anything.
    EXPECT_DOUBLE_EQ(GMath::Halfpi,
                     ZRAngle::Ang(ZRLine2D(0, 0, 1e-8, 0), ZRLine2D(0, 0, 1, 0)).Rad());
    const ZRPlane xy(0, 0, 1, 0);
    const ZRLine3D alongX(ZRPoint3D(0, 0, 0), ZRPoint3D(5, 0, 0));
    EXPECT_DOUBLE_EQ(GMath::Halfpi, ZRAngle::Ang(alongX, xy).Rad());
    EXPECT_DOUBLE_EQ(GMath::Halfpi, ZRAngle::Ang(xy, ZRPlane(1, 0, 0, 0)).Rad());
}

TEST(ZRRotation, IsNeverReduced)
{
    ZRRotation r(5.0, 99.0);
    EXPECT_EQ(5.0, r.Rad());
    r += 5.0;
    EXPECT_EQ(10.0, r.Rad());
    r /= 4.0;
    EXPECT_EQ(2.5, r.Rad());
    EXPECT_EQ(-2.5, (-r).Rad());
    EXPECT_DOUBLE_EQ(GMath::Pi, r.SetDeg(180).Rad());
    EXPECT_EQ(GMath::Pi, r.ArcCos(-2).Rad());
    EXPECT_EQ(-GMath::Halfpi, r.ArcSin(-2).Rad());
    EXPECT_EQ(0.0, r.ArcCos(1.0000001).Rad());
    EXPECT_DOUBLE_EQ(6.0, (2.0 * ZRRotation(3.0)).Rad());
    // The plain tangent has no guard at right angles.
    EXPECT_NE(1e300, ZRRotation(GMath::Halfpi).Tan());
    // An angle plus a rotation keeps the sum as it is.
    EXPECT_DOUBLE_EQ(10.0, (ZRAngle(3.0) + ZRRotation(7.0)).Rad());
}
} // namespace ZRAngleTestScope
