// Scope: worker threads waited for on a thread with a message queue: which worker ended, wakes
// by posted messages, dispatching the window's messages while waiting, WM_QUIT and exceptions
// on the way, and a handler that keeps posting.
#include "MsgApi.h"
#include "MsgTestSupport.h"
#include "WorkerThreads.h"

#include <atomic>
#include <stdexcept>

using msgtest::RecordingWnd;
using zr::WorkerThreads;

namespace
{
class WorkerThreadsTest : public msgtest::ScriptedQueueTest
{
protected:
    // Lets a worker wait for the test thread, with the fixture's bound against a hang.
    static void AwaitFlag(const std::atomic<bool>& flag)
    {
        ASSERT_TRUE(WaitFor([&] { return flag.load(); }));
    }
};
} // namespace

TEST_F(WorkerThreadsTest, WaitForAnyJoinsTheWorkerThatEndedAndWakesForPosts)
{
    RecordingWnd wnd;
    wnd.CreateHandle();
    std::atomic<bool> release{false};
    WorkerThreads workers;
    ASSERT_TRUE(workers.Start([&] { AwaitFlag(release); }));
    ASSERT_TRUE(workers.Start([] {}));
    EXPECT_EQ(workers.Count(), 2u);

    EXPECT_EQ(workers.WaitForAny(), 1u);
    EXPECT_EQ(workers.Running(), 1u);

    // A post from any thread wakes the wait; the message stays queued.
    std::thread([&] { PostMessage(wnd, WM_USER + 1, 7, 0); }).join();
    EXPECT_EQ(workers.WaitForAny(), WorkerThreads::kMessagePosted);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, wnd, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(msg.message, WM_USER + 1u);

    // That post does not wake the next wait again.
    release = true;
    EXPECT_EQ(workers.WaitForAny(), 0u);
    EXPECT_EQ(workers.WaitForAny(), WorkerThreads::kNoWorker);
    EXPECT_TRUE(wnd.Messages().empty());
}

TEST_F(WorkerThreadsTest, JoinAllDispatchesTheWindowsMessagesWhileWorkersRun)
{
    RecordingWnd main;
    main.CreateHandle();
    RecordingWnd other;
    other.CreateHandle();
    std::atomic<int> handled{0};
    main.handler = [&](UINT, WPARAM, LPARAM)
    {
        ++handled;
        return LRESULT(0);
    };
    int afterDispatch = 0;
    WorkerThreads workers;
    for (int w = 0; w < 3; ++w)
    {
        ASSERT_TRUE(workers.Start(
            [&, w]
            {
                PostMessage(other, WM_USER + 9, WPARAM(w), 0);
                for (int i = 0; i < 4; ++i)
                    PostMessage(main, WM_USER + 1, WPARAM(w), LPARAM(i));
                // Only a wait that dispatches lets this worker end.
                if (w == 0)
                {
                    ASSERT_TRUE(WaitFor([&] { return handled.load() >= 1; }));
                }
            }));
    }
    workers.JoinAll(main, [&] { ++afterDispatch; });
    EXPECT_EQ(workers.Running(), 0u);
    EXPECT_GE(handled.load(), 4);
    EXPECT_EQ(afterDispatch, handled.load());

    // What the wait left, and everything for the other window, is still queued in order.
    int left = 0;
    MSG msg;
    while (PeekMessage(&msg, main, 0, 0, PM_REMOVE))
        ++left;
    EXPECT_EQ(handled.load() + left, 12);
    EXPECT_TRUE(other.Messages().empty());
    int forOther = 0;
    while (PeekMessage(&msg, other, 0, 0, PM_REMOVE))
        ++forOther;
    EXPECT_EQ(forOther, 3);
}

TEST_F(WorkerThreadsTest, QuitTakenOnTheWayIsPostedAgainAndExceptionsComeLast)
{
    RecordingWnd main;
    main.CreateHandle();
    std::atomic<bool> dispatched{false};
    main.handler = [&](UINT, WPARAM, LPARAM)
    {
        dispatched = true;
        return LRESULT(0);
    };
    PostQuitMessage(3);
    WorkerThreads workers;
    ASSERT_TRUE(workers.Start([&] { throw std::runtime_error("worker failed"); }));
    ASSERT_TRUE(workers.Start(
        [&]
        {
            PostMessage(main, WM_USER + 2, 0, 0);
            AwaitFlag(dispatched);
        }));
    EXPECT_THROW(workers.JoinAll(main), std::runtime_error);
    EXPECT_EQ(workers.Running(), 0u);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, UINT(WM_QUIT));
    EXPECT_EQ(msg.wParam, WPARAM(3));
}

TEST_F(WorkerThreadsTest, AHandlerThatPostsToItsWindowDoesNotKeepTheWaitGoing)
{
    RecordingWnd main;
    main.CreateHandle();
    std::atomic<bool> dispatched{false};
    main.handler = [&](UINT, WPARAM, LPARAM)
    {
        dispatched = true;
        PostMessage(main, WM_USER + 3, 0, 0);
        return LRESULT(0);
    };
    WorkerThreads workers;
    ASSERT_TRUE(workers.Start(
        [&]
        {
            PostMessage(main, WM_USER + 3, 0, 0);
            AwaitFlag(dispatched);
        }));
    workers.JoinAll(main);
    EXPECT_EQ(workers.Running(), 0u);
}
