// Scope: the rotate tool driven by scripted input in the plan view: its step setting written
// back and restored, the pivot of one and of several objects, Alt rounding the mouse angle
// down to 22.5° steps, typed absolute and relative angles, arrow keys leaving the angle until
// the next press, and a dragged pivot marker moving the rotation's pivot.
#include "ActionToolFixture.h"

#include "ZRDrawObjectRotate.h"
#include "ZRDrawPivot.h"
#include "ZRProcRotate.h"
#include "ZRSelectNode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{
using zr::actiontest::ActionToolTest;

class ProcRotateTest : public ActionToolTest
{
protected:
    void TearDown() override
    {
        input->SetKeyDown(VK_MENU, false);
        list.Clear(true);
        ActionToolTest::TearDown();
    }
    void Select(ZRObject* object) { list.Append(new ZRObjectSelectNode(object)); }
    ZRPoint3D World(const ZRPoint2D& p)
    {
        return Plan()->ViewInfo()->XFormPointView2World(p, ZRViewInfo::PROJECT_CPLANE);
    }
    // A 10-unit box placed at location, turned by degrees about the z axis.
    ZRObject* Placed(const char* name, const ZRPoint3D& location, double degrees = 0.0)
    {
        ZRObject* box = Box(name, ZRPoint3D(0, 0, 0), ZRPoint3D(10, 10, 10));
        ZRModmat m;
        m.Identity();
        m.Rotate(ZRAngle(degrees * M_PI / 180.0), 2, false);
        m.Translate(location, true);
        box->SetTransform(m, true);
        return box;
    }
    static void ExpectNear(const ZRPoint3D& a, const ZRPoint3D& b)
    {
        EXPECT_NEAR(a.x, b.x, 1e-6);
        EXPECT_NEAR(a.y, b.y, 1e-6);
        EXPECT_NEAR(a.z, b.z, 1e-6);
    }

    ZRSelectList list;
};

TEST_F(ProcRotateTest, TheStepIsWrittenBackWhenMissingAndRestored)
{
    Select(Placed("a", ZRPoint3D(0, 0, 0)));
    RegistryInfo registry;
    {
        ZRProcRotate rotate(&list);
        rotate.LoadProcessState();
        EXPECT_EQ(rotate.GetStep(), 45.0);
        double stored = -1;
        ASSERT_TRUE(registry.GetValue(ZRProcRotate::SettingsKey, "Step", stored, -1.0, false));
        EXPECT_EQ(stored, 45.0);
    }
    registry.SetValue(ZRProcRotate::SettingsKey, "Step", 15.0);
    ZRProcRotate rotate(&list);
    rotate.LoadProcessState();
    EXPECT_EQ(rotate.GetStep(), 15.0);
    rotate.SetStep(30.0);
    rotate.SaveProcessState();
    double stored = -1;
    ASSERT_TRUE(registry.GetValue(ZRProcRotate::SettingsKey, "Step", stored, -1.0, false));
    EXPECT_EQ(stored, 30.0);
}

TEST_F(ProcRotateTest, ThePivotOfSeveralObjectsIsTheMeanOfTheirLocations)
{
    // The box centre would be (55, 5, 5); the locations' mean is (0 + 0 + 90) / 3.
    Select(Placed("a", ZRPoint3D(0, 0, 0)));
    Select(Placed("b", ZRPoint3D(0, 0, 0)));
    Select(Placed("c", ZRPoint3D(90, 0, 0)));
    ZRProcRotate rotate(&list);
    EXPECT_FALSE(rotate.IsSingleObject());
    ExpectNear(rotate.GetPivot(), ZRPoint3D(30, 0, 0));
    ExpectNear(rotate.Marker()->GetPivot(), ZRPoint3D(30, 0, 0));
    ExpectNear(rotate.GetAxis(), ZRPoint3D(0, 0, 1));
    EXPECT_EQ(rotate.GetAbsoluteAngle(), 0.0);

    // One object turns about its own rotation point, and its angle is known.
    list.Clear(true);
    Select(Placed("d", ZRPoint3D(200, 100, 0), 30.0));
    ZRProcRotate single(&list);
    EXPECT_TRUE(single.IsSingleObject());
    ExpectNear(single.GetPivot(), ZRPoint3D(200, 100, 0));
    EXPECT_NEAR(single.GetAbsoluteAngle(), 30.0, 1e-9);
}

TEST_F(ProcRotateTest, AltRoundsTheMouseAngleDownToStepsOf22Point5Degrees)
{
    // The pivot at pixel (100, 50); the press at (140, 50) sets the direction of angle 0.
    struct Case
    {
        int x, y;
        bool alt;
        double degrees;
    };
    const Case cases[] = {
        {140, 24, true, 22.5},  // 33.0°
        {130, 14, true, 45.0},  // 50.2°
        {140, 43, true, 0.0},   // 9.9°
        {95, 20, true, 90.0},   // 99.5°
        {140, 76, true, 315.0}, // -33.0°, that is 327.0°
        {140, 24, false, std::atan2(26.0, 40.0) * 180.0 / M_PI},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
        list.Clear(true);
        Select(Placed("a", World(ViewOf(100, 50))));
        input->SetKeyDown(VK_MENU, c.alt);
        ScriptMove(Plan(), 140, 50);
        ScriptClick(Plan(), 140, 50);
        ScriptMove(Plan(), c.x, c.y);
        ScriptClick(Plan(), c.x, c.y);
        ZRProcRotate rotate(&list);
        ASSERT_TRUE(rotate.Execute());
        EXPECT_NEAR(ZRAngle(rotate.GetRotAngle()).Normalize().Deg(), c.degrees, 1e-6);
        EXPECT_NEAR(rotate.GetRelativeEdit(), ZRAngle(c.degrees * M_PI / 180.0).Deg180(), 1e-6);
    }
}

TEST_F(ProcRotateTest, TypedAnglesAreAbsoluteOrRelativeToTheObjectsAngle)
{
    Select(Placed("a", ZRPoint3D(0, 0, 0), 30.0));
    ZRProcRotate rotate(&list);
    ScriptEvent(Plan(),
                [&]
                {
                    rotate.TypeAngle(IDC_ZR_ROTATE_ABSOLUTE, 90.0);
                    return new ZREventNotify(IDC_ZR_ROTATE_ABSOLUTE, 0);
                });
    ScriptEvent(Plan(),
                [&]
                {
                    EXPECT_NEAR(rotate.GetRotAngle().Deg(), 60.0, 1e-9);
                    EXPECT_NEAR(rotate.GetRelativeEdit(), 60.0, 1e-9);
                    rotate.TypeAngle(IDC_ZR_ROTATE_RELATIVE, 15.0);
                    return new ZREventNotify(IDC_ZR_ROTATE_RELATIVE, 0);
                });
    ScriptOk(Plan());
    ASSERT_TRUE(rotate.Execute());
    EXPECT_NEAR(rotate.GetRotAngle().Deg(), 75.0, 1e-9);
    EXPECT_NEAR(rotate.GetAbsoluteEdit(), 105.0, 1e-9);
    EXPECT_EQ(rotate.GetRelativeEdit(), 0.0);
}

TEST_F(ProcRotateTest, ArrowKeysTurnByTheStepAndTheMouseLeavesTheAngleUntilThePress)
{
    Select(Placed("a", World(ViewOf(100, 50))));
    RegistryInfo registry;
    registry.SetValue(ZRProcRotate::SettingsKey, "Step", 30.0);
    ScriptMove(Plan(), 140, 50);
    ScriptClick(Plan(), 140, 50);
    Script(Plan(), WM_KEYDOWN, VK_LEFT, 1);
    Script(Plan(), WM_KEYDOWN, VK_UP, 1);
    Script(Plan(), WM_KEYDOWN, VK_RIGHT, 1);
    ScriptMove(Plan(), 100, 10);
    ScriptOk(Plan());
    ZRProcRotate rotate(&list);
    ASSERT_TRUE(rotate.Execute());
    EXPECT_NEAR(rotate.GetRotAngle().Deg(), 30.0, 1e-9);
    EXPECT_NEAR(rotate.GetRelativeEdit(), 30.0, 1e-9);
}

TEST_F(ProcRotateTest, ADraggedMarkerMovesThePivotAndTakesNoPoint)
{
    Select(Placed("a", World(ViewOf(100, 50))));
    ScriptMove(Plan(), 100, 50);
    ScriptDrag(Plan(), 100, 50, 150, 30);
    ScriptEscape(Plan());
    ZRProcRotate rotate(&list);
    EXPECT_FALSE(rotate.Execute());
    EXPECT_EQ(rotate.Count(), 0);
    ExpectNear(rotate.Marker()->GetPivot(), World(ViewOf(150, 30)));
    ExpectNear(rotate.GetPivot(), World(ViewOf(150, 30)));
    EXPECT_EQ(rotate.GetRotAngle().Rad(), 0.0);
}
} // namespace
