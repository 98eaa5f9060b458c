// Scope: the spatial grid's layout, cell mapping and triangle insertion (against CGAL's exact
// triangle-box predicate), and the subdivision of crowded cells.
#include "SpatialGrid.h"

#include "RaytraceTriangle.h"
#include "TriangleBoxOverlap.h"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/intersections.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <random>

namespace
{

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;

RaytraceTriangle MakeTriangle(const ZRPoint3D& a, const ZRPoint3D& b, const ZRPoint3D& c)
{
    RaytraceTriangle t;
    t.a = a;
    t.b = b;
    t.c = c;
    t.UpdateFaceNormal();
    return t;
}

bool CellHolds(const SpatialGrid& grid, int ix, int iy, int iz, const RaytraceTriangle* t)
{
    const GridCell* cell = grid.FindCell(ix, iy, iz);
    return cell &&
           std::find(cell->triangles.begin(), cell->triangles.end(), t) != cell->triangles.end();
}

TEST(SpatialGridTest, SetupFillsTheBoxWithNearlyCubicCells)
{
    SpatialGrid grid;
    grid.Setup(ZRPoint3D(0, 0, 0), ZRPoint3D(254, 127, 2), 128);
    EXPECT_EQ(grid.CountX(), 128);
    EXPECT_EQ(grid.CountY(), 64);
    EXPECT_EQ(grid.CountZ(), 2);
    EXPECT_DOUBLE_EQ(grid.CellSize().x, 1.984375);
    EXPECT_DOUBLE_EQ(grid.CellSize().y, 1.984375);
    EXPECT_DOUBLE_EQ(grid.CellSize().z, 1.0);

    const struct
    {
        double x;
        int ix;
    } cases[] = {{254.0, 127}, {300.0, 127}, {252.1, 127}, {252.0, 126},
                 {-5.0, 0},    {0.0, 0},     {1.984375, 1}};
    for (const auto& c : cases)
    {
        int ix = -1, iy = -1, iz = -1;
        grid.CellOf(ZRPoint3D(c.x, 1.0, 0.5), ix, iy, iz);
        EXPECT_EQ(ix, c.ix) << "x = " << c.x;
        EXPECT_EQ(iy, 0);
        EXPECT_EQ(iz, 0);
    }
}

TEST(SpatialGridTest, FlatBoxGetsOneCellOnItsFlatAxis)
{
    SpatialGrid grid;
    grid.Setup(ZRPoint3D(0, 0, 5), ZRPoint3D(10, 10, 5), 128);
    EXPECT_EQ(grid.CountZ(), 1);
    int ix, iy, iz;
    grid.CellOf(ZRPoint3D(3, 3, 5), ix, iy, iz);
    EXPECT_EQ(iz, 0);
    const RaytraceTriangle t =
        MakeTriangle(ZRPoint3D(1, 1, 5), ZRPoint3D(2, 1, 5), ZRPoint3D(1, 2, 5));
    grid.InsertTriangle(&t);
    EXPECT_GT(grid.CellCount(), 0u);
}

TEST(SpatialGridTest, VertexOnACellCornerIsStoredInThatCell)
{
    SpatialGrid grid;
    grid.Setup(ZRPoint3D(0, 0, 0), ZRPoint3D(3, 3, 3), 4); // cells of 0.75
    ASSERT_DOUBLE_EQ(grid.CellSize().x, 0.75);
    // Only the first vertex reaches cell (1, 1, 1), at its lower corner.
    const RaytraceTriangle t = MakeTriangle(ZRPoint3D(0.75, 0.75, 0.75), ZRPoint3D(0.1, 0.5, 0.2),
                                            ZRPoint3D(0.5, 0.1, 0.3));
    grid.InsertTriangle(&t);
    EXPECT_TRUE(CellHolds(grid, 1, 1, 1, &t));
    EXPECT_TRUE(CellHolds(grid, 0, 0, 0, &t));
}

// The cells that store each triangle are exactly those of its bounding cell range that CGAL's
// exact predicate says it meets; large slanted triangles stay out of the cells that only their
// bounding box reaches.
TEST(SpatialGridTest, InsertionMatchesExactTriangleBoxIntersection)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(0.0, 20.0);
    std::uniform_real_distribution<double> offset(-3.0, 3.0);
    std::deque<RaytraceTriangle> triangles;
    for (int i = 0; i < 400; ++i)
    {
        const ZRPoint3D a(coordinate(random), coordinate(random), coordinate(random));
        if (i % 10 == 0) // spanning the scene
            triangles.push_back(MakeTriangle(
                a, ZRPoint3D(coordinate(random), coordinate(random), coordinate(random)),
                ZRPoint3D(coordinate(random), coordinate(random), coordinate(random))));
        else
            triangles.push_back(
                MakeTriangle(a, a + ZRPoint3D(offset(random), offset(random), offset(random)),
                             a + ZRPoint3D(offset(random), offset(random), offset(random))));
    }
    SpatialGrid grid;
    grid.SetSubdivisionAllowed(false);
    grid.Setup(ZRPoint3D(-1, -1, -1), ZRPoint3D(21, 21, 21), 16);
    for (const RaytraceTriangle& t : triangles)
        grid.InsertTriangle(&t);

    std::map<const RaytraceTriangle*, int> stored;
    for (int ix = 0; ix < grid.CountX(); ++ix)
        for (int iy = 0; iy < grid.CountY(); ++iy)
            for (int iz = 0; iz < grid.CountZ(); ++iz)
                if (const GridCell* cell = grid.FindCell(ix, iy, iz))
                    for (const RaytraceTriangle* t : cell->triangles)
                        ++stored[t];

    const ZRPoint3D& lo = grid.Min();
    const ZRPoint3D& s = grid.CellSize();
    for (const RaytraceTriangle& t : triangles)
    {
        const Kernel::Triangle_3 exact(Kernel::Point_3(t.a.x, t.a.y, t.a.z),
                                       Kernel::Point_3(t.b.x, t.b.y, t.b.z),
                                       Kernel::Point_3(t.c.x, t.c.y, t.c.z));
        const ZRPoint3D bbLo(std::min({t.a.x, t.b.x, t.c.x}), std::min({t.a.y, t.b.y, t.c.y}),
                             std::min({t.a.z, t.b.z, t.c.z}));
        const ZRPoint3D bbHi(std::max({t.a.x, t.b.x, t.c.x}), std::max({t.a.y, t.b.y, t.c.y}),
                             std::max({t.a.z, t.b.z, t.c.z}));
        int x0, y0, z0, x1, y1, z1;
        grid.CellOf(bbLo, x0, y0, z0);
        grid.CellOf(bbHi, x1, y1, z1);
        int expected = 0;
        for (int ix = x0; ix <= x1; ++ix)
            for (int iy = y0; iy <= y1; ++iy)
                for (int iz = z0; iz <= z1; ++iz)
                {
                    const Kernel::Iso_cuboid_3 box(
                        Kernel::Point_3(lo.x + ix * s.x, lo.y + iy * s.y, lo.z + iz * s.z),
                        Kernel::Point_3(lo.x + (ix + 1) * s.x, lo.y + (iy + 1) * s.y,
                                        lo.z + (iz + 1) * s.z));
                    const bool meets = CGAL::do_intersect(exact, box);
                    expected += meets ? 1 : 0;
                    ASSERT_EQ(CellHolds(grid, ix, iy, iz, &t), meets)
                        << "triangle " << (&t - &triangles.front()) << " cell " << ix << "," << iy
                        << "," << iz;
                }
        // Nothing outside the range: the total matches what the range holds.
        EXPECT_EQ(stored[&t], expected);
    }
}

TEST(SpatialGridTest, TriangleBoxOverlapCountsTouching)
{
    const ZRPoint3D centre(0, 0, 0);
    const ZRPoint3D half(1, 1, 1);
    // In the plane of a face, an edge along an edge of the box, a vertex on a corner, and a
    // triangle just clear of a corner.
    EXPECT_TRUE(TriangleBoxOverlap(centre, half, ZRPoint3D(1, 0, 0), ZRPoint3D(1, 3, 0),
                                   ZRPoint3D(1, 0, 3)));
    EXPECT_TRUE(TriangleBoxOverlap(centre, half, ZRPoint3D(1, 1, -1), ZRPoint3D(1, 1, 1),
                                   ZRPoint3D(3, 3, 0)));
    EXPECT_TRUE(TriangleBoxOverlap(centre, half, ZRPoint3D(1, 1, 1), ZRPoint3D(3, 1, 2),
                                   ZRPoint3D(2, 3, 1)));
    EXPECT_FALSE(TriangleBoxOverlap(centre, half, ZRPoint3D(1.7, 1.7, 0), ZRPoint3D(1.7, 0, 1.7),
                                    ZRPoint3D(0, 1.7, 1.7)));
}

// One crowded cell: the grid has 2 x 2 x 2 cells of 4, so cell (0, 0, 0) has sub-cells of 0.5.
class SpatialGridSubdivisionTest : public ::testing::Test
{
protected:
    void SetUp() override { grid.Setup(ZRPoint3D(0, 0, 0), ZRPoint3D(8, 8, 8), 2); }

    // A tiny triangle inside sub-cell (i, j, k) of cell (0, 0, 0).
    const RaytraceTriangle* InSubCell(int i, int j, int k)
    {
        const ZRPoint3D centre(0.25 + 0.5 * i, 0.25 + 0.5 * j, 0.25 + 0.5 * k);
        triangles.push_back(MakeTriangle(centre + ZRPoint3D(-0.05, -0.05, 0),
                                         centre + ZRPoint3D(0.05, -0.05, 0),
                                         centre + ZRPoint3D(0, 0.05, 0.02)));
        return &triangles.back();
    }
    const RaytraceTriangle* InSubCell(int index)
    {
        return InSubCell(index % 8, index / 8 % 8, index / 64 % 8);
    }
    const GridCell& Crowded() const
    {
        const GridCell* cell = grid.FindCell(0, 0, 0);
        EXPECT_NE(cell, nullptr);
        return *cell;
    }

    SpatialGrid grid;
    std::deque<RaytraceTriangle> triangles;
};

TEST_F(SpatialGridSubdivisionTest, SpreadCrowdMovesIntoTheSubGrid)
{
    ASSERT_EQ(grid.CountX(), 2);
    for (int i = 0; i < 128; ++i)
        grid.InsertTriangle(InSubCell(i));
    EXPECT_EQ(Crowded().triangles.size(), 128u);
    EXPECT_FALSE(Crowded().subGrid);

    grid.InsertTriangle(InSubCell(128));
    ASSERT_TRUE(Crowded().subGrid);
    EXPECT_TRUE(Crowded().triangles.empty());
    const SpatialGrid& sub = *Crowded().subGrid;
    EXPECT_EQ(sub.CountX(), 8);
    EXPECT_DOUBLE_EQ(sub.CellSize().x, 0.5);
    EXPECT_EQ(sub.CellCount(), 129u);

    const RaytraceTriangle* later = InSubCell(7, 7, 7);
    grid.InsertTriangle(later);
    EXPECT_TRUE(Crowded().triangles.empty());
    EXPECT_TRUE(CellHolds(sub, 7, 7, 7, later));
}

TEST_F(SpatialGridSubdivisionTest, DenseSpotKeepsEverythingInTheCellForGood)
{
    for (int i = 0; i < 33; ++i)
        grid.InsertTriangle(InSubCell(0, 0, 0));
    for (int i = 1; i <= 96; ++i)
        grid.InsertTriangle(InSubCell(i));
    EXPECT_FALSE(Crowded().subGrid);
    EXPECT_FALSE(Crowded().splittable);
    EXPECT_EQ(Crowded().triangles.size(), 129u);

    for (int i = 0; i < 200; ++i)
        grid.InsertTriangle(InSubCell(i % 512));
    EXPECT_FALSE(Crowded().subGrid);
    EXPECT_EQ(Crowded().triangles.size(), 329u);
}

TEST_F(SpatialGridSubdivisionTest, WithoutSubdivisionCellsJustGrow)
{
    grid.SetSubdivisionAllowed(false);
    for (int i = 0; i < 300; ++i)
        grid.InsertTriangle(InSubCell(i));
    EXPECT_FALSE(Crowded().subGrid);
    EXPECT_TRUE(Crowded().splittable);
    EXPECT_EQ(Crowded().triangles.size(), 300u);
}

TEST_F(SpatialGridSubdivisionTest, ClearKeepsTheLayout)
{
    for (int i = 0; i < 200; ++i)
        grid.InsertTriangle(InSubCell(i));
    grid.Clear();
    EXPECT_EQ(grid.CellCount(), 0u);
    EXPECT_EQ(grid.FindCell(0, 0, 0), nullptr);
    EXPECT_EQ(grid.CountX(), 2);
    EXPECT_DOUBLE_EQ(grid.Max().z, 8.0);
    EXPECT_TRUE(grid.IsSubdivisionAllowed());
}

} // namespace
