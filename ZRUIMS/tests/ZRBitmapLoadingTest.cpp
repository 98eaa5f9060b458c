// Tests of the bitmap functions and loaders: resources with alpha and desktop greys, strips,
// colour replacement, thumbnails, centring, catalogue streams, the hand reader of bitmap files
// against damaged data, and the company logo.
#include "AfxMessageBox.h"
#include "ZRBitmapLoading.h"

#include "CBCGPToolBarImages.h"

#include "TestFolder.h"
#include "ZRArchive.h"
#include "ZRBitmap.h"
#include "ZRBitmapDIB.h"
#include "ZRBmpLoader.h"
#include "ZRIOStream.h"
#include "ZRListBmpLoader.h"
#include "ZRResourceTable.h"
#include "ZRString.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace
{
// A picture whose pixel (x, y from the top) is 0x00RRGGBB with red = x, green = y, blue 7.
HBITMAP Pattern(int w, int h, DWORD top = 0)
{
    HBITMAP bitmap = CreateBitmap32(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            bitmap->At(x, y) = top | DWORD(x) << 16 | DWORD(y) << 8 | 7;
    return bitmap;
}

// A bitmap file of 24 bits per pixel with the pattern's colours, rows bottom-up.
std::vector<unsigned char> BitmapFile(int w, int h)
{
    const int stride = (w * 3 + 3) / 4 * 4;
    const uint32_t size = 54 + stride * h;
    std::vector<unsigned char> b(size, 0);
    auto put32 = [&](size_t at, uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            b[at + i] = (v >> (8 * i)) & 0xFF;
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, size);
    put32(10, 54);
    put32(14, 40);
    put32(18, w);
    put32(22, h);
    b[26] = 1;
    b[28] = 24;
    for (int row = 0; row < h; ++row)
        for (int x = 0; x < w; ++x)
        {
            unsigned char* p = &b[54 + row * stride + x * 3];
            p[0] = 7;
            p[1] = (unsigned char)(h - 1 - row);
            p[2] = (unsigned char)x;
        }
    return b;
}

void WriteFile(const std::string& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

using ZRBitmapLoadingTest = zr::test::TestFolder;
} // namespace

TEST(ZRBitmapFunctionsTest, ResourcesKeepTheirAlphaAndTakeTheDesktopGreys)
{
    // 2 x 2, rows from the top: a transparent corner and dark grey; opaque red and blue.
    ZRBitmapDIB source;
    unsigned char bgra[] = {0, 0, 255, 255, 255, 0, 0, 255, 9, 9, 9, 0, 128, 128, 128, 255};
    ASSERT_TRUE(source.Create(2, 2, 32, bgra));
    unsigned long size = 0;
    unsigned char* data = nullptr;
    ASSERT_TRUE(source.Write(size, data, PICTURE_FORMAT_PNG));
    const std::vector<unsigned char> png(data, data + size);
    delete[] data;
    const zr::BinaryResource resource{"BITMAP", 7811, png.data(), png.size()};
    const zr::BinaryResourceRegistration registration("ZRUIMSBitmapTests", &resource, 1);

    int w = 0, h = 0;
    HBITMAP bitmap = ZRLoadBitmap(7811u, w, h);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(h, 2);
    EXPECT_EQ(bitmap->At(0, 0) >> 24, 0u) << "the transparent corner";
    EXPECT_EQ(bitmap->At(0, 1), 0xFFFF0000u);
    EXPECT_EQ(bitmap->At(1, 1), 0xFF0000FFu);
    EXPECT_EQ(bitmap->At(1, 0), 0xFF000000u | ColorRefToPixel(GetSysColor(COLOR_3DSHADOW)))
        << "dark grey becomes the desktop's shadow";
    EXPECT_NE(GetSysColor(COLOR_3DSHADOW), 0u) << "a grey, not black";
    DeleteObject(bitmap);
    EXPECT_EQ(ZRLoadBitmap(7819u, w, h), nullptr);
    EXPECT_EQ(w, 0);
}

TEST(ZRBitmapFunctionsTest, ExtractCopiesTheImageColumnsAsTheImageLibraryCrops)
{
    ZRBitmap strip;
    std::vector<unsigned char> rows(80 * 5 * 4);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 80; ++x)
        {
            unsigned char* p = &rows[(y * 80 + x) * 4];
            p[0] = (unsigned char)(x * 3), p[1] = (unsigned char)(y * 40), p[2] = (unsigned char)x,
            p[3] = 255;
        }
    ASSERT_TRUE(strip.Create(80, 5, 32, rows.data()));
    unsigned size = 0;
    unsigned char* png = nullptr;
    ASSERT_TRUE(strip.Write(size, png, PICTURE_FORMAT_PNG));
    Gdiplus::Bitmap* decoded = ZRDecodeGdiplusBitmap(png, size);
    delete[] png;
    ASSERT_NE(nullptr, decoded);
    HBITMAP section = nullptr;
    ASSERT_EQ(Gdiplus::Ok, decoded->GetHBITMAP(0xFFFFFFFF, &section));
    delete decoded;

    HBITMAP image = nullptr;
    ASSERT_TRUE(ZRExtractBitmap(image, section, 16, 3));
    ASSERT_NE(nullptr, image);
    BITMAP info{};
    ASSERT_EQ(int(sizeof(BITMAP)), GetObjectA(image, sizeof(BITMAP), &info));
    EXPECT_EQ(16, info.bmWidth);
    EXPECT_EQ(5, info.bmHeight);

    ZRBitmap cropped(strip);
    ASSERT_TRUE(cropped.Crop(CRect(48, 0, 64, 5)));
    ASSERT_EQ(16, cropped.GetWidth());
    unsigned char* expected = cropped.BeginPixelAccess();
    ASSERT_NE(nullptr, expected);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 16; ++x)
        {
            const unsigned char* p = expected + ((4 - y) * 16 + x) * 4;
            EXPECT_EQ(DWORD(p[2]) << 16 | DWORD(p[1]) << 8 | p[0], image->At(x, y) & 0xFFFFFF)
                << x << "," << y;
        }
    cropped.EndPixelAccess(false);

    HBITMAP whole = nullptr;
    ASSERT_TRUE(ZRExtractBitmap(whole, section, 0, 5));
    EXPECT_EQ(section->pixels, whole->pixels);
    HBITMAP none = reinterpret_cast<HBITMAP>(1);
    EXPECT_FALSE(ZRExtractBitmap(none, nullptr, 16, 0));
    EXPECT_EQ(nullptr, none);

    // An image list cuts at its own image width.
    CBCGPToolBarImages images;
    EXPECT_EQ(nullptr, ZRExtractBitmap(images, 0));
    ASSERT_TRUE(images.SetImageSize(SIZE{16, 5}));
    images.SetImageWell(section, TRUE);
    HBITMAP listed = ZRExtractBitmap(images, 3);
    ASSERT_NE(nullptr, listed);
    EXPECT_EQ(image->pixels, listed->pixels);
    DeleteObject(listed);

    DeleteObject(image);
    DeleteObject(whole);
    DeleteObject(section);
}

TEST(ZRBitmapFunctionsTest, ReplaceColourTouchesOnlyThatColourAndKeepsTopBytes)
{
    HBITMAP bitmap = CreateBitmap32(3, 1);
    bitmap->At(0, 0) = 0x12FF00FF; // magenta
    bitmap->At(1, 0) = 0x34FF00FE; // almost magenta
    bitmap->At(2, 0) = 0x560000FF; // blue
    HBITMAP replaced = ZRReplaceColorBitmap(bitmap, 0xFF00FF /* RGB(255, 0, 255) */,
                                            0x00FF00 /* RGB(0, 255, 0) */, nullptr);
    ASSERT_NE(nullptr, replaced);
    EXPECT_EQ(0x1200FF00u, replaced->At(0, 0));
    EXPECT_EQ(0x34FF00FEu, replaced->At(1, 0));
    EXPECT_EQ(0x560000FFu, replaced->At(2, 0));
    EXPECT_EQ(0x12FF00FFu, bitmap->At(0, 0)) << "the bitmap passed in is unchanged";
    // The colour word is 0x00BBGGRR: pure red in it is the pixel 0x00FF0000.
    bitmap->At(0, 0) = 0x00FF0000;
    HBITMAP red = ZRReplaceColorBitmap(bitmap, 0x0000FF, 0xFFFFFF, nullptr);
    EXPECT_EQ(0x00FFFFFFu, red->At(0, 0));
    EXPECT_EQ(nullptr, ZRReplaceColorBitmap(nullptr, 0, 0, nullptr));
    DeleteObject(red);
    DeleteObject(replaced);
    DeleteObject(bitmap);
}

TEST(ZRBitmapFunctionsTest, IconsMakeRedTransparentAndColourTablesTakeTheWordsBytes)
{
    HBITMAP section = Pattern(4, 3);
    section->At(2, 1) = 0x00FF0000; // red
    ZRBitmapDIB picture;
    ASSERT_TRUE(picture.Create(section));
    HICON icon = ZRZRBitmapToHICON(picture);
    const zr::IconImage* image = zr::IconImageOf(icon);
    ASSERT_NE(nullptr, image);
    EXPECT_EQ(4, image->width);
    EXPECT_EQ(3, image->height);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ((x == 2 && y == 1) ? 0u : (0xFF000007u | DWORD(x) << 16 | DWORD(y) << 8),
                      image->pixels[size_t(y * 4 + x)])
                << x << "," << y;
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_EQ(nullptr, ZRZRBitmapToHICON(ZRBitmapDIB()));

    CBitmap none;
    EXPECT_EQ(nullptr, ZRCBitmaptoHICON(none));
    CBitmap held;
    held.Attach(Pattern(2, 2));
    held.GetSafeHandle()->At(1, 1) = 0x00FF0000;
    icon = ZRCBitmaptoHICON(held);
    ASSERT_NE(nullptr, zr::IconImageOf(icon));
    EXPECT_EQ(0xFFFF0000u, zr::IconImageOf(icon)->pixels[3]); // no mask colour here
    DestroyIcon(icon);

    unsigned long colours[] = {0x00332211, 0xAA0000FF};
    CPalette table;
    EXPECT_FALSE(ZRCreateColorTable(table, nullptr, 2));
    EXPECT_FALSE(ZRCreateColorTable(table, colours, 0));
    ASSERT_TRUE(ZRCreateColorTable(table, colours, 2));
    EXPECT_FALSE(ZRCreateColorTable(table, colours, 2)); // already attached
    PALETTEENTRY entries[2]{};
    ASSERT_EQ(2u, table.GetPaletteEntries(0, 2, entries));
    EXPECT_EQ(0x11, entries[0].peRed);
    EXPECT_EQ(0x22, entries[0].peGreen);
    EXPECT_EQ(0x33, entries[0].peBlue);
    EXPECT_EQ(0xFF, entries[1].peRed);
    EXPECT_EQ(0, entries[1].peBlue);
    EXPECT_EQ(0, entries[1].peFlags);
}

TEST(ZRBitmapFunctionsTest, TransparentDrawingKeepsTheTargetUnderTheKeyColour)
{
    HBITMAP target = CreateBitmap32(4, 1, 0x111111);
    CBitmap source;
    source.Attach(CreateBitmap32(2, 1));
    source.GetSafeHandle()->At(0, 0) = 0xC0C0C0;
    source.GetSafeHandle()->At(1, 0) = 0x123456;
    ZRDrawBitmapTransparent(target, &source, 1, 0, 0xC0C0C0);
    EXPECT_EQ((std::vector<DWORD>{0x111111, 0x111111, 0x123456, 0x111111}), target->pixels);
    DeleteObject(target);
}

TEST(ZRBitmapFunctionsTest, CentringStartsAtZeroForLargerPictures)
{
    EXPECT_EQ(CPoint(0, 10), ZRCenteredBitmapOrigin(CSize(100, 60), 300, 40));
    EXPECT_EQ(CPoint(25, 0), ZRCenteredBitmapOrigin(CSize(100, 60), 50, 80));
}

namespace
{
class ThumbnailProbe : public ZRListBmpLoader
{
public:
    ThumbnailProbe() : ZRListBmpLoader(0) {}
    using ZRListBmpLoader::RenderBitmap;
};
} // namespace

TEST(ZRBitmapFunctionsTest, ThumbnailsScaleDownToFitOrCopyUnscaledAt140)
{
    struct Case
    {
        int size;
        int x0, y0, x1, y1; // first and last painted columns and rows
    };
    // Size 0: 280 x 140 becomes 140 x 70 at y 35; size 140: unscaled at x -70 (cut).
    for (const Case& c : {Case{0, 0, 35, 139, 104}, Case{140, 0, 0, 139, 139}})
    {
        ThumbnailProbe loader;
        HBITMAP picture = CreateBitmap32(280, 140, 0x000000);
        if (c.size == 140)
            picture->At(70, 0) = 0x00FF00; // lands at the canvas's (0, 0)
        ASSERT_TRUE(loader.RenderBitmap(picture, nullptr, false, 280, 140, c.size));
        HBITMAP canvas = loader.GetBitmap();
        ASSERT_EQ(140, canvas->Width());
        EXPECT_EQ(280, loader.GetWidth());
        EXPECT_EQ(140, loader.GetHeight());
        for (int y = 0; y < 140; ++y)
            for (int x = 0; x < 140; ++x)
            {
                const bool inside = x >= c.x0 && x <= c.x1 && y >= c.y0 && y <= c.y1;
                if (!inside)
                {
                    ASSERT_EQ(0xFFFFFFu, canvas->At(x, y)) << c.size << ": " << x << "," << y;
                }
                else if (!(c.size == 140 && x == 0 && y == 0))
                {
                    ASSERT_EQ(0u, canvas->At(x, y)) << c.size << ": " << x << "," << y;
                }
            }
        if (c.size == 140)
        {
            EXPECT_EQ(0x00FF00u, canvas->At(0, 0));
        }
    }
    ThumbnailProbe loader;
    EXPECT_FALSE(loader.RenderBitmap(nullptr, nullptr, false, 1, 1, 0));
}

static std::vector<std::string> g_thumbnailBoxes;

static int RecordThumbnailBox(const char* text, UINT)
{
    g_thumbnailBoxes.emplace_back(text);
    return IDOK;
}

TEST(ZRBitmapFunctionsTest, ThumbnailWithoutRoomForTheCanvasTellsTheUser)
{
    g_thumbnailBoxes.clear();
    const zr::MessageBoxHandler previous = zr::SetMessageBoxHandler(&RecordThumbnailBox);
    ThumbnailProbe loader;
    // A side beyond what a bitmap may have leaves no canvas.
    EXPECT_FALSE(loader.RenderBitmap(CreateBitmap32(4, 4), nullptr, false, 4, 4, 40000));
    zr::SetMessageBoxHandler(previous);
    ASSERT_EQ(g_thumbnailBoxes.size(), 1u);
    EXPECT_NE(g_thumbnailBoxes[0].find("Vorschau"), std::string::npos);
    EXPECT_EQ(loader.GetBitmap(), nullptr);
}

TEST(ZRBitmapFunctionsTest, HandReaderReadsBitmapFilesAndRefusesDamagedOnes)
{
    const std::vector<unsigned char> good = BitmapFile(5, 3);
    int w = -1, h = -1;
    HBITMAP bitmap = ZRReadBitmapFileBytes(good.data(), good.size(), w, h);
    ASSERT_NE(nullptr, bitmap);
    EXPECT_EQ(5, w);
    EXPECT_EQ(3, h);
    HBITMAP expected = Pattern(5, 3, 0xFF000000);
    EXPECT_EQ(expected->pixels, bitmap->pixels);
    DeleteObject(expected);
    DeleteObject(bitmap);

    // Header fields that promise more than the bytes hold: a huge palette count, a huge size,
    // a cut pixel block.
    std::vector<unsigned char> bad = good;
    bad[28] = 32;
    bad[46] = bad[47] = bad[48] = 0xFF; // used colours
    EXPECT_EQ(nullptr, ZRReadBitmapFileBytes(bad.data(), bad.size(), w, h));
    EXPECT_EQ(0, w);
    EXPECT_EQ(0, h);
    bad = good;
    bad[20] = 0x7F; // width about 8 million
    EXPECT_EQ(nullptr, ZRReadBitmapFileBytes(bad.data(), bad.size(), w, h));
    EXPECT_EQ(nullptr, ZRReadBitmapFileBytes(good.data(), good.size() - 1, w, h));
    EXPECT_EQ(nullptr, ZRReadBitmapFileBytes(good.data(), 53, w, h));

    std::mt19937 random(41);
    for (int round = 0; round < 400; ++round)
    {
        std::vector<unsigned char> mutated = good;
        const int changes = 1 + int(random() % 6);
        for (int i = 0; i < changes; ++i)
            mutated[random() % 54] = (unsigned char)random();
        mutated.resize(random() % 3 == 0 ? random() % (mutated.size() + 1) : mutated.size());
        int mw = -1, mh = -1;
        HBITMAP result = ZRReadBitmapFileBytes(mutated.data(), mutated.size(), mw, mh);
        if (result)
        {
            EXPECT_EQ(mw, result->Width());
            EXPECT_EQ(mh, result->Height());
            EXPECT_LE(uint64_t(mw) * mh, uint64_t(mutated.size()) * 8);
            DeleteObject(result);
        }
        else
        {
            EXPECT_EQ(0, mw);
            EXPECT_EQ(0, mh);
        }
    }
}

TEST_F(ZRBitmapLoadingTest, CatalogueStreamsAndFiles)
{
    const std::string catalogue = Folder() + "/catalogue.cat";
    {
        ZRArchive archive(catalogue.c_str(), 0, true, false);
        ZRIOStream item("Bitmaps\\Item1", archive, 0);
        const std::vector<unsigned char> bytes = BitmapFile(6, 4);
        item.Write(bytes.data(), unsigned(bytes.size()));
        ZRIOStream other("Item1", archive, 0);
        other.Write("x", 1);
    }
    ZRBmpLoader loader;
    ASSERT_TRUE(loader.LoadBitmapA((catalogue + ";Item1").c_str(), nullptr));
    EXPECT_EQ(6, loader.GetWidth());
    EXPECT_EQ(4, loader.GetHeight());
    HBITMAP held = loader.GetBitmap();
    EXPECT_EQ(0x020107u, held->At(2, 1) & 0xFFFFFF);
    // Failures keep the held bitmap.
    EXPECT_FALSE(loader.LoadBitmapA((catalogue + ";").c_str(), nullptr));
    EXPECT_FALSE(loader.LoadBitmapA((catalogue + ";Missing").c_str(), nullptr));
    EXPECT_FALSE(loader.LoadBitmapA((Folder() + "/none.cat;Item1").c_str(), nullptr));
    EXPECT_EQ(held, loader.GetBitmap());
    EXPECT_EQ(6, loader.GetWidth());

    // A plain file path, and the file copied into a stream.
    const std::string file = Folder() + "/picture.bmp";
    WriteFile(file, BitmapFile(3, 2));
    ASSERT_TRUE(loader.LoadBitmapA(file.c_str(), nullptr));
    EXPECT_EQ(3, loader.GetWidth());
    EXPECT_FALSE(IsBitmapObject(held)) << "the replaced bitmap is deleted under auto destroy";
    loader.CloseBitmap();
    EXPECT_EQ(nullptr, loader.GetBitmap());
    EXPECT_EQ(0, loader.GetWidth());

    const std::string copy = Folder() + "/copy.cat";
    {
        ZRArchive archive(copy.c_str(), 0, true, false);
        ZRIOStream stream("Bitmaps\\Copy", archive, 0);
        EXPECT_FALSE(ZRConvertBitmapFile2Stream("", stream));
        EXPECT_FALSE(ZRConvertBitmapFile2Stream(nullptr, stream));
        EXPECT_FALSE(ZRConvertBitmapFile2Stream((Folder() + "/missing.bmp").c_str(), stream));
        ZRIOStream untouched("Bitmaps\\Empty", archive, 0);
        EXPECT_FALSE(ZRConvertBitmapFile2Stream("", untouched));
        ASSERT_TRUE(ZRConvertBitmapFile2Stream(file.c_str(), stream));
    }
    {
        ZRArchive archive(copy.c_str(), 9, false, false);
        ZRIOStream empty("Bitmaps\\Empty", archive, 9);
        EXPECT_EQ(0u, empty.GetLength());
    }
    ASSERT_TRUE(loader.LoadBitmapA((copy + ";Copy").c_str(), nullptr));
    EXPECT_EQ(3, loader.GetWidth());
    EXPECT_EQ(2, loader.GetHeight());
}

TEST_F(ZRBitmapLoadingTest, CompanyLogoPrefersThePng)
{
    EXPECT_EQ(nullptr, ZRLoadCompanyLogo());
    RegistryInfo registry;
    ASSERT_TRUE(registry.SetValue("Common\\Directories", "Frames", Folder().c_str()));
    EXPECT_EQ(nullptr, ZRLoadCompanyLogo());
    WriteFile(Folder() + "/FirmenLogo.bmp", BitmapFile(3, 2));
    Gdiplus::Bitmap* logo = ZRLoadCompanyLogo();
    ASSERT_NE(nullptr, logo);
    EXPECT_EQ(3u, logo->GetWidth());
    delete logo;

    ZRBitmap png;
    ASSERT_TRUE(png.Create(7, 5));
    ASSERT_TRUE(png.Write(ZRString((Folder() + "/FirmenLogo.png").c_str()), PICTURE_FORMAT_PNG));
    logo = ZRLoadCompanyLogo();
    ASSERT_NE(nullptr, logo);
    EXPECT_EQ(7u, logo->GetWidth());
    EXPECT_EQ(5u, logo->GetHeight());
    delete logo;
}
