// Scope: pictures of a view away from its window: tiles of the off-screen buffer joined into
// the one-tile picture, the bitmap of the screen area, picture files read back by FFmpeg, the
// clipboard, outputs without a picture that report failure, and movie recording at a size of
// multiples of 4 read back by ffprobe.
#include "ViewRenderFixture.h"

#include "CrossCheck.h"
#include "TempFolder.h"
#include "ZRBitmap.h"
#include "ZRBitmapDIB.h"
#include "ZRClipboard.h"
#include "ZRString.h"

#include <cstring>
#include <string>
#include <unistd.h>

namespace
{

using viewrendertest::FillViewRect;
using viewrendertest::ProbeRenderer;
using viewrendertest::ViewRenderTest;

constexpr unsigned long kOffscreenMjpg =
    'M' | ('J' << 8) | ('P' << 16) | static_cast<unsigned long>('G') << 24;

// Rectangles on whole view units of a picture where one unit is one pixel.
void DrawPixelRects(ProbeRenderer&)
{
    for (int k = 0; k < 9; ++k)
    {
        const double x = 17 + k * 61, y = 11 + (k * 37) % 250;
        FillViewRect(x, y, x + 43, y + 29, (k & 1) ? 1.f : .3f, (k & 2) ? 1.f : .5f,
                     (k & 4) ? 1.f : .2f);
    }
    // A line along every edge shows a tile that is off by a pixel.
    FillViewRect(0, 0, 600, 1, 1, 0, 0);
    FillViewRect(0, 299, 600, 300, 0, 1, 0);
    FillViewRect(0, 0, 1, 300, 0, 0, 1);
    FillViewRect(599, 0, 600, 300, 1, 1, 0);
}

class ViewOffscreenTest : public ViewRenderTest
{
protected:
    // The view shows view units 0..width by 0..height, one per pixel.
    void SetPictureSize(int width, int height)
    {
        m_view->SetScreenArea(ZRRect(0, 0, width, height));
        m_view->SetViewArea(ZRRect(0, 0, width, height), false);
    }
    // The picture rendered off screen into target.
    void RenderOffscreen(ZRBitmap& target)
    {
        ASSERT_TRUE(m_view->SetRenderToPBuffer(true, &target, nullptr));
        RenderNow(ZRViewInfo::ANTIALIAS_NONE);
        m_view->MakeNotCurrent();
        ASSERT_TRUE(m_view->SetRenderToPBuffer(false, &target, nullptr));
    }
    static std::vector<unsigned char> Pixels(ZRBitmap& b)
    {
        unsigned char* p = b.BeginPixelAccess();
        std::vector<unsigned char> out(p, p + static_cast<size_t>(b.GetWidth()) * b.GetHeight() * 4);
        b.EndPixelAccess(false);
        return out;
    }
    static std::string Ffmpeg(const char* name)
    {
        const std::string path = std::string("/usr/bin/") + name;
        return access(path.c_str(), X_OK) == 0 ? path : std::string();
    }
};

TEST_F(ViewOffscreenTest, TilesOfASmallBufferJoinIntoTheOneTilePicture)
{
    ProbeRenderer* probe = Probe(3);
    probe->draw = &DrawPixelRects;
    probe->overlap = 8;
    SetPictureSize(600, 300);
    ZRBitmap whole;
    RenderOffscreen(whole);
    ASSERT_EQ(probe->Frames(), 1);
    EXPECT_EQ(probe->usedOverlap, 0);

    ZRViewInfo::s_nPBufferMaxSide = 256;
    probe->passes.clear();
    ZRBitmap tiled;
    RenderOffscreen(tiled);
    // 240 pixels inside the overlap of 8: three columns of 200, two rows of 150.
    EXPECT_EQ(probe->Frames(), 6);
    EXPECT_EQ(probe->usedOverlap, 8);
    ASSERT_EQ(tiled.GetWidth(), 600);
    ASSERT_EQ(tiled.GetHeight(), 300);
    EXPECT_EQ(Pixels(tiled), Pixels(whole));
    // The view is itself again afterwards.
    EXPECT_EQ(m_view->GetScreenArea().max.x, 600.0);
    EXPECT_EQ(m_view->GetViewArea().max.y, 300.0);
    EXPECT_FALSE(m_view->IsRenderToPBuffer());
}

TEST_F(ViewOffscreenTest, TheScreenBitmapIsCutToAWidthOfMultiplesOfFour)
{
    Probe(3)->draw = [](ProbeRenderer&) { FillViewRect(0, 0, 511, 8, 1, 0, 0); };
    SetPictureSize(1023, 8);
    RenderNow(ZRViewInfo::ANTIALIAS_NONE);
    ZRBitmap bitmap;
    ASSERT_TRUE(m_view->WriteToBitmap(&bitmap, 0, 0));
    EXPECT_EQ(bitmap.GetWidth(), 1020);
    EXPECT_EQ(bitmap.GetHeight(), 8);
    // The context stays current for the caller that had it current.
    EXPECT_NE(ZRViewInfo::s_hCurrentRC, nullptr);
    const auto px = Pixels(bitmap);
    EXPECT_EQ(px[2], 255); // red of the first pixel (blue, green, red, opacity)
    EXPECT_EQ(px[512 * 4 + 2], 0);
    ZRBitmapDIB dib;
    ASSERT_TRUE(m_view->WriteToBitmap(&dib, 100, 4));
    EXPECT_EQ(dib.GetWidth(), 100);
    EXPECT_EQ(dib.GetHeight(), 4);
}

class RecordingClipboard : public zr::ClipboardService
{
public:
    bool SetText(const char*, std::size_t) override { return false; }
    bool SetBitmap(const unsigned char* block, std::size_t size) override
    {
        bitmap.assign(block, block + size);
        return true;
    }
    std::vector<unsigned char> bitmap;
};

TEST_F(ViewOffscreenTest, FilesAndTheClipboardGetThePicture)
{
    Probe(3)->draw = &DrawPixelRects;
    SetPictureSize(600, 300);
    RenderNow(ZRViewInfo::ANTIALIAS_NONE);
    const auto rgb = ReadRGB(0, 0, 600, 300);
    m_view->MakeNotCurrent();

    RecordingClipboard clipboard;
    zr::ClipboardService* previous = zr::SetClipboardService(&clipboard);
    EXPECT_TRUE(m_view->WriteToFile(ZRString(), 0, 0, PICTURE_FORMAT_PNG));
    zr::SetClipboardService(previous);
    ASSERT_GE(clipboard.bitmap.size(), 40u);
    std::int32_t header[3];
    std::memcpy(header, clipboard.bitmap.data(), sizeof header);
    EXPECT_EQ(header[0], 40); // a BITMAPINFOHEADER: a CF_DIB block
    EXPECT_EQ(header[1], 600);
    EXPECT_EQ(header[2], 300);

    const std::string ffmpeg = Ffmpeg("ffmpeg");
    if (ffmpeg.empty())
        GTEST_SKIP() << "ffmpeg is not installed";
    zr::test::TempFolder folder;
    const std::string file = folder.File("view.png");
    ASSERT_TRUE(m_view->WriteToFile(ZRString(file.c_str()), 0, 0, PICTURE_FORMAT_PNG));
    int status = -1;
    const std::string decoded = zr::test::RunProgram(
        {ffmpeg, "-v", "error", "-i", file, "-f", "rawvideo", "-pix_fmt", "rgb24", "-"}, status);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(decoded.size(), rgb.size());
    // The file's rows run from the top, GL's from the bottom.
    size_t differing = 0;
    for (int y = 0; y < 300; ++y)
        differing += std::memcmp(decoded.data() + static_cast<size_t>(y) * 1800,
                                 rgb.data() + static_cast<size_t>(299 - y) * 1800, 1800) != 0;
    EXPECT_EQ(differing, 0u);
}

TEST_F(ViewOffscreenTest, OutputsWithoutAPictureReportFailure)
{
    zr::test::TempFolder folder;
    const ZRString file(folder.File("none.png").c_str());
    ZRBitmap bitmap;
    ZRBitmapDIB dib;
    // Off screen without a target bitmap.
    m_view->m_bRenderToPBuffer = true;
    EXPECT_FALSE(m_view->WriteToBitmap(&bitmap, 0, 0));
    EXPECT_FALSE(m_view->WriteToBitmap(&dib, 0, 0));
    EXPECT_FALSE(m_view->WriteToFile(file, 0, 0, PICTURE_FORMAT_PNG));
    m_view->m_bRenderToPBuffer = false;
    // The software path without its bitmap.
    m_view->m_bSoftwareEmulation = true;
    delete m_view->m_pSoftwareDib;
    m_view->m_pSoftwareDib = nullptr;
    EXPECT_FALSE(m_view->WriteToBitmap(&bitmap, 0, 0));
    EXPECT_FALSE(m_view->WriteToFile(file, 0, 0, PICTURE_FORMAT_PNG));
    m_view->m_bSoftwareEmulation = false;
    EXPECT_EQ(access(file.GetString(), F_OK), -1);
    // On screen with nothing left of the width.
    SetPictureSize(3, 8);
    EXPECT_FALSE(m_view->WriteToBitmap(&bitmap, 0, 0));
}

TEST_F(ViewOffscreenTest, RecordingTakesTheScreenAreaInMultiplesOfFour)
{
    const std::string ffprobe = Ffmpeg("ffprobe");
    if (ffprobe.empty())
        GTEST_SKIP() << "ffprobe is not installed";
    Probe(3)->draw = [](ProbeRenderer&) { FillViewRect(0, 0, 320, 481, 1, 0, 0); };
    SetPictureSize(641, 481);
    zr::test::TempFolder folder;
    const std::string file = folder.File("view.avi");
    ASSERT_TRUE(m_view->StartRecord(file.c_str(), 25, kOffscreenMjpg));
    EXPECT_EQ(m_view->GetMovie().GetWidth(), 640);
    EXPECT_EQ(m_view->GetMovie().GetHeight(), 480);
    for (int i = 0; i < 3; ++i)
    {
        m_view->SetBmpDirtyFlag(true, false);
        RenderNow(ZRViewInfo::ANTIALIAS_NONE);
        EXPECT_EQ(m_view->GetMovie().RecordFrame(), 0);
        m_view->MakeNotCurrent();
    }
    EXPECT_TRUE(m_view->GetMovie().IsStatusOK());
    EXPECT_TRUE(m_view->EndRecord());
    int status = -1;
    const std::string out = zr::test::RunProgram(
        {ffprobe, "-v", "error", "-select_streams", "v:0", "-show_entries",
         "stream=width,height", "-of", "csv=p=0", file},
        status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(out.substr(0, 7), "640,480");
}

} // namespace
