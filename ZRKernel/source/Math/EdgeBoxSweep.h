// Finding the pairs of edges whose bounding boxes overlap, for the pairwise edge tests of
// polygons and contours; not part of the library's interface.
#pragma once

#include "ZRPoint2D.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace zr
{
// The axis-aligned box of one edge, grown by a margin.
struct EdgeBox
{
    double x0, x1, y0, y1;
};

EdgeBox BoxOf(const ZRPoint2D& a, const ZRPoint2D& b, double margin);

// Every pair (i, j) with a[i] and b[j] overlapping (touching counts), sorted by i, then j. A
// sweep over x keeps only the boxes whose x ranges are open, so outlines of n edges cost about
// O(n log n + pairs) instead of n * m tests. Passing one list twice gives each pair both ways
// and every (i, i).
std::vector<std::pair<uint32_t, uint32_t>> OverlappingPairs(const std::vector<EdgeBox>& a,
                                                            const std::vector<EdgeBox>& b);
} // namespace zr
