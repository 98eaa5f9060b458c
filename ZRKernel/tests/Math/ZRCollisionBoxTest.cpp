// Scope: ZRCollisionBox: construction from extents and placement, the sweep test of a moving
// box and the push-out within a plane.
#include "MathTestPrint.h"

#include "GMath.h"
#include "ZRAngle.h"
#include "ZRCollisionBox.h"
#include "ZRCube.h"
#include "ZRModmat.h"
#include "ZRPlane.h"

#include <gtest/gtest.h>

namespace ZRCollisionBoxTestScope
{

namespace
{
// An unrotated box of half size 1 centred at c.
ZRCollisionBox UnitBox(const ZRPoint3D& c)
{
    ZRModmat m;
    m.Translate(c, false);
    return ZRCollisionBox(ZRCube(ZRPoint3D(-1, -1, -1), ZRPoint3D(1, 1, 1)), m);
}

const ZRPlane Floor(0, 0, 1, 0);
} // namespace

TEST(ZRCollisionBox, BuiltFromExtentsAndPlacement)
{
    ZRModmat m(ZRAngle(GMath::Halfpi), 2);
    m.Translate(10, 0, 0, true);
    ZRCollisionBox b(ZRCube(ZRPoint3D(0, 0, 0), ZRPoint3D(4, 2, 6)), m);
    EXPECT_TRUE(b.GetPosition().IsNear(ZRPoint3D(9, 2, 3), 1e-12)) << b.GetPosition().x;
    EXPECT_EQ(ZRPoint3D(2, 1, 3), b.GetHalfSize());
    EXPECT_TRUE(b.GetSide().IsNear(ZRPoint3D(0, 1, 0), 1e-12));
    EXPECT_TRUE(b.GetDir(1).IsNear(ZRPoint3D(-1, 0, 0), 1e-12));
    EXPECT_EQ(ZRPoint3D(0, 0, 1), b.GetDir(2));

    b.Translate(ZRPoint3D(1, 1, 1));
    EXPECT_TRUE(b.GetPosition().IsNear(ZRPoint3D(10, 3, 4), 1e-12));
    ZRModmat t;
    t.Translate(0, 0, 5, false);
    t.Rotate(ZRAngle(-GMath::Halfpi), 2, true);
    b.XForm(t);
    EXPECT_TRUE(b.GetSide().IsNear(ZRPoint3D(1, 0, 0), 1e-12)); // axes ignore the translation
    EXPECT_TRUE(b.GetPosition().IsNear(ZRPoint3D(3, -10, 9), 1e-12));
    EXPECT_EQ(ZRPoint3D(2, 1, 3), b.GetHalfSize());
}

TEST(ZRCollisionBox, PushOutWithinPlane)
{
    const ZRCollisionBox a = UnitBox(ZRPoint3D(0, 0, 0));
    ZRPoint3D push(9, 9, 9);
    EXPECT_FALSE(a.Intersect(UnitBox(ZRPoint3D(2, 0, 0)), Floor, push));      // touching
    EXPECT_FALSE(a.Intersect(UnitBox(ZRPoint3D(1.9998, 0, 0)), Floor, push)); // within 2.5e-4
    EXPECT_EQ(ZRPoint3D(9, 9, 9), push);
    ASSERT_TRUE(a.Intersect(UnitBox(ZRPoint3D(1.9, 0, 0)), Floor, push));
    EXPECT_TRUE(push.IsNear(ZRPoint3D(0.1, 0, 0), 1e-12)) << push.x;
    // Deep in y, shallow in x: the shorter push in the plane wins.
    ASSERT_TRUE(a.Intersect(UnitBox(ZRPoint3D(0.5, -1.7, 0)), Floor, push));
    EXPECT_TRUE(push.IsNear(ZRPoint3D(0, -0.3, 0), 1e-12)) << push.y;
    // Overlap along z only: the plane z = 0 admits no push along z, so it goes sideways.
    ASSERT_TRUE(a.Intersect(UnitBox(ZRPoint3D(0, 0, 1.5)), Floor, push));
    EXPECT_TRUE(push.IsNear(ZRPoint3D(2, 0, 0), 1e-12) || push.IsNear(ZRPoint3D(0, 2, 0), 1e-12))
        << push.x << "," << push.y;
}

TEST(ZRCollisionBox, SweepAlongADirection)
{
    const ZRCollisionBox a = UnitBox(ZRPoint3D(0, 0, 0));
    const ZRCollisionBox b = UnitBox(ZRPoint3D(-5, 0, 0));
    ZRPoint3D first, last;
    ASSERT_TRUE(a.Intersect(b, ZRPoint3D(1, 0, 0), first, last));
    EXPECT_EQ(ZRPoint3D(3, 0, 0), first);
    EXPECT_EQ(ZRPoint3D(7, 0, 0), last);
    // The direction's length does not matter.
    ASSERT_TRUE(a.Intersect(b, ZRPoint3D(20, 0, 0), first, last));
    EXPECT_EQ(ZRPoint3D(3, 0, 0), first);
    EXPECT_FALSE(a.Intersect(b, ZRPoint3D(-1, 0, 0), first, last));
    EXPECT_FALSE(a.Intersect(b, ZRPoint3D(0, 1, 0), first, last));
    // A diagonal path that passes beside the box.
    EXPECT_FALSE(a.Intersect(UnitBox(ZRPoint3D(-5, 3, 0)), ZRPoint3D(1, 1, 0), first, last));

    // A zero direction: separated boxes never meet, overlapping ones meet at once.
    EXPECT_FALSE(a.Intersect(b, ZRPoint3D(), first, last));
    first.Set(1, 1, 1);
    last.Set(1, 1, 1);
    ASSERT_TRUE(a.Intersect(UnitBox(ZRPoint3D(0.5, 0, 0)), ZRPoint3D(), first, last));
    EXPECT_EQ(ZRPoint3D(), first);
    EXPECT_EQ(ZRPoint3D(), last);
}

TEST(ZRCollisionBox, RotatedBoxesUseTheCrossAxes)
{
    // Turned 45 degrees about z and about x: at this offset all six face axes overlap and
    // only an edge-edge axis separates the boxes.
    const ZRCube unit(ZRPoint3D(-1, -1, -1), ZRPoint3D(1, 1, 1));
    const ZRCollisionBox a(unit, ZRModmat(ZRAngle(GMath::Quarterpi), 2));
    ZRModmat mb(ZRAngle(GMath::Quarterpi), 0);
    mb.Translate(-2.4, -1.4, -2.4, true);
    const ZRCollisionBox b(unit, mb);
    ZRPoint3D push;
    EXPECT_FALSE(a.Intersect(b, Floor, push));
    ZRPoint3D first, last;
    EXPECT_FALSE(a.Intersect(b, ZRPoint3D(), first, last));
    ASSERT_TRUE(a.Intersect(b, ZRPoint3D(2.4, 1.4, 2.4), first, last));
    EXPECT_GT(first.Length(), 0.0);
    EXPECT_GT(last.Length(), first.Length());
    ZRCollisionBox closer = b;
    closer.Translate(first * 1.5);
    EXPECT_TRUE(a.Intersect(closer, Floor, push));
}
} // namespace ZRCollisionBoxTestScope
