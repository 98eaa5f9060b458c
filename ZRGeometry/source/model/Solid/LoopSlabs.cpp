// The slabs of a loop's outline and the polygon test over them.
#include "LoopSlabs.h"

#include "GMath.h"
#include "ZRFace.h"
#include "ZRHalf.h"
#include "ZRLine2D.h"
#include "ZRLoop.h"
#include "ZRVert.h"

#include <algorithm>
#include <cmath>

namespace zr
{

LoopSlabs::LoopSlabs(const ZRLoop& loop, double maxTol)
{
    const std::vector<ZRHalf*> ring = loop.Halves();
    const size_t n = ring.size();
    if (n < MinHalves || n > 65535)
        return;
    m_drop = loop.face ? loop.face->plane.Normal().DropMaxCoord() : 2;
    m_points.resize(n);
    for (size_t i = 0; i < n; ++i)
        m_points[i].Set(ring[i]->vert->point, m_drop);
    double xMin = m_points[0].x;
    double xMax = xMin;
    double size = 0.0;
    for (const ZRPoint2D& p : m_points)
    {
        if (!std::isfinite(p.x) || !std::isfinite(p.y))
            return;
        xMin = std::min(xMin, p.x);
        xMax = std::max(xMax, p.x);
        size = std::max({size, std::fabs(p.x), std::fabs(p.y)});
    }
    // A point within tol of an edge lies within 2 tol of the edge's x range (the foot of the
    // perpendicular lies within tol of the edge along its longer axis): edges are listed with
    // twice that, and more against rounding.
    m_maxTol = maxTol;
    m_pad = 4.0 * maxTol + 1e-9 * size;
    m_origin = xMin - m_pad;
    const double span = xMax - xMin + 2.0 * m_pad;
    // About two edges to a slab; fewer slabs when long edges would be listed too often.
    for (size_t slabs = std::max<size_t>(1, n / 2); slabs >= 8; slabs /= 2)
    {
        m_slabs = slabs;
        m_width = span / double(slabs);
        if (!(m_width > 0.0))
        {
            m_slabs = 0;
            break;
        }
        size_t entries = 0;
        for (size_t i = 0; i < n; ++i)
        {
            const ZRPoint2D& a = m_points[i];
            const ZRPoint2D& b = m_points[(i + 1) % n];
            entries += Slab(std::max(a.x, b.x) + m_pad) - Slab(std::min(a.x, b.x) - m_pad) + 1;
        }
        if (entries > 8 * n)
            continue;
        m_first.assign(slabs + 1, 0);
        for (size_t i = 0; i < n; ++i)
        {
            const ZRPoint2D& a = m_points[i];
            const ZRPoint2D& b = m_points[(i + 1) % n];
            for (size_t s = Slab(std::min(a.x, b.x) - m_pad); s <= Slab(std::max(a.x, b.x) + m_pad);
                 ++s)
                ++m_first[s + 1];
        }
        for (size_t s = 0; s < slabs; ++s)
            m_first[s + 1] += m_first[s];
        m_edges.resize(entries);
        std::vector<uint32_t> fill(m_first.begin(), m_first.end() - 1);
        for (size_t i = 0; i < n; ++i)
        {
            const ZRPoint2D& a = m_points[i];
            const ZRPoint2D& b = m_points[(i + 1) % n];
            for (size_t s = Slab(std::min(a.x, b.x) - m_pad); s <= Slab(std::max(a.x, b.x) + m_pad);
                 ++s)
                m_edges[fill[s]++] = uint32_t(i);
        }
        return;
    }
    m_slabs = 0;
}

size_t LoopSlabs::Slab(double x) const
{
    const double at = (x - m_origin) / m_width;
    if (!(at > 0.0))
        return 0;
    return std::min(m_slabs - 1, size_t(at));
}

bool LoopSlabs::PolygonContain(const ZRPoint3D& point, double tol, short& result) const
{
    if (!Usable() || !(tol >= 0.0) || tol > m_maxTol)
        return false;
    ZRPoint2D p;
    p.Set(point, m_drop);
    if (!std::isfinite(p.x) || !std::isfinite(p.y))
        return false;
    const size_t n = m_points.size();
    const size_t s = Slab(p.x);
    const uint32_t* begin = m_edges.data() + m_first[s];
    const uint32_t* end = m_edges.data() + m_first[s + 1];
    // The same tests as ZRPolygon2D::Contain, over the edges that can pass them.
    for (const uint32_t* e = begin; e != end; ++e)
    {
        const ZRLine2D edge(m_points[*e], m_points[(*e + 1) % n]);
        ZRPoint2D foot = edge.start;
        if (edge.LengthSqr() > GMath::Tight)
            edge.ProjectPoint(p, foot);
        if (p.Dist(foot) < tol && edge.Contain(foot, tol) >= 0)
        {
            result = 0;
            return true;
        }
    }
    bool inside = false;
    for (const uint32_t* e = begin; e != end; ++e)
    {
        const ZRPoint2D& a = m_points[*e];
        const ZRPoint2D& b = m_points[(*e + 1) % n];
        const double lo = a.x < b.x ? a.x : b.x;
        const double hi = a.x < b.x ? b.x : a.x;
        if (!(p.x > lo && p.x <= hi))
            continue;
        const double y = a.y + (p.x - a.x) * (b.y - a.y) / (b.x - a.x);
        if (y > p.y)
            inside = !inside;
    }
    result = inside ? 1 : -1;
    return true;
}

} // namespace zr
