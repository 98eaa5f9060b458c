// Scope: the offset of the multi-element polyline: lines, arcs, circles, per-element distances,
// closed contours, and the area of offsets of random convex shapes against the parallel-body
// formula and against Clipper.
#include "MPolylineTestUtil.h"

#include "ZRArc.h"

#include <clipper.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace ZRMPolylineOffsetTestScope
{

using namespace zr::test;

namespace
{
void ExpectNear2(const ZRPoint3D& expected, const ZRPoint3D& actual, double tol = 1e-9)
{
    EXPECT_NEAR(expected.x, actual.x, tol);
    EXPECT_NEAR(expected.y, actual.y, tol);
    EXPECT_EQ(0.0, actual.z);
}

// Exact signed plan area of a closed contour: the chords by the shoelace formula plus the
// circular segment of every arc.
double Area(const ZRMPolyline& p)
{
    double a = 0.0;
    for (int i = 0; i < p.GetNumKnots(); ++i)
    {
        const ZRPoint3D& s = p.GetPrevPoint(i);
        const ZRPoint3D& e = p.GetKnot(i);
        a += 0.5 * (s.x * e.y - e.x * s.y);
        if (p.GetType(i) == Arc && p.GetBulge(i) != 0.0)
        {
            const ZRArc arc(ZRPoint2D(s.x, s.y), ZRPoint2D(e.x, e.y), p.GetBulge(i));
            a += 0.5 * arc.radius * arc.radius * (arc.sweep - std::sin(arc.sweep));
        }
    }
    return a;
}

// A closed counter-clockwise convex polygon: n corners on a circle of radius 10 about (3, -2)
// at sorted random angles, no gap wider than 100 degrees or narrower than 15.
ZRMPolyline RandomConvex(std::mt19937& rng)
{
    std::uniform_int_distribution<int> count(4, 12);
    std::uniform_real_distribution<double> angle(0.0, 2 * M_PI);
    for (;;)
    {
        const int n = count(rng);
        std::vector<double> a(size_t(n), 0.0);
        for (double& v : a)
            v = angle(rng);
        std::sort(a.begin(), a.end());
        bool ok = true;
        for (int i = 0; i < n; ++i)
        {
            const double gap =
                i + 1 < n ? a[size_t(i + 1)] - a[size_t(i)] : a[0] + 2 * M_PI - a[size_t(i)];
            ok = ok && gap < 100 * M_PI / 180 && gap > 15 * M_PI / 180;
        }
        if (!ok)
            continue;
        ZRMPolyline p;
        auto at = [&](double t)
        { return ZRPoint3D(3 + 10 * std::cos(t), -2 + 10 * std::sin(t), 0); };
        p.SetStartPoint(at(a[0]));
        for (int i = 1; i <= n; ++i)
            p.AddKnot(at(a[size_t(i % n)]), Line, -1, nullptr);
        p.SetClosed(true);
        return p;
    }
}

// Sum of tan(phi / 2) over the exterior angles phi of a polygon.
double MitreSum(const ZRMPolyline& p)
{
    double sum = 0.0;
    const int n = p.GetNumKnots();
    for (int i = 0; i < n; ++i)
    {
        const ZRPoint3D& a = p.GetPrevPoint(i);
        const ZRPoint3D& b = p.GetKnot(i);
        const ZRPoint3D& c = p.GetKnot((i + 1) % n);
        const double phi = std::atan2((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x),
                                      (b.x - a.x) * (c.x - b.x) + (b.y - a.y) * (c.y - b.y));
        sum += std::tan(std::fabs(phi) / 2);
    }
    return sum;
}

// Clipper's mitred offset of the polygon's knots, outward by d, as an area.
double ClipperArea(const ZRMPolyline& p, double d)
{
    const double scale = 1e6;
    ClipperLib::Path path;
    for (int i = 0; i < p.GetNumKnots(); ++i)
        path.emplace_back(ClipperLib::cInt(std::llround(p.GetKnot(i).x * scale)),
                          ClipperLib::cInt(std::llround(p.GetKnot(i).y * scale)));
    ClipperLib::ClipperOffset co(1000.0);
    co.AddPath(path, ClipperLib::jtMiter, ClipperLib::etClosedPolygon);
    ClipperLib::Paths out;
    co.Execute(out, d * scale);
    double area = 0.0;
    for (const ClipperLib::Path& q : out)
        area += ClipperLib::Area(q);
    return area / (scale * scale);
}
} // namespace

TEST(ZRMPolylineOffset, Lines)
{
    struct Case
    {
        double d;
        ZRPoint3D start, end;
    } cases[] = {{2, {0, 2, 0}, {10, 2, 0}}, {-2, {0, -2, 0}, {10, -2, 0}}};
    for (const Case& c : cases)
    {
        ZRMPolyline p = MakePolyline({0, 0, 3}, {{{10, 0, 3}}});
        ZRMPolyline r;
        ASSERT_TRUE(p.Offset(c.d, r, false, nullptr));
        ASSERT_EQ(1, r.GetNumKnots());
        ExpectNear2(c.start, r.GetStartPoint());
        ExpectNear2(c.end, r.GetKnot(0));
    }

    ZRMPolyline corner = MakePolyline({0, 0, 0}, {{{10, 0, 0}}, {{10, 10, 0}}});
    ZRMPolyline r;
    ASSERT_TRUE(corner.Offset(1, r, false, nullptr));
    ASSERT_EQ(2, r.GetNumKnots());
    ExpectNear2({0, 1, 0}, r.GetStartPoint());
    ExpectNear2({9, 1, 0}, r.GetKnot(0));
    ExpectNear2({9, 10, 0}, r.GetKnot(1));

    // Collinear lines meet in no point: the first offset ends where the second begins.
    ZRMPolyline straight = MakePolyline({0, 0, 0}, {{{5, 0, 0}}, {{10, 0, 0}}});
    ZRMPolyline s;
    ASSERT_TRUE(straight.Offset(1, s, false, nullptr));
    ExpectNear2({5, 1, 0}, s.GetKnot(0));
    ExpectNear2({10, 1, 0}, s.GetKnot(1));
}

TEST(ZRMPolylineOffset, ClosedSquareShrinks)
{
    ZRMPolyline sq =
        MakePolyline({0, 0, 0}, {{{10, 0, 0}}, {{10, 10, 0}}, {{0, 10, 0}}, {{0, 0, 0}}}, true);
    for (int i = 0; i < 4; ++i)
        sq.SetExtraPar(i, 10 + i);
    ZRMPolyline r;
    ASSERT_TRUE(sq.Offset(1, r, true, nullptr));
    ASSERT_EQ(4, r.GetNumKnots());
    ExpectNear2({1, 1, 0}, r.GetStartPoint());
    const ZRPoint3D knots[] = {{9, 1, 0}, {9, 9, 0}, {1, 9, 0}, {1, 1, 0}};
    for (int i = 0; i < 4; ++i)
    {
        ExpectNear2(knots[i], r.GetKnot(i));
        EXPECT_EQ(10 + i, r.GetExtraPar(i));
    }
    EXPECT_NEAR(64.0, Area(r), 1e-9);
}

TEST(ZRMPolylineOffset, Arcs)
{
    // A counter-clockwise quarter arc of radius 5 about the origin.
    const double q = std::tan(M_PI / 8);
    ZRMPolyline arc = MakePolyline({5, 0, 0}, {{{0, 5, 0}, Arc, q, 16}});
    ZRMPolyline r;
    ASSERT_TRUE(arc.Offset(1, r, false, nullptr));
    ExpectNear2({4, 0, 0}, r.GetStartPoint());
    ExpectNear2({0, 4, 0}, r.GetKnot(0));
    EXPECT_NEAR(q, r.GetBulge(0), 1e-12);
    EXPECT_EQ(16, r.GetNSeg(0));

    // Collapsing as the first element: offset as its chord.
    ZRMPolyline collapsed;
    ASSERT_TRUE(arc.Offset(6, collapsed, false, nullptr));
    EXPECT_EQ(Line, collapsed.GetType(0));
    const double s = 6 / std::sqrt(2.0);
    ExpectNear2({5 - s, -s, 0}, collapsed.GetStartPoint());

    // Collapsing later: the source arc becomes a straight element and is offset as a line.
    ZRMPolyline later = MakePolyline({10, -5, 0}, {{{5, 0, 0}}, {{0, 5, 0}, Arc, q, 16}});
    ZRMPolyline lr;
    ASSERT_TRUE(later.Offset(6, lr, false, nullptr));
    EXPECT_EQ(Line, later.GetType(1));
    EXPECT_EQ(Line, lr.GetType(1));
    ExpectNear2({0 - s, 5 - s, 0}, lr.GetKnot(1));
}

TEST(ZRMPolylineOffset, CircleAndDistanceList)
{
    ZRMPolyline circle =
        MakePolyline({5, 0, 0}, {{{-5, 0, 0}, Arc, 1, 12}, {{5, 0, 0}, Arc, 1, 12}}, true);
    ZRMPolyline r;
    ASSERT_TRUE(circle.Offset(1, r, false, nullptr));
    ASSERT_EQ(2, r.GetNumKnots());
    ExpectNear2({4, 0, 0}, r.GetStartPoint());
    ExpectNear2({-4, 0, 0}, r.GetKnot(0));
    EXPECT_NEAR(1.0, r.GetBulge(0), 1e-12);
    EXPECT_NEAR(1.0, r.GetBulge(1), 1e-12);
    ZRMPolyline none;
    EXPECT_FALSE(circle.Offset(5, none, false, nullptr));

    ZRMPolyline sq =
        MakePolyline({0, 0, 0}, {{{10, 0, 0}}, {{10, 10, 0}}, {{0, 10, 0}}, {{0, 0, 0}}}, true);
    std::vector<double> four{1, 2, 1, 2};
    ZRMPolyline bad;
    EXPECT_FALSE(sq.Offset(0, bad, false, &four));
    EXPECT_EQ(0, bad.GetNumKnots());
    std::vector<double> five{1, 2, 1, 2, 99};
    ZRMPolyline good;
    ASSERT_TRUE(sq.Offset(0, good, false, &five));
    ExpectNear2({2, 1, 0}, good.GetStartPoint());
    ExpectNear2({8, 1, 0}, good.GetKnot(0));
    ExpectNear2({8, 9, 0}, good.GetKnot(1));

    // A result that is not empty is refused.
    EXPECT_FALSE(sq.Offset(1, good, false, nullptr));
}

TEST(ZRMPolylineOffset, SplineTakesItsOwnDistance)
{
    // The spline's replacement elements are all offset by the spline's distance.
    ZRMPolyline p =
        MakePolyline({0, 0, 0}, {{{10, 0, 0}}, {{20, 0, 0}, Spline, 0.5, 4}, {{30, 0, 0}}});
    std::vector<double> d{1, 2, 3};
    ZRMPolyline r;
    ASSERT_TRUE(p.Offset(0, r, false, &d));
    EXPECT_FALSE(p.HasSplines());
    ASSERT_EQ(p.GetNumKnots(), r.GetNumKnots());
    ExpectNear2({0, 1, 0}, r.GetStartPoint());
    // The parallel pieces are joined by short cross pieces at x = 10 and x = 20.
    const int n = r.GetNumKnots();
    for (int i = 0; i < n - 2; ++i)
        EXPECT_NEAR(2.0, r.GetKnot(i).y, 1e-9) << "knot " << i;
    ExpectNear2({10, 2, 0}, r.GetKnot(0));
    ExpectNear2({20, 3, 0}, r.GetKnot(n - 2));
    ExpectNear2({30, 3, 0}, r.GetKnot(n - 1));
}

TEST(ZRMPolylineOffset, RandomConvexPolygonsAgreeWithFormulaAndClipper)
{
    std::mt19937 rng(20261217);
    std::uniform_real_distribution<double> dist(0.1, 0.8);
    for (int trial = 0; trial < 50; ++trial)
    {
        ZRMPolyline p = RandomConvex(rng);
        const double a = Area(p);
        const double per = p.CalcLength();
        const double mitre = MitreSum(p);
        const double d = dist(rng);
        // A positive distance goes inwards on a counter-clockwise contour.
        ZRMPolyline in;
        ZRMPolyline out;
        ASSERT_TRUE(p.Offset(d, in, false, nullptr));
        ASSERT_TRUE(p.Offset(-d, out, false, nullptr));
        EXPECT_NEAR(a - per * d + mitre * d * d, Area(in), 1e-8 * a) << "trial " << trial;
        EXPECT_NEAR(a + per * d + mitre * d * d, Area(out), 1e-8 * a) << "trial " << trial;
        EXPECT_NEAR(ClipperArea(p, d), Area(out), 1e-5 * a) << "trial " << trial;
        EXPECT_NEAR(ClipperArea(p, -d), Area(in), 1e-5 * a) << "trial " << trial;
    }
}

TEST(ZRMPolylineOffset, RandomRoundedShapesFollowParallelBodyFormula)
{
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> dist(0.1, 0.9);
    for (int trial = 0; trial < 30; ++trial)
    {
        ZRMPolyline p = RandomConvex(rng);
        const int n = p.GetNumKnots();
        // Every corner becomes a fillet of radius 1; knot k is at index 2k after k roundings.
        for (int k = 0; k < n - 1; ++k)
            p.Round(2 * k, 1.0);
        p.Round(-2, 1.0);
        ASSERT_EQ(2 * n, p.GetNumKnots());
        const double a = Area(p);
        const double per = p.CalcLength();
        const double d = dist(rng);
        ZRMPolyline in;
        ZRMPolyline out;
        ASSERT_TRUE(p.Offset(d, in, false, nullptr));
        ASSERT_TRUE(p.Offset(-d, out, false, nullptr));
        EXPECT_NEAR(a - per * d + M_PI * d * d, Area(in), 1e-6 * a) << "trial " << trial;
        EXPECT_NEAR(a + per * d + M_PI * d * d, Area(out), 1e-6 * a) << "trial " << trial;
    }
}
} // namespace ZRMPolylineOffsetTestScope
