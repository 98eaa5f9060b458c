// Scope: the geometry of one polyline element: arc and spline approximation, tangents,
// intersections with planes, lines and arcs, lengths, remaining lengths and interpolation.
#include "MPolylineTestUtil.h"

#include "GMath.h"
#include "ZRArc.h"
#include "ZRLine2D.h"
#include "ZRPlane.h"
#include "ZRPolyline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ZRMPolylineElementTestScope
{

using namespace zr::test;

namespace
{
constexpr double Eps = 1e-9;

void ExpectNear(const ZRPoint3D& expected, const ZRPoint3D& actual, double tol = Eps)
{
    EXPECT_NEAR(expected.x, actual.x, tol);
    EXPECT_NEAR(expected.y, actual.y, tol);
    EXPECT_NEAR(expected.z, actual.z, tol);
}

void ExpectNear(const ZRPoint2D& expected, const ZRPoint2D& actual, double tol = Eps)
{
    EXPECT_NEAR(expected.x, actual.x, tol);
    EXPECT_NEAR(expected.y, actual.y, tol);
}

std::vector<ZRPoint3D> Points(const ZRMPolylineElement& e, bool extrema = false)
{
    ZRPolyline out;
    out.Add(ZRPoint3D(99, 99, 99)); // emptied first
    e.GetPolyline(&out, nullptr, extrema);
    return std::vector<ZRPoint3D>(out.GetData(), out.GetData() + out.QueryNoPnts());
}

// Twice the signed area of the triangle a, b, c in the plan.
double Area(const ZRPoint3D& a, const ZRPoint3D& b, const ZRPoint3D& c)
{
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}
} // namespace

TEST(ZRMPolylineElementGeometry, ArcApproximation)
{
    // A nearly straight arc is its chord, whatever its segment count.
    ZRMPolyline flat = MakePolyline({1, 2, 3}, {{{11, 2, 4}, Arc, 1e-4, 8}});
    const auto chord = Points(flat.GetElement(0));
    ASSERT_EQ(2u, chord.size());
    EXPECT_EQ(ZRPoint3D(1, 2, 3), chord[0]);
    EXPECT_EQ(ZRPoint3D(11, 2, 4), chord[1]);

    // Bulge 1: the counter-clockwise half circle round (5, 0) through (5, -5), z rising.
    ZRMPolyline half = MakePolyline({0, 0, 0}, {{{10, 0, 10}, Arc, 1.0, 4}});
    const auto pts = Points(half.GetElement(0));
    const double h = 5.0 * std::sqrt(0.5);
    const ZRPoint3D expected[] = {
        {0, 0, 0}, {5 - h, -h, 2.5}, {5, -5, 5}, {5 + h, -h, 7.5}, {10, 0, 10}};
    ASSERT_EQ(5u, pts.size());
    for (size_t k = 0; k < 5; ++k)
        ExpectNear(expected[k], pts[k]);

    // With extrema the points where the circle is widest along an axis join the list.
    const double r = 10.0;
    ZRMPolyline tilted = MakePolyline({r * 0.5, -r * std::sqrt(0.75), 0},
                                      {{{-r * 0.5, r * std::sqrt(0.75), 0}, Arc, 1.0, 2}});
    const auto plain = Points(tilted.GetElement(0));
    const auto extreme = Points(tilted.GetElement(0), true);
    auto has = [](const std::vector<ZRPoint3D>& list, const ZRPoint3D& p)
    {
        for (const ZRPoint3D& q : list)
            if (q.IsNear(p, 1e-9))
                return true;
        return false;
    };
    EXPECT_EQ(3u, plain.size());
    EXPECT_FALSE(has(plain, {r, 0, 0}));
    EXPECT_TRUE(has(extreme, {r, 0, 0}));
    EXPECT_TRUE(has(extreme, {0, r, 0}));
}

TEST(ZRMPolylineElementGeometry, SplineApproximation)
{
    // A straight element: one segment gives its ends, none gives eleven points on it.
    ZRMPolyline line = MakePolyline({0, 0, 0}, {{{10, 0, 0}}});
    auto pts = Points(line.GetElement(0));
    ASSERT_EQ(2u, pts.size());
    ExpectNear({0, 0, 0}, pts[0]);
    ExpectNear({10, 0, 0}, pts[1]);
    line.SetNSeg(0, 0);
    pts = Points(line.GetElement(0));
    ASSERT_EQ(11u, pts.size());
    for (size_t k = 1; k < pts.size(); ++k)
    {
        EXPECT_NEAR(0.0, pts[k].y, Eps);
        EXPECT_GE(pts[k].x, pts[k - 1].x);
    }

    // The only spline of a polyline is straight whatever its stiffness.
    ZRMPolyline single = MakePolyline({1, 1, 0}, {{{7, 4, 2}, Spline, 3.0, 8}});
    pts = Points(single.GetElement(0));
    ASSERT_EQ(9u, pts.size());
    for (const ZRPoint3D& p : pts)
        EXPECT_NEAR(0.0, Area({1, 1, 0}, {7, 4, 2}, p), 1e-9);

    // Through its neighbours a spline bends; its ends stay at its knots and each point comes
    // with a tangent when asked for.
    ZRMPolyline wave = MakePolyline(
        {0, 0, 0}, {{{10, 10, 0}, Spline, 1.0, 8}, {{20, 0, 0}, Spline, 1.0, 8}, {{30, 10, 0}}});
    ZRPolyline out;
    std::vector<ZRPoint3D> tangents;
    wave.GetElement(1).GetPolyline(&out, &tangents, false);
    ASSERT_EQ(9, out.QueryNoPnts());
    ASSERT_EQ(9u, tangents.size());
    ExpectNear({10, 10, 0}, out[0], 1e-9);
    ExpectNear({20, 0, 0}, out[8], 1e-9);
    EXPECT_GT(std::fabs(Area({10, 10, 0}, {20, 0, 0}, out[4])), 1e-3);

    // A closed contour of splines wraps round its start point: the square's corners are
    // rounded symmetrically, so the path passes its start going diagonally.
    ZRMPolyline ring = MakePolyline({0, 0, 0},
                                    {{{10, 0, 0}, Spline, 1.0, 200},
                                     {{10, 10, 0}, Spline, 1.0, 200},
                                     {{0, 10, 0}, Spline, 1.0, 200},
                                     {{0, 0, 0}, Spline, 1.0, 200}},
                                    true);
    const double d = std::sqrt(0.5);
    ExpectNear({d, -d, 0}, ring.GetTangent(3), 0.02);
    ExpectNear({-d, d, 0}, ring.GetPrevTangent(0), 0.02);
    ExpectNear({d, d, 0}, ring.GetTangent(0), 0.02);

    // A spline that meets an arc leaves in the arc's direction (the half circle ends going
    // down at (-10, 0)).
    ZRMPolyline joined =
        MakePolyline({10, 0, 0}, {{{-10, 0, 0}, Arc, 1.0, 8}, {{-20, -10, 0}, Spline, 1.0, 16}});
    joined.GetElement(1).GetPolyline(&out, &tangents, false);
    ASSERT_EQ(17u, tangents.size());
    ExpectNear({0, -1, 0}, tangents[0], 1e-3);
}

TEST(ZRMPolylineElementGeometry, Tangents)
{
    struct Case
    {
        const char* what;
        ZRPoint3D start, knot;
        EPolylineType type;
        double bulge;
        ZRPoint3D tangent, prevTangent;
    } cases[] = {
        {"line", {0, 0, 0}, {10, 0, 5}, Line, 0.0, {1, 0, 0}, {-1, 0, 0}},
        {"ccw half circle", {10, 0, 0}, {-10, 0, 0}, Arc, 1.0, {0, -1, 0}, {0, -1, 0}},
        {"cw half circle", {10, 0, 0}, {-10, 0, 0}, Arc, -1.0, {0, 1, 0}, {0, 1, 0}},
        {"quarter circle",
         {1, 0, 0},
         {0, 1, 0},
         Arc,
         std::tan(GMath::Pi / 8),
         {-1, 0, 0},
         {0, -1, 0}},
        {"arc without bulge", {0, 0, 0}, {0, 4, 0}, Arc, 0.0, {0, 1, 0}, {0, -1, 0}},
        {"unknown type", {0, 0, 0}, {10, 0, 0}, EPolylineType(7), 0.0, {0, 1, 0}, {0, 1, 0}},
    };
    for (const Case& c : cases)
    {
        ZRMPolyline p = MakePolyline(c.start, {{c.knot, c.type, c.bulge, 8}});
        SCOPED_TRACE(c.what);
        ExpectNear(c.tangent, p.GetElement(0).GetTangent());
        ExpectNear(c.prevTangent, p.GetElement(0).GetPrevTangent());
        ExpectNear(c.tangent, p.GetTangent(0));
        ExpectNear(c.prevTangent, p.GetPrevTangent(0));
    }
}

TEST(ZRMPolylineElementGeometry, IntersectionWithAPlane)
{
    ZRMPolyline p = MakePolyline({0, 0, 0}, {{{10, 0, 10}}, {{20, 0, 10}, Arc, 1.0, 8}});
    ZRPoint3D a, b;
    EXPECT_EQ(1, p.GetElement(0).Intersect3D(ZRPlane(0, 0, 1, -5), a, b, false, false, 0));
    ExpectNear({5, 0, 5}, a);
    EXPECT_EQ(0, p.GetElement(0).Intersect3D(ZRPlane(0, 0, 1, -20), a, b, false, false, 0));

    // The arc is cut as a fine approximation; its own segment count stays.
    EXPECT_EQ(1, p.GetElement(1).Intersect3D(ZRPlane(1, 0, 0, -12), a, b, false, false, 0));
    EXPECT_NEAR(12.0, a.x, Eps);
    EXPECT_NEAR(-4.0, a.y, 0.01);
    EXPECT_EQ(8, p.GetNSeg(1));
    // A plane along y = -2 cuts the half circle twice.
    EXPECT_EQ(2, p.GetElement(1).Intersect3D(ZRPlane(0, 1, 0, 2), a, b, false, false, 0));
    EXPECT_NEAR(15.0 - std::sqrt(21.0), a.x, 0.01);
    EXPECT_NEAR(15.0 + std::sqrt(21.0), b.x, 0.01);
}

TEST(ZRMPolylineElementGeometry, IntersectionWithALine)
{
    ZRMPolyline p = MakePolyline({0, 0, 0}, {{{10, 0, 0}}, {{-10, 0, 0}, Arc, 1.0, 8}});
    const ZRMPolylineElement& line = p.GetElement(0);
    ZRPoint2D a, b;
    struct Case
    {
        ZRLine2D with;
        bool lineBounded, elementBounded;
        short count;
        ZRPoint2D at;
    } cases[] = {
        {{5, -5, 5, 5}, true, true, 1, {5, 0}},
        {{5, 1, 5, 5}, true, true, 0, {}}, // off the given segment
        {{5, 1, 5, 5}, false, true, 1, {5, 0}},
        {{5, 1, 5, 5}, true, false, 1, {5, 0}}, // the line's bound needs the element's
        {{15, 1, 15, 5}, false, true, 0, {}},   // beyond the element
        {{15, 1, 15, 5}, false, false, 1, {15, 0}},
        {{0, 1, 10, 1}, false, false, 0, {}}, // parallel
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.with.start.x << "," << c.with.start.y << " "
                                        << c.lineBounded << c.elementBounded);
        ASSERT_EQ(c.count, line.Intersect(c.with, a, b, c.lineBounded, c.elementBounded));
        if (c.count)
            ExpectNear(c.at, a);
    }

    // The upper half circle from (10, 0) to (-10, 0) round (0, 0).
    const ZRMPolylineElement& arc = p.GetElement(1);
    const double x = std::sqrt(75.0);
    EXPECT_EQ(2, arc.Intersect(ZRLine2D(-20, 5, 20, 5), a, b, false, true));
    EXPECT_NEAR(x, std::fabs(a.x), Eps);
    EXPECT_NEAR(-a.x, b.x, Eps);
    EXPECT_EQ(1, arc.Intersect(ZRLine2D(0, 5, 20, 5), a, b, true, true));
    ExpectNear({x, 5}, a);
    EXPECT_EQ(0, arc.Intersect(ZRLine2D(-20, -5, 20, -5), a, b, false, true));
    EXPECT_EQ(2, arc.Intersect(ZRLine2D(-20, -5, 20, -5), a, b, false, false));

    // An arc too flat to have a circle is cut as its chord.
    ZRMPolyline flat = MakePolyline({0, 0, 0}, {{{10, 0, 0}, Arc, 1e-12, 8}});
    EXPECT_EQ(1, flat.GetElement(0).Intersect(ZRLine2D(5, -5, 5, 5), a, b, true, true));
    ExpectNear({5, 0}, a);
    const ZRArc circle(2.0, 0.0, GMath::Twopi, ZRPoint2D(5, 0), true);
    EXPECT_EQ(2, flat.GetElement(0).Intersect(circle, a, b, true, true));
    EXPECT_DOUBLE_EQ(10.0, flat.GetElement(0).CalcLength({0, 0, 0}));

    ZRMPolyline spline = MakePolyline({0, 0, 0}, {{{10, 0, 0}, Spline, 1.0, 8}});
    EXPECT_EQ(0, spline.GetElement(0).Intersect(ZRLine2D(5, -5, 5, 5), a, b, false, false));
}

TEST(ZRMPolylineElementGeometry, IntersectionWithAnArc)
{
    const ZRArc circle(10.0, 0.0, GMath::Twopi, ZRPoint2D(0, 0), true);
    ZRPoint2D a, b;
    ZRMPolyline p = MakePolyline({-20, 0, 0}, {{{20, 0, 0}}, {{20, 20, 0}, Arc, 1.0, 8}});
    EXPECT_EQ(2, p.GetElement(0).Intersect(circle, a, b, true, true));
    EXPECT_NEAR(10.0, std::fabs(a.x), Eps);
    EXPECT_NEAR(-a.x, b.x, Eps);
    // A line element that stops short of the circle meets it only when unbounded.
    ZRMPolyline shortLine = MakePolyline({-5, 0, 0}, {{{5, 0, 0}}});
    EXPECT_EQ(0, shortLine.GetElement(0).Intersect(circle, a, b, true, true));
    EXPECT_EQ(2, shortLine.GetElement(0).Intersect(circle, a, b, true, false));

    // The half circle round (20, 10) of radius 10, on the side of x > 20, crosses the
    // circle of radius 10 round (20, 0) where y = 5.
    const ZRArc other(10.0, 0.0, GMath::Twopi, ZRPoint2D(20, 0), true);
    EXPECT_EQ(1, p.GetElement(1).Intersect(other, a, b, true, true));
    ExpectNear({20 + std::sqrt(75.0), 5}, a);
    EXPECT_EQ(2, p.GetElement(1).Intersect(other, a, b, false, true));
}

TEST(ZRMPolylineElementGeometry, Lengths)
{
    const ZRPoint3D o;
    ZRMPolylineElement arc;
    arc.SetType(Arc);
    arc.SetNSeg(8);
    arc.SetBulge(1.0);
    arc.SetKnot({2, 0, 0});
    EXPECT_NEAR(GMath::Pi, arc.CalcLength(o), 1e-12);
    arc.SetKnot({2, 0, 1});
    EXPECT_NEAR(std::sqrt(GMath::Pi * GMath::Pi + 1.0), arc.CalcLength(o), 1e-12);
    arc.SetNSeg(1); // drawn and measured as its chord
    EXPECT_NEAR(std::sqrt(5.0), arc.CalcLength(o), 1e-12);

    ZRMPolylineElement line;
    line.SetKnot({3, 4, 12});
    EXPECT_DOUBLE_EQ(13.0, line.CalcLength(o));
    line.SetType(EPolylineType(4));
    line.SetNSeg(3);
    line.SetBulge(0.5);
    EXPECT_EQ(0.0, line.CalcLength(o));

    // A bent spline is longer than its chord.
    ZRMPolyline wave = MakePolyline(
        {0, 0, 0}, {{{10, 10, 0}, Spline, 1.0, 16}, {{20, 0, 0}, Spline, 1.0, 16}, {{30, 10, 0}}});
    const double chord = std::sqrt(200.0);
    const double len = wave.GetElement(1).CalcLength(wave.GetPrevPoint(1));
    EXPECT_GT(len, chord + 0.01);
    EXPECT_LT(len, chord * 1.5);
    EXPECT_NEAR(len, wave.GetElement(1).CalcSection(wave.GetPrevPoint(1), {}), 1e-12);
    // The whole: two bent pieces and a straight one.
    EXPECT_GT(wave.CalcLength(), 2 * chord + len);
}

TEST(ZRMPolylineElementGeometry, RemainingLength)
{
    ZRMPolyline p =
        MakePolyline({0, 0, 0}, {{{10, 0, 0}}, {{0, 10, 0}, Arc, std::tan(GMath::Pi / 8), 8}});
    const ZRMPolylineElement& line = p.GetElement(0);
    EXPECT_EQ(0.0, line.CalcSection({0, 0, 0}, {0, 0, 0}));
    EXPECT_EQ(0.0, line.CalcSection({0, 0, 0}, {10, 0, 0}));
    EXPECT_EQ(0.0, line.CalcSection({0, 0, 0}, {12, 0, 0}));
    EXPECT_DOUBLE_EQ(6.0, line.CalcSection({0, 0, 0}, {4, 0, 0}));

    // The quarter circle round the origin from (10, 0) to (0, 10).
    const ZRMPolylineElement& arc = p.GetElement(1);
    const double h = 10.0 * std::sqrt(0.5);
    EXPECT_NEAR(2.5 * GMath::Pi, arc.CalcSection({10, 0, 0}, {h, h, 0}), 1e-9);
    EXPECT_EQ(0.0, arc.CalcSection({10, 0, 0}, {-h, h, 0})); // on the circle, off the arc
    EXPECT_EQ(0.0, arc.CalcSection({10, 0, 0}, {5, 5, 0}));  // off the circle
    ZRMPolyline cw = MakePolyline({0, 10, 0}, {{{10, 0, 0}, Arc, -std::tan(GMath::Pi / 8), 8}});
    EXPECT_NEAR(2.5 * GMath::Pi, cw.GetElement(0).CalcSection({0, 10, 0}, {h, h, 0}), 1e-9);
}

TEST(ZRMPolylineElementGeometry, PointAtADistance)
{
    ZRPoint3D out;
    ZRMPolylineElement line;
    line.SetKnot({10, 0, 10});
    EXPECT_TRUE(line.InterpolatePosition({0, 0, 0}, out, std::sqrt(200.0) * 1.5));
    ExpectNear({15, 0, 15}, out); // beyond the knot the line goes on

    ZRMPolyline p = MakePolyline({10, 0, 0}, {{{-10, 0, 0}, Arc, 1.0, 8}});
    const ZRMPolylineElement& arc = p.GetElement(0);
    EXPECT_TRUE(arc.InterpolatePosition({10, 0, 0}, out, 5.0 * GMath::Pi));
    ExpectNear({0, 10, 0}, out);
    EXPECT_FALSE(arc.InterpolatePosition({10, 0, 0}, out, 11.0 * GMath::Pi));
    // Rising by 4 along the arc: half the helix is half the turn and half the height.
    p.SetKnot(0, {-10, 0, 4});
    const double helix = arc.CalcLength({10, 0, 0});
    EXPECT_TRUE(arc.InterpolatePosition({10, 0, 0}, out, helix / 2));
    ExpectNear({0, 10, 2}, out);

    ZRMPolyline wave = MakePolyline(
        {0, 0, 0}, {{{10, 10, 0}, Spline, 1.0, 16}, {{20, 0, 0}, Spline, 1.0, 16}, {{30, 10, 0}}});
    const ZRMPolylineElement& s = wave.GetElement(1);
    const double len = s.CalcLength({10, 10, 0});
    EXPECT_TRUE(s.InterpolatePosition({10, 10, 0}, out, len));
    ExpectNear({20, 0, 0}, out, 1e-9);
    out = ZRPoint3D(1, 2, 3);
    EXPECT_FALSE(s.InterpolatePosition({10, 10, 0}, out, len + 1.0));
    EXPECT_EQ(ZRPoint3D(10, 10, 0), out);
}
} // namespace ZRMPolylineElementTestScope
