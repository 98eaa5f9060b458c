// Scope: the construction-plane tool without windows: base line and distance per view, the
// signed distance of the active point, the step direction, the spin, the zero button ending
// the tool, storing the distance, its guards and its settings.
#include "FakeSceneDocument.h"

#include "RegistryInfo.h"
#include "ZRAngle.h"
#include "ZRBaseApplication.h"
#include "ZREvent.h"
#include "ZRLine3D.h"
#include "ZRProcConstPlane.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace
{
using zranno::test::FakeSceneDocument;
using zranno::test::SceneTest;

class Tool : public ZRProcConstPlane
{
public:
    using ZRProcConstPlane::ZRProcConstPlane;
    using ZRProcBase::TakeView;
    using ZRProcConstPlane::InitData;
};

class ConstPlaneToolTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        app = std::make_unique<ZRBaseApplication>();
        Doc().front->Update(true);
    }
    void TearDown() override
    {
        doc.reset();
        app.reset();
        SceneTest::TearDown();
    }

    ZRWorkSpaceObject* Ws() { return Doc().workSpace; }
    ZRBaseView* View(FakeSceneDocument::ViewIndex i) { return Doc().View(i); }
    // A tool running in the view, its data read as Initialize reads it.
    std::unique_ptr<Tool> Start(FakeSceneDocument::ViewIndex i)
    {
        auto tool = std::make_unique<Tool>(Ws());
        tool->TakeView(Doc().Info(i));
        tool->InitData();
        tool->SetState(PROC_STATE_RUNNING);
        return tool;
    }
    // Moves the active point to the world point.
    static void PointAt(Tool& tool, const ZRPoint3D& world)
    {
        tool.SetActivePoint(world);
        tool.ActivePointChanged();
    }

    std::unique_ptr<ZRBaseApplication> app;
};

TEST_F(ConstPlaneToolTest, WorksInPlanAndFrontViewsAndKeepsKeyboardInput)
{
    Tool tool(Ws());
    EXPECT_EQ(tool.GetProcAllowedViews(), UINT(PROC_VIEW_PLAN | PROC_VIEW_FRONT));
    EXPECT_FALSE(tool.GetMaskState(PROC_MASK_RESET_INPUT_MODE));
    EXPECT_TRUE(tool.IsDrawObjectActive(static_cast<ZRDrawBase*>(&tool)));
    EXPECT_TRUE(tool.IsDrawViewAllowed(0x20000u));
}

TEST_F(ConstPlaneToolTest, StartsFromTheDistanceOfTheViewsPlane)
{
    Ws()->SetCPlaneDist(View(FakeSceneDocument::Plan), 70.0);
    Ws()->SetCPlaneDist(View(FakeSceneDocument::Front), 25.0);
    EXPECT_DOUBLE_EQ(Start(FakeSceneDocument::Plan)->GetDistance(), 25.0);
    EXPECT_DOUBLE_EQ(Start(FakeSceneDocument::Front)->GetDistance(), 70.0);
}

TEST_F(ConstPlaneToolTest, ActivePointGivesItsSignedDistanceFromTheBaseLine)
{
    // Front view: the height above the front's base line.
    auto front = Start(FakeSceneDocument::Front);
    ZRLine3D base;
    ASSERT_TRUE(Ws()->GetBaseLine(base, View(FakeSceneDocument::Front)));
    const ZRPoint3D mid = (base.start + base.end) * 0.5;
    for (double height : {120.0, -40.0, 0.0})
    {
        PointAt(*front, mid + ZRPoint3D(0, 0, height));
        EXPECT_NEAR(front->GetDistance(), height, 1e-6) << height;
    }

    // Plan view: a point on the front's own construction-plane line of 80 gives 80.
    auto plan = Start(FakeSceneDocument::Plan);
    Doc().front->SetCPlaneDist(80.0);
    ZRLine3D shown;
    ASSERT_TRUE(Ws()->GetCPlaneLine(shown, View(FakeSceneDocument::Front)));
    PointAt(*plan, (shown.start + shown.end) * 0.5);
    EXPECT_NEAR(plan->GetDistance(), 80.0, 1e-6);
}

TEST_F(ConstPlaneToolTest, PlanStepDirectionIsTheFrontsAngleTurnedHalfAround)
{
    for (double angle : {0.0, 30.0, 250.0})
    {
        ZRAngle a;
        a.SetDeg(angle, true);
        Doc().front->SetFrontAngle(a);
        const double want = std::fmod(angle + 180.0, 360.0);
        EXPECT_NEAR(Start(FakeSceneDocument::Plan)->GetAngleDegrees(), want, 1e-9) << angle;
        EXPECT_NEAR(Start(FakeSceneDocument::Front)->GetAngleDegrees(), 0.0, 1e-9) << angle;
    }
}

TEST_F(ConstPlaneToolTest, SpinMovesTheDistanceAgainstItsDelta)
{
    Ws()->SetCPlaneDist(View(FakeSceneDocument::Plan), 100.0);
    auto tool = Start(FakeSceneDocument::Front);
    tool->SetStep(10.0);
    EXPECT_TRUE(tool->OnEventNotify(ZREventNotify(IDC_ZR_CONST_PLANE_SPIN, 1)));
    EXPECT_DOUBLE_EQ(tool->GetDistance(), 90.0);
    tool->OnEventNotify(ZREventNotify(IDC_ZR_CONST_PLANE_SPIN, -1));
    tool->OnEventNotify(ZREventNotify(IDC_ZR_CONST_PLANE_SPIN, -1));
    EXPECT_DOUBLE_EQ(tool->GetDistance(), 110.0);
    // Spinning neither takes a point nor ends the tool.
    EXPECT_EQ(tool->Count(), 0);
    EXPECT_EQ(tool->GetState(), PROC_STATE_RUNNING);
}

TEST_F(ConstPlaneToolTest, ZeroButtonEndsTheToolAndStoresZero)
{
    Ws()->SetCPlaneDist(View(FakeSceneDocument::Plan), 100.0);
    Doc().SetModifiedFlag(FALSE);
    auto tool = Start(FakeSceneDocument::Front);
    PointAt(*tool, ZRPoint3D(100, 0, 60));
    EXPECT_TRUE(tool->OnEventNotify(ZREventNotify(IDC_ZR_CONST_PLANE_RESET, 0)));
    EXPECT_EQ(tool->GetState(), PROC_STATE_CONFIRMED);
    EXPECT_EQ(tool->Count(), 1);
    EXPECT_DOUBLE_EQ(tool->GetDistance(), 0.0);
    ASSERT_TRUE(tool->StoreDistance());
    EXPECT_DOUBLE_EQ(Ws()->CPlaneDist(View(FakeSceneDocument::Plan)), 0.0);
    EXPECT_TRUE(Doc().IsModified());
    EXPECT_EQ(tool->GetInvalidateFlags() & 0x18000u, 0x18000u);
}

TEST_F(ConstPlaneToolTest, PlanViewStoresTheActiveFrontsDistance)
{
    auto tool = Start(FakeSceneDocument::Plan);
    Doc().front->SetCPlaneDist(45.0);
    ZRLine3D shown;
    ASSERT_TRUE(Ws()->GetCPlaneLine(shown, View(FakeSceneDocument::Front)));
    Doc().front->SetCPlaneDist(0.0);
    PointAt(*tool, (shown.start + shown.end) * 0.5);
    tool->Return();
    ASSERT_TRUE(tool->StoreDistance());
    EXPECT_NEAR(Doc().front->CPlaneDist(), 45.0, 1e-6);
    EXPECT_DOUBLE_EQ(Ws()->CPlaneDist(), 0.0);
}

TEST_F(ConstPlaneToolTest, StoresNothingWhenCancelledOrWithoutViewOrWorkSpace)
{
    Ws()->SetCPlaneDist(View(FakeSceneDocument::Plan), 100.0);
    auto cancelled = Start(FakeSceneDocument::Front);
    PointAt(*cancelled, ZRPoint3D(100, 0, 60));
    cancelled->Cancel();
    EXPECT_FALSE(cancelled->StoreDistance());

    Tool noView(Ws());
    noView.SetState(PROC_STATE_RUNNING);
    noView.Return();
    EXPECT_FALSE(noView.StoreDistance());

    Tool noWorkSpace(nullptr);
    noWorkSpace.TakeView(Doc().Info(FakeSceneDocument::Front));
    noWorkSpace.SetState(PROC_STATE_RUNNING);
    noWorkSpace.Return();
    EXPECT_FALSE(noWorkSpace.StoreDistance());
    EXPECT_DOUBLE_EQ(Ws()->CPlaneDist(View(FakeSceneDocument::Plan)), 100.0);
}

TEST_F(ConstPlaneToolTest, StepLivesUnderItsOwnKeyOnly)
{
    RegistryInfo registry;
    {
        Tool tool(Ws());
        tool.LoadProcessState();
        double written = 0.0;
        // Missing: the base's step is written back.
        ASSERT_TRUE(registry.GetValue(ZRProcConstPlane::SettingsKey, "Step", written, -1.0, false));
        EXPECT_DOUBLE_EQ(written, tool.GetStep());
    }
    ASSERT_TRUE(registry.SetValue(ZRProcConstPlane::SettingsKey, "Step", 7.5));
    ASSERT_TRUE(registry.SetValue("Velmora\\Temp\\GetPoint", "Angle", 33.0));
    Tool tool(Ws());
    tool.LoadProcessState();
    EXPECT_DOUBLE_EQ(tool.GetStep(), 7.5);
    tool.SetStep(12.0);
    tool.SetAngle(ZRAngle(0.5));
    tool.SaveProcessState();
    double step = 0.0;
    double angle = 0.0;
    ASSERT_TRUE(registry.GetValue(ZRProcConstPlane::SettingsKey, "Step", step, -1.0, false));
    EXPECT_DOUBLE_EQ(step, 12.0);
    ASSERT_TRUE(registry.GetValue("Velmora\\Temp\\GetPoint", "Angle", angle, -1.0, false));
    EXPECT_DOUBLE_EQ(angle, 33.0);
}
} // namespace
