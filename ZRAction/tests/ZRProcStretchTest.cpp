// Scope: the stretch tool driven by scripted clicks in the plan view: true with three points
// and a typed distance or with five drawn points, false with two, and the side following the
// cursor across the stretch line.
#include "ActionToolFixture.h"

#include "ZRProcStretch.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace
{
using zr::actiontest::ActionToolTest;

class ProcStretchTest : public ActionToolTest
{
protected:
    void Points(const std::vector<std::pair<int, int>>& points)
    {
        for (const auto& [x, y] : points)
        {
            ScriptMove(Plan(), x, y);
            ScriptClick(Plan(), x, y);
        }
    }
};

TEST_F(ProcStretchTest, ThreePointsWithATypedDistanceOrFiveDrawnMakeItTrue)
{
    {
        Points({{100, 80}, {100, 20}});
        ScriptOk(Plan());
        ZRProcStretch stretch;
        EXPECT_FALSE(stretch.Execute());
    }
    {
        Points({{100, 80}, {100, 20}, {140, 50}});
        ScriptEvent(Plan(), [] { return new ZREventNotify(ZR_NOTIFY_POINT_OFFSET, 0); });
        ZRProcStretch stretch;
        EXPECT_TRUE(stretch.Execute());
        EXPECT_EQ(stretch.Count(), 3);
        EXPECT_TRUE(stretch.IsOffsetEnabled());
    }
    Points({{100, 80}, {100, 20}, {140, 50}, {120, 50}, {170, 50}});
    ZRProcStretch stretch;
    EXPECT_TRUE(stretch.Execute());
    EXPECT_EQ(stretch.Count(), 5);
}

TEST_F(ProcStretchTest, TheSideFollowsTheCursorAcrossTheLineUntilTheThirdPoint)
{
    // The line runs up the view; left of it is the side the arrow points to when set.
    ZRProcStretch stretch;
    std::vector<bool> sides;
    const auto record = [&]
    {
        sides.push_back(stretch.GetSide());
        return new ZREventNotify(0, 0);
    };
    Points({{100, 80}, {100, 20}});
    ScriptMove(Plan(), 60, 50);
    ScriptEvent(Plan(), record);
    ScriptMove(Plan(), 150, 50);
    ScriptEvent(Plan(), record);
    ScriptClick(Plan(), 150, 50);
    ScriptMove(Plan(), 40, 50);
    ScriptEvent(Plan(), record);
    ScriptEscape(Plan());
    EXPECT_FALSE(stretch.Execute());
    EXPECT_EQ(sides, (std::vector<bool>{true, false, false}));
}
} // namespace
