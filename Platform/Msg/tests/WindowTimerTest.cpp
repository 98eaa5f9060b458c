// Scope: window timers on the fake clock: one tick however long unpumped, re-arming, stopping,
// their place behind posted messages, and timer functions.
#include "MsgTestSupport.h"

using msgtest::RecordingWnd;

namespace
{
class WindowTimerTest : public msgtest::ScriptedQueueTest
{
protected:
    void SetUp() override
    {
        ScriptedQueueTest::SetUp();
        ASSERT_TRUE(wnd.CreateHandle());
    }

    // The WM_TIMER messages that are waiting now, taken out of the queue.
    int TakeTicks(UINT_PTR id = 1)
    {
        int ticks = 0;
        MSG msg;
        while (PeekMessage(&msg, wnd, WM_TIMER, WM_TIMER, PM_REMOVE))
        {
            EXPECT_EQ(id, msg.wParam);
            ++ticks;
        }
        return ticks;
    }

    RecordingWnd wnd;
};

int g_procCalls = 0;
void CountingTimerProc(HWND, UINT, UINT_PTR, DWORD)
{
    ++g_procCalls;
}
} // namespace

TEST_F(WindowTimerTest, ATimerNotPumpedForSeveralPeriodsGivesOneTick)
{
    EXPECT_EQ(1u, wnd.SetTimer(1, 100));
    source->Advance(99);
    EXPECT_EQ(0, TakeTicks());
    source->Advance(251); // 350 ms since the start
    EXPECT_EQ(1, TakeTicks());
    EXPECT_EQ(0, TakeTicks());
    source->Advance(100);
    EXPECT_EQ(1, TakeTicks());
}

TEST_F(WindowTimerTest, ReArmingDropsThePendingTickAndKillStopsTheTimer)
{
    wnd.SetTimer(1, 100);
    source->Advance(150);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(UINT(WM_TIMER), msg.message);
    wnd.SetTimer(1, 100);
    EXPECT_EQ(0, TakeTicks()) << "the tick of the earlier arming is gone";
    source->Advance(100);
    EXPECT_EQ(1, TakeTicks());

    source->Advance(150);
    EXPECT_TRUE(wnd.KillTimer(1));
    EXPECT_FALSE(wnd.KillTimer(1));
    source->Advance(1000);
    EXPECT_EQ(0, TakeTicks());
}

TEST_F(WindowTimerTest, TicksComeAfterThePostedMessagesAndAGetWaitsForThem)
{
    wnd.SetTimer(7, 50);
    source->Advance(60);
    wnd.PostMessage(WM_USER);
    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, nullptr, 0, 0));
    EXPECT_EQ(UINT(WM_USER), msg.message);
    ASSERT_TRUE(GetMessage(&msg, nullptr, 0, 0));
    EXPECT_EQ(UINT(WM_TIMER), msg.message);
    EXPECT_EQ(7u, msg.wParam);
    DispatchMessage(&msg);
    EXPECT_EQ((std::vector<UINT>{WM_TIMER}), wnd.Messages());

    // With nothing queued a get sleeps until the next tick is due.
    ASSERT_TRUE(GetMessage(&msg, nullptr, 0, 0));
    EXPECT_EQ(UINT(WM_TIMER), msg.message);
    EXPECT_EQ(110u, source->Now());
}

TEST_F(WindowTimerTest, TimersOfADestroyedWindowStop)
{
    wnd.SetTimer(1, 100);
    wnd.SetTimer(2, 100);
    source->Advance(100);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE));
    const HWND old = wnd;
    ASSERT_TRUE(wnd.DestroyWindow());
    source->Advance(1000);
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_FALSE(KillTimer(old, 1));
}

TEST_F(WindowTimerTest, OnlyTheTimerFunctionATimerWasStartedWithIsCalled)
{
    g_procCalls = 0;
    wnd.SetTimer(3, 100, &CountingTimerProc);
    source->Advance(100);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    DispatchMessage(&msg);
    EXPECT_EQ(1, g_procCalls);
    EXPECT_TRUE(wnd.Messages().empty()) << "the function replaces the window procedure";

    // A posted WM_TIMER that names a function of its own is not followed.
    wnd.PostMessage(WM_TIMER, 4, reinterpret_cast<LPARAM>(&CountingTimerProc));
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(0, DispatchMessage(&msg));
    EXPECT_EQ(1, g_procCalls);
}
