// Scope: icons made from sections (mask colour, alpha, columns beyond the section), their
// freeing, and colour tables made from descriptions.
#include "GdiIcons.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

TEST(GdiIcons, MaskColourBecomesTransparentAndAlphaIsKeptOnlyWhenTheSectionHasOne)
{
    HBITMAP section = CreateBitmap32(3, 2, 0x00102030);
    section->At(1, 0) = 0x00FF0000; // red
    section->At(2, 1) = 0x00FF0001; // almost red
    std::vector<DWORD> pixels =
        zr::IconPixelsFromBitmap(section, 1, 3, 2, true, RGB(255, 0, 0));
    // Columns 1, 2 and one beyond the section.
    EXPECT_EQ(pixels, (std::vector<DWORD>{0, 0xFF102030, 0, 0xFF102030, 0xFFFF0001, 0}));

    section->At(0, 0) = 0x80102030; // now the section carries alpha
    pixels = zr::IconPixelsFromBitmap(section, 0, 1, 2, false, 0);
    EXPECT_EQ(pixels, (std::vector<DWORD>{0x80102030, 0x00102030}));
    EXPECT_TRUE(zr::IconPixelsFromBitmap(nullptr, 0, 1, 1, false, 0).empty());
    DeleteObject(section);

    HICON icon = zr::CreateIconFromPixels(2, 1, {1, 2});
    ASSERT_NE(icon, nullptr);
    const zr::IconImage* image = zr::IconImageOf(icon);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->width, 2);
    EXPECT_EQ(image->height, 1);
    EXPECT_EQ(image->pixels, (std::vector<DWORD>{1, 2}));
    EXPECT_EQ(zr::CreateIconFromPixels(2, 2, {1, 2}), nullptr);
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_FALSE(DestroyIcon(icon));
    EXPECT_EQ(zr::IconImageOf(icon), nullptr);
    EXPECT_FALSE(DestroyIcon(nullptr));
}

TEST(GdiPalette, HoldsTheEntriesOfAValidDescriptionOnce)
{
    struct
    {
        LOGPALETTE head;
        PALETTEENTRY more[1];
    } description{{0x300, 2, {{1, 2, 3, 0}}}, {{4, 5, 6, 0}}};
    CPalette table;
    EXPECT_EQ(table.GetEntryCount(), 0);
    ASSERT_TRUE(table.CreatePalette(&description.head));
    EXPECT_FALSE(table.CreatePalette(&description.head));
    EXPECT_EQ(table.GetEntryCount(), 2);
    PALETTEENTRY read[3]{};
    EXPECT_EQ(table.GetPaletteEntries(1, 3, read), 1u);
    EXPECT_EQ(read[0].peRed, 4);
    EXPECT_EQ(read[0].peBlue, 6);

    CPalette other;
    description.head.palVersion = 0x200;
    EXPECT_FALSE(other.CreatePalette(&description.head));
    description.head.palVersion = 0x300;
    description.head.palNumEntries = 0;
    EXPECT_FALSE(other.CreatePalette(&description.head));
    EXPECT_FALSE(other.CreatePalette(nullptr));
    EXPECT_EQ(other.GetSafeHandle(), nullptr);
}

} // namespace
