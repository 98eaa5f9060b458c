// Scope: the align tool driven by scripted clicks in the plan view: true only with exactly four
// points, and its transform taking the first point onto the third and the reference line onto
// the target line's direction.
#include "ActionToolFixture.h"

#include "ZRProcAlign.h"
#include "ZRSelectNode.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
using zr::actiontest::ActionToolTest;

class ProcAlignTest : public ActionToolTest
{
protected:
    void TearDown() override
    {
        list.Clear(true);
        ActionToolTest::TearDown();
    }
    ZRPoint3D World(int x, int y)
    {
        return Plan()->ViewInfo()->XFormPointView2World(ViewOf(x, y), ZRViewInfo::PROJECT_CPLANE);
    }
    void Points(const std::vector<std::pair<int, int>>& points)
    {
        for (const auto& [x, y] : points)
        {
            ScriptMove(Plan(), x, y);
            ScriptClick(Plan(), x, y);
        }
    }
    static void ExpectNear(const ZRPoint3D& a, const ZRPoint3D& b)
    {
        EXPECT_NEAR(a.x, b.x, 1e-6);
        EXPECT_NEAR(a.y, b.y, 1e-6);
        EXPECT_NEAR(a.z, b.z, 1e-6);
    }

    ZRSelectList list;
};

TEST_F(ProcAlignTest, OnlyFourPointsMakeItTrue)
{
    list.Append(new ZRObjectSelectNode(Box("a", ZRPoint3D(0, 0, 0), ZRPoint3D(10, 10, 10))));
    const std::vector<std::pair<int, int>> all = {{20, 50}, {60, 50}, {100, 70}, {100, 20}};
    for (size_t n = 0; n <= 3; ++n)
    {
        SCOPED_TRACE(std::to_string(n) + " points");
        Points(std::vector<std::pair<int, int>>(all.begin(), all.begin() + long(n)));
        ScriptOk(Plan());
        ZRProcAlign align(&list);
        EXPECT_FALSE(align.Execute());
    }
}

TEST_F(ProcAlignTest, TheReferenceLineTurnsOntoTheTargetLine)
{
    list.Append(new ZRObjectSelectNode(Box("a", ZRPoint3D(0, 0, 0), ZRPoint3D(10, 10, 10))));
    // A reference line to the right, a target line upwards (pixel y runs down).
    Points({{20, 50}, {60, 50}, {100, 70}, {100, 20}});
    ZRProcAlign align(&list);
    ASSERT_TRUE(align.Execute());
    ZRPoint3D first = World(20, 50);
    first.XForm(align.Mat());
    ExpectNear(first, World(100, 70));
    ZRPoint3D second = World(60, 50);
    second.XForm(align.Mat());
    ExpectNear(second, World(100, 30));
}
} // namespace
