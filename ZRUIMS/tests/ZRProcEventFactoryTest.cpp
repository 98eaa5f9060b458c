// Scope: the event factories: keys, the view's mouse messages in client pixels, the right
// button as notification 66, the wheel in desktop pixels, moves over another view, and the
// perspective factory that takes input only while the active tool wants it.
#include "ProcTestFakes.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using zr::test::ProcFixture;
using zr::test::RecordingTool;
using zr::test::TestView;

MSG Msg(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return MSG{hwnd, message, wParam, lParam, 0, POINT{0, 0}};
}

class ZRProcEventFactoryTest : public ProcFixture
{
};

TEST_F(ZRProcEventFactoryTest, KeysCarryCodeRepeatCountAndFlags)
{
    ZRProcEventFactory factory;
    struct Case
    {
        UINT message;
        const std::type_info& kind;
    };
    const Case cases[] = {{WM_KEYDOWN, typeid(ZREventKeyDown)},
                          {WM_KEYUP, typeid(ZREventKeyUp)},
                          {WM_CHAR, typeid(ZREventChar)},
                          {WM_SYSKEYDOWN, typeid(ZREventSysKeyDown)},
                          {WM_SYSKEYUP, typeid(ZREventSysKeyUp)}};
    for (const Case& c : cases)
    {
        std::unique_ptr<ZREvent> e(
            factory.TranslateEvent(Msg(nullptr, c.message, 0x25, 0xE1480003)));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(typeid(*e), c.kind);
        // Every key kind has the same layout; read it through the key-down kind's fields.
        const auto& key = static_cast<const ZREventKeyDown&>(*e);
        EXPECT_EQ(key.m_nChar, 0x25u);
        EXPECT_EQ(key.m_nRepCnt, 3u);
        EXPECT_EQ(key.m_nFlags, 0xE148u);
    }
    EXPECT_EQ(factory.TranslateEvent(Msg(nullptr, WM_LBUTTONDOWN, 1, 0)), nullptr);
    EXPECT_EQ(factory.TranslateEvent(Msg(nullptr, WM_SYSCHAR, 0x41, 1)), nullptr);
}

TEST_F(ZRProcEventFactoryTest, ViewMouseMessages)
{
    TestView* view = AddView(ZRViewInfo::VIEW_PLAN, RECT{100, 100, 300, 200});
    ZRProcEventFactory& factory = *view->GetEventFactory();
    const HWND h = view->GetSafeHwnd();

    std::unique_ptr<ZREvent> down(
        factory.TranslateEvent(Msg(h, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(-5, 40))));
    ASSERT_NE(dynamic_cast<ZREventLBDown*>(down.get()), nullptr);
    const auto& lb = static_cast<ZREventLBDown&>(*down);
    EXPECT_EQ(lb.m_point.x, -5);
    EXPECT_EQ(lb.m_point.y, 40);
    EXPECT_EQ(lb.m_pViewInfo, view->ViewInfo());
    EXPECT_EQ(lb.m_nFlags, UINT(MK_LBUTTON | MK_SHIFT));

    std::unique_ptr<ZREvent> right(
        factory.TranslateEvent(Msg(h, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(3, 4))));
    auto* notify = dynamic_cast<ZREventNotify*>(right.get());
    ASSERT_NE(notify, nullptr);
    EXPECT_EQ(notify->m_nCode, 66u);
    EXPECT_EQ(notify->m_nValue, 0);
    for (UINT none :
         {UINT(WM_RBUTTONUP), UINT(WM_RBUTTONDBLCLK), UINT(WM_XBUTTONDOWN), UINT(WM_MOUSEHWHEEL)})
        EXPECT_EQ(factory.TranslateEvent(Msg(h, none, 0, 0)), nullptr) << none;

    const std::pair<UINT, const std::type_info*> kinds[] = {
        {WM_LBUTTONUP, &typeid(ZREventLBUp)},        {WM_LBUTTONDBLCLK, &typeid(ZREventLDblClk)},
        {WM_MBUTTONDOWN, &typeid(ZREventMBDown)},    {WM_MBUTTONUP, &typeid(ZREventMBUp)},
        {WM_MBUTTONDBLCLK, &typeid(ZREventMDblClk)}, {WM_MOUSEMOVE, &typeid(ZREventMouseMove)}};
    for (const auto& [message, kind] : kinds)
    {
        std::unique_ptr<ZREvent> e(factory.TranslateEvent(Msg(h, message, 0, MAKELPARAM(1, 2))));
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(typeid(*e), *kind);
    }

    // The wheel keeps the desktop position of the message.
    std::unique_ptr<ZREvent> wheel(factory.TranslateEvent(
        Msg(h, WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, WORD(short(-120))), MAKELPARAM(250, 150))));
    auto* w = dynamic_cast<ZREventMouseWheel*>(wheel.get());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->m_point.x, 250);
    EXPECT_EQ(w->m_point.y, 150);
    EXPECT_EQ(w->m_nFlags, UINT(MK_CONTROL));
    EXPECT_EQ(w->m_zDelta, -120);
}

TEST_F(ZRProcEventFactoryTest, MoveOverASecondViewArrivesInTheToolsViewCoordinates)
{
    TestView* first = AddView(ZRViewInfo::VIEW_PLAN, RECT{100, 100, 300, 200});
    TestView* second = AddView(ZRViewInfo::VIEW_FRONT, RECT{100, 220, 300, 320});
    RecordingTool tool;
    tool.TakeView(first->ViewInfo());
    tool.Create();

    std::unique_ptr<ZREvent> e(second->GetEventFactory()->TranslateEvent(
        Msg(second->GetSafeHwnd(), WM_MOUSEMOVE, 0, MAKELPARAM(10, 5))));
    auto* move = dynamic_cast<ZREventMouseMove*>(e.get());
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->m_point.x, 10);
    EXPECT_EQ(move->m_point.y, 125);
    // The view info stays the one of the view the mouse is over.
    EXPECT_EQ(move->m_pViewInfo, second->ViewInfo());
    tool.Terminate();
}

// Accepts command 3610 when told to.
struct NavigatingTool : ZRProcBase
{
    bool navigate = false;
    bool GetMenuStatus(UINT command) override
    {
        return command == 3610 ? navigate : ZRProcBase::GetMenuStatus(command);
    }
};

TEST_F(ZRProcEventFactoryTest, PerspectiveFactoryClicksOnlyWhileTheToolAccepts3610)
{
    TestView* persp = AddView(ZRViewInfo::VIEW_PERSP, RECT{0, 0, 200, 100});
    ZRProcEventFactory* factory = persp->GetEventFactory();
    ASSERT_NE(dynamic_cast<ZRProcPerspViewEventFactory*>(factory), nullptr);
    const HWND h = persp->GetSafeHwnd();
    const MSG click = Msg(h, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    const MSG key = Msg(h, WM_KEYDOWN, 0x41, 1);
    const MSG wheel = Msg(h, WM_MOUSEWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(5, 5));

    // No tool: only the wheel.
    EXPECT_EQ(factory->TranslateEvent(click), nullptr);
    EXPECT_EQ(factory->TranslateEvent(key), nullptr);
    EXPECT_NE(std::unique_ptr<ZREvent>(factory->TranslateEvent(wheel)), nullptr);

    NavigatingTool tool;
    tool.Create();
    EXPECT_EQ(factory->TranslateEvent(click), nullptr);
    EXPECT_NE(std::unique_ptr<ZREvent>(factory->TranslateEvent(wheel)), nullptr);
    tool.navigate = true;
    EXPECT_NE(dynamic_cast<ZREventLBDown*>(
                  std::unique_ptr<ZREvent>(factory->TranslateEvent(click)).get()),
              nullptr);
    EXPECT_NE(
        dynamic_cast<ZREventKeyDown*>(std::unique_ptr<ZREvent>(factory->TranslateEvent(key)).get()),
        nullptr);
    std::unique_ptr<ZREvent> right(factory->TranslateEvent(Msg(h, WM_RBUTTONDOWN, 0, 0)));
    ASSERT_NE(dynamic_cast<ZREventNotify*>(right.get()), nullptr);
    EXPECT_EQ(static_cast<ZREventNotify&>(*right).m_nCode, 66u);
    tool.Terminate();
}
} // namespace
