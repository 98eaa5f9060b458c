// Scope: the mirror tool driven by scripted clicks in the plan view: true only with two
// points, and its preview mirroring at the plane through the line and the view direction.
#include "ActionToolFixture.h"

#include "ZRDrawHighlightObject.h"
#include "ZRProcMirror.h"
#include "ZRSelectNode.h"

#include <gtest/gtest.h>

namespace
{
using zr::actiontest::ActionToolTest;

class ProcMirrorTest : public ActionToolTest
{
protected:
    void SetUp() override
    {
        ActionToolTest::SetUp();
        list.Append(new ZRObjectSelectNode(Box("a", ZRPoint3D(0, 0, 0), ZRPoint3D(10, 10, 10))));
    }
    void TearDown() override
    {
        list.Clear(true);
        ActionToolTest::TearDown();
    }
    ZRPoint3D World(int x, int y)
    {
        return Plan()->ViewInfo()->XFormPointView2World(ViewOf(x, y), ZRViewInfo::PROJECT_CPLANE);
    }

    ZRSelectList list;
};

TEST_F(ProcMirrorTest, ConfirmingAfterOnePointIsFalse)
{
    ScriptMove(Plan(), 100, 80);
    ScriptClick(Plan(), 100, 80);
    ScriptOk(Plan());
    ZRProcMirror mirror(&list);
    EXPECT_FALSE(mirror.Execute());
}

TEST_F(ProcMirrorTest, ThePreviewMirrorsAtTheLineThroughBothPoints)
{
    ScriptMove(Plan(), 100, 80);
    ScriptClick(Plan(), 100, 80);
    ScriptMove(Plan(), 100, 20);
    ScriptClick(Plan(), 100, 20);
    ZRProcMirror mirror(&list);
    ASSERT_TRUE(mirror.Execute());
    ZRPoint3D left = World(60, 50);
    left.XForm(mirror.Preview()->Mat());
    const ZRPoint3D expected = World(140, 50);
    EXPECT_NEAR(left.x, expected.x, 1e-6);
    EXPECT_NEAR(left.y, expected.y, 1e-6);
    EXPECT_NEAR(left.z, expected.z, 1e-6);
}
} // namespace
