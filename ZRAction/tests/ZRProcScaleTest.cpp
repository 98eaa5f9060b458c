// Scope: the scale tool driven by scripted input in the plan view: its settings written back
// when missing, the pivot and reference sizes of one and of several objects, arrow keys with
// and without the proportional option, typed factors and sizes with their bounds, a selection
// without height, and the preview transform in a turned object's own system.
#include "ActionToolFixture.h"

#include "ZRDrawPivot.h"
#include "ZRProcScale.h"
#include "ZRSelectNode.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
using zr::actiontest::ActionToolTest;

class ProcScaleTest : public ActionToolTest
{
protected:
    void TearDown() override
    {
        ZRProcScale::SetProportional(false);
        list.Clear(true);
        ActionToolTest::TearDown();
    }
    void Select(ZRObject* object) { list.Append(new ZRObjectSelectNode(object)); }
    // A box of the given size placed at location, turned by degrees about the z axis.
    ZRObject* Placed(const char* name, const ZRPoint3D& size, const ZRPoint3D& location,
                     double degrees = 0.0)
    {
        ZRObject* box = Box(name, ZRPoint3D(0, 0, 0), size);
        ZRModmat m;
        m.Identity();
        m.Rotate(ZRAngle(degrees * M_PI / 180.0), 2, false);
        m.Translate(location, true);
        box->SetTransform(m, true);
        return box;
    }
    // Runs the tool with the scripted steps, then confirms it.
    void Run(ZRProcScale& scale, const std::vector<std::function<void()>>& steps)
    {
        for (const auto& step : steps)
            ScriptEvent(Plan(),
                        [step]
                        {
                            step();
                            return new ZREventNotify(0, 0);
                        });
        ScriptOk(Plan());
        ASSERT_TRUE(scale.Execute());
    }
    // Types the value and sends the edit's notification.
    void Type(ZRProcScale& scale, UINT id, double value)
    {
        ScriptEvent(Plan(),
                    [&scale, id, value]
                    {
                        scale.TypeValue(id, value);
                        return new ZREventNotify(id, 0);
                    });
    }
    static void ExpectNear(const ZRPoint3D& a, const ZRPoint3D& b, double tol = 1e-6)
    {
        EXPECT_NEAR(a.x, b.x, tol);
        EXPECT_NEAR(a.y, b.y, tol);
        EXPECT_NEAR(a.z, b.z, tol);
    }

    ZRSelectList list;
};

TEST_F(ProcScaleTest, MissingSettingsAreWrittenBack)
{
    Select(Placed("a", ZRPoint3D(100, 50, 30), ZRPoint3D(0, 0, 0)));
    RegistryInfo registry;
    {
        ZRProcScale scale(&list);
        scale.LoadProcessState();
        EXPECT_EQ(scale.GetStep(), 10.0);
        EXPECT_TRUE(scale.UsesFactor());
        EXPECT_EQ(scale.GetFactorEdit(), 1.0);
    }
    double step = -1;
    bool useFactor = false;
    ASSERT_TRUE(registry.GetValue(ZRProcScale::SettingsKey, "Step", step, -1.0, false));
    ASSERT_TRUE(
        registry.GetValue(ZRProcScale::InteractionKey, "ScaleUseFactor", useFactor, false, false));
    EXPECT_EQ(step, 10.0);
    EXPECT_TRUE(useFactor);

    registry.SetValue(ZRProcScale::SettingsKey, "Step", 25.0);
    registry.SetValue(ZRProcScale::InteractionKey, "ScaleUseFactor", false);
    ZRProcScale scale(&list);
    scale.LoadProcessState();
    EXPECT_EQ(scale.GetStep(), 25.0);
    EXPECT_FALSE(scale.UsesFactor());
    EXPECT_EQ(scale.GetFactorEdit(), 100.0);
}

TEST_F(ProcScaleTest, PivotAndSizesOfOneAndOfSeveralObjects)
{
    // One turned object: its own extents and its scale point.
    Select(Placed("a", ZRPoint3D(100, 50, 30), ZRPoint3D(200, 0, 0), 90.0));
    {
        ZRProcScale scale(&list);
        ExpectNear(scale.GetStartSizes(), ZRPoint3D(100, 50, 30));
        ExpectNear(scale.GetPivot(), ZRPoint3D(200, 0, 0));
        ExpectNear(scale.GetScale(), ZRPoint3D(1, 1, 1));
    }
    // Several: the world box and the mean of the locations.
    list.Clear(true);
    Select(Placed("b", ZRPoint3D(10, 10, 10), ZRPoint3D(0, 0, 0)));
    Select(Placed("c", ZRPoint3D(10, 10, 10), ZRPoint3D(0, 0, 0)));
    Select(Placed("d", ZRPoint3D(10, 10, 20), ZRPoint3D(90, 0, 0)));
    ZRProcScale scale(&list);
    ExpectNear(scale.GetStartSizes(), ZRPoint3D(100, 10, 20));
    ExpectNear(scale.GetPivot(), ZRPoint3D(30, 0, 0));
}

TEST_F(ProcScaleTest, ArrowKeysChangeTheSizesByTheStep)
{
    struct Case
    {
        bool proportional;
        UINT key;
        double step;
        ZRPoint3D sizes;
    };
    const Case cases[] = {
        {true, VK_RIGHT, 10, ZRPoint3D(110, 55, 33)},
        {true, VK_DOWN, 10, ZRPoint3D(80, 40, 24)},
        {false, VK_RIGHT, 10, ZRPoint3D(110, 50, 30)},
        {false, VK_UP, 10, ZRPoint3D(100, 60, 30)},
        // No size falls below the minimum.
        {false, VK_LEFT, 500, ZRPoint3D(0.001, 50, 30)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.key) + (c.proportional ? " proportional" : ""));
        list.Clear(true);
        Select(Placed("a", ZRPoint3D(100, 50, 30), ZRPoint3D(0, 0, 0)));
        RegistryInfo registry;
        registry.SetValue(ZRProcScale::SettingsKey, "Step", c.step);
        ZRProcScale::SetProportional(c.proportional);
        Script(Plan(), WM_KEYDOWN, c.key, 1);
        ScriptOk(Plan());
        ZRProcScale scale(&list);
        ASSERT_TRUE(scale.Execute());
        ExpectNear(scale.GetNewSizes(), c.sizes);
        ExpectNear(scale.GetScale(), ZRPoint3D(c.sizes.x / 100, c.sizes.y / 50, c.sizes.z / 30));
    }
}

TEST_F(ProcScaleTest, TypedFactorsAboveZeroScaleAndOthersRestoreTheEdit)
{
    struct Case
    {
        bool useFactor;
        double typed;
        double edit;
        double factor;
    };
    const Case cases[] = {
        {true, 2.0, 2.0, 2.0},    {true, 0.0, 1.0, 1.0},    {true, -2.0, 1.0, 1.0},
        {false, 50.0, 50.0, 0.5}, {false, 0.0, 100.0, 1.0}, {false, -2.0, 100.0, 1.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.typed) + (c.useFactor ? " factor" : " percent"));
        list.Clear(true);
        Select(Placed("a", ZRPoint3D(100, 50, 30), ZRPoint3D(0, 0, 0)));
        RegistryInfo registry;
        registry.SetValue(ZRProcScale::InteractionKey, "ScaleUseFactor", c.useFactor);
        ZRProcScale scale(&list);
        scale.LoadProcessState();
        Type(scale, IDC_ZR_SCALE_FACTOR, c.typed);
        ScriptOk(Plan());
        ASSERT_TRUE(scale.Execute());
        EXPECT_EQ(scale.GetFactorEdit(), c.edit);
        ExpectNear(scale.GetScale(), ZRPoint3D(c.factor, c.factor, c.factor));
        ExpectNear(scale.GetNewSizes(), ZRPoint3D(100, 50, 30) * c.factor);
    }
}

TEST_F(ProcScaleTest, TypedSizesAreBoundedAndAZeroHeightStaysUnscaled)
{
    Select(Placed("a", ZRPoint3D(100, 50, 0), ZRPoint3D(0, 0, 0)));
    ZRProcScale scale(&list);
    EXPECT_TRUE(scale.IsSizeEditable(0));
    EXPECT_FALSE(scale.IsSizeEditable(2));
    Type(scale, IDC_ZR_SCALE_SIZE_X, 150.0);
    Type(scale, IDC_ZR_SCALE_SIZE_Y, -5.0);
    Type(scale, IDC_ZR_SCALE_SIZE_Z, 40.0);
    ScriptOk(Plan());
    ASSERT_TRUE(scale.Execute());
    ExpectNear(scale.GetNewSizes(), ZRPoint3D(150, 0.001, 40));
    ExpectNear(scale.GetScale(), ZRPoint3D(1.5, 0.001 / 50, 1.0), 1e-12);

    // Proportionally a typed size scales all three.
    list.Clear(true);
    Select(Placed("b", ZRPoint3D(100, 50, 30), ZRPoint3D(0, 0, 0)));
    ZRProcScale::SetProportional(true);
    ZRProcScale proportional(&list);
    Type(proportional, IDC_ZR_SCALE_SIZE_Y, 100.0);
    ScriptOk(Plan());
    ASSERT_TRUE(proportional.Execute());
    ExpectNear(proportional.GetNewSizes(), ZRPoint3D(200, 100, 60));
}

TEST_F(ProcScaleTest, OneObjectIsScaledInItsOwnSystemAboutThePivot)
{
    // Turned by 90°, the object's own x runs along the world's y.
    Select(Placed("a", ZRPoint3D(10, 10, 10), ZRPoint3D(100, 0, 0), 90.0));
    ZRProcScale scale(&list);
    Type(scale, IDC_ZR_SCALE_SIZE_X, 20.0);
    ScriptOk(Plan());
    ASSERT_TRUE(scale.Execute());
    ZRPoint3D corner(100, 10, 0);
    corner.XForm(scale.Mat());
    ExpectNear(corner, ZRPoint3D(100, 20, 0));
    ZRPoint3D side(90, 0, 5);
    side.XForm(scale.Mat());
    ExpectNear(side, ZRPoint3D(90, 0, 5));
}
} // namespace
