// Scope: the pivot markers (grab radius, the snapped point winning over the cursor, the drag
// notification), the set-pivot tool and the grid-origin tool with the plan and axonometric
// views sharing their origin; cancelling either tool.
#include "ActionToolFixture.h"

#include "ZRDrawPivot.h"
#include "ZRProcSetGridOrigin.h"
#include "ZRProcSetPivot.h"

#include <gtest/gtest.h>

namespace
{
using zr::actiontest::ActionToolTest;
using zr::actiontest::ActionView;
using zr::actiontest::ViewTool;

class PivotToolsTest : public ActionToolTest
{
protected:
    void SetUp() override
    {
        ActionToolTest::SetUp();
        tool = std::make_unique<ViewTool>();
        tool->Create();
        tool->Take(Plan()->ViewInfo());
    }
    void TearDown() override
    {
        tool->Terminate();
        tool.reset();
        Manager().SnapManager()->m_dwSnapped = 0;
        ActionToolTest::TearDown();
    }
    ZRPoint3D World(ActionView* view, const ZRPoint2D& p)
    {
        return view->ViewInfo()->XFormPointView2World(p, ZRViewInfo::PROJECT_CPLANE);
    }
    ZRPoint2D Cst(ActionView* view, const ZRPoint2D& p)
    {
        ZRPoint3D c;
        view->ViewInfo()->XFormPointView2Cst(p, c);
        return ZRPoint2D(c.x, c.y);
    }
    static void ExpectNear(const ZRPoint3D& a, const ZRPoint3D& b)
    {
        EXPECT_NEAR(a.x, b.x, 1e-6);
        EXPECT_NEAR(a.y, b.y, 1e-6);
        EXPECT_NEAR(a.z, b.z, 1e-6);
    }
    static void ExpectNear(const ZRPoint2D& a, const ZRPoint2D& b)
    {
        EXPECT_NEAR(a.x, b.x, 1e-6);
        EXPECT_NEAR(a.y, b.y, 1e-6);
    }

    std::unique_ptr<ViewTool> tool;
};

TEST_F(PivotToolsTest, APressWithinTenPixelsGrabsTheMarker)
{
    // Ten view units a pixel; the marker at view (1000, 500).
    const ZRPoint2D centre(1000, 500);
    struct Case
    {
        ZRPoint2D offset;
        bool grabbed;
    };
    const Case cases[] = {{ZRPoint2D(0, 0), true},    {ZRPoint2D(100, 0), true},
                          {ZRPoint2D(0, -100), true}, {ZRPoint2D(60, 80), true},
                          {ZRPoint2D(110, 0), false}, {ZRPoint2D(0, 110), false},
                          {ZRPoint2D(80, 80), false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.offset.x) + ", " + std::to_string(c.offset.y));
        ZRDrawPivot marker(tool.get(), World(Plan(), centre));
        const ZRPoint2D at = centre + c.offset;
        EXPECT_EQ(marker.OnMouseLBDown(at, World(Plan(), at)), c.grabbed);
        EXPECT_EQ(marker.IsDragging(), c.grabbed);
        // Without a drag a move only hovers.
        ZRDrawPivot hover(tool.get(), World(Plan(), centre));
        hover.OnMouseMove(at, World(Plan(), at));
        EXPECT_EQ(hover.IsHover(), c.grabbed);
        ExpectNear(hover.GetPivot(), World(Plan(), centre));
    }
    EXPECT_TRUE(tool->codes.empty());
}

TEST_F(PivotToolsTest, ADragMovesTheMarkerAndPostsTheNotification)
{
    ZRDrawPivot marker(tool.get(), World(Plan(), ZRPoint2D(1000, 500)));
    ASSERT_TRUE(marker.OnMouseLBDown(ZRPoint2D(1000, 500), ZRPoint3D()));
    marker.OnMouseMove(ZRPoint2D(1200, 600), ZRPoint3D());
    ExpectNear(marker.GetPivot(), World(Plan(), ZRPoint2D(1200, 600)));
    marker.OnMouseLBUp(ZRPoint2D(1400, 300), ZRPoint3D());
    ExpectNear(marker.GetPivot(), World(Plan(), ZRPoint2D(1400, 300)));
    EXPECT_FALSE(marker.IsDragging());
    EXPECT_EQ(tool->codes, (std::vector<UINT>{ZR_NOTIFY_PIVOT_MOVED, ZR_NOTIFY_PIVOT_MOVED}));

    // A release without a grab moves nothing and posts nothing.
    marker.OnMouseLBUp(ZRPoint2D(0, 0), ZRPoint3D());
    ExpectNear(marker.GetPivot(), World(Plan(), ZRPoint2D(1400, 300)));
    EXPECT_EQ(tool->codes.size(), 2u);

    // The keyboard nudge moves in view coordinates.
    marker.Update(50.0, -20.0, 99.0);
    ExpectNear(marker.GetPivot(), World(Plan(), ZRPoint2D(1450, 280)));
}

TEST_F(PivotToolsTest, ASnappedPointWinsOverTheCursor)
{
    ZRSnapManager* snap = Manager().SnapManager();
    const ZRPoint3D snapped(123.0, 45.0, 6.0);
    snap->m_ptSnapWorld = snapped;
    ZRDrawPivot active(tool.get(), ZRPoint3D(0, 0, 0));
    ZRDrawPivotPassive passive(tool.get(), ZRPoint3D(0, 0, 0));

    snap->m_dwSnapped = 0x4000;
    active.Update(ZRPoint2D(700, 300), ZRPoint3D());
    passive.Update(ZRPoint2D(700, 300), ZRPoint3D());
    ExpectNear(active.GetPivot(), World(Plan(), ZRPoint2D(700, 300)));
    ExpectNear(passive.GetPivot(), World(Plan(), ZRPoint2D(700, 300)));

    snap->m_dwSnapped = 0x8000;
    active.Update(ZRPoint2D(700, 300), ZRPoint3D());
    passive.Update(ZRPoint2D(700, 300), ZRPoint3D());
    ExpectNear(active.GetPivot(), snapped);
    ExpectNear(passive.GetPivot(), snapped);

    // Without a tool (or a view) nothing moves.
    ZRDrawPivot orphan(nullptr, ZRPoint3D(1, 2, 3));
    orphan.Update(ZRPoint2D(700, 300), ZRPoint3D());
    EXPECT_FALSE(orphan.OnMouseLBDown(ZRPoint2D(0, 0), ZRPoint3D(1, 2, 3)));
    ExpectNear(orphan.GetPivot(), ZRPoint3D(1, 2, 3));
}

TEST_F(PivotToolsTest, TheSetPivotToolReturnsTheEnteredOrSnappedPoint)
{
    ScriptClick(Plan(), 30, 40);
    {
        ZRProcSetPivot setPivot(ZRPoint3D(5, 5, 0));
        EXPECT_EQ(setPivot.GetPivot(), ZRPoint3D(5, 5, 0));
        ASSERT_TRUE(setPivot.Execute());
        ExpectNear(setPivot.GetPivot(), World(Plan(), ViewOf(30, 40)));
        ExpectNear(setPivot.GetPointsWorld(0), setPivot.GetPivot());
    }

    // A point snapped while the tool runs (the snap modes it switched on left off again).
    ZRSnapManager* snap = Manager().SnapManager();
    ScriptEvent(Plan(),
                [snap]
                {
                    snap->SetSnapModes(0);
                    snap->m_dwSnapped = 0x8000;
                    snap->m_ptSnapWorld = ZRPoint3D(11, 22, 33);
                    return new ZREventNotify(0, 0);
                });
    ScriptClick(Plan(), 30, 40);
    ZRProcSetPivot snapped(ZRPoint3D(5, 5, 0));
    ASSERT_TRUE(snapped.Execute());
    ExpectNear(snapped.GetPivot(), ZRPoint3D(11, 22, 33));
    ExpectNear(snapped.GetPointsWorld(0), ZRPoint3D(11, 22, 33));
}

TEST_F(PivotToolsTest, CancellingMakesBothToolsFalse)
{
    ScriptEscape(Plan());
    ZRProcSetPivot setPivot(ZRPoint3D(5, 5, 0));
    EXPECT_FALSE(setPivot.Execute());
    EXPECT_EQ(setPivot.GetPivot(), ZRPoint3D(5, 5, 0));

    const ZRPoint2D before = Plan()->ViewInfo()->GetGridOrigin();
    ScriptEscape(Plan());
    ZRProcSetGridOrigin gridOrigin;
    EXPECT_FALSE(gridOrigin.Execute());
    EXPECT_EQ(Plan()->ViewInfo()->GetGridOrigin(), before);
}

TEST_F(PivotToolsTest, TheGridOriginIsSharedByPlanAndAxonometricViewsOnly)
{
    // Runs in: plan (partner axonometric), axonometric (partner plan), front (no partner).
    struct Case
    {
        int view;
        int partner;
    };
    const Case cases[] = {{0, 2}, {2, 0}, {1, -1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE("view " + std::to_string(c.view));
        for (int i = 0; i < 4; ++i)
            View(i)->ViewInfo()->SetGridOrigin(ZRPoint2D(-7, -7));
        ActionView* view = View(c.view);
        view->SetActive();
        ScriptMove(view, 70, 20);
        ScriptClick(view, 70, 20);
        ZRProcSetGridOrigin gridOrigin;
        ASSERT_TRUE(gridOrigin.Execute());
        const ZRPoint2D expected = Cst(view, ViewOf(70, 20));
        ExpectNear(gridOrigin.GetGridOrigin(), expected);
        ExpectNear(view->ViewInfo()->GetGridOrigin(), expected);
        for (int i = 0; i < 4; ++i)
        {
            if (i == c.view)
                continue;
            SCOPED_TRACE("other view " + std::to_string(i));
            if (i == c.partner)
                ExpectNear(View(i)->ViewInfo()->GetGridOrigin(), expected);
            else
                EXPECT_EQ(View(i)->ViewInfo()->GetGridOrigin(), ZRPoint2D(-7, -7));
        }
    }
}

TEST_F(PivotToolsTest, TheGridOriginFollowsADraggedMarker)
{
    Plan()->ViewInfo()->SetGridOrigin(ZRPoint2D(0, 0));
    ZRProcSetGridOrigin gridOrigin;
    // The marker dragged while the tool waits: moved, then the notification it posts.
    ScriptEvent(Plan(),
                [this, &gridOrigin]
                {
                    gridOrigin.Marker()->SetPivot(World(Plan(), ZRPoint2D(400, 300)));
                    return new ZREventNotify(ZR_NOTIFY_PIVOT_MOVED, 0);
                });
    ScriptEscape(Plan());
    EXPECT_FALSE(gridOrigin.Execute());
    ExpectNear(Plan()->ViewInfo()->GetGridOrigin(), Cst(Plan(), ZRPoint2D(400, 300)));
    EXPECT_EQ(View(2)->ViewInfo()->GetGridOrigin(), ZRPoint2D(0, 0));
}
} // namespace
