// The plan polygon.
#include "ZRPolygon2D.h"

#include "GMath.h"
#include "MathInternal.h"

#include <algorithm>
#include <cmath>

ZRPolygon2D::ZRPolygon2D(unsigned short n, const ZRPoint3D* pts) : ZRPolypointBase<ZRPoint2D>(n)
{
    for (unsigned short i = 0; i < n; ++i)
        m_points[i].Set(pts[i].x, pts[i].y);
    m_count = n;
}

ZRPolygon2D::~ZRPolygon2D() = default;

namespace
{
// Distance of p from the infinite line through a with unit direction u.
double LineDist(const ZRPoint2D& p, const ZRPoint2D& a, const ZRPoint2D& u)
{
    return std::fabs(zr::Cross(u, p - a));
}

// Classifies two non-adjacent edges: 0 apart, 2 overlapping along a common line,
// 8 crossing or touching.
int EdgePair(const ZRPoint2D& a, const ZRPoint2D& b, const ZRPoint2D& c, const ZRPoint2D& d,
             double tol)
{
    const ZRPoint2D ab = b - a;
    const ZRPoint2D cd = d - c;
    const double lab = ab.Length();
    const double lcd = cd.Length();
    const ZRPoint2D uab = ab / lab;
    const ZRPoint2D ucd = cd / lcd;
    const short sc = GMath::Sign(zr::Cross(uab, c - a), tol);
    const short sd = GMath::Sign(zr::Cross(uab, d - a), tol);
    if (sc == 0 && sd == 0)
    {
        // Both on one line: compare the intervals along ab.
        double t0 = (c - a) * uab;
        double t1 = (d - a) * uab;
        GMath::Order(t0, t1);
        const double overlap = std::min(lab, t1) - std::max(0.0, t0);
        if (overlap > tol)
            return 2;
        return overlap >= -tol ? 8 : 0;
    }
    if (sc * sd > 0)
        return 0;
    const short sa = GMath::Sign(zr::Cross(ucd, a - c), tol);
    const short sb = GMath::Sign(zr::Cross(ucd, b - c), tol);
    return sa * sb > 0 ? 0 : 8;
}
} // namespace

int ZRPolygon2D::Validate() const
{
    const double tol = GMath::Loose;
    const unsigned short n = m_count;
    if (n < 3)
        return 1;

    // All points on the line through the first two (or all on the first point when the first
    // two coincide).
    const ZRPoint2D& p0 = m_points[0];
    const ZRPoint2D dir = m_points[1] - p0;
    const double len = dir.Length();
    bool collinear = true;
    for (unsigned short i = 1; i < n && collinear; ++i)
    {
        const double dist =
            len > GMath::Medium ? LineDist(m_points[i], p0, dir / len) : m_points[i].Dist(p0);
        collinear = dist <= tol;
    }
    if (collinear)
        return 2;

    // Edge i runs from point i to point i + 1 (the last back to the first). Edges shorter than
    // the tolerance (repeated points) take no part in the pair tests.
    auto edgeOk = [&](unsigned short i) { return m_points[i].Dist(m_points[(i + 1) % n]) > tol; };
    for (unsigned short i = 0; i < n; ++i)
    {
        if (!edgeOk(i))
            continue;
        const ZRPoint2D& a = m_points[i];
        const ZRPoint2D& b = m_points[(i + 1) % n];
        for (unsigned short j = i + 1; j < n; ++j)
        {
            if (!edgeOk(j))
                continue;
            const ZRPoint2D& c = m_points[j];
            const ZRPoint2D& d = m_points[(j + 1) % n];
            const bool next = j == i + 1;
            const bool wrap = i == 0 && j == n - 1;
            if (next || wrap)
            {
                // Adjacent edges share a vertex v; they overlap when the path turns straight
                // back along itself there.
                const ZRPoint2D& v = next ? b : a;
                const ZRPoint2D& p = next ? a : b;
                const ZRPoint2D& q = next ? d : c;
                const ZRPoint2D u = (p - v) / (p - v).Length();
                if (LineDist(q, v, u) <= tol && (q - v) * u > 0.0)
                    return 2;
                continue;
            }
            const int r = EdgePair(a, b, c, d, tol);
            if (r)
                return r;
        }
    }
    return 0;
}
