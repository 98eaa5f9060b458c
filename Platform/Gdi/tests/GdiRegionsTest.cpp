// Scope: regions as pixel sets: the pixels of rectangles, ellipses and polygons, the combining
// modes, moving, hit tests, boxes and freeing.
#include "GdiFonts.h"
#include "GdiRegions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
TEST(GdiRegions, ShapesHoldThePixelsWhoseCentresLieInside)
{
    HRGN rect = CreateRectRgn(2, 3, 6, 5);
    EXPECT_EQ(zr::RegionPixelCount(rect), 8);
    EXPECT_TRUE(PtInRegion(rect, 2, 3));
    EXPECT_FALSE(PtInRegion(rect, 6, 3)); // right and bottom edges are outside
    RECT box{};
    EXPECT_EQ(GetRgnBox(rect, &box), SIMPLEREGION);
    EXPECT_EQ(box.left, 2);
    EXPECT_EQ(box.bottom, 5);

    // A circle of radius 20: about pi r^2 pixels, within its rim.
    HRGN circle = CreateEllipticRgn(-20, -20, 20, 20);
    EXPECT_NEAR(double(zr::RegionPixelCount(circle)), M_PI * 400, 2 * M_PI * 20);
    EXPECT_TRUE(PtInRegion(circle, 0, 0));
    EXPECT_FALSE(PtInRegion(circle, 19, 19));

    // A right triangle of legs 10: about its area of 50 pixels.
    const POINT corners[3] = {{0, 0}, {10, 0}, {0, 10}};
    HRGN triangle = CreatePolygonRgn(corners, 3, ALTERNATE);
    EXPECT_NEAR(double(zr::RegionPixelCount(triangle)), 50.0, 5.0);
    EXPECT_TRUE(PtInRegion(triangle, 1, 1));
    EXPECT_FALSE(PtInRegion(triangle, 8, 8));
    // Fewer than three corners make an empty region.
    HRGN none = CreatePolygonRgn(corners, 2, ALTERNATE);
    EXPECT_EQ(GetRgnBox(none, &box), NULLREGION);

    for (HRGN r : {rect, circle, triangle, none})
        EXPECT_TRUE(DeleteObject(r));
}

TEST(GdiRegions, CombiningMovingAndFreeing)
{
    HRGN a = CreateRectRgn(0, 0, 4, 4);
    HRGN b = CreateRectRgn(2, 2, 6, 6);
    HRGN out = CreateRectRgn(0, 0, 0, 0);
    struct Case
    {
        int mode;
        long count;
        int kind;
    };
    const Case cases[] = {{RGN_AND, 4, SIMPLEREGION},
                          {RGN_OR, 28, COMPLEXREGION},
                          {RGN_XOR, 24, COMPLEXREGION},
                          {RGN_DIFF, 12, COMPLEXREGION},
                          {RGN_COPY, 16, SIMPLEREGION}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(CombineRgn(out, a, b, c.mode), c.kind) << c.mode;
        EXPECT_EQ(zr::RegionPixelCount(out), c.count) << c.mode;
    }
    // The destination may be an operand; a region less itself is empty.
    EXPECT_EQ(CombineRgn(a, a, a, RGN_DIFF), NULLREGION);
    EXPECT_EQ(CombineRgn(out, nullptr, b, RGN_OR), RGN_ERROR);
    EXPECT_EQ(CombineRgn(out, a, b, 9), RGN_ERROR);

    EXPECT_EQ(OffsetRgn(b, 10, -2), SIMPLEREGION);
    EXPECT_TRUE(PtInRegion(b, 12, 0));
    EXPECT_FALSE(PtInRegion(b, 2, 2));

    EXPECT_TRUE(IsRegionObject(b));
    EXPECT_TRUE(DeleteObject(b));
    EXPECT_FALSE(IsRegionObject(b));
    EXPECT_FALSE(DeleteRegionObject(b));
    EXPECT_FALSE(PtInRegion(b, 12, 0));
    DeleteObject(a);
    DeleteObject(out);
}
} // namespace
