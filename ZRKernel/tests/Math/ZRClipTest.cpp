// Scope: the clipping functions (homogeneous volume, perspective pyramid, rectangle, point in
// rectangle) and the classification of segments against the depth-cut pyramid.
#include "MathTestPrint.h"

#include "ZRClip.h"
#include "ZRLine2D.h"
#include "ZRLine3D.h"
#include "ZRLine4D.h"
#include "ZRRect.h"

#include <gtest/gtest.h>

namespace ZRClipTestScope
{

namespace
{
const ZRRect Unit(-1, -1, 1, 1);
}

TEST(Clip, SegmentToRectangle)
{
    struct Case
    {
        ZRLine2D in;
        bool kept;
        ZRLine2D out;
    };
    const Case cases[] = {
        {{-2, 0, 2, 0}, true, {-1, 0, 1, 0}},
        {{2, 0, -2, 0}, true, {1, 0, -1, 0}},
        {{-0.5, 0.5, 0.5, -0.5}, true, {-0.5, 0.5, 0.5, -0.5}}, // inside: unchanged
        {{-2, 1, 2, 1}, true, {-1, 1, 1, 1}},                   // along the top edge
        {{-2, 1.5, 2, 1.5}, false, {-2, 1.5, 2, 1.5}},          // parallel, outside
        {{0, 0, 3, 3}, true, {0, 0, 1, 1}},
        {{-3, 1, 1, 3}, false, {-3, 1, 1, 3}}, // misses the corner
        {{0, 2, 2, 0}, true, {1, 1, 1, 1}},    // touches the corner only
    };
    for (const Case& c : cases)
    {
        ZRLine2D l = c.in;
        EXPECT_EQ(c.kept, Clip(l, Unit)) << c.in.start.x << "," << c.in.start.y;
        EXPECT_EQ(c.out.start, l.start);
        EXPECT_EQ(c.out.end, l.end);
    }
    ZRPoint2D p0(-2, -2), p1(0, 0);
    EXPECT_TRUE(Clip(p0, p1, Unit));
    EXPECT_EQ(ZRPoint2D(-1, -1), p0);
    EXPECT_EQ(ZRPoint2D(0, 0), p1);
}

TEST(Clip, PointStrictlyInsideRectangle)
{
    EXPECT_TRUE(Clip(ZRPoint2D(0, 0), Unit));
    EXPECT_FALSE(Clip(ZRPoint2D(1, 0), Unit));
    EXPECT_FALSE(Clip(ZRPoint2D(0, -1), Unit));
    EXPECT_FALSE(Clip(ZRPoint2D(2, 0), Unit));
}

TEST(Clip, HomogeneousVolume)
{
    ZRLine4D inside(ZRPoint4D(0, 0, 0.5, 1), ZRPoint4D(0.5, 0.5, 0.5, 1));
    const ZRLine4D before = inside;
    EXPECT_TRUE(Clip(inside));
    EXPECT_EQ(before.start, inside.start);
    EXPECT_EQ(before.end, inside.end);

    ZRLine4D behind(ZRPoint4D(0, 0, -1, 1), ZRPoint4D(0.5, 0, -0.2, 1));
    EXPECT_FALSE(Clip(behind));
    EXPECT_EQ(ZRPoint4D(0, 0, -1, 1), behind.start);

    // Through the near plane z = 0 and out of the right side x = w.
    ZRLine4D cut(ZRPoint4D(0, 0, -1, 1), ZRPoint4D(2, 0, 1, 1));
    EXPECT_TRUE(Clip(cut));
    EXPECT_EQ(ZRPoint4D(1, 0, 0, 1), cut.start);
    EXPECT_EQ(ZRPoint4D(1, 0, 0, 1), cut.end);

    ZRLine4D deep(ZRPoint4D(0, 0, 0.5, 1), ZRPoint4D(0, 0, 1.5, 1));
    EXPECT_TRUE(Clip(deep));
    EXPECT_EQ(ZRPoint4D(0, 0, 1, 1), deep.end);
}

TEST(Clip, PerspectivePyramidAndClassify)
{
    ZRLine3D l(ZRPoint3D(-4, 0, 2), ZRPoint3D(4, 0, 2));
    EXPECT_EQ(0, Classify(l, 1, 10));
    EXPECT_TRUE(Clip(l));
    EXPECT_EQ(ZRPoint3D(-2, 0, 2), l.start);
    EXPECT_EQ(ZRPoint3D(2, 0, 2), l.end);
    EXPECT_EQ(1, Classify(l, 1, 10));
    EXPECT_EQ(-1, Classify(l, 3, 10)); // wholly nearer than the near depth
    ZRLine3D outside(ZRPoint3D(3, 0, 2), ZRPoint3D(5, 1, 2));
    EXPECT_FALSE(Clip(outside));
    EXPECT_EQ(ZRPoint3D(3, 0, 2), outside.start);
    EXPECT_EQ(-1, Classify(outside, 1, 10));
    // The pyramid's edge x = z lies on the border and is kept whole.
    ZRLine3D edge(ZRPoint3D(1, 0, 1), ZRPoint3D(3, 0, 3));
    EXPECT_TRUE(Clip(edge));
    EXPECT_EQ(ZRPoint3D(3, 0, 3), edge.end);
    EXPECT_EQ(0, Classify(edge, 2, 10));
}
} // namespace ZRClipTestScope
