// Scope: the rotate preview's arithmetic in a windowless plan view: the angle swept from the
// reference direction to the cursor (table), absolute and relative keyed angles gliding to
// their target, resets by pivot and axis, and the preview transform cross-checked against the
// textbook axis-angle rotation about the pivot.
#include "ActionToolFixture.h"

#include "ZRDrawObjectRotate.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using zr::actiontest::ActionToolTest;
using zr::actiontest::ViewTool;

class DrawObjectRotateTest : public ActionToolTest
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
        tool->Terminate();
        tool.reset();
        ZRViewInfo::s_eAnimationMode = savedMode;
        ActionToolTest::TearDown();
    }
    ZRPoint3D World(const ZRPoint2D& p)
    {
        return Plan()->ViewInfo()->XFormPointView2World(p, ZRViewInfo::PROJECT_CPLANE);
    }

    ZRViewInfo::EAnimationMode savedMode{};
    std::unique_ptr<ViewTool> tool;
};

// The rotation of p by angle about the unit axis through centre (Rodrigues' formula).
ZRPoint3D Rodrigues(const ZRPoint3D& p, const ZRPoint3D& centre, const ZRPoint3D& k, double angle)
{
    const ZRPoint3D v = p - centre;
    const ZRPoint3D kxv(k.y * v.z - k.z * v.y, k.z * v.x - k.x * v.z, k.x * v.y - k.y * v.x);
    const double kv = k * v;
    return centre + v * std::cos(angle) + kxv * std::sin(angle) + k * (kv * (1 - std::cos(angle)));
}

TEST_F(DrawObjectRotateTest, TheAngleIsSweptFromTheReferenceDirectionCounterClockwise)
{
    const ZRPoint2D pivot(1000, 500);
    ZRDrawObjectRotate rotate(tool.get(), nullptr, World(pivot));
    rotate.Init(pivot + ZRPoint2D(100, 0), ZRPoint3D());
    struct Case
    {
        ZRPoint2D at;
        double degrees;
    };
    const Case cases[] = {{ZRPoint2D(300, 0), 0.0},   {ZRPoint2D(0, 200), 90.0},
                          {ZRPoint2D(50, 50), 45.0},  {ZRPoint2D(-70, 0), 180.0},
                          {ZRPoint2D(0, -10), -90.0}, {ZRPoint2D(10, -10), -45.0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.degrees);
        rotate.Update(pivot + c.at, ZRPoint3D());
        EXPECT_NEAR(rotate.GetRotAngle().Rad(), c.degrees * M_PI / 180.0, 1e-9);
        EXPECT_EQ(rotate.GetShownAngle(), rotate.GetRotAngle().Rad());
    }
}

TEST_F(DrawObjectRotateTest, KeyedAnglesGlideAndPivotOrAxisResetTheAngle)
{
    ZRDrawObjectRotate rotate(tool.get(), nullptr, ZRPoint3D(0, 0, 0));
    rotate.Init(ZRPoint2D(1, 0), ZRPoint3D());
    rotate.Update(90.0, 0.0, 0.0);
    EXPECT_NEAR(rotate.GetRotAngle().Rad(), M_PI / 2, 1e-12);
    EXPECT_EQ(rotate.GetShownAngle(), 0.0);
    EXPECT_TRUE(Plan()->ViewInfo()->FindAnimation(&rotate));
    rotate.Update(0.0, -45.0, 0.0);
    EXPECT_NEAR(rotate.GetRotAngle().Rad(), M_PI / 4, 1e-12);
    int ticks = 0;
    while (!rotate.IsFinished() && ticks < 1000)
    {
        rotate.Animate();
        ++ticks;
    }
    EXPECT_GT(ticks, 0);
    EXPECT_LT(ticks, 1000);
    EXPECT_NEAR(rotate.GetShownAngle(), M_PI / 4, 1e-4);

    // A full turn apart counts as arrived.
    rotate.SetRotAngle(2 * M_PI, false);
    rotate.SetRotAngle(ZRAngle(0.0), true);
    EXPECT_TRUE(rotate.IsFinished());

    rotate.SetRotAngle(1.0, false);
    rotate.SetPivot(ZRPoint3D(5, 5, 0));
    EXPECT_EQ(rotate.GetRotAngle().Rad(), 0.0);
    EXPECT_EQ(rotate.GetShownAngle(), 0.0);
    rotate.SetRotAngle(1.0, false);
    rotate.SetAxis(ZRPoint3D(1, 0, 0));
    EXPECT_EQ(rotate.GetRotAngle().Rad(), 0.0);
    EXPECT_EQ(rotate.GetAxis(), ZRPoint3D(1, 0, 0));
}

TEST_F(DrawObjectRotateTest, ThePreviewTransformIsTheAxisAngleRotationAboutThePivot)
{
    const ZRPoint3D pivot(120, -40, 15);
    ZRDrawObjectRotate rotate(tool.get(), nullptr, pivot);
    const ZRPoint3D axes[] = {ZRPoint3D(0, 0, 1), ZRPoint3D(1.0 / 3, 2.0 / 3, 2.0 / 3)};
    const double angles[] = {0.3, -2.0, M_PI};
    const ZRPoint3D p(7, 300, -25);
    for (const ZRPoint3D& axis : axes)
    {
        rotate.SetAxis(axis);
        for (double angle : angles)
        {
            SCOPED_TRACE(angle);
            rotate.SetRotAngle(angle, false);
            ZRPoint3D turned = p;
            turned.XForm(rotate.Mat());
            const ZRPoint3D expected = Rodrigues(p, pivot, axis, angle);
            EXPECT_NEAR(turned.x, expected.x, 1e-9);
            EXPECT_NEAR(turned.y, expected.y, 1e-9);
            EXPECT_NEAR(turned.z, expected.z, 1e-9);
        }
    }
}
} // namespace
