// Scope: the arc band: three-point arcs keeping their sense when the cursor passes the
// direction opposite the start and ending short of the second point, arcs through the view's
// origin, centre-start-end arcs always counter-clockwise (sweeps above 180 degrees too), the
// segment before the second point, and its angles read in (0, 360].
#include "DragTestSupport.h"

#include "ZRDragArc.h"

#include <cmath>

using zrtest::Segment;

namespace
{

const ZRPoint2D kCentre(100, 50);

ZRPoint2D At(double degrees, double r = 30)
{
    return kCentre +
           ZRPoint2D(r * std::cos(degrees * M_PI / 180), r * std::sin(degrees * M_PI / 180));
}

class ZRDragArcTest : public zrtest::DragViewTest
{
protected:
    // The arc's outline (36 segments) and its middle point's direction from the centre.
    double Middle(ZRDragArc& band, const ZRPoint2D& centre = kCentre)
    {
        const auto outline = Segments(band);
        EXPECT_EQ(outline.size(), 36u);
        if (outline.size() != 36u)
            return -1;
        // The middle outline point is the end that segments 17 and 18 share.
        const Segment& a = outline[17];
        const Segment& b = outline[18];
        const ZRPoint2D m = (a.a.Dist(b.a) < 1e-6 || a.a.Dist(b.b) < 1e-6) ? a.a : a.b;
        return ZRDragArc::DirectionDegrees(m - centre);
    }
};

TEST_F(ZRDragArcTest, ThreePointArcKeepsItsSenseAcrossTheOppositeDirection)
{
    ZRDragArc band(&di);
    band.SetNumClicks(1);
    band.Init(At(0));
    band.DrawBeg(view);
    band.Update(At(120));
    EXPECT_EQ(Segments(band).size(), 1u) << "one point: the segment to the cursor";

    band.Init(At(60));
    for (const double end : {170.0, 180.5, 190.0})
    {
        band.Update(At(end));
        EXPECT_NEAR(Middle(band), end / 2, 1e-3) << end;
        EXPECT_NEAR(band.GetRadius(), 30, 1e-9);
        EXPECT_DOUBLE_EQ(band.GetStartAngle(), 360.0) << "a direction of 0 reads 360";
        EXPECT_NEAR(band.GetEndAngle(), end, 1e-9);
    }
    // Between the first and the second point the arc ends before the second.
    band.Update(At(30));
    EXPECT_NEAR(Middle(band), 15, 1e-3);

    // The second point clockwise from the first: the arc runs clockwise from A to the cursor,
    // drawn from the cursor counter-clockwise to A.
    ZRDragArc clockwise(&di);
    clockwise.SetNumClicks(1);
    clockwise.Init(At(0));
    clockwise.Init(At(300));
    clockwise.DrawBeg(view);
    clockwise.Update(At(190));
    EXPECT_NEAR(Middle(clockwise), 275, 1e-3);
    EXPECT_NEAR(clockwise.GetStartAngle(), 190, 1e-9);
    EXPECT_DOUBLE_EQ(clockwise.GetEndAngle(), 360.0);
}

TEST_F(ZRDragArcTest, PointsOnTheViewOriginAndAxesMakeAnArcLikeAnyOther)
{
    ZRDragArc band(&di);
    band.SetNumClicks(1);
    band.Init(ZRPoint2D(0, 0));
    band.Init(ZRPoint2D(30, 30));
    band.DrawBeg(view);
    band.Update(ZRPoint2D(60, 0));
    Segments(band);
    EXPECT_NEAR(band.GetRadius(), 30, 1e-9);
    EXPECT_DOUBLE_EQ(band.GetStartAngle(), 360.0);
    EXPECT_NEAR(band.GetEndAngle(), 180, 1e-9);
}

TEST_F(ZRDragArcTest, CentreStartEndArcsRunCounterClockwise)
{
    ZRDragArc band(&di);
    band.SetNumClicks(2);
    band.Init(kCentre);
    band.DrawBeg(view);
    band.Update(At(0, 20));
    EXPECT_EQ(Segments(band).size(), 1u);
    EXPECT_DOUBLE_EQ(band.GetStartAngle(), 360.0);
    EXPECT_NEAR(band.GetRadius(), 20, 1e-9);
    band.Update(At(270, 20));
    Segments(band);
    EXPECT_DOUBLE_EQ(band.GetStartAngle(), 270.0) << "-90 degrees reads 270";

    band.Init(At(90));
    struct Case
    {
        double end;
        double middle;
    };
    // The end on either side of the start: always counter-clockwise from the start.
    for (const Case& c : {Case{135, 112.5}, Case{45, 247.5}, Case{89, 269.5}})
    {
        band.Update(At(c.end, 12));
        EXPECT_NEAR(Middle(band), c.middle, 1e-3) << c.end;
        EXPECT_NEAR(band.GetRadius(), 30, 1e-9) << "the radius is the start point's";
        EXPECT_NEAR(band.GetStartAngle(), 90, 1e-9);
        EXPECT_NEAR(band.GetEndAngle(), c.end, 1e-9);
    }
}

TEST_F(ZRDragArcTest, DegenerateInputDrawsNoArc)
{
    ZRDragArc band(&di);
    band.SetNumClicks(1);
    band.Init(ZRPoint2D(130, 50));
    band.Init(ZRPoint2D(70, 50));
    band.DrawBeg(view);
    // A and B the ends of a diameter: no sense of turn.
    band.Update(ZRPoint2D(100, 80));
    EXPECT_TRUE(Segments(band).empty());
    // Collinear points.
    band.Update(ZRPoint2D(100, 50));
    EXPECT_TRUE(Segments(band).empty());
    // Three fixed points leave the outline at zero.
    band.Init(At(90));
    band.Update(At(45));
    EXPECT_TRUE(Segments(band).empty());
}

TEST_F(ZRDragArcTest, TheRemovalGivesThePictureBack)
{
    ZRDragArc band(&di);
    band.SetNumClicks(2);
    band.Init(kCentre);
    band.Init(At(30));
    band.DrawBeg(view);
    band.Draw(view, At(200));
    band.Draw(view, At(100));
    EXPECT_GT(Differing(Read(), scene), 30u);
    band.Update(At(10));
    band.Erase(view);
    EXPECT_EQ(Differing(Read(), scene), 0u);
}

} // namespace
