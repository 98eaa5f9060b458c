// Scope: the side picker: the arrow drawn on the cursor's side of the polyline's last segment,
// nothing new while the cursor stays on that side, the arrow turned by 180 degrees when it
// crosses, and the picture given back at the end.
#include "DragTestSupport.h"

#include "ZRDragArrow.h"

#include <cmath>

using zrtest::Segment;

namespace
{

class ZRDragArrowTest : public zrtest::DragViewTest
{
protected:
    // The arrow's tip: the segment end farthest from the last segment's midpoint.
    ZRPoint2D Tip(ZRDragArrow& band)
    {
        ZRPoint2D best(100, 50);
        for (const Segment& s : Segments(band))
            for (const ZRPoint2D& p : {s.a, s.b})
                if (p.Dist(ZRPoint2D(100, 50)) > best.Dist(ZRPoint2D(100, 50)))
                    best = p;
        return best;
    }

    // A polyline whose last segment runs up the middle of the view.
    ZRPoint3D points[3] = {ZRPoint3D(80, 10, 0), ZRPoint3D(100, 10, 0), ZRPoint3D(100, 90, 0)};
};

TEST_F(ZRDragArrowTest, TheArrowTurnsOnlyWhenTheCursorCrossesTheSidePlane)
{
    ZRDragArrow band(&di, points, 3, view);
    EXPECT_FALSE(band.Draw(view, ZRPoint2D(150, 50))) << "not begun";
    band.DrawBeg(view);
    EXPECT_TRUE(band.Draw(view, ZRPoint2D(150, 50)));
    const int side = band.GetSide();
    EXPECT_NE(side, 0);
    EXPECT_NEAR(Tip(band).Dist(ZRPoint2D(180, 50)), 0.0, 1e-2);
    const auto drawn = Read();

    // Along the same side nothing new is drawn.
    EXPECT_FALSE(band.Draw(view, ZRPoint2D(170, 20)));
    EXPECT_FALSE(band.Draw(view, -20.0, 40.0, 0.0));
    EXPECT_EQ(Differing(Read(), drawn), 0u);

    // Across the plane the arrow turns round.
    EXPECT_TRUE(band.Draw(view, ZRPoint2D(40, 50)));
    EXPECT_EQ(band.GetSide(), -side);
    EXPECT_NEAR(Tip(band).Dist(ZRPoint2D(20, 50)), 0.0, 1e-2);
    // The polyline is drawn too: its two segments and the arrow's seven sides.
    EXPECT_EQ(Segments(band).size(), 9u);

    band.DrawEnd(view);
    EXPECT_EQ(Differing(Read(), scene), 0u);
}

TEST_F(ZRDragArrowTest, APolylineOfOnePointDrawsNothing)
{
    ZRDragArrow band(&di, points, 1, view);
    band.DrawBeg(view);
    EXPECT_FALSE(band.Draw(view, ZRPoint2D(150, 50)));
    band.DrawEnd(view);
    EXPECT_EQ(Differing(Read(), scene), 0u);
}

} // namespace
