// Scope: command routing through message maps (commands, id ranges, declining handlers,
// handler-exists queries), command-state queries with CCmdUI::DoUpdate, WM_COMMAND of a
// window reaching targets beyond its own map, and the idle pass's message to the main window.
#include "CCmdUI.h"
#include "CWinThread.h"
#include "InputApi.h"
#include "MsgTestSupport.h"

#include <string>
#include <vector>

namespace
{
std::vector<std::string> g_ran;

class CommandTarget : public CCmdTarget
{
public:
    BOOL m_bTake = TRUE;

    void OnTen() { g_ran.push_back("ten"); }
    void OnRange(UINT id) { g_ran.push_back("range " + std::to_string(id)); }
    BOOL OnMaybe(UINT id)
    {
        g_ran.push_back("maybe " + std::to_string(id));
        return m_bTake;
    }
    void OnUpdateTen(CCmdUI* ui) { ui->SetCheck(1); }
    void OnUpdatePassOn(CCmdUI* ui)
    {
        ui->Enable(FALSE);
        ui->ContinueRouting();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CommandTarget, CCmdTarget)
ON_COMMAND(10, &CommandTarget::OnTen)
ON_COMMAND_RANGE(20, 29, &CommandTarget::OnRange)
ON_COMMAND_EX(30, &CommandTarget::OnMaybe)
ON_UPDATE_COMMAND_UI(10, &CommandTarget::OnUpdateTen)
ON_UPDATE_COMMAND_UI_RANGE(40, 41, &CommandTarget::OnUpdatePassOn)
END_MESSAGE_MAP()

TEST(CmdRouting, CommandsFindTheirEntryByCodeAndIdRange)
{
    CommandTarget target;
    g_ran.clear();
    EXPECT_TRUE(target.OnCmdMsg(10, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(target.OnCmdMsg(29, CN_COMMAND, nullptr, nullptr));
    EXPECT_FALSE(target.OnCmdMsg(30 + 1, CN_COMMAND, nullptr, nullptr));
    // Another notification code of the same id has no handler.
    EXPECT_FALSE(target.OnCmdMsg(10, 5, nullptr, nullptr));
    EXPECT_TRUE(target.OnCmdMsg(30, CN_COMMAND, nullptr, nullptr));
    target.m_bTake = FALSE;
    EXPECT_FALSE(target.OnCmdMsg(30, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(g_ran, (std::vector<std::string>{"ten", "range 29", "maybe 30", "maybe 30"}));
}

TEST(CmdRouting, AHandlerQueryRunsNothingAndNamesTheTarget)
{
    CommandTarget target;
    g_ran.clear();
    AFX_CMDHANDLERINFO info;
    EXPECT_TRUE(target.OnCmdMsg(25, CN_COMMAND, nullptr, &info));
    EXPECT_EQ(info.pTarget, &target);
    ASSERT_NE(info.pEntry, nullptr);
    EXPECT_EQ(info.pEntry->nID, 20u);
    // An update handler is no command handler, and the other way round.
    EXPECT_FALSE(target.OnCmdMsg(40, CN_COMMAND, nullptr, &info));
    EXPECT_FALSE(target.OnCmdMsg(25, CN_UPDATE_COMMAND_UI, nullptr, &info));
    EXPECT_TRUE(g_ran.empty());
}

TEST(CmdRouting, DoUpdateTakesTheHandlersStateOrWhetherTheCommandHasAHandler)
{
    CommandTarget target;
    struct Case
    {
        UINT id;
        BOOL disableIfNoHandler;
        BOOL handled;
        BOOL enableChanged;
        BOOL enabled;
        int check;
    };
    const Case cases[] = {
        {10, TRUE, TRUE, FALSE, TRUE, 1},   // update handler: its state, the enabling untouched
        {21, TRUE, FALSE, TRUE, TRUE, 0},   // only a command handler: enabled
        {99, TRUE, FALSE, TRUE, FALSE, 0},  // no handler anywhere: disabled
        {99, FALSE, FALSE, FALSE, TRUE, 0}, // ... unless the caller keeps such items
        // The update handler disabled and passed on: not handled, but its state stays.
        {40, TRUE, FALSE, TRUE, FALSE, 0},
    };
    for (const Case& c : cases)
    {
        CCmdUI ui;
        ui.m_nID = c.id;
        EXPECT_EQ(ui.DoUpdate(&target, c.disableIfNoHandler), c.handled) << c.id;
        EXPECT_EQ(ui.m_bEnableChanged, c.enableChanged) << c.id;
        EXPECT_EQ(ui.m_bEnabled, c.enabled) << c.id;
        EXPECT_EQ(ui.m_nCheck, c.check) << c.id;
    }
    CCmdUI nowhere;
    EXPECT_FALSE(nowhere.DoUpdate(nullptr, TRUE));
}

// A window whose routing goes on to another target after its own map.
class ForwardingWnd : public CWnd
{
public:
    CCmdTarget* m_pNext = nullptr;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pInfo) override
    {
        return CWnd::OnCmdMsg(nID, nCode, pExtra, pInfo) ||
               (m_pNext != nullptr && m_pNext->OnCmdMsg(nID, nCode, pExtra, pInfo));
    }
};

class CmdRoutingWindowTest : public msgtest::ScriptedQueueTest
{
};

TEST_F(CmdRoutingWindowTest, WmCommandTravelsTheWindowsRouting)
{
    CommandTarget next;
    ForwardingWnd wnd;
    wnd.m_pNext = &next;
    ASSERT_TRUE(wnd.CreateHandle());
    g_ran.clear();
    EXPECT_EQ(wnd.SendMessage(WM_COMMAND, MAKEWPARAM(22, 0)), 0);
    // An accelerator's command is a command; a control's notification is not.
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(10, 1), 0);
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(10, 1), LPARAM(wnd.GetSafeHwnd()));
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(10, 3));
    EXPECT_EQ(g_ran, (std::vector<std::string>{"range 22", "ten"}));
}

// The thread object whose idle round the test drives.
class IdleThread : public CWinThread
{
};

TEST_F(CmdRoutingWindowTest, TheFirstIdleRoundAsksTheMainWindowToUpdateItsItems)
{
    msgtest::RecordingWnd main;
    ASSERT_TRUE(main.CreateHandle());
    IdleThread thread;
    thread.m_pMainWnd = &main;
    thread.OnIdle(0);
    thread.OnIdle(1);
    EXPECT_EQ(main.Messages(), std::vector<UINT>{WM_IDLEUPDATECMDUI});
}
} // namespace
