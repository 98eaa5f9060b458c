// Scope: the circle band: centre and radius, the segment before the second point, the circle
// through three points against the textbook circumcentre, the cursor on the line of the first
// two points (nothing new drawn, the radius kept), and the outline erase.
#include "DragTestSupport.h"

#include "ZRDragCircle.h"

#include <cmath>
#include <random>

using zrtest::Segment;

namespace
{

using ZRDragCircleTest = zrtest::DragViewTest;

// The mean of the outline's segment starts and their largest distance from it.
void Fit(const std::vector<Segment>& outline, ZRPoint2D& centre, double& spread)
{
    centre = ZRPoint2D();
    for (const Segment& s : outline)
        centre = centre + s.a * (1.0 / double(outline.size()));
    spread = 0;
    for (const Segment& s : outline)
        spread = std::fmax(spread, s.a.Dist(centre));
}

TEST_F(ZRDragCircleTest, CentreAndRadiusGiveA36SegmentOutline)
{
    ZRDragCircle band(&di, ZRPoint2D(100, 50));
    band.SetNumClicks(2);
    band.DrawBeg(view);
    band.Update(ZRPoint2D(130, 90));
    const auto outline = Segments(band);
    ASSERT_EQ(outline.size(), 36u);
    EXPECT_DOUBLE_EQ(band.GetRadius(), 50.0);
    for (const Segment& s : outline)
        EXPECT_NEAR(s.a.Dist(ZRPoint2D(100, 50)), 50.0, 1e-3);
}

TEST_F(ZRDragCircleTest, ThreePointsGiveTheTextbookCircumcircle)
{
    ZRDragCircle first(&di);
    first.SetNumClicks(3);
    first.Init(ZRPoint2D(30, 30));
    first.DrawBeg(view);
    first.Update(ZRPoint2D(80, 60));
    const auto segment = Segments(first);
    ASSERT_EQ(segment.size(), 1u) << "one point: the segment to the cursor";

    // Triangles inscribed in random circles inside the view (the figure is seen through GL's
    // clipping); the expected centre is worked out from the corners alone.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> cx(70, 130), cy(40, 60), radius(5, 30),
        turn(0, 2 * M_PI);
    int drawn = 0;
    for (int i = 0; i < 50; ++i)
    {
        const ZRPoint2D o(cx(random), cy(random));
        const double rr = radius(random);
        const auto on = [&](double t) { return o + ZRPoint2D(rr * std::cos(t), rr * std::sin(t)); };
        const ZRPoint2D a = on(turn(random)), b = on(turn(random)), c = on(turn(random));
        // The textbook centre, from the perpendicular bisectors in determinant form.
        const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
        if (std::fabs(d) < 50)
            continue;
        const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y,
                     c2 = c.x * c.x + c.y * c.y;
        const ZRPoint2D expected((a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
                                 (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d);
        ZRDragCircle band(&di, nullptr, 0);
        band.SetNumClicks(3);
        band.Init(a);
        band.Init(b);
        band.DrawBeg(view);
        band.Update(c);
        const auto outline = Segments(band);
        ASSERT_EQ(outline.size(), 36u);
        ZRPoint2D centre;
        double spread = 0;
        Fit(outline, centre, spread);
        const double r = expected.Dist(a);
        EXPECT_NEAR(band.GetRadius(), r, 1e-6 * r);
        EXPECT_NEAR(centre.Dist(expected), 0.0, 1e-3 * r) << i;
        EXPECT_NEAR(spread, r, 1e-3 * r);
        ++drawn;
    }
    EXPECT_GT(drawn, 20);
}

TEST_F(ZRDragCircleTest, ACursorOnTheLineOfTheFirstTwoPointsDrawsNothingNew)
{
    ZRDragCircle band(&di);
    band.SetNumClicks(3);
    band.Init(ZRPoint2D(40, 20));
    band.Init(ZRPoint2D(80, 40));
    band.DrawBeg(view);
    band.Draw(view, ZRPoint2D(100, 70));
    const double radius = band.GetRadius();
    EXPECT_GT(Differing(Read(), scene), 100u);
    // On the line: the old circle goes, no new one comes.
    band.Draw(view, ZRPoint2D(120, 60));
    EXPECT_EQ(Differing(Read(), scene), 0u);
    EXPECT_EQ(band.GetRadius(), radius);
    // Nor for a cursor on one of the points, or all three on one vertical line.
    for (const ZRPoint2D& p : {ZRPoint2D(80, 40), ZRPoint2D(40, 20)})
    {
        band.Draw(view, p);
        EXPECT_EQ(Differing(Read(), scene), 0u);
    }
    ZRDragCircle vertical(&di);
    vertical.SetNumClicks(3);
    vertical.Init(ZRPoint2D(50, 10));
    vertical.Init(ZRPoint2D(50, 30));
    vertical.DrawBeg(view);
    vertical.Update(ZRPoint2D(50, 90));
    EXPECT_TRUE(Segments(vertical).empty());
}

TEST_F(ZRDragCircleTest, EraseRemovesTheOutlineDrawnLast)
{
    ZRDragCircle band(&di, ZRPoint2D(100, 50));
    band.SetNumClicks(2);
    band.DrawBeg(view);
    band.Draw(view, ZRPoint2D(140, 50));
    band.Update(ZRPoint2D(110, 50));
    band.Erase(view);
    EXPECT_EQ(Differing(Read(), scene), 0u);
    // A third fixed point computes nothing: the outline stays as it was.
    band.Init(ZRPoint2D(0, 0));
    band.SetNumClicks(3);
    band.Init(ZRPoint2D(1, 1));
    EXPECT_EQ(Segments(band).size(), 36u);
}

} // namespace
