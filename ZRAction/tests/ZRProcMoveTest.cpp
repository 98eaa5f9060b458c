// Scope: the move tool driven by scripted input in the plan view: its settings written back
// when missing and the part-coordinate-system option kept only for a single object, the base
// point at the centre of the selection's box, duplicate clicks giving a zero vector, mouse
// moves before the first press changing nothing, and the vector between two pressed points.
#include "ActionToolFixture.h"

#include "ZRDrawObjectMove.h"
#include "ZRProcMove.h"
#include "ZRSelectNode.h"

#include <gtest/gtest.h>

namespace
{
using zr::actiontest::ActionToolTest;

class ProcMoveTest : public ActionToolTest
{
protected:
    void TearDown() override
    {
        list.Clear(true);
        ActionToolTest::TearDown();
    }
    void Select(ZRObject* object) { list.Append(new ZRObjectSelectNode(object)); }
    ZRPoint3D World(const ZRPoint2D& p)
    {
        return Plan()->ViewInfo()->XFormPointView2World(p, ZRViewInfo::PROJECT_CPLANE);
    }
    static void ExpectNear(const ZRPoint3D& a, const ZRPoint3D& b)
    {
        EXPECT_NEAR(a.x, b.x, 1e-6);
        EXPECT_NEAR(a.y, b.y, 1e-6);
        EXPECT_NEAR(a.z, b.z, 1e-6);
    }
    static bool Stored(const char* name, double& value)
    {
        RegistryInfo registry;
        return registry.GetValue(ZRProcMove::SettingsKey, name, value, -1.0, false);
    }
    static bool StoredFlag(const char* name, bool& value)
    {
        RegistryInfo registry;
        return registry.GetValue(ZRProcMove::SettingsKey, name, value, false, false);
    }

    ZRSelectList list;
};

TEST_F(ProcMoveTest, MissingSettingsAreWrittenBackAndTheOptionOnlyForOneObject)
{
    Select(Box("a", ZRPoint3D(0, 0, 0), ZRPoint3D(10, 10, 10)));
    {
        ZRProcMove move(&list);
        EXPECT_TRUE(move.IsPartSystemOffered());
        move.LoadProcessState();
        double step = 0, angle = 0;
        ASSERT_TRUE(Stored("Step", step));
        ASSERT_TRUE(Stored("Angle", angle));
        EXPECT_EQ(step, 100.0);
        EXPECT_EQ(angle, 0.0);
        bool pcs = true;
        ASSERT_TRUE(StoredFlag("PCS", pcs));
        EXPECT_FALSE(pcs);
    }
    // A stored option comes back for one object; step and angle round-trip.
    RegistryInfo registry;
    registry.SetValue(ZRProcMove::SettingsKey, "PCS", true);
    registry.SetValue(ZRProcMove::SettingsKey, "Step", 25.0);
    registry.SetValue(ZRProcMove::SettingsKey, "Angle", 30.0);
    {
        ZRProcMove move(&list);
        move.LoadProcessState();
        EXPECT_EQ(move.GetStep(), 25.0);
        EXPECT_EQ(move.GetAngleDegrees(), 30.0);
        EXPECT_TRUE(move.Preview()->PartSystemEnabled());
        move.SaveProcessState();
    }
    double step = 0;
    ASSERT_TRUE(Stored("Step", step));
    EXPECT_EQ(step, 25.0);

    // Two objects: the option is neither offered, read nor written.
    Select(Box("b", ZRPoint3D(20, 0, 0), ZRPoint3D(30, 10, 10)));
    registry.SetValue(ZRProcMove::SettingsKey, "PCS", true);
    ZRProcMove two(&list);
    EXPECT_FALSE(two.IsPartSystemOffered());
    two.LoadProcessState();
    EXPECT_FALSE(two.Preview()->PartSystemEnabled());
    registry.SetValue(ZRProcMove::SettingsKey, "PCS", true);
    two.SaveProcessState();
    bool pcs = false;
    ASSERT_TRUE(StoredFlag("PCS", pcs));
    EXPECT_TRUE(pcs);
}

TEST_F(ProcMoveTest, TheBasePointStartsAtTheCentreOfTheSelectionsBox)
{
    Select(Box("a", ZRPoint3D(0, 0, 0), ZRPoint3D(10, 10, 10)));
    Select(Box("b", ZRPoint3D(90, 40, 0), ZRPoint3D(100, 60, 30)));
    ZRProcMove move(&list);
    ExpectNear(move.GetActiveWorldPoint(), ZRPoint3D(50, 30, 15));
    ExpectNear(move.Preview()->GetOriginWorld(), ZRPoint3D(50, 30, 15));
}

TEST_F(ProcMoveTest, TwoClicksOnOneSpotGiveAZeroVector)
{
    Select(Box("a", ZRPoint3D(0, 0, 0), ZRPoint3D(10, 10, 10)));
    ScriptMove(Plan(), 40, 40);
    ScriptClick(Plan(), 40, 40);
    ScriptClick(Plan(), 40, 40);
    ZRProcMove move(&list);
    ASSERT_TRUE(move.Execute());
    EXPECT_EQ(move.Count(), 2);
    ExpectNear(move.GetMoveVector(), ZRPoint3D(0, 0, 0));
}

TEST_F(ProcMoveTest, MovesBeforeTheFirstPressChangeNothingThenTheVectorFollowsTheMouse)
{
    ZRObject* box = Box("a", ZRPoint3D(0, 0, 0), ZRPoint3D(10, 10, 10));
    Select(box);
    ZRProcMove move(&list);
    const ZRPoint3D centre = move.GetActiveWorldPoint();
    // Checked while the tool waits, after two moves and before the first press.
    bool checked = false;
    ScriptMove(Plan(), 20, 20);
    ScriptMove(Plan(), 150, 80);
    ScriptEvent(Plan(),
                [&]
                {
                    ExpectNear(move.GetActiveWorldPoint(), centre);
                    ExpectNear(move.Preview()->GetMoveVector(), ZRPoint3D(0, 0, 0));
                    EXPECT_EQ(move.Count(), 0);
                    checked = true;
                    return new ZREventNotify(0, 0);
                });
    ScriptClick(Plan(), 20, 30);
    ScriptMove(Plan(), 120, 70);
    ScriptClick(Plan(), 120, 70);
    ASSERT_TRUE(move.Execute());
    EXPECT_TRUE(checked);
    ExpectNear(move.GetMoveVector(), World(ViewOf(120, 70)) - World(ViewOf(20, 30)));
}

TEST_F(ProcMoveTest, ArrowKeysStepTheVectorAndTheMouseLeavesItUntilThePress)
{
    Select(Box("a", ZRPoint3D(0, 0, 0), ZRPoint3D(10, 10, 10)));
    RegistryInfo registry;
    registry.SetValue(ZRProcMove::SettingsKey, "Step", 50.0);
    registry.SetValue(ZRProcMove::SettingsKey, "Angle", 0.0);
    ScriptMove(Plan(), 20, 30);
    ScriptClick(Plan(), 20, 30);
    Script(Plan(), WM_KEYDOWN, VK_RIGHT, 2);
    Script(Plan(), WM_KEYDOWN, VK_UP, 1);
    ScriptMove(Plan(), 150, 90);
    ScriptOk(Plan());
    ZRProcMove move(&list);
    ASSERT_TRUE(move.Execute());
    ExpectNear(move.GetMoveVector(), ZRPoint3D(100, 50, 0));
    ExpectNear(move.GetPointsWorld(1) - move.GetPointsWorld(0), ZRPoint3D(100, 50, 0));
}

TEST_F(ProcMoveTest, CancellingMakesExecuteFalse)
{
    Select(Box("a", ZRPoint3D(0, 0, 0), ZRPoint3D(10, 10, 10)));
    ScriptClick(Plan(), 20, 30);
    ScriptEscape(Plan());
    ZRProcMove move(&list);
    EXPECT_FALSE(move.Execute());
}
} // namespace
