// Sectors: containment of points, directions and the classification against the normal.
#include "Solid/ZRSector.h"

#include "GMath.h"
#include "ZRPlane.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(ZRSector, ContainConvexAndReflex)
{
    const ZRSector quarter(ZRPoint3D(0, 0, 0), ZRPoint3D(1, 0, 0), ZRPoint3D(0, 1, 0));
    struct Case
    {
        ZRPoint3D reference, point;
        short expected;
    };
    const Case cases[] = {
        {ZRPoint3D(0, 0, 1), ZRPoint3D(0, 0, 0), -2},   // apex
        {ZRPoint3D(0, 0, 1), ZRPoint3D(1, 1, 0), 0},    // inside the convex angle
        {ZRPoint3D(0, 0, 1), ZRPoint3D(-1, -1, 0), -1}, // outside it
        {ZRPoint3D(0, 0, 1), ZRPoint3D(3, 0, 0), 1},    // first arm
        {ZRPoint3D(0, 0, 1), ZRPoint3D(0, 2, 0), 2},    // second arm
        {ZRPoint3D(0, 0, -1), ZRPoint3D(1, 1, 0), -1},  // reflex sector: the convex part is out
        {ZRPoint3D(0, 0, -1), ZRPoint3D(-1, -1, 0), 0}, // and the rest in
        {ZRPoint3D(0, 0, 1), ZRPoint3D(-1, 0, 0), -1},  // behind the first arm
    };
    for (const Case& c : cases)
        EXPECT_EQ(quarter.Contain(c.reference, c.point), c.expected)
            << c.point.x << " " << c.point.y;
    EXPECT_EQ(quarter.Contain(ZRPoint3D(1, 1, 0)), 0);
    EXPECT_EQ(quarter.Contain(ZRPlane(0, 0, -1, 0), ZRPoint3D(1, 1, 0)), -1);

    // Arms in one direction: the whole plane.
    const ZRSector whole(ZRPoint3D(0, 0, 0), ZRPoint3D(1, 0, 0), ZRPoint3D(2, 0, 0));
    EXPECT_EQ(whole.Contain(ZRPoint3D(-1, -3, 0)), 0);
    EXPECT_EQ(whole.Contain(ZRPoint3D(0, 0, 0)), -2);
    // Opposite arms: a half-plane chosen by the reference.
    const ZRSector half(ZRPoint3D(0, 0, 0), ZRPoint3D(1, 0, 0), ZRPoint3D(-1, 0, 0));
    EXPECT_EQ(half.Contain(ZRPoint3D(0, 0, 1), ZRPoint3D(0, 1, 0)), 0);
    EXPECT_EQ(half.Contain(ZRPoint3D(0, 0, 1), ZRPoint3D(0, -1, 0)), -1);
}

TEST(ZRSector, NormalClassifyBisectVectContain)
{
    const ZRSector s(ZRPoint3D(1, 1, 0), ZRPoint3D(3, 1, 0), ZRPoint3D(1, 3, 0));
    EXPECT_EQ(s.Normal(), ZRPoint3D(0, 0, 1));
    EXPECT_EQ(s.Classify(ZRPoint3D(0, 0, 2), GMath::Medium), 1);
    EXPECT_EQ(s.Classify(ZRPoint3D(1, 0, -2), GMath::Medium), -1);
    EXPECT_EQ(s.Classify(ZRPoint3D(1, 0, 0), GMath::Medium), 0);
    EXPECT_EQ(s.Classify(GMath::Medium), 1);
    const ZRPoint3D b = s.Bisect(false);
    EXPECT_NEAR(b.Dist(ZRPoint3D(2, 2, 0)), 0.0, 1e-12);
    EXPECT_NEAR(s.Bisect(true).Dist(ZRPoint3D(0, 0, 0)), 0.0, 1e-12);
    EXPECT_NEAR(s.Bisect(ZRPoint3D(0, 0, -1), 1e-9).Dist(ZRPoint3D(0, 0, 0)), 0.0, 1e-12);
    EXPECT_EQ(s.VectContain(ZRPoint3D(1, 1, 0)), 1);
    EXPECT_EQ(s.VectContain(ZRPoint3D(1, 0, 0)), 1);
    EXPECT_EQ(s.VectContain(ZRPoint3D(-1, 0, 0)), 0);
    EXPECT_EQ(s.VectContain(ZRPoint3D(-1, -1, 0)), 0);
    EXPECT_NEAR(s.Angle(ZRPoint3D()).Rad(), M_PI / 2, 1e-12);
    const ZRSector flat;
    EXPECT_EQ(flat.Classify(ZRPoint3D(0, 0, 1), GMath::Medium), 0);
}

TEST(ZRSector, IntersectOfSectorsInCrossingPlanes)
{
    // Two wedges at the origin, one in the xy-plane, one in the xz-plane, both around +x.
    const ZRSector a(ZRPoint3D(0, 0, 0), ZRPoint3D(1, -1, 0), ZRPoint3D(1, 1, 0));
    const ZRSector b(ZRPoint3D(0, 0, 0), ZRPoint3D(1, 0, 1), ZRPoint3D(1, 0, -1));
    EXPECT_TRUE(ZRSector::Intersect(a, a.Normal(), b, b.Normal()));
    // Around -x the second one misses the first.
    const ZRSector c(ZRPoint3D(0, 0, 0), ZRPoint3D(-1, 0, -1), ZRPoint3D(-1, 0, 1));
    EXPECT_FALSE(ZRSector::Intersect(a, a.Normal(), c, c.Normal()));
}
