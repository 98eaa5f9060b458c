// Scope: the main frame's command routing: extra targets in their order and once each, popup
// commands before every handler, and the gate of a running tool on command updates.
#include "CCmdUI.h"
#include "ProcTestFakes.h"
#include "UimsTestFixture.h"
#include "ZRBaseFrameWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr UINT kHandled = 40001;
constexpr UINT kUnhandled = 40002;
constexpr UINT kControlBar = 0xE810;

std::vector<std::string> g_calls;

// A target that handles kHandled when it is told to, and counts how often it is asked.
class Target : public CCmdTarget
{
public:
    explicit Target(std::string name, bool handles) : m_name(std::move(name)), m_handles(handles) {}
    int asked = 0;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override
    {
        ++asked;
        if (m_handles && nID == kHandled && nCode == CN_COMMAND && pHandlerInfo == nullptr)
        {
            g_calls.push_back(m_name);
            return TRUE;
        }
        return FALSE;
    }

private:
    std::string m_name;
    bool m_handles;
};

// The program's frame with a command, its update handler and a control-bar command.
class RoutedFrame : public ZRBaseFrameWnd
{
public:
    void OnHandled() { g_calls.push_back("frame"); }
    void OnUpdateHandled(CCmdUI* ui) { ui->Enable(TRUE); }
    void OnControlBar() {}
    void OnUpdateControlBar(CCmdUI* ui) { ui->Enable(FALSE); }

protected:
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RoutedFrame, ZRBaseFrameWnd)
ON_COMMAND(kHandled, &RoutedFrame::OnHandled)
ON_UPDATE_COMMAND_UI(kHandled, &RoutedFrame::OnUpdateHandled)
ON_COMMAND(kControlBar, &RoutedFrame::OnControlBar)
ON_UPDATE_COMMAND_UI(kControlBar, &RoutedFrame::OnUpdateControlBar)
END_MESSAGE_MAP()

class GateTool : public ZRProcBase
{
public:
    bool accept = false;
    bool GetMenuStatus(UINT) override { return accept; }
};

class ZRBaseFrameWndRoutingTest : public zr::test::UimsFixture
{
protected:
    void SetUp() override
    {
        UimsFixture::SetUp();
        g_calls.clear();
        app = std::make_unique<zr::test::TestApp>();
        ASSERT_TRUE(frame.CreateHandle());
        app->m_pMainWnd = &frame;
    }
    void TearDown() override
    {
        app->m_pMainWnd = nullptr;
        frame.DestroyWindow();
        app.reset();
        UimsFixture::TearDown();
    }

    BOOL Run(UINT id) { return frame.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }
    // The state an item of the command gets.
    CCmdUI Update(UINT id)
    {
        CCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(&frame, TRUE);
        return ui;
    }

    std::unique_ptr<zr::test::TestApp> app;
    RoutedFrame frame;
};

TEST_F(ZRBaseFrameWndRoutingTest, ExtraTargetsComeFirstInTheirOrderAndOnceEach)
{
    Target silent("silent", false);
    Target first("first", true);
    Target second("second", true);
    EXPECT_TRUE(frame.AddCmdTarget(&silent));
    EXPECT_TRUE(frame.AddCmdTarget(&first));
    EXPECT_TRUE(frame.AddCmdTarget(&second));
    EXPECT_FALSE(frame.AddCmdTarget(&silent));

    EXPECT_TRUE(Run(kHandled));
    EXPECT_EQ(g_calls, std::vector<std::string>{"first"});
    EXPECT_EQ(silent.asked, 1) << "added twice, asked once";
    EXPECT_EQ(second.asked, 0);

    EXPECT_TRUE(frame.RemoveCmdTarget(&first));
    EXPECT_FALSE(frame.RemoveCmdTarget(&first));
    EXPECT_TRUE(Run(kHandled));
    EXPECT_TRUE(frame.RemoveCmdTarget(&second));
    EXPECT_TRUE(Run(kHandled));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first", "second", "frame"}));
    frame.RemoveCmdTarget(&silent);
}

TEST_F(ZRBaseFrameWndRoutingTest, PopupCommandsAnswerBeforeEveryHandler)
{
    frame.PopupAddCommand(kHandled, false);
    frame.PopupAddCommand(kUnhandled, true);
    CCmdUI popupOff = Update(kHandled);
    EXPECT_FALSE(popupOff.m_bEnabled) << "the popup map, not the frame's update handler";
    EXPECT_TRUE(Update(kUnhandled).m_bEnabled) << "enabled without any handler";
    EXPECT_TRUE(Run(kHandled));
    EXPECT_TRUE(g_calls.empty()) << "the popup map answers the command itself";

    frame.PopupAddCommand(kHandled, true);
    EXPECT_TRUE(Update(kHandled).m_bEnabled) << "a second add replaces the flag";
    frame.PopupResetCommands();
    EXPECT_TRUE(Run(kHandled));
    EXPECT_EQ(g_calls, std::vector<std::string>{"frame"});
    EXPECT_FALSE(Update(kUnhandled).m_bEnabled) << "gone with the reset: no handler";
}

TEST_F(ZRBaseFrameWndRoutingTest, ARunningToolDisablesTheCommandsItRejects)
{
    EXPECT_TRUE(Update(kHandled).m_bEnabled) << "no tool runs";
    GateTool tool;
    tool.Create();
    ASSERT_EQ(app->GetProcManager().GetActiveProc(), &tool);

    EXPECT_FALSE(Update(kHandled).m_bEnabled);
    const CCmdUI bar = Update(kControlBar);
    EXPECT_FALSE(bar.m_bEnableChanged) << "control-bar ids keep their state";
    EXPECT_FALSE(Update(kUnhandled).m_bEnabled) << "no handler: disabled as ever";
    EXPECT_TRUE(Run(kHandled)) << "the gate is for updates only";

    tool.accept = true;
    EXPECT_TRUE(Update(kHandled).m_bEnabled);
    tool.Terminate();
}
} // namespace
