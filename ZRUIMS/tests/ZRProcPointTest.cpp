// Scope: the point tool and the drag tool driven by scripted window messages into windowless
// views: fixed and open runs and how they end, views the tool does not allow, alignment and the
// angle lock with Alt, arrow keys and the mouse threshold, notifications and the settings kept
// between runs, rejected and repeated points, counts and accessors, redraws, the
// front-to-plan transform and the rectangle of the drag tool.
#include "PointToolFixture.h"
#include "ToolDrawRecorders.h"

#include "CException.h"
#include "CString.h"
#include "GMath.h"
#include "RegistryInfo.h"
#include "ZRAngle.h"
#include "ZRModmat.h"
#include "ZRPlane.h"
#include "ZRProcDragSelect.h"
#include "ZRProcPoint.h"
#include "ZRProcPointDrag.h"
#include "ZRSnapManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace
{
using zr::test::RecordingBand;
using zr::test::RecordingCursor;
using zr::test::TestView;

// Gives the tests the tool's protected state.
struct PointTool : ZRProcPoint
{
    using ZRProcPoint::m_dStep;
    using ZRProcPoint::m_pProcCursor;
    using ZRProcPoint::ZRProcPoint;
};

// Rejects every point with its value and records what it was given.
struct Rejecting : ZRProcNotification
{
    int answer = 5;
    ZRProcPoint* tool = nullptr;
    void* data = nullptr;
    int OnNotify(ZRProcPoint* proc, void* d) override
    {
        tool = proc;
        data = d;
        return answer;
    }
};

void ExpectNear(const ZRPoint2D& a, const ZRPoint2D& b, double tolerance = 1e-9)
{
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
}

class PointToolTest : public zr::test::PointToolFixture
{
protected:
    void SetUp() override
    {
        zr::test::PointToolFixture::SetUp();
        plan->SetActive();
        time = source->Now();
    }
    void TearDown() override
    {
        input->SetKeyDown(VK_MENU, false);
        zr::test::PointToolFixture::TearDown();
    }
    void Move(CWnd* view, int x, int y) { Send(view, WM_MOUSEMOVE, 0, MAKELPARAM(x, y)); }
    // The message boxes that told of a view the tool does not work in.
    static int WrongViewBoxes()
    {
        CString text;
        text.LoadString(IDS_ZR_WRONG_VIEW);
        int n = 0;
        for (const std::string& box : Boxes())
            n += box == std::string(text);
        return n;
    }
};

TEST_F(PointToolTest, ToolForTwoPointsConfirmsItselfOnTheSecondClick)
{
    ScriptClick(plan, 10, 10);
    ScriptClick(plan, 50, 20);
    PointTool tool(2);
    EXPECT_TRUE(tool.Execute());
    EXPECT_EQ(tool.GetState(), PROC_STATE_CONFIRMED);
    ASSERT_EQ(tool.Count(false), 2);
    EXPECT_EQ(tool.Count(true), 0);
    EXPECT_EQ(tool(0), ViewOf(10, 10));
    EXPECT_EQ(tool[1], ZRPoint3D(500, 800, 0));
    EXPECT_EQ(Manager().GetActiveProc(), nullptr);
    // The status line was asked for the next prompt after each point.
    EXPECT_GE(frame->PromptRequests(), 2);
}

TEST_F(PointToolTest, OpenToolRunsUntilOkRightButtonOrNotifyOneAndCancelButtonEndsIt)
{
    struct Case
    {
        const char* ending;
        bool result;
        short state;
    };
    for (const Case& c :
         {Case{"ok", true, PROC_STATE_CONFIRMED}, Case{"right", true, PROC_STATE_CONFIRMED},
          Case{"one", true, PROC_STATE_CONFIRMED},
          Case{"cancel button", false, PROC_STATE_CANCEL_BUTTON}})
    {
        SCOPED_TRACE(c.ending);
        for (int x : {10, 20, 30, 40})
            ScriptClick(plan, x, 10);
        const std::string ending = c.ending;
        if (ending == "ok")
            ScriptEvent(plan, [] { return new ZREventNotify(66, 0); });
        else if (ending == "right")
            Script(plan, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(60, 10));
        else if (ending == "one")
            ScriptEvent(plan, [] { return new ZREventNotify(1, 0); });
        else
            ScriptEvent(plan, [] { return new ZREventNotify(67, 0); });
        PointTool tool(0);
        EXPECT_EQ(tool.Execute(), c.result);
        EXPECT_EQ(tool.GetState(), c.state);
        EXPECT_EQ(tool.Count(false), 4);
        ResetScript();
    }
}

TEST_F(PointToolTest, QuitWhileWaitingCancelsTheToolAndEndsTheApplicationsLoop)
{
    ScriptClick(plan, 10, 10);
    source->Script(time + 50, nullptr, WM_QUIT, 7, 0);
    PointTool tool(2);
    EXPECT_FALSE(tool.Execute());
    EXPECT_EQ(tool.GetState(), PROC_STATE_CANCELLED);
    EXPECT_EQ(tool.Count(false), 1);
    EXPECT_EQ(app->Run(), 7);
}

TEST_F(PointToolTest, ClickInAViewTypeTheToolDoesNotAllowTakesNoPoint)
{
    TestView* front = AddView(ZRViewInfo::VIEW_FRONT, RECT{0, 200, 200, 300});
    front->SetActive();
    PointTool tool(1);
    tool.SetProcAllowedViews(PROC_VIEW_PLAN);
    tool.Create();
    Click(front, 10, 10);
    EXPECT_EQ(WrongViewBoxes(), 1);
    EXPECT_EQ(tool.Count(false), 0);
    EXPECT_EQ(tool.GetState(), PROC_STATE_RUNNING);
    EXPECT_EQ(tool.PostSelect(), 1);
    tool.Terminate();
}

TEST_F(PointToolTest, AnotherViewAfterTheFirstPointCancelsOnlyWhenTheToolIsBound)
{
    TestView* front = AddView(ZRViewInfo::VIEW_FRONT, RECT{0, 200, 200, 300});
    for (bool bound : {false, true})
    {
        SCOPED_TRACE(bound);
        Boxes().clear();
        plan->SetActive();
        PointTool tool(0);
        if (bound)
            tool.EnableMaskState(PROC_MASK_RESTRICT_VIEW);
        tool.Create();
        Click(plan, 10, 10);
        front->SetActive();
        EXPECT_EQ(tool.GetState(), bound ? PROC_STATE_CANCELLED : PROC_STATE_RUNNING);
        EXPECT_EQ(WrongViewBoxes(), bound ? 1 : 0);
        // Unbound, the tool goes on in the new view.
        EXPECT_EQ(tool.GetInputView(), bound ? plan->ViewInfo() : front->ViewInfo());
        tool.Terminate();
    }
    // Before the first point a bound tool may change views.
    plan->SetActive();
    PointTool tool(0);
    tool.EnableMaskState(PROC_MASK_RESTRICT_VIEW);
    tool.Create();
    front->SetActive();
    EXPECT_EQ(tool.GetState(), PROC_STATE_RUNNING);
    EXPECT_EQ(tool.GetInputView(), front->ViewInfo());
    tool.Terminate();
}

// A plan view of 400 by 200 pixels showing (-20, -10) to (20, 10): a tenth of a unit a pixel,
// the view origin in the middle.
class AngleLockTest : public PointToolTest
{
protected:
    void SetUp() override
    {
        PointToolTest::SetUp();
        fine = AddView(ZRViewInfo::VIEW_PLAN, RECT{0, 300, 400, 500});
        fine->ViewInfo()->SetViewArea(ZRRect(-20, -10, 20, 10), false);
        fine->SetActive();
    }
    static int PixelX(double x) { return int(std::lround(200 + 10 * x)); }
    static int PixelY(double y) { return int(std::lround(100 - 10 * y)); }
    void MoveTo(double x, double y) { Move(fine, PixelX(x), PixelY(y)); }
    void ClickAt(double x, double y) { Click(fine, PixelX(x), PixelY(y)); }
    // A tool with a recording band whose first point is the view origin.
    void Start(PointTool& tool, RecordingBand*& band)
    {
        band = new RecordingBand;
        log = band->log;
        tool.SetDrag(band, true);
        tool.Create();
        ClickAt(0, 0);
        ASSERT_EQ(tool.Count(false), 1);
        input->SetKeyDown(VK_MENU, true);
    }
    ZRPoint2D Banded() const { return zr::test::Last(log, "Draw").point; }

    TestView* fine = nullptr;
    zr::test::DrawLog log;
};

TEST_F(AngleLockTest, AltLocksTheDirectionToEighthsOfATurnAndRoundsToTheGrid)
{
    PointTool tool(0);
    RecordingBand* band = nullptr;
    Start(tool, band);
    struct Case
    {
        ZRPoint2D mouse;
        ZRPoint2D locked;
    };
    const Case cases[] = {{{10, 4}, {10, 0}},    {{4, 10}, {0, 10}},     {{10, 7}, {10, 10}},
                          {{-10, 7}, {-10, 10}}, {{10.7, 0.2}, {10, 0}}, {{-3, -9}, {0, -9}}};
    for (const Case& c : cases)
    {
        MoveTo(c.mouse.x, c.mouse.y);
        ExpectNear(Banded(), c.locked, 1e-9);
        EXPECT_EQ(tool.GetCursor(), ::LoadCursor(nullptr, MAKEINTRESOURCE(2128)));
    }
    // Without Alt the band follows the mouse again.
    input->SetKeyDown(VK_MENU, false);
    MoveTo(10.7, 0.2);
    ExpectNear(Banded(), ZRPoint2D(10.7, 0.2), 1e-9);
    tool.Terminate();
}

TEST_F(AngleLockTest, AHalfUnitGridRoundsTheMoveButNotTheClick)
{
    RegistryInfo registry;
    ASSERT_TRUE(registry.SetValue("Velmora\\Settings\\Interaction", "AngleLockDistance", 0.5));
    PointTool tool(0);
    EXPECT_EQ(ZRProcPoint::s_dAngleLockDistance, 0.5);
    RecordingBand* band = nullptr;
    Start(tool, band);
    MoveTo(10.7, 0.2);
    ExpectNear(Banded(), ZRPoint2D(10.5, 0), 1e-9);
    ClickAt(10.7, 0.2);
    ASSERT_EQ(tool.Count(false), 2);
    ExpectNear(tool(1), ZRPoint2D(10.7, 0), 1e-9);
    tool.Terminate();
    // The next tool reads the setting again.
    ASSERT_TRUE(registry.SetValue("Velmora\\Settings\\Interaction", "AngleLockDistance", 1.0));
    PointTool next(1);
    EXPECT_EQ(ZRProcPoint::s_dAngleLockDistance, 1.0);
}

TEST_F(AngleLockTest, AltAlignsOnTheXAndYOfEarlierPointsWithMarks)
{
    PointTool tool(0);
    auto* cursor = new RecordingCursor;
    tool.m_pProcCursor = cursor;
    const auto cursorLog = cursor->log;
    tool.Create();
    ZRViewInfo* vi = fine->ViewInfo();
    const ZRPoint2D a(-10, 5);
    const ZRPoint2D b(5, -5);
    tool.AddPoint(vi->XFormPointView2World(a, ZRViewInfo::PROJECT_CPLANE), a);
    tool.AddPoint(vi->XFormPointView2World(b, ZRViewInfo::PROJECT_CPLANE), b);
    ASSERT_EQ(tool.Count(false), 2);
    EXPECT_EQ(tool.GetReferencePoint(), b);
    input->SetKeyDown(VK_MENU, true);
    // Near the x of a and the y of b.
    Move(fine, PixelX(-10) + 3, PixelY(-5) - 2);
    const zr::test::DrawCall drawn = zr::test::Last(cursorLog, "Draw");
    ExpectNear(drawn.point, ZRPoint2D(-10, -5));
    EXPECT_EQ(drawn.marks, 2);
    EXPECT_EQ(tool.GetCursor(), ::LoadCursor(nullptr, MAKEINTRESOURCE(IDC_ZR_ALIGN_CURSOR)));
    // The press takes the aligned point.
    Click(fine, PixelX(-10) + 3, PixelY(-5) - 2);
    ASSERT_EQ(tool.Count(false), 3);
    ExpectNear(tool(2), ZRPoint2D(-10, -5));
    tool.Terminate();
}

TEST_F(PointToolTest, AltWithoutAPointNeitherAlignsNorLocksAndSnapsAsUsual)
{
    Rejecting check;
    int data = 0;
    PointTool tool(0);
    tool.SetNotify(&check, &data);
    tool.Create();
    // The check rejects the click: no point, yet the clicked point is offered for snapping.
    Click(plan, 130, 70);
    EXPECT_EQ(tool.Count(false), 0);
    EXPECT_EQ(check.tool, &tool);
    EXPECT_EQ(check.data, &data);
    EXPECT_EQ(tool.PostSelect(), 5);
    EXPECT_EQ(tool.GetState(), PROC_STATE_RUNNING);

    input->SetKeyDown(VK_MENU, true);
    Move(plan, 163, 41);
    EXPECT_EQ(tool.GetCurViewPoint(), ViewOf(163, 41));
    Manager().SnapManager()->SetSnapModes(SNAP_PROCESS);
    Move(plan, 132, 71);
    ExpectNear(tool.GetCurViewPoint(), ViewOf(130, 70), 1e-6);
    Manager().SnapManager()->SetSnapModes(0);
    tool.Terminate();
}

TEST_F(PointToolTest, ArrowKeysStepInTheKeyboardDirection)
{
    PointTool tool(0);
    tool.Create();
    tool.SetAngle(ZRAngle(M_PI / 2));
    EXPECT_NEAR(tool.GetAngle(), 90.0, 1e-12);
    EXPECT_EQ(tool.GetStep(), 100.0);
    const ZRPoint2D start = tool.GetCurViewPoint();
    Send(plan, WM_KEYDOWN, VK_RIGHT, 1);
    ExpectNear(tool.GetCurViewPoint(), start + ZRPoint2D(0, 100));
    Send(plan, WM_KEYDOWN, VK_UP, 1);
    ExpectNear(tool.GetCurViewPoint(), start + ZRPoint2D(-100, 100));
    Send(plan, WM_KEYDOWN, VK_RIGHT, 3);
    ExpectNear(tool.GetCurViewPoint(), start + ZRPoint2D(-100, 400));
    // Other keys are not the tool's.
    EXPECT_FALSE(tool.OnEventKeyDown(ZREventKeyDown('A', 1, 0)));
    tool.Terminate();
}

TEST_F(PointToolTest, AfterAKeyMoveThePointStaysUntilTheMouseReallyMoves)
{
    RegistryInfo registry;
    ASSERT_TRUE(registry.SetValue("Velmora\\Settings\\Snap", "MouseThreshold", 5.0));
    PointTool tool(0);
    tool.Create();
    Move(plan, 50, 50);
    EXPECT_EQ(tool.GetCurViewPoint(), ViewOf(50, 50));
    Send(plan, WM_KEYDOWN, VK_RIGHT, 1);
    const ZRPoint2D keyed = ViewOf(50, 50) + ZRPoint2D(100, 0);
    ExpectNear(tool.GetCurViewPoint(), keyed);
    Move(plan, 52, 51);
    Move(plan, 53, 47);
    ExpectNear(tool.GetCurViewPoint(), keyed);
    // Five pixels from where the mouse was last processed.
    Move(plan, 54, 53);
    EXPECT_EQ(tool.GetCurViewPoint(), ViewOf(54, 53));
    Move(plan, 55, 53);
    EXPECT_EQ(tool.GetCurViewPoint(), ViewOf(55, 53));
    tool.Terminate();
}

TEST_F(PointToolTest, NotificationsChangeStepAngleAndState)
{
    PointTool tool(0);
    tool.Create();
    const auto notify = [&](UINT code) { return tool.OnEventNotify(ZREventNotify(code, 0)); };
    EXPECT_TRUE(notify(ZR_NOTIFY_ANGLE_DOWN));
    EXPECT_EQ(tool.GetAngle(), 0.0);
    EXPECT_TRUE(notify(ZR_NOTIFY_ANGLE_UP));
    EXPECT_TRUE(notify(ZR_NOTIFY_ANGLE_UP));
    EXPECT_TRUE(notify(ZR_NOTIFY_ANGLE_DOWN));
    EXPECT_EQ(tool.GetAngle(), 1.0);
    EXPECT_TRUE(notify(ZR_NOTIFY_STEP_DOUBLE));
    EXPECT_EQ(tool.GetStep(), 200.0);
    EXPECT_TRUE(notify(ZR_NOTIFY_STEP_HALVE));
    EXPECT_EQ(tool.GetStep(), 100.0);
    tool.m_dStep = 0.0;
    EXPECT_TRUE(notify(ZR_NOTIFY_STEP_HALVE));
    EXPECT_EQ(tool.GetStep(), 0.0);
    // Reading the fields again gives a zero step the default.
    EXPECT_TRUE(notify(ZR_NOTIFY_STEP_ANGLE));
    EXPECT_EQ(tool.GetStep(), 100.0);
    EXPECT_TRUE(notify(IDC_ZR_INPUT_PCS_ON));
    EXPECT_TRUE(tool.IsPCS());
    EXPECT_TRUE(notify(65));
    EXPECT_FALSE(notify(0xD00F));
    EXPECT_EQ(tool.GetState(), PROC_STATE_RUNNING);
    EXPECT_TRUE(notify(2));
    EXPECT_EQ(tool.GetState(), PROC_STATE_CANCELLED);
    tool.Terminate();
}

TEST_F(PointToolTest, StepAngleAndCoordinateChoiceSurviveFromOneRunToTheNext)
{
    for (UINT code :
         {UINT(ZR_NOTIFY_STEP_DOUBLE), UINT(ZR_NOTIFY_ANGLE_UP), UINT(IDC_ZR_INPUT_PCS_ON), 1u})
        ScriptEvent(plan, [code] { return new ZREventNotify(code, 0); });
    {
        PointTool tool(0);
        EXPECT_TRUE(tool.Execute());
    }
    RegistryInfo registry;
    double step = 0;
    double angle = 0;
    bool pcs = false;
    ASSERT_TRUE(registry.GetValue("Velmora\\Temp\\GetPoint", "Step", step, 0.0, false));
    registry.GetValue("Velmora\\Temp\\GetPoint", "Angle", angle, 0.0, false);
    registry.GetValue("Velmora\\Temp\\GetPoint", "PCS", pcs, false, false);
    EXPECT_EQ(step, 200.0);
    EXPECT_EQ(angle, 1.0);
    EXPECT_TRUE(pcs);

    PointTool next(0);
    next.Create();
    EXPECT_EQ(next.GetStep(), 200.0);
    EXPECT_EQ(next.GetAngle(), 1.0);
    EXPECT_TRUE(next.IsPCS());
    next.Terminate();
}

TEST_F(PointToolTest, RepeatedPointIsDroppedWhileBandAndReferenceMove)
{
    for (bool allow : {false, true})
    {
        SCOPED_TRACE(allow);
        PointTool tool(0);
        auto* band = new RecordingBand;
        const auto log = band->log;
        tool.SetDrag(band, true);
        tool.SetAllowDuplicatePnts(allow);
        tool.Create();
        Click(plan, 10, 10);
        EXPECT_EQ(zr::test::Names(log), (std::vector<std::string>{"DrawBeg", "Init", "Draw"}));
        log->clear();
        Click(plan, 30, 10);
        Click(plan, 30, 10);
        EXPECT_EQ(tool.Count(false), allow ? 3 : 2);
        // Each press restarts the band at its point, the repeated one too.
        EXPECT_EQ(zr::test::Names(log), (std::vector<std::string>{"Draw", "Init", "Draw", "Init"}));
        EXPECT_EQ(zr::test::Last(log, "Init").point, ViewOf(30, 10));
        EXPECT_EQ(tool.GetReferencePoint(), ViewOf(30, 10));
        tool.Terminate();
    }
    // Beyond a fixed count a point is dropped the same way.
    PointTool one(1);
    one.Create();
    Click(plan, 10, 10);
    Click(plan, 40, 20);
    EXPECT_EQ(one.Count(false), 1);
    EXPECT_EQ(one.GetReferencePoint(), ViewOf(40, 20));
    one.Terminate();
}

TEST_F(PointToolTest, CountsAccessorsAndTheCallersStorage)
{
    PointTool three(3);
    EXPECT_EQ(three.Count(true), 3);
    EXPECT_THROW(three[0], CInvalidArgException);
    EXPECT_THROW(three(0), CInvalidArgException);
    EXPECT_THROW(three.RemoveLast(), CInvalidArgException);
    three.AddPoint(ZRPoint3D(100, 200, 0), ZRPoint2D(100, 200));
    EXPECT_EQ(three.Count(true), 2);
    EXPECT_EQ(three[-1], ZRPoint3D(100, 200, 0));
    EXPECT_EQ(three(7), ZRPoint2D(100, 200));
    EXPECT_EQ(three.GetDragPointMaximum(), 3);

    PointTool open(0);
    EXPECT_EQ(open.Count(true), 1);
    EXPECT_EQ(open.GetDragPointMaximum(), -1);
    for (int i = 1; i <= 20; ++i)
    {
        open.AddPoint(ZRPoint3D(i, 0, 0), ZRPoint2D(i, 0));
        EXPECT_NE(open.Count(true), 0) << i;
    }
    EXPECT_EQ(open.GetDragPointCount(), 20);
    open.RemoveLast();
    EXPECT_EQ(open.GetReferencePoint(), ZRPoint2D(19, 0));
    open.Reset();
    EXPECT_EQ(open.Count(false), 0);
    EXPECT_EQ(open.GetState(), PROC_STATE_RUNNING);
    EXPECT_EQ(open.GetReferencePoint(), ZRPoint2D(19, 0));

    ZRPoint3D worlds[2];
    PointTool into(2, worlds);
    into.Create();
    Click(plan, 10, 10);
    Click(plan, 20, 30);
    EXPECT_EQ(into.Points3D(), worlds);
    EXPECT_EQ(worlds[1], ZRPoint3D(200, 700, 0));
    EXPECT_EQ(into.Points2D()[1], ViewOf(20, 30));
    into.Terminate();
}

TEST_F(PointToolTest, RedrawBringsBandAndCursorBackIntoTheInputView)
{
    PointTool tool(0);
    auto* band = new RecordingBand;
    const auto log = band->log;
    tool.SetDrag(band, true);
    auto* cursor = new RecordingCursor;
    const auto cursorLog = cursor->log;
    tool.m_pProcCursor = cursor;
    tool.Create();
    Click(plan, 10, 10);
    Move(plan, 40, 30);
    log->clear();
    cursorLog->clear();

    TestView* front = AddView(ZRViewInfo::VIEW_FRONT, RECT{0, 200, 200, 300});
    Manager().CreateEvent(new ZREventDraw(front->ViewInfo()));
    EXPECT_TRUE(log->empty());
    EXPECT_TRUE(cursorLog->empty());

    Manager().CreateEvent(new ZREventDraw(plan->ViewInfo()));
    EXPECT_EQ(zr::test::Names(log), (std::vector<std::string>{"DrawBeg", "Draw"}));
    EXPECT_EQ(zr::test::Last(log, "Draw").point, ViewOf(40, 30));
    EXPECT_EQ(zr::test::Names(cursorLog), (std::vector<std::string>{"UpdateView", "Draw"}));
    EXPECT_EQ(zr::test::Last(cursorLog, "Draw").point, ViewOf(40, 30));

    // Under another tool the cursor leaves the view and the band waits.
    zr::test::RecordingTool other;
    log->clear();
    cursorLog->clear();
    other.Create();
    EXPECT_EQ(zr::test::Names(cursorLog), (std::vector<std::string>{"Erase", "UpdateView"}));
    Manager().CreateEvent(new ZREventDraw(plan->ViewInfo()));
    EXPECT_TRUE(zr::test::Last(log, "Draw").what.empty());
    other.Terminate();
    tool.Terminate();
}

TEST_F(PointToolTest, CommandsLeftEnabledWhileTheToolRuns)
{
    struct Case
    {
        UINT command;
        UINT bits;
        bool enabled;
    };
    const UINT snap = PROC_MASK_SNAP_TOOLBAR;
    const Case cases[] = {{33116, 0, true},  {32919, 0, true},
                          {32923, 0, false}, {32894, 0, true},
                          {57666, 0, true},  {32862, snap, true},
                          {32862, 0, false}, {32874, snap, true},
                          {3610, 0, false},  {3610, PROC_VIEW_PERSP, true},
                          {32770, 0, false}, {33049, 0, true}};
    PointTool tool(1);
    for (const Case& c : cases)
    {
        tool.DisableMaskState(snap | PROC_VIEW_PERSP);
        tool.EnableMaskState(c.bits);
        EXPECT_EQ(tool.GetMenuStatus(c.command), c.enabled) << c.command;
    }
}

TEST_F(PointToolTest, PromptsCountThePointsAndClickedPointsAreOfferedForSnapping)
{
    PointTool tool(0);
    tool.Create();
    CString text;
    ASSERT_TRUE(tool.GetMessageString(text, 0));
    EXPECT_EQ(std::string(text), "Punkt 1 angeben");
    Click(plan, 10, 10);
    tool.GetMessageString(text, 0);
    EXPECT_EQ(std::string(text), "Punkt 2 angeben");
    EXPECT_FALSE(tool.GetMessageString(text, 1));

    const double a = ZRDisplayInterface::m_nDefAperture;
    ZRPoint2D view;
    ZRPoint3D world;
    EXPECT_TRUE(tool.GetProcessSnap(plan->ViewInfo(), ZRPoint2D(10 + a, 10), view, world));
    EXPECT_EQ(view, ViewOf(10, 10));
    EXPECT_EQ(world, ZRPoint3D(100, 900, 0));
    EXPECT_FALSE(tool.GetProcessSnap(plan->ViewInfo(), ZRPoint2D(10, 11 + a), view, world));
    tool.Terminate();
}

TEST_F(PointToolTest, FrontToPlanIsTheIdentityInAPlanView)
{
    PointTool tool(1);
    ZRModmat m(ZRPoint3D(1, 2, 3), 0);
    tool.GetFrontToPlanMatrix(m);
    EXPECT_TRUE(m == ZRModmat());
    EXPECT_EQ(tool.GetFrontAngle().Rad(), 0.0);
}

TEST_F(PointToolTest, FrontToPlanInATurnedFrontViewLaysItsPlaneOntoThePlan)
{
    TestView* front = AddView(ZRViewInfo::VIEW_FRONT, RECT{0, 200, 200, 300});
    ZRViewInfo* vi = front->ViewInfo();
    // Looking along (-sin 30, cos 30) at a wall through (100, 200); the plane faces the viewer.
    const double a = 30.0 / GMath::Deg_per_Rad;
    const ZRPoint3D toViewer(std::sin(a), -std::cos(a), 0.0);
    const ZRPoint3D target(100, 200, 0);
    vi->SetView(target + toViewer * 1000.0, target, ZRPoint3D(0, 0, 1), 1.0, 5000.0);
    vi->SetCPlane(ZRPlane(toViewer, target), true);
    front->SetActive();
    PointTool tool(1);
    ASSERT_EQ(tool.GetInputView(), vi);
    EXPECT_NEAR(tool.GetFrontAngle().Rad(), a, 1e-12);

    ZRModmat m;
    tool.GetFrontToPlanMatrix(m);
    ZRModmat steps;
    steps.Identity();
    steps.Rotate(ZRAngle(-a), 2, true);
    steps.Translate(0.0, toViewer * target, 0.0, true);
    steps.Rotate(ZRAngle(-GMath::Pi / 2), 0, true);
    // The product written out (points are rows): the turn by -a about z, y moved by -d, then
    // -90 degrees about x.
    const double c = std::cos(a);
    const double s = std::sin(a);
    const double d = -(toViewer * target);
    const ZRModmat written(c, 0, s, 0, s, 0, -c, 0, 0, 1, 0, 0, 0, 0, d, 1);
    for (short i = 0; i < 4; ++i)
        for (short j = 0; j < 4; ++j)
        {
            EXPECT_NEAR(m[i][j], steps[i][j], 1e-12) << i << "," << j;
            EXPECT_NEAR(m[i][j], written[i][j], 1e-12) << i << "," << j;
        }

    // The view's own world-to-plane transform gives the same coordinates: along the wall, up,
    // and the distance in front of it.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(-1000.0, 1000.0);
    for (int k = 0; k < 50; ++k)
    {
        const ZRPoint3D p(coordinate(random), coordinate(random), coordinate(random));
        ZRPoint3D mine, views;
        m.XFormPnt(p, mine);
        vi->XFormPointWorld2Cst(p, views);
        EXPECT_NEAR(mine.x, views.x, 1e-9);
        EXPECT_NEAR(mine.y, views.y, 1e-9);
        EXPECT_NEAR(mine.z, views.z, 1e-9);
    }
}

TEST_F(PointToolTest, DragToolTakesTheRectangleFromPressToRelease)
{
    Script(plan, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
    Script(plan, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(60, 50));
    // Escape during the drag changes nothing.
    Script(plan, WM_CHAR, 27, 1);
    Script(plan, WM_LBUTTONUP, 0, MAKELPARAM(60, 50));
    ZRProcPointDrag drag(true);
    EXPECT_FALSE(drag.GetMaskState(PROC_MASK_SNAP_TOOLBAR | PROC_MASK_CROSS_CURSOR));
    auto* band = dynamic_cast<ZRProcDragSelect*>(drag.GetDrag());
    ASSERT_NE(band, nullptr);
    EXPECT_TRUE(drag.Execute());
    EXPECT_EQ(drag.Count(false), 0);
    EXPECT_EQ(drag.GetCurViewPoint(), ViewOf(20, 20));
    EXPECT_EQ(drag.GetEndViewPoint(), ViewOf(60, 50));
    EXPECT_EQ(drag.GetEndWorldPoint(), ZRPoint3D(600, 500, 0));
    // The band followed the mouse and was ended by the release.
    EXPECT_EQ(band->GetCorner(0), ViewOf(20, 20));
    EXPECT_EQ(band->GetCorner(2), ViewOf(60, 50));
    EXPECT_EQ(band->Status(), DRAG_IDLE);
    ResetScript();

    // With the button up Escape cancels.
    Script(plan, WM_CHAR, 27, 1);
    ZRProcPointDrag idle(false);
    EXPECT_EQ(idle.GetDrag(), nullptr);
    EXPECT_FALSE(idle.Execute());
    EXPECT_EQ(idle.GetState(), PROC_STATE_CANCELLED);
}
} // namespace
