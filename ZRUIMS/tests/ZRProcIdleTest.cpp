// Scope: the idle tool in modal runs driven by scripted window messages: ending by Exit (once,
// first code kept) and by a quit of the application, CanExit, the clicks and keys it lets pass,
// the commands it leaves enabled and its rubber band after a new picture.
#include "PointToolFixture.h"
#include "ToolDrawRecorders.h"

#include "ZRProcIdle.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
constexpr UINT kCommand = 33500;

class IdleToolTest : public zr::test::PointToolFixture
{
protected:
    void SetUp() override
    {
        zr::test::PointToolFixture::SetUp();
        plan->SetActive();
        time = source->Now();
    }
    // Runs the action when the scripted WM_USER message reaches the view.
    void ScriptAction(std::function<void()> action)
    {
        actions.push_back(std::move(action));
        plan->onMessage = [this](UINT message)
        {
            if (message == WM_USER && done < actions.size())
                actions[done++]();
        };
        Script(plan, WM_USER);
    }

    std::vector<std::function<void()>> actions;
    size_t done = 0;
};

TEST_F(IdleToolTest, ExitTwiceMakesOneExitEventAndKeepsTheFirstCode)
{
    ZRProcIdle idle(kCommand);
    size_t queuedAfterFirst = 0;
    size_t queuedAfterSecond = 0;
    ScriptAction(
        [&]
        {
            ZRProcIdle::Exit(5);
            queuedAfterFirst = Manager().GetQueuedEventCount();
            ZRProcIdle::Exit(7);
            queuedAfterSecond = Manager().GetQueuedEventCount();
        });
    EXPECT_TRUE(idle.Execute());
    EXPECT_EQ(queuedAfterFirst, 1u);
    EXPECT_EQ(queuedAfterSecond, 1u);
    EXPECT_EQ(idle.GetExitCode(), 5);
    EXPECT_EQ(idle.GetState(), PROC_STATE_CANCELLED);
    EXPECT_EQ(Manager().GetActiveProc(), nullptr);
}

TEST_F(IdleToolTest, CanExitOnlyForItsCommandWhileItIsOnTop)
{
    EXPECT_FALSE(ZRProcIdle::CanExit(kCommand));
    ZRProcIdle idle(kCommand);
    std::vector<bool> answers;
    zr::test::RecordingTool other;
    ScriptAction(
        [&]
        {
            answers.push_back(ZRProcIdle::CanExit(kCommand));
            answers.push_back(ZRProcIdle::CanExit(kCommand + 1));
            other.Create();
            answers.push_back(ZRProcIdle::CanExit(kCommand));
            other.Terminate();
            answers.push_back(ZRProcIdle::CanExit(kCommand));
            ZRProcIdle::Exit(4);
        });
    EXPECT_TRUE(idle.Execute());
    EXPECT_EQ(answers, (std::vector<bool>{true, false, false, true}));
    EXPECT_EQ(idle.GetExitCode(), 4);
}

TEST_F(IdleToolTest, EnterEscapeAndClicksDoNotEndIt)
{
    ZRProcIdle idle(kCommand);
    Script(plan, WM_CHAR, 13, 1);
    Script(plan, WM_CHAR, 27, 1);
    ScriptClick(plan, 20, 20);
    Script(plan, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(20, 20));
    Script(plan, WM_KEYDOWN, VK_RETURN, 1);
    Script(plan, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(20, 20));
    short state = 0;
    ScriptAction(
        [&]
        {
            state = idle.GetState();
            ZRProcIdle::Exit(9);
        });
    EXPECT_TRUE(idle.Execute());
    EXPECT_EQ(state, PROC_STATE_RUNNING);
    EXPECT_EQ(idle.GetExitCode(), 9);
}

TEST_F(IdleToolTest, QuitOfTheApplicationEndsItLikeExit)
{
    ZRProcIdle idle(kCommand);
    source->Script(time + 20, nullptr, WM_QUIT, 2, 0);
    EXPECT_TRUE(idle.Execute());
    EXPECT_EQ(idle.GetState(), PROC_STATE_CANCELLED);
    EXPECT_EQ(app->Run(), 2);
}

TEST_F(IdleToolTest, OnlyAFewCommandsStayEnabled)
{
    ZRProcIdle idle(kCommand);
    struct Case
    {
        UINT command;
        bool enabled;
    };
    for (const Case& c :
         {Case{32888, true}, Case{32893, true}, Case{32894, false}, Case{32770, false},
          Case{0xE140, true}, Case{0xE141, false}, Case{33049, true}})
    {
        EXPECT_EQ(idle.GetMenuStatus(c.command), c.enabled) << c.command;
        EXPECT_EQ(ZRProcIdle::GetMenuStatusForIdle(c.command), c.enabled) << c.command;
    }
}

TEST_F(IdleToolTest, BandIsDrawnAtTheCursorIntoEachNewPictureWhileOnTop)
{
    ZRProcIdle idle(kCommand);
    auto* band = new zr::test::RecordingBand;
    const auto log = band->log;
    EXPECT_EQ(idle.SetDrag(band), nullptr);
    idle.Create();
    // The view lies at the desktop's origin: desktop and client pixels agree.
    input->SetCursorPos(POINT{30, 40});
    Manager().CreateEvent(new ZREventDraw(plan->ViewInfo()));
    EXPECT_EQ(zr::test::Names(log), (std::vector<std::string>{"DrawBeg", "Draw"}));
    EXPECT_EQ(zr::test::Last(log, "Draw").point, ViewOf(30, 40));
    EXPECT_EQ(zr::test::Last(log, "Draw").view, plan->ViewInfo());

    zr::test::RecordingTool other;
    other.Create();
    log->clear();
    Manager().CreateEvent(new ZREventDraw(plan->ViewInfo()));
    EXPECT_TRUE(log->empty());
    other.Terminate();
    idle.Terminate();

    // The band given back is the caller's; the tool deletes the one it holds.
    auto* second = new zr::test::RecordingBand;
    const auto secondLog = second->log;
    {
        ZRProcIdle owner(kCommand);
        owner.SetDrag(second);
    }
    EXPECT_EQ(secondLog->back().what, "deleted");
}
} // namespace
