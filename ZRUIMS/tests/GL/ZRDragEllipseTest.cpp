// Scope: the ellipse band: the bounding box (a zero-width box gives a flat ellipse), one axis
// and a point on the ellipse (also turned, with the cursor on the axis, beyond or on its ends)
// and the segment before the second axis end.
#include "DragTestSupport.h"

#include "ZRDragEllipse.h"

#include <cmath>

using zrtest::Segment;

namespace
{

class ZRDragEllipseTest : public zrtest::DragViewTest
{
protected:
    // Whether every outline point lies on the ellipse of semi-axes a, b about z, turned by
    // angle (radians).
    bool OnEllipse(const std::vector<Segment>& outline, const ZRPoint2D& z, double a, double b,
                   double angle)
    {
        for (const Segment& s : outline)
        {
            const ZRPoint2D d = s.a - z;
            const double u = d.x * std::cos(angle) + d.y * std::sin(angle);
            const double v = -d.x * std::sin(angle) + d.y * std::cos(angle);
            if (std::fabs(u * u / (a * a) + v * v / (b * b) - 1) > 1e-3)
                return false;
        }
        return !outline.empty();
    }
};

TEST_F(ZRDragEllipseTest, BoundingBoxGivesTheAxesAndAZeroWidthBoxAFlatEllipse)
{
    ZRDragEllipse band(&di, nullptr, 0);
    band.SetNumClicks(2);
    band.Init(ZRPoint2D(160, 80));
    band.DrawBeg(view);
    band.Update(ZRPoint2D(40, 20));
    const auto outline = Segments(band);
    ASSERT_EQ(outline.size(), 36u);
    EXPECT_DOUBLE_EQ(band.GetMajorAxis(), 120.0);
    EXPECT_DOUBLE_EQ(band.GetMinorAxis(), 60.0);
    EXPECT_TRUE(OnEllipse(outline, ZRPoint2D(100, 50), 60, 30, 0));

    band.Update(ZRPoint2D(160, 20));
    const auto flat = Segments(band);
    ASSERT_EQ(flat.size(), 36u);
    EXPECT_DOUBLE_EQ(band.GetMajorAxis(), 0.0);
    EXPECT_DOUBLE_EQ(band.GetMinorAxis(), 60.0);
    for (const Segment& s : flat)
    {
        EXPECT_NEAR(s.a.x, 160, 1e-3);
        EXPECT_NEAR(s.b.x, 160, 1e-3);
    }
}

TEST_F(ZRDragEllipseTest, AnAxisAndAPointOnTheEllipse)
{
    ZRDragEllipse band(&di);
    band.SetNumClicks(3);
    band.Init(ZRPoint2D(40, 50));
    band.DrawBeg(view);
    band.Update(ZRPoint2D(70, 90));
    EXPECT_EQ(Segments(band).size(), 1u) << "one point: the segment to the cursor";
    EXPECT_DOUBLE_EQ(band.GetMajorAxis(), 50.0);

    band.Init(ZRPoint2D(160, 50));
    band.Update(ZRPoint2D(100, 80));
    const auto outline = Segments(band);
    ASSERT_EQ(outline.size(), 36u);
    EXPECT_DOUBLE_EQ(band.GetMajorAxis(), 120.0);
    EXPECT_NEAR(band.GetMinorAxis(), 60.0, 1e-9);
    EXPECT_TRUE(OnEllipse(outline, ZRPoint2D(100, 50), 60, 30, 0));

    // On the axis between its ends: a flat ellipse along the axis.
    band.Update(ZRPoint2D(120, 50));
    const auto flat = Segments(band);
    EXPECT_EQ(flat.size(), 36u);
    EXPECT_NEAR(band.GetMinorAxis(), 0.0, 1e-9);
    for (const Segment& s : flat)
        EXPECT_NEAR(s.a.y, 50, 1e-3);
    // Beyond an end, or on one, no ellipse passes through the cursor.
    for (const ZRPoint2D& c : {ZRPoint2D(170, 60), ZRPoint2D(160, 70), ZRPoint2D(30, 20)})
    {
        band.Update(c);
        EXPECT_TRUE(Segments(band).empty()) << c.x;
    }
}

TEST_F(ZRDragEllipseTest, ATurnedAxisTurnsTheEllipseThroughTheCursor)
{
    const ZRPoint2D p(60, 20), q(140, 80), z(100, 50);
    const double angle = std::atan2(60.0, 80.0);
    // A point 20 along the axis and 15 across it from the centre.
    const ZRPoint2D c = z + ZRPoint2D(20 * std::cos(angle) - 15 * std::sin(angle),
                                      20 * std::sin(angle) + 15 * std::cos(angle));
    for (const bool reversed : {false, true})
    {
        ZRDragEllipse band(&di);
        band.SetNumClicks(3);
        band.Init(reversed ? q : p);
        band.Init(reversed ? p : q);
        band.DrawBeg(view);
        band.Update(c);
        const auto outline = Segments(band);
        ASSERT_EQ(outline.size(), 36u);
        EXPECT_DOUBLE_EQ(band.GetMajorAxis(), 100.0);
        const double b = band.GetMinorAxis() / 2;
        EXPECT_NEAR(400.0 / 2500.0 + 225.0 / (b * b), 1.0, 1e-9) << "the cursor is on it";
        EXPECT_TRUE(OnEllipse(outline, z, 50, b, angle));
    }
}

} // namespace
