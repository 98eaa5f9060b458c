// The sparse uniform grid over the sample store's triangles that answers nearest-hit queries.
#pragma once

#include "ZRDisplayExport.h"
#include "ZRPoint3D.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

struct RaytraceTriangle;
struct Ray;
struct RayHit;
class SpatialGrid;

// One non-empty cell. A cell with a sub-grid keeps no triangles of its own.
struct GridCell
{
    // Not owned: they point into the sample store's triangle list.
    std::vector<const RaytraceTriangle*> triangles;
    // The cell's box, written whenever a triangle is inserted.
    ZRPoint3D lo;
    ZRPoint3D hi;
    std::unique_ptr<SpatialGrid> subGrid;
    // False once a subdivision attempt has failed.
    bool splittable = true;
};

// Cells are kept in a hash map keyed by the linear index (iz * ny + iy) * nx + ix, so only
// cells that hold geometry cost memory. The grid is built on one thread; any number of threads
// may then query it at once, since a query writes only to its own Ray and RayHit.
class ZRDISPLAY_API SpatialGrid
{
public:
    // No cells, zero box, sizes and counts, subdivision allowed.
    SpatialGrid();
    ~SpatialGrid();
    SpatialGrid(const SpatialGrid&) = delete;
    SpatialGrid& operator=(const SpatialGrid&) = delete;

    // Covers min..max with about resolution cells along the largest extent (cells fill the box
    // exactly, so they are nearly cubes) and removes all cells. A box without extent gets one
    // cell on that axis.
    void Setup(const ZRPoint3D& min, const ZRPoint3D& max, const unsigned& resolution);
    // Adds the triangle to every cell whose box it meets (touching counts), within the cell
    // range of its bounding box. With subdivision allowed, a cell that already holds 128
    // triangles tries once to move them into an 8 x 8 x 8 sub-grid, which it keeps when no
    // sub-cell gets more than 32. The triangle must outlive the grid's cells.
    void InsertTriangle(const RaytraceTriangle* triangle);
    // The cell of a point, clamped into the grid: everything in the last cell or beyond maps
    // to the last index, everything below the box to 0.
    void CellOf(const ZRPoint3D& point, int& ix, int& iy, int& iz) const;
    // Removes and destroys all cells (sub-grids included, never the triangles); box, sizes,
    // counts and the subdivision flag stay.
    void Clear();

    // The nearest accepted hit of the segment, kept in hit, which may already hold a hit from
    // an earlier query (the nearer one stays). Writes the ray's stop cell. A segment that does
    // not enter the box leaves hit unchanged.
    void Intersect(RayHit& hit, Ray& ray) const;
    // Where the segment enters the box: its origin when that lies inside (bounds included),
    // else the latest of the entry planes of the moving axes; false when that lies at or
    // before the origin. The end of the segment is not compared.
    bool EntryPoint(const Ray& ray, ZRPoint3D& point) const;
    // Tests the ray against one cell's triangles in order, with the options, the tie-break
    // (front face, then greater polygon offset, then the first found) and the clip planes.
    void IntersectCell(const std::vector<const RaytraceTriangle*>& triangles, RayHit& hit,
                       Ray& ray) const;

    void SetSubdivisionAllowed(bool allowed) { m_bSubdivide = allowed; }
    bool IsSubdivisionAllowed() const { return m_bSubdivide; }
    const ZRPoint3D& Min() const { return m_min; }
    const ZRPoint3D& Max() const { return m_max; }
    const ZRPoint3D& CellSize() const { return m_cellSize; }
    int CountX() const { return m_nx; }
    int CountY() const { return m_ny; }
    int CountZ() const { return m_nz; }
    // The cell at these indices, or null when it does not exist.
    const GridCell* FindCell(int ix, int iy, int iz) const;
    // Number of existing cells of this grid (sub-grids not counted).
    std::size_t CellCount() const { return m_cells.size(); }

private:
    struct CellIndexHash
    {
        std::size_t operator()(int index) const noexcept;
    };

    int LinearIndex(int ix, int iy, int iz) const { return (iz * m_ny + iy) * m_nx + ix; }
    bool IsOccupied(int index) const
    {
        return (m_occupied[static_cast<std::size_t>(index) >> 6] >> (index & 63)) & 1u;
    }
    void ResetOccupancy();
    // Makes this (empty) grid the 8 x 8 x 8 sub-grid of the box lo..hi.
    void SetupSubGrid(const ZRPoint3D& lo, const ZRPoint3D& hi);
    void InsertIntoCell(GridCell& cell, const RaytraceTriangle* triangle);

    std::unordered_map<int, GridCell, CellIndexHash> m_cells;
    // One bit per cell of the layout, set when the cell exists: the walk skips empty cells
    // without touching the map.
    std::vector<std::uint64_t> m_occupied;
    ZRPoint3D m_min;
    ZRPoint3D m_max;
    ZRPoint3D m_cellSize;
    int m_nx = 0;
    int m_ny = 0;
    int m_nz = 0;
    bool m_bSubdivide = true;
};
