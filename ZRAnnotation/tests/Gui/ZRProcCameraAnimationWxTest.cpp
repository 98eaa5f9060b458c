// Scope: the camera route playback with its control bar under Xvfb: the play and pause
// button's text while playing and paused, the slider showing and setting the speed, the bar's
// timer driving the flight until paused, and the export from the bar storing the speed and
// asking the main frame.
#include "FakeSceneDocument.h"

#include "CString.h"
#include "MsgApi.h"
#include "RegistryInfo.h"
#include "WxTestEnvironment.h"
#include "ZRBaseFrameWnd.h"
#include "ZREvent.h"
#include "ZRModel.h"
#include "ZRProcCameraAnimation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
const auto* const g_wxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

using zranno::test::SceneTest;

// A main frame that keeps the ids of the commands sent to it.
class CommandFrame : public ZRBaseFrameWnd
{
public:
    std::vector<unsigned> commands;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND)
            commands.push_back(unsigned(wParam & 0xFFFF));
        return ZRBaseFrameWnd::WindowProc(message, wParam, lParam);
    }
};

class ProcCameraAnimationWxTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        frame = std::make_unique<CommandFrame>();
        ASSERT_TRUE(frame->Create("Kamerafahrt"));
        host->app.m_pMainWnd = frame.get();
        auto* first = new ZRCameraObject(Doc().workSpace);
        auto* second = new ZRCameraObject(Doc().workSpace);
        second->SetEyePoint(ZRPoint3D(500, 300, 160));
        Doc().workSpace->SetCameraPath({first, second});
        tool = std::make_unique<ZRProcCameraAnimation>(Doc().workSpace, true);
        tool->SetDisplay(ZRProcCameraAnimation::ControlBarTemplate, SW_SHOW);
        ASSERT_TRUE(tool->IsDisplayOn());
        tool->BeginPlayback();
    }
    void TearDown() override
    {
        tool.reset();
        host->app.m_pMainWnd = &host->window;
        frame->DestroyWindow();
        frame.reset();
        zr::test::Settle(20);
        SceneTest::TearDown();
    }

    // Dispatches what waits in the thread's queue, as the tool loop does (timer ticks).
    static void PumpMessages()
    {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&msg);
    }
    std::string Text(int id) const
    {
        CString text;
        tool->GetDlgItem(id)->GetWindowText(text);
        return text.GetString();
    }
    static std::string Resource(UINT id)
    {
        return static_cast<const char*>(ZRModel::ResourceText(id));
    }

    std::unique_ptr<CommandFrame> frame;
    std::unique_ptr<ZRProcCameraAnimation> tool;
};

TEST_F(ProcCameraAnimationWxTest, PlayPauseButtonNamesWhatItWillDo)
{
    ASSERT_NE(tool->GetDlgItem(ZRProcCameraAnimation::PlayPauseButton), nullptr);
    tool->SetPlaying(true);
    tool->UpdateControls();
    EXPECT_EQ(Text(ZRProcCameraAnimation::PlayPauseButton),
              Resource(ZRProcCameraAnimation::PauseText));
    tool->OnEventNotify(ZREventNotify(ZRProcCameraAnimation::PlayPauseButton, 0));
    EXPECT_FALSE(tool->IsPlaying());
    EXPECT_EQ(Text(ZRProcCameraAnimation::PlayPauseButton),
              Resource(ZRProcCameraAnimation::PlayText));
    EXPECT_NE(Resource(ZRProcCameraAnimation::PlayText),
              Resource(ZRProcCameraAnimation::PauseText));
}

TEST_F(ProcCameraAnimationWxTest, InitializeShowsTheSpeedAndStartsPlaying)
{
    tool->SetSpeed(35);
    tool->Initialize();
    int shown = -1;
    ASSERT_TRUE(tool->GetValues(ZRProcCameraAnimation::SpeedSlider, &shown, PROC_INT));
    EXPECT_EQ(shown, 35);
    EXPECT_TRUE(tool->IsPlaying());
    EXPECT_EQ(Text(ZRProcCameraAnimation::PlayPauseButton),
              Resource(ZRProcCameraAnimation::PauseText));
    // The bar's one-shot timer, armed again after each tick, drives the flight.
    EXPECT_TRUE(zr::test::WaitFor(
        [&]
        {
            PumpMessages();
            return tool->Parameter() >= 3 * tool->Step();
        }));
    // Paused, it ticks no more.
    tool->OnEventNotify(ZREventNotify(ZRProcCameraAnimation::PlayPauseButton, 0));
    const double t = tool->Parameter();
    zr::test::Settle(50);
    PumpMessages();
    EXPECT_DOUBLE_EQ(tool->Parameter(), t);
}

TEST_F(ProcCameraAnimationWxTest, SliderSetsTheSpeed)
{
    int speed = 80;
    ASSERT_TRUE(tool->SetValues(ZRProcCameraAnimation::SpeedSlider, &speed, PROC_INT));
    tool->OnEventNotify(ZREventNotify(ZRProcCameraAnimation::SpeedSlider, 0));
    EXPECT_EQ(tool->Speed(), 80);
    EXPECT_DOUBLE_EQ(tool->Step(), 81 * 0.00025);
}

TEST_F(ProcCameraAnimationWxTest, ExportStoresTheSpeedAndSendsTheCommand)
{
    tool->SetSpeed(65);
    tool->SetState(PROC_STATE_RUNNING);
    tool->OnEventNotify(ZREventNotify(ZRProcCameraAnimation::ExportButton, 0));
    int stored = -1;
    RegistryInfo().GetValue(ZRProcCameraAnimation::SettingsKey, "Speed", stored, -1, false);
    EXPECT_EQ(stored, 65);
    int exports = 0;
    for (unsigned c : frame->commands)
        exports += c == ZRProcCameraAnimation::ExportCommand;
    EXPECT_EQ(exports, 1);
    EXPECT_EQ(tool->PlaybackCamera(), nullptr);
    EXPECT_EQ(Text(ZRProcCameraAnimation::PlayPauseButton),
              Resource(ZRProcCameraAnimation::PlayText));
}
} // namespace
