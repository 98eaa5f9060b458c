// Scope: what the distance tool (and the angle tool, drawn alike) draws over their view on the
// display's off-screen context: the leg from the first point to the active point at 30 % black, the
// filled handle squares at its ends, and the angle tool's first leg once it is taken.
#include "OverlayTestSupport.h"

#include "ZRDisplayInterface.h"
#include "ZRRect.h"
#include "ZRProcGetAngle.h"
#include "ZRProcGetDistance.h"

#include <cmath>

namespace
{
using zrtest::FeedbackPrimitive;
using zrtest::IsLine;

class MeasureOverlayTest : public zrtest::OverlayViewTest
{
protected:
    std::vector<FeedbackPrimitive> Shown(ZRDrawBase& overlay)
    {
        return zrtest::Feedback([&] { overlay.Show(view); });
    }
    // Takes a point given in view units (here window pixels) as the active point.
    static void Take(ZRProcPointBase& tool, double x, double y, bool add)
    {
        tool.SetActivePoint(ZRPoint2D(x, y), ZRPoint2D(x, y), ZRPoint3D(x, y, 0));
        if (add)
        {
            EXPECT_TRUE(tool.AddActivePoint());
        }
    }
    // The box of the filled areas (polygons) drawn around a point, as (min x, min y, max x,
    // max y); a quad may come as two triangles.
    static ZRRect FilledAround(const std::vector<FeedbackPrimitive>& shown, double x, double y)
    {
        ZRRect box(1e9, 1e9, -1e9, -1e9);
        for (const FeedbackPrimitive& p : shown)
        {
            if (p.token != GL_POLYGON_TOKEN)
                continue;
            for (const auto& v : p.vertices)
            {
                if (std::fabs(v[0] - x) > 10 || std::fabs(v[1] - y) > 10)
                    continue;
                box.min.x = std::min<double>(box.min.x, v[0]);
                box.min.y = std::min<double>(box.min.y, v[1]);
                box.max.x = std::max<double>(box.max.x, v[0]);
                box.max.y = std::max<double>(box.max.y, v[1]);
                EXPECT_NEAR(v[6], 0.3, 1e-6);
            }
        }
        return box;
    }
};

TEST_F(MeasureOverlayTest, DistanceShowsTheLegWithHandlesFromTheFirstPointOn)
{
    ZRProcGetDistance tool;
    EXPECT_TRUE(Shown(tool).empty());
    Take(tool, 20, 30, true);
    Take(tool, 120, 30, false);
    const auto shown = Shown(tool);
    ASSERT_GE(shown.size(), 3u);
    ASSERT_TRUE(IsLine(shown[0]));
    EXPECT_NEAR(shown[0].vertices[0][0], 20, 1e-3);
    EXPECT_NEAR(shown[0].vertices[1][0], 120, 1e-3);
    EXPECT_NEAR(shown[0].vertices[0][6], 0.3, 1e-6);
    EXPECT_NEAR(shown[0].vertices[0][3], 0.0, 1e-6);
    const double half = ZRDisplayInterface::m_nHandleSize / 2.0;
    // Window y runs up from the bottom of the 100-pixel view here as view y does.
    for (double x : {20.0, 120.0})
    {
        const ZRRect box = FilledAround(shown, x, 30);
        EXPECT_NEAR(box.min.x, x - half, 1e-3) << x;
        EXPECT_NEAR(box.max.x, x + half, 1e-3) << x;
        EXPECT_NEAR(box.min.y, 30 - half, 1e-3) << x;
        EXPECT_NEAR(box.max.y, 30 + half, 1e-3) << x;
    }
}

TEST_F(MeasureOverlayTest, AngleAddsTheFirstLegOnceItIsTaken)
{
    ZRProcGetAngle tool(eGetAngleClickVertex, nullptr);
    Take(tool, 50, 50, true);
    Take(tool, 150, 50, false);
    const auto first = Shown(tool);
    size_t lines = 0;
    for (const auto& p : first)
        lines += IsLine(p);
    EXPECT_EQ(lines, 1u);

    Take(tool, 150, 50, true);
    Take(tool, 50, 90, false);
    const auto second = Shown(tool);
    // The leg to the active point, then (after its handles) the first leg.
    std::vector<const FeedbackPrimitive*> legs;
    for (const auto& p : second)
    {
        if (IsLine(p))
            legs.push_back(&p);
    }
    ASSERT_GE(legs.size(), 2u);
    EXPECT_NEAR(legs[0]->vertices[1][1], 90, 1e-3);
    EXPECT_NEAR(legs[1]->vertices[0][0], 50, 1e-3);
    EXPECT_NEAR(legs[1]->vertices[1][0], 150, 1e-3);
    EXPECT_NEAR(legs[1]->vertices[1][1], 50, 1e-3);
    EXPECT_NE(FilledAround(second, 150, 50).min.x, 1e9);
    // The angle dimension's arc follows.
    EXPECT_GT(second.size(), 6u);
}
} // namespace
