// Scope: tool input on wx under Xvfb: clicks, the wheel and keys given to two view windows
// become the same messages and events as the same messages scripted through the scripted
// source; modal waits nest on wx's loop and a quit ends every loop.
#include "CFrameWnd.h"
#include "ProcTestFakes.h"
#include "WxInput.h"
#include "WxTestEnvironment.h"
#include "WxWindowLink.h"

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/window.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
const auto* const g_wxEnvironment =
    ::testing::AddGlobalTestEnvironment(new zr::test::WxTestEnvironment);

using zr::test::TestApp;
using zr::test::TestView;

// Writes every event down with its fields, naming views by their index.
class DescribingTool : public ZRProcBase
{
public:
    std::vector<std::string> events;
    std::vector<ZRViewInfo*> views;
    bool stopOnChar = false;

    std::string View(ZRViewInfo* vi) const
    {
        for (size_t i = 0; i < views.size(); ++i)
        {
            if (views[i] == vi)
                return "v" + std::to_string(i + 1);
        }
        return vi == nullptr ? "none" : "other";
    }
    bool Mouse(const char* kind, const CPoint& p, ZRViewInfo* vi, UINT flags)
    {
        std::ostringstream s;
        s << kind << ' ' << View(vi) << ' ' << p.x << ',' << p.y << " mk" << flags;
        events.push_back(s.str());
        return true;
    }
    bool Key(const char* kind, UINT ch, UINT rep, UINT flags)
    {
        std::ostringstream s;
        s << kind << ' ' << ch << " x" << rep << " f" << flags;
        events.push_back(s.str());
        return true;
    }
    bool OnEventLBDown(const ZREventLBDown& e) override
    {
        ZRProcBase::OnEventLBDown(e);
        return Mouse("lbdown", e.m_point, e.m_pViewInfo, e.m_nFlags);
    }
    bool OnEventLBUp(const ZREventLBUp& e) override
    {
        ZRProcBase::OnEventLBUp(e);
        return Mouse("lbup", e.m_point, e.m_pViewInfo, e.m_nFlags);
    }
    bool OnEventMouseMove(const ZREventMouseMove& e) override
    {
        return Mouse("move", e.m_point, e.m_pViewInfo, e.m_nFlags);
    }
    bool OnEventMouseWheel(const ZREventMouseWheel& e) override
    {
        Mouse("wheel", e.m_point, e.m_pViewInfo, e.m_nFlags);
        events.back() += " z" + std::to_string(e.m_zDelta);
        return true;
    }
    bool OnEventNotify(const ZREventNotify& e) override
    {
        events.push_back("notify " + std::to_string(e.m_nCode) + " " + std::to_string(e.m_nValue));
        return true;
    }
    bool OnEventKeyDown(const ZREventKeyDown& e) override
    {
        return Key("keydown", e.m_nChar, e.m_nRepCnt, e.m_nFlags);
    }
    bool OnEventKeyUp(const ZREventKeyUp& e) override
    {
        return Key("keyup", e.m_nChar, e.m_nRepCnt, e.m_nFlags);
    }
    bool OnEventChar(const ZREventChar& e) override
    {
        Key("char", e.m_nChar, e.m_nRepCnt, e.m_nFlags);
        if (stopOnChar)
            Return();
        return true;
    }
};

class ZRProcManagerWxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZRDisplayInterface::m_bHardwareAcceleration = false;
        ASSERT_TRUE(zr::WxInput::Install());
        app = std::make_unique<TestApp>();
        frame = std::make_unique<CFrameWnd>();
        frame->Create("Tool input");
        frame->m_pWxWindow->SetClientSize(300, 300);
        app->m_pMainWnd = frame.get();
        for (int i = 0; i < 2; ++i)
        {
            views.push_back(
                std::make_unique<TestView>(ZRViewInfo::VIEW_PLAN, ZRRect(0, 0, 300, 150)));
            views.back()->Make(frame.get(), nullptr);
        }
        frame->m_pWxWindow->Show();
        frame->m_pWxWindow->Raise();
        zr::test::Settle(400);
        tool = std::make_unique<DescribingTool>();
        for (const auto& view : views)
            tool->views.push_back(view->ViewInfo());
    }

    void TearDown() override
    {
        app->GetProcManager().HookToolkitInput(false);
        if (tool->IsActive())
            tool->Terminate();
        tool.reset();
        views.clear();
        app->m_pMainWnd = nullptr;
        frame->DestroyWindow();
        frame.reset();
        app.reset();
        zr::WxInput::Uninstall();
        zr::test::Settle(50);
        ZRDisplayInterface::m_bHardwareAcceleration = true;
    }

    wxWindow* Wx(int index) const { return views[size_t(index)]->m_pWxWindow; }

    std::unique_ptr<TestApp> app;
    std::unique_ptr<CFrameWnd> frame;
    std::vector<std::unique_ptr<TestView>> views;
    std::unique_ptr<DescribingTool> tool;
};

TEST_F(ZRProcManagerWxTest, SimulatedInputMatchesTheSameScript)
{
    ZRProcManager& manager = app->GetProcManager();
    std::vector<MSG> seen;
    manager.HookToolkitInput(true);
    // Records the messages as the filter makes them, then runs the manager's steps.
    zr::InputBackend::SetMessageHook(
        [&](MSG& msg)
        {
            if (msg.message != WM_MOUSEMOVE)
                seen.push_back(msg);
            return manager.PreDispatch(msg);
        });
    tool->Create();

    wxUIActionSimulator sim;
    const wxPoint click = Wx(0)->ClientToScreen(wxPoint(10, 20));
    ASSERT_TRUE(sim.MouseMove(click));
    zr::test::Settle(150);
    ASSERT_TRUE(sim.MouseClick());
    zr::test::Settle(150);
    const wxPoint right = Wx(1)->ClientToScreen(wxPoint(30, 15));
    sim.MouseMove(right);
    zr::test::Settle(150);
    sim.MouseDown(wxMOUSE_BTN_RIGHT);
    sim.MouseUp(wxMOUSE_BTN_RIGHT);
    zr::test::Settle(150);
    // The simulator has no wheel: the wheel event of the first view, while the mouse is over
    // the second, takes the road of a real one.
    wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
    wheel.SetEventObject(Wx(0));
    wheel.SetPosition(Wx(0)->ScreenToClient(right));
    wheel.m_wheelRotation = -120;
    wheel.m_wheelDelta = 120;
    wheel.m_wheelAxis = wxMOUSE_WHEEL_VERTICAL;
    Wx(0)->GetEventHandler()->ProcessEvent(wheel);
    Wx(0)->SetFocus();
    zr::test::Settle(150);
    sim.Char('a');
    zr::test::Settle(200);
    manager.HookToolkitInput(false);

    // The messages in Win32 form.
    const HWND h1 = views[0]->GetSafeHwnd();
    const HWND h2 = views[1]->GetSafeHwnd();
    auto find = [&](UINT message) -> const MSG*
    {
        for (const MSG& m : seen)
        {
            if (m.message == message)
                return &m;
        }
        return nullptr;
    };
    const MSG* down = find(WM_LBUTTONDOWN);
    ASSERT_NE(down, nullptr);
    EXPECT_EQ(down->hwnd, h1);
    EXPECT_EQ(down->wParam, WPARAM(MK_LBUTTON));
    EXPECT_EQ(down->lParam, MAKELPARAM(10, 20));
    const MSG* up = find(WM_LBUTTONUP);
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->wParam, WPARAM(0));
    const MSG* rdown = find(WM_RBUTTONDOWN);
    ASSERT_NE(rdown, nullptr);
    EXPECT_EQ(rdown->hwnd, h2);
    EXPECT_EQ(rdown->lParam, MAKELPARAM(30, 15));
    const MSG* w = find(WM_MOUSEWHEEL);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(short(HIWORD(w->wParam)), -120);
    EXPECT_EQ(w->lParam, MAKELPARAM(right.x, right.y));
    const MSG* key = find(WM_KEYDOWN);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->hwnd, h1);
    EXPECT_EQ(key->wParam, WPARAM('A'));
    EXPECT_EQ(LOWORD(key->lParam), 1);
    const MSG* ch = find(WM_CHAR);
    ASSERT_NE(ch, nullptr);
    EXPECT_EQ(ch->wParam, WPARAM('a'));
    const MSG* keyUp = find(WM_KEYUP);
    ASSERT_NE(keyUp, nullptr);
    EXPECT_NE(HIWORD(keyUp->lParam) & KF_UP, 0);

    // The events, in order.
    const std::vector<std::string> viaWx = tool->events;
    std::vector<std::string> expected = {"lbdown v1 10,20 mk1", "lbup v1 10,20 mk0", "notify 66 0",
                                         "wheel v2 " + std::to_string(right.x) + "," +
                                             std::to_string(right.y) + " mk0 z-120"};
    std::vector<std::string> clicks;
    for (const std::string& e : viaWx)
    {
        if (e.rfind("move", 0) != 0 && e.rfind("key", 0) != 0 && e.rfind("char", 0) != 0)
            clicks.push_back(e);
    }
    EXPECT_EQ(clicks, expected);

    // The same messages through the scripted source and input give the same events.
    tool->events.clear();
    auto source = std::make_shared<zr::ScriptedMessageSource>(std::chrono::milliseconds(2000));
    zr::MessageQueue::Current()->SetSource(source);
    auto input = std::make_shared<zr::ScriptedInput>();
    for (int i = 0; i < 2; ++i)
    {
        const wxPoint o = Wx(i)->ClientToScreen(wxPoint(0, 0));
        const wxSize s = Wx(i)->GetClientSize();
        input->Place(views[size_t(i)]->GetSafeHwnd(), RECT{o.x, o.y, o.x + s.x, o.y + s.y},
                     frame->GetSafeHwnd());
    }
    zr::InputBackend::Install(input);
    MSG stale;
    while (PeekMessage(&stale, nullptr, 0, 0, PM_REMOVE))
    {
    }
    uint64_t t = source->Now();
    for (const MSG& m : seen)
        source->Script(++t, m.hwnd, m.message, m.wParam, m.lParam);
    for (size_t i = 0; i < seen.size(); ++i)
        ASSERT_TRUE(manager.PumpMessage());
    zr::InputBackend::Install(nullptr);
    ASSERT_TRUE(zr::WxMessageSource::Install());
    ASSERT_TRUE(zr::WxInput::Install());
    std::vector<std::string> withoutMoves;
    for (const std::string& e : viaWx)
    {
        if (e.rfind("move", 0) != 0)
            withoutMoves.push_back(e);
    }
    EXPECT_EQ(tool->events, withoutMoves);
}

// Stops a wait that nothing else would end.
class Watchdog : public wxTimer
{
public:
    Watchdog() { StartOnce(5000); }
    void Notify() override { PostQuitMessage(-1); }
};

// Runs an action once, from wx's loop, after a delay (the waits run wx's loop through its
// event sources, so timers fire there).
class Later : public wxTimer
{
public:
    Later(int milliseconds, std::function<void()> action) : m_action(std::move(action))
    {
        StartOnce(milliseconds);
    }
    void Notify() override { m_action(); }

private:
    std::function<void()> m_action;
};

TEST_F(ZRProcManagerWxTest, ModalWaitsNestOnWxAndAQuitEndsThemAll)
{
    ZRProcManager& manager = app->GetProcManager();
    manager.HookToolkitInput(true);
    Watchdog watchdog;
    // A key in the outer wait starts an inner modal tool; a quit during the inner wait ends
    // both, and the application's own loop sees the quit as well.
    struct Outer : DescribingTool
    {
        DescribingTool inner;
        bool OnEventKeyDown(const ZREventKeyDown& e) override
        {
            DescribingTool::OnEventKeyDown(e);
            if (e.m_nChar == 'N')
            {
                Later quit(50, [] { PostQuitMessage(3); });
                inner.Execute();
            }
            return true;
        }
    } outer;
    Wx(0)->SetFocus();
    zr::test::Settle(100);
    Later press(50,
                []
                {
                    wxUIActionSimulator sim;
                    sim.Char('n');
                });
    EXPECT_FALSE(outer.Execute());
    ASSERT_FALSE(outer.events.empty());
    EXPECT_EQ(outer.events.front().rfind("keydown 78 x1", 0), 0u) << outer.events.front();
    EXPECT_EQ(outer.inner.GetState(), PROC_STATE_CANCELLED);
    EXPECT_EQ(outer.GetState(), PROC_STATE_CANCELLED);
    EXPECT_EQ(app->Run(), 3);
    manager.HookToolkitInput(false);
}
} // namespace
