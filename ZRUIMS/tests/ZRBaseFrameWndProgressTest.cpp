// Scope: the main frame's nested progress without windows, driven by the kernel's progress
// bar: percents of one level and of nested levels, resets of the position, texts of nested
// levels, the Cancel button, the prompt brought back, disabled progress, can-rethrow, the
// width template, and cancelling by Escape or any input waiting in the queue; the simple bar
// that the frame's host shows for the transfers; the title from a string resource.
#include "CBCGPRibbonButton.h"
#include "CBCGPRibbonProgressBar.h"
#include "CfxProgressBarEx.h"
#include "InputApi.h"
#include "UimsTestFixture.h"
#include "ZRBaseApplication.h"
#include "ZRBaseFrameWnd.h"
#include "ZRProgressBar.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
void DrainQueue()
{
    MSG msg{};
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
    {
    }
}

// The frame with its protected progress operations open to the test.
class Frame : public ZRBaseFrameWnd
{
public:
    using ZRBaseFrameWnd::GetProgressPos;
};

class ZRBaseFrameWndProgressTest : public zr::test::UimsFixture
{
protected:
    void SetUp() override
    {
        UimsFixture::SetUp();
        app = std::make_unique<ZRBaseApplication>("ProgressTest");
        ASSERT_TRUE(frame.CreateHandle());
        ASSERT_TRUE(frame.CreateStatusBar());
        app->m_pMainWnd = &frame;
        DrainQueue();
    }
    void TearDown() override
    {
        DrainQueue();
        app->m_pMainWnd = nullptr;
        frame.DestroyWindow();
        app.reset();
        UimsFixture::TearDown();
    }

    CBCGPRibbonProgressBar* Bar()
    {
        return dynamic_cast<CBCGPRibbonProgressBar*>(frame.GetStatusBar().FindByID(1001));
    }
    int Shown() { return Bar() != nullptr ? Bar()->GetPos() : -1; }
    std::string Prompt() { return frame.GetStatusBar().GetElement(0)->GetText(); }
    bool HasCancelButton()
    {
        return dynamic_cast<CBCGPRibbonButton*>(frame.GetStatusBar().FindByID(1002)) != nullptr;
    }
    // The top level as the get message gives it.
    ZRProgressBarParams Top()
    {
        ZRProgressBarParams params;
        params.mask = ZRPB_POS | ZRPB_STEPS | ZRPB_RANGE | ZRPB_TEXT;
        frame.SendMessage(ZR_WM_PROGRESSBAR_GET, reinterpret_cast<WPARAM>(&params));
        return params;
    }

    std::unique_ptr<ZRBaseApplication> app;
    Frame frame;
};

TEST_F(ZRBaseFrameWndProgressTest, TenStepsShowTenToAHundredPercent)
{
    ZRProgressBar bar(ZRString("Laden"), 10);
    ASSERT_NE(Bar(), nullptr);
    EXPECT_EQ(Bar()->GetWidth(), 400);
    EXPECT_EQ(Bar()->GetHeight(), 22);
    EXPECT_EQ(Bar()->GetRangeMin(), 0);
    EXPECT_EQ(Bar()->GetRangeMax(), 100);
    std::vector<int> shown;
    for (int i = 0; i < 10; ++i)
    {
        bar.Step(1);
        shown.push_back(Shown());
    }
    EXPECT_EQ(shown, (std::vector<int>{10, 20, 30, 40, 50, 60, 70, 80, 90, 100}));
    EXPECT_EQ(Prompt(), "Laden");
    EXPECT_FALSE(HasCancelButton());
}

TEST_F(ZRBaseFrameWndProgressTest, TheBarIsDrawnOnWholePercentsOnly)
{
    ZRProgressBar bar(ZRString("Rechnen"), 10000);
    for (int i = 1; i <= 10000; ++i)
    {
        bar.Step(1);
        ASSERT_EQ(Shown(), i / 100) << i;
    }
    EXPECT_EQ(Bar()->GetRedrawCount(), 100);
}

TEST_F(ZRBaseFrameWndProgressTest, ANestedLevelFillsOneStepOfItsParent)
{
    ZRProgressBar outer(ZRString("Speichern"), 4);
    outer.Step(1);
    EXPECT_EQ(Shown(), 25);
    {
        ZRProgressBar inner(ZRString(""), 2);
        EXPECT_DOUBLE_EQ(frame.GetProgressPos(0), 0.25);
        EXPECT_DOUBLE_EQ(frame.GetProgressPos(2), 0.5);
        inner.Step(1);
        EXPECT_EQ(Shown(), 37);
        inner.Step(1);
        EXPECT_EQ(Shown(), 50);
        EXPECT_EQ(frame.GetProgressLevelCount(), 2);
    }
    outer.Step(1);
    EXPECT_EQ(Shown(), 50) << "the parent's second step ends where the nested level ended";
    outer.Step(1);
    EXPECT_EQ(Shown(), 75);

    // A nested level with a range of its own covers that part of its parent's step.
    ZRProgressBar part(ZRString(""), 10, 0.5, 1.0);
    part.Step(5);
    EXPECT_EQ(Shown(), 93) << "75 + 25 * (0.5 + 0.5 * 0.5)";
}

TEST_F(ZRBaseFrameWndProgressTest, SettingRangeOrStepsResetsThePosition)
{
    ZRProgressBar bar(ZRString("Laden"), 10);
    bar.SetPos(6);
    EXPECT_EQ(Top().pos, 6);
    bar.SetSteps(20);
    EXPECT_EQ(Top().pos, 0);
    EXPECT_EQ(Top().steps, 20);
    bar.SetPos(4);
    bar.SetSteps(20);
    EXPECT_EQ(Top().pos, 4) << "the same count changes nothing";
    bar.SetRange(0.2, 0.8);
    EXPECT_EQ(Top().pos, 0);
    EXPECT_DOUBLE_EQ(Top().rangeMin, 0.2);
    EXPECT_DOUBLE_EQ(Top().rangeMax, 0.8);
    bar.Step(10);
    EXPECT_EQ(Shown(), 50);
}

TEST_F(ZRBaseFrameWndProgressTest, ANestedTextShowsOnlyBelowALevelWithoutText)
{
    {
        ZRProgressBar outer(ZRString("Speichern"), 2);
        ZRProgressBar inner(ZRString("Wände"), 2);
        EXPECT_EQ(Prompt(), "Speichern");
        inner.SetText(ZRString("Dächer"));
        EXPECT_EQ(Prompt(), "Speichern");
        EXPECT_STREQ(Top().text, "Speichern");
    }
    {
        ZRProgressBar outer(ZRString(""), 2);
        ZRProgressBar inner(ZRString("Wände"), 2);
        EXPECT_EQ(Prompt(), "Wände");
        inner.SetText(ZRString("Dächer"));
        EXPECT_EQ(Prompt(), "Dächer");
    }
}

TEST_F(ZRBaseFrameWndProgressTest, ClosingTheLastLevelBringsThePromptBack)
{
    ASSERT_TRUE(frame.SetMessageText(32940, "Bereit"));
    {
        ZRProgressBar outer(ZRString("Laden"), 3, 0.0, 1.0, true, false);
        EXPECT_EQ(Prompt(), "Laden");
        EXPECT_TRUE(HasCancelButton());
        EXPECT_STREQ(frame.GetStatusBar().FindByID(1002)->GetText(), "Abbrechen");
        ZRProgressBar inner(ZRString("Teil"), 3);
        EXPECT_TRUE(frame.IsProgressMessageLoopRunning()) << "the nested level is cancelable too";
    }
    EXPECT_EQ(Prompt(), "Bereit");
    EXPECT_STREQ(frame.GetStatusBar().GetElement(0)->GetAlmostLargeText(), "");
    EXPECT_EQ(Bar(), nullptr);
    EXPECT_FALSE(HasCancelButton());
    EXPECT_FALSE(frame.IsProgressMessageLoopRunning());
    EXPECT_EQ(frame.GetProgressLevelCount(), 0);
}

TEST_F(ZRBaseFrameWndProgressTest, TheWidthTemplateFollowsTheTextSizeRequests)
{
    ZRProgressBar bar(ZRString("Kurz"), 3);
    const auto width = [&]
    { return std::string(frame.GetStatusBar().GetElement(0)->GetAlmostLargeText()); };
    EXPECT_EQ(width(), "Kurz");
    bar.SetTextSize(ZRString("Ein langer Text"));
    bar.Step(1);
    EXPECT_EQ(width(), "Ein langer Text");
    bar.ExpandTextSize(ZRString("Kürzer"));
    bar.Step(1);
    EXPECT_EQ(width(), "Ein langer Text") << "only a longer text widens";
    bar.ExpandTextSize(ZRString("Ein noch längerer Text"));
    bar.Step(1);
    EXPECT_EQ(width(), "Ein noch längerer Text");
}

TEST_F(ZRBaseFrameWndProgressTest, WhileDisabledEveryRequestIsIgnored)
{
    ZRProgressBar::Enable(false);
    EXPECT_FALSE(ZRProgressBar::IsEnabled());
    EXPECT_EQ(frame.SendMessage(ZR_WM_PROGRESSBAR_ISENABLED), 0);
    {
        ZRProgressBar bar(ZRString("Laden"), 10, 0.0, 1.0, true, false);
        bar.Step(5);
        EXPECT_EQ(frame.GetProgressLevelCount(), 0);
        EXPECT_EQ(Bar(), nullptr);
        EXPECT_FALSE(bar.IsCanceled());
        EXPECT_FALSE(bar.CanReThrow());
        EXPECT_DOUBLE_EQ(frame.GetProgressPos(5), 0.0);
    }
    ZRProgressBar::Enable(true);
    EXPECT_TRUE(ZRProgressBar::IsEnabled());
    ZRProgressBar bar(ZRString("Laden"), 10);
    EXPECT_EQ(frame.GetProgressLevelCount(), 1);
}

TEST_F(ZRBaseFrameWndProgressTest, CanReThrowOnlyWithACancelableEnclosingLevel)
{
    ZRProgressBar single(ZRString("Eins"), 2, 0.0, 1.0, true, false);
    EXPECT_FALSE(single.CanReThrow());
    ZRProgressBar inner(ZRString("Zwei"), 2);
    EXPECT_TRUE(inner.CanReThrow());
}

TEST_F(ZRBaseFrameWndProgressTest, EscapeWaitingInTheQueueCancelsAndOtherKeysAreDropped)
{
    CWnd other;
    ASSERT_TRUE(other.CreateHandle());
    ZRProgressBar bar(ZRString("Laden"), 10, 0.0, 1.0, true, false);
    ::PostMessage(nullptr, WM_KEYDOWN, 'A', 0);
    ::PostMessage(other.GetSafeHwnd(), WM_USER + 5, 0, 0);
    ::PostMessage(nullptr, WM_CHAR, 'a', 0);
    ::PostMessage(nullptr, WM_KEYDOWN, VK_ESCAPE, 0);
    ::PostMessage(nullptr, WM_KEYDOWN, 'B', 0);
    bar.Step(1);
    EXPECT_TRUE(bar.IsCanceled());
    MSG msg{};
    std::vector<UINT> left;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        left.push_back(msg.message == WM_KEYDOWN ? UINT(msg.wParam) : msg.message);
    EXPECT_EQ(left, (std::vector<UINT>{WM_USER + 5, 'B'}))
        << "keys before Escape are dropped, other messages and keys behind it stay";
    other.DestroyWindow();
}

TEST_F(ZRBaseFrameWndProgressTest, OtherKeysAloneDoNotCancel)
{
    ZRProgressBar bar(ZRString("Laden"), 10, 0.0, 1.0, true, false);
    ::PostMessage(nullptr, WM_KEYDOWN, 'A', 0);
    ::PostMessage(nullptr, WM_LBUTTONDOWN, 0, 0);
    bar.Step(1);
    EXPECT_FALSE(bar.IsCanceled());
    MSG msg{};
    EXPECT_FALSE(PeekMessage(&msg, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE));
    EXPECT_TRUE(PeekMessage(&msg, nullptr, WM_LBUTTONDOWN, WM_LBUTTONDOWN, PM_NOREMOVE))
        << "a click is not the Escape mode's";
}

TEST_F(ZRBaseFrameWndProgressTest, WithAnyInputAClickCancelsAndStaysQueued)
{
    ZRProgressBar bar(ZRString("Laden"), 10, 0.0, 1.0, true, true);
    bar.Step(1);
    EXPECT_FALSE(bar.IsCanceled());
    ::PostMessage(nullptr, WM_RBUTTONDOWN, 0, 0);
    bar.Step(1);
    EXPECT_TRUE(bar.IsCanceled());
    MSG msg{};
    EXPECT_TRUE(PeekMessage(&msg, nullptr, WM_RBUTTONDOWN, WM_RBUTTONDOWN, PM_NOREMOVE));
}

TEST_F(ZRBaseFrameWndProgressTest, ALevelThatCannotBeCancelledLeavesTheKeys)
{
    ZRProgressBar bar(ZRString("Laden"), 10);
    ::PostMessage(nullptr, WM_KEYDOWN, VK_ESCAPE, 0);
    bar.Step(1);
    EXPECT_FALSE(bar.IsCanceled());
    MSG msg{};
    EXPECT_TRUE(PeekMessage(&msg, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE));
}

TEST_F(ZRBaseFrameWndProgressTest, TheCancelButtonCancelsAndTheFlagResetsWithTheNextFirstLevel)
{
    {
        ZRProgressBar bar(ZRString("Laden"), 10, 0.0, 1.0, true, false);
        frame.SendMessage(WM_COMMAND, ID_STATUSBAR_PROGRESS_CANCEL);
        EXPECT_TRUE(bar.IsCanceled());
    }
    ZRProgressBar next(ZRString("Laden"), 10, 0.0, 1.0, true, false);
    EXPECT_FALSE(next.IsCanceled());
}

TEST_F(ZRBaseFrameWndProgressTest, TheFramesHostShowsTheSimpleBarInThePlaces)
{
    zr::ProgressBarExHost* host = zr::GetProgressBarExHost();
    ASSERT_NE(host, nullptr) << "the frame installed its host";
    CBCGPRibbonStatusBar& status = frame.GetStatusBar();
    const int fields = status.GetCount() + status.GetExCount();
    ASSERT_TRUE(host->Create(4194, 200, true, nullptr));
    EXPECT_EQ(status.GetCount() + status.GetExCount(), fields) << "the places are replaced";
    EXPECT_STREQ(status.FindByID(32941)->GetText(), "Übertragung");
    EXPECT_STREQ(status.FindByID(32941)->GetAlmostLargeText(), "Übertragung");
    auto* bar = dynamic_cast<CBCGPRibbonProgressBar*>(status.FindByID(32942));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetWidth(), 300);
    EXPECT_EQ(bar->GetRangeMax(), 200);
    ASSERT_NE(dynamic_cast<CBCGPRibbonButton*>(status.FindByID(32943)), nullptr);
    host->SetPos(40);
    EXPECT_EQ(CfxProgressBarExGetPos(), 40);
    CfxProgressBarExSetTextLabels(4195, 3419);
    EXPECT_STREQ(status.FindByID(32943)->GetText(), "Abbrechen");

    // Escape typed meanwhile cancels at the next step; other keys are dropped.
    ::PostMessage(nullptr, WM_KEYDOWN, 'Q', 0);
    CfxProgressBarExStep(0);
    EXPECT_FALSE(CfxProgressBarExIsCanceled());
    EXPECT_EQ(CfxProgressBarExGetPos(), 40);
    ::PostMessage(nullptr, WM_CHAR, VK_ESCAPE, 0);
    CfxProgressBarExStep(2);
    EXPECT_TRUE(CfxProgressBarExIsCanceled());
    EXPECT_EQ(CfxProgressBarExGetPos(), 42);

    host->Remove();
    EXPECT_FALSE(CfxProgressBarExExists());
    EXPECT_EQ(status.GetCount() + status.GetExCount(), fields);
    for (const UINT id : {32941u, 32942u, 32943u})
    {
        ASSERT_NE(status.FindByID(id), nullptr) << id;
        EXPECT_EQ(dynamic_cast<CBCGPRibbonProgressBar*>(status.FindByID(id)), nullptr) << id;
        EXPECT_STREQ(status.FindByID(id)->GetText(), "") << id;
        EXPECT_STREQ(status.FindByID(id)->GetAlmostLargeText(), "") << id;
    }
    EXPECT_EQ(CfxProgressBarExGetPos(), -1);
    EXPECT_TRUE(host->Create(4194, 10, false, nullptr)) << "a new bar after the last one";
    EXPECT_EQ(dynamic_cast<CBCGPRibbonButton*>(status.FindByID(32943)), nullptr) << "no Cancel";
    host->Remove();
}

TEST_F(ZRBaseFrameWndProgressTest, TheTitleComesFromTheStringResource)
{
    frame.SetAppTitle(4194);
    EXPECT_STREQ(frame.GetTitle(), "Übertragung");
}

TEST(ZRBaseFrameWndHost, TheFrameInstallsItsHostForItsLife)
{
    zr::ProgressBarExHost* before = zr::GetProgressBarExHost();
    {
        ZRBaseFrameWnd frame;
        EXPECT_NE(zr::GetProgressBarExHost(), before);
        EXPECT_NE(zr::GetProgressBarExHost(), nullptr);
    }
    EXPECT_EQ(zr::GetProgressBarExHost(), before);
}
} // namespace
