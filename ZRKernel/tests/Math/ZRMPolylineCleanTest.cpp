// Scope: removal of self-intersections from the multi-element polyline.
#include "MPolylineTestUtil.h"

#include <gtest/gtest.h>

namespace ZRMPolylineCleanTestScope
{

using namespace zr::test;

TEST(ZRMPolylineClean, FigureEightBecomesOneLoop)
{
    ZRMPolyline p =
        MakePolyline({0, 0, 0}, {{{10, 10, 0}}, {{10, 0, 0}}, {{0, 10, 0}}, {{0, 0, 0}}});
    EXPECT_TRUE(p.RemoveSelfIntersections(1e-6));
    ASSERT_EQ(3, p.GetNumKnots());
    EXPECT_TRUE(p.IsClosed());
    EXPECT_EQ(ZRPoint3D(5, 5, 0), p.GetStartPoint());
    EXPECT_EQ(ZRPoint3D(10, 10, 0), p.GetKnot(0));
    EXPECT_EQ(ZRPoint3D(10, 0, 0), p.GetKnot(1));
    EXPECT_EQ(ZRPoint3D(5, 5, 0), p.GetKnot(2));
}

TEST(ZRMPolylineClean, LaterCrossingWins)
{
    // Two loops: the crossing of the larger first element is kept, the tail before it cut away.
    ZRMPolyline p = MakePolyline({0, 0, 0}, {{{4, 4, 0}},
                                             {{4, 0, 0}},
                                             {{0, 4, 0}},
                                             {{20, 4, 0}},
                                             {{24, 8, 0}},
                                             {{24, 4, 0}},
                                             {{20, 8, 0}}});
    EXPECT_TRUE(p.RemoveSelfIntersections(1e-6));
    EXPECT_TRUE(p.IsClosed());
    EXPECT_EQ(ZRPoint3D(22, 6, 0), p.GetStartPoint());
    ASSERT_EQ(3, p.GetNumKnots());
    EXPECT_EQ(ZRPoint3D(24, 8, 0), p.GetKnot(0));
    EXPECT_EQ(ZRPoint3D(22, 6, 0), p.GetKnot(2));
}

TEST(ZRMPolylineClean, NothingToRemove)
{
    ZRMPolyline touching = MakePolyline({0, 0, 0}, {{{10, 0, 0}}, {{10, 10, 0}}, {{20, 10, 0}}});
    const ZRMPolyline before = touching;
    EXPECT_TRUE(touching.RemoveSelfIntersections(1e-6));
    ASSERT_EQ(3, touching.GetNumKnots());
    EXPECT_FALSE(touching.IsClosed());
    for (int i = -1; i < 3; ++i)
        EXPECT_EQ(before.GetKnot(i), touching.GetKnot(i));

    ZRMPolyline empty;
    EXPECT_TRUE(empty.RemoveSelfIntersections(1e-6));
    EXPECT_EQ(0, empty.GetNumKnots());
}
} // namespace ZRMPolylineCleanTestScope
