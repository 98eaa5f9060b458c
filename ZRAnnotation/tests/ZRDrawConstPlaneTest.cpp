// Scope: the construction-plane manipulator without windows: the line it shows per view, the
// arrow hit test, grabbing only for the default input tool, dragging in the plan and front
// views with the clamped distances, hovering and its status text.
#include "FakeSceneDocument.h"

#include "CString.h"
#include "ZRBaseApplication.h"
#include "ZRDrawConstPlane.h"
#include "ZRLine3D.h"
#include "ZRProcInputBase.h"
#include "ZRProcManager.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using zranno::test::FakeSceneDocument;
using zranno::test::SceneTest;

class DefaultTool : public ZRProcInputBase
{
public:
    bool IsDefaultProcess() override { return isDefault; }
    using ZRProcBase::TakeView;
    bool isDefault = true;
};

class ConstPlaneTest : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        app = std::make_unique<ZRBaseApplication>();
        tool = std::make_unique<DefaultTool>();
        app->GetProcManager().GetProcList().push_front(tool.get());
        // The front and side views look at the front.
        Doc().front->Update(true);
        draw = new ZRDrawConstPlane(&Doc());
        Doc().AddDrawObject(draw);
    }
    void TearDown() override
    {
        app->GetProcManager().GetProcList().clear();
        tool.reset();
        doc.reset();
        app.reset();
        SceneTest::TearDown();
    }

    ZRWorkSpaceObject* Ws() { return Doc().workSpace; }
    ZRViewInfo* Use(FakeSceneDocument::ViewIndex i)
    {
        tool->TakeView(Doc().Info(i));
        return Doc().Info(i);
    }
    // A point on the arrow beyond the line's second end, halfway along it.
    ZRPoint2D OnArrow(ZRViewInfo* vi)
    {
        ZRLine2D line;
        double distance = 0.0;
        EXPECT_TRUE(draw->GetViewLine(vi, line, distance));
        return line.end + line.UnitVec() * (2.5 * draw->SmallSize(vi));
    }
    // The view point of the world point.
    static ZRPoint2D At(ZRViewInfo* vi, const ZRPoint3D& world)
    {
        return vi->XFormPointWorld2View(world);
    }

    std::unique_ptr<ZRBaseApplication> app;
    std::unique_ptr<DefaultTool> tool;
    ZRDrawConstPlane* draw = nullptr;
};

TEST(ConstPlaneSignedDistance, SideOfTheNormalIsPositiveAndTinyIsZero)
{
    const ZRLine2D line(ZRPoint2D(0, 0), ZRPoint2D(10, 0)); // normal (0, -1)
    struct Case
    {
        ZRPoint2D p;
        double want;
    } cases[] = {{{5, -3}, 3.0}, {{5, 4}, -4.0}, {{-20, -1}, 1.0}, {{5, 1e-12}, 0.0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ZRDrawConstPlane::SignedDistance(line, c.p), c.want) << c.p.x << c.p.y;
}

TEST_F(ConstPlaneTest, ManagedAndShownInPlanAndFrontViewsOnly)
{
    EXPECT_TRUE(draw->IsManaged());
    EXPECT_EQ(draw->GetDrawAllowedViews(), 0x10000u | 0x8000u);
}

TEST_F(ConstPlaneTest, DistanceZeroShowsNothingAndTakesNoPress)
{
    ZRLine2D line;
    double distance = 1.0;
    for (auto view : {FakeSceneDocument::Plan, FakeSceneDocument::Front})
    {
        ZRViewInfo* vi = Use(view);
        EXPECT_FALSE(draw->GetViewLine(vi, line, distance)) << view;
        // Where the arrow would be with a distance.
        Ws()->SetCPlaneDist(Doc().View(FakeSceneDocument::Front), 50.0);
        Ws()->SetCPlaneDist(Doc().View(FakeSceneDocument::Plan), 50.0);
        const ZRPoint2D near = OnArrow(vi);
        EXPECT_TRUE(draw->IsNearConstPlane(vi, near)) << view;
        Ws()->SetCPlaneDist(Doc().View(FakeSceneDocument::Front), 0.0);
        Ws()->SetCPlaneDist(Doc().View(FakeSceneDocument::Plan), 0.0);
        EXPECT_FALSE(draw->IsNearConstPlane(vi, near)) << view;
        EXPECT_FALSE(draw->OnMouseLBDown(near, ZRPoint3D())) << view;
        EXPECT_FALSE(draw->IsGrabbed());
    }
    // Axonometric and perspective views show nothing whatever the distance.
    Ws()->SetCPlaneDist(Doc().View(FakeSceneDocument::Plan), 50.0);
    EXPECT_FALSE(draw->GetViewLine(Doc().Info(FakeSceneDocument::Axono), line, distance));
    EXPECT_FALSE(draw->GetViewLine(Doc().Info(FakeSceneDocument::Persp), line, distance));
}

TEST_F(ConstPlaneTest, LineEndsAreOrderedByXAndArrowsPointOutwards)
{
    Ws()->SetCPlaneDist(Doc().View(FakeSceneDocument::Front), 40.0);
    ZRViewInfo* vi = Use(FakeSceneDocument::Plan);
    ZRLine2D line, first, second;
    double distance = 0.0;
    ASSERT_TRUE(draw->GetViewLine(vi, line, distance));
    EXPECT_DOUBLE_EQ(distance, 40.0);
    EXPECT_LE(line.start.x, line.end.x);
    draw->GetArrows(vi, line, first, second);
    const double s = draw->SmallSize(vi);
    EXPECT_GT(s, 0.0);
    EXPECT_NEAR(first.Length(), 5.0 * s, 1e-9);
    EXPECT_NEAR(second.Length(), 5.0 * s, 1e-9);
    // Outwards: the arrows' far ends lie beyond the line's ends.
    EXPECT_GT(first.end.Dist(line.end), line.Length());
    EXPECT_GT(second.end.Dist(line.start), line.Length());
    // The middle of the line is not a grip.
    EXPECT_FALSE(draw->IsNearConstPlane(vi, line.Mean()));
}

TEST_F(ConstPlaneTest, FrontDragFollowsTheHeightAndIsClampedToTheWorkSpace)
{
    Ws()->SetCPlaneDist(Doc().View(FakeSceneDocument::Plan), 100.0);
    ZRViewInfo* vi = Use(FakeSceneDocument::Front);
    ASSERT_TRUE(draw->OnMouseLBDown(OnArrow(vi), ZRPoint3D()));
    EXPECT_TRUE(draw->IsGrabbed());

    ZRLine3D base;
    ASSERT_TRUE(Ws()->GetBaseLine(base, Doc().View(FakeSceneDocument::Front)));
    const ZRPoint3D mid = (base.start + base.end) * 0.5;
    struct Case
    {
        double height;
        double want;
    } cases[] = {{120.0, 120.0}, {-50.0, 0.0}, {1000.0, 300.0}, {300.0, 300.0}, {0.0, 0.0}};
    for (const Case& c : cases)
    {
        draw->OnMouseMove(At(vi, mid + ZRPoint3D(0, 0, c.height)), ZRPoint3D());
        EXPECT_NEAR(Ws()->CPlaneDist(Doc().View(FakeSceneDocument::Plan)), c.want, 1e-6)
            << c.height;
    }
    EXPECT_NE(tool->GetCursor(), nullptr);
    draw->OnMouseLBUp(ZRPoint2D(), ZRPoint3D());
    EXPECT_FALSE(draw->IsGrabbed());
    // Released: a move no longer changes the distance.
    draw->OnMouseMove(At(vi, mid + ZRPoint3D(0, 0, 200.0)), ZRPoint3D());
    EXPECT_NEAR(Ws()->CPlaneDist(Doc().View(FakeSceneDocument::Plan)), 0.0, 1e-6);
}

TEST_F(ConstPlaneTest, PlanDragLandsOnTheShownLineAndIsClampedToTheFrontDepth)
{
    ZRBaseView* frontView = Doc().View(FakeSceneDocument::Front);
    Ws()->SetCPlaneDist(frontView, 30.0);
    ZRViewInfo* vi = Use(FakeSceneDocument::Plan);
    ASSERT_TRUE(draw->OnMouseLBDown(OnArrow(vi), ZRPoint3D()));

    // Moving onto where the line of distance 80 is shown gives 80.
    Doc().front->SetCPlaneDist(80.0);
    ZRLine3D shown;
    ASSERT_TRUE(Ws()->GetCPlaneLine(shown, frontView));
    Doc().front->SetCPlaneDist(30.0);
    draw->OnMouseMove(At(vi, (shown.start + shown.end) * 0.5), ZRPoint3D());
    EXPECT_NEAR(Ws()->CPlaneDist(frontView), 80.0, 1e-6);

    // Far beyond on either side: the front's depth and 0.
    ZRLine3D base;
    ASSERT_TRUE(Ws()->GetBaseLine(base, frontView));
    const ZRPoint3D mid = (base.start + base.end) * 0.5;
    const ZRPoint3D out = ((shown.start + shown.end) * 0.5 - mid) * 1000.0;
    draw->OnMouseMove(At(vi, mid + out), ZRPoint3D());
    EXPECT_NEAR(Ws()->CPlaneDist(frontView), Doc().front->FrontSize().y, 1e-6);
    draw->OnMouseMove(At(vi, mid - out), ZRPoint3D());
    EXPECT_NEAR(Ws()->CPlaneDist(frontView), 0.0, 1e-6);
}

TEST_F(ConstPlaneTest, OnlyTheDefaultInputToolGrabs)
{
    Ws()->SetCPlaneDist(Doc().View(FakeSceneDocument::Plan), 100.0);
    ZRViewInfo* vi = Use(FakeSceneDocument::Front);
    const ZRPoint2D near = OnArrow(vi);
    tool->isDefault = false;
    EXPECT_FALSE(draw->OnMouseLBDown(near, ZRPoint3D()));
    draw->OnMouseMove(near, ZRPoint3D());
    EXPECT_FALSE(draw->IsHovering());
    tool->isDefault = true;
    // Without a document or work space nothing is taken either.
    ZRDrawConstPlane orphan(nullptr);
    EXPECT_FALSE(orphan.OnMouseLBDown(near, ZRPoint3D()));
    EXPECT_FALSE(orphan.IsNearConstPlane(vi, near));
    EXPECT_FALSE(draw->IsNearConstPlane(nullptr, near));
    EXPECT_TRUE(draw->OnMouseLBDown(near, ZRPoint3D()));
}

TEST_F(ConstPlaneTest, HoveringSetsItsCursorAndStatusText)
{
    Ws()->SetCPlaneDist(Doc().View(FakeSceneDocument::Plan), 100.0);
    ZRViewInfo* vi = Use(FakeSceneDocument::Front);
    CString text;
    EXPECT_FALSE(draw->GetMessageString(text, 0));
    draw->OnMouseMove(OnArrow(vi), ZRPoint3D());
    EXPECT_TRUE(draw->IsHovering());
    EXPECT_NE(tool->GetCursor(), nullptr);
    ASSERT_TRUE(draw->GetMessageString(text, 0));
    CString prompt;
    prompt.LoadString(IDS_ZR_CONST_PLANE_COMMAND);
    CString second = prompt.Mid(prompt.Find('\n') + 1);
    second.MakeUpper();
    EXPECT_FALSE(text.IsEmpty());
    EXPECT_EQ(text, second);
    EXPECT_FALSE(draw->GetMessageString(text, 1));
    draw->OnMouseMove(ZRPoint2D(-1e6, -1e6), ZRPoint3D());
    EXPECT_FALSE(draw->IsHovering());
}
} // namespace
