// Scope: window handles and the sending of messages: on the owning thread, from other
// threads, to handles that are gone, and to threads that have ended.
#include "CWinApp.h"
#include "MsgTestSupport.h"

#include <future>

using msgtest::RecordingWnd;

namespace
{
class CWndTest : public msgtest::ScriptedQueueTest
{
};

// Runs a thread that owns windows and pumps its queue until WM_QUIT.
class PumpingThread
{
public:
    std::shared_ptr<zr::MessageQueue> queue;

    explicit PumpingThread(std::function<void()> setUp)
    {
        std::promise<std::shared_ptr<zr::MessageQueue>> ready;
        auto started = ready.get_future();
        m_thread = std::thread(
            [setUp = std::move(setUp), &ready]
            {
                setUp();
                ready.set_value(zr::MessageQueue::Current());
                MSG msg;
                while (GetMessage(&msg, nullptr, 0, 0))
                    DispatchMessage(&msg);
            });
        queue = started.get();
    }

    ~PumpingThread()
    {
        MSG quit{nullptr, WM_QUIT, 0, 0, 0, POINT{0, 0}};
        queue->Post(quit);
        m_thread.join();
    }

private:
    std::thread m_thread;
};
} // namespace

TEST_F(CWndTest, HandlesNameTheirWindowsUntilDestroyedAndAreNeverReused)
{
    RecordingWnd first;
    ASSERT_TRUE(first.CreateHandle());
    EXPECT_FALSE(first.CreateHandle()) << "one handle per window";
    const HWND old = first;
    EXPECT_EQ(&first, CWnd::FromHandle(old));
    EXPECT_TRUE(IsWindow(old));
    first.PostMessage(WM_USER);

    EXPECT_TRUE(first.DestroyWindow());
    EXPECT_EQ(nullptr, first.m_hWnd);
    EXPECT_EQ((std::vector<UINT>{WM_DESTROY, WM_NCDESTROY}), first.Messages());

    RecordingWnd second;
    ASSERT_TRUE(second.CreateHandle());
    EXPECT_NE(old, second.m_hWnd);
    EXPECT_EQ(nullptr, CWnd::FromHandle(old));
    EXPECT_FALSE(IsWindow(old));
    EXPECT_FALSE(PostMessage(old, WM_USER, 0, 0));
    EXPECT_EQ(0, SendMessage(old, WM_USER, 0, 0));
    EXPECT_FALSE(DestroyWindow(old));
    EXPECT_EQ(0u, SetTimer(old, 1, 100));

    MSG msg;
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE)) << "the queued message went too";
    EXPECT_TRUE(second.Messages().empty());
    EXPECT_EQ(nullptr, CWnd::FromHandle(nullptr));
}

TEST_F(CWndTest, CreateAnswerOfMinusOneRefusesTheWindowAndCloseDestroysIt)
{
    RecordingWnd refused;
    refused.handler = [](UINT message, WPARAM, LPARAM) -> LRESULT
    { return message == WM_CREATE ? -1 : 0; };
    EXPECT_FALSE(refused.CreateHandle());
    EXPECT_EQ(nullptr, refused.m_hWnd);

    RecordingWnd closed;
    ASSERT_TRUE(closed.CreateHandle());
    closed.SendMessage(WM_CLOSE);
    EXPECT_EQ(nullptr, closed.m_hWnd);
    EXPECT_EQ((std::vector<UINT>{WM_CLOSE, WM_DESTROY, WM_NCDESTROY}), closed.Messages());
}

TEST_F(CWndTest, ClosingTheMainWindowEndsTheProgramAndOtherWindowsDoNot)
{
    CWinApp app;
    RecordingWnd other;
    RecordingWnd main;
    ASSERT_TRUE(other.CreateHandle());
    ASSERT_TRUE(main.CreateHandle());
    app.m_pMainWnd = &main;

    other.SendMessage(WM_CLOSE);
    MSG msg;
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(&main, app.m_pMainWnd);

    main.SendMessage(WM_CLOSE);
    EXPECT_EQ(nullptr, app.m_pMainWnd);
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(UINT(WM_QUIT), msg.message);
    EXPECT_EQ(WPARAM(0), msg.wParam);
}

TEST_F(CWndTest, SendOnTheOwningThreadRunsTheProcedureBeforeItReturns)
{
    RecordingWnd wnd;
    ASSERT_TRUE(wnd.CreateHandle());
    wnd.handler = [](UINT, WPARAM wParam, LPARAM lParam) -> LRESULT
    { return LRESULT(wParam) + lParam; };
    const LPARAM big = LPARAM(1) << 40; // parameters are pointer-sized
    EXPECT_EQ(big + 2, wnd.SendMessage(WM_USER, 2, big));
    ASSERT_EQ(1u, wnd.Messages().size());
    EXPECT_EQ(std::this_thread::get_id(), wnd.calls.back().thread);
}

TEST_F(CWndTest, AWorkersSendWaitsUntilTheOwnersNextGetHasRunIt)
{
    RecordingWnd wnd;
    ASSERT_TRUE(wnd.CreateHandle());
    wnd.handler = [](UINT message, WPARAM, LPARAM) -> LRESULT
    { return message == WM_USER + 1 ? 42 : 0; };
    const HWND hwnd = wnd;
    std::atomic<LRESULT> answer{-1};
    std::thread worker(
        [&]
        {
            answer = SendMessage(hwnd, WM_USER + 1, 0, 0);
            PostMessage(hwnd, WM_USER + 2, 0, 0);
        });
    const auto queue = zr::MessageQueue::Current();
    ASSERT_TRUE(WaitFor([&] { return queue->HasWaitingSends(); }));
    EXPECT_EQ(-1, answer.load()) << "the sender waits for the owner";
    EXPECT_TRUE(wnd.Messages().empty());

    MSG msg;
    ASSERT_TRUE(GetMessage(&msg, nullptr, 0, 0));
    EXPECT_EQ(UINT(WM_USER + 2), msg.message) << "posted after the send had returned";
    worker.join();
    EXPECT_EQ(42, answer.load());
    ASSERT_EQ(std::vector<UINT>{WM_USER + 1}, wnd.Messages());
    EXPECT_EQ(std::this_thread::get_id(), wnd.calls.back().thread);
}

TEST_F(CWndTest, TwoThreadsSendingToEachOtherDoNotWaitForEver)
{
    RecordingWnd here;
    ASSERT_TRUE(here.CreateHandle());
    here.handler = [](UINT, WPARAM wParam, LPARAM) -> LRESULT { return LRESULT(wParam) * 10; };
    const HWND hereHandle = here;
    RecordingWnd there;
    // The worker's window answers by sending back to this thread's window.
    there.handler = [&](UINT message, WPARAM wParam, LPARAM) -> LRESULT
    { return message == WM_USER ? SendMessage(hereHandle, WM_USER, wParam + 1, 0) + 1 : 0; };
    PumpingThread worker([&] { ASSERT_TRUE(there.CreateHandle()); });

    EXPECT_EQ(31, SendMessage(there, WM_USER, 2, 0));
    ASSERT_EQ(1u, here.Messages().size());
    EXPECT_EQ(std::this_thread::get_id(), here.calls.back().thread);
}

TEST_F(CWndTest, SendsToAThreadThatEndsOrHasEndedReturnZero)
{
    auto wnd = std::make_unique<RecordingWnd>();
    std::promise<void> created;
    std::promise<void> finish;
    std::promise<std::shared_ptr<zr::MessageQueue>> ownerQueue;
    std::thread owner(
        [&]
        {
            wnd->CreateHandle();
            ownerQueue.set_value(zr::MessageQueue::Current());
            finish.get_future().wait(); // ends without ever pumping
        });
    const auto queue = ownerQueue.get_future().get();
    const HWND hwnd = wnd->m_hWnd;
    auto sent = std::async(std::launch::async, [hwnd] { return SendMessage(hwnd, WM_USER, 1, 0); });
    ASSERT_TRUE(WaitFor([&] { return queue->HasWaitingSends(); }));
    finish.set_value();
    owner.join();
    ASSERT_EQ(std::future_status::ready, sent.wait_for(std::chrono::seconds(2)));
    EXPECT_EQ(0, sent.get());

    EXPECT_FALSE(IsWindow(hwnd)) << "the thread's windows went with it";
    EXPECT_EQ(0, SendMessage(hwnd, WM_USER, 1, 0));
    EXPECT_FALSE(PostMessage(hwnd, WM_USER, 1, 0));
    EXPECT_TRUE(wnd->Messages().empty());
    wnd.reset(); // the object outlives its thread's handle without harm
}

TEST_F(CWndTest, WindowsOfOtherThreadsCannotBeDestroyedOrTimedFromHere)
{
    RecordingWnd there;
    PumpingThread worker([&] { ASSERT_TRUE(there.CreateHandle()); });
    EXPECT_FALSE(DestroyWindow(there));
    EXPECT_EQ(0u, SetTimer(there, 1, 100));
    EXPECT_FALSE(KillTimer(there, 1));
    const HWND hwnd = there;
    EXPECT_TRUE(IsWindow(hwnd));
    EXPECT_TRUE(PostMessage(hwnd, WM_CLOSE, 0, 0)) << "the owner closes it itself";
    EXPECT_TRUE(WaitFor([&] { return !IsWindow(hwnd); }));
}
