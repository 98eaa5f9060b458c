// Set-up, cell mapping and triangle insertion of the spatial grid.
#include "SpatialGrid.h"

#include "RaytraceTriangle.h"
#include "TriangleBoxOverlap.h"

#include <algorithm>
#include <cmath>

namespace
{

// A cell tries to subdivide when it already holds this many triangles...
constexpr std::size_t kSplitThreshold = 128;
// ...and keeps the sub-grid only when no sub-cell holds more than this.
constexpr std::size_t kSubCellLimit = 32;
constexpr int kSubCells = 8;

} // namespace

std::size_t SpatialGrid::CellIndexHash::operator()(int index) const noexcept
{
    // Neighbouring indices are dense small integers; a multiplicative mix spreads them over
    // the bucket bits whatever the bucket policy of the map.
    std::uint64_t x = static_cast<std::uint32_t>(index);
    x *= 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(x ^ (x >> 32));
}

SpatialGrid::SpatialGrid() = default;

SpatialGrid::~SpatialGrid() = default;

void SpatialGrid::Setup(const ZRPoint3D& min, const ZRPoint3D& max, const unsigned& resolution)
{
    m_min = min;
    m_max = max;
    const ZRPoint3D extent = max - min;
    const double largest = std::max({extent.x, extent.y, extent.z});
    // Fewer than two cells asked for: one cell per axis.
    const double base = resolution > 1 ? largest / (resolution - 1) : 0.0;
    int* counts[3] = {&m_nx, &m_ny, &m_nz};
    for (short q = 0; q < 3; ++q)
    {
        // A flat or inverted box would divide 0 by 0: it gets one cell on that axis.
        int n = 1;
        if (base > 0.0 && extent[q] > 0.0)
            n = static_cast<int>(extent[q] / base) + 1;
        *counts[q] = n;
        m_cellSize[q] = extent[q] > 0.0 ? extent[q] / n : 0.0;
    }
    Clear();
}

void SpatialGrid::SetupSubGrid(const ZRPoint3D& lo, const ZRPoint3D& hi)
{
    m_min = lo;
    m_max = hi;
    m_cellSize = (hi - lo) * (1.0 / kSubCells);
    m_nx = m_ny = m_nz = kSubCells;
    m_bSubdivide = true;
    m_cells.clear();
    ResetOccupancy();
}

void SpatialGrid::ResetOccupancy()
{
    const std::size_t cells = static_cast<std::size_t>(m_nx) * m_ny * m_nz;
    m_occupied.assign((cells + 63) / 64, 0);
}

void SpatialGrid::CellOf(const ZRPoint3D& point, int& ix, int& iy, int& iz) const
{
    int* indices[3] = {&ix, &iy, &iz};
    const int counts[3] = {m_nx, m_ny, m_nz};
    for (short q = 0; q < 3; ++q)
    {
        const double p = point[q];
        const int n = std::max(counts[q], 1);
        int i;
        if (p > m_max[q] - m_cellSize[q])
            i = n - 1;
        else if (p < m_min[q] || !(m_cellSize[q] > 0.0))
            i = 0;
        else
            // Rounding may not carry the index past the last cell: clamped all the same.
            i = std::min(static_cast<int>(std::floor((p - m_min[q]) / m_cellSize[q])), n - 1);
        *indices[q] = i;
    }
}

void SpatialGrid::Clear()
{
    // A fresh map returns the bucket array as well, as after construction.
    std::unordered_map<int, GridCell, CellIndexHash>().swap(m_cells);
    ResetOccupancy();
}

const GridCell* SpatialGrid::FindCell(int ix, int iy, int iz) const
{
    if (ix < 0 || iy < 0 || iz < 0 || ix >= m_nx || iy >= m_ny || iz >= m_nz)
        return nullptr;
    const auto found = m_cells.find(LinearIndex(ix, iy, iz));
    return found == m_cells.end() ? nullptr : &found->second;
}

void SpatialGrid::InsertTriangle(const RaytraceTriangle* triangle)
{
    if (!triangle || m_nx <= 0 || m_ny <= 0 || m_nz <= 0)
        return;
    const ZRPoint3D& a = triangle->a;
    const ZRPoint3D& b = triangle->b;
    const ZRPoint3D& c = triangle->c;
    const ZRPoint3D lo(std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y}),
                       std::min({a.z, b.z, c.z}));
    const ZRPoint3D hi(std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y}),
                       std::max({a.z, b.z, c.z}));
    int ix0, iy0, iz0, ix1, iy1, iz1;
    CellOf(lo, ix0, iy0, iz0);
    CellOf(hi, ix1, iy1, iz1);

    for (int ix = ix0; ix <= ix1; ++ix)
        for (int iy = iy0; iy <= iy1; ++iy)
            for (int iz = iz0; iz <= iz1; ++iz)
            {
                const ZRPoint3D cellLo(m_min.x + ix * m_cellSize.x, m_min.y + iy * m_cellSize.y,
                                       m_min.z + iz * m_cellSize.z);
                const ZRPoint3D cellHi(m_min.x + (ix + 1) * m_cellSize.x,
                                       m_min.y + (iy + 1) * m_cellSize.y,
                                       m_min.z + (iz + 1) * m_cellSize.z);
                const ZRPoint3D centre = (cellLo + cellHi) * 0.5;
                const ZRPoint3D half = (cellHi - cellLo) * 0.5;
                if (!TriangleBoxOverlap(centre, half, a, b, c))
                    continue;
                const int index = LinearIndex(ix, iy, iz);
                GridCell& cell = m_cells[index];
                m_occupied[static_cast<std::size_t>(index) >> 6] |= std::uint64_t(1)
                                                                    << (index & 63);
                cell.lo = cellLo;
                cell.hi = cellHi;
                InsertIntoCell(cell, triangle);
            }
}

void SpatialGrid::InsertIntoCell(GridCell& cell, const RaytraceTriangle* triangle)
{
    if (cell.subGrid)
    {
        cell.subGrid->InsertTriangle(triangle);
        return;
    }
    if (cell.triangles.size() < kSplitThreshold || !cell.splittable || !m_bSubdivide)
    {
        cell.triangles.push_back(triangle);
        return;
    }

    auto sub = std::make_unique<SpatialGrid>();
    sub->SetupSubGrid(cell.lo, cell.hi);
    for (const RaytraceTriangle* held : cell.triangles)
        sub->InsertTriangle(held);
    std::size_t most = 0;
    for (const auto& entry : sub->m_cells)
        most = std::max(most, entry.second.triangles.size());
    if (most > kSubCellLimit)
    {
        // The crowd does not spread out (one spot of dense geometry): never try again.
        cell.splittable = false;
        cell.triangles.push_back(triangle);
        return;
    }
    cell.triangles.clear();
    cell.subGrid = std::move(sub);
    cell.subGrid->InsertTriangle(triangle);
}
