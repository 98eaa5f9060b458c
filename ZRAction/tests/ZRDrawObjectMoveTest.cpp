// Scope: the move preview's arithmetic in a windowless plan view: the vector from the base point
// to the cursor (a snapped point winning), keyboard nudges gliding to their target by the decay
// factor, typed vectors set at once or animated, no clamping with keep-in-view off, and each
// object's own answer replacing the preview transform.
#include "ActionToolFixture.h"

#include "ZRDrawObjectMove.h"
#include "ZRGroupNode.h"
#include "ZRSelectNode.h"

#include <gtest/gtest.h>

namespace
{
using zr::actiontest::ActionToolTest;
using zr::actiontest::ViewTool;

// An object that keeps its movement on the x axis, as constrained objects do.
class RailObject : public ZRObject
{
public:
    using ZRObject::ZRObject;
    bool TranslateNode(const ZRPoint3D& d, ZRBaseNode* node, bool local, int n,
                       ZRModmat* out) const override
    {
        return ZRObject::TranslateNode(ZRPoint3D(d.x, 0, 0), node, local, n, out);
    }
};

class DrawObjectMoveTest : public ActionToolTest
{
protected:
    void SetUp() override
    {
        ActionToolTest::SetUp();
        savedMode = ZRViewInfo::s_eAnimationMode;
        ZRViewInfo::s_eAnimationMode = ZRViewInfo::ANIMATION_ALWAYS;
        tool = std::make_unique<ViewTool>();
        tool->Create();
        tool->Take(Plan()->ViewInfo());
    }
    void TearDown() override
    {
        list.Clear(true);
        tool->Terminate();
        tool.reset();
        ZRViewInfo::s_eAnimationMode = savedMode;
        Manager().SnapManager()->m_dwSnapped = 0;
        ActionToolTest::TearDown();
    }
    ZRPoint3D World(const ZRPoint2D& p)
    {
        return Plan()->ViewInfo()->XFormPointView2World(p, ZRViewInfo::PROJECT_CPLANE);
    }
    static void ExpectNear(const ZRPoint3D& a, const ZRPoint3D& b, double tolerance = 1e-6)
    {
        EXPECT_NEAR(a.x, b.x, tolerance);
        EXPECT_NEAR(a.y, b.y, tolerance);
        EXPECT_NEAR(a.z, b.z, tolerance);
    }
    // The translation part of the preview transform.
    static ZRPoint3D Shift(const ZRModmat& m) { return ZRPoint3D(m[3][0], m[3][1], m[3][2]); }

    ZRViewInfo::EAnimationMode savedMode{};
    std::unique_ptr<ViewTool> tool;
    ZRSelectList list;
};

TEST_F(DrawObjectMoveTest, TheVectorRunsFromTheBasePointToTheCursorOrTheSnappedPoint)
{
    ZRDrawObjectMove move(tool.get(), &list, false, false, false);
    EXPECT_EQ(move.GetMoveVector(), ZRPoint3D(0, 0, 0));
    const ZRPoint3D base = World(ZRPoint2D(500, 500));
    move.Init(ZRPoint2D(500, 500), base);
    EXPECT_EQ(move.GetOriginWorld(), base);

    // Far outside the view: keep-in-view is off, so nothing is clamped.
    move.Update(ZRPoint2D(90500, -40500), ZRPoint3D());
    const ZRPoint3D far = World(ZRPoint2D(90500, -40500)) - base;
    ExpectNear(move.GetMoveVector(), far);
    ExpectNear(move.GetShownVector(), far);
    ExpectNear(Shift(move.Mat()), far);
    EXPECT_FALSE(Plan()->ViewInfo()->FindAnimation(&move));

    ZRSnapManager* snap = Manager().SnapManager();
    snap->m_dwSnapped = 0x8000;
    snap->m_ptSnapWorld = base + ZRPoint3D(30, 40, 50);
    move.Update(ZRPoint2D(700, 100), ZRPoint3D());
    ExpectNear(move.GetMoveVector(), ZRPoint3D(30, 40, 50));
    snap->m_dwSnapped = 0;

    // The same spot as the base point: a zero vector.
    move.Update(ZRPoint2D(500, 500), ZRPoint3D());
    ExpectNear(move.GetMoveVector(), ZRPoint3D(0, 0, 0));

    // Init starts again from a new base point.
    move.Init(ZRPoint2D(0, 0), World(ZRPoint2D(0, 0)));
    EXPECT_EQ(move.GetMoveVector(), ZRPoint3D(0, 0, 0));
    ExpectNear(Shift(move.Mat()), ZRPoint3D(0, 0, 0));
}

TEST_F(DrawObjectMoveTest, NudgesAndTypedVectorsGlideToTheirTarget)
{
    ZRDrawObjectMove move(tool.get(), &list, false, false, false);
    move.Init(ZRPoint2D(0, 0), ZRPoint3D(0, 0, 0));
    move.Update(100.0, -50.0, 7.0);
    ExpectNear(move.GetMoveVector(), ZRPoint3D(100, -50, 0));
    EXPECT_TRUE(Plan()->ViewInfo()->FindAnimation(&move));
    EXPECT_FALSE(move.IsFinished());

    // Each tick: shown = target (1 - decay) + shown decay.
    const double decay = ZRAnimation::m_dDecay;
    ASSERT_GT(decay, 0.0);
    ASSERT_LT(decay, 1.0);
    move.Animate();
    ExpectNear(move.GetShownVector(), ZRPoint3D(100, -50, 0) * (1.0 - decay));
    ExpectNear(Shift(move.Mat()), move.GetShownVector());
    int ticks = 1;
    while (!move.IsFinished() && ticks < 1000)
    {
        move.Animate();
        ++ticks;
    }
    EXPECT_LT(ticks, 1000);
    const ZRPoint3D rest = move.GetShownVector() - move.GetMoveVector();
    EXPECT_LE(rest * rest, 0.05 * 0.05);

    // A second nudge adds to the target, not to the shown vector.
    move.Update(0.0, 25.0, 0.0);
    ExpectNear(move.GetMoveVector(), ZRPoint3D(100, -25, 0));
    move.Finish();
    EXPECT_EQ(move.GetShownVector(), move.GetMoveVector());

    move.SetMoveVector(ZRPoint3D(-10, 20, 30), true);
    EXPECT_EQ(move.GetShownVector(), ZRPoint3D(100, -25, 0));
    EXPECT_TRUE(Plan()->ViewInfo()->FindAnimation(&move));
    move.SetMoveVector(ZRPoint3D(1, 2, 3), false);
    EXPECT_EQ(move.GetShownVector(), ZRPoint3D(1, 2, 3));
    ExpectNear(Shift(move.Mat()), ZRPoint3D(1, 2, 3));
    EXPECT_FALSE(Plan()->ViewInfo()->FindAnimation(&move));

    // A mouse update stops a running animation and shows its vector at once.
    move.Update(40.0, 0.0, 0.0);
    move.Update(ZRPoint2D(200, 300), ZRPoint3D());
    EXPECT_FALSE(Plan()->ViewInfo()->FindAnimation(&move));
    EXPECT_EQ(move.GetShownVector(), move.GetMoveVector());
}

TEST_F(DrawObjectMoveTest, WithoutAViewNothingChanges)
{
    ViewTool viewless;
    viewless.Create();
    viewless.Take(nullptr);
    ASSERT_EQ(viewless.GetViewInfo(), nullptr);
    ZRDrawObjectMove move(&viewless, &list, false, false, false);
    move.Init(ZRPoint2D(0, 0), ZRPoint3D(1, 1, 1));
    move.Update(ZRPoint2D(500, 500), ZRPoint3D());
    move.Update(10.0, 10.0, 0.0);
    EXPECT_EQ(move.GetMoveVector(), ZRPoint3D(0, 0, 0));
    viewless.Terminate();
}

TEST_F(DrawObjectMoveTest, AConstrainedObjectShowsItsOwnPosition)
{
    auto* rail = new RailObject(model.get(), nullptr, nullptr, "rail", true);
    rail->Update(true);
    list.Append(new ZRObjectSelectNode(rail));
    ZRDrawObjectMove move(tool.get(), &list, false, false, false);
    const ZRPoint3D base = World(ZRPoint2D(0, 0));
    move.Init(ZRPoint2D(0, 0), base);
    move.Update(ZRPoint2D(300, 400), ZRPoint3D());
    const ZRPoint3D vector = World(ZRPoint2D(300, 400)) - base;
    ExpectNear(move.GetMoveVector(), vector);
    ZRModmat expected;
    ASSERT_TRUE(rail->ZRObject::TranslateNode(ZRPoint3D(vector.x, 0, 0), rail->DisplayNode(), false,
                                              0, &expected));
    ExpectNear(Shift(move.Mat()), Shift(expected));
    EXPECT_NE(Shift(move.Mat()).y, vector.y);
}
} // namespace
