// The exact plane orientation test (a filtered determinant with an exact expansion fallback)
// and the self-contact test of a ring built on it.
#include "ExactPredicates.h"

#include "EdgeBoxSweep.h"

#include <algorithm>
#include <cmath>

namespace zr
{
namespace exactpred
{
// a + b = s + e exactly.
inline void TwoSum(double a, double b, double& s, double& e)
{
    s = a + b;
    const double bv = s - a;
    const double av = s - bv;
    e = (a - av) + (b - bv);
}

// a * b = p + e exactly (the fused multiply-add gives the rounding error of the product).
inline void TwoProduct(double a, double b, double& p, double& e)
{
    p = a * b;
    e = std::fma(a, b, -p);
}

// Adds x to the nonoverlapping expansion e[0..n) (increasing magnitude); returns the new
// length. The expansion's sign is the sign of its last nonzero component.
int Grow(double* e, int n, double x)
{
    double q = x;
    for (int i = 0; i < n; ++i)
    {
        double s, err;
        TwoSum(q, e[i], s, err);
        e[i] = err;
        q = s;
    }
    e[n] = q;
    return n + 1;
}

int ExpansionSign(const double* e, int n)
{
    for (int i = n - 1; i >= 0; --i)
        if (e[i] != 0.0)
            return e[i] > 0.0 ? 1 : -1;
    return 0;
}
} // namespace exactpred

int Orient2D(const ZRPoint2D& a, const ZRPoint2D& b, const ZRPoint2D& c)
{
    const double left = (b.x - a.x) * (c.y - a.y);
    const double right = (b.y - a.y) * (c.x - a.x);
    const double det = left - right;
    // Shewchuk's bound for the rounded determinant: beyond it the sign is certain.
    const double bound = 3.3306690738754716e-16 * (std::fabs(left) + std::fabs(right));
    if (det > bound)
        return 1;
    if (-det > bound)
        return -1;
    if (left == 0.0 && right == 0.0)
        return 0;

    // Exact: each difference is a two-term sum, each product of two such sums four exact
    // products of two terms each.
    using namespace exactpred;
    double bx, bxe, cy, cye, by, bye, cx, cxe;
    TwoSum(b.x, -a.x, bx, bxe);
    TwoSum(c.y, -a.y, cy, cye);
    TwoSum(b.y, -a.y, by, bye);
    TwoSum(c.x, -a.x, cx, cxe);
    const double lf[2] = {bx, bxe}, lg[2] = {cy, cye};
    const double rf[2] = {by, bye}, rg[2] = {cx, cxe};
    double e[33];
    int n = 0;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
        {
            double p, pe;
            TwoProduct(lf[i], lg[j], p, pe);
            n = Grow(e, n, pe);
            n = Grow(e, n, p);
            TwoProduct(rf[i], rg[j], p, pe);
            n = Grow(e, n, -pe);
            n = Grow(e, n, -p);
        }
    return ExpansionSign(e, n);
}

namespace exactpred
{
// Closed segments p-q and r-s share at least one point.
bool SegmentsMeet(const ZRPoint2D& p, const ZRPoint2D& q, const ZRPoint2D& r, const ZRPoint2D& s)
{
    const int o1 = Orient2D(p, q, r), o2 = Orient2D(p, q, s);
    const int o3 = Orient2D(r, s, p), o4 = Orient2D(r, s, q);
    if (o1 * o2 > 0 || o3 * o4 > 0)
        return false;
    if (o1 != 0 || o2 != 0 || o3 != 0 || o4 != 0)
        return true;
    // On one line: the ranges overlap on both axes.
    return std::max(std::min(p.x, q.x), std::min(r.x, s.x)) <=
               std::min(std::max(p.x, q.x), std::max(r.x, s.x)) &&
           std::max(std::min(p.y, q.y), std::min(r.y, s.y)) <=
               std::min(std::max(p.y, q.y), std::max(r.y, s.y));
}
} // namespace exactpred

bool RingMeetsItself(const std::vector<ZRPoint2D>& ring)
{
    const size_t n = ring.size();
    if (n < 3)
        return false;
    std::vector<EdgeBox> boxes(n);
    for (size_t k = 0; k < n; ++k)
        boxes[k] = BoxOf(ring[k], ring[(k + 1) % n], 0.0);
    for (const auto& [k, j] : OverlappingPairs(boxes, boxes))
    {
        if (j <= k)
            continue;
        const ZRPoint2D& p = ring[k];
        const ZRPoint2D& q = ring[(k + 1) % n];
        const ZRPoint2D& r = ring[j];
        const ZRPoint2D& s = ring[(j + 1) % n];
        if (j == k + 1 || (k == 0 && j == n - 1))
        {
            // Neighbours share a corner; they meet elsewhere only when the second runs back
            // along the first.
            const ZRPoint2D& a = j == k + 1 ? p : r;
            const ZRPoint2D& c = j == k + 1 ? q : s;
            const ZRPoint2D& b = j == k + 1 ? s : q;
            if (Orient2D(a, c, b) == 0 && (c.x - a.x) * (b.x - c.x) + (c.y - a.y) * (b.y - c.y) < 0)
                return true;
            continue;
        }
        if (exactpred::SegmentsMeet(p, q, r, s))
            return true;
    }
    return false;
}
} // namespace zr
