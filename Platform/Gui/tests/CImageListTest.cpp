// Scope: an image list filled from a strip bitmap with a mask colour and its images taken
// back as icons (under Xvfb: the list keeps toolkit bitmaps).
#include "CImageList.h"
#include "GdiIcons.h"
#include "WxTestEnvironment.h"

#include <gtest/gtest.h>

namespace
{
const auto* const g_wxImageListEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

TEST(CImageListIcons, StripImagesKeepTheirColoursWithTheMaskColourTransparent)
{
    CImageList list;
    ASSERT_TRUE(list.Create(2, 1, ILC_COLOR32 | ILC_MASK, 1, 1));
    CBitmap strip;
    strip.Attach(CreateBitmap32(4, 1, 0x00204060));
    strip.GetSafeHandle()->At(3, 0) = 0x00FF0000; // red in the second image
    EXPECT_EQ(0, list.Add(&strip, RGB(255, 0, 0)));
    EXPECT_EQ(2, list.GetImageCount());
    EXPECT_EQ(-1, list.Add(nullptr, 0));

    HICON icon = list.ExtractIcon(1);
    const zr::IconImage* image = zr::IconImageOf(icon);
    ASSERT_NE(nullptr, image);
    ASSERT_EQ(2, image->width);
    ASSERT_EQ(1, image->height);
    EXPECT_EQ(0xFF204060u, image->pixels[0]);
    EXPECT_EQ(0u, image->pixels[1] >> 24);
    DestroyIcon(icon);
    EXPECT_EQ(nullptr, list.ExtractIcon(2));
}
} // namespace
