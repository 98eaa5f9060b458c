// The plan polygon: extents, orientation, offsets, validity, containment, area and centroid.
#include "ZRPolygon2D.h"

#include "EdgeBoxSweep.h"
#include "ExactPredicates.h"
#include "GMath.h"
#include "MathInternal.h"
#include "ZRCube.h"
#include "ZRLine2D.h"
#include "ZRModmat.h"

#include <cmath>
#include <vector>

ZRPolygon2D::ZRPolygon2D(unsigned short n, const ZRPoint3D* pts) : ZRPolypointBase<ZRPoint2D>(n)
{
    for (unsigned short i = 0; i < n; ++i)
        m_points[i].Set(pts[i].x, pts[i].y);
    m_count = n;
}

ZRPolygon2D::~ZRPolygon2D() = default;

void ZRPolygon2D::QueryExtents(ZRCube& box) const
{
    for (unsigned short i = 0; i < m_count; ++i)
        box.Update(ZRPoint3D(m_points[i].x, m_points[i].y, 0.0));
}

void ZRPolygon2D::XForm(const ZRModmat& m)
{
    for (unsigned short i = 0; i < m_count; ++i)
        m_points[i].XForm(m);
}

void ZRPolygon2D::QueryCenter(ZRPoint2D& c) const
{
    c.Set();
    for (unsigned short i = 0; i < m_count; ++i)
        c += m_points[i];
    if (m_count)
        c /= m_count;
}

short ZRPolygon2D::Classify(const ZRPoint2D&, double tol) const
{
    return GMath::Sign(0.0, tol);
}

bool ZRPolygon2D::Ccw() const
{
    return Area() > 0.0;
}

namespace
{
// The edge from a moved by dist to the right of its direction (unit direction when longer
// than limit).
ZRLine2D RightOffset(const ZRPoint2D& a, const ZRPoint2D& b, double dist, double limit)
{
    ZRPoint2D d = b - a;
    const double len = d.Length();
    if (len > limit)
        d /= len;
    const ZRPoint2D v(d.y * dist, -d.x * dist);
    return ZRLine2D(a + v, b + v);
}

zr::EdgePos Position(const ZRLine2D& e, const ZRPoint2D& q, double tol)
{
    switch (e.Contain(q, tol))
    {
    case 0:
        return zr::Inside;
    case 1:
        return zr::AtA;
    case 2:
        return zr::AtB;
    case -1:
        return zr::Before;
    default:
        return zr::Beyond;
    }
}

} // namespace

bool ZRPolygon2D::Offset(double dist)
{
    std::vector<ZRLine2D> edges;
    for (unsigned short i = 0; i < m_count; ++i)
    {
        const ZRPoint2D& a = m_points[i];
        const ZRPoint2D& b = m_points[(i + 1) % m_count];
        if (a.DistSqr(b) > 1e-22)
            edges.push_back(RightOffset(a, b, dist, 0.0));
    }
    std::vector<ZRPoint2D> result;
    const size_t m = edges.size();
    for (size_t k = 0; k < m; ++k)
    {
        const ZRLine2D& e1 = edges[k];
        const ZRLine2D& e2 = edges[(k + 1) % m];
        ZRPoint2D x;
        if (GMath::Intersect(e1, e2, x, GMath::Loose))
            result.push_back(x);
    }
    Empty();
    for (const ZRPoint2D& p : result)
        Add(p);
    return true;
}

bool ZRPolygon2D::SafeOffset(double dist)
{
    std::vector<ZRPoint2D> w(m_points, m_points + m_count);
    const double coincide = GMath::Loose * GMath::Loose;
    for (size_t i = 0; i < w.size() && w.size() > 1;)
    {
        if (w[i].DistSqr(w[(i + 1) % w.size()]) <= coincide)
            w.erase(w.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    if (w.size() < 3)
        return false;
    for (size_t i = 0; i < w.size();)
    {
        const size_t n = w.size();
        const ZRPoint2D a = w[i], b = w[(i + 1) % n], c = w[(i + 2) % n];
        if (ZRLine2D(a, b).DistSqr(c, false) <= coincide)
        {
            const size_t drop = a.Dist(b) <= a.Dist(c) ? (i + 1) % n : (i + 2) % n;
            w.erase(w.begin() + static_cast<std::ptrdiff_t>(drop));
            if (w.size() < 3)
                return false;
            if (drop < i)
                --i;
        }
        else
            ++i;
    }

    const size_t n = w.size();
    std::vector<ZRLine2D> off(n);
    for (size_t k = 0; k < n; ++k)
        off[k] = RightOffset(w[k], w[(k + 1) % n], dist, GMath::Medium);
    std::vector<ZRPoint2D> corner(n);
    for (size_t k = 0; k < n; ++k)
        if (!zr::IntersectLines(off[k], off[(k + 1) % n], corner[(k + 1) % n], GMath::Tight))
            return false;

    // The new edges in order without those that vanished; flipped ones run against their
    // offset edge.
    struct Edge
    {
        ZRLine2D line;
        bool flipped;
    };
    std::vector<Edge> edges;
    for (size_t k = 0; k < n; ++k)
    {
        const ZRLine2D e(corner[k], corner[(k + 1) % n]);
        if (e.Length() <= GMath::Tight)
            continue;
        const bool flipped =
            ZRPoint2D::Parallel(e.end - e.start, off[k].end - off[k].start, GMath::Tight) == -1;
        edges.push_back({e, flipped});
    }
    const size_t m = edges.size();
    size_t s = 0;
    while (s < m && edges[s].flipped)
        ++s;
    if (s == m)
        return false;

    std::vector<ZRPoint2D> result;
    size_t done = 0;
    size_t j = s;
    while (done < m)
    {
        if (!edges[j].flipped)
        {
            result.push_back(edges[j].line.start);
            j = (j + 1) % m;
            ++done;
            continue;
        }
        // A run of flipped edges: the unflipped edges on both sides meet in one corner.
        const size_t before = (j + m - 1) % m;
        size_t i = j;
        while (edges[i].flipped)
        {
            i = (i + 1) % m;
            ++done;
        }
        ZRPoint2D x;
        if (!zr::IntersectLines(edges[before].line, edges[i].line, x, GMath::Tight))
            return false;
        if (i == s)
        {
            // The run wrapped round to the first edge: its corner is the first point.
            result[0] = x;
            break;
        }
        result.push_back(x);
        j = (i + 1) % m;
        ++done;
    }

    // Dropping the turned-over edges does not always untangle the outline: a result that
    // meets itself, or one that has turned inside out, is no offset of this polygon, and the
    // caller takes its fallback.
    if (result.size() < 3 || zr::RingMeetsItself(result))
        return false;
    auto signedArea = [](const std::vector<ZRPoint2D>& r)
    {
        double a = 0.0;
        for (size_t k = 0; k < r.size(); ++k)
            a += zr::Cross(r[k], r[(k + 1) % r.size()]);
        return a;
    };
    if ((signedArea(result) > 0.0) != (signedArea(w) > 0.0))
        return false;

    Empty();
    for (const ZRPoint2D& p : result)
        Add(p);
    return true;
}

int ZRPolygon2D::Validate() const
{
    const unsigned short n = m_count;
    if (n < 3)
        return 1;
    const ZRLine2D base(m_points[0], m_points[1]);
    bool collinear = true;
    for (unsigned short i = 2; i < n && collinear; ++i)
    {
        const double d = base.LengthSqr() > 1e-22 ? base.DistSqr(m_points[i], false)
                                                  : m_points[i].DistSqr(m_points[0]);
        collinear = d <= 6.25e-8;
    }
    if (collinear)
        return 2;

    // Only edges whose boxes (grown by the loosest tolerance used below) overlap can overlap
    // or cross; they are taken in the order of a loop over all pairs, so the first fault found
    // is the same. Short outlines loop over the pairs; longer ones get them from a sweep, at
    // about n log n for ordinary outlines.
    std::vector<zr::EdgeBox> boxes(n);
    for (unsigned short k = 0; k < n; ++k)
        boxes[k] = zr::BoxOf(m_points[k], m_points[(k + 1) % n], GMath::Loose);
    const double onLine = GMath::Medium * GMath::Medium;
    auto fault = [&](uint32_t k, uint32_t j) -> int
    {
        const ZRLine2D ek(m_points[k], m_points[(k + 1) % n]);
        const ZRLine2D ej(m_points[j], m_points[(j + 1) % n]);
        if (ek.LengthSqr() <= 1e-22 || ej.LengthSqr() <= 1e-22)
            return 0;
        if (ek.DistSqr(ej.start, false) <= onLine && ek.DistSqr(ej.end, false) <= onLine)
        {
            if (!zr::AllowedOverlap(Position(ek, ej.start, GMath::Tight),
                                    Position(ek, ej.end, GMath::Tight)))
                return 2;
            return 0;
        }
        ZRPoint2D x;
        if (GMath::Intersect(ek, ej, x, GMath::Tight) &&
            Position(ek, x, GMath::Loose) == zr::Inside &&
            Position(ej, x, GMath::Loose) == zr::Inside)
            return 8;
        return 0;
    };
    if (n <= 64)
    {
        // The boxes meet as the sweep finds them: closed intervals on both axes.
        for (uint32_t k = 0; k < n; ++k)
            for (uint32_t j = k + 1; j < n; ++j)
            {
                const zr::EdgeBox& a = boxes[k];
                const zr::EdgeBox& b = boxes[j];
                if (a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1)
                    if (const int code = fault(k, j))
                        return code;
            }
        return 0;
    }
    for (const auto& [k, j] : zr::OverlappingPairs(boxes, boxes))
    {
        if (j <= k)
            continue;
        if (const int code = fault(k, j))
            return code;
    }
    return 0;
}

short ZRPolygon2D::Contain(const ZRPoint2D& p, double tol) const
{
    if (!m_count)
        return 0;
    for (unsigned short i = 0; i < m_count; ++i)
    {
        const ZRLine2D e(m_points[i], m_points[(i + 1) % m_count]);
        ZRPoint2D foot = e.start;
        if (e.LengthSqr() > GMath::Tight)
            e.ProjectPoint(p, foot);
        if (p.Dist(foot) < tol && e.Contain(foot, tol) >= 0)
            return 0;
    }
    bool inside = false;
    for (unsigned short i = 0; i < m_count; ++i)
    {
        const ZRPoint2D& a = m_points[i];
        const ZRPoint2D& b = m_points[(i + 1) % m_count];
        const double lo = a.x < b.x ? a.x : b.x;
        const double hi = a.x < b.x ? b.x : a.x;
        if (!(p.x > lo && p.x <= hi))
            continue;
        const double y = a.y + (p.x - a.x) * (b.y - a.y) / (b.x - a.x);
        if (y > p.y)
            inside = !inside;
    }
    return inside ? 1 : -1;
}

double ZRPolygon2D::Area() const
{
    double sum = 0.0;
    for (unsigned short i = 0; i < m_count; ++i)
        sum += zr::Cross(m_points[i], m_points[(i + 1) % m_count]);
    return sum / 2.0;
}

void ZRPolygon2D::Centroid(ZRPoint2D& c) const
{
    ZRPoint2D s;
    double area2 = 0.0;
    for (unsigned short i = 0; i < m_count; ++i)
    {
        const ZRPoint2D& a = m_points[i];
        const ZRPoint2D& b = m_points[(i + 1) % m_count];
        const double ci = zr::Cross(a, b);
        s += (a + b) * ci;
        area2 += ci;
    }
    // A polygon without area has no area centroid; its points' mean stands in.
    if (area2 == 0.0)
    {
        QueryCenter(c);
        return;
    }
    c = s / (3.0 * area2);
}

bool ZRPolygon2D::IsConvex() const
{
    short side = 0;
    for (unsigned short i = 0; i < m_count; ++i)
    {
        const ZRPoint2D& prev = m_points[(i + m_count - 1) % m_count];
        const ZRPoint2D& cur = m_points[i];
        const ZRPoint2D& next = m_points[(i + 1) % m_count];
        const short s = GMath::Sign(zr::Cross(cur - prev, next - cur), GMath::Tight);
        if (s == 0)
            continue;
        if (side == 0)
            side = s;
        else if (s != side)
            return false;
    }
    return true;
}

void ZRPolygon2D::RemoveDuplicatePoints()
{
    for (unsigned short i = 0; i < m_count && m_count > 1;)
    {
        const ZRPoint2D& prev = m_points[(i + m_count - 1) % m_count];
        if (m_points[i].DistSqr(prev) <= 1e-22)
            RemoveAt(static_cast<short>(i));
        else
            ++i;
    }
}
