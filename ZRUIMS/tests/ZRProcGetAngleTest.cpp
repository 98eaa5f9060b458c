// Scope: the angle tool and CfxGetAngle on scripted input in windowless views: the three modes
// (clicked vertex, given vertex, horizontal first leg), signed and unsigned angles cross-checked
// against the directions of random legs, the restriction to the view type first clicked, and
// legs without length refused with message 3148.
#include "PointToolFixture.h"

#include "CString.h"
#include "CfxInterfaceUtility.h"
#include "GMath.h"
#include "ZRProcGetAngle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace
{
using AngleTest = zr::test::PointToolFixture;

TEST_F(AngleTest, HorizontalLegModeTakesTwoPointsWithOneClickAndMeasuresFromTheXAxis)
{
    ZRProcGetAngle tool(eGetAngleHorizontalLeg, nullptr);
    tool.Create();
    Click(plan, 50, 50);
    ASSERT_EQ(tool.Count(), 2);
    EXPECT_EQ(tool.GetPointsView(1), ViewOf(50, 50) + ZRPoint2D(100, 0));
    // The active point went back to the vertex.
    EXPECT_EQ(tool.GetActiveViewPoint(), ViewOf(50, 50));
    EXPECT_EQ(tool.GetAngle(true).Rad(), 0.0);
    CString prompt, expected;
    tool.GetMessageString(prompt, 0);
    expected.LoadString(IDS_ZR_ANGLE_SECOND_LEG);
    EXPECT_EQ(std::string(prompt), std::string(expected));

    // Up and to the left: 135 degrees either way.
    Click(plan, 30, 30);
    EXPECT_EQ(tool.GetState(), PROC_STATE_CONFIRMED);
    EXPECT_NEAR(tool.GetAngle(false).Rad(), 0.75 * M_PI, 1e-12);
    EXPECT_NEAR(tool.GetAngle(true).Rad(), 0.75 * M_PI, 1e-12);
    tool.Terminate();
}

TEST_F(AngleTest, ASecondLegAQuarterTurnClockwiseIsThreeQuartersSigned)
{
    time = source->Now();
    ScriptClick(plan, 50, 50); // vertex
    ScriptClick(plan, 90, 50); // first leg along +x
    ScriptClick(plan, 50, 90); // second leg along -y
    ZRProcGetAngle tool(eGetAngleClickVertex, nullptr);
    EXPECT_TRUE(tool.Execute());
    EXPECT_NEAR(tool.GetAngle(true).Rad(), 1.5 * M_PI, 1e-12);
    EXPECT_NEAR(tool.GetAngle(false).Rad(), 0.5 * M_PI, 1e-12);
    EXPECT_DOUBLE_EQ(tool.GetDistance(), 400.0);
}

TEST_F(AngleTest, SignedAngleIsTheCounterClockwiseTurnBetweenTheLegDirections)
{
    std::mt19937 random(7103);
    std::uniform_real_distribution<double> coordinate(0.0, 1000.0);
    for (int i = 0; i < 200; ++i)
    {
        const ZRPoint2D v(coordinate(random), coordinate(random));
        const ZRPoint2D p1(coordinate(random), coordinate(random));
        const ZRPoint2D p2(coordinate(random), coordinate(random));
        ZRProcGetAngle tool(eGetAngleClickVertex, nullptr);
        tool.Create();
        for (const ZRPoint2D& p : {v, p1, p2})
            Manager().CreateEvent(new ZREventPoint(p, plan->ViewInfo()));
        ASSERT_EQ(tool.Count(), 3);
        const double a1 = std::atan2(p1.y - v.y, p1.x - v.x);
        const double a2 = std::atan2(p2.y - v.y, p2.x - v.x);
        const double ccw = std::fmod(a2 - a1 + 4.0 * M_PI, 2.0 * M_PI);
        const double signedAngle = tool.GetAngle(true).Rad();
        // Both sides of the full turn are the same direction.
        const double gap = std::fabs(signedAngle - ccw);
        EXPECT_LT(std::min(gap, 2.0 * M_PI - gap), 1e-9) << i;
        EXPECT_NEAR(tool.GetAngle(false).Rad(), std::min(ccw, 2.0 * M_PI - ccw), 1e-9) << i;
        tool.Terminate();
    }
}

TEST_F(AngleTest, GivenVertexIsTheFirstPointAndTheFirstClickRestrictsTheViewType)
{
    zr::test::TestView* front = AddView(ZRViewInfo::VIEW_FRONT, RECT{0, 200, 200, 300});
    ZRPoint3D vertex(500, 500, 0);
    ZRProcGetAngle tool(eGetAngleGivenVertex, &vertex);
    ASSERT_EQ(tool.Count(), 1);
    EXPECT_EQ(tool.GetPointsWorld(0), vertex);
    tool.Create();
    Click(front, 90, 50);
    EXPECT_EQ(tool.GetProcAllowedViews(), UINT(PROC_VIEW_FRONT));
    EXPECT_FALSE(tool.GetMaskState(PROC_MASK_RESTRICT_VIEW));
    Click(front, 50, 10);
    EXPECT_EQ(tool.GetState(), PROC_STATE_CONFIRMED);
    EXPECT_EQ(tool.GetVertexView(), front->ViewInfo()->XFormPointWorld2View(vertex));
    EXPECT_DOUBLE_EQ(tool.GetDistance(), (tool.GetPointsWorld(1) - vertex).Length());
    tool.Terminate();

    // Moving into the plan view now is refused as for any tool outside its views.
    ZRProcGetAngle next(eGetAngleClickVertex, nullptr);
    next.Create();
    Click(front, 50, 50);
    Manager().NotifyViewChange(plan->ViewInfo(), plan);
    EXPECT_EQ(next.GetState(), PROC_STATE_CANCELLED);
    next.Terminate();
}

TEST_F(AngleTest, CfxGetAngleGivesTheSignedAngleAndRefusesLegsWithoutLength)
{
    time = source->Now();
    ScriptClick(plan, 50, 50);
    ScriptClick(plan, 90, 50);
    ScriptClick(plan, 50, 10);
    ZRAngle angle(-1.0);
    EXPECT_TRUE(CfxGetAngle(angle, eGetAngleClickVertex, nullptr));
    EXPECT_NEAR(angle.Rad(), 0.5 * M_PI, 1e-12);
    EXPECT_TRUE(Boxes().empty());

    // The second leg ends in the vertex.
    ResetScript();
    ScriptClick(plan, 50, 50);
    ScriptClick(plan, 90, 50);
    ScriptClick(plan, 50, 50);
    angle = ZRAngle(-1.0);
    EXPECT_FALSE(CfxGetAngle(angle, eGetAngleClickVertex, nullptr));
    EXPECT_EQ(angle.Rad(), -1.0);
    CString message;
    message.LoadString(3148);
    EXPECT_EQ(Boxes(), std::vector<std::string>{std::string(message)});
}
} // namespace
