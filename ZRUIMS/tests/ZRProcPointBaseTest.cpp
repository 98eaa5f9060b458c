// Scope: the point-sequence tool base driven by scripted window messages into windowless views:
// fixed and open-ended runs (confirm on the last release, OK, right button, Escape), refused
// repetitions, typed points by arrow keys, the key tips during a run, the indexed accessors,
// the tool's own snap points, prompts, point events and the commands left enabled.
#include "PointToolFixture.h"

#include "CException.h"
#include "CString.h"
#include "RegistryInfo.h"
#include "SettingsStore.h"
#include "ZRDisplayInterface.h"
#include "ZRProcPointBase.h"
#include "ZRSnapManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace
{
using zr::test::TestView;

struct PointTool : ZRProcPointBase
{
    explicit PointTool(int limit) : ZRProcPointBase(limit) {}
    using ZRProcPointBase::m_ptCurView;
};

using PointBaseTest = zr::test::PointToolFixture;

TEST_F(PointBaseTest, TwoPointsEndOnTheReleaseOfTheSecondAndTheDragMovesIt)
{
    time = source->Now();
    ScriptClick(plan, 10, 10);
    Script(plan, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 20));
    Script(plan, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(70, 30));
    Script(plan, WM_LBUTTONUP, 0, MAKELPARAM(70, 30));
    PointTool tool(2);
    EXPECT_TRUE(tool.Execute());
    EXPECT_EQ(tool.GetState(), PROC_STATE_CONFIRMED);
    ASSERT_EQ(tool.Count(), 2);
    EXPECT_EQ(tool.CountRemaining(), 0);
    EXPECT_EQ(tool.GetPointsView(0), ViewOf(10, 10));
    EXPECT_EQ(tool.GetPointsView(1), ViewOf(70, 30));
    EXPECT_EQ(tool.GetPointsScreen(1), ZRPoint2D(70, 30));
    EXPECT_EQ(tool.GetPointsWorld(1), ZRPoint3D(700, 700, 0));
    EXPECT_EQ(Manager().GetActiveProc(), nullptr);
}

TEST_F(PointBaseTest, OpenEndedRunsEndOnlyByOkTheRightButtonOrEscape)
{
    struct Case
    {
        const char* ending;
        bool result;
        int count;
    };
    for (const Case& c : {Case{"ok", true, 3}, Case{"right", true, 3}, Case{"escape", false, 0}})
    {
        SCOPED_TRACE(c.ending);
        time = source->Now();
        ScriptClick(plan, 10, 10);
        ScriptClick(plan, 20, 10);
        ScriptClick(plan, 30, 10);
        int remaining = -5;
        PointTool tool(-1);
        ScriptEvent(plan,
                    [&]
                    {
                        remaining = tool.CountRemaining();
                        return new ZREventNotify(65, 0);
                    });
        if (std::string(c.ending) == "ok")
            ScriptEvent(plan, [] { return new ZREventNotify(1, 0); });
        else if (std::string(c.ending) == "right")
            Script(plan, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(40, 10));
        else
            Script(plan, WM_CHAR, 27, 1);
        EXPECT_EQ(tool.Execute(), c.result);
        EXPECT_EQ(remaining, 1);
        EXPECT_EQ(tool.Count(), c.count);
        EXPECT_EQ(tool.GetPointsView() == nullptr, c.count == 0);
        ResetScript();
    }
}

TEST_F(PointBaseTest, LimitZeroTakesNothingAndARepeatedPressIsRefusedUnlessAllowed)
{
    PointTool none(0);
    none.Create();
    Click(plan, 10, 10);
    EXPECT_EQ(none.Count(), 0);
    EXPECT_FALSE(none.AddActivePoint());
    none.Terminate();

    for (bool allow : {false, true})
    {
        PointTool tool(-1);
        tool.SetAllowDuplicatePnts(allow);
        tool.Create();
        const int prompts = frame->PromptRequests();
        Click(plan, 10, 10);
        EXPECT_EQ(tool.Count(), 1);
        Send(plan, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
        EXPECT_EQ(tool.Count(), allow ? 2 : 1) << allow;
        // Taken or not, the status line is asked for the next prompt.
        EXPECT_EQ(frame->PromptRequests(), prompts + 2);
        Send(plan, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
        tool.Terminate();
    }
}

TEST_F(PointBaseTest, PointsThatDifferInHeightOnlyAreTwoPoints)
{
    // As a front view gives them: the same x and y in the world, another height.
    PointTool tool(-1);
    tool.Create();
    Click(plan, 10, 10);
    const ZRPoint3D first = tool.GetPointsWorld(0);
    Manager().CreateEvent(
        new ZREventPoint(ZRPoint2D(0, 0), ZRPoint2D(100, 400), first + ZRPoint3D(0, 0, 50)));
    ASSERT_EQ(tool.Count(), 2);
    EXPECT_EQ(tool.GetPointsWorld(1), first + ZRPoint3D(0, 0, 50));
    // The same world point again is a repetition, even from another view point.
    Manager().CreateEvent(
        new ZREventPoint(ZRPoint2D(0, 0), ZRPoint2D(100, 500), first + ZRPoint3D(0, 0, 50)));
    EXPECT_EQ(tool.Count(), 2);
    tool.Terminate();
}

TEST_F(PointBaseTest, ArrowKeysTypeAPointThatOkTakesAndTheMouseDrops)
{
    RegistryInfo registry;
    ASSERT_TRUE(registry.SetValue("Velmora\\Temp\\GetPoint", "Step", 100.0));
    ASSERT_TRUE(registry.SetValue("Velmora\\Temp\\GetPoint", "Angle", 0.0));
    {
        PointTool tool(-1);
        tool.Create();
        Click(plan, 10, 10);
        Send(plan, WM_KEYDOWN, VK_RIGHT, 3);
        EXPECT_EQ(tool.GetActiveViewPoint(), ViewOf(10, 10) + ZRPoint2D(300, 0));
        EXPECT_EQ(tool.GetTypedOffset(), ZRPoint2D(300, 0));
        EXPECT_EQ(tool.GetInputMode(), 2);
        // A second key goes on from the typed point.
        Send(plan, WM_KEYDOWN, VK_UP, 1);
        EXPECT_EQ(tool.GetActiveViewPoint(), ViewOf(10, 10) + ZRPoint2D(300, 100));
        Send(plan, WM_MOUSEMOVE, 0, MAKELPARAM(40, 40));
        EXPECT_EQ(tool.GetActiveViewPoint(), ViewOf(40, 40));
        EXPECT_EQ(tool.GetInputMode(), 0);
        tool.Terminate();
    }

    // Pending when OK comes: it is taken first, then the tool is confirmed.
    time = source->Now();
    ScriptClick(plan, 10, 10);
    Script(plan, WM_KEYDOWN, VK_RIGHT, 3);
    PointTool tool(-1);
    ScriptEvent(plan, [] { return new ZREventNotify(1, 0); });
    EXPECT_TRUE(tool.Execute());
    ASSERT_EQ(tool.Count(), 2);
    EXPECT_EQ(tool.GetPointsView(1), ViewOf(10, 10) + ZRPoint2D(300, 0));
    EXPECT_EQ(tool.GetPointsWorld(1), ZRPoint3D(400, 900, 0));
}

TEST_F(PointBaseTest, OkOnAFreshToolTakesNoPoint)
{
    PointTool tool(-1);
    tool.Create();
    Manager().CreateEvent(new ZREventNotify(1, 0));
    EXPECT_EQ(tool.GetState(), PROC_STATE_CONFIRMED);
    EXPECT_EQ(tool.Count(), 0);
    tool.Terminate();
}

TEST_F(PointBaseTest, KeyTipsAreOffWhileTheToolRunsAndRestoredAfter)
{
    for (bool shown : {true, false})
    {
        frame->ShowKeyTips(shown);
        frame->GetRibbonBar().EnableKeyTips(shown);
        time = source->Now();
        BOOL during = -1;
        PointTool tool(1);
        ScriptEvent(plan,
                    [&]
                    {
                        during = frame->GetRibbonBar().IsKeyTipsEnabled();
                        return new ZREventNotify(65, 0);
                    });
        ScriptClick(plan, 10, 10);
        EXPECT_TRUE(tool.Execute());
        EXPECT_EQ(during, FALSE);
        EXPECT_EQ(frame->GetRibbonBar().IsKeyTipsEnabled(), BOOL(shown));
        ResetScript();
    }
}

TEST_F(PointBaseTest, IndexedAccessorsGiveTheLastPointBeyondTheListAndThrowWhenEmpty)
{
    PointTool tool(-1);
    EXPECT_THROW(tool.GetPointsWorld(0), CInvalidArgException);
    EXPECT_THROW(tool.GetPointsView(0), CInvalidArgException);
    EXPECT_THROW(tool.GetPointsScreen(0), CInvalidArgException);
    tool.Create();
    Click(plan, 10, 10);
    Click(plan, 20, 10);
    Click(plan, 30, 10);
    for (int index : {7, -1, 3})
    {
        EXPECT_EQ(tool.GetPointsWorld(index), ZRPoint3D(300, 900, 0)) << index;
        EXPECT_EQ(tool[index], ViewOf(30, 10)) << index;
    }
    EXPECT_EQ(tool.GetPointsWorld(1), ZRPoint3D(200, 900, 0));

    // Removing points gives the angle lock the new last point as origin.
    tool.RemoveLastPoint();
    EXPECT_EQ(tool.Count(), 2);
    tool.RemoveLastPoint();
    tool.RemoveLastPoint();
    tool.RemoveLastPoint();
    EXPECT_EQ(tool.Count(), 0);
    tool.Terminate();
}

TEST_F(PointBaseTest, OwnSnapPointsLeaveOutTheLastAndIncludeTheApertureBoundary)
{
    const int aperture = ZRDisplayInterface::m_nDefAperture;
    PointTool tool(-1);
    tool.Create();
    Click(plan, 10, 10);
    Click(plan, 100, 50);
    ZRPoint2D view;
    ZRPoint3D world;
    ZRViewInfo* vi = plan->ViewInfo();
    // The point just taken is never offered.
    EXPECT_FALSE(tool.GetProcessSnap(vi, ZRPoint2D(100, 50), view, world));
    // Exactly one aperture away along an axis and a diagonal of the same length.
    struct Case
    {
        ZRPoint2D cursor;
        bool snaps;
    };
    const double a = double(aperture);
    const Case cases[] = {{{10 + a, 10}, true},
                          {{10, 10 - a}, true},
                          {{10 + 0.6 * a, 10 + 0.8 * a}, true},
                          {{10 + a + 0.01, 10}, false},
                          {{10, 10 + a + 0.5}, false}};
    for (const Case& c : cases)
    {
        EXPECT_EQ(tool.GetProcessSnap(vi, c.cursor, view, world), c.snaps)
            << c.cursor.x << "," << c.cursor.y;
        if (c.snaps)
        {
            EXPECT_EQ(view, ViewOf(10, 10));
            EXPECT_EQ(world, ZRPoint3D(100, 900, 0));
        }
    }
    // Through the snap manager: a press near the first point takes it exactly.
    Manager().SnapManager()->SetSnapModes(SNAP_PROCESS);
    Click(plan, 10 + aperture, 10);
    EXPECT_EQ(tool.GetPointsView(2), ViewOf(10, 10));
    Manager().SnapManager()->SetSnapModes(0);
    tool.Terminate();
}

TEST_F(PointBaseTest, PromptsFollowTheNumberOfPointsTaken)
{
    PointTool open(-1);
    open.Create();
    CString text;
    ASSERT_TRUE(open.GetMessageString(text, 0));
    EXPECT_EQ(std::string(text), "Punkt 1 angeben");
    Click(plan, 10, 10);
    open.GetMessageString(text, 0);
    EXPECT_EQ(std::string(text), "Punkt 2 angeben");
    EXPECT_FALSE(open.GetMessageString(text, 1));
    open.Terminate();

    // With a list the last entry serves every further point.
    PointTool listed(-1);
    UINT ids[] = {3296, 3295};
    listed.SetMessageList(2, ids, false);
    listed.Create();
    CString first, second, third;
    listed.GetMessageString(first, 0);
    Click(plan, 10, 10);
    listed.GetMessageString(second, 0);
    Click(plan, 20, 10);
    listed.GetMessageString(third, 0);
    CString expected;
    expected.LoadString(3295);
    EXPECT_NE(std::string(first), std::string(second));
    EXPECT_EQ(std::string(second), std::string(expected));
    EXPECT_EQ(std::string(third), std::string(expected));
    listed.Terminate();
}

TEST_F(PointBaseTest, PointEventsTakeTheirPointsAndConfirmAFullSequence)
{
    PointTool tool(2);
    tool.Create();
    Manager().CreateEvent(new ZREventPoint(ZRPoint3D(100, 200, 0), plan->ViewInfo()));
    EXPECT_EQ(tool.GetState(), PROC_STATE_RUNNING);
    Manager().CreateEvent(new ZREventPoint(ZRPoint3D(400, 600, 0), plan->ViewInfo()));
    EXPECT_EQ(tool.GetState(), PROC_STATE_CONFIRMED);
    ASSERT_EQ(tool.Count(), 2);
    EXPECT_EQ(tool.GetPointsWorld(1), ZRPoint3D(400, 600, 0));
    EXPECT_EQ(tool.GetPointsScreen(1), ZRPoint2D(40, 40));
    // A snap query now measures distances from the last point taken.
    EXPECT_EQ(Manager().SnapManager()->m_ptLastPoint, ZRPoint3D(400, 600, 0));
    tool.Terminate();
}

TEST_F(PointBaseTest, CommandsLeftEnabledWhileTheToolRuns)
{
    struct Case
    {
        UINT command;
        bool snapTab;
        bool enabled;
    };
    const Case cases[] = {{32900, false, true},  {32908, false, true},  {57664, false, true},
                          {57665, false, false}, {32862, true, true},   {32862, false, false},
                          {32874, true, true},   {32770, false, false}, {33100, false, false}};
    PointTool tool(1);
    for (const Case& c : cases)
    {
        if (c.snapTab)
            tool.EnableMaskState(PROC_MASK_SNAP_TOOLBAR);
        else
            tool.DisableMaskState(PROC_MASK_SNAP_TOOLBAR);
        EXPECT_EQ(tool.GetMenuStatus(c.command), c.enabled) << c.command;
    }
    // 33049: not while an object editor's document is active.
    EXPECT_TRUE(tool.GetMenuStatus(33049));
    zr::test::TestDocument doc;
    doc.AddView(plan);
    plan->m_pDocument = &doc;
    frame->SetActiveView(plan);
    EXPECT_TRUE(tool.GetMenuStatus(33049));
    doc.editor = true;
    EXPECT_FALSE(tool.GetMenuStatus(33049));
    frame->SetActiveView(nullptr);
    plan->m_pDocument = nullptr;
    doc.RemoveView(plan);
}
} // namespace
