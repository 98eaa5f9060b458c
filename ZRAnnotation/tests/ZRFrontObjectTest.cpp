// Scope: the front: building from three points in either order, its base line and planes, its
// clipping planes with the side-view setting, the set-up of the front, side and plan views,
// the stored keys, the view-change animation, and framework construction and assignment.
#include "FakeSceneDocument.h"

#include "GMath.h"
#include "ZRLine3D.h"
#include "ZRPlane.h"
#include "ZRPoint4D.h"
#include "ZRPropertyColl.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
using zranno::test::FakeSceneDocument;
using zranno::test::SceneTest;

void ExpectNear(const ZRPoint3D& a, const ZRPoint3D& b, double tol = 1e-9)
{
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

class FrontTest : public SceneTest
{
protected:
    void TearDown() override
    {
        ZRFrontObject::s_bSideViewFromLeft = true;
        SceneTest::TearDown();
    }
    ZRFrontObject* FromPoints(const ZRPoint3D& a, const ZRPoint3D& b, const ZRPoint3D& depth)
    {
        const ZRPoint3D points[3] = {a, b, depth};
        return new ZRFrontObject(Doc().workSpace, points, ZRString("Wall"));
    }
};

TEST_F(FrontTest, PointsInEitherOrderPlaceTheFrontAlike)
{
    Doc().workSpace->SetLocation(ZRPoint3D(0, 0, 25), false);
    struct Case
    {
        ZRPoint3D a, b, depth;
        ZRPoint3D location;
        double angle, width, depth2;
    };
    const Case cases[] = {
        // Seen from below, from above, and a vertical base line seen from its left and right.
        {ZRPoint3D(0, 0, 0), ZRPoint3D(100, 0, 0), ZRPoint3D(50, -30, 0), ZRPoint3D(0, -30, 25),
         0.0, 100, 30},
        {ZRPoint3D(0, 0, 0), ZRPoint3D(100, 0, 0), ZRPoint3D(50, 30, 0), ZRPoint3D(100, 30, 25),
         GMath::Pi, 100, 30},
        {ZRPoint3D(0, 0, 0), ZRPoint3D(0, 100, 0), ZRPoint3D(-30, 50, 0), ZRPoint3D(-30, 100, 25),
         -GMath::Halfpi, 100, 30},
        {ZRPoint3D(0, 0, 0), ZRPoint3D(0, 100, 0), ZRPoint3D(30, 50, 0), ZRPoint3D(30, 0, 25),
         GMath::Halfpi, 100, 30},
    };
    for (const Case& c : cases)
        for (bool reversed : {false, true})
        {
            ZRFrontObject* front =
                reversed ? FromPoints(c.b, c.a, c.depth) : FromPoints(c.a, c.b, c.depth);
            ExpectNear(front->GetLocation(), c.location);
            EXPECT_NEAR(front->FrontAngle().Rad(), c.angle, 1e-12) << reversed;
            EXPECT_NEAR(front->FrontSize().x, c.width, 1e-12);
            EXPECT_NEAR(front->FrontSize().y, c.depth2, 1e-12);
            EXPECT_EQ(front->FrontSize().z, 300.0);
            EXPECT_EQ(front->CPlaneDist(), 0.0);
            // The near edge passes through the depth point; the base line through the ends.
            ZRLine3D base;
            front->GetBaseLine(base, false);
            EXPECT_NEAR(base.start.Dist(ZRPoint3D(c.a.x, c.a.y, 25)) *
                            base.start.Dist(ZRPoint3D(c.b.x, c.b.y, 25)),
                        0.0, 1e-9);
        }
}

TEST_F(FrontTest, BaseLineOfASectionRunsTheOtherWay)
{
    ZRFrontObject* front = Doc().front;
    front->SetFrontSize(ZRPoint3D(400, 100, 250));
    ZRLine3D line;
    front->GetBaseLine(line, false);
    ExpectNear(line.start, front->GetTopLeft());
    ExpectNear(line.end, front->GetTopRight());
    front->GetBaseLine(line, true);
    ExpectNear(line.start, ZRPoint3D(400, 100, 0));
    ExpectNear(line.end, ZRPoint3D(400, 0, 0));
    front->SetFrontType(FRONT_SECTION);
    front->GetBaseLine(line, false);
    ExpectNear(line.start, front->GetTopRight());
    ExpectNear(line.end, front->GetTopLeft());
    // The base plane has the box on its positive side, the far plane on its negative side.
    ZRPlane plane;
    front->GetBasePlane(plane);
    EXPECT_GT(plane.Distance(front->Center()), 0.0);
    EXPECT_NEAR(plane.Distance(front->GetTopCenter()), 0.0, 1e-9);
    front->GetFarPlane(plane);
    EXPECT_LT(plane.Distance(front->Center()), 0.0);
    EXPECT_NEAR(plane.Distance(front->GetBottomCenter()), 0.0, 1e-9);
}

TEST_F(FrontTest, ClipPlanesPointInwardsWithTheNearPlaneOnTheChosenSide)
{
    ZRFrontObject* front = Doc().front;
    front->SetFrontSize(ZRPoint3D(400, 100, 250));
    ZRPlane planes[6];
    ZRPoint4D equations[6];
    // The near plane of the side view lies inside the box by the offset: the left edge when
    // seen from the left, the right edge otherwise.
    for (bool fromLeft : {true, false})
    {
        ZRFrontObject::s_bSideViewFromLeft = fromLeft;
        front->CreateClipPlanes(planes, equations, 0.0, 5.0, true, false);
        const int nearPlane = fromLeft ? 3 : 2;
        const int farPlane = fromLeft ? 2 : 3;
        const ZRPoint3D edge = fromLeft ? front->GetCenterLeft() : front->GetCenterRight();
        const ZRPoint3D otherEdge = fromLeft ? front->GetCenterRight() : front->GetCenterLeft();
        EXPECT_NEAR(planes[nearPlane].Distance(edge), -5.0, 1e-9) << fromLeft;
        EXPECT_NEAR(planes[farPlane].Distance(otherEdge), GMath::Loose, 1e-9) << fromLeft;
        for (int i = 0; i < 6; ++i)
        {
            EXPECT_GT(planes[i].Distance(front->Center()), 0.0) << i;
            EXPECT_EQ(equations[i].w, planes[i].Depth());
        }
    }
    // The back plane moves out by the back offset; a front of no size still has six planes.
    front->CreateClipPlanes(planes, equations, 20.0, 0.1, false, false);
    EXPECT_NEAR(planes[0].Distance(front->GetTopCenter()), 20.0, 1e-9);
    EXPECT_NEAR(planes[1].Distance(front->GetBottomCenter()), -0.1, 1e-9);
    front->SetFrontSize(ZRPoint3D(0, 0, 0));
    front->CreateClipPlanes(planes, equations, 0.0, 0.0, false, false);
    for (const ZRPlane& p : planes)
        EXPECT_NEAR(p.Normal().Length(), 1.0, 1e-12);
}

TEST_F(FrontTest, FirstUpdateDrawsTwoConsecutiveViewIdsAndSetsUpTheViews)
{
    FakeSceneDocument& scene = Doc();
    ZRFrontObject* front = scene.front;
    front->SetCPlaneDist(40.0);
    const long next = scene.model->GetUniqueID("ViewID", true);
    front->Update(true);
    EXPECT_EQ(front->GetViewID(), next);
    EXPECT_EQ(front->GetSideViewID(), next + 1);
    ZRViewInfo* fvi = scene.Info(FakeSceneDocument::Front);
    ZRViewInfo* svi = scene.Info(FakeSceneDocument::Side);
    EXPECT_EQ(fvi->GetViewID(), next);
    EXPECT_EQ(svi->GetViewID(), next + 1);
    EXPECT_EQ(fvi->GetClipPlaneCount(), 6u);
    EXPECT_EQ(svi->GetClipPlaneCount(), 6u);
    EXPECT_EQ(scene.Info(FakeSceneDocument::Plan)->GetClipPlaneCount(), 0u);
    // The construction plane lies the plane distance before the base line (y = 600).
    ZRPlane cplane;
    ASSERT_TRUE(fvi->GetCPlane(cplane));
    EXPECT_NEAR(cplane.Distance(ZRPoint3D(100, 560, 0)), 0.0, 1e-9);
    // The front view looks from the near side towards the base line.
    ExpectNear(fvi->GetViewVector(), ZRPoint3D(0, -1, 0));
    // Later updates keep the ids.
    front->Update(false);
    EXPECT_EQ(front->GetViewID(), next);

    // A section looks the other way and clips the plan view to its height band.
    front->SetFrontType(FRONT_SECTION);
    front->SetCrossSectionTop(120.0);
    front->Update(true);
    ExpectNear(fvi->GetViewVector(), ZRPoint3D(0, 1, 0));
    ZRViewInfo* pvi = scene.Info(FakeSceneDocument::Plan);
    ASSERT_EQ(pvi->GetClipPlaneCount(), 6u);
    const ZRPoint4D top = pvi->GetClipPlane(4);
    // The top, moved out by the least distance, lies just above the band.
    EXPECT_NEAR(top.z * 120.0 + top.w, GMath::Loose, 1e-9);
}

TEST_F(FrontTest, SideViewFromTheRightClipsAtTheRightEdgeAndBuildsOnTheLeft)
{
    FakeSceneDocument& scene = Doc();
    ZRViewInfo* svi = scene.Info(FakeSceneDocument::Side);
    for (bool fromLeft : {true, false})
    {
        ZRFrontObject::s_bSideViewFromLeft = fromLeft;
        scene.front->Update(true);
        // The construction plane lies on the far edge, the near clipping plane just inside
        // the near edge (the front spans x 0 to 800).
        ZRPlane cplane;
        ASSERT_TRUE(svi->GetCPlane(cplane));
        const double farX = fromLeft ? 800.0 : 0.0;
        const double nearX = fromLeft ? 0.0 : 800.0;
        EXPECT_NEAR(cplane.Distance(ZRPoint3D(farX, 300, 0)), 0.0, 1e-9) << fromLeft;
        const ZRPoint4D nearPlane = svi->GetClipPlane(fromLeft ? 3 : 2);
        EXPECT_NEAR(nearPlane.x * nearX + nearPlane.y * 300 + nearPlane.w,
                    -ZRFrontObject::s_dFrontPlaneOffset, 1e-9)
            << fromLeft;
    }
}

TEST_F(FrontTest, StoredKeysComeBackAndMissingOnesKeepTheirValues)
{
    FakeSceneDocument& scene = Doc();
    ZRFrontObject* front = scene.front;
    front->SetFrontSize(ZRPoint3D(320, 45, 250));
    front->SetFrontAngle(ZRAngle(0.75));
    front->SetInternalName(ZRString("W7_REGHT"));
    front->SetGridParameter(ZRPoint2D(1, 2), 25.0, ZRAngle(0.25), true);
    front->SetCrossSectionBottom(20.0);
    ZRPropertyColl stored;
    front->LocalSave(stored);
    EXPECT_EQ(stored.Count(), 14);
    EXPECT_EQ(front->CrossSectionBottom(), 0.0);
    auto* loaded = new ZRFrontObject(scene.workSpace, ZRString("Other"));
    loaded->LocalRead(stored, 0);
    ZRPropertyColl again;
    loaded->LocalSave(again);
    EXPECT_TRUE(stored == again);
    // The plan grid took the spacing.
    ZRPoint2D origin;
    double spacing = 0.0;
    ZRAngle angle;
    scene.model->GetPlanGridParameter(origin, spacing, angle);
    EXPECT_EQ(spacing, 25.0);

    ZRPropertyColl sparse;
    sparse.Add("Name", ZRString("Sparse"));
    auto* partial = new ZRFrontObject(scene.workSpace, ZRString("Partial"));
    partial->SetFrontType(FRONT_SECTION);
    partial->LocalRead(sparse, 0);
    EXPECT_EQ(partial->FrontType(), FRONT_ELEVATION);
    EXPECT_EQ(partial->CrossSectionTop(), 300.0);
    EXPECT_EQ(partial->GetLocation(), ZRPoint3D());
    EXPECT_EQ(partial->GetName(), ZRString("Sparse"));
}

TEST_F(FrontTest, AnimationMovesFromThePreviousFrontAndEndsWithinItsTolerances)
{
    FakeSceneDocument& scene = Doc();
    ZRFrontObject* previous = scene.front;
    auto* next = new ZRFrontObject(scene.workSpace, ZRString("Next"));
    next->SetFrontSize(ZRPoint3D(200, 100, 300));
    next->SetFrontAngle(ZRAngle(1.0));
    ZRViewInfo::s_eAnimationMode = ZRViewInfo::ANIMATION_ALWAYS;
    next->Animate(previous);
    ZRFrontAnimation& animation = next->FrontAnimation();
    EXPECT_TRUE(scene.Info(FakeSceneDocument::Front)->FindAnimation(&animation));
    EXPECT_EQ(next->FrontSize(), previous->FrontSize());
    EXPECT_EQ(next->FrontAngle().Rad(), 0.0);
    animation.Animate();
    ExpectNear(next->FrontSize(), ZRPoint3D(500, 350, 300));
    EXPECT_NEAR(next->FrontAngle().Rad(), 0.5, 1e-12);
    int frames = 1;
    while (!animation.IsFinished() && frames < 100)
    {
        animation.Animate();
        ++frames;
    }
    EXPECT_LT(frames, 100);
    EXPECT_TRUE(next->FrontSize().IsNear(ZRPoint3D(200, 100, 300), 0.01));
    animation.Finish();
    animation.StopAnimation();
    EXPECT_EQ(next->FrontSize(), ZRPoint3D(200, 100, 300));
    // Animate ignores what is not a front.
    next->Animate(scene.camera);
    EXPECT_EQ(next->FrontSize(), ZRPoint3D(200, 100, 300));
}

TEST_F(FrontTest, FrameworkFrontsStartEmptyAndAssignmentKeepsTheOwnBinding)
{
    std::unique_ptr<ZRFrontObject> bare(new ZRFrontObject());
    EXPECT_EQ(bare->FrontSize(), ZRPoint3D());
    EXPECT_EQ(bare->GetLocation(), ZRPoint3D());
    EXPECT_EQ(bare->WorkSpace(), nullptr);
    bare->Update(true);
    bare->SetCPlaneDist(5.0);
    EXPECT_EQ(bare->CPlaneDist(), 5.0);

    *bare = *Doc().front;
    EXPECT_EQ(bare->FrontSize(), ZRPoint3D(800, 600, 300));
    EXPECT_EQ(bare->FrontAnimation().Front(), bare.get());
    EXPECT_EQ(bare->FrontNode(), nullptr);
    std::unique_ptr<ZRFrontAnimation> unbound(new ZRFrontAnimation());
    EXPECT_FALSE(unbound->IsFinished());
}
} // namespace
