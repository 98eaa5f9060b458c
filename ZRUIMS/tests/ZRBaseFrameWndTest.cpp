// Scope: the main frame without windows: the status bar's panes and texts, the animation
// pane, the stored status-bar and ribbon settings, the high-DPI answer and the docking of the
// first tool dialog bar.
#include "CBCGPDialogBar.h"
#include "RegistryInfo.h"
#include "RibbonTestResources.h"
#include "UimsTestFixture.h"
#include "ZRBaseFrameWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
double g_scale = 1.0;
double TestScale()
{
    return g_scale;
}

class ZRBaseFrameWndTest : public zr::test::UimsFixture
{
protected:
    void SetUp() override
    {
        UimsFixture::SetUp();
        ASSERT_TRUE(frame.CreateHandle());
    }
    void TearDown() override
    {
        frame.DestroyWindow();
        UimsFixture::TearDown();
    }

    ZRBaseFrameWnd frame;
};

TEST_F(ZRBaseFrameWndTest, StatusBarPanesInTheirOrderWithTheirWidthTemplates)
{
    ASSERT_TRUE(frame.CreateStatusBar());
    CBCGPRibbonStatusBar& bar = frame.GetStatusBar();
    EXPECT_EQ(bar.GetBarID(), 59393u);
    EXPECT_EQ(bar.GetStyle() & 0x8200u, 0x8200u);
    const std::vector<std::pair<UINT, size_t>> expected{
        {32940, 255}, {32941, 0},  {32942, 0},  {32943, 0}, {32947, 10}, {32948, 30},
        {32949, 30},  {32945, 10}, {32946, 10}, {32944, 5}, {32950, 0}};
    ASSERT_EQ(size_t(bar.GetCount() + bar.GetExCount()), expected.size());
    EXPECT_EQ(bar.GetCount(), 1) << "only the prompt is in the left part";
    for (size_t i = 0; i < expected.size(); ++i)
    {
        CBCGPRibbonStatusBarPane* pane = bar.GetElement(int(i));
        ASSERT_NE(pane, nullptr);
        EXPECT_EQ(pane->GetID(), expected[i].first);
        EXPECT_EQ(std::string(pane->GetAlmostLargeText()), std::string(expected[i].second, 'X'))
            << expected[i].first;
        EXPECT_STREQ(pane->GetText(), "");
    }
    EXPECT_EQ(bar.FindByID(32950)->GetAnimationBitmap(), 3955u);
}

TEST_F(ZRBaseFrameWndTest, TheSameTextTwiceLaysTheBarOutOnce)
{
    ASSERT_TRUE(frame.CreateStatusBar());
    CBCGPRibbonStatusBar& bar = frame.GetStatusBar();
    const int before = bar.GetLayoutCount();
    EXPECT_TRUE(frame.SetMessageText(32947, "%d %s", 12, "cm"));
    EXPECT_TRUE(frame.SetMessageText(32947, "%d %s", 12, "cm"));
    EXPECT_EQ(bar.GetLayoutCount(), before + 1);
    EXPECT_EQ(frame.GetMessageText(32947), "12 cm");
    EXPECT_STREQ(bar.FindByID(32947)->GetAlmostLargeText(), "XXXXXXXXXX");

    // The prompt pane loses its width template when it gets a text.
    EXPECT_TRUE(frame.SetMessageText(32940, "%s", std::string(300, 'a').c_str()));
    EXPECT_EQ(frame.GetMessageText(32940), std::string(255, 'a')) << "cut to 255 characters";
    EXPECT_STREQ(bar.FindByID(32940)->GetAlmostLargeText(), "");

    EXPECT_FALSE(frame.SetMessageText(12345, "x")) << "no such pane";

    // A string resource as the format takes the call's arguments.
    EXPECT_TRUE(frame.SetMessageText(32940, 3683u, "1", "2", "3"));
    EXPECT_EQ(frame.GetMessageText(32940), "Breite: 1  H\xC3\xB6he: 2  Diagonale: 3");
}

TEST_F(ZRBaseFrameWndTest, PromptMessageReplacesCarriageReturnsAndGivesThePreviousId)
{
    ASSERT_TRUE(frame.CreateStatusBar());
    const char text[] = "Punkt\rsetzen";
    EXPECT_EQ(frame.SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>(text)), 0);
    EXPECT_EQ(frame.GetMessageText(32940), "Punkt setzen");
    EXPECT_EQ(frame.SendMessage(WM_SETMESSAGESTRING, 0xE001, 0), 0);
    EXPECT_EQ(frame.SendMessage(WM_SETMESSAGESTRING, 0, reinterpret_cast<LPARAM>("x")), 0xE001);
}

TEST_F(ZRBaseFrameWndTest, AnimationPaneRunsAtHalfASecondPerFrame)
{
    frame.StartStatusBarProgressAnimation(1); // no status bar yet: nothing happens
    ASSERT_TRUE(frame.CreateStatusBar());
    CBCGPRibbonStatusBarPane* pane = frame.GetStatusBar().FindByID(32950);
    frame.StartStatusBarProgressAnimation(1);
    ASSERT_TRUE(pane->IsAnimation());
    EXPECT_EQ(pane->GetAnimationDelay(), 500u);
    frame.GetStatusBar().SendMessage(WM_TIMER, 32950);
    frame.GetStatusBar().SendMessage(WM_TIMER, 32950);
    EXPECT_EQ(pane->GetAnimationFrame(), 2);
    frame.StartStatusBarProgressAnimation(1);
    EXPECT_EQ(pane->GetAnimationFrame(), 2) << "a running animation is not restarted";
    frame.SetStatusBarProgressAnimationTooltip("Übertragung");
    EXPECT_STREQ(pane->GetToolTipText(), "Übertragung");
    frame.StartStatusBarProgressAnimation(0);
    EXPECT_FALSE(pane->IsAnimation());
}

TEST_F(ZRBaseFrameWndTest, ShowStatusBarStoresStatus)
{
    RegistryInfo registry;
    for (const int show : {0, 1})
    {
        EXPECT_TRUE(frame.ShowStatusBar(show));
        int stored = -1;
        registry.GetValue("Velmora\\BCGWorkSpace", "Status", stored, -1, false);
        EXPECT_EQ(stored, show);
    }
    EXPECT_NE(frame.GetStatusBar().GetSafeHwnd(), nullptr) << "made on first show";
}

TEST_F(ZRBaseFrameWndTest, HighDpiAnswer)
{
    const auto previous = ZRBaseFrameWnd::SetDpiScaleFunction(&TestScale);
    RegistryInfo registry;
    const struct
    {
        bool force;
        bool high;
        double scale;
        bool expected;
    } cases[] = {
        {false, false, 1.0, false}, {false, false, 1.25, true}, {false, false, 1.5, true},
        {false, true, 2.0, false},  {false, false, 3.0, false}, {true, true, 1.0, true},
        {true, false, 1.5, false},
    };
    for (const auto& c : cases)
    {
        registry.SetValue("Velmora\\Settings\\ControlBars", "ForceDPIMode", c.force);
        registry.SetValue("Velmora\\Settings\\ControlBars", "HighDPIMode", c.high);
        g_scale = c.scale;
        EXPECT_EQ(frame.IsHighDPI(), c.expected) << c.force << c.high << " " << c.scale;
    }
    ZRBaseFrameWnd::SetDpiScaleFunction(previous);
}

TEST_F(ZRBaseFrameWndTest, RibbonMinimizeSettingClearsTheStoredMinimisedState)
{
    RegistryInfo registry;
    const char key[] = "Velmora\\BCGWorkSpace\\BCGRibbonBar-59398";
    registry.SetValue(key, "IsMinimized", 1);
    EXPECT_EQ(frame.OnCreate(nullptr), 0);
    EXPECT_FALSE(registry.GetSize(key, "IsMinimized")) << "the default is off";
    bool enabled = true;
    EXPECT_TRUE(registry.GetValue("Velmora\\Settings\\ControlBars", "EnableRibbonMinimize", enabled,
                                  true, false));
    EXPECT_FALSE(enabled) << "written back";
    EXPECT_EQ(frame.GetRibbonBar().GetBarID(), 59398u);

    ZRBaseFrameWnd second;
    ASSERT_TRUE(second.CreateHandle());
    registry.SetValue("Velmora\\Settings\\ControlBars", "EnableRibbonMinimize", true);
    registry.SetValue(key, "IsMinimized", 1);
    EXPECT_EQ(second.OnCreate(nullptr), 0);
    EXPECT_TRUE(registry.GetSize(key, "IsMinimized"));
    second.DestroyWindow();
}

TEST_F(ZRBaseFrameWndTest, FirstToolDialogBarDocksAtTheDefaultRectangle)
{
    CBCGPDialogBar bar;
    frame.UpdateDialogBar(&bar);
    EXPECT_EQ(frame.GetCurrentDialogBar(), &bar);
    const CBCGPDockManager::DockedPane* docked = frame.GetDockManager()->FindDocked(&bar);
    ASSERT_NE(docked, nullptr);
    EXPECT_EQ(docked->dockBarID, AFX_IDW_DOCKBAR_LEFT);
    EXPECT_EQ(docked->rect, CRect(0, 600, 200, 900));
    EXPECT_EQ(bar.GetControlBarStyle(), 0u) << "the docking style is set back";
    EXPECT_EQ(bar.GetEnabledAlignment(), CBRS_ALIGN_ANY);
    frame.UpdateDialogBar(nullptr);
    EXPECT_EQ(frame.GetDockManager()->FindDocked(&bar), nullptr);
}
} // namespace
