// Scope: the placement texts of resizing dialogs and sheets - reading every field with checks
// (missing, short and damaged texts), writing them, the full-screen limit and the fitting of a
// stored rectangle into the work area.
#include "ZRDialogPlacement.h"

#include <gtest/gtest.h>

#include <string>

TEST(ZRDialogPlacementTest, ADialogsTextGivesRectangleShowCommandAndVisibility)
{
    struct Case
    {
        const char* text;
        bool hasRect;
        int left, top, width, height, show, visible;
    } cases[] = {
        {"100;50;400;300;1;1", true, 100, 50, 400, 300, 1, 1},
        {"100;50;400;300;3;0", true, 100, 50, 400, 300, 3, 0},
        {"-8;-8;1296;1010", true, -8, -8, 1296, 1010, -1, 1},
        {" 10 ; +20 ;30;40;1;1", true, 10, 20, 30, 40, 1, 1},
        // Nothing stored yet.
        {"", false, -1, -1, 0, 0, -1, 1},
        // Three fields: the height is missing, the rectangle is left out.
        {"100;50;400", false, -1, -1, 0, 0, -1, 1},
        // A field that is no number leaves the rectangle out; later fields still count.
        {"100;5x;400;300;3;1", false, -1, -1, 0, 0, 3, 1},
        {"100;50;400;;3;0", false, -1, -1, 0, 0, 3, 0},
        {"100;50;400;99999999999;1;1", false, -1, -1, 0, 0, 1, 1},
        {"100;50;400;300;max;1", true, 100, 50, 400, 300, -1, 1},
        // Extra fields are not read.
        {"1;2;3;4;5;6;7", true, 1, 2, 3, 4, 5, 6},
    };
    for (const Case& c : cases)
    {
        const zr::DialogPlacement p = zr::ParseDialogPlacement(c.text);
        EXPECT_EQ(p.hasRect, c.hasRect) << c.text;
        EXPECT_EQ(p.left, c.left) << c.text;
        EXPECT_EQ(p.top, c.top) << c.text;
        EXPECT_EQ(p.width, c.width) << c.text;
        EXPECT_EQ(p.height, c.height) << c.text;
        EXPECT_EQ(p.showCommand, c.show) << c.text;
        EXPECT_EQ(p.visible, c.visible) << c.text;
    }
    EXPECT_FALSE(zr::ParseDialogPlacement(nullptr).hasRect);
}

TEST(ZRDialogPlacementTest, OnlyAPositiveStoredSizeAndAKnownCornerAreApplied)
{
    EXPECT_TRUE(zr::ParseDialogPlacement("100;50;400;300;1;1").HasSize());
    EXPECT_TRUE(zr::ParseDialogPlacement("100;50;400;300;1;1").HasPosition());
    EXPECT_FALSE(zr::ParseDialogPlacement("100;50;0;300;1;1").HasSize());
    EXPECT_FALSE(zr::ParseDialogPlacement("100;50;400;-5;1;1").HasSize());
    EXPECT_FALSE(zr::ParseDialogPlacement("-1;50;400;300;1;1").HasPosition());
    EXPECT_TRUE(zr::ParseDialogPlacement("-1;50;400;300;1;1").HasSize());
}

TEST(ZRDialogPlacementTest, PlacementsAreWrittenAsTheSettingsExpect)
{
    EXPECT_EQ(std::string(zr::FormatDialogPlacement(RECT{100, 50, 500, 350}, 1, true)),
              "100;50;400;300;1;1");
    EXPECT_EQ(std::string(zr::FormatDialogPlacement(RECT{-4, -4, 1284, 1004}, 3, false)),
              "-4;-4;1288;1008;3;0");
    EXPECT_EQ(std::string(zr::FormatSheetPlacement(RECT{10, 20, 610, 470})), "10;20;600;450");
}

TEST(ZRDialogPlacementTest, ASheetsTextNeedsFourNumbersAndAPositiveSize)
{
    RECT r{};
    ASSERT_TRUE(zr::ParseSheetPlacement("10;20;600;450", r));
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.top, 20);
    EXPECT_EQ(r.right, 610);
    EXPECT_EQ(r.bottom, 470);
    for (const char* bad :
         {"", "10;20;600", "10;20;0;450", "10;20;600;-1", "a;20;600;450", "10;20;600;450x"})
        EXPECT_FALSE(zr::ParseSheetPlacement(bad, r)) << bad;
    // A size that runs past the 32-bit range is cut at it instead of wrapping.
    ASSERT_TRUE(zr::ParseSheetPlacement("2000000000;0;2000000000;10", r));
    EXPECT_EQ(r.right, 2147483647);
}

TEST(ZRDialogPlacementTest, StoredRectanglesAreFittedToTheScreen)
{
    const SIZE limited = zr::LimitToFullScreen(SIZE{3000, 300}, SIZE{1280, 1000});
    EXPECT_EQ(limited.cx, 1280);
    EXPECT_EQ(limited.cy, 300);

    const RECT work{0, 0, 1280, 1000};
    // Partly outside: the top-left corner of the overlap.
    POINT at = zr::DialogPositionInWorkArea(RECT{-100, 900, 300, 1200}, work);
    EXPECT_EQ(at.x, 0);
    EXPECT_EQ(at.y, 900);
    // Wholly outside: the stored corner itself.
    at = zr::DialogPositionInWorkArea(RECT{2000, 50, 2400, 350}, work);
    EXPECT_EQ(at.x, 2000);
    EXPECT_EQ(at.y, 50);

    RECT overlap{};
    EXPECT_TRUE(zr::IntersectRects(RECT{-100, 900, 300, 1200}, work, overlap));
    EXPECT_EQ(overlap.right, 300);
    EXPECT_EQ(overlap.bottom, 1000);
    // Rectangles that only touch do not overlap.
    EXPECT_FALSE(zr::IntersectRects(RECT{1280, 0, 1400, 100}, work, overlap));
}
