// Finding the pairs of edges whose bounding boxes overlap.
#include "EdgeBoxSweep.h"

#include <algorithm>

namespace zr
{
EdgeBox BoxOf(const ZRPoint2D& a, const ZRPoint2D& b, double margin)
{
    return {std::min(a.x, b.x) - margin, std::max(a.x, b.x) + margin, std::min(a.y, b.y) - margin,
            std::max(a.y, b.y) + margin};
}

std::vector<std::pair<uint32_t, uint32_t>> OverlappingPairs(const std::vector<EdgeBox>& a,
                                                            const std::vector<EdgeBox>& b)
{
    struct Entry
    {
        double x0;
        uint32_t index;
        bool second;
    };
    std::vector<Entry> order;
    order.reserve(a.size() + b.size());
    for (uint32_t i = 0; i < a.size(); ++i)
        order.push_back({a[i].x0, i, false});
    for (uint32_t j = 0; j < b.size(); ++j)
        order.push_back({b[j].x0, j, true});
    // Boxes of a come first at equal starts, so the order (and the result) is fixed.
    std::sort(order.begin(), order.end(),
              [](const Entry& l, const Entry& r)
              {
                  return l.x0 < r.x0 ||
                         (l.x0 == r.x0 &&
                          (l.second < r.second || (l.second == r.second && l.index < r.index)));
              });
    std::vector<uint32_t> openA, openB;
    std::vector<std::pair<uint32_t, uint32_t>> pairs;
    for (const Entry& e : order)
    {
        const EdgeBox& box = e.second ? b[e.index] : a[e.index];
        std::vector<uint32_t>& other = e.second ? openA : openB;
        const std::vector<EdgeBox>& otherBoxes = e.second ? a : b;
        // A box that ends before this one starts ends before every later one starts too: it is
        // dropped from the open list while the list is scanned, which keeps the list short.
        size_t kept = 0;
        for (uint32_t k : other)
        {
            const EdgeBox& o = otherBoxes[k];
            if (o.x1 < box.x0)
                continue;
            other[kept++] = k;
            if (o.y0 <= box.y1 && o.y1 >= box.y0)
                pairs.push_back(e.second ? std::make_pair(k, e.index) : std::make_pair(e.index, k));
        }
        other.resize(kept);
        (e.second ? openB : openA).push_back(e.index);
    }
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}
} // namespace zr
