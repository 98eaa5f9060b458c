// Scope: the splash screen under Xvfb with an injected clock, read back pixel by pixel: the
// clock sector and frames, the glow phase, the version line, the message and closing.
#include "RegistryInfo.h"
#include "TempFolder.h"
#include "UimsTestFixture.h"
#include "WxTestEnvironment.h"
#include "Gui/ZRMemDC.h"
#include "Gui/ZRSplashScreen.h"
#include "Gui/ZRSplashWnd.h"

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/image.h>

#include <memory>
#include <thread>

namespace
{
const auto* const g_wxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

struct Rgb
{
    int r, g, b;
};

class ZRSplashScreenTest : public zr::test::UimsFixture
{
protected:
    // One paint of the window into an image of its size.
    wxImage Paint(ZRSplashWnd* wnd)
    {
        wxBitmap bitmap(wnd->GetPictureWidth(), wnd->GetPictureHeight(), 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            wnd->Draw(dc);
        }
        return bitmap.ConvertToImage();
    }
    static Rgb At(const wxImage& image, int x, int y)
    {
        return {image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
    }
    // Whether a pixel is near the colour (anti-aliased edges aside).
    static bool Near(const Rgb& p, int r, int g, int b)
    {
        return std::abs(p.r - r) <= 12 && std::abs(p.g - g) <= 12 && std::abs(p.b - b) <= 12;
    }
    // Whether a light pixel of the white text lies in the rectangle (small text is smoothed
    // into the dark picture, so its pixels are light rather than pure white).
    static bool HasText(const wxImage& image, int x0, int y0, int x1, int y1)
    {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
            {
                const Rgb p = At(image, x, y);
                if (p.r >= 150 && p.g >= 150 && p.b >= 150)
                    return true;
            }
        return false;
    }
    // Whether the white mark of clock frame i is shown (its place in the frame tells i).
    static bool ShowsClockFrame(const wxImage& image, int i)
    {
        return Near(At(image, 300 - 106 + 16 + 20 * i, 342 - 106 + 16), 255, 255, 255);
    }

    double now = 0.0;
    std::function<double()> clock = [this] { return now; };
};
} // namespace

TEST_F(ZRSplashScreenTest, TheClockFillsClockwiseAndStepsOneFramePerTurnThenTheGlowPulses)
{
    ZRSplashScreen splash("", clock);
    ZRSplashWnd* wnd = splash.GetSplashWnd();
    ASSERT_NE(nullptr, wnd);
    ASSERT_TRUE(wnd->IsAnimated());
    EXPECT_TRUE(wnd->IsTimerRunning());
    EXPECT_EQ(600, wnd->GetPictureWidth());
    EXPECT_EQ(640, wnd->GetPictureHeight());

    // A quarter turn: the sector covers twelve to three o'clock.
    now = 375 + 30;
    wxImage image = Paint(wnd);
    EXPECT_TRUE(Near(At(image, 400, 250), 128, 128, 128)) << "upper right is grey";
    EXPECT_TRUE(Near(At(image, 400, 430), 0, 0, 0)) << "lower right is still black";
    EXPECT_TRUE(Near(At(image, 200, 250), 0, 0, 0)) << "upper left is black";
    EXPECT_TRUE(ShowsClockFrame(image, 0));
    EXPECT_TRUE(Near(At(image, 20, 620), 24, 36, 64)) << "the picture frames the clock";

    now = 750 + 30;
    image = Paint(wnd);
    EXPECT_TRUE(Near(At(image, 400, 430), 128, 128, 128)) << "half a turn: lower right grey";
    EXPECT_TRUE(Near(At(image, 200, 430), 0, 0, 0));

    // One frame per 1.5 s up to frame 8.
    double turnStart = 0.0;
    for (int frame = 1; frame <= 8; ++frame)
    {
        now = turnStart + 1500;
        Paint(wnd);
        EXPECT_EQ(frame, wnd->GetFrameIndex());
        turnStart = now;
        now += 10;
        image = Paint(wnd);
        EXPECT_TRUE(ShowsClockFrame(image, frame)) << frame;
        EXPECT_FALSE(ShowsClockFrame(image, frame - 1)) << frame;
    }
    EXPECT_FALSE(wnd->IsFinished());

    // After the ninth turn the frames stop and the glow starts from zero alpha.
    now = turnStart + 1500;
    Paint(wnd);
    EXPECT_EQ(8, wnd->GetFrameIndex());
    EXPECT_TRUE(wnd->IsFinished());
    image = Paint(wnd); // restarts the stopwatch
    EXPECT_TRUE(Near(At(image, 450, 342), 0, 0, 160)) << "only the base glow at first";
    EXPECT_FALSE(ShowsClockFrame(image, 8)) << "no clock frame in the glow phase";
    now += 1500; // half the 3 s period: the pulse is at full strength
    image = Paint(wnd);
    EXPECT_TRUE(Near(At(image, 450, 342), 255, 200, 0));
    now += 1500;
    image = Paint(wnd);
    EXPECT_TRUE(Near(At(image, 450, 342), 0, 0, 160)) << "and back after a whole period";
    EXPECT_EQ(8, wnd->GetFrameIndex());
}

TEST_F(ZRSplashScreenTest, TheVersionLineFollowsTheSettingThatIsCreatedFalse)
{
    {
        ZRSplashScreen splash("", clock);
        ZRSplashWnd* wnd = splash.GetSplashWnd();
        EXPECT_FALSE(wnd->GetShowVersion());
        RegistryInfo registry;
        bool stored = true;
        ASSERT_TRUE(registry.GetValue("Velmora\\Settings\\Startup", "ShowVersionOnStartup", stored,
                                      true, false));
        EXPECT_FALSE(stored) << "created false";
        const wxImage image = Paint(wnd);
        EXPECT_FALSE(HasText(image, 450, 6, 592, 22)) << "no version line";
        EXPECT_TRUE(HasText(image, 150, 610, 450, 630)) << "the message line";
    }
    RegistryInfo().SetValue("Velmora\\Settings\\Startup", "ShowVersionOnStartup", true);
    ZRSplashScreen splash("", clock);
    ASSERT_TRUE(splash.GetSplashWnd()->GetShowVersion());
    const wxImage image = Paint(splash.GetSplashWnd());
    EXPECT_TRUE(HasText(image, 450, 6, 592, 22)) << "the version line";
}

TEST_F(ZRSplashScreenTest, MessagesAndClosingFromAnyThreadAndOnlyOnce)
{
    ZRSplashScreen splash("", clock);
    ZRSplashWnd* wnd = splash.GetSplashWnd();
    EXPECT_STREQ(ZRString(3756u), wnd->GetMessageText());
    splash.SetMessage("Kataloge werden geladen");
    EXPECT_STREQ("Kataloge werden geladen", wnd->GetMessageText());
    std::thread([&] { splash.SetMessage("Materialien"); }).join();
    EXPECT_STREQ("Materialien", wnd->GetMessageText());
    zr::test::Settle(60); // the painting picks the new text up on the main thread

    splash.Close();
    EXPECT_TRUE(splash.IsClosed());
    EXPECT_EQ(nullptr, splash.GetSplashWnd());
    splash.SetMessage("ignored");
    splash.Close(); // a second close does nothing
    EXPECT_TRUE(zr::test::WaitFor([wnd] { return !wxTopLevelWindows.Find(wnd); }));

    auto other = std::make_unique<ZRSplashScreen>("", clock);
    ZRSplashWnd* otherWnd = other->GetSplashWnd();
    std::thread([&] { other->Close(); }).join();
    EXPECT_TRUE(other->IsClosed());
    EXPECT_TRUE(zr::test::WaitFor([otherWnd] { return !wxTopLevelWindows.Find(otherWnd); }));
    other.reset(); // the destructor after Close does nothing
}

TEST_F(ZRSplashScreenTest, APictureFileIsShownWithoutAnimationAndAMissingOneGivesNothing)
{
    zr::test::TempFolder folder("zrsplash");
    const std::string path = folder.File("picture.bmp");
    wxImage red(40, 30);
    red.SetRGB(wxRect(0, 0, 40, 30), 200, 30, 30);
    ASSERT_TRUE(red.SaveFile(path, wxBITMAP_TYPE_BMP));
    {
        ZRSplashScreen picture(path.c_str(), clock);
        ZRSplashWnd* wnd = picture.GetSplashWnd();
        EXPECT_FALSE(wnd->IsAnimated());
        EXPECT_FALSE(wnd->IsTimerRunning());
        EXPECT_EQ(40, wnd->GetPictureWidth());
        EXPECT_EQ(30, wnd->GetPictureHeight());
        EXPECT_TRUE(Near(At(Paint(wnd), 20, 27), 200, 30, 30)) << "below the message line";
    }

    ZRSplashScreen missing("/no/such/picture.png", clock);
    EXPECT_FALSE(missing.GetSplashWnd()->IsAnimated());
    EXPECT_FALSE(missing.GetSplashWnd()->IsTimerRunning());
    EXPECT_EQ(0, missing.GetSplashWnd()->GetPictureWidth());
}

TEST_F(ZRSplashScreenTest, TheMemoryContextCopiesItsRectangleToTheTargetAtTheEnd)
{
    wxBitmap bitmap(40, 30, 24);
    wxMemoryDC target(bitmap);
    target.SetBackground(*wxBLUE_BRUSH);
    target.Clear();
    {
        CDC cdc(&target);
        const CRect rect(10, 5, 30, 25);
        ZRMemDC memory(&cdc, &rect);
        ASSERT_TRUE(memory.IsBuffered());
        EXPECT_NE(&target, memory.m_pWxDC);
        memory.m_pWxDC->SetPen(*wxTRANSPARENT_PEN);
        memory.m_pWxDC->SetBrush(*wxRED_BRUSH);
        memory.m_pWxDC->DrawRectangle(12, 7, 4, 4); // target coordinates
        target.SetBrush(*wxGREEN_BRUSH);
        target.DrawRectangle(0, 0, 40, 30); // the target itself, before the copy
    }
    target.SelectObject(wxNullBitmap);
    const wxImage image = bitmap.ConvertToImage();
    EXPECT_TRUE(Near(At(image, 13, 8), 255, 0, 0)) << "drawn into the buffer";
    EXPECT_TRUE(Near(At(image, 25, 20), 0, 0, 255)) << "filled with the background";
    EXPECT_TRUE(Near(At(image, 5, 5), 0, 255, 0)) << "outside the rectangle untouched";
}
