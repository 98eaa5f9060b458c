// Scope: what the profile and path tools draw over a plan view on the display's off-screen
// context: the band's edges either side of the path closed at its ends, the handles and live
// dimensions only in the tool's own view, and the path tool's coloured path.
#include "OverlayTestSupport.h"

#include "PolylineElements.h"
#include "ZRPlane.h"
#include "ZRPolyProcBase.h"
#include "ZRProcProfileBase.h"
#include "ZRProcSplineBase.h"

#include <cmath>

namespace
{
using zrtest::FeedbackPrimitive;
using zrtest::IsLine;

template <class Base> struct Tool : Base
{
    using Base::TakeView;
    // Takes (or, with add false, only moves to) a point given in window pixels.
    void At(double x, double y, bool add)
    {
        this->SetActivePoint(ZRPoint2D(x, y), ZRPoint2D(x, y), ZRPoint3D(x, y, 0));
        if (add)
        {
            EXPECT_TRUE(this->AddActivePoint());
        }
    }
};

class OutlineOverlayTest : public zrtest::OverlayViewTest
{
protected:
    void SetUp() override
    {
        zrtest::OverlayViewTest::SetUp();
        view->SetCPlane(ZRPlane(short(2), 0.0), true);
    }
    std::vector<FeedbackPrimitive> Shown(ZRDrawBase& overlay)
    {
        return zrtest::Feedback([&] { overlay.Show(view); });
    }
    static size_t Count(const std::vector<FeedbackPrimitive>& shown, bool lines)
    {
        size_t n = 0;
        for (const FeedbackPrimitive& p : shown)
            n += IsLine(p) == lines && (lines || p.token == GL_POLYGON_TOKEN);
        return n;
    }
};

TEST_F(OutlineOverlayTest, ProfileBandLiesEitherSideOfThePathAndDimensionsOnlyInTheToolsView)
{
    Tool<ZRProcProfileBase> tool;
    tool.TakeView(view);
    tool.SetWidth(20);
    tool.SetAlignment(ZRProcProfileBase::PROFILE_ALIGN_CENTRE);
    tool.At(20, 50, true);
    tool.At(120, 50, true);
    tool.At(120, 50, false);
    tool.SetState(PROC_STATE_RUNNING);

    // Another view shows the band alone: two edges and the two ends, a closed rectangle.
    ZRViewInfo other(nullptr, &di, ZRViewInfo::VIEW_PLAN, 4);
    ASSERT_TRUE(view->MakeCurrent());
    tool.TakeView(&other);
    const auto plain = Shown(tool);
    EXPECT_EQ(Count(plain, true), 4u);
    EXPECT_EQ(Count(plain, false), 0u);
    for (const FeedbackPrimitive& p : plain)
    {
        const bool across = std::fabs(p.vertices[0][0] - p.vertices[1][0]) < 1e-3;
        for (const auto& v : p.vertices)
        {
            if (across)
            {
                EXPECT_TRUE(std::fabs(v[0] - 20) < 1e-3 || std::fabs(v[0] - 120) < 1e-3) << v[0];
            }
            else
            {
                EXPECT_NEAR(std::fabs(v[1] - 50), 10, 1e-3) << v[1];
            }
        }
    }

    // The tool's view adds the handles and the length dimension of the element to the cursor.
    tool.At(120, 80, false);
    tool.TakeView(&other);
    const auto band = Shown(tool);
    EXPECT_EQ(Count(band, false), 0u);
    tool.TakeView(view);
    const auto live = Shown(tool);
    EXPECT_GT(Count(live, false), 0u);
    EXPECT_GT(Count(live, true), Count(band, true));
    tool.SetState(0);
}

TEST_F(OutlineOverlayTest, PathToolDrawsItsPathInColourAndTheRawPathInItsView)
{
    Tool<ZRProcSplineBase> tool;
    tool.TakeView(view);
    tool.At(20, 50, true);
    tool.At(120, 50, true);
    tool.At(120, 80, false);
    tool.SetState(PROC_STATE_RUNNING);
    const auto shown = Shown(tool);
    size_t coloured = 0;
    size_t shaded = 0;
    for (const FeedbackPrimitive& p : shown)
    {
        if (!IsLine(p))
            continue;
        const auto& v = p.vertices[0];
        coloured += std::fabs(v[4] - 0.5294) < 1e-3 && std::fabs(v[6] - 1.0) < 1e-6;
        shaded += std::fabs(v[6] - 0.3) < 1e-6;
    }
    // Two elements: the taken line and the preview line to the cursor.
    EXPECT_EQ(coloured, 2u);
    EXPECT_GE(shaded, 2u);
    tool.SetState(0);
}
TEST_F(OutlineOverlayTest, OutlinePreviewIsOffsetAndShowsTheClosingSegment)
{
    Tool<ZRPolyProcBase> tool;
    tool.TakeView(view);
    EXPECT_TRUE(Shown(tool).empty()) << "nothing before the first point";
    tool.At(20, 50, true);
    tool.At(120, 50, true);
    tool.At(120, 90, true);
    // The offset moves the path to its right: below the first leg, left of the second.
    tool.SetOffset(5);
    tool.OnEventNotify(ZREventNotify(ZR_NOTIFY_OUTLINE_CLOSE, 0));
    ASSERT_TRUE(tool.IsClose());
    const auto shown = Shown(tool);
    ASSERT_EQ(Count(shown, true), 3u);
    EXPECT_NEAR(shown[0].vertices[0][0], 20, 1e-3);
    EXPECT_NEAR(shown[0].vertices[0][1], 45, 1e-3);
    EXPECT_NEAR(shown[1].vertices[1][0], 125, 1e-3);
    EXPECT_NEAR(shown[1].vertices[1][1], 90, 1e-3);
    // The closing segment from the first to the last point.
    EXPECT_NEAR(shown[2].vertices[0][0], 20, 1e-3);
    EXPECT_NEAR(shown[2].vertices[1][0], 125, 1e-3);
    EXPECT_NEAR(shown[2].vertices[0][6], 1.0, 1e-6) << "the active-object colour, opaque";
}
} // namespace
