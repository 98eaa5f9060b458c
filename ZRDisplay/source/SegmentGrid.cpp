// The hidden-line renderer's screen-space grid: sizing, the cell walk of a segment and the
// splitting of crowded cells.
#include "SegmentGrid.h"

#include "GMath.h"
#include "HLRSegment.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace
{

// The part of a - b inside the rectangle (Liang-Barsky, as the view rectangle clipping does it
// with Tight as the parallel tolerance); false when nothing of it is left.
bool SegmentGridClip(ZRPoint2D& a, ZRPoint2D& b, const ZRPoint2D& min, const ZRPoint2D& max)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double denom[4] = {dx, -dy, -dx, dy};
    const double outside[4] = {min.x - a.x, a.y - max.y, a.x - max.x, min.y - a.y};
    double t0 = 0.0;
    double t1 = 1.0;
    for (int i = 0; i < 4; ++i)
    {
        if (std::fabs(denom[i]) <= GMath::Tight)
        {
            if (outside[i] > 0.0)
                return false;
            continue;
        }
        const double t = outside[i] / denom[i];
        if (denom[i] > 0.0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
    }
    if (t0 > t1)
        return false;
    const ZRPoint2D from = a;
    a = ZRPoint2D(from.x + dx * t0, from.y + dy * t0);
    b = ZRPoint2D(from.x + dx * t1, from.y + dy * t1);
    return true;
}

} // namespace

SegmentGrid::SegmentGrid() : SegmentGrid(kRootCells, kRootCells, {-1.0, -1.0}, {1.0, 1.0}, 0, true)
{
}

SegmentGrid::SegmentGrid(int nx, int ny, const ZRPoint2D& min, const ZRPoint2D& max, short level,
                         bool subdividable)
    : m_Cells(8), m_nX(nx), m_nY(ny), m_Min(min), m_Max(max), m_nLevel(level),
      m_bSubdividable(subdividable)
{
    m_Cells.max_load_factor(1.0f);
}

SegmentGrid::~SegmentGrid() = default;

void SegmentGrid::RootCells(int width, int height, int& nx, int& ny)
{
    nx = ny = kRootCells;
    if (width <= 0 || height <= 0)
        return;
    if (width > height)
        ny = std::max(1, static_cast<int>(static_cast<long long>(kRootCells) * height / width));
    else
        nx = std::max(1, static_cast<int>(static_cast<long long>(kRootCells) * width / height));
}

void SegmentGrid::Resize(int nx, int ny)
{
    Clear();
    m_nX = std::max(1, nx);
    m_nY = std::max(1, ny);
}

void SegmentGrid::Clear()
{
    // A fresh map rather than clear(): it gives back the buckets a large frame grew.
    std::unordered_map<int, Cell> empty(8);
    empty.max_load_factor(1.0f);
    m_Cells.swap(empty);
}

void SegmentGrid::Insert(lumo::HLRSegment* segment)
{
    const double width = m_Max.x - m_Min.x;
    const double height = m_Max.y - m_Min.y;
    if (segment == nullptr || width == 0.0 || height == 0.0)
        return;
    ZRPoint2D a(segment->m_Start.x, segment->m_Start.y);
    ZRPoint2D b(segment->m_End.x, segment->m_End.y);
    if (!SegmentGridClip(a, b, m_Min, m_Max))
        return;

    // Cell coordinates: the integer part (truncated) names the cell.
    const double f[2][2] = {{(a.x - m_Min.x) / width * m_nX, (a.y - m_Min.y) / height * m_nY},
                            {(b.x - m_Min.x) / width * m_nX, (b.y - m_Min.y) / height * m_nY}};
    const int start[2] = {static_cast<int>(f[0][0]),
                          static_cast<int>(f[0][1])};
    const int end[2] = {static_cast<int>(f[1][0]),
                        static_cast<int>(f[1][1])};
    if (start[0] == end[0] && start[1] == end[1])
    {
        AddToCell(start[0], start[1], segment);
        return;
    }

    // The walk runs along the axis whose cell index changes more (rows on a tie).
    const int major = std::abs(end[0] - start[0]) > std::abs(end[1] - start[1]) ? 0 : 1;
    const int minor = 1 - major;
    const auto cell = [&](int majorIndex, int minorIndex)
    {
        if (major == 0)
            AddToCell(majorIndex, minorIndex, segment);
        else
            AddToCell(minorIndex, majorIndex, segment);
    };
    const int steps = std::abs(end[major] - start[major]);
    const int step = end[major] > start[major] ? 1 : -1;
    const double minorDelta = (f[1][minor] - f[0][minor]) / steps;
    const double majorSpan = f[1][major] - f[0][major];
    double minorCoordinate = f[0][minor];
    for (int k = 0; k <= steps; ++k)
    {
        const int majorIndex = start[major] + k * step;
        const int minorIndex = static_cast<int>(minorCoordinate);
        cell(majorIndex, minorIndex);
        if (k == steps)
            break;
        const double nextCoordinate = minorCoordinate + minorDelta;
        const int nextIndex = static_cast<int>(nextCoordinate);
        if (nextIndex != minorIndex)
        {
            // Where the line itself crosses into the next major cell decides whether it
            // passes the next major cell at this minor index or this major cell at the next.
            const double boundary = step > 0 ? majorIndex + 1.0 : static_cast<double>(majorIndex);
            const double atBoundary =
                f[0][minor] + (boundary - f[0][major]) * (f[1][minor] - f[0][minor]) / majorSpan;
            if (atBoundary >= minorIndex && atBoundary <= minorIndex + 1.0)
                cell(majorIndex + step, minorIndex);
            else
                cell(majorIndex, nextIndex);
        }
        minorCoordinate = nextCoordinate;
    }
}

void SegmentGrid::AddToCell(int x, int y, lumo::HLRSegment* segment)
{
    if (x < 0 || x >= m_nX || y < 0 || y >= m_nY)
        return;
    Cell& cell = m_Cells[x + m_nX * y];
    if (cell.subGrid)
    {
        cell.subGrid->Insert(segment);
        return;
    }
    auto& segments = cell.segments;
    const auto at = std::lower_bound(segments.begin(), segments.end(), segment, std::less<>());
    if (at != segments.end() && *at == segment)
        return;
    if (segments.size() < kSplitAt || !m_bSubdividable)
    {
        segments.insert(at, segment);
        return;
    }
    // Crowded: the cell's rectangle becomes a 4 x 4 grid of its own.
    const double w = (m_Max.x - m_Min.x) / m_nX;
    const double h = (m_Max.y - m_Min.y) / m_nY;
    const ZRPoint2D lo(m_Min.x + x * w, m_Min.y + y * h);
    const ZRPoint2D hi(m_Min.x + (x + 1) * w, m_Min.y + (y + 1) * h);
    cell.subGrid = std::make_unique<SegmentGrid>(kSubCells, kSubCells, lo, hi,
                                                 static_cast<short>(m_nLevel + 1), true);
    for (lumo::HLRSegment* s : segments)
        cell.subGrid->Insert(s);
    std::vector<lumo::HLRSegment*>().swap(segments);
    if (cell.subGrid->FullestCell() >= kFullSubCell)
        cell.subGrid->m_bSubdividable = false;
    cell.subGrid->Insert(segment);
}

void SegmentGrid::ForEachLeaf(const std::function<void(std::vector<lumo::HLRSegment*>&)>& visit)
{
    for (auto& entry : m_Cells)
    {
        Cell& cell = entry.second;
        if (cell.subGrid)
            cell.subGrid->ForEachLeaf(visit);
        else
            visit(cell.segments);
    }
}

const SegmentGrid::Cell* SegmentGrid::FindCell(int x, int y) const
{
    if (x < 0 || x >= m_nX || y < 0 || y >= m_nY)
        return nullptr;
    const auto it = m_Cells.find(x + m_nX * y);
    return it != m_Cells.end() ? &it->second : nullptr;
}

std::size_t SegmentGrid::FullestCell() const
{
    std::size_t fullest = 0;
    for (const auto& entry : m_Cells)
        fullest = std::max(fullest, entry.second.segments.size());
    return fullest;
}
