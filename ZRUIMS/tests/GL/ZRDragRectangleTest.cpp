// Scope: the rectangle band: its sides and extents (GetHeight the x extent, GetWidth the y
// extent), the keyboard move held inside the visible rectangle, and the erase of the sides
// drawn last after the cursor has moved on.
#include "DragTestSupport.h"

#include "ZRDragRectangle.h"

#include <cmath>

namespace
{

using ZRDragRectangleTest = zrtest::DragViewTest;

TEST_F(ZRDragRectangleTest, HeightIsTheXExtentAndWidthTheYExtent)
{
    ZRDragRectangle band(&di);
    band.DrawBeg(view);
    EXPECT_TRUE(Segments(band).empty()) << "nothing without fixed points";
    band.Init(ZRPoint2D(150, 20));
    band.Update(ZRPoint2D(30, 90));
    const auto sides = Segments(band);
    ASSERT_EQ(sides.size(), 4u);
    EXPECT_DOUBLE_EQ(band.GetHeight(), 120.0);
    EXPECT_DOUBLE_EQ(band.GetWidth(), 70.0);
    double perimeter = 0;
    for (const auto& s : sides)
        perimeter += s.a.Dist(s.b);
    EXPECT_NEAR(perimeter, 2 * (120 + 70), 1e-2);
}

TEST_F(ZRDragRectangleTest, KeyboardMovesStayInsideTheVisibleRectangle)
{
    ZRDragRectangle band(&di, ZRPoint2D(10, 10));
    band.DrawBeg(view);
    band.Update(ZRPoint2D(195, 95));
    band.Update(10.0, 0.0, 0.0);
    EXPECT_EQ(band.GetCurrentPoint(), ZRPoint2D(195, 95));
    band.Update(5.0, 5.0, 0.0);
    EXPECT_EQ(band.GetCurrentPoint(), ZRPoint2D(200, 100));
}

TEST_F(ZRDragRectangleTest, EraseRemovesTheSidesDrawnLast)
{
    ZRDragRectangle band(&di, ZRPoint2D(20, 20));
    band.DrawBeg(view);
    band.Draw(view, ZRPoint2D(120, 80));
    EXPECT_GT(Differing(Read(), scene), 100u);
    // The cursor moves without a drawing: the erase still takes the old sides.
    band.Update(ZRPoint2D(60, 40));
    band.Erase(view);
    EXPECT_EQ(Differing(Read(), scene), 0u);
}

} // namespace
