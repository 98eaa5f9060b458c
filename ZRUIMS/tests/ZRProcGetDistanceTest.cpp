// Scope: the distance tool and CfxGetDistance on scripted input in windowless views: the
// distance of two clicked points, 0 after a cancelled run, the tool's set-up (views, caption,
// prompts, its overlay in its own view only), and coincident points refused with message 3148.
#include "PointToolFixture.h"

#include "CString.h"
#include "CfxInterfaceUtility.h"
#include "ZRProcGetDistance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace
{
using DistanceTest = zr::test::PointToolFixture;

TEST_F(DistanceTest, TwoClickedPointsGiveTheirDistanceAndACancelledRunZero)
{
    // View (100, 100) to (400, 500): 300 across, 400 up.
    time = source->Now();
    ScriptClick(plan, 10, 90);
    ScriptClick(plan, 40, 50);
    ZRProcGetDistance tool;
    EXPECT_TRUE(tool.Execute());
    ASSERT_EQ(tool.Count(), 2);
    EXPECT_DOUBLE_EQ(tool.GetDistance(), 500.0);

    ResetScript();
    ScriptClick(plan, 10, 90);
    Script(plan, WM_CHAR, 27, 1);
    ZRProcGetDistance cancelled;
    EXPECT_FALSE(cancelled.Execute());
    EXPECT_EQ(cancelled.Count(), 0);
    EXPECT_EQ(cancelled.GetDistance(), 0.0);
}

TEST_F(DistanceTest, WorldPointsOfTheTextbookTriangle)
{
    ZRProcGetDistance tool;
    tool.Create();
    EXPECT_EQ(tool.GetDistance(), 0.0);
    Manager().CreateEvent(new ZREventPoint(ZRPoint3D(0, 0, 0), plan->ViewInfo()));
    EXPECT_EQ(tool.GetDistance(), 0.0);
    Manager().CreateEvent(new ZREventPoint(ZRPoint3D(300, 400, 0), plan->ViewInfo()));
    EXPECT_EQ(tool.GetState(), PROC_STATE_CONFIRMED);
    EXPECT_DOUBLE_EQ(tool.GetDistance(), 500.0);
    tool.Terminate();
}

TEST_F(DistanceTest, ToolWorksInPlanAndFrontViewsWithItsOverlayInItsOwnViewOnly)
{
    ZRProcGetDistance tool;
    EXPECT_EQ(tool.GetProcAllowedViews(), UINT(PROC_VIEW_PLAN | PROC_VIEW_FRONT));
    EXPECT_TRUE(tool.GetMaskState(PROC_MASK_RESTRICT_VIEW));
    EXPECT_EQ(std::string(tool.GetCaption()), "Abstand abgreifen");
    EXPECT_EQ(tool.GetPointLimit(), 2);
    const auto& overlays = tool.GetDrawObjects();
    auto* overlay = static_cast<ZRDrawBase*>(&tool);
    EXPECT_NE(std::find(overlays.begin(), overlays.end(), overlay), overlays.end());
    EXPECT_EQ(overlay->GetDrawAllowedViews(), 0u);
    EXPECT_TRUE(overlay->IsDrawViewAllowed(PROC_VIEW_ACTIVE));
    EXPECT_FALSE(overlay->IsManaged());

    CString first, second, expected;
    tool.GetMessageString(first, 0);
    expected.LoadString(IDS_ZR_DISTANCE_FIRST);
    EXPECT_EQ(std::string(first), std::string(expected));
    tool.Create();
    Manager().CreateEvent(new ZREventPoint(ZRPoint3D(0, 0, 0), plan->ViewInfo()));
    tool.GetMessageString(second, 0);
    expected.LoadString(IDS_ZR_DISTANCE_SECOND);
    EXPECT_EQ(std::string(second), std::string(expected));
    tool.Terminate();
}

TEST_F(DistanceTest, CfxGetDistanceRefusesCoincidentPointsWithItsMessage)
{
    // A repeated press is refused, yet the second point can be dragged onto the first.
    time = source->Now();
    ScriptClick(plan, 10, 90);
    Script(plan, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 50));
    Script(plan, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(10, 90));
    Script(plan, WM_LBUTTONUP, 0, MAKELPARAM(10, 90));
    double distance = -1.0;
    EXPECT_FALSE(CfxGetDistance(distance));
    EXPECT_EQ(distance, -1.0);
    CString message;
    message.LoadString(3148);
    EXPECT_FALSE(message.IsEmpty());
    EXPECT_EQ(Boxes(), std::vector<std::string>{std::string(message)});

    Boxes().clear();
    ResetScript();
    ScriptClick(plan, 10, 90);
    ScriptClick(plan, 40, 50);
    EXPECT_TRUE(CfxGetDistance(distance));
    EXPECT_DOUBLE_EQ(distance, 500.0);
    EXPECT_TRUE(Boxes().empty());
}
} // namespace
