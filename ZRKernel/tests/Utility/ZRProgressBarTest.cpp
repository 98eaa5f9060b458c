// Scope: the progress bar's messages to the main window (create, set, step, destroy, cancel,
// can-re-throw, enable) and its silence without a main window.
#include "TestMainFrame.h"

#include <gtest/gtest.h>

using kerneltest::MainFrameTest;

TEST(ProgressBarWithoutMainWindow, SendsNothingAndIsNeverCancelled)
{
    CWinApp app("NoMainWindow");
    {
        ZRProgressBar bar(ZRString("Loading"), 10, 0.0, 1.0, true, false);
        bar.SetPos(3);
        bar.Step(1);
        EXPECT_FALSE(bar.IsCanceled());
        EXPECT_FALSE(bar.CanReThrow());
    }
    EXPECT_FALSE(ZRProgressBar::IsEnabled());
    ZRProgressBar::Enable(true);

    // A main window that appears later does not hear of a bar made before it.
    kerneltest::TestMainFrame frame;
    auto* bar = new ZRProgressBar(ZRString("Before"));
    app.m_pMainWnd = &frame;
    bar->Step(1);
    delete bar;
    EXPECT_TRUE(frame.Messages().empty());
    app.m_pMainWnd = nullptr;
}

TEST_F(MainFrameTest, CreationSendsTheWholeRecord)
{
    {
        ZRProgressBar bar(ZRString("Saving"), 25, 0.25, 0.75, true, true);
        ASSERT_EQ(frame.Messages(), (std::vector<UINT>{1034}));
        const ZRProgressBarParams& p = frame.calls[1].params;
        EXPECT_EQ(p.mask, 0x7Bu);
        EXPECT_STREQ(p.text.GetString(), "Saving");
        EXPECT_EQ(p.steps, 25);
        EXPECT_EQ(p.pos, 0);
        EXPECT_DOUBLE_EQ(p.rangeMin, 0.25);
        EXPECT_DOUBLE_EQ(p.rangeMax, 0.75);
        EXPECT_TRUE(p.flag1);
        EXPECT_TRUE(p.flag2);
        EXPECT_DOUBLE_EQ(p.absoluteStart, 0.0);
        EXPECT_DOUBLE_EQ(p.absoluteEnd, 1.0);
        EXPECT_NE(p.cancelFlagAddress, nullptr);
        EXPECT_EQ(frame.calls[1].lParam, 0);
    }
    EXPECT_EQ(frame.Messages(), (std::vector<UINT>{1034, 1038}));
    EXPECT_TRUE(frame.levels.empty());
}

TEST_F(MainFrameTest, SettersSendOneMaskEachInOrder)
{
    ZRProgressBar bar(ZRString("Work"));
    frame.calls.clear();
    bar.SetRange(0.5, 2.0);
    bar.SetSteps(40);
    bar.SetPos(7);
    bar.SetText(ZRString("Text"));
    bar.SetText(0xFFFFFFFFu);
    bar.SetTextSize(ZRString("Width"));
    bar.SetTextSize(0xFFFFFFFFu);
    bar.ExpandTextSize(ZRString("Wider"));
    bar.ExpandTextSize(0xFFFFFFFFu);
    const unsigned masks[] = {1, 2, 4, 8, 8, 0x80, 0x80, 0x100, 0x100};
    ASSERT_EQ(frame.calls.size(), std::size(masks));
    for (std::size_t i = 0; i < std::size(masks); ++i)
    {
        EXPECT_EQ(frame.calls[i].message, 1035u) << i;
        EXPECT_EQ(frame.calls[i].params.mask, masks[i]) << i;
    }
    // Fields the mask does not select keep their defaults.
    EXPECT_DOUBLE_EQ(frame.calls[0].params.rangeMin, 0.5);
    EXPECT_DOUBLE_EQ(frame.calls[0].params.rangeMax, 2.0);
    EXPECT_EQ(frame.calls[0].params.steps, 100);
    EXPECT_EQ(frame.calls[1].params.steps, 40);
    EXPECT_EQ(frame.calls[2].params.pos, 7);
    EXPECT_DOUBLE_EQ(frame.calls[2].params.rangeMax, 1.0);
    EXPECT_STREQ(frame.calls[3].params.text.GetString(), "Text");
    EXPECT_STREQ(frame.calls[4].params.text.GetString(), "");
    EXPECT_STREQ(frame.calls[7].params.text.GetString(), "Wider");

    frame.calls.clear();
    bar.Step(3);
    ASSERT_EQ(frame.Messages(), (std::vector<UINT>{1037}));
    EXPECT_EQ(frame.calls[0].wParam, 3u);
    EXPECT_EQ(frame.levels.back().pos, 10);
}

TEST_F(MainFrameTest, TextIdAllOnesGivesAnEmptyText)
{
    ZRProgressBar bar(0xFFFFFFFFu, 5);
    ASSERT_EQ(frame.Messages(), (std::vector<UINT>{1034}));
    EXPECT_STREQ(frame.calls[1].params.text.GetString(), "");
    EXPECT_EQ(frame.calls[1].params.steps, 5);
}

TEST_F(MainFrameTest, DestroyIsSentOnceAlsoForACopiedBar)
{
    {
        ZRProgressBar bar(ZRString("Copied"));
        ZRProgressBar copy(bar);
        frame.cancelled = true;
        EXPECT_TRUE(copy.IsCanceled());
    }
    EXPECT_EQ(frame.Messages(), (std::vector<UINT>{1034, 1038}));
}

TEST_F(MainFrameTest, CancelIsReadWithoutAMessage)
{
    ZRProgressBar bar(ZRString("Cancel me"), 10, 0.0, 1.0, true, false);
    EXPECT_FALSE(bar.IsCanceled());
    const std::size_t sent = frame.calls.size();
    frame.cancelled = true;
    EXPECT_TRUE(bar.IsCanceled());
    EXPECT_EQ(frame.calls.size(), sent);
}

TEST_F(MainFrameTest, CanReThrowReturnsWhatTheFrameWrote)
{
    ZRProgressBar outer(ZRString("Outer"), 10, 0.0, 1.0, true, false);
    {
        ZRProgressBar inner(ZRString("Inner"));
        EXPECT_TRUE(inner.CanReThrow());
        EXPECT_EQ(frame.levels.size(), 2u);
    }
    EXPECT_FALSE(outer.CanReThrow());
    EXPECT_EQ(frame.Messages(), (std::vector<UINT>{1034, 1034, 1039, 1038, 1039}));

    ZRProgressBar never;
    EXPECT_FALSE(never.CanReThrow());
    EXPECT_EQ(frame.Messages().size(), 5u);
}

TEST_F(MainFrameTest, EnableAndIsEnabledNeedNoBar)
{
    ZRProgressBar::Enable(false);
    EXPECT_FALSE(ZRProgressBar::IsEnabled());
    ZRProgressBar::Enable(true);
    EXPECT_TRUE(ZRProgressBar::IsEnabled());
    ASSERT_EQ(frame.Messages(), (std::vector<UINT>{1040, 1041, 1040, 1041}));
    EXPECT_EQ(frame.calls[1].wParam, 0u);
    EXPECT_EQ(frame.calls[3].wParam, 1u);
}
