// Scope: a window that goes away while messages are queued for it, a timer runs and another
// thread waits in a send to it: nothing reaches the freed object (also built with
// AddressSanitizer) and the sender gets 0.
#include "MsgTestSupport.h"

#include <future>

using msgtest::RecordingWnd;

namespace
{
class WindowLifetimeTest : public msgtest::ScriptedQueueTest,
                           public ::testing::WithParamInterface<bool>
{
};

class StaleMessageTest : public msgtest::ScriptedQueueTest
{
};
} // namespace

TEST_P(WindowLifetimeTest, AWindowGoneWithMessagesTimerAndSendPendingIsNeverReached)
{
    const bool destroyFirst = GetParam();
    auto wnd = std::make_unique<RecordingWnd>();
    ASSERT_TRUE(wnd->CreateHandle());
    const HWND hwnd = *wnd;
    for (int i = 0; i < 3; ++i)
        wnd->PostMessage(WM_USER + i);
    wnd->SetTimer(1, 10);
    source->Advance(20);
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, hwnd, WM_TIMER, WM_TIMER, PM_NOREMOVE)) << "a tick waits";

    auto sent = std::async(std::launch::async, [hwnd] { return SendMessage(hwnd, WM_USER, 0, 0); });
    const auto queue = zr::MessageQueue::Current();
    ASSERT_TRUE(WaitFor([&] { return queue->HasWaitingSends(); }));

    if (destroyFirst)
    {
        ASSERT_TRUE(wnd->DestroyWindow());
    }
    wnd.reset(); // without DestroyWindow the destructor lets the handle go

    ASSERT_EQ(std::future_status::ready, sent.wait_for(std::chrono::seconds(2)));
    EXPECT_EQ(0, sent.get());
    EXPECT_FALSE(PostMessage(hwnd, WM_USER, 0, 0));
    source->Advance(100);
    int dispatched = 0;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
    {
        DispatchMessage(&msg);
        ++dispatched;
    }
    EXPECT_EQ(0, dispatched);
}

INSTANTIATE_TEST_SUITE_P(DestroyedOrDeleted, WindowLifetimeTest, ::testing::Bool());

TEST_F(StaleMessageTest, AMessagePostedWhileTheWindowDiesIsDroppedAtDispatch)
{
    // A poster that looked the handle up just before the window went may still queue a
    // message; dispatching it reaches nothing.
    auto wnd = std::make_unique<RecordingWnd>();
    ASSERT_TRUE(wnd->CreateHandle());
    MSG stale{*wnd, WM_USER, 0, 0, 0, POINT{0, 0}};
    const auto queue = zr::MessageQueue::Current();
    wnd.reset();
    ASSERT_TRUE(queue->Post(stale));
    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(0, DispatchMessage(&msg));
}
