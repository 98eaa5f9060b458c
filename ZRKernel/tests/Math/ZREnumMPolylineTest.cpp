// Scope: the walker along a multi-element polyline: distance steps across elements, chord
// steps forwards and backwards, restarts, copies and the ends of a walk.
#include "MPolylineTestUtil.h"

#include "GMath.h"
#include "ZREnumMPolyline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace ZREnumMPolylineTestScope
{

using namespace zr::test;

namespace
{
void ExpectNear(const ZRPoint3D& expected, const ZRPoint3D& actual, double tol = 1e-9)
{
    EXPECT_NEAR(expected.x, actual.x, tol);
    EXPECT_NEAR(expected.y, actual.y, tol);
    EXPECT_NEAR(expected.z, actual.z, tol);
}

// Every point a walk yields until its first failed step (at most 100).
std::vector<ZRPoint3D> Walk(ZREnumMPolyline& walk, ZRPoint3D point, double step, bool chord)
{
    std::vector<ZRPoint3D> points;
    while (points.size() < 100 && walk.Enumerate(point, step, chord))
        points.push_back(point);
    return points;
}
} // namespace

TEST(ZREnumMPolyline, DistanceSteps)
{
    ZRMPolyline line = MakePolyline({0, 0, 0}, {{{25, 0, 0}}});
    ZREnumMPolyline walk(line);
    auto pts = Walk(walk, {}, 10, false);
    ASSERT_EQ(2u, pts.size());
    ExpectNear({10, 0, 0}, pts[0]);
    ExpectNear({20, 0, 0}, pts[1]);

    // Restarting begins at the start point again.
    walk.Set(line);
    pts = Walk(walk, {}, 12.5, false);
    ASSERT_EQ(2u, pts.size());
    ExpectNear({25, 0, 0}, pts[1]);

    // Across a line and the counter-clockwise half circle round (10, 10), rising by 4.
    ZRMPolyline path = MakePolyline({0, 0, 0}, {{{10, 0, 0}}, {{10, 20, 4}, Arc, 1.0, 8}});
    const double quarter = path.GetElement(1).CalcLength({10, 0, 0}) / 2;
    ZREnumMPolyline across(path);
    pts = Walk(across, {}, 10 + quarter, false);
    ASSERT_EQ(1u, pts.size());
    ExpectNear({20, 10, 2}, pts[0]);

    ZREnumMPolyline small(path);
    pts = Walk(small, {}, 4, false);
    ASSERT_EQ(size_t((10 + 2 * quarter) / 4), pts.size());
    ExpectNear({8, 0, 0}, pts[1]);
    EXPECT_NEAR(path.GetElement(1).CalcSection({10, 0, 0}, pts[3]), 2 * quarter - 6, 1e-9);
}

TEST(ZREnumMPolyline, ChordSteps)
{
    // Along a line at height 5 the points come out at height 0.
    ZRMPolyline raised = MakePolyline({0, 0, 5}, {{{30, 0, 5}}});
    ZREnumMPolyline walk(raised);
    auto pts = Walk(walk, {0, 0, 5}, 10, true);
    ASSERT_EQ(2u, pts.size());
    ExpectNear({10, 0, 0}, pts[0]);
    ExpectNear({20, 0, 0}, pts[1]);

    // Round a corner the chord cuts across.
    ZRMPolyline corner = MakePolyline({0, 0, 0}, {{{10, 0, 0}}, {{10, 10, 0}}});
    walk.Set(corner);
    pts = Walk(walk, {0, 0, 0}, 12, true);
    ASSERT_EQ(1u, pts.size());
    ExpectNear({10, std::sqrt(44.0), 0}, pts[0]);

    // Backwards from the end.
    ZRMPolyline line = MakePolyline({0, 0, 0}, {{{30, 0, 0}}});
    walk.Set(line);
    pts = Walk(walk, {30, 0, 0}, -10, true);
    ASSERT_EQ(2u, pts.size());
    ExpectNear({20, 0, 0}, pts[0]);
    ExpectNear({10, 0, 0}, pts[1]);

    // From the middle of a line the circle crosses it twice: the step picks its direction.
    ZRMPolyline longer = MakePolyline({0, 0, 0}, {{{40, 0, 0}}});
    ZRPoint3D p(20, 0, 0);
    walk.Set(longer);
    ASSERT_TRUE(walk.Enumerate(p, 5, true));
    ExpectNear({25, 0, 0}, p);
    p.Set(20, 0, 0);
    walk.Set(longer);
    ASSERT_TRUE(walk.Enumerate(p, -5, true));
    ExpectNear({15, 0, 0}, p);
}

TEST(ZREnumMPolyline, WalkerStateAndEnds)
{
    ZREnumMPolyline none;
    ZRPoint3D p(1, 2, 3);
    EXPECT_FALSE(none.Enumerate(p));
    EXPECT_FALSE(none.Enumerate(p, 1, false));
    EXPECT_EQ(ZRPoint3D(1, 2, 3), p);

    ZRMPolyline empty;
    ZREnumMPolyline onEmpty(empty);
    EXPECT_TRUE(onEmpty.Enumerate(p));
    EXPECT_FALSE(onEmpty.Enumerate(p, 1, false));
    EXPECT_FALSE(onEmpty.Enumerate(p, 1, true));

    // A copy walks on from where the original stood.
    ZRMPolyline line = MakePolyline({0, 0, 0}, {{{25, 0, 0}}});
    ZREnumMPolyline walk(line);
    ASSERT_TRUE(walk.Enumerate(p, 10, false));
    ZREnumMPolyline copy(walk);
    ASSERT_TRUE(copy.Enumerate(p, 10, false));
    ExpectNear({20, 0, 0}, p);
    ZREnumMPolyline assigned;
    assigned = walk;
    ASSERT_TRUE(assigned.Enumerate(p, 10, false));
    ExpectNear({20, 0, 0}, p);

    // A detached walker stops.
    walk.Set();
    EXPECT_FALSE(walk.Enumerate(p));
    EXPECT_FALSE(walk.Enumerate(p, 10, false));
}
} // namespace ZREnumMPolylineTestScope
