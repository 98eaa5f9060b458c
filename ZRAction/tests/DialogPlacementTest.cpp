// Scope: where the object choice trees open on a 1280 x 1024 screen: at the point, left of it
// or above it near the right and bottom edges, and never at negative coordinates.
#include "DialogPlacement.h"

#include <gtest/gtest.h>

namespace
{
TEST(DialogPlacementTest, WindowsNearTheEdgesOpenLeftOfOrAboveThePoint)
{
    const RECT screen{0, 0, 1280, 1024};
    struct Case
    {
        CPoint point;
        CPoint expected;
    };
    const Case cases[] = {
        {CPoint(100, 200), CPoint(100, 200)},    // room on both sides
        {CPoint(1270, 1014), CPoint(1070, 714)}, // 10 from the right and the bottom edge
        {CPoint(1080, 724), CPoint(1080, 724)},  // the window just fits
        {CPoint(1081, 500), CPoint(881, 500)},   // one pixel past the right edge
        {CPoint(-5, -5), CPoint(0, 0)},          // negative coordinates become 0
        {CPoint(150, 1020), CPoint(150, 720)},   // only the bottom edge
        {CPoint(100, 1000), CPoint(100, 700)},
    };
    for (const Case& c : cases)
    {
        const CPoint at = zr::action::PlaceOnScreen(c.point, 200, 300, screen);
        EXPECT_EQ(at.x, c.expected.x) << c.point.x << "," << c.point.y;
        EXPECT_EQ(at.y, c.expected.y) << c.point.x << "," << c.point.y;
    }
    // A window wider than the room left of the point goes to the screen's edge.
    const CPoint wide = zr::action::PlaceOnScreen(CPoint(150, 10), 1200, 100, screen);
    EXPECT_EQ(wide.x, 0);
}
} // namespace
