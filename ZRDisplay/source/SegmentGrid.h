// The screen-space grid of the hybrid hidden-line renderer: which projected segments share a
// cell, so that only those are tested against each other.
#pragma once

#include "ZRDisplayExport.h"
#include "ZRPoint2D.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace lumo
{
struct HLRSegment;
}

// A grid of nx x ny cells over a rectangle of normalised device coordinates. Only cells that
// received a segment exist, in a hash map keyed by x + nx * y. A cell holds the segments that
// pass through it, ordered by address and each once, or, once it grew crowded, a 4 x 4 sub-grid
// of its own rectangle; never both. The grid holds pointers: the segments must stay where they
// are (the renderer keeps them in a deque) until the grid is cleared.
class ZRDISPLAY_API SegmentGrid
{
public:
    // A cell that holds this many segments splits when one more comes (in a subdividable
    // grid); a new sub-grid whose fullest cell holds at least kFullSubCell segments is not
    // split again.
    static constexpr std::size_t kSplitAt = 64;
    static constexpr std::size_t kFullSubCell = 32;
    static constexpr int kSubCells = 4;
    // Cells along the longer side of the root.
    static constexpr int kRootCells = 256;

    struct Cell
    {
        // Ordered by address, without repeats.
        std::vector<lumo::HLRSegment*> segments;
        std::unique_ptr<SegmentGrid> subGrid;
    };

    // The root: 256 x 256 cells over [-1, 1]^2, level 0, subdividable.
    SegmentGrid();
    SegmentGrid(int nx, int ny, const ZRPoint2D& min, const ZRPoint2D& max, short level,
                bool subdividable);
    ~SegmentGrid();
    SegmentGrid(const SegmentGrid&) = delete;
    SegmentGrid& operator=(const SegmentGrid&) = delete;

    // The root's cells for an image of width x height pixels: 256 along the longer side and
    // 256 times the shorter over the longer (rounded down, at least 1) along the other; 256 x
    // 256 for a square or an image of no size.
    static void RootCells(int width, int height, int& nx, int& ny);
    // Sets the cell counts and removes every cell.
    void Resize(int nx, int ny);
    // Removes every cell (sub-grids with them); the layout stays.
    void Clear();

    // Enters the segment into every cell that its part inside the rectangle passes through,
    // walking cell by cell along the axis of the larger change and adding a cell at each
    // step of the other axis. Nothing for a grid without area or a segment outside it.
    void Insert(lumo::HLRSegment* segment);

    // Calls visit with the segments of every cell without a sub-grid, in the sub-grids too.
    void ForEachLeaf(const std::function<void(std::vector<lumo::HLRSegment*>&)>& visit);

    int CountX() const { return m_nX; }
    int CountY() const { return m_nY; }
    const ZRPoint2D& Min() const { return m_Min; }
    const ZRPoint2D& Max() const { return m_Max; }
    short Level() const { return m_nLevel; }
    bool IsSubdividable() const { return m_bSubdividable; }
    // The cell at these indices, or null when it does not exist.
    const Cell* FindCell(int x, int y) const;
    // Cells of this grid (sub-grids not counted).
    std::size_t CellCount() const { return m_Cells.size(); }
    // The number of segments of the fullest direct cell.
    std::size_t FullestCell() const;

private:
    void AddToCell(int x, int y, lumo::HLRSegment* segment);

    std::unordered_map<int, Cell> m_Cells;
    int m_nX = kRootCells;
    int m_nY = kRootCells;
    ZRPoint2D m_Min;
    ZRPoint2D m_Max;
    short m_nLevel = 0;
    bool m_bSubdividable = true;
};
