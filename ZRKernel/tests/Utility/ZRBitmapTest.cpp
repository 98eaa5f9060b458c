// Scope: ZRBitmap: decoding with the TGA fallback, round trips through files and memory in
// every format, orientation, pixel access, pixel operations, geometry, mip levels, target fit,
// drawing into another bitmap, parking and the clipboard.
#include "ZRBitmap.h"

#include "CMemFile.h"
#include "ZRArchive.h"
#include "ZRBitmapDIB.h"
#include "ByteHelpers.h"
#include "LogCapture.h"
#include "TempFolder.h"
#include "ZRBitmapTestSupport.h"
#include "ZRIOStream.h"
#include "ZRClipboard.h"
#include "ZRColor.h"
#include "ZRString.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

using zr::test::LogCapture;
using zr::test::TempFolder;
using zrtest::MakePicture;

namespace
{

std::vector<unsigned char> Encode(ZRBitmap& bitmap, EPictureFileFormat format)
{
    unsigned size = 0;
    unsigned char* data = nullptr;
    EXPECT_TRUE(bitmap.Write(size, data, format));
    std::vector<unsigned char> bytes(data, data + size);
    delete[] data;
    return bytes;
}

// The pixels of all stored rows (4 bytes each, fourth byte included).
std::vector<unsigned char> Pixels(ZRBitmap& bitmap)
{
    unsigned char* p = bitmap.BeginPixelAccess();
    if (!p)
        return {};
    std::vector<unsigned char> out(p, p + std::size_t(bitmap.GetWidth()) * bitmap.GetHeight() * 4);
    bitmap.EndPixelAccess(false);
    return out;
}

// Largest difference of the colour bytes.
int MaxColourDifference(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b)
{
    if (a.size() != b.size())
        return 1000;
    int worst = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (i % 4 != 3)
            worst = std::max(worst, std::abs(int(a[i]) - int(b[i])));
    return worst;
}

} // namespace

TEST(ZRBitmapTest, TgaWithoutSignatureDecodesOnTheRetryAsTga)
{
    ZRBitmap source = MakePicture(5, 3);
    std::vector<unsigned char> tga = Encode(source, PICTURE_FORMAT_TGA);
    LogCapture log;
    ZRBitmap read;
    ASSERT_TRUE(read.Read(unsigned(tga.size()), tga.data(), PICTURE_FORMAT_AUTO));
    EXPECT_EQ(1, log.Count("Magick::Error: "));
    EXPECT_EQ(1, log.Count(", FormatHint 0"));
    EXPECT_EQ(Pixels(source), Pixels(read));
}

TEST(ZRBitmapTest, UnknownDataFailWithTheUnknownFormatMessage)
{
    std::vector<unsigned char> junk(64);
    for (std::size_t i = 0; i < junk.size(); ++i)
        junk[i] = static_cast<unsigned char>(0xC5 ^ (i * 37));
    for (EPictureFileFormat hint : {PICTURE_FORMAT_TGA, PICTURE_FORMAT_AUTO})
    {
        SCOPED_TRACE(hint);
        LogCapture log;
        ZRBitmap bitmap = MakePicture(2, 2);
        EXPECT_FALSE(bitmap.Read(unsigned(junk.size()), junk.data(), hint));
        EXPECT_TRUE(bitmap.IsEmpty());
        EXPECT_EQ(1, log.Count("Magick::Error: could not read unknown picture format from "
                               "Magick::Blob"));
        // Hint 5 is tried once only, whether given or reached by the retry.
        EXPECT_EQ(1, log.Count(", FormatHint 5"));
    }
}

TEST(ZRBitmapTest, RoundTripsThroughFilesAndMemoryKeepPixelsAndOrientation)
{
    struct Case
    {
        EPictureFileFormat format;
        const char* file;
        int tolerance;
    };
    const Case cases[] = {{PICTURE_FORMAT_BMP, "a.bmp", 0},  {PICTURE_FORMAT_JPG, "a.jpg", 24},
                          {PICTURE_FORMAT_TIFF, "a.tif", 0}, {PICTURE_FORMAT_PNG, "a.png", 0},
                          {PICTURE_FORMAT_TGA, "a.tga", 0},  {PICTURE_FORMAT_BMP3, "a.bmp", 0}};
    TempFolder folder;
    ZRBitmap source = MakePicture(16, 9);
    const std::vector<unsigned char> expected = Pixels(source);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.file);
        const ZRString path(folder.File(c.file).c_str());
        ASSERT_TRUE(source.Write(path, c.format));
        ZRBitmap fromFile;
        ASSERT_TRUE(fromFile.Read(path));
        EXPECT_LE(MaxColourDifference(expected, Pixels(fromFile)), c.tolerance);

        std::vector<unsigned char> bytes = Encode(source, c.format);
        ZRBitmap fromMemory;
        ASSERT_TRUE(fromMemory.Read(unsigned(bytes.size()), bytes.data(), c.format));
        EXPECT_LE(MaxColourDifference(expected, Pixels(fromMemory)), c.tolerance);

        // Written again in the format it was read in (hint 0 keeps it), the picture still
        // has the same orientation.
        std::vector<unsigned char> again = Encode(fromFile, PICTURE_FORMAT_AUTO);
        ZRBitmap second;
        ASSERT_TRUE(second.Read(unsigned(again.size()), again.data(), PICTURE_FORMAT_AUTO));
        EXPECT_LE(MaxColourDifference(expected, Pixels(second)), 2 * c.tolerance);
    }
}

TEST(ZRBitmapTest, FilesAreTopDownAsOtherProgramsExpect)
{
    // An uncompressed 24-bit BMP stores its bottom row first: our stored row 0.
    ZRBitmap source = MakePicture(4, 3);
    std::vector<unsigned char> bmp = Encode(source, PICTURE_FORMAT_BMP3);
    ASSERT_GT(bmp.size(), 54u);
    const unsigned offset = bmp[10] | (bmp[11] << 8) | (bmp[12] << 16) | (bmp[13] << 24);
    const int height = int(bmp[22] | (bmp[23] << 8) | (bmp[24] << 16) | (bmp[25] << 24));
    ASSERT_EQ(3, height); // positive: bottom-up rows
    const std::vector<unsigned char> px = Pixels(source);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x)
            for (int k = 0; k < 3; ++k)
                EXPECT_EQ(px[(y * 4 + x) * 4 + k], bmp[offset + y * 12 + x * 3 + k]);
}

namespace
{
// Whether a PNG carries transparency: colour types 4 and 6 or a tRNS chunk.
bool PngHasAlpha(const std::vector<unsigned char>& png)
{
    const unsigned char type = png.at(25);
    const std::string text(png.begin(), png.end());
    return type == 4 || type == 6 || text.find("tRNS") != std::string::npos;
}
} // namespace

TEST(ZRBitmapTest, AlphaIsWrittenOnlyWithMatte)
{
    ZRBitmap opaque = MakePicture(3, 3);
    EXPECT_FALSE(opaque.Matte());
    EXPECT_FALSE(PngHasAlpha(Encode(opaque, PICTURE_FORMAT_PNG)));
    ZRBitmap blank;
    ASSERT_TRUE(blank.Create(3, 3));
    EXPECT_TRUE(blank.Matte());
    EXPECT_TRUE(PngHasAlpha(Encode(blank, PICTURE_FORMAT_PNG)));
    blank.SetMatte(false);
    EXPECT_FALSE(PngHasAlpha(Encode(blank, PICTURE_FORMAT_PNG)));
}

TEST(ZRBitmapTest, CreateFillsWhiteTransparentAndTakes32BitAlphaAsOpacity)
{
    ZRBitmap blank;
    EXPECT_FALSE(blank.Create(0, 5));
    EXPECT_FALSE(blank.Create(2, 2, 16, nullptr));
    ASSERT_TRUE(blank.Create(2, 1));
    EXPECT_EQ(std::vector<unsigned char>(8, 255), Pixels(blank));

    unsigned char data[] = {1, 2, 3, 255, 4, 5, 6, 0};
    ZRBitmap bitmap;
    ASSERT_TRUE(bitmap.Create(2, 1, 32, data));
    EXPECT_EQ((std::vector<unsigned char>{1, 2, 3, 0, 4, 5, 6, 255}), Pixels(bitmap));
}

TEST(ZRBitmapTest, CopiesSharePixelsUntilOneChanges)
{
    ZRBitmap a = MakePicture(3, 2);
    ZRBitmap b(a);
    unsigned char* p = b.BeginPixelAccess();
    ASSERT_NE(nullptr, p);
    p[0] = 99;
    EXPECT_EQ(nullptr, b.BeginPixelAccess()) << "one access at a time";
    b.EndPixelAccess(true);
    EXPECT_EQ(99, Pixels(b)[0]);
    EXPECT_EQ(0, Pixels(a)[0]);
}

TEST(ZRBitmapTest, RegionAccessUsesStoredRows)
{
    ZRBitmap bitmap = MakePicture(4, 3);
    unsigned char* p = bitmap.BeginPixelAccess(CRect(1, 2, 3, 3));
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(10, p[0]); // blue of column 1
    EXPECT_EQ(40, p[1]); // green of stored row 2
    p[0] = 7;
    bitmap.EndPixelAccess(true);
    EXPECT_EQ(7, Pixels(bitmap)[(2 * 4 + 1) * 4]);
    EXPECT_EQ(nullptr, bitmap.BeginPixelAccess(CRect(3, 0, 5, 1)));
}

TEST(ZRBitmapTest, PixelOperations)
{
    ZRBitmap bitmap;
    unsigned char data[] = {100, 50, 200, 255, 10, 20, 30, 51};
    ASSERT_TRUE(bitmap.Create(2, 1, 32, data)); // opacity 0 and 204
    ASSERT_TRUE(bitmap.MultiplyAlpha(0.5));
    EXPECT_EQ((std::vector<unsigned char>{100, 50, 200, 127, 10, 20, 30, 229}), Pixels(bitmap));
    ASSERT_TRUE(bitmap.InverseAlpha());
    EXPECT_EQ(128, Pixels(bitmap)[3]);
    ASSERT_TRUE(bitmap.PreComputeAlpha());
    EXPECT_EQ((std::vector<unsigned char>{50, 25, 100, 128, 1, 2, 3, 26}), Pixels(bitmap));
    ASSERT_TRUE(bitmap.ReplaceAlpha(0.5));
    EXPECT_EQ(127, Pixels(bitmap)[7]);

    // The other's fourth byte weighs this bitmap's bytes: 0 keeps them, 255 takes the other's.
    ZRBitmap other;
    unsigned char over[] = {0, 0, 0, 255, 200, 100, 50, 0};
    ASSERT_TRUE(other.Create(2, 1, 32, over)); // fourth bytes 0 and 255
    const std::vector<unsigned char> mine = Pixels(bitmap);
    ASSERT_TRUE(bitmap.AlphaBlend(other));
    const std::vector<unsigned char> px = Pixels(bitmap);
    EXPECT_EQ(std::vector<unsigned char>(mine.begin(), mine.begin() + 4),
              std::vector<unsigned char>(px.begin(), px.begin() + 4));
    EXPECT_EQ((std::vector<unsigned char>{200, 100, 50, 255}),
              std::vector<unsigned char>(px.begin() + 4, px.end()));
}

TEST(ZRBitmapTest, OtherSizesAreRefusedAndChangeNothing)
{
    ZRBitmap a = MakePicture(3, 2), b = MakePicture(2, 3);
    const std::vector<unsigned char> before = Pixels(a);
    EXPECT_FALSE(a.ReplaceAlpha(b));
    EXPECT_FALSE(a.AlphaBlend(b));
    EXPECT_EQ(before, Pixels(a));
}

TEST(ZRBitmapTest, FillBackgroundRepeatsThePatternToTheRightEdge)
{
    ZRBitmap pattern = MakePicture(3, 2);
    ZRBitmap bitmap;
    ASSERT_TRUE(bitmap.Create(10, 3));
    ASSERT_TRUE(bitmap.FillBackground(pattern));
    const std::vector<unsigned char> pat = Pixels(pattern), px = Pixels(bitmap);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 10; ++x)
            for (int k = 0; k < 4; ++k)
                ASSERT_EQ(pat[((y % 2) * 3 + x % 3) * 4 + k], px[(y * 10 + x) * 4 + k])
                    << x << "," << y;
}

TEST(ZRBitmapTest, GeometryOperations)
{
    ZRBitmap bitmap = MakePicture(8, 4);
    const std::vector<unsigned char> before = Pixels(bitmap);
    EXPECT_TRUE(bitmap.Mirror(false, false));
    EXPECT_EQ(before, Pixels(bitmap));
    EXPECT_FALSE(bitmap.Resize(0));
    EXPECT_EQ(before, Pixels(bitmap));

    ASSERT_TRUE(bitmap.Mirror(true, true));
    const std::vector<unsigned char> mirrored = Pixels(bitmap);
    EXPECT_EQ(std::vector<unsigned char>(before.end() - 4, before.end()),
              std::vector<unsigned char>(mirrored.begin(), mirrored.begin() + 4));

    ASSERT_TRUE(bitmap.Resize(4, 4, true));
    EXPECT_EQ(CSize(4, 2), bitmap.GetSize());
    ASSERT_TRUE(bitmap.FastResize(3, 5, false));
    EXPECT_EQ(CSize(3, 5), bitmap.GetSize());
}

TEST(ZRBitmapTest, CropTakesPictureCoordinatesFromTheTop)
{
    ZRBitmap bitmap = MakePicture(6, 4);
    const std::vector<unsigned char> before = Pixels(bitmap);
    // Picture rows 1..2 from the top are stored rows 2..1.
    ASSERT_TRUE(bitmap.Crop(CRect(2, 1, 5, 3)));
    ASSERT_EQ(CSize(3, 2), bitmap.GetSize());
    const std::vector<unsigned char> px = Pixels(bitmap);
    EXPECT_EQ(before[(1 * 6 + 2) * 4 + 1], px[1]);
    EXPECT_EQ(before[(2 * 6 + 4) * 4], px[(1 * 3 + 2) * 4]);
    EXPECT_FALSE(bitmap.Crop(CRect(10, 10, 12, 12)));
}

TEST(ZRBitmapTest, AutoCropFindsThePartThatDiffersFromTheBackground)
{
    ZRBitmap bitmap;
    ASSERT_TRUE(bitmap.Create(10, 8));
    bitmap.SetMatte(false);
    unsigned char* p = bitmap.BeginPixelAccess();
    // A grey block in picture columns 3..5 and picture rows 2..3 (stored rows 5..4).
    for (int y = 4; y <= 5; ++y)
        for (int x = 3; x <= 5; ++x)
            std::memset(p + (y * 10 + x) * 4, 128, 3);
    bitmap.EndPixelAccess(true);
    CRect out;
    ASSERT_TRUE(bitmap.AutoCrop(0x00FFFFFF, 10, &out));
    EXPECT_EQ(CRect(3, 2, 6, 4), out);
    EXPECT_EQ(CSize(3, 2), bitmap.GetSize());
    EXPECT_EQ(128, Pixels(bitmap)[0]);

    ZRBitmap plain;
    ASSERT_TRUE(plain.Create(4, 4));
    ASSERT_TRUE(plain.AutoCrop(0xFFFFFFFF, 0, &out));
    EXPECT_EQ(CRect(0, 0, 4, 4), out);
}

TEST(ZRBitmapTest, MipLevelsHalveWhileASideStaysAbove512)
{
    struct Case
    {
        int w, h;
        std::vector<CSize> levels;
    };
    const Case cases[] = {{2048, 1024, {CSize(1024, 512)}},
                          {1024, 1024, {}},
                          {1026, 10, {CSize(513, 5)}},
                          {4096, 600, {CSize(2048, 300), CSize(1024, 150)}}};
    for (const Case& c : cases)
    {
        ZRBitmap bitmap;
        ASSERT_TRUE(bitmap.Create(c.w, c.h));
        ASSERT_TRUE(bitmap.CreateMipMaps());
        ASSERT_EQ(int(c.levels.size()), bitmap.GetMipMapCount()) << c.w << "x" << c.h;
        for (int i = 0; i < bitmap.GetMipMapCount(); ++i)
            EXPECT_EQ(c.levels[i], bitmap.GetMipMapSize(i + 1));
        bitmap.DestroyMipMaps();
        EXPECT_EQ(0, bitmap.GetMipMapCount());
    }
}

TEST(ZRBitmapTest, TargetFitKeepsTheAspect)
{
    ZRBitmap wide;
    ASSERT_TRUE(wide.Create(100, 50));
    const CRect target(0, 0, 400, 400);
    EXPECT_EQ(CRect(0, 100, 400, 300), wide.ComputeRectTargetFit(target, true, true));
    EXPECT_EQ(CRect(150, 175, 250, 225), wide.ComputeRectTargetFit(target, true, false));
    const CRect small(0, 0, 50, 50);
    EXPECT_EQ(small, wide.ComputeRectTargetFit(small, false, true));
    EXPECT_EQ(CRect(0, 13, 50, 38), wide.ComputeRectTargetFit(small, true, false));
    ZRBitmap tall;
    ASSERT_TRUE(tall.Create(50, 100));
    EXPECT_EQ(CRect(100, 0, 300, 400), tall.ComputeRectTargetFit(target, true, true));
}

TEST(ZRBitmapTest, DrawCopiesOrBlendsIntoTheClippedDestination)
{
    ZRBitmap source;
    unsigned char red[] = {0, 0, 255, 255};
    ASSERT_TRUE(source.Create(1, 1, 32, red));
    ZRBitmap dest;
    ASSERT_TRUE(dest.Create(4, 4));
    dest.SetMatte(false);
    // Half outside on the left and at the top.
    ASSERT_TRUE(source.DrawStretch(dest, CRect(-2, 2, 2, 6)));
    std::vector<unsigned char> px = Pixels(dest);
    EXPECT_EQ(
        (std::vector<unsigned char>{0, 0, 255, 0}),
        std::vector<unsigned char>(px.begin() + (3 * 4 + 1) * 4, px.begin() + (3 * 4 + 2) * 4));
    EXPECT_EQ(255, px[(1 * 4 + 1) * 4]) << "below the rectangle stays white";
    EXPECT_EQ(255, px[(3 * 4 + 2) * 4]);

    unsigned char halfBlue[] = {255, 0, 0, 128};
    ZRBitmap blue;
    ASSERT_TRUE(blue.Create(1, 1, 32, halfBlue));
    blue.UseAlphaBlending(true);
    ASSERT_TRUE(blue.Draw(dest, CRect(0, 0, 1, 1), CRect(0, 0, 1, 1)));
    px = Pixels(dest);
    EXPECT_NEAR(255, px[0], 1);
    EXPECT_NEAR(127, px[1], 1);
    EXPECT_NEAR(127, px[2], 1);
}

TEST(ZRBitmapTest, ParkingMovesThePictureIntoAFileAndBack)
{
    ZRBitmap bitmap = MakePicture(7, 5);
    const std::vector<unsigned char> before = Pixels(bitmap);
    ASSERT_TRUE(bitmap.Hibernate());
    EXPECT_TRUE(bitmap.IsHibernating());
    EXPECT_TRUE(bitmap.IsEmpty());
    EXPECT_FALSE(bitmap.Hibernate());
    ASSERT_TRUE(bitmap.WakeUp());
    EXPECT_FALSE(bitmap.IsHibernating());
    EXPECT_EQ(before, Pixels(bitmap));
    EXPECT_TRUE(bitmap.WakeUp());
    ZRBitmap empty;
    EXPECT_FALSE(empty.Hibernate());
}

TEST(ZRBitmapTest, ResolutionAndFormatNames)
{
    ZRBitmap bitmap;
    EXPECT_DOUBLE_EQ(72 * 100 / 2.54, bitmap.GetPixelsPerMeterX());
    bitmap.SetDpi(0);
    EXPECT_DOUBLE_EQ(100 / 2.54, bitmap.GetPixelsPerMeterY());
    EXPECT_EQ("JPG", ZRBitmap::GetPictureFileFormatAsMagickString(PICTURE_FORMAT_JPG));
    EXPECT_EQ("BMP3", ZRBitmap::GetPictureFileFormatAsMagickString(PICTURE_FORMAT_BMP3));
    EXPECT_EQ("", ZRBitmap::GetPictureFileFormatAsMagickString(EPictureFileFormat(7)));
}

TEST(ZRBitmapTest, ReadingByPatternTakesTheFirstReadablePicture)
{
    TempFolder folder;
    zr::test::WriteFileBytes(folder.File("a-notes.txt"), {1, 2, 3});
    zr::test::WriteFileBytes(folder.File("b-broken.png"), {0x89, 'P', 'N', 'G'});
    ZRBitmap source = MakePicture(3, 3);
    ASSERT_TRUE(source.Write(ZRString(folder.File("c-good.PNG").c_str()), PICTURE_FORMAT_PNG));
    std::filesystem::create_directory(folder.File("d-folder.png"));
    ZRBitmap bitmap;
    ASSERT_TRUE(bitmap.Read(ZRString((folder.File("") + "*").c_str())));
    EXPECT_EQ(Pixels(source), Pixels(bitmap));
    EXPECT_FALSE(bitmap.Read(ZRString((folder.File("") + "x*").c_str())));
    EXPECT_FALSE(bitmap.Read(ZRString(folder.File("missing.png").c_str())));
}

TEST(ZRBitmapTest, AFailedWriteKeepsTheOldFile)
{
    TempFolder folder;
    const std::string path = folder.File("keep.png");
    zr::test::WriteFileBytes(path, {1, 2, 3});
    ZRBitmap empty;
    LogCapture log;
    EXPECT_FALSE(empty.Write(ZRString(path.c_str()), PICTURE_FORMAT_PNG));
    EXPECT_EQ((std::vector<unsigned char>{1, 2, 3}), zr::test::FileBytes(path));
    EXPECT_EQ(1, log.Count("Magick::Error: "));
    ZRBitmap bitmap = MakePicture(2, 2);
    EXPECT_FALSE(
        bitmap.Write(ZRString(folder.File("no/such/folder.png").c_str()), PICTURE_FORMAT_PNG));
}

namespace
{
class MemoryClipboard : public zr::ClipboardService
{
public:
    bool SetText(const char*, std::size_t) override { return false; }
    bool SetBitmap(const unsigned char* block, std::size_t size) override
    {
        bitmap.assign(block, block + size);
        return true;
    }
    bool GetBitmap(std::vector<unsigned char>& block) override
    {
        block = bitmap;
        return !bitmap.empty();
    }
    std::vector<unsigned char> bitmap;
};
} // namespace

TEST(ZRBitmapTest, ClipboardHoldsABottomUp32BitBitmap)
{
    MemoryClipboard clipboard;
    zr::ClipboardService* previous = zr::SetClipboardService(&clipboard);
    ZRBitmap source = MakePicture(3, 2);
    ASSERT_TRUE(source.WriteToClipboard());
    ASSERT_EQ(40u + 3 * 2 * 4, clipboard.bitmap.size());
    EXPECT_EQ(40, clipboard.bitmap[0]);
    EXPECT_EQ(2, clipboard.bitmap[8]); // positive height: bottom-up
    EXPECT_EQ(32, clipboard.bitmap[14]);
    EXPECT_EQ(Pixels(source),
              std::vector<unsigned char>(clipboard.bitmap.begin() + 40, clipboard.bitmap.end()));
    ZRBitmap pasted;
    EXPECT_FALSE(pasted.ReadFromClipboard(1));
    ASSERT_TRUE(pasted.ReadFromClipboard(8));
    const std::vector<unsigned char> px = Pixels(pasted);
    EXPECT_EQ(Pixels(source)[4], px[4]);
    EXPECT_FALSE(pasted.Matte()) << "opaque";
    EXPECT_EQ(0, px[3]);
    zr::SetClipboardService(previous);
}

TEST(ZRBitmapTest, PicturesInProjectStreams)
{
    TempFolder folder;
    const std::string file = folder.File("project.t3d");
    ZRBitmap source = MakePicture(6, 4);
    ZRBitmapDIB dibSource;
    ASSERT_TRUE(dibSource.Copy(source));
    {
        ZRArchive archive(file.c_str(), 0, true, false);
        ZRIOStream a("Bitmaps\\a.png", archive, 0);
        ASSERT_TRUE(source.Write(a, PICTURE_FORMAT_PNG));
        ZRIOStream b("Bitmaps\\b.tga", archive, 0);
        ASSERT_TRUE(dibSource.Write(b, PICTURE_FORMAT_TGA));
        ZRIOStream empty("Bitmaps\\empty", archive, 0);
    }
    ZRBitmap bitmap;
    ASSERT_TRUE(bitmap.Read(ZRString((file + ";Bitmaps\\a.png").c_str())));
    EXPECT_EQ(Pixels(source), Pixels(bitmap));
    ASSERT_TRUE(bitmap.Read(ZRString((file + " ; Bitmaps\\b.tga").c_str())));
    EXPECT_EQ(Pixels(source), Pixels(bitmap));
    EXPECT_FALSE(bitmap.Read(ZRString((file + ";Bitmaps\\missing").c_str())));
    EXPECT_FALSE(bitmap.Read(ZRString((file + ";Bitmaps\\empty").c_str())));

    ZRArchive archive(file.c_str(), 9, false, false);
    ZRIOStream in("Bitmaps\\a.png", archive, 9);
    ZRBitmapDIB dib;
    ASSERT_TRUE(dib.Read(in));
    EXPECT_EQ(CSize(6, 4), dib.GetSize());
    ASSERT_TRUE(dib.Read(ZRString((file + ";Bitmaps\\b.tga").c_str())));
    EXPECT_EQ(CSize(6, 4), dib.GetSize());
}

TEST(ZRBitmapTest, OperationsWithAColour)
{
    ZRBitmap bitmap;
    ASSERT_TRUE(bitmap.Create(3, 2));
    ASSERT_TRUE(bitmap.FillBackground(ZRColor(1.0f, 0.5f, 0.25f, 0.0f)));
    const std::vector<unsigned char> filled = Pixels(bitmap);
    EXPECT_EQ((std::vector<unsigned char>{63, 127, 255, 0}),
              std::vector<unsigned char>(filled.begin(), filled.begin() + 4));

    // The mask weighs the colour: 255 takes it, 0 keeps the pixel; the result is opaque.
    unsigned char mask[] = {255, 0, 128, 0, 0, 0};
    ASSERT_TRUE(bitmap.AlphaBlend(ZRColor(0.0f, 0.0f, 1.0f, 1.0f), mask));
    const std::vector<unsigned char> px = Pixels(bitmap);
    EXPECT_EQ((std::vector<unsigned char>{255, 0, 0, 0}),
              std::vector<unsigned char>(px.begin(), px.begin() + 4));
    EXPECT_EQ((std::vector<unsigned char>{63, 127, 255, 0}),
              std::vector<unsigned char>(px.begin() + 4, px.begin() + 8));
    EXPECT_EQ(159, px[8]);

    CRect rect;
    ASSERT_TRUE(bitmap.GetAutoCropRect(rect, ZRColor(1.0f, 0.5f, 0.25f, 0.0f), 2));
    // Differing pixels: stored row 0, columns 0 and 2 = picture row 1.
    EXPECT_EQ(CRect(0, 1, 3, 2), rect);
}

TEST(ZRBitmapTest, RotateTurnsCounterClockwiseAsDisplayedWithColouredCorners)
{
    ZRBitmap bitmap = MakePicture(4, 2);
    const std::vector<unsigned char> before = Pixels(bitmap);
    ASSERT_TRUE(bitmap.Rotate(0.0, ZRColor()));
    EXPECT_EQ(before, Pixels(bitmap));

    ASSERT_TRUE(bitmap.Rotate(3.14159265358979 / 2, ZRColor(0.0f, 1.0f, 0.0f, 1.0f)));
    ASSERT_EQ(CSize(2, 4), bitmap.GetSize());
    // Counter-clockwise as displayed: the picture's top-right corner (stored row 1, column 3)
    // comes to the top-left (stored row 3, column 0).
    const std::vector<unsigned char> px = Pixels(bitmap);
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(before[(1 * 4 + 3) * 4 + k], px[(3 * 2 + 0) * 4 + k]) << k;

    ZRBitmap turned = MakePicture(4, 4);
    ASSERT_TRUE(turned.Rotate(3.14159265358979 / 4, ZRColor(0.0f, 1.0f, 0.0f, 1.0f)));
    const std::vector<unsigned char> corner = Pixels(turned);
    EXPECT_EQ((std::vector<unsigned char>{0, 255, 0}),
              std::vector<unsigned char>(corner.begin(), corner.begin() + 3))
        << "corners take the background colour";
}

TEST(ZRBitmapTest, PicturesInFrameworkFiles)
{
    ZRBitmap source = MakePicture(5, 3);
    CMemFile file;
    ASSERT_TRUE(source.Write(file, PICTURE_FORMAT_BMP));
    ZRBitmapDIB dibSource;
    ASSERT_TRUE(dibSource.Copy(source));
    CMemFile dibFile;
    ASSERT_TRUE(dibSource.Write(dibFile, PICTURE_FORMAT_PNG));
    file.SeekToBegin();
    ZRBitmap bitmap;
    ASSERT_TRUE(bitmap.Read(file));
    EXPECT_EQ(Pixels(source), Pixels(bitmap));
    dibFile.SeekToBegin();
    ZRBitmapDIB dib;
    ASSERT_TRUE(dib.Read(dibFile));
    EXPECT_EQ(CSize(5, 3), dib.GetSize());

    // The framework's plain file interface refuses every operation: a clean false.
    CFile unsupported;
    EXPECT_FALSE(bitmap.Read(unsupported));
    EXPECT_FALSE(source.Write(unsupported, PICTURE_FORMAT_PNG));
    CMemFile empty;
    EXPECT_FALSE(bitmap.Read(empty));
}

TEST(ZRBitmapTest, AFormatWrittenOnceBecomesThePicturesOwn)
{
    ZRBitmap bitmap = MakePicture(3, 3);
    unsigned size = 0;
    unsigned char* data = nullptr;
    {
        LogCapture log;
        EXPECT_FALSE(bitmap.Write(size, data, PICTURE_FORMAT_AUTO)) << "a new picture has none";
        EXPECT_EQ(1, log.Count("Magick::Error: "));
    }
    Encode(bitmap, PICTURE_FORMAT_TGA);
    ZRBitmap copy(bitmap);
    const std::vector<unsigned char> again = Encode(copy, PICTURE_FORMAT_AUTO);
    EXPECT_EQ(Encode(bitmap, PICTURE_FORMAT_TGA), again);
    EXPECT_EQ(0x89, Encode(bitmap, PICTURE_FORMAT_PNG)[0]);
    EXPECT_EQ(0x89, Encode(bitmap, PICTURE_FORMAT_AUTO)[0]);
}
