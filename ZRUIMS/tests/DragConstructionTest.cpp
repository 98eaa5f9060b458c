// Scope: the rubber bands' constructions without GL: the circumcentre against the textbook
// formula for random triangles and its degenerate cases, the crossings of two circles (also
// touching circles whose square root would round below zero, and circles about one centre),
// and the interpolating spline: it passes through its points, its end directions, and all
// parameters 0 for coincident points.
#include "DragConstruction.h"

#include "ZRPoint2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace
{

TEST(DragConstructionTest, CircumCentreAgreesWithTheTextbookCentre)
{
    std::mt19937 random(2024);
    std::uniform_real_distribution<double> coordinate(-500, 500);
    int checked = 0;
    for (int i = 0; i < 2000; ++i)
    {
        const ZRPoint2D a(coordinate(random), coordinate(random));
        const ZRPoint2D b(coordinate(random), coordinate(random));
        const ZRPoint2D c(coordinate(random), coordinate(random));
        // Twice the signed area; thin triangles have no well-conditioned centre.
        const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
        const double longest = std::max({a.Dist(b), b.Dist(c), c.Dist(a)});
        if (std::fabs(d) < 0.05 * longest * longest)
            continue;
        const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y,
                     c2 = c.x * c.x + c.y * c.y;
        const ZRPoint2D expected((a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
                                 (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d);
        ZRPoint2D centre;
        ASSERT_TRUE(zr::DragCircumCentre(a, b, c, centre)) << i;
        const double r = expected.Dist(a);
        EXPECT_NEAR(centre.Dist(expected), 0.0, 1e-9 * std::max(r, 1.0)) << i;
        EXPECT_NEAR(centre.Dist(b), centre.Dist(c), 1e-9 * std::max(r, 1.0)) << i;
        ++checked;
    }
    EXPECT_GT(checked, 1000);

    // Sides along the axes take the special branches.
    ZRPoint2D centre;
    ASSERT_TRUE(zr::DragCircumCentre(ZRPoint2D(0, 0), ZRPoint2D(4, 0), ZRPoint2D(4, 2), centre));
    EXPECT_EQ(centre, ZRPoint2D(2, 1));
    ASSERT_TRUE(zr::DragCircumCentre(ZRPoint2D(0, 2), ZRPoint2D(0, 0), ZRPoint2D(4, 0), centre));
    EXPECT_EQ(centre, ZRPoint2D(2, 1));
}

TEST(DragConstructionTest, CircumCentreFailsForDegenerateTriangles)
{
    struct Case
    {
        ZRPoint2D a, b, c;
    };
    const Case cases[] = {
        {ZRPoint2D(1, 1), ZRPoint2D(1, 1), ZRPoint2D(5, 3)},         // two equal points
        {ZRPoint2D(1, 1), ZRPoint2D(5, 3), ZRPoint2D(1, 1 + 1e-12)}, // equal within 1e-11
        {ZRPoint2D(2, 0), ZRPoint2D(2, 5), ZRPoint2D(2, 9)},         // one vertical line
        {ZRPoint2D(0, 3), ZRPoint2D(5, 3), ZRPoint2D(9, 3)},         // one horizontal line
        {ZRPoint2D(0, 0), ZRPoint2D(1, 2), ZRPoint2D(3, 6)},         // collinear: equal slopes
    };
    ZRPoint2D centre(7, 7);
    for (const Case& c : cases)
        EXPECT_FALSE(zr::DragCircumCentre(c.a, c.b, c.c, centre)) << c.c.x << ", " << c.c.y;
    EXPECT_EQ(centre, ZRPoint2D(7, 7));
}

// The product under the square root as the crossing computes it, before it is clamped.
double CrossingProduct(const ZRPoint2D& c1, double r1, const ZRPoint2D& c2, double r2)
{
    const double d = c1.Dist(c2);
    return (r1 + d - r2) * (r1 + d + r2) * (d - r1 + r2) * (r1 - d + r2);
}

TEST(DragConstructionTest, TouchingCirclesCrossInOneFinitePoint)
{
    // Touching circles whose product rounds below zero: the crossing is still the touching
    // point, twice, and a number.
    std::mt19937 random(99);
    std::uniform_real_distribution<double> value(0.1, 1000), turn(0, 2 * M_PI);
    int found = 0;
    for (int i = 0; i < 200000 && found < 20; ++i)
    {
        const ZRPoint2D c1(value(random), value(random));
        const double r1 = value(random), r2 = value(random), t = turn(random);
        const ZRPoint2D c2(c1.x + (r1 + r2) * std::cos(t), c1.y + (r1 + r2) * std::sin(t));
        const double d = c1.Dist(c2);
        if (d > r1 + r2 || CrossingProduct(c1, r1, c2, r2) >= 0)
            continue;
        ++found;
        ZRPoint2D left, right;
        ASSERT_TRUE(zr::DragCircleCrossings(c1, r1, c2, r2, left, right));
        ASSERT_TRUE(std::isfinite(left.x) && std::isfinite(left.y));
        EXPECT_EQ(left, right);
        EXPECT_NEAR(left.Dist(c1), r1, 1e-9 * (r1 + r2));
        EXPECT_NEAR(left.Dist(c2), r2, 1e-9 * (r1 + r2));
    }
    EXPECT_GT(found, 0) << "no touching pair rounded below zero";
}

TEST(DragConstructionTest, CirclesCrossLeftAndRightOfTheirCentreLine)
{
    ZRPoint2D left(1, 1), right(2, 2);
    ASSERT_TRUE(zr::DragCircleCrossings(ZRPoint2D(0, 0), 5, ZRPoint2D(8, 0), 5, left, right));
    EXPECT_NEAR(left.Dist(ZRPoint2D(4, 3)), 0.0, 1e-12);
    EXPECT_NEAR(right.Dist(ZRPoint2D(4, -3)), 0.0, 1e-12);
    // One inside the other and touching from inside.
    ASSERT_TRUE(zr::DragCircleCrossings(ZRPoint2D(0, 0), 5, ZRPoint2D(2, 0), 3, left, right));
    EXPECT_NEAR(left.Dist(ZRPoint2D(5, 0)), 0.0, 1e-7);

    // Apart, one inside the other, and about one centre (even with equal radii): no crossing,
    // the outputs untouched.
    struct Case
    {
        ZRPoint2D c2;
        double r2;
    };
    for (const Case& c : {Case{ZRPoint2D(20, 0), 5}, Case{ZRPoint2D(1, 0), 2},
                          Case{ZRPoint2D(0, 0), 5}, Case{ZRPoint2D(0, 0), 3}})
    {
        left = ZRPoint2D(1, 1);
        EXPECT_FALSE(zr::DragCircleCrossings(ZRPoint2D(0, 0), 5, c.c2, c.r2, left, right));
        EXPECT_EQ(left, ZRPoint2D(1, 1));
    }
}

// The point of the clamped cubic B-spline at u (de Boor's algorithm).
ZRPoint2D SplineAt(const std::vector<ZRPoint2D>& c, const std::vector<double>& U, double u)
{
    const int p = 3;
    const int n = int(c.size()) - 1;
    int k = p;
    while (k < n && !(u >= U[size_t(k)] && u < U[size_t(k + 1)]))
        ++k;
    std::vector<ZRPoint2D> d(c.begin() + (k - p), c.begin() + k + 1);
    for (int r = 1; r <= p; ++r)
        for (int j = p; j >= r; --j)
        {
            const int i = j + k - p;
            const double span = U[size_t(i + p - r + 1)] - U[size_t(i)];
            const double a = span > 0 ? (u - U[size_t(i)]) / span : 0.0;
            d[size_t(j)] = d[size_t(j - 1)] * (1 - a) + d[size_t(j)] * a;
        }
    return d[size_t(p)];
}

TEST(DragConstructionTest, SplinePassesThroughItsPointsAndLeavesAlongTheFirstChord)
{
    const std::vector<ZRPoint2D> q = {ZRPoint2D(0, 0), ZRPoint2D(30, 40), ZRPoint2D(80, 40),
                                      ZRPoint2D(100, 0), ZRPoint2D(150, 20)};
    std::vector<ZRPoint2D> controls;
    std::vector<double> knots;
    zr::DragSplineInterpolate(q.data(), int(q.size()), controls, knots);
    ASSERT_EQ(controls.size(), q.size() + 2);
    ASSERT_EQ(knots.size(), q.size() + 6);
    // Chord-length parameters between four clamped knots at each end.
    double total = 0;
    std::vector<double> chord = {0};
    for (size_t j = 1; j < q.size(); ++j)
        chord.push_back(total += q[j - 1].Dist(q[j]));
    for (size_t j = 1; j + 1 < q.size(); ++j)
        EXPECT_NEAR(knots[j + 3], chord[j] / total, 1e-12);
    for (size_t j = 0; j < q.size(); ++j)
        EXPECT_NEAR(SplineAt(controls, knots, std::min(chord[j] / total, 1 - 1e-15)).Dist(q[j]),
                    0.0, 1e-6)
            << j;
    // From four points on the start leaves along the first chord, the end along the last.
    const auto along = [](const ZRPoint2D& v, const ZRPoint2D& w)
    { return std::fabs(v.x * w.y - v.y * w.x) < 1e-9 * v.Length() * w.Length() && v * w > 0; };
    EXPECT_TRUE(along(controls[1] - controls[0], q[1] - q[0]));
    EXPECT_TRUE(along(controls[6] - controls[5], q[4] - q[3]));

    // Three points: both ends take the direction of the last chord.
    zr::DragSplineInterpolate(q.data(), 3, controls, knots);
    EXPECT_TRUE(along(controls[1] - controls[0], q[2] - q[1]));
    EXPECT_TRUE(along(controls[4] - controls[3], q[2] - q[1]));
}

TEST(DragConstructionTest, SplineOfOnePointAndTheCursorRunsInDirectionOneOne)
{
    const ZRPoint2D q[2] = {ZRPoint2D(10, 10), ZRPoint2D(90, -30)};
    std::vector<ZRPoint2D> controls;
    std::vector<double> knots;
    zr::DragSplineInterpolate(q, 2, controls, knots);
    ASSERT_EQ(controls.size(), 4u);
    EXPECT_EQ(knots, (std::vector<double>{0, 0, 0, 0, 1, 1, 1, 1}));
    EXPECT_EQ(controls[0], q[0]);
    EXPECT_EQ(controls[3], q[1]);
    for (const ZRPoint2D& d : {controls[1] - controls[0], controls[3] - controls[2]})
    {
        EXPECT_GT(d.x, 0);
        EXPECT_NEAR(d.x, d.y, 1e-12);
    }
}

TEST(DragConstructionTest, CoincidentPointsGiveAllParametersZero)
{
    const ZRPoint2D q[4] = {ZRPoint2D(5, 5), ZRPoint2D(5, 5), ZRPoint2D(5, 5), ZRPoint2D(5, 5)};
    std::vector<ZRPoint2D> controls;
    std::vector<double> knots;
    zr::DragSplineInterpolate(q, 4, controls, knots);
    EXPECT_EQ(knots, (std::vector<double>{0, 0, 0, 0, 0, 0, 1, 1, 1, 1}));
    ASSERT_EQ(controls.size(), 6u);
    for (const ZRPoint2D& c : controls)
        EXPECT_TRUE(std::isfinite(c.x) && std::isfinite(c.y));
    EXPECT_EQ(controls.front(), q[0]);
    EXPECT_EQ(controls.back(), q[3]);

    // Fewer than two points make no spline.
    zr::DragSplineInterpolate(q, 1, controls, knots);
    EXPECT_TRUE(controls.empty());
    EXPECT_TRUE(knots.empty());
}

} // namespace
