// Scope: the layout arithmetic of resizing dialogs (rules relative to the last size) and of the
// item resizer (rules measured from the initial layout, hiding controls that would leave the
// client area).
#include "ZRResizeRules.h"

#include <gtest/gtest.h>

namespace
{
bool Same(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
} // namespace

TEST(ZRResizeRulesTest, DialogRulesMoveOrStretchByTheChangeOfTheClientSize)
{
    const RECT button{100, 50, 180, 75};
    struct Case
    {
        unsigned flags;
        RECT expected;
    } cases[] = {
        {0x00, {100, 50, 180, 75}}, // no rule: nothing moves
        {0x01, {130, 50, 210, 75}}, // right
        {0x02, {100, 70, 180, 95}}, // down
        {0x03, {130, 70, 210, 95}}, // bottom-right button
        {0x05, {100, 50, 210, 75}}, // stretches, does not move
        {0x0A, {100, 50, 180, 95}}, // stretches down, the move down is ignored
        {0x0C, {100, 50, 210, 95}}, // fills the dialog
        {0x1C, {100, 50, 210, 95}}, // placed at once: the same rectangle
    };
    for (const Case& c : cases)
        EXPECT_TRUE(Same(zr::ApplyDialogResizeRule(button, c.flags, 30, 20), c.expected))
            << "flags " << c.flags;
    // Shrinking moves back by the same amounts, so a round trip restores the rectangle.
    const RECT grown = zr::ApplyDialogResizeRule(button, 0x03, 30, 20);
    EXPECT_TRUE(Same(zr::ApplyDialogResizeRule(grown, 0x03, -30, -20), button));
}

TEST(ZRResizeRulesTest, ResizerRulesAnchorEdgesToTheInitialLayout)
{
    const SIZE initialClient{400, 300};
    const RECT initial{300, 260, 380, 285};
    // The control has been moved elsewhere since; anchored sides take no notice of that.
    const RECT current{10, 10, 90, 35};
    const RECT client{0, 0, 500, 350};
    struct Case
    {
        unsigned flags;
        RECT expected;
    } cases[] = {
        {0x01, {300, 10, 380, 35}},   // left kept, width kept, vertical untouched
        {0x02, {400, 10, 480, 35}},   // follows the right side
        {0x03, {300, 10, 480, 35}},   // stretches
        {0x04, {10, 260, 90, 285}},   // top kept
        {0x08, {10, 310, 90, 335}},   // follows the bottom
        {0x0C, {10, 260, 90, 335}},   // stretches down
        {0x0A, {400, 310, 480, 335}}, // bottom-right button
        {0x00, {10, 10, 90, 35}},     // no flags: the current rectangle
    };
    for (const Case& c : cases)
    {
        const zr::ResizerPlacement placement =
            zr::LayoutResizerItem(initial, current, c.flags, initialClient, client);
        EXPECT_TRUE(Same(placement.rect, c.expected)) << "flags " << c.flags;
        EXPECT_TRUE(placement.visible);
    }
}

TEST(ZRResizeRulesTest, AResizerControlMarkedToHideDisappearsOutsideTheClientAreaAndReturns)
{
    // A bar that stretches from x = 20 and keeps 20 pixels to the right side; 0x10 hides it
    // while it does not fit.
    const SIZE initialClient{400, 300};
    const RECT initial{20, 10, 380, 30};
    const unsigned flags = 0x02 | 0x04 | 0x10;
    RECT current = initial;

    // Shrunk to 200 wide: the bar keeps its width 360 and its right edge at 180, so its left
    // edge would be at -180: hidden and left where it was.
    zr::ResizerPlacement small =
        zr::LayoutResizerItem(initial, current, flags, initialClient, RECT{0, 0, 200, 300});
    EXPECT_FALSE(small.visible);
    EXPECT_TRUE(Same(small.rect, current));

    // Enlarged again: it fits and shows at its anchored place.
    zr::ResizerPlacement large =
        zr::LayoutResizerItem(initial, current, flags, initialClient, RECT{0, 0, 450, 300});
    EXPECT_TRUE(large.visible);
    EXPECT_TRUE(Same(large.rect, RECT{70, 10, 430, 30}));

    // Touching the client edge counts as inside.
    zr::ResizerPlacement exact =
        zr::LayoutResizerItem(initial, current, flags, initialClient, RECT{0, 0, 380, 300});
    EXPECT_TRUE(exact.visible);
    EXPECT_TRUE(Same(exact.rect, RECT{0, 10, 360, 30}));
}
