// Scope: the two-radii band: the figures of its three stages, the crossings of touching and of
// separate circles, the arrow turned to the cursor's side and the handle on the chosen
// crossing in the handle colour, with the band colour put back afterwards.
#include "DragTestSupport.h"

#include "ZRColor.h"
#include "ZRDisplayInterface.h"
#include "ZRDrag2RadIntersection.h"

#include <cmath>

using zrtest::FeedbackPrimitive;
using zrtest::Segment;

namespace
{

class ZRDrag2RadIntersectionTest : public zrtest::DragViewTest
{
protected:
    // The band with its first centre at c1 and its second at c2, choosing.
    void Place(ZRDrag2RadIntersection& band, const ZRPoint2D& c1, const ZRPoint2D& c2)
    {
        band.DrawBeg(view);
        band.Init(c1);
        band.m_nStage = 1;
        band.Init(c2);
        band.m_nStage = 2;
    }
    // The segment end farthest from the point.
    static ZRPoint2D Farthest(const std::vector<Segment>& segments, const ZRPoint2D& from)
    {
        ZRPoint2D best = from;
        for (const Segment& s : segments)
            for (const ZRPoint2D& p : {s.a, s.b})
                if (p.Dist(from) > best.Dist(from))
                    best = p;
        return best;
    }
};

TEST_F(ZRDrag2RadIntersectionTest, EachStageDrawsItsFigure)
{
    ZRDrag2RadIntersection band(&di);
    band.m_dRadius1 = 20;
    band.m_dRadius2 = 30;
    band.DrawBeg(view);
    band.Init(ZRPoint2D(60, 50));
    // Stage 0: the first circle (20 sides, one per unit of radius) about the cursor.
    band.Update(ZRPoint2D(70, 40));
    auto shown = Segments(band);
    ASSERT_EQ(shown.size(), 20u);
    for (const Segment& s : shown)
        EXPECT_NEAR(s.a.Dist(ZRPoint2D(70, 40)), 20, 1e-3);

    // Stage 1: the first circle, the segment to the cursor, the second circle about it.
    band.m_nStage = 1;
    band.Init(ZRPoint2D(120, 50));
    band.Update(ZRPoint2D(120, 45));
    shown = Segments(band);
    ASSERT_EQ(shown.size(), 20u + 1u + 30u);
    for (size_t i = 21; i < shown.size(); ++i)
        EXPECT_NEAR(shown[i].a.Dist(ZRPoint2D(120, 45)), 30, 1e-3);

    // Circles that do not meet: both circles and the segment between the centres only.
    band.m_nStage = 2;
    band.Update(ZRPoint2D(90, 80));
    EXPECT_FALSE(band.IsIntersectionValid());
    EXPECT_FALSE(band.IsIntersectionOK());
    EXPECT_EQ(Segments(band).size(), 51u);
}

TEST_F(ZRDrag2RadIntersectionTest, TouchingCirclesGiveOneValidCrossingTwice)
{
    ZRDrag2RadIntersection band(&di);
    band.m_dRadius1 = 20;
    band.m_dRadius2 = 30;
    Place(band, ZRPoint2D(60, 50), ZRPoint2D(110, 50));
    EXPECT_TRUE(band.IsIntersectionOK());
    band.Update(ZRPoint2D(80, 70));
    ASSERT_TRUE(band.IsIntersectionValid());
    EXPECT_TRUE(band.IsCursorLeft());
    EXPECT_NEAR(band.GetLeftIntersection().Dist(ZRPoint2D(80, 50)), 0.0, 1e-9);
    EXPECT_NEAR(band.GetRightIntersection().Dist(ZRPoint2D(80, 50)), 0.0, 1e-9);

    // Moved apart the circles no longer meet; the crossings found last stay.
    band.m_ptCenter2 = ZRPoint2D(120, 50);
    band.Update(ZRPoint2D(80, 70));
    EXPECT_FALSE(band.IsIntersectionValid());
    EXPECT_NEAR(band.GetLeftIntersection().Dist(ZRPoint2D(80, 50)), 0.0, 1e-9);
}

TEST_F(ZRDrag2RadIntersectionTest, ArrowPointsToTheCursorsSideAndTheHandleMarksItsCrossing)
{
    ZRDrag2RadIntersection band(&di);
    band.m_dRadius1 = 40;
    band.m_dRadius2 = 30;
    // Upwards from the first centre to the second: left is towards -x.
    Place(band, ZRPoint2D(100, 20), ZRPoint2D(100, 80));
    const ZRPoint2D mid(100, 50);
    ASSERT_TRUE(view->MakeCurrent());
    const ZRColor band_colour(0.25f, 0.5f, 0.75f, 1.0f);
    ZRDisplayInterface::GLSetUserColor(band_colour);
    const ZRColor& handle = ZRColorValues::m_Handle;
    for (const bool left : {true, false})
    {
        band.Update(ZRPoint2D(left ? 40 : 160, 50));
        ASSERT_TRUE(band.IsIntersectionValid());
        EXPECT_EQ(band.IsCursorLeft(), left);
        const ZRPoint2D crossing = band.GetIntersection();
        EXPECT_NEAR(crossing.Dist(ZRPoint2D(100, 20)), 40, 1e-9);
        EXPECT_NEAR(crossing.Dist(ZRPoint2D(100, 80)), 30, 1e-9);
        EXPECT_EQ(crossing.x < 100, left);

        std::vector<Segment> handleSides, arrow;
        for (const FeedbackPrimitive& p : Primitives(band))
        {
            if (!zrtest::IsLine(p))
                continue;
            const Segment s{ZRPoint2D(p.vertices[0][0], p.vertices[0][1]),
                            ZRPoint2D(p.vertices[1][0], p.vertices[1][1])};
            if (std::fabs(p.vertices[0][3] - handle.r) < 1e-6 &&
                std::fabs(p.vertices[0][4] - handle.g) < 1e-6 &&
                std::fabs(p.vertices[0][5] - handle.b) < 1e-6)
                handleSides.push_back(s);
            else
                arrow.push_back(s);
        }
        ASSERT_EQ(handleSides.size(), 4u);
        for (const Segment& s : handleSides)
        {
            EXPECT_NEAR(std::fabs(s.a.x - crossing.x), ZRDisplayInterface::m_nHandleSize, 1e-2);
            EXPECT_NEAR(std::fabs(s.a.y - crossing.y), ZRDisplayInterface::m_nHandleSize, 1e-2);
        }
        // The arrow's tip, 80 pixels from the midpoint of the centres, on the cursor's side.
        const ZRPoint2D tip = Farthest(arrow, mid);
        EXPECT_NEAR(tip.Dist(ZRPoint2D(left ? 20 : 180, 50)), 0.0, 1e-2);
        const ZRColor after = ZRDisplayInterface::GLGetUserColor();
        EXPECT_FLOAT_EQ(after.g, band_colour.g) << "the band colour is put back";
    }
}

TEST_F(ZRDrag2RadIntersectionTest, TheRemovalGivesThePictureBack)
{
    ZRDrag2RadIntersection band(&di);
    band.m_dRadius1 = 40;
    band.m_dRadius2 = 30;
    Place(band, ZRPoint2D(100, 20), ZRPoint2D(100, 80));
    band.Draw(view, ZRPoint2D(40, 50));
    band.Draw(view, ZRPoint2D(160, 50));
    EXPECT_GT(Differing(Read(), scene), 100u);
    band.DrawEnd(view);
    EXPECT_EQ(Differing(Read(), scene), 0u);
}

} // namespace
