// Scope: the element constructions shared by the outline tools: the start direction of the next
// element, tangent arcs along their chord, the radius arc's centre and the offset arc's apex on
// their sides, three-point arcs against the textbook circumcentre, and the circle of two halves
// in both senses.
#include "DragConstruction.h"
#include "PolylineElements.h"
#include "ZRArc.h"
#include "ZRMPolyline.h"
#include "ZRMPolylineElement.h"
#include "ZRPolyline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace
{

void ExpectAt(const ZRPoint2D& p, double x, double y)
{
    EXPECT_NEAR(p.x, x, 1e-9);
    EXPECT_NEAR(p.y, y, 1e-9);
}

TEST(PolylineElementsTest, StartDirectionFollowsTheLastElementOrTheNearerAxis)
{
    ZRMPolyline outline;
    struct Case
    {
        ZRPoint2D cursor;
        ZRPoint2D tangent;
    };
    for (const Case& c : {Case{{5, 3}, {1, 0}}, Case{{3, 5}, {0, 1}}, Case{{-3, -5}, {0, 1}},
                          Case{{-5, 5}, {1, 0}}})
        ExpectAt(zr::PolylineStartTangent(outline, ZRPoint2D(0, 0), c.cursor), c.tangent.x,
                 c.tangent.y);
    // A counter-clockwise half circle from (0, 0) to (10, 0) arrives going up.
    ZRMPolylineElement half(&outline);
    half.SetType(POLYLINE_ELEMENTTYPE_ARC);
    half.SetNSeg(8);
    half.SetKnot(ZRPoint3D(10, 0, 0));
    half.SetBulge(1.0);
    outline.AddKnot(half, -1);
    ExpectAt(zr::PolylineStartTangent(outline, ZRPoint2D(10, 0), ZRPoint2D(50, 0)), 0, 1);
    ExpectAt(zr::PolylineDirection(90), 0, 1);
}

TEST(PolylineElementsTest, TangentArcAlongItsChordIsRefusedAndLeavesTheArc)
{
    ZRArc arc;
    ASSERT_TRUE(zr::PolylineTangentArc(ZRPoint2D(0, 0), ZRPoint2D(0, 20), ZRPoint2D(5, 0), arc));
    EXPECT_NEAR(arc.radius, 10, 1e-9);
    EXPECT_NEAR(arc.QueryBulge(), 1.0, 1e-9);
    const ZRArc kept = arc;
    for (const ZRPoint2D& t : {ZRPoint2D(0, 1), ZRPoint2D(0, -3)})
    {
        EXPECT_FALSE(zr::PolylineTangentArc(ZRPoint2D(0, 0), ZRPoint2D(0, 20), t, arc));
        EXPECT_EQ(arc.radius, kept.radius);
        EXPECT_EQ(arc.sweep, kept.sweep);
    }
}

TEST(PolylineElementsTest, RadiusCentreAndOffsetApexLieOnTheirSides)
{
    const ZRPoint2D from(0, 0), along(2, 0);
    ExpectAt(zr::PolylineRadiusCentre(from, along, ZRPoint2D(5, 3), 20), 0, 20);
    ExpectAt(zr::PolylineRadiusCentre(from, along, ZRPoint2D(5, -3), 20), 0, -20);
    ExpectAt(zr::PolylineRadiusCentre(from, along, ZRPoint2D(5, 0), 20), 0, 20);
    // A positive offset bulges to the right of the direction of travel.
    ExpectAt(zr::PolylineOffsetApex(from, ZRPoint2D(10, 0), 2), 5, -2);
    ExpectAt(zr::PolylineOffsetApex(from, ZRPoint2D(10, 0), -2), 5, 2);
}

TEST(PolylineElementsTest, ThreePointArcsAgreeWithTheCircumcentreAndPassTheirPoint)
{
    std::mt19937 random(85);
    std::uniform_real_distribution<double> coordinate(-500.0, 500.0);
    int built = 0;
    for (int i = 0; i < 200; ++i)
    {
        const ZRPoint2D a(coordinate(random), coordinate(random));
        const ZRPoint2D b(coordinate(random), coordinate(random));
        const ZRPoint2D c(coordinate(random), coordinate(random));
        ZRArc arc;
        ZRPoint2D centre;
        if (!zr::PolylineThreePointArc(a, b, c, 0.01, arc) ||
            !zr::DragCircumCentre(a, b, c, centre))
            continue;
        ++built;
        EXPECT_NEAR(arc.center.Dist(centre), 0.0, 1e-6 * (1.0 + arc.radius));
        EXPECT_NEAR(arc.QueryStartPnt().Dist(a), 0.0, 1e-6 * (1.0 + arc.radius));
        EXPECT_NEAR(arc.QueryEndPnt().Dist(b), 0.0, 1e-6 * (1.0 + arc.radius));
        // The arc of that bulge between a and b passes through c.
        const ZRArc again(a, b, arc.QueryBulge());
        double nearest = 1e300;
        const int n = 2000;
        std::vector<ZRPoint2D> points(n + 1);
        again.Tessellate(n, points.data());
        for (const ZRPoint2D& p : points)
            nearest = std::fmin(nearest, p.Dist(c));
        EXPECT_LT(nearest, again.radius * 0.01 + 1e-6);
    }
    EXPECT_GT(built, 190);
    ZRArc arc;
    EXPECT_FALSE(zr::PolylineThreePointArc(ZRPoint2D(0, 0), ZRPoint2D(10, 0), ZRPoint2D(5, 0.0005),
                                           0.01, arc));
}

TEST(PolylineElementsTest, CircleIsTwoHalvesFromTheStartDirectionInEitherSense)
{
    struct Case
    {
        ZRPoint2D direction;
        bool ccw;
        ZRPoint2D start;
        ZRPoint2D opposite;
        double bulge;
    };
    for (const Case& c : {Case{{0, 1}, false, {0, 50}, {0, -50}, -1.0},
                          Case{{-1, 0}, true, {-50, 0}, {50, 0}, 1.0}})
    {
        SCOPED_TRACE(c.ccw);
        ZRMPolyline circle;
        ASSERT_TRUE(zr::PolylineCircle(circle, ZRPoint2D(0, 0), 50, c.direction, c.ccw, 10));
        const ZRPoint3D s = circle.GetStartPoint();
        ExpectAt(ZRPoint2D(s.x, s.y), c.start.x, c.start.y);
        ASSERT_EQ(circle.GetNumKnots(), 2);
        const ZRPoint3D k0 = circle.GetKnot(0), k1 = circle.GetKnot(1);
        ExpectAt(ZRPoint2D(k0.x, k0.y), c.opposite.x, c.opposite.y);
        ExpectAt(ZRPoint2D(k1.x, k1.y), c.start.x, c.start.y);
        for (int i = 0; i < 2; ++i)
        {
            EXPECT_EQ(circle.GetBulge(i), c.bulge);
            EXPECT_EQ(circle.GetNSeg(i), 10);
        }
        // Clockwise from the top the first half passes the right-hand side.
        ZRPolyline points;
        circle.GetPolyline(points, false);
        EXPECT_NEAR(points[5].x, c.ccw ? 0.0 : 50.0, 1e-9);
        EXPECT_NEAR(points[5].y, c.ccw ? -50.0 : 0.0, 1e-9);
    }
    ZRMPolyline tiny;
    EXPECT_FALSE(zr::PolylineCircle(tiny, ZRPoint2D(3, 4), 0.05, ZRPoint2D(0, 1), false, 10));
    EXPECT_EQ(tiny.GetNumKnots(), 0);
}

} // namespace
