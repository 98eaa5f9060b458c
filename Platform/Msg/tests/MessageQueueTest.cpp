// Scope: the thread queue: registered numbers, post order across threads, peeks with filters,
// WM_QUIT in nested loops, the idle counts of the thread loop, and many posting threads.
#include "CWinApp.h"
#include "MsgTestSupport.h"

#include <array>
#include <thread>

using msgtest::RecordingWnd;

namespace
{
class MessageQueueTest : public msgtest::ScriptedQueueTest
{
};

// A thread loop that records its idle counts; OnIdle asks for more until count 2.
class IdleCountingThread : public CWinThread
{
public:
    std::vector<LONG> counts;
    BOOL OnIdle(LONG lCount) override
    {
        counts.push_back(lCount);
        return lCount < 2;
    }
};
} // namespace

TEST_F(MessageQueueTest, RegisteredNamesGiveOneNumberPerNameAcrossThreads)
{
    const UINT first = RegisterWindowMessage("ZRTest.Registered.First");
    EXPECT_GE(first, 0xC000u);
    EXPECT_LE(first, 0xFFFFu);
    EXPECT_EQ(first, RegisterWindowMessage("ZRTest.Registered.First"));
    EXPECT_EQ(first, RegisterWindowMessage("zrtest.registered.FIRST"));
    UINT fromThread = 0;
    std::thread([&] { fromThread = RegisterWindowMessage("ZRTest.Registered.First"); }).join();
    EXPECT_EQ(first, fromThread);

    const UINT second = RegisterWindowMessage("ZRTest.Registered.Second");
    EXPECT_GE(second, 0xC000u);
    EXPECT_NE(first, second);
    EXPECT_EQ(0u, RegisterWindowMessage(""));
    EXPECT_EQ(0u, RegisterWindowMessage(nullptr));
}

TEST_F(MessageQueueTest, PostedMessagesArriveInOrderAfterThePosterReturns)
{
    RecordingWnd wnd;
    ASSERT_TRUE(wnd.CreateHandle());
    for (UINT i = 0; i < 3; ++i)
        EXPECT_TRUE(PostMessage(wnd, WM_USER + i, i, 0));
    std::thread(
        [&]
        {
            for (UINT i = 3; i < 6; ++i)
                PostMessage(wnd.m_hWnd, WM_USER + i, i, 0);
        })
        .join();
    EXPECT_TRUE(wnd.Messages().empty()) << "nothing is handled before the queue is pumped";

    MSG msg;
    for (int i = 0; i < 6; ++i)
    {
        ASSERT_TRUE(GetMessage(&msg, nullptr, 0, 0));
        DispatchMessage(&msg);
    }
    EXPECT_EQ((std::vector<UINT>{WM_USER, WM_USER + 1, WM_USER + 2, WM_USER + 3, WM_USER + 4,
                                 WM_USER + 5}),
              wnd.Messages());
    for (const auto& call : wnd.calls)
        EXPECT_EQ(std::this_thread::get_id(), call.thread);
}

TEST_F(MessageQueueTest, PeekWithoutRemoveShowsTheFirstMessageInPostOrder)
{
    PostMessage(nullptr, WM_USER + 1, 0, 0);
    PostQuitMessage(3);

    MSG msg;
    for (int i = 0; i < 2; ++i)
    {
        ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE));
        EXPECT_EQ(UINT(WM_USER + 1), msg.message) << "a non-quit message ahead of WM_QUIT first";
    }
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(UINT(WM_USER + 1), msg.message);
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE));
    EXPECT_EQ(UINT(WM_QUIT), msg.message);
    EXPECT_EQ(3u, msg.wParam);
    EXPECT_FALSE(GetMessage(&msg, nullptr, 0, 0));
    EXPECT_EQ(UINT(WM_QUIT), msg.message);
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE));
}

TEST_F(MessageQueueTest, RangeAndWindowFiltersTakeOnlyTheirsAndKeepTheRestInOrder)
{
    RecordingWnd a, b;
    ASSERT_TRUE(a.CreateHandle());
    ASSERT_TRUE(b.CreateHandle());
    const std::array<std::pair<HWND, UINT>, 6> posted = {
        {{a, 0x401}, {b, 0x500}, {nullptr, 0x402}, {a, 0x501}, {b, 0x403}, {a, 0x404}}};
    for (const auto& [hwnd, message] : posted)
        PostMessage(hwnd, message, 0, 0);

    MSG msg;
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0x500, 0x5FF, PM_REMOVE));
    EXPECT_EQ(0x500u, msg.message);
    ASSERT_TRUE(PeekMessage(&msg, nullptr, 0x500, 0x5FF, PM_REMOVE));
    EXPECT_EQ(0x501u, msg.message);
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0x500, 0x5FF, PM_REMOVE));

    ASSERT_TRUE(PeekMessage(&msg, b, 0, 0, PM_REMOVE));
    EXPECT_EQ(b.m_hWnd, msg.hwnd);
    EXPECT_EQ(0x403u, msg.message);
    EXPECT_FALSE(PeekMessage(&msg, b, 0, 0, PM_NOREMOVE));
    ASSERT_TRUE(GetMessage(&msg, a, 0x404, 0x404));
    EXPECT_EQ(0x404u, msg.message);

    std::vector<UINT> rest;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        rest.push_back(msg.message);
    EXPECT_EQ((std::vector<UINT>{0x401, 0x402}), rest);
}

TEST_F(MessageQueueTest, QuitEndsANestedLoopAndStaysQueuedForTheOuterOne)
{
    CWinThread thread;
    RecordingWnd wnd;
    ASSERT_TRUE(wnd.CreateHandle());
    int nestedLevel = 0;
    bool nestedSawQuit = false;
    std::vector<int> levels;
    wnd.handler = [&](UINT message, WPARAM, LPARAM) -> LRESULT
    {
        levels.push_back(nestedLevel);
        if (message == WM_USER + 1)
        {
            // A modal loop on the same thread: it leaves when it sees WM_QUIT by peeking.
            ++nestedLevel;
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
            --nestedLevel;
        }
        if (message == WM_USER + 2)
            PostQuitMessage(7);
        return 0;
    };
    source->Script(10, wnd, WM_USER + 1);
    source->Script(20, wnd, WM_USER + 2);
    source->Script(30, wnd, WM_USER + 3);

    EXPECT_EQ(7, thread.Run());
    EXPECT_TRUE(nestedSawQuit);
    EXPECT_EQ((std::vector<int>{0, 1}), levels) << "the outer loop ended at the quit message";
    MSG msg;
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE)) << "the outer loop took WM_QUIT";
    EXPECT_EQ(20u, source->Now()) << "nothing was waited for after the quit";
}

TEST_F(MessageQueueTest, PumpMessageAnswersFalseForQuitAndARepostedQuitEndsRun)
{
    CWinThread thread;
    RecordingWnd wnd;
    ASSERT_TRUE(wnd.CreateHandle());
    wnd.PostMessage(WM_USER);
    PostQuitMessage(5);
    wnd.PostMessage(WM_USER + 1);

    // A pump during a long operation: it hands the quit on by posting it again.
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE))
    {
        if (!thread.PumpMessage())
        {
            EXPECT_EQ(UINT(WM_QUIT), thread.m_msgCur.message);
            PostQuitMessage(int(thread.m_msgCur.wParam));
            break;
        }
    }
    EXPECT_EQ(std::vector<UINT>{WM_USER}, wnd.Messages());
    EXPECT_EQ(5, thread.Run());
    EXPECT_EQ((std::vector<UINT>{WM_USER, WM_USER + 1}), wnd.Messages());
}

TEST_F(MessageQueueTest, IdleCountsRunUntilZeroAndRestartAfterAnIdleMessage)
{
    IdleCountingThread thread;
    RecordingWnd wnd;
    ASSERT_TRUE(wnd.CreateHandle());
    source->Script(10, wnd, WM_USER);      // restarts idle work
    source->Script(20, wnd, WM_PAINT);     // does not
    source->Script(30, wnd, WM_MOUSEMOVE); // a move restarts it ...
    source->Script(40, wnd, WM_MOUSEMOVE); // ... but not one to the same place
    source->Script(50, nullptr, WM_QUIT, 9);

    EXPECT_EQ(9, thread.Run());
    EXPECT_EQ((std::vector<LONG>{0, 1, 2, 0, 1, 2, 0, 1, 2}), thread.counts);
    EXPECT_EQ((std::vector<UINT>{WM_USER, WM_PAINT, WM_MOUSEMOVE, WM_MOUSEMOVE}), wnd.Messages());
}

TEST_F(MessageQueueTest, ThreadObjectAndMainWindowBelongToTheirThread)
{
    RecordingWnd main;
    ASSERT_TRUE(main.CreateHandle());
    {
        CWinApp app("ZRTest");
        app.m_pMainWnd = &main;
        EXPECT_EQ(&app, AfxGetApp());
        EXPECT_EQ(&app, AfxGetThread());
        EXPECT_EQ(&main, AfxGetMainWnd());
        EXPECT_STREQ("ZRTest", app.m_pszAppName);
        CWnd* workerMain = &main;
        CWinApp* workerApp = nullptr;
        std::thread(
            [&]
            {
                workerMain = AfxGetMainWnd();
                workerApp = AfxGetApp();
            })
            .join();
        EXPECT_EQ(nullptr, workerMain);
        EXPECT_EQ(&app, workerApp);
    }
    EXPECT_EQ(nullptr, AfxGetApp());
    EXPECT_EQ(nullptr, AfxGetMainWnd());
}

TEST_F(MessageQueueTest, TenThreadsPostingTenThousandEachArriveCompleteAndInOrder)
{
    constexpr int threads = 10;
    constexpr int posts = 10000;
    RecordingWnd wnd;
    ASSERT_TRUE(wnd.CreateHandle());
    const HWND hwnd = wnd;
    std::vector<std::thread> posters;
    for (int t = 0; t < threads; ++t)
    {
        posters.emplace_back(
            [hwnd, t]
            {
                for (int i = 0; i < posts; ++i)
                    PostMessage(hwnd, WM_USER, WPARAM(t), LPARAM(i));
            });
    }
    std::array<LPARAM, threads> next{};
    MSG msg;
    bool inOrder = true;
    for (int n = 0; n < threads * posts; ++n)
    {
        ASSERT_TRUE(GetMessage(&msg, nullptr, 0, 0));
        ASSERT_LT(msg.wParam, WPARAM(threads));
        inOrder = inOrder && msg.lParam == next[msg.wParam];
        next[msg.wParam] = msg.lParam + 1;
    }
    for (std::thread& poster : posters)
        poster.join();
    EXPECT_TRUE(inOrder);
    for (LPARAM count : next)
        EXPECT_EQ(posts, count);
    EXPECT_FALSE(PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE));
}
