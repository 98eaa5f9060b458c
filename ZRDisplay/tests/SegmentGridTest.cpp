// Scope: the hidden-line renderer's screen grid: the root's cells for the image's shape, the
// cells a segment's walk reaches against every cell it truly passes through, and the 4 x 4
// splitting of a crowded cell with its stop rule.
#include "SegmentGrid.h"

#include "HLRSegment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <random>
#include <set>
#include <utility>

namespace
{

lumo::HLRSegment Segment(double x0, double y0, double x1, double y1)
{
    lumo::HLRSegment s;
    s.m_Start = ZRPoint3D(x0, y0, 0.0);
    s.m_End = ZRPoint3D(x1, y1, 0.0);
    s.m_nFlags = lumo::HLRSegment::Active;
    return s;
}

bool Holds(const SegmentGrid& grid, int x, int y, const lumo::HLRSegment* s)
{
    const SegmentGrid::Cell* cell = grid.FindCell(x, y);
    return cell != nullptr && std::binary_search(cell->segments.begin(), cell->segments.end(), s,
                                                 std::less<>());
}

// Whether the segment runs through the open rectangle (more than touching its border).
bool PassesThrough(const lumo::HLRSegment& s, double x0, double y0, double x1, double y1)
{
    double t0 = 0.0, t1 = 1.0;
    const double d[2] = {s.m_End.x - s.m_Start.x, s.m_End.y - s.m_Start.y};
    const double p[2] = {s.m_Start.x, s.m_Start.y};
    const double lo[2] = {x0, y0}, hi[2] = {x1, y1};
    for (int a = 0; a < 2; ++a)
    {
        if (d[a] == 0.0)
        {
            if (p[a] <= lo[a] || p[a] >= hi[a])
                return false;
            continue;
        }
        double ta = (lo[a] - p[a]) / d[a], tb = (hi[a] - p[a]) / d[a];
        if (ta > tb)
            std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
    }
    return t1 - t0 > 1e-9;
}

TEST(SegmentGrid, TheRootHas256CellsAlongTheLongerSideOfTheImage)
{
    struct Case
    {
        int width, height, nx, ny;
    };
    for (const Case c : {Case{512, 512, 256, 256}, Case{1000, 500, 256, 128},
                         Case{500, 1000, 128, 256}, Case{1000, 333, 256, 85},
                         Case{0, 0, 256, 256}, Case{4000, 1, 256, 1}})
    {
        int nx = 0, ny = 0;
        SegmentGrid::RootCells(c.width, c.height, nx, ny);
        EXPECT_EQ(c.nx, nx) << c.width << " x " << c.height;
        EXPECT_EQ(c.ny, ny) << c.width << " x " << c.height;
    }
    const SegmentGrid root;
    EXPECT_EQ(256, root.CountX());
    EXPECT_EQ(256, root.CountY());
    EXPECT_EQ(0, root.Level());
    EXPECT_TRUE(root.IsSubdividable());
}

TEST(SegmentGrid, AWalkReachesEveryCellItsSegmentPassesThrough)
{
    // Random segments over a grid of 13 x 7 cells, some reaching beyond its rectangle; the
    // crossing test relies on no cell being missed.
    std::mt19937 random(17);
    std::uniform_real_distribution<double> coordinate(-1.3, 1.3);
    const int nx = 13, ny = 7;
    for (int round = 0; round < 400; ++round)
    {
        SegmentGrid grid(nx, ny, {-1.0, -1.0}, {1.0, 1.0}, 0, false);
        lumo::HLRSegment s = round % 5 == 0
                                 ? Segment(coordinate(random), 0.31, coordinate(random), 0.31)
                                 : Segment(coordinate(random), coordinate(random),
                                           coordinate(random), coordinate(random));
        grid.Insert(&s);
        for (int x = 0; x < nx; ++x)
            for (int y = 0; y < ny; ++y)
            {
                const double x0 = -1.0 + 2.0 * x / nx, x1 = -1.0 + 2.0 * (x + 1) / nx;
                const double y0 = -1.0 + 2.0 * y / ny, y1 = -1.0 + 2.0 * (y + 1) / ny;
                if (PassesThrough(s, x0, y0, x1, y1))
                {
                    EXPECT_TRUE(Holds(grid, x, y, &s))
                        << "round " << round << " cell " << x << ", " << y;
                }
            }
    }

    // A segment outside the rectangle enters nothing; one inside a single cell enters it.
    SegmentGrid grid(4, 4, {-1.0, -1.0}, {1.0, 1.0}, 0, true);
    lumo::HLRSegment outside = Segment(1.2, -2.0, 1.5, 2.0);
    lumo::HLRSegment small = Segment(0.1, 0.1, 0.2, 0.3);
    grid.Insert(&outside);
    grid.Insert(&small);
    EXPECT_EQ(1u, grid.CellCount());
    EXPECT_TRUE(Holds(grid, 2, 2, &small));
}

TEST(SegmentGrid, ACellSplitsFourByFourWhenItHoldsSixtyFourAndOneMoreComes)
{
    // Cell (0, 0) of the root covers [-1, -1 + 1/128]^2; its sub-cells are 1/512 wide.
    const double cell = 2.0 / 256.0;
    const double sub = cell / 4.0;
    std::deque<lumo::HLRSegment> spread;
    SegmentGrid grid;
    for (int i = 0; i < 65; ++i)
    {
        // Short segments spread over the sixteen sub-cells.
        const double x = -1.0 + ((i % 4) + 0.3) * sub;
        const double y = -1.0 + (((i / 4) % 4) + 0.3) * sub;
        spread.push_back(Segment(x, y, x + sub * 0.2, y + sub * 0.2));
        grid.Insert(&spread.back());
        const SegmentGrid::Cell* root = grid.FindCell(0, 0);
        ASSERT_NE(root, nullptr);
        if (i < 64)
        {
            EXPECT_EQ(static_cast<size_t>(i + 1), root->segments.size());
            EXPECT_EQ(nullptr, root->subGrid);
        }
    }
    const SegmentGrid::Cell* root = grid.FindCell(0, 0);
    ASSERT_NE(root->subGrid, nullptr);
    EXPECT_TRUE(root->segments.empty());
    const SegmentGrid& split = *root->subGrid;
    EXPECT_EQ(4, split.CountX());
    EXPECT_EQ(4, split.CountY());
    EXPECT_EQ(1, split.Level());
    EXPECT_DOUBLE_EQ(-1.0, split.Min().x);
    EXPECT_DOUBLE_EQ(-1.0 + cell, split.Max().y);
    EXPECT_TRUE(split.IsSubdividable());
    size_t entered = 0;
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            if (const SegmentGrid::Cell* c = split.FindCell(x, y))
                entered += c->segments.size();
    EXPECT_EQ(65u, entered);

    // Sixty-five segments through one sub-cell: the sub-grid is kept but never split again,
    // so its cell grows.
    std::deque<lumo::HLRSegment> crowded;
    SegmentGrid second;
    for (int i = 0; i < 100; ++i)
    {
        const double x = -1.0 + sub * (0.1 + 0.005 * i);
        crowded.push_back(Segment(x, -1.0 + sub * 0.2, x, -1.0 + sub * 0.6));
        second.Insert(&crowded.back());
    }
    const SegmentGrid::Cell* full = second.FindCell(0, 0);
    ASSERT_NE(full->subGrid, nullptr);
    EXPECT_FALSE(full->subGrid->IsSubdividable());
    const SegmentGrid::Cell* one = full->subGrid->FindCell(0, 0);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(100u, one->segments.size());
    EXPECT_EQ(nullptr, one->subGrid);
    EXPECT_TRUE(std::is_sorted(one->segments.begin(), one->segments.end(), std::less<>()));

    // A segment entered twice is held once; Clear keeps the layout.
    second.Insert(&crowded.front());
    EXPECT_EQ(100u, full->subGrid->FindCell(0, 0)->segments.size());
    second.Clear();
    EXPECT_EQ(0u, second.CellCount());
    EXPECT_EQ(256, second.CountX());
}

} // namespace
