// Scope: nearest-hit queries on the spatial grid: plane and segment-end limits, coplanar
// tie-breaks, the four ray options, walks beside the box, inside sub-grids and without any
// step, and an independent check against a brute-force loop over all triangles, single- and
// multi-threaded.
#include "SpatialGrid.h"

#include "RayHit.h"
#include "RaytraceTriangle.h"
#include "SampleStore.h"
#include "TriangleBoxOverlap.h"
#include "ZRColor.h"
#include "ZRModmat.h"
#include "ZRTransformNode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <memory>
#include <random>
#include <thread>
#include <vector>

namespace
{

constexpr RayOptions kNoOptions = {0, 0, 0, 0};

RaytraceTriangle MakeTriangle(const ZRPoint3D& a, const ZRPoint3D& b, const ZRPoint3D& c,
                              ZRTransformNode* owner = nullptr,
                              std::uint8_t flags = RaytraceTriangle::CastsShadow |
                                                   RaytraceTriangle::Visible)
{
    RaytraceTriangle t;
    t.owner = owner;
    t.a = a;
    t.b = b;
    t.c = c;
    t.flags = flags;
    t.UpdateFaceNormal();
    for (float* n : {t.normalA, t.normalB, t.normalC})
    {
        n[0] = static_cast<float>(t.faceNormal.x);
        n[1] = static_cast<float>(t.faceNormal.y);
        n[2] = static_cast<float>(t.faceNormal.z);
    }
    return t;
}

// A scene box of -10..10 with 20 cells of 1 along each axis (resolution 21).
class SpatialGridIntersectTest : public ::testing::Test
{
protected:
    void SetUp() override { grid.Setup(ZRPoint3D(-10, -10, -10), ZRPoint3D(10, 10, 10), 21); }
    void TearDown() override { g_clipPlanes.clear(); }

    const RaytraceTriangle* Add(const RaytraceTriangle& t)
    {
        triangles.push_back(t);
        grid.InsertTriangle(&triangles.back());
        return &triangles.back();
    }
    // The wall x = 0 over y, z in -5..5 (two triangles), its front towards -x.
    void AddWall(ZRTransformNode* owner = nullptr,
                 std::uint8_t flags = RaytraceTriangle::CastsShadow | RaytraceTriangle::Visible)
    {
        Add(MakeTriangle(ZRPoint3D(0, -5, -5), ZRPoint3D(0, 5, 5), ZRPoint3D(0, 5, -5), owner,
                         flags));
        Add(MakeTriangle(ZRPoint3D(0, -5, -5), ZRPoint3D(0, -5, 5), ZRPoint3D(0, 5, 5), owner,
                         flags));
    }
    ZRTransformNode* Owner(double polygonOffset)
    {
        owners.push_back(std::make_unique<ZRTransformNode>(1, ZRModmat(), polygonOffset, nullptr,
                                                           nullptr, ZRColor()));
        return owners.back().get();
    }
    RayHit Query(const ZRPoint3D& from, const ZRPoint3D& to, const RayOptions& options = kNoOptions)
    {
        Ray ray;
        ray.Init(from, to, options);
        RayHit hit;
        hit.Init();
        grid.Intersect(hit, ray);
        return hit;
    }

    SpatialGrid grid;
    std::deque<RaytraceTriangle> triangles;
    std::vector<std::unique_ptr<ZRTransformNode>> owners;
};

TEST_F(SpatialGridIntersectTest, HitRecordsPointNormalWeightsAndRay)
{
    AddWall();
    const RayHit hit = Query(ZRPoint3D(-4, 1, 2), ZRPoint3D(4, 1, 2));
    ASSERT_TRUE(hit.hit);
    EXPECT_DOUBLE_EQ(hit.t, 0.5);
    EXPECT_TRUE(hit.front);
    EXPECT_NEAR(hit.point.x, 0.0, 1e-12);
    EXPECT_NEAR(hit.point.y, 1.0, 1e-12);
    EXPECT_NEAR(hit.normal.x, -1.0, 1e-6);
    EXPECT_NEAR(hit.w + hit.u + hit.v, 1.0, 1e-12);
    const RaytraceTriangle& t = *hit.triangle;
    const ZRPoint3D interpolated = t.a * hit.w + t.b * hit.u + t.c * hit.v;
    EXPECT_NEAR(interpolated.y, 1.0, 1e-9);
    EXPECT_NEAR(interpolated.z, 2.0, 1e-9);
    EXPECT_DOUBLE_EQ(hit.ray.end.x, 4.0);
}

TEST_F(SpatialGridIntersectTest, SegmentLimits)
{
    AddWall();
    // Starting in the wall's plane (t = 0) is no hit.
    EXPECT_FALSE(Query(ZRPoint3D(0, 1, 1), ZRPoint3D(4, 1, 1)).hit);
    EXPECT_FALSE(Query(ZRPoint3D(0, 1, 1), ZRPoint3D(-4, 1, 1)).hit);
    // Ending on it (t = 1) is a hit; ending just before it is not.
    const RayHit atEnd = Query(ZRPoint3D(-4, 1, 1), ZRPoint3D(0, 1, 1));
    EXPECT_TRUE(atEnd.hit);
    EXPECT_DOUBLE_EQ(atEnd.t, 1.0);
    EXPECT_FALSE(Query(ZRPoint3D(-4, 1, 1), ZRPoint3D(-1e-6, 1, 1)).hit);
    // Parallel to the wall, and beside it.
    EXPECT_FALSE(Query(ZRPoint3D(0, -8, 1), ZRPoint3D(0, 8, 1)).hit);
    EXPECT_FALSE(Query(ZRPoint3D(-4, 6, 1), ZRPoint3D(4, 6, 1)).hit);
}

TEST_F(SpatialGridIntersectTest, EarlierHitOfTheRecordIsKeptWhenNearer)
{
    AddWall();
    Ray ray;
    ray.Init(ZRPoint3D(-4, 1, 1), ZRPoint3D(4, 1, 1), kNoOptions);
    RayHit hit;
    hit.Init();
    hit.hit = true;
    hit.t = 0.25;
    grid.Intersect(hit, ray);
    EXPECT_DOUBLE_EQ(hit.t, 0.25);
    EXPECT_EQ(hit.triangle, nullptr);
}

// Two coplanar triangles at x = 0 met at the same t; the first is inserted first.
TEST_F(SpatialGridIntersectTest, CoplanarTiesGoToFrontThenOffsetThenFirst)
{
    const struct
    {
        bool firstFront;
        double firstOffset;
        bool secondFront;
        double secondOffset;
        bool secondWins;
    } cases[] = {
        {false, 0.0, true, 0.0, true},  // front beats a back-facing best
        {true, 0.0, false, 5.0, false}, // a back face never beats a front face
        {true, 0.0, true, 1.0, true},   // greater offset among front faces
        {true, 1.0, true, 0.0, false},
        {true, 0.0, true, 0.0, false},  // equal: the first found stays
        {false, 0.0, false, 2.0, true}, // greater offset among back faces
    };
    for (const auto& c : cases)
    {
        grid.Clear();
        triangles.clear();
        const ZRPoint3D a(0, -5, -5), b(0, 5, -5), d(0, 0, 5);
        // Met from -x, a triangle is front-facing when its normal points to -x.
        const RaytraceTriangle* first = c.firstFront
                                            ? Add(MakeTriangle(a, d, b, Owner(c.firstOffset)))
                                            : Add(MakeTriangle(a, b, d, Owner(c.firstOffset)));
        const RaytraceTriangle* second = c.secondFront
                                             ? Add(MakeTriangle(a, d, b, Owner(c.secondOffset)))
                                             : Add(MakeTriangle(a, b, d, Owner(c.secondOffset)));
        const RayHit hit = Query(ZRPoint3D(-4, 0, 0), ZRPoint3D(4, 0, 0));
        ASSERT_TRUE(hit.hit);
        EXPECT_EQ(hit.triangle, c.secondWins ? second : first)
            << c.firstFront << " " << c.firstOffset << " / " << c.secondFront << " "
            << c.secondOffset;
        EXPECT_EQ(hit.front, hit.triangle == first ? c.firstFront : c.secondFront);
    }
}

TEST_F(SpatialGridIntersectTest, OptionsFilterTriangles)
{
    AddWall(nullptr, RaytraceTriangle::CastsShadow); // hidden in the view
    const ZRPoint3D from(-4, 1, 1), to(4, 1, 1);
    EXPECT_TRUE(Query(from, to).hit);
    EXPECT_FALSE(Query(from, to, {1, 0, 0, 0}).hit);
    EXPECT_TRUE(Query(from, to, {0, 0, 1, 0}).hit);

    grid.Clear();
    triangles.clear();
    AddWall(nullptr, RaytraceTriangle::Visible); // casts no shadow
    EXPECT_TRUE(Query(from, to, {1, 0, 0, 0}).hit);
    EXPECT_FALSE(Query(from, to, {0, 0, 1, 0}).hit);
    // Front faces only: the wall is hit from -x, not from +x.
    EXPECT_TRUE(Query(from, to, {0, 1, 0, 0}).hit);
    EXPECT_FALSE(Query(to, from, {0, 1, 0, 0}).hit);
    EXPECT_TRUE(Query(to, from).hit);
}

TEST_F(SpatialGridIntersectTest, ClipPlaneCutsTheWallOnlyWithTheClipOption)
{
    AddWall();
    g_clipPlanes.push_back({0.0, 1.0, 0.0, 0.0}); // y < 0 is clipped away
    const RayOptions clip = {0, 0, 0, 1};
    EXPECT_TRUE(Query(ZRPoint3D(-4, 2, 1), ZRPoint3D(4, 2, 1), clip).hit);
    EXPECT_FALSE(Query(ZRPoint3D(-4, -2, 1), ZRPoint3D(4, -2, 1), clip).hit);
    EXPECT_TRUE(Query(ZRPoint3D(-4, -2, 1), ZRPoint3D(4, -2, 1)).hit);

    // A clipped nearer wall lets the kept farther one through.
    Add(MakeTriangle(ZRPoint3D(3, -5, -5), ZRPoint3D(3, 5, -5), ZRPoint3D(3, 0, 5)));
    g_clipPlanes.push_back({-1.0, 0.0, 0.0, 1.0}); // x > 1 clipped
    const RayHit fromRight = Query(ZRPoint3D(4, 2, 0), ZRPoint3D(-4, 2, 0), clip);
    ASSERT_TRUE(fromRight.hit);
    EXPECT_NEAR(fromRight.point.x, 0.0, 1e-12);
    g_clipPlanes.back() = {1.0, 0.0, 0.0, -1.0}; // x < 1 clipped
    const RayHit hit = Query(ZRPoint3D(-4, 2, 0), ZRPoint3D(8, 2, 0), clip);
    ASSERT_TRUE(hit.hit);
    EXPECT_NEAR(hit.point.x, 3.0, 1e-12);
}

TEST_F(SpatialGridIntersectTest, SegmentBesideTheBoxFindsNothing)
{
    // A triangle in the top row of cells, which the clamped walk of the segment passes.
    Add(MakeTriangle(ZRPoint3D(-9, 9.5, -1), ZRPoint3D(9, 9.5, -1), ZRPoint3D(0, 9.5, 1)));
    EXPECT_FALSE(Query(ZRPoint3D(-20, 15, 0), ZRPoint3D(20, 15, 0)).hit);
    EXPECT_FALSE(Query(ZRPoint3D(20, 15, 0), ZRPoint3D(-20, 15, 0)).hit);
    // Moving away from the box: no entry.
    EXPECT_FALSE(Query(ZRPoint3D(-20, 0, 0), ZRPoint3D(-30, 0, 0)).hit);
    // The same segment moved into the box does hit.
    EXPECT_TRUE(Query(ZRPoint3D(0, 5, 0), ZRPoint3D(0, 15, 0)).hit);
}

TEST_F(SpatialGridIntersectTest, SegmentTooShortToStepEnds)
{
    AddWall();
    // The ends lie in cells 0 and 1 of x around the boundary at -9, less than 1e-8 apart.
    const RayHit hit = Query(ZRPoint3D(-9 - 4e-9, 1, 1), ZRPoint3D(-9 + 4e-9, 1, 1));
    EXPECT_FALSE(hit.hit);
}

TEST(SpatialGridSubGridIntersectTest, HitInsideASubGridIsReturned)
{
    // Cells of 4; cell (0, 0, 0) gets a sub-grid of 0.5 cells.
    SpatialGrid grid;
    grid.Setup(ZRPoint3D(0, 0, 0), ZRPoint3D(8, 8, 8), 2);
    std::deque<RaytraceTriangle> triangles;
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            for (int k = 0; k < 3; ++k)
            {
                const ZRPoint3D c(0.25 + 0.5 * i, 0.25 + 0.5 * j, 0.25 + 0.5 * k);
                triangles.push_back(MakeTriangle(c + ZRPoint3D(-0.1, -0.1, 0),
                                                 c + ZRPoint3D(0.1, -0.1, 0),
                                                 c + ZRPoint3D(0, 0.1, 0)));
                grid.InsertTriangle(&triangles.back());
            }
    // A wall in cell (1, 0, 0), behind the crowded cell.
    triangles.push_back(MakeTriangle(ZRPoint3D(6, 0, 0), ZRPoint3D(6, 4, 0), ZRPoint3D(6, 0, 4)));
    const RaytraceTriangle* wall = &triangles.back();
    grid.InsertTriangle(wall);
    const GridCell* crowded = grid.FindCell(0, 0, 0);
    ASSERT_TRUE(crowded && crowded->subGrid);

    Ray ray;
    ray.Init(ZRPoint3D(1.25, 2.25, 3.9), ZRPoint3D(1.25, 2.25, 0.05), kNoOptions);
    RayHit hit;
    hit.Init();
    grid.Intersect(hit, ray);
    ASSERT_TRUE(hit.hit);
    EXPECT_NEAR(hit.point.z, 1.25, 1e-12);
    EXPECT_EQ(hit.triangle, &triangles[(2 * 8 + 4) * 3 + 2]);

    // Through the crowded cell between its triangles, on to the wall in the next cell.
    ray.Init(ZRPoint3D(0.5, 1.0, 0.5), ZRPoint3D(7.5, 1.0, 0.5), kNoOptions);
    hit.Init();
    grid.Intersect(hit, ray);
    ASSERT_TRUE(hit.hit);
    EXPECT_EQ(hit.triangle, wall);
}

// The acceptance rules of a query, applied to every triangle of the scene in order.
RayHit BruteForce(const std::deque<RaytraceTriangle>& triangles, const Ray& ray)
{
    RayHit best;
    best.Init();
    for (const RaytraceTriangle& t : triangles)
    {
        if (ray.options[0] && !(t.flags & 4))
            continue;
        if (ray.options[2] && !(t.flags & 1))
            continue;
        const double a = ray.direction * t.faceNormal;
        if (std::fabs(a) < 1e-8 || (ray.options[1] && a >= 0.0))
            continue;
        const double s = -(t.faceNormal * (ray.origin - t.a)) / a;
        if (s <= 0.0 || s > 1.0 || s >= best.t)
            continue;
        const ZRPoint3D p = ray.origin + ray.direction * s;
        bool clipped = false;
        if (ray.options[3])
            for (const auto& plane : g_clipPlanes)
                clipped =
                    clipped || plane[0] * p.x + plane[1] * p.y + plane[2] * p.z + plane[3] < 0;
        double u, v;
        if (clipped || !IntersectRayTriangle(ray.origin, ray.direction, t.a, t.b, t.c, u, v))
            continue;
        best.hit = true;
        best.t = s;
        best.triangle = &t;
    }
    return best;
}

class SpatialGridBruteForceTest : public ::testing::TestWithParam<bool>
{
};

// 2,000 random triangles (with a dense cluster that subdivides when subdivision is on) and
// 10,000 random segments, some with options and a clip plane.
TEST_P(SpatialGridBruteForceTest, QueriesEqualABruteForceLoop)
{
    const bool subdivide = GetParam();
    std::mt19937 random(subdivide ? 11 : 5);
    std::uniform_real_distribution<double> coordinate(0.0, 100.0);
    std::uniform_real_distribution<double> offset(-8.0, 8.0);
    std::uniform_real_distribution<double> small(-0.6, 0.6);
    std::uniform_real_distribution<double> cluster(43.5, 48.5); // inside one cell
    std::deque<RaytraceTriangle> triangles;
    for (int i = 0; i < 2000; ++i)
    {
        const bool dense = subdivide && i % 5 == 0;
        const ZRPoint3D a =
            dense ? ZRPoint3D(cluster(random), cluster(random), cluster(random))
                  : ZRPoint3D(coordinate(random), coordinate(random), coordinate(random));
        auto& spread = dense ? small : offset;
        const std::uint8_t flags = i % 7 == 0 ? 1 : (i % 11 == 0 ? 4 : 5);
        triangles.push_back(MakeTriangle(
            a, a + ZRPoint3D(spread(random), spread(random), spread(random)),
            a + ZRPoint3D(spread(random), spread(random), spread(random)), nullptr, flags));
    }
    SpatialGrid grid;
    grid.SetSubdivisionAllowed(subdivide);
    grid.Setup(ZRPoint3D(-9, -9, -9), ZRPoint3D(109, 109, 109), subdivide ? 16 : 128);
    for (const RaytraceTriangle& t : triangles)
        grid.InsertTriangle(&t);
    if (subdivide)
    {
        int cx, cy, cz;
        grid.CellOf(ZRPoint3D(46, 46, 46), cx, cy, cz);
        ASSERT_TRUE(grid.FindCell(cx, cy, cz)->subGrid);
    }
    g_clipPlanes = {{0.3, -0.2, 0.1, -10.0}};

    std::uniform_real_distribution<double> wide(-30.0, 130.0);
    std::vector<Ray> rays(10000);
    std::uniform_int_distribution<int> option(0, 3);
    for (std::size_t i = 0; i < rays.size(); ++i)
    {
        const ZRPoint3D from(wide(random), wide(random), wide(random));
        ZRPoint3D to(wide(random), wide(random), wide(random));
        if (i % 4 == 0) // short segments ending inside the scene
            to = from + (to - from) * 0.1;
        if (subdivide && i % 3 == 0) // through the cluster
            to = ZRPoint3D(cluster(random), cluster(random), cluster(random)) * 2.0 - from;
        RayOptions options = kNoOptions;
        if (i % 2 == 1)
            options[option(random)] = 1;
        rays[i].Init(from, to, options);
    }

    std::vector<RayHit> expected(rays.size());
    int hits = 0;
    for (std::size_t i = 0; i < rays.size(); ++i)
    {
        expected[i] = BruteForce(triangles, rays[i]);
        Ray ray = rays[i];
        RayHit hit;
        hit.Init();
        grid.Intersect(hit, ray);
        ASSERT_EQ(hit.hit, expected[i].hit) << "ray " << i;
        if (hit.hit)
        {
            ++hits;
            ASSERT_EQ(hit.t, expected[i].t) << "ray " << i;
            ASSERT_EQ(hit.triangle, expected[i].triangle) << "ray " << i;
        }
    }
    EXPECT_GT(hits, 1000);

    // The same queries from 8 threads at once.
    std::vector<RayHit> answers(rays.size());
    std::vector<std::thread> threads;
    for (int w = 0; w < 8; ++w)
        threads.emplace_back(
            [&, w]
            {
                for (std::size_t i = w; i < rays.size(); i += 8)
                {
                    Ray ray = rays[i];
                    answers[i].Init();
                    grid.Intersect(answers[i], ray);
                }
            });
    for (std::thread& thread : threads)
        thread.join();
    for (std::size_t i = 0; i < rays.size(); ++i)
    {
        ASSERT_EQ(answers[i].hit, expected[i].hit) << "ray " << i;
        ASSERT_EQ(answers[i].t, expected[i].t) << "ray " << i;
        ASSERT_EQ(answers[i].triangle, expected[i].triangle) << "ray " << i;
    }
    g_clipPlanes.clear();
}

INSTANTIATE_TEST_SUITE_P(Subdivision, SpatialGridBruteForceTest, ::testing::Bool());

} // namespace
