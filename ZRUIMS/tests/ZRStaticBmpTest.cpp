// Scope: where the dialog base draws a picture in a placeholder (room, fit by the relatively
// longer side, centring) and the picture records' scaled copies.
#include "ZRBitmapDIB.h"
#include "ZRStaticBmp.h"

#include <gtest/gtest.h>

#include <vector>

TEST(ZRStaticBmp, PicturesFillTheRoomAlongTheirRelativelyLongerSide)
{
    struct Case
    {
        CRect area;
        int width;
        int height;
        CRect expected;
    };
    const Case cases[] = {
        // A wide picture in a tall area: the room's width (58), centred vertically.
        {CRect(10, 20, 70, 140), 40, 20, CRect(11, 66, 69, 95)},
        // A tall picture in a wide area: the room's height (38), centred horizontally.
        {CRect(0, 0, 202, 40), 10, 20, CRect(92, 1, 111, 39)},
        // Small pictures are enlarged to the room as well.
        {CRect(0, 0, 12, 12), 2, 2, CRect(1, 1, 11, 11)},
        // Nothing for an empty picture or an area without room.
        {CRect(0, 0, 50, 50), 0, 20, CRect(0, 0, 0, 0)},
        {CRect(0, 0, 2, 50), 10, 10, CRect(0, 0, 0, 0)},
    };
    for (const Case& c : cases)
    {
        const CRect got = zr::PlaceholderPictureRect(c.area, c.width, c.height);
        EXPECT_EQ(got.left, c.expected.left) << c.width << "x" << c.height;
        EXPECT_EQ(got.top, c.expected.top) << c.width << "x" << c.height;
        EXPECT_EQ(got.right, c.expected.right) << c.width << "x" << c.height;
        EXPECT_EQ(got.bottom, c.expected.bottom) << c.width << "x" << c.height;
    }
}

TEST(ZRStaticBmp, ScaledCopiesLeaveThePictureAndAreKeptPerSize)
{
    std::vector<unsigned char> grey(8 * 4 * 4, 200);
    auto* picture = new ZRBitmapDIB;
    ASSERT_TRUE(picture->Create(8, 4, 32, grey.data()));
    ZRStaticBmp record(picture);
    EXPECT_EQ(record.Scaled(8, 4), picture) << "its own size needs no copy";
    const ZRBitmapDIB* half = record.Scaled(4, 2);
    ASSERT_NE(half, nullptr);
    EXPECT_EQ(half->GetWidth(), 4);
    EXPECT_EQ(record.Scaled(4, 2), half) << "kept for the next paint";
    EXPECT_EQ(picture->GetWidth(), 8);
    EXPECT_EQ(record.Scaled(0, 2), nullptr);
    record.Reset(nullptr);
    EXPECT_EQ(record.Scaled(4, 2), nullptr);
}
