// Scope: the outline tool base driven by clicks, keys, notify codes and the mode menu in
// windowless views with a construction plane (the result moved to the origin, the closed flag,
// undo, the picks through the document, tracking snaps, arrow keys in plan and front views),
// the element construction of each mode with a cross-check of arcs against the circle through
// three points, and the band lines of the profile tool.
#include "PointToolFixture.h"

#include "CMenu.h"
#include "CTypedPtrArray.h"
#include "GMath.h"
#include "PolylineElements.h"
#include "PolylineModeMenu.h"
#include "RegistryInfo.h"
#include "ZRBaseEdge.h"
#include "ZRLine3D.h"
#include "ZRMPolyline.h"
#include "ZRSelectionEnumerator.h"
#include "ZRPolyline.h"
#include "ZRProcProfileBase.h"
#include "ZRPolyProcBase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace
{
using zr::test::TestView;

// Gives the tests the state that only input sets.
struct Outline : ZRPolyProcBase
{
    using ZRPolyProcBase::m_Arc;
    using ZRPolyProcBase::m_bClockwise;
    using ZRPolyProcBase::m_bClosed;
    using ZRPolyProcBase::m_bSecondClickPending;
    using ZRPolyProcBase::m_nMode;
    using ZRPolyProcBase::m_Outline;
    using ZRPolyProcBase::m_ptCurrent;
    using ZRPolyProcBase::m_ptPending;

    // The outline starts at (x, y) (and a point is taken there).
    void StartAt(double x, double y)
    {
        m_Outline.SetStartPoint(ZRPoint3D(x, y, 0));
        TakePoint(x, y);
    }
    void TakePoint(double x, double y)
    {
        m_arrScreen.Add(ZRPoint2D(x, y));
        m_arrView.Add(ZRPoint2D(x, y));
        m_arrWorld.Add(ZRPoint3D(x, y, 0));
    }
    // The element for the cursor at (x, y) in mode m.
    int Element(int m, double x, double y)
    {
        m_nMode = m;
        m_ptCurrent = ZRPoint3D(x, y, 0);
        return AddNextPolylineElement();
    }
    // The same, taken back at once as the preview does.
    int Preview(int m, double x, double y)
    {
        const int added = Element(m, x, y);
        for (int i = 0; i < added; ++i)
            m_Outline.RemoveKnot(m_Outline.GetNumKnots() - 1);
        return added;
    }
    const ZRPoint3D& LastKnot() const { return m_Outline.GetKnot(m_Outline.GetNumKnots() - 1); }
};

struct Profile : ZRProcProfileBase
{
    using ZRPolyProcBase::m_bClosed;
    using ZRPolyProcBase::m_Outline;
    void TakePoint(double x, double y)
    {
        m_arrScreen.Add(ZRPoint2D(x, y));
        m_arrView.Add(ZRPoint2D(x, y));
        m_arrWorld.Add(ZRPoint3D(x, y, 0));
    }
};

void ExpectAt(const ZRPoint3D& p, double x, double y, double z = 0.0, double tol = 1e-9)
{
    EXPECT_NEAR(p.x, x, tol);
    EXPECT_NEAR(p.y, y, tol);
    EXPECT_NEAR(p.z, z, tol);
}

// The popup menus are answered with the command of the test.
UINT_PTR g_menuAnswer = 0;
UINT_PTR AnswerMenu(const CMenu&, UINT)
{
    return g_menuAnswer;
}

// A document whose picks give the set outline or plane, or fail.
class PickDocument : public zr::test::TestDocument
{
public:
    bool succeed = true;
    ZRMPolyline outline;
    ZRPlane plane;
    ZRCube box;
    CTypedPtrArray<CPtrArray, ZRPickFaceInfo*>* filter = nullptr;
    bool PickFaceProc(std::vector<ZRMPolyline>& outlines,
                      CTypedPtrArray<CPtrArray, ZRPickFaceInfo*>* faces) override
    {
        filter = faces;
        if (succeed)
            outlines.push_back(outline);
        return succeed;
    }
    bool BasePlaneProc(ZRPlane& p, ZRCube& b) override
    {
        if (succeed)
        {
            p = plane;
            b = box;
        }
        return succeed;
    }
};

class OutlineToolTest : public zr::test::PointToolFixture
{
protected:
    void SetUp() override
    {
        zr::test::PointToolFixture::SetUp();
        plan->ViewInfo()->SetCPlane(ZRPlane(short(2), 0.0), true);
        plan->SetActive();
        time = source->Now();
        g_menuAnswer = 0;
        previousMenuHandler = zr::SetPopupMenuHandler(&AnswerMenu);
    }
    void TearDown() override
    {
        input->SetKeyDown(VK_MENU, false);
        zr::SetPopupMenuHandler(previousMenuHandler);
        zr::test::PointToolFixture::TearDown();
    }
    void Notify(UINT code) { Manager().CreateEvent(new ZREventNotify(code, 0)); }
    void Menu(UINT_PTR command)
    {
        g_menuAnswer = command;
        Send(plan, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(100, 50));
    }
    // The world point of a pixel of the plan view (on the plane z 0).
    ZRPoint3D WorldOf(int x, int y) const
    {
        const ZRPoint2D v = ViewOf(x, y);
        return ZRPoint3D(v.x, v.y, 0.0);
    }

    zr::PopupMenuHandler previousMenuHandler = nullptr;
};

TEST_F(OutlineToolTest, ConfirmedLinesStartAtTheOriginAndTheMatrixPlacesItAtTheFirstClick)
{
    Outline tool;
    ScriptClick(plan, 10, 90);
    ScriptClick(plan, 50, 90);
    ScriptClick(plan, 50, 50);
    ScriptEvent(plan, [] { return new ZREventNotify(1, 0); });
    ASSERT_TRUE(tool.Execute());
    const ZRMPolyline& outline = tool.GetOutline();
    ExpectAt(outline.GetStartPoint(), 0, 0);
    ASSERT_EQ(outline.GetNumKnots(), 2);
    const ZRPoint3D a = WorldOf(10, 90);
    const ZRPoint3D b = WorldOf(50, 90);
    const ZRPoint3D c = WorldOf(50, 50);
    ExpectAt(outline.GetKnot(0), b.x - a.x, b.y - a.y);
    ExpectAt(outline.GetKnot(1), c.x - a.x, c.y - a.y);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(outline.GetType(i), POLYLINE_ELEMENTTYPE_LINE);
    ZRPoint3D origin;
    tool.GetBasePlaneMatrix().XFormPnt(ZRPoint3D(0, 0, 0), origin);
    ExpectAt(origin, a.x, a.y, a.z);
    ZRPoint3D last;
    tool.XFormPointCst2World(outline.GetKnot(1), last);
    ExpectAt(last, c.x, c.y, c.z);
    EXPECT_NEAR(tool.GetBasePlane().Distance(c), 0.0, 1e-9);
}

TEST_F(OutlineToolTest, ClosedFlagAndResultFollowTheNumberOfPointsTaken)
{
    struct Case
    {
        int clicks;
        bool close;
        bool result;
        bool closed;
    };
    // One line element is never closed; a single click gives no outline.
    for (const Case& c : {Case{2, true, true, false}, Case{1, false, false, false},
                          Case{3, true, true, true}})
    {
        SCOPED_TRACE(c.clicks);
        Outline tool;
        const int pixels[][2] = {{10, 90}, {50, 90}, {50, 50}};
        for (int i = 0; i < c.clicks; ++i)
            ScriptClick(plan, pixels[i][0], pixels[i][1]);
        if (c.close)
            ScriptEvent(plan, [] { return new ZREventNotify(ZR_NOTIFY_OUTLINE_CLOSE, 0); });
        ScriptEvent(plan, [] { return new ZREventNotify(1, 0); });
        EXPECT_EQ(tool.Execute(), c.result);
        EXPECT_EQ(tool.IsClose(), c.closed);
        ResetScript();
    }
}

TEST_F(OutlineToolTest, MenuUndoTakesTheLastElementBackAndReturnsToLines)
{
    Outline tool;
    tool.Create();
    Click(plan, 10, 90);
    Click(plan, 50, 90);
    Click(plan, 50, 50);
    ASSERT_EQ(tool.GetOutline().GetNumKnots(), 2);
    Menu(zr::ID_POLYMODE_TANGENT_ARC);
    EXPECT_EQ(tool.GetMode(), zr::POLYMODE_TANGENT_ARC);
    Menu(zr::ID_POLYMODE_UNDO);
    EXPECT_EQ(tool.GetOutline().GetNumKnots(), 1);
    EXPECT_EQ(tool.Count(), 2);
    EXPECT_EQ(tool.GetMode(), zr::POLYMODE_LINE);

    // A first click of the three-point arc waits: undo removes nothing.
    Menu(zr::ID_POLYMODE_THREE_POINT_ARC);
    Click(plan, 80, 50);
    EXPECT_TRUE(tool.IsSecondClickPending());
    EXPECT_EQ(tool.Count(), 2) << "the first click is no point";
    Notify(IDC_ZR_OUTLINE_UNDO);
    EXPECT_EQ(tool.GetOutline().GetNumKnots(), 1);
    EXPECT_EQ(tool.Count(), 2);
    // A second click on the first one makes no arc and keeps waiting.
    Click(plan, 80, 50);
    EXPECT_EQ(tool.GetOutline().GetNumKnots(), 1);
    EXPECT_EQ(tool.Count(), 2);
    EXPECT_TRUE(tool.IsSecondClickPending());
    Click(plan, 80, 90);
    EXPECT_EQ(tool.GetOutline().GetNumKnots(), 2);
    EXPECT_EQ(tool.GetOutline().GetType(1), POLYLINE_ELEMENTTYPE_ARC);
    EXPECT_EQ(tool.Count(), 3);
    tool.Terminate();
}

TEST_F(OutlineToolTest, MenuMarksTheModeAndOffersTheCircleOnlyBeforeTheFirstElement)
{
    std::vector<std::vector<CMenu::Entry>> shown;
    static std::vector<std::vector<CMenu::Entry>>* s_shown = nullptr;
    s_shown = &shown;
    zr::SetPopupMenuHandler(
        [](const CMenu& menu, UINT) -> UINT_PTR
        {
            s_shown->push_back(menu.GetEntries());
            return 0;
        });
    Outline tool;
    tool.Create();
    Send(plan, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(100, 50));
    Click(plan, 10, 90);
    Click(plan, 50, 90);
    Send(plan, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(100, 50));
    ASSERT_EQ(shown.size(), 2u);
    for (size_t k = 0; k < 2; ++k)
    {
        const auto& entries = shown[k];
        ASSERT_GE(entries.size(), 12u);
        for (int mode = 0; mode <= 9; ++mode)
        {
            const CMenu::Entry& e = entries[size_t(mode + zr::kPolylineModeMenuFirstMode)];
            EXPECT_EQ(e.id, zr::PolylineModeCommandOf(mode)) << mode;
            EXPECT_EQ((e.flags & MF_CHECKED) != 0, mode == 0) << mode;
            if (mode == 9)
            {
                EXPECT_EQ((e.flags & MF_GRAYED) != 0, k == 1);
            }
        }
    }
    EXPECT_EQ(tool.GetState(), PROC_STATE_RUNNING);
    tool.Terminate();
}

TEST_F(OutlineToolTest, PicksGoThroughTheDocument)
{
    PickDocument doc;
    doc.outline.SetStartPoint(ZRPoint3D(0, 0, 0));
    for (const ZRPoint3D& p : {ZRPoint3D(100, 0, 0), ZRPoint3D(100, 100, 0)})
        doc.outline.AddKnot(p, POLYLINE_ELEMENTTYPE_LINE, -1, nullptr);
    doc.plane = ZRPlane(ZRPoint3D(0, 0, 1), ZRPoint3D(0, 0, 50));
    doc.box = ZRCube(ZRPoint3D(10, 20, 50), ZRPoint3D(110, 220, 50));
    auto view = std::make_unique<TestView>(ZRViewInfo::VIEW_PLAN);
    view->Make(frame.get(), &doc);
    input->Place(view->GetSafeHwnd(), RECT{0, 200, 200, 300}, frame->GetSafeHwnd());
    view->SetActive();
    ASSERT_EQ(Manager().ActiveDocument(), &doc);

    for (bool succeed : {true, false})
    {
        SCOPED_TRACE(succeed);
        doc.succeed = succeed;
        {
            Outline tool;
            tool.Create();
            const ZRModmat before = tool.GetBasePlaneMatrix();
            Notify(IDC_ZR_OUTLINE_PICK_PLANE);
            EXPECT_EQ(tool.GetState(), PROC_STATE_RUNNING);
            EXPECT_EQ(tool.IsBasePlanePicked(), succeed);
            EXPECT_EQ(tool.IsPlaneFixed(), succeed);
            if (succeed)
            {
                ZRPoint3D origin;
                tool.GetBasePlaneMatrix().XFormPnt(ZRPoint3D(0, 0, 0), origin);
                ExpectAt(origin, 0, 0, 50);
                EXPECT_NEAR(tool.GetPickedExtent().min.x, 10, 1e-9);
                EXPECT_NEAR(tool.GetPickedExtent().max.y, 220, 1e-9);
            }
            else
                EXPECT_TRUE(tool.GetBasePlaneMatrix() == before);
            tool.Terminate();
        }
        CTypedPtrArray<CPtrArray, ZRPickFaceInfo*> filter;
        Outline tool;
        tool.EnablePickFace(true, &filter);
        tool.Create();
        Notify(IDC_ZR_OUTLINE_PICK_FACE);
        EXPECT_EQ(doc.filter, &filter);
        if (!succeed)
        {
            EXPECT_EQ(tool.GetState(), PROC_STATE_CANCELLED);
            tool.Terminate();
            continue;
        }
        EXPECT_EQ(tool.GetState(), PROC_STATE_CONFIRMED);
        EXPECT_EQ(tool.GetMode(), zr::POLYMODE_PICKED_FACE);
        EXPECT_TRUE(tool.IsClose());
        EXPECT_TRUE(tool.GetOutline().IsClosed());
        EXPECT_EQ(tool.GetOutline().GetNumKnots(), 3);
        EXPECT_EQ(tool.GetPickedOutlines().size(), 1u);
        tool.Terminate();
    }
    plan->SetActive();
}

TEST_F(OutlineToolTest, AltTracksTheCrossingOfAnEarlierPointsVerticalWithTheLockedLine)
{
    Outline tool;
    tool.Create();
    Click(plan, 10, 90);
    Click(plan, 50, 90);
    Click(plan, 50, 50);
    ZRPoint2D view;
    ZRPoint3D world;
    // Without Alt only the outline's own points snap; the cursor is far from them.
    EXPECT_FALSE(tool.GetProcessSnap(plan->ViewInfo(), ZRPoint2D(11, 51), view, world));
    EXPECT_TRUE(tool.GetProcessSnap(plan->ViewInfo(), ZRPoint2D(11, 89), view, world));
    EXPECT_EQ(tool.GetProcessSnapKind(), 1);
    EXPECT_NEAR(view.x, 100, 1e-9);
    EXPECT_NEAR(view.y, 100, 1e-9);

    input->SetKeyDown(VK_MENU, true);
    ASSERT_TRUE(tool.GetProcessSnap(plan->ViewInfo(), ZRPoint2D(11, 51), view, world));
    EXPECT_EQ(tool.GetProcessSnapKind(), 2);
    // The vertical through the first point meets the horizontal through the last one.
    EXPECT_NEAR(view.x, 100, 1e-9);
    EXPECT_NEAR(view.y, 500, 1e-9);
    ExpectAt(world, 100, 500);
    EXPECT_NEAR(tool.GetTrackingReference().x, 100, 1e-9);
    EXPECT_NEAR(tool.GetTrackingReference().y, 100, 1e-9);
    EXPECT_FALSE(tool.GetProcessSnap(plan->ViewInfo(), ZRPoint2D(30, 20), view, world));
    EXPECT_EQ(tool.GetProcessSnapKind(), 0);
    tool.Terminate();
}

TEST_F(OutlineToolTest, ArrowKeysStepAlongThePlanesAxisInEveryView)
{
    TestView* front = AddView(ZRViewInfo::VIEW_FRONT, RECT{0, 300, 200, 400});
    front->ViewInfo()->SetCPlane(ZRPlane(ZRPoint3D(0, -1, 0), ZRPoint3D(0, 0, 0)), true);
    TestView* axono = AddView(ZRViewInfo::VIEW_AXONO, RECT{0, 500, 200, 600});
    axono->ViewInfo()->SetView(ZRPoint3D(800, -600, 700), ZRPoint3D(1000, 500, 0),
                               ZRPoint3D(0, 0, 1), -100000.0, 100000.0);
    axono->ViewInfo()->SetCPlane(ZRPlane(short(2), 0.0), true);
    RegistryInfo registry;
    registry.SetValue("Velmora\\Temp\\GetPoint", "Step", 10.0);
    registry.SetValue("Velmora\\Temp\\GetPoint", "Angle", 0.0);
    for (TestView* view : {plan, front, axono})
    {
        SCOPED_TRACE(view == plan ? "plan" : view == front ? "front" : "axonometric");
        view->SetActive();
        Outline tool;
        tool.Create();
        Send(view, WM_MOUSEMOVE, 0, MAKELPARAM(60, 40));
        Send(view, WM_MOUSEMOVE, 0, MAKELPARAM(70, 40));
        const ZRPoint3D before = tool.GetCurrentPoint();
        Send(view, WM_KEYDOWN, VK_RIGHT, 1);
        const ZRPoint3D after = tool.GetCurrentPoint();
        ExpectAt(after, before.x + 10, before.y, before.z);
        ZRPoint3D world;
        tool.XFormPointCst2World(after, world);
        EXPECT_NEAR(tool.GetBasePlane().Distance(world), 0.0, 1e-9);
        Send(view, WM_CHAR, 13, 1);
        EXPECT_EQ(tool.Count(), 1);
        ExpectAt(tool.GetOutline().GetStartPoint(), after.x, after.y, after.z);
        tool.Terminate();
    }
    plan->SetActive();
}

TEST_F(OutlineToolTest, PromptsFollowTheModeAndTheStateOfTheOutline)
{
    const auto prompt = [](ZRPolyProcBase& tool)
    {
        CString text;
        tool.GetMessageString(text, 0);
        return std::string(text);
    };
    const auto text = [](UINT id)
    {
        CString t;
        t.LoadString(id);
        return std::string(t);
    };
    Outline tool;
    tool.Create();
    EXPECT_EQ(prompt(tool), text(3538));
    Click(plan, 10, 90);
    EXPECT_EQ(prompt(tool), text(3539));
    Click(plan, 50, 90);
    EXPECT_EQ(prompt(tool), text(3540));
    Menu(zr::ID_POLYMODE_CENTRE_ARC);
    EXPECT_EQ(prompt(tool), text(3545)) << "the centre of the next arc";
    Click(plan, 50, 50);
    EXPECT_EQ(prompt(tool), text(3543)) << "the direction of its end";
    Menu(zr::ID_POLYMODE_START_ANGLE_ARC);
    EXPECT_EQ(prompt(tool), text(3536));
    tool.Terminate();
}

TEST_F(OutlineToolTest, OkInCircleModeBuildsTheCircleThroughTheCursorAboutTheCentre)
{
    Outline tool;
    tool.Create();
    Menu(zr::ID_POLYMODE_CIRCLE);
    EXPECT_EQ(tool.GetMode(), zr::POLYMODE_CIRCLE);
    Click(plan, 100, 50);
    Send(plan, WM_MOUSEMOVE, 0, MAKELPARAM(105, 50));
    Send(plan, WM_MOUSEMOVE, 0, MAKELPARAM(110, 50));
    EXPECT_NEAR(tool.GetCircleRadius(), 100, 1e-9);
    Notify(1);
    EXPECT_EQ(tool.GetState(), PROC_STATE_CONFIRMED);
    const ZRMPolyline& circle = tool.GetOutline();
    ASSERT_EQ(circle.GetNumKnots(), 2);
    EXPECT_TRUE(circle.IsCircle());
    EXPECT_NEAR(circle.CalcLength(), 2 * M_PI * 100, 1e-6);
    ExpectAt(circle.GetStartPoint(), 900, 500);
    tool.Terminate();
}

// Records the points and edges the tool hands to the snap manager.
class RecordingFactory : public ZRBaseSelFactory
{
public:
    std::vector<ZRPoint3D> points;
    std::vector<ZRLine3D> edges;
    ZRBaseNode* CreateObjectNode(ZRBaseNode*, bool) override { return nullptr; }
    ZRBaseNode* CreatePointNode(ZRBaseNode*, ZRPoint3D* point, bool) override
    {
        points.push_back(*point);
        return nullptr;
    }
    ZRBaseNode* CreateEdgeNode(ZRBaseNode*, ZRBaseEdge* edge, bool) override
    {
        edges.emplace_back(edge->Vert1(), edge->Vert2());
        return nullptr;
    }
    ZRBaseNode* CreateFaceNode(ZRBaseNode*, ZRBaseFace*, bool) override { return nullptr; }
};

TEST_F(OutlineToolTest, SnapOffersThePointsAndEdgesNearTheCursor)
{
    Outline tool;
    tool.Create();
    Click(plan, 10, 90);
    Click(plan, 50, 90);
    Click(plan, 50, 50);
    RecordingFactory factory;
    tool.GetProcessSnapPoints(plan->ViewInfo(), ZRPoint2D(49, 89), &factory);
    ASSERT_EQ(factory.points.size(), 1u);
    ExpectAt(factory.points[0], 500, 100);
    tool.GetProcessSnapEdges(plan->ViewInfo(), ZRPoint2D(30, 88), &factory);
    ASSERT_EQ(factory.edges.size(), 1u);
    ExpectAt(factory.edges[0].start, 100, 100);
    ExpectAt(factory.edges[0].end, 500, 100);
    factory.edges.clear();
    tool.GetProcessSnapEdges(plan->ViewInfo(), ZRPoint2D(30, 70), &factory);
    EXPECT_TRUE(factory.edges.empty());
    tool.Terminate();
}

TEST_F(OutlineToolTest, AngleLockStepsRunInTheConstructionPlaneInAnAxonometricView)
{
    TestView* axono = AddView(ZRViewInfo::VIEW_AXONO, RECT{0, 300, 200, 400});
    // Looking down at the plane from the side: its directions are not the screen's.
    axono->ViewInfo()->SetView(ZRPoint3D(800, -600, 700), ZRPoint3D(1000, 500, 0),
                               ZRPoint3D(0, 0, 1), -100000.0, 100000.0);
    axono->ViewInfo()->SetCPlane(ZRPlane(short(2), 0.0), true);
    axono->SetActive();
    Outline tool;
    tool.Create();
    Click(axono, 60, 50);
    Click(axono, 100, 60);
    ASSERT_EQ(tool.GetOutline().GetNumKnots(), 1);
    ZRViewInfo* vi = axono->ViewInfo();
    for (const ZRPoint2D& pixel : {ZRPoint2D(150, 30), ZRPoint2D(40, 20), ZRPoint2D(120, 95)})
    {
        SCOPED_TRACE(std::to_string(pixel.x) + " " + std::to_string(pixel.y));
        ZRPoint2D cursor;
        vi->XFormPointScreen2View(pixel, cursor);
        ZRPoint2D locked;
        ASSERT_TRUE(tool.GetAngleLockPoint(cursor, locked));
        ZRPoint3D cst;
        tool.XFormPointView2Cst(locked, cst);
        const ZRPoint3D knot = tool.GetOutline().GetKnot(0);
        const double degrees = std::atan2(cst.y - knot.y, cst.x - knot.x) * 180.0 / M_PI;
        EXPECT_NEAR(std::remainder(degrees, 22.5), 0.0, 1e-6) << degrees;
        EXPECT_NEAR(std::remainder(tool.GetLockAngle() - degrees, 360.0), 0.0, 1e-6);
        // On the screen the same direction is no step of the lock.
        const ZRPoint2D onScreen = locked - tool.GetLockOrigin();
        const double screenDegrees = std::atan2(onScreen.y, onScreen.x) * 180.0 / M_PI;
        EXPECT_GT(std::fabs(std::remainder(screenDegrees, 22.5)), 1e-3) << screenDegrees;
    }
    tool.Terminate();
    plan->SetActive();
}

// --- Elements

TEST(OutlineElements, FirstTangentArcLeavesAlongTheAxisNearerTheCursor)
{
    Outline tool;
    tool.StartAt(0, 0);
    ASSERT_EQ(tool.Element(zr::POLYMODE_TANGENT_ARC, 10, 30), 1);
    const ZRPoint3D t = tool.m_Outline.GetStartTangent();
    ExpectAt(t, 0, 1, 0, 1e-9);
    EXPECT_EQ(tool.m_Outline.GetType(0), POLYLINE_ELEMENTTYPE_ARC);
    ExpectAt(tool.LastKnot(), 10, 30);
}

TEST(OutlineElements, AngleLineStandsOnThePreviousElementOnTheCursorsSide)
{
    struct Case
    {
        double x, y;
        double kx, ky;
    };
    for (const Case& c : {Case{130, -40, 100, -40}, Case{130, 50, 100, 50}, Case{60, 20, 100, 20}})
    {
        SCOPED_TRACE(c.y);
        Outline tool;
        tool.StartAt(0, 0);
        tool.Element(zr::POLYMODE_LINE, 100, 0);
        tool.SetAngleToPrevious(90);
        ASSERT_EQ(tool.Element(zr::POLYMODE_ANGLE_LINE, c.x, c.y), 1);
        ExpectAt(tool.LastKnot(), c.kx, c.ky);
        EXPECT_EQ(tool.m_Outline.GetType(1), POLYLINE_ELEMENTTYPE_LINE);
    }
}

TEST(OutlineElements, RadiusArcEndsOnTheCircleOfItsRadiusBesideTheStart)
{
    for (const ZRPoint2D& cursor : {ZRPoint2D(200, 70), ZRPoint2D(300, 300), ZRPoint2D(105, 22)})
    {
        Outline tool;
        tool.StartAt(0, 0);
        tool.Element(zr::POLYMODE_LINE, 100, 0);
        tool.SetTangentRadius(20);
        ASSERT_EQ(tool.Element(zr::POLYMODE_RADIUS_ARC, cursor.x, cursor.y), 1);
        EXPECT_NEAR(tool.m_Arc.center.x, 100, 1e-9);
        EXPECT_NEAR(tool.m_Arc.center.y, 20, 1e-9);
        const ZRPoint3D k = tool.LastKnot();
        EXPECT_NEAR(ZRPoint2D(k.x, k.y).Dist(ZRPoint2D(100, 20)), 20, 1e-9);
        // The arc leaves the line without a kink.
        const ZRPoint3D t = tool.m_Outline.GetPrevTangent(1);
        EXPECT_NEAR(t.x, -1, 1e-9);
        EXPECT_NEAR(t.y, 0, 1e-9);
    }
}

TEST(OutlineElements, OffsetArcBulgesToTheSideOfItsOffset)
{
    for (double offset : {-20.0, 20.0})
    {
        Outline tool;
        tool.StartAt(0, 0);
        tool.SetArcOffset(offset);
        ASSERT_EQ(tool.Element(zr::POLYMODE_OFFSET_ARC, 100, 0), 1);
        ZRPolyline points;
        tool.m_Outline.GetPolyline(points, true);
        double extreme = 0;
        for (unsigned short i = 0; i < points.QueryNoPnts(); ++i)
            if (std::fabs(points[i].y) > std::fabs(extreme))
                extreme = points[i].y;
        // A negative offset lies left of the chord (+y here).
        EXPECT_NEAR(extreme, -offset, 1e-6);
    }
}

TEST(OutlineElements, TwoClickArcsAppendNothingWhenTheSecondClickRepeatsTheFirst)
{
    for (int mode : {zr::POLYMODE_THREE_POINT_ARC, zr::POLYMODE_CENTRE_ARC})
    {
        Outline tool;
        tool.StartAt(0, 0);
        EXPECT_EQ(tool.Element(mode, 50, 50), 0) << "the first click is remembered";
        EXPECT_NEAR(tool.m_ptPending.x, 50, 1e-12);
        tool.m_bSecondClickPending = true;
        EXPECT_EQ(tool.Element(mode, 50, 50), 0);
        EXPECT_EQ(tool.m_Outline.GetNumKnots(), 0);
        EXPECT_EQ(tool.Element(mode, 100, 0), 1);
    }
}

TEST(OutlineElements, CentreArcTurnsOnlyWhereTheCursorCrossesTheRayThroughTheStart)
{
    Outline tool;
    tool.StartAt(0, 0);
    tool.m_ptPending = ZRPoint2D(100, 0);
    tool.m_bSecondClickPending = true;
    struct Step
    {
        double x, y;
        bool clockwise;
    };
    // Across the ray on the start's side the sense follows the cursor; behind the centre not.
    const Step steps[] = {{50, 50, true},    {50, -50, false}, {150, 50, false},
                          {150, -50, false}, {50, -50, false}, {50, 50, true},
                          {150, 50, true},   {150, -50, true}};
    for (const Step& s : steps)
    {
        SCOPED_TRACE(std::to_string(s.x) + " " + std::to_string(s.y));
        ASSERT_EQ(tool.Preview(zr::POLYMODE_CENTRE_ARC, s.x, s.y), 1);
        EXPECT_EQ(tool.m_bClockwise, s.clockwise);
        EXPECT_EQ(tool.m_Arc.sweep < 0, s.clockwise);
        EXPECT_NEAR(tool.m_Arc.radius, 100, 1e-9);
    }
}

TEST(OutlineElements, ChordAlongTheStartDirectionKeepsTheLastArc)
{
    for (int mode : {zr::POLYMODE_TANGENT_ARC, zr::POLYMODE_START_ANGLE_ARC})
    {
        SCOPED_TRACE(mode);
        Outline tool;
        tool.StartAt(0, 0);
        tool.Element(zr::POLYMODE_LINE, 100, 0);
        tool.SetStartDirection(0);
        ASSERT_EQ(tool.Preview(mode, 200, 50), 1);
        const double bulge = tool.m_Arc.QueryBulge();
        EXPECT_GT(bulge, 0.0);
        ASSERT_EQ(tool.Element(mode, 300, 0), 1);
        EXPECT_NEAR(tool.m_Outline.GetBulge(1), bulge, 1e-15);
    }
}

TEST(OutlineElements, CircleIsTwoCounterClockwiseHalvesAboutTheCentre)
{
    Outline tool;
    tool.StartAt(0, 0);
    tool.m_ptPending = ZRPoint2D(0, 0);
    tool.SetCircleRadius(50);
    ASSERT_EQ(tool.Element(zr::POLYMODE_CIRCLE, 50, 0), 2);
    ExpectAt(tool.m_Outline.GetStartPoint(), -50, 0);
    ASSERT_EQ(tool.m_Outline.GetNumKnots(), 2);
    ExpectAt(tool.m_Outline.GetKnot(0), 50, 0);
    ExpectAt(tool.m_Outline.GetKnot(1), -50, 0);
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(tool.m_Outline.GetType(i), POLYLINE_ELEMENTTYPE_ARC);
        EXPECT_DOUBLE_EQ(tool.m_Outline.GetBulge(i), 1.0);
        EXPECT_EQ(tool.m_Outline.GetNSeg(i), tool.GetSegments());
    }
    EXPECT_EQ(tool.Element(zr::POLYMODE_PICKED_FACE, 10, 10), 0) << "no element outside 0 to 9";
}

// The circle through three points by the perpendicular bisectors, and the signed sweep from
// a to c passing b.
bool TextbookArc(const ZRPoint2D& a, const ZRPoint2D& b, const ZRPoint2D& c, ZRPoint2D& centre,
                 double& radius, double& sweep)
{
    const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    if (std::fabs(d) < 1e-3)
        return false;
    const double a2 = a.x * a.x + a.y * a.y;
    const double b2 = b.x * b.x + b.y * b.y;
    const double c2 = c.x * c.x + c.y * c.y;
    centre.x = (a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d;
    centre.y = (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d;
    radius = centre.Dist(a);
    const auto angle = [&](const ZRPoint2D& p) { return std::atan2(p.y - centre.y, p.x - centre.x); };
    const double twoPi = 2 * M_PI;
    const double toC = std::fmod(angle(c) - angle(a) + 2 * twoPi, twoPi);
    const double toB = std::fmod(angle(b) - angle(a) + 2 * twoPi, twoPi);
    sweep = toB < toC ? toC : toC - twoPi;
    return true;
}

TEST(OutlineElements, ThreePointAndOffsetArcsAgreeWithTheCircleThroughThreePoints)
{
    std::mt19937 random(77031);
    std::uniform_real_distribution<double> coordinate(-500.0, 500.0);
    int checked = 0;
    for (int round = 0; round < 300; ++round)
    {
        const ZRPoint2D p(coordinate(random), coordinate(random));
        const ZRPoint2D c(coordinate(random), coordinate(random));
        const ZRPoint2D x(coordinate(random), coordinate(random));
        if (p.Dist(c) < 1.0)
            continue;
        for (int mode : {zr::POLYMODE_THREE_POINT_ARC, zr::POLYMODE_OFFSET_ARC})
        {
            Outline tool;
            tool.StartAt(p.x, p.y);
            ZRPoint2D through = x;
            if (mode == zr::POLYMODE_OFFSET_ARC)
            {
                tool.SetArcOffset(x.x / 5.0);
                const ZRPoint2D mid = (p + c) * 0.5;
                ZRPoint2D n(c.y - p.y, p.x - c.x);
                n.Unitize();
                through = mid + n * (x.x / 5.0);
            }
            else
            {
                tool.m_ptPending = x;
                tool.m_bSecondClickPending = true;
            }
            ZRPoint2D centre;
            double radius = 0;
            double sweep = 0;
            if (!TextbookArc(p, through, c, centre, radius, sweep) || radius > 1e5)
                continue;
            ASSERT_EQ(tool.Element(mode, c.x, c.y), 1);
            const double tol = 1e-7 * std::max(1.0, radius);
            EXPECT_NEAR(tool.m_Arc.center.x, centre.x, tol);
            EXPECT_NEAR(tool.m_Arc.center.y, centre.y, tol);
            EXPECT_NEAR(tool.m_Arc.radius, radius, tol);
            EXPECT_NEAR(tool.m_Outline.GetBulge(0), std::tan(sweep / 4), 1e-7);
            ++checked;
        }
    }
    EXPECT_GT(checked, 400);
}

// --- Profile band

// The number of closed chains the lines of non-zero length form (each line used once, ends
// matched within 1e-6); -1 when a chain stays open.
int ClosedChains(std::vector<ZRLine3D> lines)
{
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [](const ZRLine3D& l) { return l.start.Dist(l.end) < 1e-6; }),
                lines.end());
    int chains = 0;
    while (!lines.empty())
    {
        const ZRPoint3D first = lines.front().start;
        ZRPoint3D at = lines.front().end;
        lines.erase(lines.begin());
        while (at.Dist(first) > 1e-6)
        {
            auto next = std::find_if(lines.begin(), lines.end(),
                                     [&](const ZRLine3D& l)
                                     { return l.start.Dist(at) < 1e-6 || l.end.Dist(at) < 1e-6; });
            if (next == lines.end())
                return -1;
            at = next->start.Dist(at) < 1e-6 ? next->end : next->start;
            lines.erase(next);
        }
        ++chains;
    }
    return chains;
}

TEST(OutlineProfile, BandEdgesLieByTheAlignmentWidthAndOffset)
{
    ZRPolyline path;
    path.Add(ZRPoint3D(0, 0, 0));
    path.Add(ZRPoint3D(100, 0, 0));
    struct Case
    {
        ZRProcProfileBase::EAlignmentMode alignment;
        double offset;
        double first, second;
    };
    for (const Case& c : {Case{ZRProcProfileBase::PROFILE_ALIGN_CENTRE, 0, -10, 10},
                          Case{ZRProcProfileBase::PROFILE_ALIGN_LEFT, 0, 0, 20},
                          Case{ZRProcProfileBase::PROFILE_ALIGN_RIGHT, 0, -20, 0},
                          Case{ZRProcProfileBase::PROFILE_ALIGN_LEFT, 5, -5, 15}})
    {
        SCOPED_TRACE(int(c.alignment));
        ZRPolyline first;
        ZRPolyline second;
        ASSERT_TRUE(ZRProcProfileBase::BandEdges(path, 20, c.alignment, c.offset, first, second));
        for (unsigned short i = 0; i < 2; ++i)
        {
            EXPECT_NEAR(first[i].y, c.first, 1e-9);
            EXPECT_NEAR(second[i].y, c.second, 1e-9);
        }
    }
}

TEST(OutlineProfile, OpenBandIsOneClosedRectangleAndAClosedOneTwoOutlines)
{
    Profile open;
    open.SetWidth(20);
    open.SetAlignment(ZRProcProfileBase::PROFILE_ALIGN_CENTRE);
    open.m_Outline.SetStartPoint(ZRPoint3D(0, 0, 0));
    open.TakePoint(0, 0);
    open.m_Outline.AddKnot(ZRPoint3D(100, 0, 0), POLYLINE_ELEMENTTYPE_LINE, -1, nullptr);
    open.TakePoint(100, 0);
    std::vector<ZRLine3D> lines;
    open.GetBandLines(lines);
    EXPECT_EQ(lines.size(), 4u);
    EXPECT_EQ(ClosedChains(lines), 1);
    for (const ZRLine3D& l : lines)
        for (const ZRPoint3D& p : {l.start, l.end})
            EXPECT_NEAR(std::fabs(p.y), 10, 1e-9);

    Profile closed;
    closed.m_Outline.SetStartPoint(ZRPoint3D(0, 0, 0));
    closed.TakePoint(0, 0);
    for (const ZRPoint3D& p : {ZRPoint3D(100, 0, 0), ZRPoint3D(100, 100, 0), ZRPoint3D(0, 100, 0),
                               ZRPoint3D(0, 0, 0)})
    {
        closed.m_Outline.AddKnot(p, POLYLINE_ELEMENTTYPE_LINE, -1, nullptr);
        closed.TakePoint(p.x, p.y);
    }
    closed.m_bClosed = true;
    closed.GetBandLines(lines);
    EXPECT_EQ(ClosedChains(lines), 2);
}

} // namespace
