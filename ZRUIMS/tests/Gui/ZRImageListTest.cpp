// Scope: image lists from bitmap strips under Xvfb - the strip cut into images of the asked or
// measured size with the mask colour transparent, the images read back pixel by pixel, and a
// missing bitmap or a bad index.
#include "WxTestEnvironment.h"
#include "ZRResourceTable.h"
#include "Gui/ZRImageList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace
{
const auto* const g_imageListWxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

constexpr int kSide = 16;
constexpr int kImages = 5;
constexpr UINT kStripId = 61001;

// The strip's pixel (0x00RRGGBB) at column x, row y: each image its own colours, with a white
// (masked) corner.
DWORD StripPixel(int x, int y)
{
    const int image = x / kSide;
    if (x % kSide < 3 && y < 3)
        return 0xFFFFFF;
    return DWORD(40 * image + 10) << 16 | DWORD(x % kSide * 9) << 8 | DWORD(y * 11 + 1);
}

// A 24-bit Windows bitmap file of the strip.
std::vector<unsigned char> StripFile()
{
    const int width = kSide * kImages;
    const int rowBytes = (width * 3 + 3) & ~3;
    const uint32_t dataSize = uint32_t(rowBytes * kSide);
    std::vector<unsigned char> file(54 + dataSize, 0);
    auto put32 = [&](size_t at, uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            file[at + size_t(i)] = static_cast<unsigned char>(v >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, uint32_t(file.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, uint32_t(width));
    put32(22, uint32_t(kSide));
    file[26] = 1;
    file[28] = 24;
    put32(34, dataSize);
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < width; ++x)
        {
            const DWORD p = StripPixel(x, y);
            unsigned char* at = &file[54 + size_t(kSide - 1 - y) * size_t(rowBytes) + size_t(x) * 3];
            at[0] = static_cast<unsigned char>(p & 0xFF);
            at[1] = static_cast<unsigned char>((p >> 8) & 0xFF);
            at[2] = static_cast<unsigned char>((p >> 16) & 0xFF);
        }
    return file;
}

const std::vector<unsigned char>& Strip()
{
    static const std::vector<unsigned char> strip = StripFile();
    return strip;
}

const zr::BinaryResource kResources[] = {{"BITMAP", kStripId, Strip().data(), Strip().size()}};
const zr::BinaryResourceRegistration kRegistration("ZRImageListTests", kResources, 1);
} // namespace

TEST(ZRImageListTest, AStripOfFiveGivesFiveImagesWithItsPixels)
{
    ZRImageList list;
    ASSERT_TRUE(list.CreateTC(kStripId));
    ASSERT_EQ(list.GetImageCount(), kImages);
    int cx = 0;
    int cy = 0;
    list.GetIconSize(&cx, &cy);
    EXPECT_EQ(cx, kSide);
    EXPECT_EQ(cy, kSide);
    for (int image = 0; image < kImages; ++image)
    {
        const std::unique_ptr<CBitmap> bitmap(list.GetImage(image));
        ASSERT_NE(bitmap, nullptr);
        HBITMAP section = bitmap->GetSafeHandle();
        ASSERT_EQ(section->Width(), kSide);
        ASSERT_EQ(section->Height(), kSide);
        int wrong = 0;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
            {
                const DWORD strip = StripPixel(image * kSide + x, y);
                // The masked corner is transparent: the new bitmap's black shows.
                const DWORD expected = strip == 0xFFFFFF ? 0 : strip;
                if ((section->At(x, y) & 0xFFFFFF) != expected)
                    ++wrong;
            }
        EXPECT_EQ(wrong, 0) << "image " << image;
    }
    EXPECT_EQ(list.GetImage(kImages), nullptr);
    EXPECT_EQ(list.GetImage(-1), nullptr);
}

TEST(ZRImageListTest, SizesAndMasksOfTheShortForms)
{
    ZRImageList wide;
    ASSERT_TRUE(wide.CreateTC(kStripId, 40, kSide));
    EXPECT_EQ(wide.GetImageCount(), 2);

    // Another mask colour leaves white opaque.
    ZRImageList masked;
    ASSERT_TRUE(masked.CreateTC(kStripId, kSide, COLORREF(0x000000)));
    const std::unique_ptr<CBitmap> first(masked.GetImage(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetSafeHandle()->At(0, 0) & 0xFFFFFF, 0xFFFFFFu);

    ZRImageList missing;
    EXPECT_FALSE(missing.CreateTC(61999));
    EXPECT_FALSE(missing.CreateTC(61999, kSide));
    EXPECT_EQ(missing.GetImageCount(), 0);
}
