// Scope: ZRBitmapDIB: creation and depths, pixel addressing, alpha operations and the blend
// table, copies to and from ZRBitmap, reading and writing, bitmap resources whole and as one
// image of a strip, geometry, and the integer resampler with its weights.
#include "ZRBitmapDIB.h"

#include "ZRBitmap.h"
#include "ByteHelpers.h"
#include "GdiBitmaps.h"
#include "LogCapture.h"
#include "TempFolder.h"
#include "ZRBitmapTestSupport.h"
#include "ZRResourceTable.h"
#include "ZRString.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZRColor.h"

using zr::test::TempFolder;

namespace
{

// Opens the protected resampler and blend table.
class OpenDIB : public ZRBitmapDIB
{
public:
    using ZRBitmapDIB::AlphaLookupPointer;
    using ZRBitmapDIB::CreateCoeffInt;
    using ZRBitmapDIB::DeleteAlphaTable;
    using ZRBitmapDIB::EnlargeDataInt;
    using ZRBitmapDIB::EnlargeDataInt32;
    using ZRBitmapDIB::InitAlphaTable;
    using ZRBitmapDIB::ShrinkDataInt;
    using ZRBitmapDIB::ShrinkDataInt32;
};

// The 32-bit pixels, bottom row first.
std::vector<unsigned char> Pixels(ZRBitmapDIB& dib)
{
    if (!dib.BeginPixelAccess())
        return {};
    const unsigned char* p = dib.GetPixels();
    std::vector<unsigned char> out(p, p + std::size_t(dib.GetWidth()) * dib.GetHeight() * 4);
    dib.EndPixelAccess(false);
    return out;
}

ZRBitmapDIB Make32(int w, int h, std::vector<unsigned char> bgra)
{
    ZRBitmapDIB dib;
    EXPECT_TRUE(dib.Create(w, h, 32, bgra.data()));
    return dib;
}

std::vector<unsigned char> Encode(ZRBitmapDIB& dib, EPictureFileFormat format)
{
    unsigned long size = 0;
    unsigned char* data = nullptr;
    EXPECT_TRUE(dib.Write(size, data, format));
    std::vector<unsigned char> bytes(data, data + size);
    delete[] data;
    return bytes;
}

bool PngHasAlpha(const std::vector<unsigned char>& png)
{
    const std::string text(png.begin(), png.end());
    return png.at(25) == 4 || png.at(25) == 6 || text.find("tRNS") != std::string::npos;
}

} // namespace

TEST(ZRBitmapDIBTest, CreateChecksSizeAndDepthAndPadsRows)
{
    ZRBitmapDIB dib;
    EXPECT_TRUE(dib.IsEmpty());
    EXPECT_FALSE(dib.Create(0, 1, 32));
    EXPECT_FALSE(dib.Create(1, 1, 12));
    // Packed 24-bit rows of 3 pixels (9 bytes) land in padded section rows.
    std::vector<unsigned char> rows = {1,  2,  3,  4,  5,  6,  7,  8,  9,
                                       11, 12, 13, 14, 15, 16, 17, 18, 19};
    ASSERT_TRUE(dib.Create(3, 2, 24, rows.data()));
    EXPECT_EQ(24, dib.GetBitPerPixel());
    const std::vector<unsigned char> px = Pixels(dib);
    EXPECT_EQ((std::vector<unsigned char>{11, 12, 13, 0}),
              std::vector<unsigned char>(px.begin() + 12, px.begin() + 16));
    EXPECT_TRUE(dib.ChangeColorFormat(PICTURE_COLOR_32));
    EXPECT_EQ(32, dib.GetBitPerPixel());
    EXPECT_TRUE(dib.ChangeColorFormat(PICTURE_COLOR_32));
    EXPECT_FALSE(dib.ChangeColorFormat(EPictureColorFormat(2)));
    EXPECT_EQ(px, Pixels(dib));

    std::unique_ptr<BITMAPINFO> info24(ZRBitmapDIB::PrepareRGBBitmapInfo24(3, 2));
    EXPECT_EQ(40u, info24->bmiHeader.biSize);
    EXPECT_EQ(24u, info24->bmiHeader.biSizeImage);
    std::unique_ptr<BITMAPINFO> info32(ZRBitmapDIB::PrepareRGBBitmapInfo32(3, 2));
    EXPECT_EQ(24u, info32->bmiHeader.biSizeImage);
    EXPECT_EQ(32, info32->bmiHeader.biBitCount);
}

TEST(ZRBitmapDIBTest, GetPixelsCountsRowsFromTheTop)
{
    ZRBitmapDIB dib = Make32(2, 2, {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0});
    ASSERT_TRUE(dib.BeginPixelAccess());
    EXPECT_EQ(3, dib.GetPixels(0, 0)->rgbBlue);
    EXPECT_EQ(2, dib.GetPixels(1, 1)->rgbBlue);
    dib.GetPixels(1, 0)->rgbRed = 77;
    EXPECT_TRUE(dib.EndPixelAccess(true));
    EXPECT_EQ(77, Pixels(dib)[14]);
}

TEST(ZRBitmapDIBTest, AlphaOperations)
{
    ZRBitmapDIB dib = Make32(2, 1, {100, 50, 200, 255, 10, 20, 30, 51});
    ASSERT_TRUE(dib.MultiplyAlpha(0.5));
    EXPECT_EQ(127, Pixels(dib)[3]);
    EXPECT_EQ(25, Pixels(dib)[7]);
    ASSERT_TRUE(dib.InverseAlpha());
    EXPECT_EQ(128, Pixels(dib)[3]);
    ASSERT_TRUE(dib.PreComputeAlpha());
    EXPECT_EQ((std::vector<unsigned char>{50, 25, 100, 128, 9, 18, 27, 230}), Pixels(dib));
    ASSERT_TRUE(dib.ReplaceAlpha(1.0));
    EXPECT_EQ(255, Pixels(dib)[7]);

    ZRBitmapDIB other = Make32(2, 1, {0, 0, 0, 7, 0, 0, 0, 9});
    ASSERT_TRUE(dib.ReplaceAlpha(other));
    EXPECT_EQ(9, Pixels(dib)[7]);
    ZRBitmapDIB wrong = Make32(1, 1, {0, 0, 0, 0});
    const std::vector<unsigned char> before = Pixels(dib);
    EXPECT_FALSE(dib.ReplaceAlpha(wrong));
    EXPECT_FALSE(dib.AlphaBlend(wrong));
    EXPECT_EQ(before, Pixels(dib));
}

TEST(ZRBitmapDIBTest, BlendsWithTheTable)
{
    OpenDIB table;
    table.InitAlphaTable();
    EXPECT_EQ(200, table.AlphaLookupPointer(255)[200]);
    EXPECT_EQ(128, table.AlphaLookupPointer(128)[255]);
    EXPECT_EQ(0, table.AlphaLookupPointer(-5)[255]);
    table.DeleteAlphaTable();

    // An opaque source replaces, a transparent one keeps; the alpha byte stays.
    ZRBitmapDIB dib = Make32(2, 1, {10, 20, 30, 40, 10, 20, 30, 40});
    ZRBitmapDIB over = Make32(2, 1, {200, 100, 50, 255, 200, 100, 50, 0});
    ASSERT_TRUE(dib.AlphaBlend(over));
    EXPECT_EQ((std::vector<unsigned char>{200, 100, 50, 40, 10, 20, 30, 40}), Pixels(dib));

    // A colour word by a mask whose rows count from the top.
    ZRBitmapDIB masked = Make32(1, 2, {0, 0, 0, 255, 0, 0, 0, 255});
    unsigned char mask[] = {255, 0};
    EXPECT_FALSE(masked.AlphaBlend(0x00102030, mask, 1));
    ASSERT_TRUE(masked.AlphaBlend(0x00102030, mask, 2));
    EXPECT_EQ((std::vector<unsigned char>{0, 0, 0, 255, 0x30, 0x20, 0x10, 255}), Pixels(masked));
}

TEST(ZRBitmapDIBTest, AlphaBlendWithAColourMakesThePictureOpaque)
{
    ZRBitmapDIB dib = Make32(2, 1, {10, 20, 30, 0, 10, 20, 30, 255});
    ASSERT_TRUE(dib.AlphaBlend(ZRColor(1.0f, 0.5f, 0.0f, 0.0f)));
    EXPECT_EQ((std::vector<unsigned char>{0, 127, 255, 255, 10, 20, 30, 255}), Pixels(dib));
}

TEST(ZRBitmapDIBTest, CopiesBetweenTheTwoBitmapKinds)
{
    ZRBitmap picture = zrtest::MakePicture(3, 2);
    ZRBitmapDIB dib;
    ASSERT_TRUE(dib.Copy(picture));
    EXPECT_EQ(32, dib.GetBitPerPixel());
    const std::vector<unsigned char> px = Pixels(dib);
    for (std::size_t i = 3; i < px.size(); i += 4)
        ASSERT_EQ(255, px[i]) << "opaque picture gives alpha 255";

    ZRBitmap back;
    ASSERT_TRUE(back.Copy(dib));
    EXPECT_FALSE(back.Matte());
    unsigned char* p = back.BeginPixelAccess();
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(px[4], p[4]);
    EXPECT_EQ(0, p[3]);
    back.EndPixelAccess(false);

    ZRBitmapDIB copy(dib);
    EXPECT_EQ(px, Pixels(copy));
    ZRBitmapDIB empty;
    EXPECT_FALSE(copy.Copy(empty));
    EXPECT_TRUE(copy.IsEmpty());
}

TEST(ZRBitmapDIBTest, WritingKeepsAlphaOnlyFor32Bits)
{
    ZRBitmapDIB opaque;
    std::vector<unsigned char> rgb(4 * 4 * 3, 90);
    ASSERT_TRUE(opaque.Create(4, 4, 24, rgb.data()));
    EXPECT_FALSE(PngHasAlpha(Encode(opaque, PICTURE_FORMAT_PNG)));
    ZRBitmapDIB withAlpha = Make32(1, 1, {1, 2, 3, 100});
    EXPECT_TRUE(PngHasAlpha(Encode(withAlpha, PICTURE_FORMAT_PNG)));
}

TEST(ZRBitmapDIBTest, RoundTripsThroughFilesAndMemory)
{
    TempFolder folder;
    ZRBitmapDIB dib;
    ASSERT_TRUE(dib.Copy(zrtest::MakePicture(9, 5)));
    const std::vector<unsigned char> expected = Pixels(dib);
    const EPictureFileFormat formats[] = {PICTURE_FORMAT_BMP, PICTURE_FORMAT_TIFF,
                                          PICTURE_FORMAT_PNG, PICTURE_FORMAT_TGA};
    for (EPictureFileFormat format : formats)
    {
        SCOPED_TRACE(format);
        const ZRString path(folder.File("p.pic").c_str());
        ASSERT_TRUE(dib.Write(path, format));
        ZRBitmapDIB fromFile;
        ASSERT_TRUE(fromFile.Read(path));
        EXPECT_EQ(expected, Pixels(fromFile));
        std::vector<unsigned char> bytes = Encode(dib, format);
        ZRBitmapDIB fromMemory;
        ASSERT_TRUE(fromMemory.Read(unsigned(bytes.size()), bytes.data(), PICTURE_FORMAT_AUTO));
        EXPECT_EQ(expected, Pixels(fromMemory));
    }
}

TEST(ZRBitmapDIBTest, GeometryOperations)
{
    ZRBitmapDIB dib;
    ASSERT_TRUE(dib.Copy(zrtest::MakePicture(6, 4)));
    const std::vector<unsigned char> before = Pixels(dib);
    EXPECT_TRUE(dib.Resize(0));
    EXPECT_TRUE(dib.Mirror(false, false));
    EXPECT_EQ(before, Pixels(dib));

    ASSERT_TRUE(dib.Mirror(false, true));
    EXPECT_EQ(before[5 * 4], Pixels(dib)[0]);
    ASSERT_TRUE(dib.Mirror(false, true));

    ZRBitmapDIB cropped(dib);
    ASSERT_TRUE(cropped.Crop(CRect(1, 0, 3, 2)));
    ASSERT_EQ(CSize(2, 2), cropped.GetSize());
    // Picture row 0 (top) is stored row 3.
    EXPECT_EQ(before[(3 * 6 + 1) * 4 + 1], Pixels(cropped)[(1 * 2) * 4 + 1]);

    ASSERT_TRUE(dib.Resize(3, 3, true));
    EXPECT_EQ(CSize(3, 2), dib.GetSize());
    EXPECT_EQ(32, dib.GetBitPerPixel());
}

TEST(ZRBitmapDIBTest, AutoCropComparesTheColourWord)
{
    // White picture with one red pixel at picture column 2, picture row 1 (stored row 1).
    std::vector<unsigned char> px(4 * 3 * 4, 255);
    unsigned char* red = px.data() + (1 * 4 + 2) * 4;
    red[0] = 0;
    red[1] = 0;
    ZRBitmapDIB dib = Make32(4, 3, px);
    CRect out;
    ASSERT_TRUE(dib.AutoCrop(0x00FFFFFF, 0, &out));
    EXPECT_EQ(CRect(2, 1, 3, 2), out);
    EXPECT_EQ(CSize(1, 1), dib.GetSize());
    EXPECT_EQ(255, Pixels(dib)[2]);
}

TEST(ZRBitmapDIBTest, ResamplingWeights)
{
    std::unique_ptr<int[]> c(OpenDIB::CreateCoeffInt(3, 2, 1));
    EXPECT_EQ((std::vector<int>{2730, 0, 1365, 1365, 2730, -1}),
              std::vector<int>(c.get(), c.get() + 6));
    std::unique_ptr<int[]> e(OpenDIB::CreateCoeffInt(4, 2, 0));
    EXPECT_EQ((std::vector<int>{4096, 0, 4096, -1, 4096, 0, 4096, -1}),
              std::vector<int>(e.get(), e.get() + 8));
}

TEST(ZRBitmapDIBTest, ShrinkAndEnlargeGreyRows)
{
    // 24-bit rows are padded to 4 bytes.
    unsigned char four[12] = {0, 0, 0, 100, 100, 100, 200, 200, 200, 255, 255, 255};
    unsigned char two[8] = {};
    OpenDIB::ShrinkDataInt(four, 4, 1, two, 2, 1);
    EXPECT_EQ((std::vector<unsigned char>{50, 50, 50, 227, 227, 227}),
              std::vector<unsigned char>(two, two + 6));

    unsigned char pair[8] = {0, 0, 0, 200, 200, 200, 0, 0};
    unsigned char wide[12] = {};
    OpenDIB::EnlargeDataInt(pair, 2, 1, wide, 4, 1);
    EXPECT_EQ((std::vector<unsigned char>{0, 0, 0, 0, 0, 0, 200, 200, 200, 200, 200, 200}),
              std::vector<unsigned char>(wide, wide + 12));

    unsigned char four32[16] = {0,   0,   0,   0,   100, 100, 100, 100,
                                200, 200, 200, 200, 255, 255, 255, 255};
    unsigned char two32[8] = {};
    OpenDIB::ShrinkDataInt32(four32, 4, 1, two32, 2, 1);
    EXPECT_EQ((std::vector<unsigned char>{50, 50, 50, 50, 227, 227, 227, 227}),
              std::vector<unsigned char>(two32, two32 + 8));
    unsigned char tall[8] = {10, 10, 10, 10, 30, 30, 30, 30}; // 1 x 2
    unsigned char taller[16] = {};
    OpenDIB::EnlargeDataInt32(tall, 1, 2, taller, 1, 4);
    EXPECT_EQ((std::vector<unsigned char>{10, 10, 30, 30}),
              (std::vector<unsigned char>{taller[0], taller[4], taller[8], taller[12]}));
}

TEST(ZRBitmapDIBTest, ResizeExKeepsTheAreaAverage)
{
    ZRBitmapDIB dib;
    std::vector<unsigned char> grey(100 * 100 * 3, 80);
    ASSERT_TRUE(dib.Create(100, 100, 24, grey.data()));
    EXPECT_FALSE(dib.ResizeEx(200, 50));
    EXPECT_FALSE(dib.ResizeEx(0, 50));
    EXPECT_TRUE(dib.ResizeEx(100, 100));
    ASSERT_TRUE(dib.ResizeEx(30, 70));
    EXPECT_EQ(CSize(30, 70), dib.GetSize());
    EXPECT_EQ(24, dib.GetBitPerPixel());
    for (unsigned char v : Pixels(dib))
    {
        if (v != 0)
        {
            ASSERT_NEAR(80, v, 1);
        }
    }
    ASSERT_TRUE(dib.ResizeEx(61, 150));
    const std::vector<unsigned char> px = Pixels(dib);
    for (std::size_t i = 0; i < px.size(); ++i)
    {
        if (i % 4 != 3)
        {
            ASSERT_NEAR(80, px[i], 2) << i; // truncated weights lose a little
        }
    }
}

TEST(ZRBitmapDIBTest, RotateKeepsTrueColoursAndFillsTheCorners)
{
    ZRBitmapDIB dib;
    ASSERT_TRUE(dib.Copy(zrtest::MakePicture(4, 2)));
    const std::vector<unsigned char> before = Pixels(dib);
    EXPECT_TRUE(dib.Rotate(0.0, ZRColor()));
    EXPECT_EQ(before, Pixels(dib));
    ASSERT_TRUE(dib.Rotate(3.14159265358979 / 2, ZRColor(1.0f, 0.0f, 0.0f, 1.0f)));
    ASSERT_EQ(CSize(2, 4), dib.GetSize());
    const std::vector<unsigned char> px = Pixels(dib);
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(before[(1 * 4 + 3) * 4 + k], px[(3 * 2 + 0) * 4 + k]) << k;

    ZRBitmapDIB square;
    ASSERT_TRUE(square.Copy(zrtest::MakePicture(4, 4)));
    ASSERT_TRUE(square.Rotate(3.14159265358979 / 4, ZRColor(1.0f, 0.0f, 0.0f, 1.0f)));
    const std::vector<unsigned char> corner = Pixels(square);
    EXPECT_EQ((std::vector<unsigned char>{0, 0, 255, 255}),
              std::vector<unsigned char>(corner.begin(), corner.begin() + 4));
}

TEST(ZRBitmapDIB, BitmapHandlesAreTakenOverAndHandedOut)
{
    ZRBitmapDIB dib;
    EXPECT_FALSE(dib.Create(HBITMAP(nullptr)));
    EXPECT_EQ(dib.DetachHBitmap(), nullptr);
    HBITMAP handle = CreateBitmap32(2, 1, 0);
    ASSERT_NE(handle, nullptr);
    handle->At(0, 0) = 0x00112233;
    handle->At(1, 0) = 0xFF445566;
    ASSERT_TRUE(dib.Create(handle));
    EXPECT_FALSE(IsBitmapObject(handle)) << "taken over and freed";
    EXPECT_EQ(dib.GetSize(), CSize(2, 1));
    EXPECT_EQ(dib.GetBitPerPixel(), 32);

    HBITMAP out = dib.DetachHBitmap();
    ASSERT_NE(out, nullptr);
    EXPECT_TRUE(dib.IsEmpty());
    EXPECT_EQ(out->At(0, 0), 0x00112233u);
    EXPECT_EQ(out->At(1, 0), 0xFF445566u);

    // The picture takes the fourth byte as alpha: 0xFF is opaque.
    ZRBitmap picture;
    ASSERT_TRUE(picture.Create(out));
    EXPECT_TRUE(IsBitmapObject(out)) << "the handle stays the caller's";
    const unsigned char* pixels = picture.BeginPixelAccess();
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels[4], 0x66);
    EXPECT_EQ(pixels[6], 0x44);
    EXPECT_EQ(pixels[7], 0) << "opacity 0: opaque";
    picture.EndPixelAccess(false);
    DeleteObject(out);
}

TEST(ZRBitmapDIBTest, ResourcesKeepAlphaAndStripsGiveOneImageWithDesktopGreys)
{
    // A 2 x 1 picture: an opaque pixel and a transparent one.
    ZRBitmapDIB source = Make32(2, 1, {10, 20, 30, 255, 40, 50, 60, 0});
    const std::vector<unsigned char> picture = Encode(source, PICTURE_FORMAT_PNG);
    // A strip of three 2 x 1 images: red | the classic grey 192 | blue, opaque.
    ZRBitmapDIB strip = Make32(6, 1, {0,   0,   255, 255, 0,   0, 255, 255, 192, 192, 192, 255,
                                      192, 192, 192, 255, 255, 0, 0,   255, 255, 0,   0,   255});
    const std::vector<unsigned char> stripPng = Encode(strip, PICTURE_FORMAT_PNG);
    const zr::BinaryResource resources[] = {{"BITMAP", 7801, picture.data(), picture.size()},
                                            {"BITMAP", 7802, stripPng.data(), stripPng.size()}};
    const zr::BinaryResourceRegistration registration("ZRKernelBitmapTests", resources, 2);

    ZRBitmapDIB dib;
    ASSERT_TRUE(dib.Read(7801u));
    EXPECT_EQ(Pixels(dib), (std::vector<unsigned char>{10, 20, 30, 255, 40, 50, 60, 0}));
    EXPECT_FALSE(dib.Read(7809u));
    EXPECT_TRUE(dib.IsEmpty());

    const COLORREF face = GetSysColor(COLOR_3DFACE);
    ASSERT_TRUE(dib.ReadExtract(7802, 1, 2));
    ASSERT_EQ(dib.GetWidth(), 2);
    const std::vector<unsigned char> grey = Pixels(dib);
    EXPECT_EQ(grey[0], GetBValue(face));
    EXPECT_EQ(grey[1], GetGValue(face));
    EXPECT_EQ(grey[2], GetRValue(face));
    EXPECT_EQ(grey[3], 255);
    ASSERT_TRUE(dib.ReadExtract(7802, 2, 2));
    EXPECT_EQ(Pixels(dib)[0], 255) << "the blue image";
    ASSERT_TRUE(dib.ReadExtract(7802, 3, 2));
    EXPECT_EQ(Pixels(dib), std::vector<unsigned char>(8, 0)) << "beyond the strip: black";
    ASSERT_TRUE(dib.ReadExtract(7802, 0, 0));
    EXPECT_EQ(dib.GetWidth(), 6) << "width 0: the whole strip";
    EXPECT_FALSE(dib.ReadExtract(7809, 0, 2));
    EXPECT_FALSE(dib.ReadExtract(7802, -1, 2));
    EXPECT_EQ(dib.GetWidth(), 6) << "a failed read leaves the picture";
}
