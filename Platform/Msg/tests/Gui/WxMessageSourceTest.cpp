// Scope: the message pump on wx's event loop (under Xvfb): window timers as wxTimers, posts
// and sends from other threads waking the wait, nested loops with WM_QUIT, and the wait for
// worker threads woken by their posts and their ends.
#include "CWinThread.h"
#include "CWnd.h"
#include "Gui/WxMessageSource.h"
#include "MessageQueue.h"
#include "WorkerThreads.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/timer.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace
{
// Starts wx once for the program.
class WxEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        static char name[] = "PlatformMsgGuiTests";
        static char* argv[] = {name, nullptr};
        int argc = 1;
        wxApp::SetInstance(new wxApp);
        ASSERT_TRUE(wxEntryStart(argc, argv));
        wxTheApp->CallOnInit();
    }

    void TearDown() override { wxEntryCleanup(); }
};
const auto* const g_wxEnvironment = ::testing::AddGlobalTestEnvironment(new WxEnvironment);

class Wnd : public CWnd
{
public:
    std::function<LRESULT(UINT, WPARAM, LPARAM)> handler;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return handler ? handler(message, wParam, lParam)
                       : CWnd::WindowProc(message, wParam, lParam);
    }
};

// Ends a wait that nothing else would end: after five seconds a wxTimer posts WM_QUIT with
// code -1, so a broken wake fails the test instead of hanging it.
class Watchdog : public wxTimer
{
public:
    Watchdog() { StartOnce(5000); }
    void Notify() override { PostQuitMessage(-1); }
};

class WxMessageSourceTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(zr::WxMessageSource::Install()); }
    void TearDown() override
    {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        {
        }
        zr::WxMessageSource::Uninstall();
    }
};
} // namespace

TEST_F(WxMessageSourceTest, AWindowTimerTicksWhileThePumpWaitsInWx)
{
    Watchdog watchdog;
    Wnd wnd;
    ASSERT_TRUE(wnd.CreateHandle());
    wnd.SetTimer(3, 20);
    const auto start = std::chrono::steady_clock::now();
    MSG msg;
    for (int ticks = 0; ticks < 2; ++ticks)
    {
        ASSERT_TRUE(GetMessage(&msg, nullptr, 0, 0));
        EXPECT_EQ(UINT(WM_TIMER), msg.message);
        EXPECT_EQ(3u, msg.wParam);
    }
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
    EXPECT_TRUE(wnd.KillTimer(3));
}

TEST_F(WxMessageSourceTest, PostsAndSendsFromAnotherThreadWakeTheWait)
{
    Watchdog watchdog;
    Wnd wnd;
    ASSERT_TRUE(wnd.CreateHandle());
    std::thread::id handledOn;
    wnd.handler = [&](UINT message, WPARAM, LPARAM) -> LRESULT
    {
        handledOn = std::this_thread::get_id();
        return message == WM_USER + 1 ? 17 : 0;
    };
    const HWND hwnd = wnd;
    std::atomic<LRESULT> answer{0};
    std::thread worker(
        [&]
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            answer = SendMessage(hwnd, WM_USER + 1, 0, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            PostMessage(hwnd, WM_USER + 2, 0, 0);
        });
    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, nullptr, 0, 0));
    worker.join();
    EXPECT_EQ(UINT(WM_USER + 2), msg.message);
    EXPECT_EQ(17, answer.load());
    EXPECT_EQ(std::this_thread::get_id(), handledOn);
}

TEST_F(WxMessageSourceTest, QuitEndsANestedLoopAndTheOuterLoopAsOnTheScriptedSource)
{
    Watchdog watchdog;
    CWinThread thread;
    Wnd wnd;
    ASSERT_TRUE(wnd.CreateHandle());
    int level = 0;
    bool nestedSawQuit = false;
    std::vector<int> timerLevels;
    wnd.handler = [&](UINT message, WPARAM, LPARAM) -> LRESULT
    {
        if (message == WM_USER)
        {
            ++level;
            wnd.SetTimer(1, 10);
            MSG msg;
            for (;;)
            {
                if (PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE) && msg.message == WM_QUIT)
                {
                    nestedSawQuit = true;
                    break;
                }
                if (!thread.PumpMessage())
                    break;
            }
            --level;
        }
        else if (message == WM_TIMER)
        {
            timerLevels.push_back(level);
            if (timerLevels.size() == 2)
            {
                wnd.KillTimer(1);
                PostQuitMessage(4);
            }
        }
        return 0;
    };
    wnd.PostMessage(WM_USER);
    EXPECT_EQ(4, thread.Run());
    EXPECT_TRUE(nestedSawQuit);
    EXPECT_EQ((std::vector<int>{1, 1}), timerLevels);
}

TEST_F(WxMessageSourceTest, OnlyWxsMainThreadTakesTheSource)
{
    bool installed = true;
    std::thread([&] { installed = zr::WxMessageSource::Install(); }).join();
    EXPECT_FALSE(installed);
}

TEST_F(WxMessageSourceTest, WorkersWakeTheirWaitInWxByPostingAndByEnding)
{
    Wnd wnd;
    ASSERT_TRUE(wnd.CreateHandle());
    std::atomic<int> handled{0};
    wnd.handler = [&](UINT message, WPARAM, LPARAM)
    {
        if (message == WM_USER + 5)
            ++handled;
        return LRESULT(0);
    };
    zr::WorkerThreads workers;
    ASSERT_TRUE(workers.Start(
        [&]
        {
            PostMessage(wnd, WM_USER + 5, 0, 0);
            // Ends once the waiting thread has dispatched the post (bounded against a hang).
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (handled.load() == 0 && std::chrono::steady_clock::now() < end)
                std::this_thread::yield();
        }));
    ASSERT_TRUE(workers.Start([] {}));
    workers.JoinAll(wnd);
    EXPECT_EQ(1, handled.load());
    EXPECT_EQ(0u, workers.Running());
}
