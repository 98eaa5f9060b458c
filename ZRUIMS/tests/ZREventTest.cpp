// Scope: the events: counted references, copies of every kind, routing to the tools'
// handlers, numeric keys and entered points.
#include "ProcTestFakes.h"
#include "ZREvent.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>

namespace
{
using zr::test::ProcFixture;
using zr::test::TestViewInfo;

// Counts deletions, to see which release deletes the event.
struct CountedNotify : ZREventNotify
{
    explicit CountedNotify(int* deleted) : ZREventNotify(5, 6), m_deleted(deleted) {}
    ~CountedNotify() override { ++*m_deleted; }
    int* m_deleted;
};

TEST(ZREventTest, SecondReleaseDeletesTheEventTheFirstDoesNot)
{
    int deleted = 0;
    auto* event = new CountedNotify(&deleted);
    EXPECT_EQ(event->m_nRefCount, 0);
    auto first = std::make_unique<rZREvent>(event);
    {
        rZREvent second(*first);
        EXPECT_EQ(event->m_nRefCount, 2);
        first.reset();
        EXPECT_EQ(deleted, 0);
        EXPECT_EQ(event->m_nRefCount, 1);
        EXPECT_TRUE(second == event);
    }
    EXPECT_EQ(deleted, 1);
}

TEST(ZREventTest, AssigningTheHeldEventKeepsItsCount)
{
    int deleted = 0;
    auto* event = new CountedNotify(&deleted);
    rZREvent r(event);
    r = event;
    EXPECT_EQ(event->m_nRefCount, 1);
    rZREvent other(r);
    r = other;
    EXPECT_EQ(event->m_nRefCount, 2);
    r = static_cast<ZREvent*>(nullptr);
    other = r;
    EXPECT_TRUE(other.IsNull());
    EXPECT_EQ(deleted, 1);
}

// A tool that names the handler each event reaches.
struct HandlerNames : ZRProcBase
{
    std::string last;
    bool Got(const char* name)
    {
        last = name;
        return true;
    }
    bool OnEvent(const ZREvent&) override { return Got("OnEvent"); }
    bool OnEventExit(const ZREventExit&) override { return Got("Exit"); }
    bool OnEventKeyDown(const ZREventKeyDown&) override { return Got("KeyDown"); }
    bool OnEventKeyUp(const ZREventKeyUp&) override { return Got("KeyUp"); }
    bool OnEventSysKeyDown(const ZREventSysKeyDown&) override { return Got("SysKeyDown"); }
    bool OnEventSysKeyUp(const ZREventSysKeyUp&) override { return Got("SysKeyUp"); }
    bool OnEventChar(const ZREventChar&) override { return Got("Char"); }
    bool OnEventLBDown(const ZREventLBDown&) override { return Got("LBDown"); }
    bool OnEventLBUp(const ZREventLBUp&) override { return Got("LBUp"); }
    bool OnEventMBDown(const ZREventMBDown&) override { return Got("MBDown"); }
    bool OnEventMBUp(const ZREventMBUp&) override { return Got("MBUp"); }
    bool OnEventLDblClk(const ZREventLDblClk&) override { return Got("LDblClk"); }
    bool OnEventMDblClk(const ZREventMDblClk&) override { return Got("MDblClk"); }
    bool OnEventMouseWheel(const ZREventMouseWheel&) override { return Got("MouseWheel"); }
    bool OnEventNotify(const ZREventNotify&) override { return Got("Notify"); }
    bool OnEventActivate(const ZREventActivate&) override { return Got("Activate"); }
    bool OnEventDraw(const ZREventDraw&) override { return Got("Draw"); }
    bool OnEventPoint(const ZREventPoint&) override { return Got("Point"); }
    bool OnEventMouseMove(const ZREventMouseMove&) override { return Got("MouseMove"); }
};

class ZREventKindsTest : public ProcFixture
{
};

// Every kind: a copy of the same kind, count 0, equal fields; routing reaches its own handler.
TEST_F(ZREventKindsTest, DuplicateAndRouteOfEveryKind)
{
    auto* vi = reinterpret_cast<ZRViewInfo*>(0x1000);
    const CPoint p(-3, 7);
    std::vector<std::pair<std::unique_ptr<ZREvent>, std::string>> events;
    events.emplace_back(std::make_unique<ZREventExit>(), "Exit");
    events.emplace_back(std::make_unique<ZREventKeyDown>(0x41, 2, 0x1E), "KeyDown");
    events.emplace_back(std::make_unique<ZREventKeyUp>(0x42, 1, 0xC01E), "KeyUp");
    events.emplace_back(std::make_unique<ZREventSysKeyDown>(0x43, 1, 0x2000), "SysKeyDown");
    events.emplace_back(std::make_unique<ZREventSysKeyUp>(0x44, 1, 0xE000), "SysKeyUp");
    events.emplace_back(std::make_unique<ZREventChar>(0x61, 3, 0x1E), "Char");
    events.emplace_back(std::make_unique<ZREventLBDown>(p, vi, 1), "LBDown");
    events.emplace_back(std::make_unique<ZREventLBUp>(p, vi, 0), "LBUp");
    events.emplace_back(std::make_unique<ZREventMBDown>(p, vi, 0x10), "MBDown");
    events.emplace_back(std::make_unique<ZREventMBUp>(p, vi, 0), "MBUp");
    events.emplace_back(std::make_unique<ZREventLDblClk>(p, vi, 1), "LDblClk");
    events.emplace_back(std::make_unique<ZREventMDblClk>(p, vi, 0x10), "MDblClk");
    events.emplace_back(std::make_unique<ZREventMouseMove>(p, vi, 8), "MouseMove");
    events.emplace_back(std::make_unique<ZREventMouseWheel>(p, vi, 4, short(-240)), "MouseWheel");
    events.emplace_back(std::make_unique<ZREventNotify>(66, -1), "Notify");
    events.emplace_back(std::make_unique<ZREventActivate>(vi), "Activate");
    events.emplace_back(std::make_unique<ZREventDraw>(vi), "Draw");
    events.emplace_back(
        std::make_unique<ZREventPoint>(ZRPoint2D(1, 2), ZRPoint2D(3, 4), ZRPoint3D(5, 6, 7)),
        "Point");
    ASSERT_EQ(events.size(), 18u);

    HandlerNames tool;
    for (auto& [event, handler] : events)
    {
        SCOPED_TRACE(handler);
        event->m_nRefCount = 3;
        std::unique_ptr<ZREvent> copy(event->Duplicate());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(typeid(*copy), typeid(*event));
        EXPECT_EQ(copy->m_nRefCount, 0);
        EXPECT_TRUE(copy->Route(&tool));
        EXPECT_EQ(tool.last, handler);
        EXPECT_FALSE(copy->Route(nullptr));
        EXPECT_TRUE(event->ZREvent::Route(&tool));
        EXPECT_EQ(tool.last, "OnEvent");
    }
    std::unique_ptr<ZREvent> keyCopy(events[1].first->Duplicate());
    const auto& key = static_cast<ZREventKeyDown&>(*keyCopy);
    EXPECT_EQ(key.m_nChar, 0x41u);
    EXPECT_EQ(key.m_nRepCnt, 2u);
    EXPECT_EQ(key.m_nFlags, 0x1Eu);
    std::unique_ptr<ZREvent> wheelCopy(events[13].first->Duplicate());
    const auto& wheel = static_cast<ZREventMouseWheel&>(*wheelCopy);
    EXPECT_EQ(wheel.m_point.x, -3);
    EXPECT_EQ(wheel.m_point.y, 7);
    EXPECT_EQ(wheel.m_pViewInfo, vi);
    EXPECT_EQ(wheel.m_nFlags, 4u);
    EXPECT_EQ(wheel.m_zDelta, -240);
    std::unique_ptr<ZREvent> pointCopy(events[17].first->Duplicate());
    const auto& point = static_cast<ZREventPoint&>(*pointCopy);
    EXPECT_EQ(point.m_ptScreen.x, 1.0);
    EXPECT_EQ(point.m_ptView.y, 4.0);
    EXPECT_EQ(point.m_ptWorld.z, 7.0);
    EXPECT_EQ(point.m_pViewInfo, nullptr);
}

TEST_F(ZREventKindsTest, AssignmentCopiesFieldsAndCount)
{
    ZREventNotify a(1, 2);
    a.m_nRefCount = 4;
    ZREventNotify b(7, 8);
    b = a;
    EXPECT_EQ(b.m_nCode, 1u);
    EXPECT_EQ(b.m_nValue, 2);
    EXPECT_EQ(b.m_nRefCount, 4);
    ZREventNotify c(a);
    EXPECT_EQ(c.m_nRefCount, 0);
}

TEST(ZREventTest, NumericKeysAreTheMainKeyboardsDigitsAndSeparators)
{
    for (UINT code = 0; code < 0x100; ++code)
    {
        const bool numeric =
            (code >= 0x30 && code <= 0x39) || code == 0x2C || code == 0x2E || code == 0x6E;
        EXPECT_EQ(ZREventKeyDown(code, 1, 0).IsNumeric(), numeric) << code;
    }
    EXPECT_FALSE(ZREventKeyDown(0x41, 1, 0).IsNumeric());
    EXPECT_FALSE(ZREventKeyDown(0x60, 1, 0).IsNumeric());
    EXPECT_FALSE(ZREventKeyDown(0x69, 1, 0).IsNumeric());
}

TEST_F(ZREventKindsTest, PointFromAViewPointMatchesThePointFromItsWorldPoint)
{
    CWnd wnd;
    TestViewInfo vi(&wnd, ZRViewInfo::VIEW_PLAN, ZRRect(0, 0, 200, 100), ZRRect(0, 0, 2000, 1000));
    const ZREventPoint fromView(ZRPoint2D(500, 250), &vi);
    EXPECT_EQ(fromView.m_pViewInfo, &vi);
    // A quarter of the view area lies a quarter into the pixel area.
    EXPECT_NEAR(fromView.m_ptScreen.x, 50.0, 1e-9);
    const ZREventPoint fromWorld(fromView.m_ptWorld, &vi);
    EXPECT_NEAR(fromWorld.m_ptView.x, 500.0, 1e-6);
    EXPECT_NEAR(fromWorld.m_ptView.y, 250.0, 1e-6);
    EXPECT_NEAR(fromWorld.m_ptScreen.x, fromView.m_ptScreen.x, 1e-6);
    EXPECT_NEAR(fromWorld.m_ptScreen.y, fromView.m_ptScreen.y, 1e-6);
}
} // namespace
