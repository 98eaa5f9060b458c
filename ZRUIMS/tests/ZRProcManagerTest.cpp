// Scope: the tool manager: the command filter, pushing and ending tools, routing down the
// stack while handlers change it, modal waits with their queue, idle counts and the quit.
#include "ProcTestFakes.h"

#include <gtest/gtest.h>

namespace
{
using zr::test::ProcFixture;
using zr::test::RecordingTool;
using zr::test::TestView;

class ZRProcManagerTest : public ProcFixture
{
protected:
    // Handles what was posted (the frame's prompt requests among it).
    void Pump()
    {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&msg);
    }

    bool IsPosted(HWND hwnd, UINT message, WPARAM wParam)
    {
        MSG msg;
        bool found = false;
        std::vector<MSG> seen;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        {
            found = found || (msg.hwnd == hwnd && msg.message == message && msg.wParam == wParam);
            seen.push_back(msg);
        }
        for (const MSG& m : seen)
            PostMessage(m.hwnd, m.message, m.wParam, m.lParam);
        return found;
    }
};

struct Refusing : ZRProcBase
{
    bool GetMenuStatus(UINT command) override { return command == 100; }
};

TEST_F(ZRProcManagerTest, UpdateCommand)
{
    CCmdUI ui;
    EXPECT_TRUE(Manager().UpdateCommand(0xE800, -1, &ui, nullptr));
    EXPECT_FALSE(ui.m_bEnableChanged);
    EXPECT_FALSE(Manager().UpdateCommand(200, -1, &ui, nullptr));
    EXPECT_FALSE(ui.m_bEnableChanged);

    Refusing tool;
    tool.Create();
    EXPECT_FALSE(Manager().UpdateCommand(100, -1, &ui, nullptr));
    EXPECT_FALSE(ui.m_bEnableChanged);
    EXPECT_TRUE(Manager().UpdateCommand(0xE8FF, -1, &ui, nullptr));
    EXPECT_FALSE(ui.m_bEnableChanged);
    EXPECT_TRUE(Manager().UpdateCommand(200, -1, &ui, nullptr));
    EXPECT_TRUE(ui.m_bEnableChanged);
    EXPECT_FALSE(ui.m_bEnabled);
    tool.Terminate();
}

TEST_F(ZRProcManagerTest, PushSuspendsAndKillResumesWithTheEndedToolsView)
{
    TestView* first = AddView(ZRViewInfo::VIEW_PLAN, RECT{0, 0, 100, 100});
    TestView* second = AddView(ZRViewInfo::VIEW_FRONT, RECT{0, 200, 100, 300});
    Pump();
    RecordingTool below;
    below.Create();
    EXPECT_TRUE(IsPosted(frame->GetSafeHwnd(), WM_SETMESSAGESTRING, 0xE001));
    Pump();
    frame->messages.clear();

    RecordingTool above;
    above.TakeView(second->ViewInfo());
    above.Create();
    EXPECT_EQ(below.GetState(), PROC_STATE_SUSPENDED);
    EXPECT_EQ(below.suspends, 1);
    EXPECT_EQ(Manager().GetActiveProc(), &above);
    EXPECT_TRUE(IsPosted(frame->GetSafeHwnd(), WM_SETMESSAGESTRING, 0xE001));
    EXPECT_EQ(frame->PromptRequests(), 0); // posted, not sent
    Pump();
    frame->messages.clear();

    above.Terminate();
    EXPECT_EQ(Manager().GetActiveProc(), &below);
    EXPECT_EQ(below.GetState(), PROC_STATE_RUNNING);
    EXPECT_EQ(below.resumedWith, second);
    EXPECT_EQ(app->GetActiveView(), second);
    EXPECT_EQ(frame->PromptRequests(), 1); // sent at once
    EXPECT_EQ(frame->dialogBarCalls, std::vector<CWnd*>{nullptr});

    // A tool that is not on the stack: the top still resumes and the status bar asks again.
    RecordingTool stranger;
    stranger.TakeView(first->ViewInfo());
    Manager().KillProc(&stranger);
    EXPECT_EQ(below.resumes, 2);
    EXPECT_EQ(below.resumedWith, first);
    EXPECT_EQ(frame->PromptRequests(), 2);
    below.Terminate();
    EXPECT_EQ(Manager().GetActiveProc(), nullptr);
}

TEST_F(ZRProcManagerTest, RoutingStopsAtTheFirstToolThatConsumes)
{
    RecordingTool bottom, middle, top;
    bottom.Create();
    middle.Create();
    top.Create();
    middle.onEvent = [](const ZREvent&) { return true; };
    Manager().CreateEvent(new ZREventKeyDown('A', 1, 0));
    EXPECT_EQ(top.events.size(), 1u);
    EXPECT_EQ(middle.events.size(), 1u);
    EXPECT_TRUE(bottom.events.empty());
    top.Terminate();
    middle.Terminate();
    bottom.Terminate();
}

TEST_F(ZRProcManagerTest, RoutingSurvivesHandlersThatDeleteAndPushTools)
{
    auto* bottom = new RecordingTool;
    auto* doomed = new RecordingTool;
    auto* top = new RecordingTool;
    bottom->Create();
    doomed->Create();
    top->Create();
    RecordingTool* pushed = nullptr;
    top->onEvent = [&](const ZREvent&)
    {
        delete doomed; // leaves the stack with its destructor
        pushed = new RecordingTool;
        pushed->Create();
        return false;
    };
    Manager().CreateEvent(new ZREventKeyDown('A', 1, 0));
    EXPECT_EQ(bottom->events.size(), 1u);
    ASSERT_NE(pushed, nullptr);
    EXPECT_TRUE(pushed->events.empty()); // pushed above the tool being asked
    EXPECT_EQ(Manager().GetProcList().size(), 3u);

    // A handler that takes itself off the stack and deletes itself.
    pushed->onEvent = [&](const ZREvent&)
    {
        pushed->Terminate();
        delete pushed;
        return true;
    };
    Manager().CreateEvent(new ZREventKeyDown('B', 1, 0));
    EXPECT_EQ(Manager().GetActiveProc(), top);
    EXPECT_EQ(bottom->events.size(), 1u);
    Manager().KillAllProcs();
    EXPECT_TRUE(Manager().GetProcList().empty());
}

TEST_F(ZRProcManagerTest, EventsDuringAModalWaitReachOnlyTheWaitingTool)
{
    TestView* view = AddView(ZRViewInfo::VIEW_PLAN, RECT{0, 0, 100, 100});
    RecordingTool waiting;
    RecordingTool above;
    above.onEvent = [](const ZREvent&) { return true; };
    app->idleRounds = 3;
    app->onIdle = [&](LONG count)
    {
        if (count == 0 && Manager().GetActiveProc() == &waiting)
            above.Create(); // a non-modal tool above the waiting one
    };
    waiting.onEvent = [&](const ZREvent&)
    {
        waiting.Return();
        return true;
    };
    source->Script(source->Now() + 10, view->GetSafeHwnd(), WM_KEYDOWN, 'K', 1);
    EXPECT_TRUE(waiting.Execute());
    EXPECT_EQ(waiting.events, std::vector<std::string>{"keydown"});
    EXPECT_TRUE(above.events.empty());
    EXPECT_EQ(app->idleCounts, (std::vector<LONG>{0, 1, 2, 3}));
    above.Terminate();
}

TEST_F(ZRProcManagerTest, IdleCountsRestartAfterAnIdleMessage)
{
    TestView* view = AddView(ZRViewInfo::VIEW_PLAN, RECT{0, 0, 100, 100});
    app->idleRounds = 1;
    RecordingTool tool;
    int keys = 0;
    tool.onEvent = [&](const ZREvent&)
    {
        if (++keys == 2)
            tool.Return();
        return true;
    };
    // Each wait idles 0, 1; WM_PAINT between them is no idle message and starts no new round.
    source->Script(source->Now() + 10, view->GetSafeHwnd(), WM_KEYDOWN, 'A', 1);
    source->Script(source->Now() + 20, view->GetSafeHwnd(), WM_PAINT, 0, 0);
    source->Script(source->Now() + 30, view->GetSafeHwnd(), WM_KEYDOWN, 'B', 1);
    EXPECT_TRUE(tool.Execute());
    EXPECT_EQ(app->idleCounts, (std::vector<LONG>{0, 1, 0, 1}));
}

TEST_F(ZRProcManagerTest, PreTranslationSeesEveryMessageAndMayTakeIt)
{
    TestView* view = AddView(ZRViewInfo::VIEW_PLAN, RECT{0, 0, 100, 100});
    app->take = [](const MSG& msg) { return msg.message == WM_KEYDOWN && msg.wParam == 'T'; };
    RecordingTool tool;
    tool.onEvent = [&](const ZREvent& e)
    {
        if (static_cast<const ZREventKeyDown&>(e).m_nChar == 'E')
            tool.Return();
        return true;
    };
    view->messages.clear();
    source->Script(source->Now() + 10, view->GetSafeHwnd(), WM_KEYDOWN, 'T', 1);
    source->Script(source->Now() + 20, view->GetSafeHwnd(), WM_KEYDOWN, 'E', 1);
    EXPECT_TRUE(tool.Execute());
    // Both made events; only the one not taken reached the view's window procedure.
    EXPECT_EQ(tool.events.size(), 2u);
    EXPECT_EQ(view->messages, std::vector<UINT>{WM_KEYDOWN});
    ASSERT_GE(app->preTranslated.size(), 2u);
}

TEST_F(ZRProcManagerTest, WheelGoesToTheViewUnderTheMouse)
{
    TestView* first = AddView(ZRViewInfo::VIEW_PLAN, RECT{0, 0, 100, 100});
    TestView* second = AddView(ZRViewInfo::VIEW_FRONT, RECT{0, 200, 100, 300});
    RecordingTool tool;
    ZRViewInfo* wheelView = nullptr;
    tool.onEvent = [&](const ZREvent& e)
    {
        if (auto* w = dynamic_cast<const ZREventMouseWheel*>(&e))
        {
            wheelView = w->m_pViewInfo;
            tool.Return();
        }
        return true;
    };
    // Sent to the first view (the focus) over the second one.
    source->Script(source->Now() + 10, first->GetSafeHwnd(), WM_MOUSEWHEEL, MAKEWPARAM(0, 120),
                   MAKELPARAM(50, 250));
    EXPECT_TRUE(tool.Execute());
    EXPECT_EQ(wheelView, second->ViewInfo());
    EXPECT_EQ(second->messages.back(), UINT(WM_MOUSEWHEEL));
}

// Runs a nested modal tool when it gets 'N'.
struct Outer : RecordingTool
{
    RecordingTool* inner = nullptr;
    bool innerResult = true;
    bool OnEventKeyDown(const ZREventKeyDown& e) override
    {
        RecordingTool::OnEventKeyDown(e);
        if (e.m_nChar == 'N')
            innerResult = inner->Execute();
        return true;
    }
};

TEST_F(ZRProcManagerTest, QuitDuringNestedWaitsEndsEveryLoop)
{
    TestView* view = AddView(ZRViewInfo::VIEW_PLAN, RECT{0, 0, 100, 100});
    RecordingTool inner; // ignores the exit, as the base does
    Outer outer;
    outer.inner = &inner;
    source->Script(source->Now() + 10, view->GetSafeHwnd(), WM_KEYDOWN, 'N', 1);
    source->Script(source->Now() + 20, nullptr, WM_QUIT, 7, 0);
    EXPECT_FALSE(outer.Execute());
    EXPECT_FALSE(outer.innerResult);
    EXPECT_EQ(inner.events, std::vector<std::string>{"exit"});
    EXPECT_EQ(inner.GetState(), PROC_STATE_CANCELLED);
    EXPECT_EQ(outer.GetState(), PROC_STATE_CANCELLED);
    EXPECT_EQ(outer.events, (std::vector<std::string>{"keydown", "exit"}));
    EXPECT_TRUE(Manager().GetProcList().empty());
    // The quit is still queued: the application's loops end on it.
    EXPECT_EQ(app->Run(), 7);
}

TEST_F(ZRProcManagerTest, KillAllProcsCancelsModalToolsInsteadOfDeletingThem)
{
    TestView* view = AddView(ZRViewInfo::VIEW_PLAN, RECT{0, 0, 100, 100});
    auto* modal = new RecordingTool;
    auto* inner = new RecordingTool;
    auto* floating = new RecordingTool;
    bool innerResult = true;
    modal->onEvent = [&](const ZREvent&)
    {
        floating->Create();
        innerResult = inner->Execute();
        return true;
    };
    // While the inner tool waits, a window's handler ends every tool.
    view->onMessage = [&](UINT message)
    {
        if (message == WM_COMMAND)
            Manager().KillAllProcs();
    };
    source->Script(source->Now() + 10, view->GetSafeHwnd(), WM_KEYDOWN, 'A', 1);
    source->Script(source->Now() + 20, view->GetSafeHwnd(), WM_COMMAND, 1, 0);
    EXPECT_FALSE(modal->Execute());
    EXPECT_FALSE(innerResult);
    EXPECT_TRUE(ZRProcBase::IsLive(modal));
    EXPECT_TRUE(ZRProcBase::IsLive(inner));
    EXPECT_FALSE(ZRProcBase::IsLive(floating));
    EXPECT_EQ(inner->GetState(), PROC_STATE_CANCELLED);
    EXPECT_TRUE(Manager().GetProcList().empty());
    delete inner;
    delete modal;
}

TEST_F(ZRProcManagerTest, ViewsRegisterTheirFactoriesAndToolsForgetDestroyedViews)
{
    TestView* view = AddView(ZRViewInfo::VIEW_PLAN, RECT{0, 0, 100, 100});
    const HWND h = view->GetSafeHwnd();
    EXPECT_EQ(Manager().GetEventFactory(h), view->GetEventFactory());
    RecordingTool tool;
    tool.TakeView(view->ViewInfo());
    tool.Create();
    view->SetActive();
    EXPECT_EQ(Manager().View(), view);
    EXPECT_EQ(Manager().ViewInfo(), view->ViewInfo());
    view->DestroyWindow();
    EXPECT_EQ(Manager().GetEventFactory(h), nullptr);
    EXPECT_EQ(tool.GetView(), nullptr);
    EXPECT_EQ(tool.GetViewInfo(), nullptr);
    tool.Terminate();
}
} // namespace

namespace
{
using zr::test::ProcFixture;
using zr::test::RecordingTool;
using zr::test::TestView;

class ZRProcViewContextTest : public ProcFixture
{
};

// Answers zoom extents and may be the default tool.
struct ExtentTool : RecordingTool
{
    bool isDefault = false;
    bool answers = false;
    bool IsDefaultProcess() override { return isDefault; }
    bool GetZoomExtents(ZRRect& area, ZRBaseView*) override
    {
        if (answers)
            area = ZRRect(1, 2, 3, 4);
        return answers;
    }
};

TEST_F(ZRProcViewContextTest, DefaultToolZoomExtentsAndViewChanges)
{
    TestView* first = AddView(ZRViewInfo::VIEW_PLAN, RECT{0, 0, 100, 100});
    TestView* second = AddView(ZRViewInfo::VIEW_FRONT, RECT{0, 200, 100, 300});
    ExtentTool below, top;
    below.isDefault = true;
    below.answers = true;
    below.Create();
    EXPECT_EQ(Manager().GetDefaultProc(), &below);
    top.Create();
    EXPECT_EQ(Manager().GetDefaultProc(), nullptr); // only the top is asked
    ZRRect area;
    EXPECT_TRUE(Manager().GetZoomExtents(area, first));
    EXPECT_EQ(area.max.y, 4.0);

    // Activating a view hands it to the running top tool.
    first->SetActive();
    EXPECT_EQ(top.GetView(), first);
    second->SetActive();
    EXPECT_EQ(top.GetView(), second);
    EXPECT_EQ(app->GetActiveView(), second);
    top.Terminate();
    below.Terminate();
    EXPECT_FALSE(Manager().GetZoomExtents(area, first));
}

TEST_F(ZRProcViewContextTest, ViewsFollowTheMouseForToolsThatAskForIt)
{
    TestView* first = AddView(ZRViewInfo::VIEW_PLAN, RECT{0, 0, 100, 100});
    TestView* second = AddView(ZRViewInfo::VIEW_FRONT, RECT{0, 200, 100, 300});
    first->SetActive();
    RecordingTool tool;
    tool.TakeView(first->ViewInfo());
    tool.Create();
    SetCapture(first->GetSafeHwnd());

    // Without the mask bit nothing follows.
    first->OnMouseMove(0, CPoint(50, 250));
    EXPECT_EQ(app->GetActiveView(), first);

    tool.EnableMaskState(PROC_MASK_FOLLOW_MOUSE);
    first->OnMouseMove(0, CPoint(50, 250)); // over the second view
    EXPECT_EQ(app->GetActiveView(), second);
    EXPECT_EQ(GetCapture(), second->GetSafeHwnd());
    EXPECT_EQ(tool.GetView(), second);

    // In a view that is not the tool's, that view activates itself.
    first->OnMouseMove(0, CPoint(10, 10));
    EXPECT_EQ(app->GetActiveView(), first);
    ReleaseCapture();
    tool.Terminate();
}
} // namespace
