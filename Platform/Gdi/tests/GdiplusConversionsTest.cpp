// Scope: the GDI+ stand-in's encoder list by MIME type and sections turned into GDI+ bitmaps
// (row order with and without flipping, opaque RGB, row sizes that do not match).
#include "GdiplusConversions.h"

#include <gtest/gtest.h>

namespace
{

TEST(GdiplusEncoders, AreFoundByExactMimeTypeInTheWritersOrder)
{
    struct Case
    {
        const wchar_t* mime;
        int index;
    };
    const Case cases[] = {{L"image/bmp", 0},  {L"image/jpeg", 1},  {L"image/tiff", 2},
                          {L"image/png", 3},  {L"image/x-tga", 4}, {L"image/gif", -1},
                          {L"IMAGE/PNG", -1}, {L"image/png ", -1}};
    for (const Case& c : cases)
    {
        CLSID clsid{};
        EXPECT_EQ(Gdiplus::GetEncoderClsid(c.mime, &clsid), c.index);
        if (c.index >= 0)
        {
            EXPECT_EQ(clsid.Data1 & 0xFF, uint32_t(c.index + 1)); // the writer's format number
        }
    }
    CLSID png{}, jpeg{};
    Gdiplus::GetEncoderClsid(L"image/png", &png);
    Gdiplus::GetEncoderClsid(L"image/jpeg", &jpeg);
    EXPECT_FALSE(png == jpeg);
}

TEST(GdiplusConversion, CopiesTheSectionBottomUpUnlessFlipped)
{
    HBITMAP section = CreateBitmap32(3, 2, 0x00000000);
    ASSERT_NE(section, nullptr);
    section->At(0, 0) = 0x80FF0000; // top left: red, half transparent
    section->At(2, 1) = 0xFF0000FF; // bottom right: blue
    Gdiplus::Bitmap* flipped = nullptr;
    ASSERT_EQ(Gdiplus::HBitmapToBitmap(section, Gdiplus::PixelFormat32bppARGB, true, &flipped),
              Gdiplus::Ok);
    ASSERT_NE(flipped, nullptr);
    Gdiplus::ARGB pixel = 0;
    flipped->GetPixel(0, 0, &pixel);
    EXPECT_EQ(pixel, 0x80FF0000u);
    flipped->GetPixel(2, 1, &pixel);
    EXPECT_EQ(pixel, 0xFF0000FFu);
    delete flipped;

    Gdiplus::Bitmap* asStored = nullptr;
    ASSERT_EQ(Gdiplus::HBitmapToBitmap(section, Gdiplus::PixelFormat32bppRGB, false, &asStored),
              Gdiplus::Ok);
    asStored->GetPixel(0, 1, &pixel);
    EXPECT_EQ(pixel, 0xFFFF0000u); // the top row lies last; RGB makes it opaque
    delete asStored;
    DeleteObject(section);
}

TEST(GdiplusConversion, RefusesMismatchedRowsAndUnreadableBitmaps)
{
    // Five pixels take 20 bytes a row at 32 bits and 16 at 24 bits.
    HBITMAP section = CreateBitmap32(5, 2);
    Gdiplus::Bitmap* out = reinterpret_cast<Gdiplus::Bitmap*>(0x1);
    EXPECT_EQ(Gdiplus::HBitmapToBitmap(section, Gdiplus::PixelFormat24bppRGB, false, &out),
              Gdiplus::InvalidParameter);
    EXPECT_EQ(out, reinterpret_cast<Gdiplus::Bitmap*>(0x1)); // left unchanged
    DeleteObject(section);
    EXPECT_EQ(Gdiplus::HBitmapToBitmap(nullptr, Gdiplus::PixelFormat32bppARGB, false, &out),
              Gdiplus::GenericError);
}

} // namespace
