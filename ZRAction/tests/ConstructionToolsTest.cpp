// Scope: the construction point tools run above a waiting point tool: the snap flag words per
// view kind (table), the point handed on as a point event, the snap result and the cursor;
// parallel edges, circles that cannot meet, tangent circles, the cancelled first radius, and
// the circle intersections cross-checked against the textbook formula on seeded circles.
#include "ActionToolFixture.h"

#include "ConstructionPoints.h"
#include "ZRBaseEdge.h"
#include "ZRNodeInfo.h"
#include "ZRProc2EdgeIntersection.h"
#include "ZRProc2PointMidpoint.h"
#include "ZRProc2RadIntersection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace
{
using zr::actiontest::ActionToolTest;
using zr::actiontest::ActionView;
using zr::actiontest::Hit;

// The tool below the construction: it records the points it is handed.
class PointSink : public ZRProcBase
{
public:
    std::vector<ZREventPoint> points;
    bool OnEventPoint(const ZREventPoint& e) override
    {
        points.push_back(e);
        return true;
    }
};

// The radius tool with its radii given by the test (a missing radius: the dialog cancelled).
class ScriptedRadii : public ZRProc2RadIntersection
{
public:
    std::vector<double> radii;
    int asked = 0;
    bool AskRadius(UINT, double& radius) override
    {
        if (asked >= int(radii.size()))
            return false;
        radius = radii[size_t(asked++)];
        return true;
    }
    // The overlay's state, set and read by the cross-check.
    void Set(const ZRPoint2D& c1, double r1, const ZRPoint2D& c2, double r2)
    {
        m_ptCenter1 = c1;
        m_ptCenter2 = c2;
        m_dRadius1 = r1;
        m_dRadius2 = r2;
    }
    const ZRPoint2D& A() const { return m_ptA; }
    const ZRPoint2D& B() const { return m_ptB; }
};

class ConstructionTest : public ActionToolTest
{
protected:
    void SetUp() override
    {
        ActionToolTest::SetUp();
        // Made once the application is there: a tool takes the tool manager at construction.
        sinkTool = std::make_unique<PointSink>();
        sinkTool->Create();
    }
    void TearDown() override
    {
        sinkTool->Terminate();
        sinkTool.reset();
        ActionToolTest::TearDown();
    }
    unsigned long Flags() { return Manager().SnapManager()->m_dwSnapped; }
    // An edge between two world points, picked on the object's node.
    Hit EdgeHit(ZRObject* object, const ZRPoint3D& a, const ZRPoint3D& b)
    {
        auto node = std::make_unique<ZRSolidNode>();
        node->BeginNode();
        node->AddVert(a);
        node->AddVert(b);
        node->EndVertList();
        node->BeginFaceList();
        node->EndFaceList();
        node->BeginEdgeList();
        ZREdgeInfo info(1, 0, 1, ZRBaseEdge::NoFace, ZRBaseEdge::NoFace, 0);
        auto* edge = new ZRBaseEdge(node.get(), &info);
        node->AddEdge(edge);
        node->EndEdgeList();
        node->EndNode();
        edgeNodes.push_back(std::move(node));
        return Hit{NodeOf(object), edge, nullptr};
    }
    void ExpectNear(const ZRPoint2D& a, const ZRPoint2D& b, double tolerance = 1e-6)
    {
        EXPECT_NEAR(a.x, b.x, tolerance);
        EXPECT_NEAR(a.y, b.y, tolerance);
    }

    std::unique_ptr<PointSink> sinkTool;
    std::vector<ZREventPoint>& Sunk() { return sinkTool->points; }
    std::vector<std::unique_ptr<ZRSolidNode>> edgeNodes;
};

TEST_F(ConstructionTest, EachToolSnapsWithItsFlagWordInEachViewKind)
{
    ZRObject* box = Box("box", ZRPoint3D(0, 0, 0), ZRPoint3D(10, 10, 10));
    struct Case
    {
        int view;
        const char* tool;
        unsigned long flags;
    };
    const Case cases[] = {
        {0, "midpoint", 0x4200},     {1, "midpoint", 0x4200},     {2, "midpoint", 0x8200},
        {0, "intersection", 0x4080}, {2, "intersection", 0x8080}, {1, "centre", 0x4100},
        {2, "centre", 0x8100},       {0, "circles", 0x4400},      {2, "circles", 0x4400}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.tool) + " in view " + std::to_string(c.view));
        ActionView* view = View(c.view);
        view->SetActive();
        Manager().SnapManager()->m_dwSnapped = 0;
        const std::string tool = c.tool;
        bool ran = false;
        if (tool == "midpoint")
        {
            ScriptClick(view, 20, 20);
            ScriptClick(view, 60, 40);
            ZRProc2PointMidpoint midpoint;
            ran = midpoint.Execute();
        }
        else if (tool == "circles")
        {
            ScriptClick(view, 20, 50);
            ScriptClick(view, 60, 50);
            ScriptClick(view, 40, 10);
            ScriptedRadii circles;
            circles.radii = {300.0, -300.0};
            ran = circles.Execute();
        }
        else
        {
            // Two edges crossing at right angles in the view plane.
            ZRViewInfo* vi = view->ViewInfo();
            const auto world = [vi](double x, double y)
            { return vi->XFormPointView2World(ZRPoint2D(x, y), ZRViewInfo::PROJECT_CPLANE); };
            Display().pointPicks = {{},
                                    {EdgeHit(box, world(100, 500), world(900, 500))},
                                    {},
                                    {EdgeHit(box, world(500, 100), world(500, 900))}};
            ScriptClick(view, 20, 50);
            ScriptClick(view, 50, 20);
            if (tool == "intersection")
            {
                ZRProc2EdgeIntersection intersection;
                ran = intersection.Execute();
            }
            else
            {
                ZRProc2EdgeCenter centre;
                ran = centre.Execute();
            }
        }
        EXPECT_TRUE(ran);
        EXPECT_EQ(Flags(), c.flags);
        ASSERT_FALSE(Sunk().empty());
        const ZRSnapManager* snap = Manager().SnapManager();
        EXPECT_EQ(Sunk().back().m_ptView, snap->m_ptSnapView);
        const POINT cursor = input->CursorPos();
        EXPECT_EQ(cursor.x, 300 * c.view + long(std::lround(snap->m_ptSnapScreen.x)));
        EXPECT_EQ(cursor.y, long(std::lround(snap->m_ptSnapScreen.y)));
        Display().pointPicks.clear();
        Sunk().clear();
    }
}

TEST_F(ConstructionTest, TheConstructedPointsLieWhereTheGeometrySaysInAllThreeSystems)
{
    ZRObject* box = Box("box", ZRPoint3D(0, 0, 0), ZRPoint3D(10, 10, 10));
    ZRViewInfo* vi = Plan()->ViewInfo();

    ScriptClick(Plan(), 20, 20);
    ScriptClick(Plan(), 60, 40);
    ZRProc2PointMidpoint midpoint;
    ASSERT_TRUE(midpoint.Execute());
    const ZRSnapManager* snap = Manager().SnapManager();
    ExpectNear(snap->m_ptSnapView, (ViewOf(20, 20) + ViewOf(60, 40)) * 0.5);
    ExpectNear(snap->m_ptSnapScreen, ZRPoint2D(40, 30));
    EXPECT_NEAR(snap->m_ptSnapWorld.x,
                vi->XFormPointView2World(snap->m_ptSnapView, ZRViewInfo::PROJECT_CPLANE).x, 1e-6);
    ASSERT_EQ(Sunk().size(), 1u);
    ExpectNear(Sunk()[0].m_ptScreen, ZRPoint2D(40, 30));

    // The centre between two chords of one circle: their perpendicular bisectors meet at the
    // circle's centre.
    const auto world = [vi](double x, double y)
    { return vi->XFormPointView2World(ZRPoint2D(x, y), ZRViewInfo::PROJECT_CPLANE); };
    Display().pointPicks = {{},
                            {EdgeHit(box, world(700, 500), world(500, 700))},
                            {},
                            {EdgeHit(box, world(300, 500), world(500, 700))}};
    ScriptClick(Plan(), 20, 50);
    ScriptClick(Plan(), 50, 20);
    ZRProc2EdgeCenter centre;
    ASSERT_TRUE(centre.Execute());
    // Both chords belong to the circle about (500, 500) of radius 200.
    ExpectNear(Manager().SnapManager()->m_ptSnapView, ZRPoint2D(500, 500));
    EXPECT_NE(centre.FirstEdge(), nullptr);
    EXPECT_NE(centre.SecondEdge(), centre.FirstEdge());
}

TEST_F(ConstructionTest, ParallelEdgesShowTheMessageAndLeaveNoSnapResult)
{
    ZRObject* box = Box("box", ZRPoint3D(0, 0, 0), ZRPoint3D(10, 10, 10));
    ZRViewInfo* vi = Plan()->ViewInfo();
    const auto world = [vi](double x, double y)
    { return vi->XFormPointView2World(ZRPoint2D(x, y), ZRViewInfo::PROJECT_CPLANE); };
    Manager().SnapManager()->m_dwSnapped = 0x4080;
    Display().pointPicks = {{},
                            {EdgeHit(box, world(100, 500), world(900, 500))},
                            {},
                            {EdgeHit(box, world(100, 700), world(900, 700))}};
    ScriptClick(Plan(), 20, 50);
    ScriptClick(Plan(), 50, 20);
    ZRProc2EdgeIntersection tool;
    EXPECT_FALSE(tool.Execute());
    EXPECT_EQ(Flags(), 0u);
    EXPECT_EQ(Boxes(), std::vector<std::string>{Text(ZRProc2EdgeConstruction::ParallelMessageId)});
    EXPECT_TRUE(Sunk().empty());
}

TEST_F(ConstructionTest, CirclesThatCannotMeetCancelAfterTheSecondCentre)
{
    // Centres 400 apart with radii 150 and 200: d > r1 + r2. The third click never comes.
    ScriptClick(Plan(), 20, 50);
    ScriptClick(Plan(), 60, 50);
    ScriptedRadii tool;
    tool.radii = {150.0, 200.0};
    Manager().SnapManager()->m_dwSnapped = 0x4400;
    EXPECT_FALSE(tool.Execute());
    EXPECT_EQ(tool.GetState(), PROC_STATE_CANCELLED);
    EXPECT_EQ(tool.asked, 2);
    EXPECT_EQ(Flags(), 0u);
    EXPECT_EQ(Boxes(), std::vector<std::string>{Text(ZRProc2RadIntersection::UnusableMessageId)});

    // Cancelling the first radius asks for no point at all.
    Boxes().clear();
    ScriptedRadii cancelled;
    EXPECT_FALSE(cancelled.Execute());
    EXPECT_EQ(cancelled.asked, 0);
    EXPECT_EQ(cancelled.Count(), 0);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(ConstructionTest, TheSideClickChoosesTheIntersectionAndTangentCirclesGiveOnePoint)
{
    // Centres (200, 500) and (600, 500), radii 250: intersections at (400, 500 +- 150).
    for (int side : {10, 90})
    {
        SCOPED_TRACE(side);
        ScriptClick(Plan(), 20, 50);
        ScriptClick(Plan(), 60, 50);
        ScriptClick(Plan(), 40, side);
        ScriptedRadii tool;
        tool.radii = {250.0, 250.0};
        ASSERT_TRUE(tool.Execute());
        const double y = side == 10 ? 650.0 : 350.0;
        ExpectNear(Manager().SnapManager()->m_ptSnapView, ZRPoint2D(400, y));
        EXPECT_EQ(Manager().SnapManager()->m_ptSnapWorld, ZRPoint3D(0, 0, 0));
        ASSERT_FALSE(Sunk().empty());
        ExpectNear(Sunk().back().m_ptView, ZRPoint2D(400, y));
    }

    ScriptedRadii tangent;
    tangent.Set(ZRPoint2D(0, 0), 3.0, ZRPoint2D(7, 0), 4.0);
    tangent.CalcIntersections();
    EXPECT_TRUE(tangent.IsIntersectionValid());
    EXPECT_EQ(tangent.A(), tangent.B());
    ExpectNear(tangent.A(), ZRPoint2D(3, 0), 1e-12);
    // Concentric circles meet nowhere, whatever their radii.
    tangent.Set(ZRPoint2D(5, 5), 2.0, ZRPoint2D(5, 5), 2.0);
    EXPECT_FALSE(tangent.IsIntersectionValid());
}

TEST_F(ConstructionTest, CircleIntersectionsAgreeWithTheTextbookFormula)
{
    std::mt19937 random(20240613);
    std::uniform_real_distribution<double> coordinate(-1000.0, 1000.0);
    std::uniform_real_distribution<double> radius(1.0, 800.0);
    int valid = 0;
    for (int i = 0; i < 2000; ++i)
    {
        const ZRPoint2D c1(coordinate(random), coordinate(random));
        const ZRPoint2D c2(coordinate(random), coordinate(random));
        const double r1 = radius(random), r2 = radius(random);
        ScriptedRadii tool;
        tool.Set(c1, r1, c2, r2);
        tool.CalcIntersections();
        const double d = c1.Dist(c2);
        const bool meet = std::fabs(r1 - r2) <= d && d <= r1 + r2;
        ASSERT_EQ(tool.IsIntersectionValid(), meet);
        if (!meet)
            continue;
        ++valid;
        // a = (d^2 + r1^2 - r2^2) / 2d along the centre line, h = sqrt(r1^2 - a^2) across.
        const double a = (d * d + r1 * r1 - r2 * r2) / (2.0 * d);
        const double h = std::sqrt(std::max(0.0, r1 * r1 - a * a));
        const ZRPoint2D u = (c2 - c1) / d;
        const ZRPoint2D foot = c1 + u * a;
        const ZRPoint2D across(-u.y, u.x);
        const ZRPoint2D p = foot + across * h, q = foot - across * h;
        const double tolerance = 1e-6 * (1.0 + r1 + r2);
        const bool same = tool.A().Dist(p) < tolerance && tool.B().Dist(q) < tolerance;
        const bool swapped = tool.A().Dist(q) < tolerance && tool.B().Dist(p) < tolerance;
        EXPECT_TRUE(same || swapped) << i;
        EXPECT_NEAR(tool.A().Dist(c1), r1, tolerance);
        EXPECT_NEAR(tool.B().Dist(c2), r2, tolerance);
    }
    EXPECT_GT(valid, 200);
}
} // namespace
