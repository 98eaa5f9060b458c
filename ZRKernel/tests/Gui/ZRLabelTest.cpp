// Scope: labels on real windows (under Xvfb): text blinking by timer 1, fonts, the background
// brush taken at the next paint, and a click handing the text to the opener.
#include "CDC.h"
#include "CFrameWnd.h"
#include "CRect.h"
#include "WxTestEnvironment.h"
#include "ZRLabel.h"

#include <wx/dcmemory.h>
#include <wx/window.h>

#include <string>
#include <vector>

namespace
{
class LabelTest : public ::testing::Test
{
protected:
    CFrameWnd frame;
    ZRLabel label;

    void SetUp() override
    {
        ASSERT_TRUE(frame.Create("Labels"));
        frame.ShowWindow(SW_SHOW);
        ASSERT_TRUE(label.Create("www.example.com", WS_CHILD | WS_VISIBLE, CRect(10, 10, 250, 40),
                                 &frame, 100));
    }
    void TearDown() override { frame.DestroyWindow(); }

    std::string Text()
    {
        CString text;
        label.GetWindowText(text);
        return text.GetString();
    }
};
} // namespace

TEST_F(LabelTest, FlashTextBlinksAndRestoresTheText)
{
    label.FlashText(1);
    label.SendMessage(WM_TIMER, 1);
    EXPECT_EQ(Text(), "");
    label.SendMessage(WM_TIMER, 1);
    EXPECT_EQ(Text(), "www.example.com");
    label.SendMessage(WM_TIMER, 1);
    EXPECT_EQ(Text(), "");

    label.FlashText(0);
    EXPECT_EQ(Text(), "www.example.com");
    // Timer 1 no longer runs.
    EXPECT_FALSE(label.KillTimer(1));
}

TEST_F(LabelTest, FontSizeIsTheCharacterHeightInPixels)
{
    label.SetFontSize(12).SetFontBold(1).SetFontName("DejaVu Sans");
    ASSERT_NE(label.GetFont(), nullptr);
    LOGFONTA lf;
    ASSERT_NE(label.GetFont()->GetLogFont(&lf), 0);
    EXPECT_EQ(lf.lfHeight, -12);
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    EXPECT_STREQ(lf.lfFaceName, "DejaVu Sans");

    wxBitmap bitmap(100, 50);
    wxMemoryDC memory(bitmap);
    CDC dc(&memory);
    dc.SelectObject(label.GetFont());
    TEXTMETRICA tm;
    ASSERT_TRUE(dc.GetTextMetrics(&tm));
    EXPECT_NEAR(tm.tmAscent + tm.tmDescent - tm.tmInternalLeading, 12, 2);
}

TEST_F(LabelTest, BackgroundColourShowsOnlyAtTheNextPaint)
{
    ASSERT_TRUE(zr::test::WaitFor([&] { return label.GetLastPaintedBackground(nullptr); }));
    zr::test::Settle();
    COLORREF before = 0;
    ASSERT_TRUE(label.GetLastPaintedBackground(&before));
    EXPECT_EQ(before, GetSysColor(COLOR_3DFACE));

    label.SetBkColor(RGB(255, 0, 0));
    zr::test::Settle();
    COLORREF painted = 0;
    label.GetLastPaintedBackground(&painted);
    EXPECT_EQ(painted, before);

    label.Invalidate();
    EXPECT_TRUE(zr::test::WaitFor(
        [&]
        {
            COLORREF now = 0;
            return label.GetLastPaintedBackground(&now) && now == RGB(255, 0, 0);
        }));
}

TEST_F(LabelTest, AClickOnALinkHandsExactlyTheTextToTheOpener)
{
    std::vector<std::string> opened;
    const zr::LinkOpener before =
        zr::SetLinkOpener([&](const std::string& text) { opened.push_back(text); });

    wxMouseEvent click(wxEVT_LEFT_DOWN);
    click.SetEventObject(label.m_pWxWindow);
    // Without the notify style the click does not reach the label.
    label.m_pWxWindow->GetEventHandler()->ProcessEvent(click);
    EXPECT_TRUE(opened.empty());

    label.SetLink(1);
    label.m_pWxWindow->GetEventHandler()->ProcessEvent(click);
    label.SetText("-rf /tmp/x");
    label.m_pWxWindow->GetEventHandler()->ProcessEvent(click);
    zr::SetLinkOpener(before);
    EXPECT_EQ(opened, (std::vector<std::string>{"www.example.com", "-rf /tmp/x"}));
}
