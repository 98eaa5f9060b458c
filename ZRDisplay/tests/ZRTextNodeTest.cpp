// Scope: text nodes without fonts: key, two-sidedness, the fallback box placed by the matrix,
// copies and distances of the box to planes.
#include "ZRTextNode.h"

#include "ZRNodeInfo.h"
#include "ZRPlane.h"

#include <gtest/gtest.h>

namespace
{

ZRTextNode MakeText(const ZRCube& fallback)
{
    ZRNodeInfo info(42);
    const ZRModmat shift(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 10, 20, 30, 1);
    return ZRTextNode(&info, "Line 1\nLine 2", "NoSuchFont", shift, 2.5, 0.0, 0.5, 8.0,
                      ZRColor(0.1f, 0.2f, 0.3f, 0.0f), fallback);
}

TEST(ZRTextNode, KeyFlagAndFallbackBox)
{
    ZRTextNode text = MakeText(ZRCube(ZRPoint3D(0, -5, 0), ZRPoint3D(4, 0, 0)));
    EXPECT_TRUE(text.IsFlag(16));
    EXPECT_EQ(text.SetKey(7), 42u);
    EXPECT_EQ(text.Key(), 7u);
    EXPECT_EQ(text.TextExtents().min.y, -5.0);
    EXPECT_EQ(text.Extents().min.x, 10.0);
    EXPECT_EQ(text.Extents().min.y, 15.0);
    EXPECT_EQ(text.Extents().max.z, 30.0);
    EXPECT_EQ(text.Contain(ZRPlane(1, 0, 0, 0)), 0);

    ZRTextNode copy(text);
    EXPECT_EQ(copy.Key(), 7u);
    EXPECT_EQ(copy.Extents().max.x, text.Extents().max.x);
    EXPECT_EQ(copy.TextExtents().max.x, text.TextExtents().max.x);
    EXPECT_EQ(copy.GetColor(), text.GetColor());
    EXPECT_TRUE(copy.IsFlag(16));
}

TEST(ZRTextNode, AnEmptyFallbackLeavesBothBoxesEmpty)
{
    ZRTextNode text = MakeText(ZRCube());
    EXPECT_FALSE(text.Extents().IsSet());
    EXPECT_FALSE(text.TextExtents().IsSet());
    ZRPoint3D at(1, 2, 3);
    EXPECT_EQ(text.GetMaxDist(ZRPlane(1, 0, 0, 0), at, false), 0.0);
    EXPECT_EQ(at.x, 1.0);
}

TEST(ZRTextNode, DistancesOverTheCornersOfTheBox)
{
    ZRTextNode text = MakeText(ZRCube(ZRPoint3D(0, -5, 0), ZRPoint3D(4, 0, 0)));
    ZRPoint3D at;
    EXPECT_EQ(text.GetMaxDist(ZRPlane(1, 0, 0, 0), at, false), 14.0);
    EXPECT_EQ(at.x, 14.0);
    EXPECT_EQ(text.GetMinDist(ZRPlane(1, 0, 0, -12), at, true), 2.0);
    text.SetFlag(3, true);
    at = ZRPoint3D(9, 9, 9);
    EXPECT_EQ(text.GetMinDist(ZRPlane(1, 0, 0, 0), at, false), 1.7976931348623157e308);
    EXPECT_EQ(at.x, 9.0);
}

} // namespace

TEST(ZRTextNode, WithFlag3TheMinimumIsTheLargestDoubleAndThePointStays)
{
    ZRTextNode text = MakeText(ZRCube(ZRPoint3D(0, -5, 0), ZRPoint3D(4, 0, 0)));
    text.SetFlag(3, true);
    ZRPoint3D at(1, 2, 3);
    EXPECT_EQ(text.GetMinDist(ZRPlane(1, 0, 0, 0), at, true), 1.7976931348623157e308);
    EXPECT_EQ(at, ZRPoint3D(1, 2, 3));
}
