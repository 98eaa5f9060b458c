// Scope: the polyline tool and its band driven by clicks and notify codes into windowless views:
// lines and the outline handed out (view, world, closed), the prompts, the circle of mode 9 and
// its segment count, bounds of stored values, undo, the right button with and without the mode
// menu and the menu's commands and states, the face pick, the tangent arc and its straight
// fallback, and the settings kept after confirmed and cancelled runs.
#include "PointToolFixture.h"

#include "CMenu.h"
#include "CString.h"
#include "PolylineElements.h"
#include "PolylineModeMenu.h"
#include "RegistryInfo.h"
#include "ZRArc.h"
#include "ZRMPolyDrag.h"
#include "ZRMPolyProc.h"
#include "ZRMPolyline.h"
#include "ZRPolyline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{
using zr::test::TestView;

// Gives the tests the values that only the dialog bar's fields set.
struct PolyTool : ZRMPolyProc
{
    using ZRMPolyProc::m_dCircleRadius;
    using ZRMPolyProc::m_dRadius;
    using ZRMPolyProc::ZRMPolyProc;
};

// The popup menus shown since the test began: their entries as the frame left them; each is
// answered with the command of the test.
UINT_PTR g_menuAnswer = 0;
std::vector<std::vector<CMenu::Entry>> g_menusShown;
UINT_PTR AnswerMenu(const CMenu& menu, UINT)
{
    g_menusShown.push_back(menu.GetEntries());
    return g_menuAnswer;
}

// A document whose face pick gives the outline set (or fails).
class FaceDocument : public zr::test::TestDocument
{
public:
    bool succeed = true;
    ZRMPolyline outline;
    bool PickFaceProc(std::vector<ZRMPolyline>& outlines,
                      CTypedPtrArray<CPtrArray, ZRPickFaceInfo*>*) override
    {
        if (succeed)
            outlines.push_back(outline);
        return succeed;
    }
};

void ExpectAt(const ZRPoint3D& p, double x, double y, double z = 0.0)
{
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
    EXPECT_NEAR(p.z, z, 1e-9);
}

class PolyToolTest : public zr::test::PointToolFixture
{
protected:
    void SetUp() override
    {
        zr::test::PointToolFixture::SetUp();
        plan->SetActive();
        time = source->Now();
        g_menuAnswer = 0;
        g_menusShown.clear();
        previousMenuHandler = zr::SetPopupMenuHandler(&AnswerMenu);
    }
    void TearDown() override
    {
        zr::SetPopupMenuHandler(previousMenuHandler);
        zr::test::PointToolFixture::TearDown();
    }

    // The tool with its band, pushed (not modal).
    static void Start(ZRMPolyProc& tool)
    {
        tool.SetDrag(new ZRMPolyDrag(nullptr, &tool), true);
        tool.Create();
    }
    static void Band(ZRMPolyProc& tool) { tool.SetDrag(new ZRMPolyDrag(nullptr, &tool), true); }
    void Notify(UINT code) { Manager().CreateEvent(new ZREventNotify(code, 0)); }
    // The right button, with the menu answered by the command.
    void Menu(UINT_PTR command)
    {
        g_menuAnswer = command;
        Send(plan, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(100, 50));
    }
    static std::string Prompt(ZRProcBase& tool)
    {
        CString text;
        tool.GetMessageString(text, 0);
        return std::string(text);
    }
    static std::string Text(UINT id)
    {
        CString text;
        text.LoadString(id);
        return std::string(text);
    }
    static int Knots(const ZRMPolyProc& tool)
    {
        return tool.GetPolyDrag()->GetOutline().GetNumKnots();
    }

    zr::PopupMenuHandler previousMenuHandler = nullptr;
};

TEST_F(PolyToolTest, LinesGiveTheOutlineInViewAndWorldAndClosedWithItsClosingElement)
{
    PolyTool tool(true, 0, nullptr);
    Start(tool);
    Click(plan, 10, 90);
    Click(plan, 50, 90);
    Click(plan, 50, 50);
    // A second click on the last point adds nothing, to the outline as to the points.
    Click(plan, 50, 50);
    ZRMPolyline outline;
    tool.GetPolylineObject(outline);
    ExpectAt(outline.GetStartPoint(), 100, 100);
    ASSERT_EQ(outline.GetNumKnots(), 2);
    ExpectAt(outline.GetKnot(0), 500, 100);
    ExpectAt(outline.GetKnot(1), 500, 500);
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(outline.GetType(i), POLYLINE_ELEMENTTYPE_LINE);
        EXPECT_EQ(outline.GetNSeg(i), 1);
        EXPECT_EQ(outline.GetBulge(i), 0.0);
    }
    EXPECT_FALSE(outline.IsClosed());
    EXPECT_EQ(tool.Count(false), 3);

    Notify(ZR_NOTIFY_POLY_CLOSE);
    EXPECT_TRUE(tool.IsClose());
    tool.GetPolylineObject(outline);
    EXPECT_TRUE(outline.IsClosed());
    ASSERT_EQ(outline.GetNumKnots(), 3);
    ExpectAt(outline.GetKnot(2), 100, 100);
    // The plan view's construction plane is the ground: world points are the view points.
    ZRPolyline world;
    tool.GetPolylineWld(world);
    ASSERT_EQ(world.QueryNoPnts(), 4);
    ExpectAt(world[1], 500, 100);
    ExpectAt(world[3], 100, 100);
    ZRPolyline knots;
    tool.GetKnotsViw(knots, true);
    EXPECT_EQ(knots.QueryNoPnts(), 3) << "the knots taken, without a closing element";
    tool.GetKnotsWld(knots, false);
    EXPECT_EQ(knots.QueryNoPnts(), 2);
    ExpectAt(tool.GetStartPointWld(), 100, 100);
    tool.Terminate();
}

TEST_F(PolyToolTest, PromptsFollowTheModeAndTheStateOfTheOutline)
{
    struct Step
    {
        int mode; // -1: keep the mode
        int clicks;
        UINT prompt;
    };
    const std::vector<std::vector<Step>> runs = {
        {{zr::POLYMODE_LINE, 0, 3538}, {-1, 1, 3539}, {-1, 1, 3540}},
        {{zr::POLYMODE_THREE_POINT_ARC, 0, 3527},
         {-1, 1, 3530},
         {-1, 1, 3528},
         {-1, 1, 3531},
         {-1, 1, 3529}},
        {{zr::POLYMODE_START_ANGLE_ARC, 0, 3535}, {-1, 2, 3536}},
        {{zr::POLYMODE_CIRCLE, 0, 3533}, {-1, 1, 3534}},
        {{zr::POLYMODE_CENTRE_ARC, 1, 3544}, {-1, 1, 3542}},
    };
    for (const auto& run : runs)
    {
        SCOPED_TRACE(run.front().mode);
        PolyTool tool(false, 0, nullptr);
        Start(tool);
        int x = 10;
        for (const Step& step : run)
        {
            if (step.mode >= 0)
                tool.UpdateMode(step.mode);
            for (int i = 0; i < step.clicks; ++i, x += 20)
                Click(plan, x, 40 + (x % 40));
            EXPECT_EQ(Prompt(tool), Text(step.prompt)) << "after a click at " << x;
        }
        tool.Terminate();
    }
}

TEST_F(PolyToolTest, CircleModeTriplesTheSegmentsOnceAndOkBuildsTheCircleAboutTheStart)
{
    PolyTool tool(false, 0, nullptr);
    Start(tool);
    EXPECT_EQ(tool.GetSegments(), 20);
    Click(plan, 100, 50);
    Menu(zr::ID_POLYMODE_CIRCLE);
    EXPECT_EQ(tool.GetMode(), zr::POLYMODE_CIRCLE);
    EXPECT_EQ(tool.GetSegments(), 60);
    Menu(zr::ID_POLYMODE_CIRCLE);
    EXPECT_EQ(tool.GetSegments(), 60) << "only once";
    Menu(zr::ID_POLYMODE_LINE);
    EXPECT_EQ(tool.GetSegments(), 20);
    Menu(zr::ID_POLYMODE_CIRCLE);
    EXPECT_EQ(Prompt(tool), Text(3534));

    tool.m_dCircleRadius = 50;
    Notify(1);
    EXPECT_EQ(tool.GetState(), PROC_STATE_CONFIRMED);
    ZRMPolyline circle;
    tool.GetPolylineObject(circle);
    ExpectAt(circle.GetStartPoint(), 1000, 550);
    ASSERT_EQ(circle.GetNumKnots(), 2);
    ExpectAt(circle.GetKnot(0), 1000, 450);
    ExpectAt(circle.GetKnot(1), 1000, 550);
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(circle.GetType(i), POLYLINE_ELEMENTTYPE_ARC);
        EXPECT_EQ(circle.GetNSeg(i), 30);
        EXPECT_NEAR(std::fabs(circle.GetBulge(i)), 1.0, 1e-12);
    }
    EXPECT_TRUE(circle.IsClosed());
    EXPECT_TRUE(circle.IsCircle());
    EXPECT_NEAR(circle.CalcLength(), 2 * M_PI * 50, 1e-6);
    tool.Terminate();
}

TEST_F(PolyToolTest, CircleSegmentCountsStayEvenAndReturnUntripled)
{
    struct Case
    {
        int stored;
        int inCircle;
        int after;
    };
    for (const Case& c : {Case{7, 24, 8}, Case{1, 6, 2}, Case{20, 60, 20}, Case{400, 1000, 333}})
    {
        SCOPED_TRACE(c.stored);
        RegistryInfo registry;
        registry.SetValue("Velmora\\Temp\\Spline", "PolylineNSeg", c.stored);
        PolyTool tool(false, 0, nullptr);
        Start(tool);
        EXPECT_EQ(tool.GetSegments(), c.stored);
        Menu(zr::ID_POLYMODE_CIRCLE);
        EXPECT_EQ(tool.GetSegments(), c.inCircle);
        EXPECT_EQ(tool.GetSegments() % 2, 0);
        Menu(zr::ID_POLYMODE_SPLINE);
        EXPECT_EQ(tool.GetSegments(), c.after);
        tool.Terminate();
    }
}

TEST_F(PolyToolTest, AClickInCircleModeTakesTheCircleThroughThePointAndConfirms)
{
    PolyTool tool(false, 0, nullptr);
    Start(tool);
    Menu(zr::ID_POLYMODE_CIRCLE);
    Click(plan, 100, 50);
    Click(plan, 100, 40);
    EXPECT_EQ(tool.GetState(), PROC_STATE_CONFIRMED);
    ZRMPolyline circle;
    tool.GetPolylineObject(circle);
    ASSERT_EQ(circle.GetNumKnots(), 2);
    EXPECT_NEAR(circle.CalcLength(), 2 * M_PI * 100, 1e-6);
    ExpectAt(circle.GetStartPoint(), 1000, 600);
    tool.Terminate();
}

TEST_F(PolyToolTest, StoredSegmentCountsAndStiffnessAreBroughtToTheirBounds)
{
    struct Case
    {
        int storedSegments;
        double storedStiffness;
        int segments;
        double stiffness;
    };
    for (const Case& c : {Case{0, 1.0, 1, 1.0}, Case{5000, 1.0, 1000, 1.0}, Case{20, -1.0, 20, 0.0},
                          Case{20, 3.0, 20, 2.0}})
    {
        SCOPED_TRACE(std::to_string(c.storedSegments) + " " + std::to_string(c.storedStiffness));
        RegistryInfo registry;
        registry.SetValue("Velmora\\Temp\\Spline", "PolylineNSeg", c.storedSegments);
        registry.SetValue("Velmora\\Settings\\Interaction", "PolylineStiff", c.storedStiffness);
        PolyTool tool(false, 0, nullptr);
        Start(tool);
        EXPECT_EQ(tool.GetSegments(), c.segments);
        EXPECT_EQ(tool.GetStiffness(), c.stiffness);
        tool.Terminate();
    }
}

TEST_F(PolyToolTest, UndoGoesBackToTheStartThenEmptiesAndReopensTheOutline)
{
    PolyTool tool(true, 0, nullptr);
    Start(tool);
    Notify(IDC_ZR_POLY_UNDO);
    EXPECT_TRUE(tool.GetPolyDrag()->IsEmpty()) << "nothing taken: nothing happens";
    Click(plan, 10, 90);
    Click(plan, 50, 90);
    Click(plan, 50, 50);
    Notify(ZR_NOTIFY_POLY_CLOSE);
    ASSERT_TRUE(tool.IsClose());

    Notify(IDC_ZR_POLY_UNDO);
    EXPECT_EQ(Knots(tool), 1);
    EXPECT_FALSE(tool.IsClose()) << "below two knots";
    EXPECT_EQ(tool.Count(false), 2);
    Notify(IDC_ZR_POLY_UNDO);
    EXPECT_EQ(Knots(tool), 0);
    EXPECT_FALSE(tool.GetPolyDrag()->IsEmpty());
    Notify(IDC_ZR_POLY_UNDO);
    EXPECT_TRUE(tool.GetPolyDrag()->IsEmpty());
    EXPECT_EQ(tool.Count(false), 0);
    EXPECT_EQ(Prompt(tool), Text(3538));
    Notify(IDC_ZR_POLY_UNDO);
    EXPECT_EQ(tool.GetState(), PROC_STATE_RUNNING);

    // A new outline starts at the next click.
    Click(plan, 100, 10);
    ExpectAt(tool.GetStartPointViw(), 1000, 900);
    tool.Terminate();
}

TEST_F(PolyToolTest, UndoInTheThreePointModeWaitsForThePointOnTheArcAgain)
{
    PolyTool tool(false, 0, nullptr);
    Start(tool);
    tool.UpdateMode(zr::POLYMODE_THREE_POINT_ARC);
    Click(plan, 10, 50);
    Click(plan, 30, 30);
    Click(plan, 50, 50);
    ASSERT_EQ(Knots(tool), 1);
    EXPECT_EQ(tool.GetPolyDrag()->GetOutline().GetType(0), POLYLINE_ELEMENTTYPE_ARC);
    // The three points lie on the circle about (300, 500) of radius 200.
    EXPECT_NEAR(tool.GetPolyDrag()->GetOutline().CalcLength(), M_PI * 200, 1e-6);
    Click(plan, 70, 70);
    EXPECT_FALSE(tool.GetPolyDrag()->IsWaitingForAux());
    Notify(IDC_ZR_POLY_UNDO);
    EXPECT_EQ(Knots(tool), 0);
    EXPECT_TRUE(tool.GetPolyDrag()->IsWaitingForAux());
    EXPECT_EQ(Prompt(tool), Text(3530));
    tool.Terminate();
}

TEST_F(PolyToolTest, RightButtonConfirmsWithoutTheMenuAndRunsTheMenusCommandsWithIt)
{
    struct Case
    {
        bool menu;
        UINT_PTR answer;
        bool result;
        short state;
    };
    for (const Case& c : {Case{false, 0, true, PROC_STATE_CONFIRMED},
                          Case{true, zr::ID_POLYMODE_CONFIRM, true, PROC_STATE_CONFIRMED},
                          Case{true, zr::ID_POLYMODE_CANCEL, false, PROC_STATE_CANCELLED}})
    {
        SCOPED_TRACE(c.answer);
        RegistryInfo registry;
        registry.SetValue("Velmora\\Settings\\Interaction", "PntInputContextMenu", c.menu);
        g_menuAnswer = c.answer;
        g_menusShown.clear();
        ScriptClick(plan, 10, 10);
        ScriptClick(plan, 30, 10);
        Script(plan, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(60, 10));
        PolyTool tool(true, 0, nullptr);
        EXPECT_EQ(tool.HasContextMenu(), c.menu);
        Band(tool);
        EXPECT_EQ(tool.Execute(), c.result);
        EXPECT_EQ(tool.GetState(), c.state);
        EXPECT_EQ(g_menusShown.size(), c.menu ? 1u : 0u);
        ResetScript();
    }
}

TEST_F(PolyToolTest, MenuMarksTheModeAndDisablesTheCircleOnceAnElementExists)
{
    PolyTool tool(false, 0, nullptr);
    Start(tool);
    const auto flagsOf = [](const std::vector<CMenu::Entry>& entries, UINT_PTR id)
    {
        for (const CMenu::Entry& e : entries)
            if (e.id == id)
                return e.flags;
        return ~0u;
    };
    Menu(zr::ID_POLYMODE_OFFSET_ARC);
    ASSERT_EQ(g_menusShown.size(), 1u);
    const auto& first = g_menusShown[0];
    ASSERT_EQ(first.size(), 17u);
    for (size_t pos = 2; pos < first.size(); ++pos)
        EXPECT_EQ((first[pos].flags & MF_CHECKED) != 0, pos == 2) << pos;
    EXPECT_EQ(first[11].id, UINT_PTR(zr::ID_POLYMODE_CIRCLE));
    EXPECT_EQ(flagsOf(first, zr::ID_POLYMODE_CIRCLE) & MF_GRAYED, 0u);
    EXPECT_EQ(tool.GetMode(), zr::POLYMODE_OFFSET_ARC);

    Click(plan, 10, 50);
    Menu(zr::ID_POLYMODE_LINE);
    EXPECT_EQ(flagsOf(g_menusShown[1], zr::ID_POLYMODE_CIRCLE) & MF_GRAYED, 0u)
        << "a start point alone still allows the circle";
    EXPECT_NE(g_menusShown[1][7].flags & MF_CHECKED, 0u) << "mode 5 at position 7";
    Click(plan, 50, 50);
    Menu(0);
    EXPECT_NE(flagsOf(g_menusShown[2], zr::ID_POLYMODE_CIRCLE) & MF_GRAYED, 0u);
    EXPECT_EQ(flagsOf(g_menusShown[2], zr::ID_POLYMODE_UNDO) & MF_GRAYED, 0u);
    EXPECT_EQ(tool.GetState(), PROC_STATE_RUNNING) << "no command: nothing happens";

    tool.UpdateMode(zr::POLYMODE_TANGENT_ARC);
    Menu(zr::ID_POLYMODE_UNDO);
    EXPECT_EQ(Knots(tool), 0);
    EXPECT_EQ(tool.GetMode(), zr::POLYMODE_LINE) << "undo from the menu returns to lines";
    tool.Terminate();
}

TEST_F(PolyToolTest, FacePickTakesTheClosedFlatOutlineOrCancelsTheTool)
{
    FaceDocument doc;
    doc.outline.SetStartPoint(ZRPoint3D(0, 0, 7));
    for (const ZRPoint3D& p : {ZRPoint3D(100, 0, 7), ZRPoint3D(100, 100, 7), ZRPoint3D(0, 100, 7)})
        doc.outline.AddKnot(p, POLYLINE_ELEMENTTYPE_LINE, -1, nullptr);
    auto view = std::make_unique<TestView>(ZRViewInfo::VIEW_PLAN);
    view->Make(frame.get(), &doc);
    input->Place(view->GetSafeHwnd(), RECT{0, 200, 200, 300}, frame->GetSafeHwnd());
    view->SetActive();
    ASSERT_EQ(Manager().ActiveDocument(), &doc);

    struct Case
    {
        bool succeed;
        bool byMenu;
    };
    for (const Case& c : {Case{true, false}, Case{true, true}, Case{false, false}})
    {
        SCOPED_TRACE(std::to_string(c.succeed) + (c.byMenu ? " menu" : " button"));
        doc.succeed = c.succeed;
        PolyTool tool(false, 0, nullptr);
        Start(tool);
        if (c.byMenu)
        {
            g_menuAnswer = zr::ID_POLYMODE_PICK_FACE;
            Send(view.get(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(100, 50));
        }
        else
            Notify(IDC_ZR_POLY_PICK_FACE);
        if (!c.succeed)
        {
            EXPECT_EQ(tool.GetState(), PROC_STATE_CANCELLED);
            tool.Terminate();
            continue;
        }
        EXPECT_EQ(tool.GetState(), PROC_STATE_CONFIRMED);
        EXPECT_EQ(tool.GetMode(), zr::POLYMODE_PICKED_FACE);
        EXPECT_TRUE(tool.IsClose());
        ZRMPolyline outline;
        tool.GetPolylineObject(outline);
        EXPECT_TRUE(outline.IsClosed());
        ASSERT_EQ(outline.GetNumKnots(), 4);
        ExpectAt(outline.GetStartPoint(), 0, 0);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(outline.GetKnot(i).z, 0.0) << i;
        ExpectAt(outline.GetKnot(3), 0, 0);
        EXPECT_EQ(tool.GetPolyDrag()->GetPickedOutlines().size(), 1u);
        tool.Terminate();
    }
    plan->SetActive();
}

TEST_F(PolyToolTest, TangentArcAlongItsTangentAddsALineAndOtherwiseAnArc)
{
    PolyTool tool(false, 0, nullptr);
    Start(tool);
    Click(plan, 10, 90);
    Click(plan, 50, 90);
    Menu(zr::ID_POLYMODE_TANGENT_ARC);
    Click(plan, 90, 90);
    const ZRMPolyline& outline = tool.GetPolyDrag()->GetOutline();
    ASSERT_EQ(outline.GetNumKnots(), 2);
    EXPECT_EQ(outline.GetType(1), POLYLINE_ELEMENTTYPE_LINE);
    ExpectAt(outline.GetKnot(1), 900, 100);
    EXPECT_FALSE(tool.GetPolyDrag()->IsStraightFallback()) << "for one click only";

    Click(plan, 90, 50);
    ASSERT_EQ(outline.GetNumKnots(), 3);
    EXPECT_EQ(outline.GetType(2), POLYLINE_ELEMENTTYPE_ARC);
    EXPECT_EQ(outline.GetNSeg(2), 20);
    ExpectAt(outline.GetKnot(2), 900, 500);
    // A half circle leaving (900, 100) along +x: it turns left, counter-clockwise.
    ZRArc arc;
    ASSERT_TRUE(arc.SetTangent(ZRPoint2D(900, 100), ZRPoint2D(900, 500), ZRPoint2D(1, 0)));
    EXPECT_NEAR(outline.GetBulge(2), arc.QueryBulge(), 1e-12);
    EXPECT_NEAR(outline.GetBulge(2), 1.0, 1e-9);
    // The next arc leaves along the half circle's end direction (-x).
    const ZRPoint3D t = outline.GetTangent(2);
    EXPECT_NEAR(t.x, -1.0, 1e-9);
    tool.Terminate();
}

TEST_F(PolyToolTest, ConfirmedRunsKeepTheSettingsAndCancelledRunsDoNot)
{
    RegistryInfo registry;
    for (bool confirm : {false, true})
    {
        SCOPED_TRACE(confirm);
        registry.SetValue("Velmora\\Settings\\Interaction", "PolylineClose", false);
        registry.SetValue("Velmora\\Settings\\Interaction", "Radius", 20.0);
        registry.SetValue("Velmora\\Temp\\Spline", "PolylineNSeg", 12);
        PolyTool tool(true, 0, nullptr);
        Band(tool);
        g_menuAnswer = zr::ID_POLYMODE_CIRCLE;
        ScriptClick(plan, 10, 10);
        ScriptEvent(plan, [] { return new ZREventNotify(ZR_NOTIFY_POLY_CLOSE, 0); });
        ScriptEvent(plan,
                    [&tool]
                    {
                        tool.m_dRadius = 42.0;
                        return new ZREventNotify(65, 0);
                    });
        Script(plan, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(60, 10));
        ScriptEvent(plan, [confirm] { return new ZREventNotify(confirm ? 1 : 2, 0); });
        EXPECT_EQ(tool.Execute(), confirm);
        EXPECT_TRUE(tool.IsSegmentsTripled());
        EXPECT_EQ(tool.GetSegments(), 36);

        bool closed = false;
        double radius = 0.0;
        int segments = 0;
        registry.GetValue("Velmora\\Settings\\Interaction", "PolylineClose", closed, false, false);
        registry.GetValue("Velmora\\Settings\\Interaction", "Radius", radius, 0.0, false);
        registry.GetValue("Velmora\\Temp\\Spline", "PolylineNSeg", segments, 0, false);
        EXPECT_EQ(closed, confirm);
        EXPECT_EQ(radius, confirm ? 42.0 : 20.0);
        EXPECT_EQ(segments, 12) << "the untripled count";
        double stiffness = 0.0;
        double offset = 0.0;
        EXPECT_TRUE(registry.GetValue("Velmora\\Settings\\Interaction", "PolylineStiff", stiffness,
                                      0.0, false));
        EXPECT_TRUE(
            registry.GetValue("Velmora\\Settings\\Interaction", "Offset", offset, 0.0, false));
        ResetScript();
    }
}

} // namespace
