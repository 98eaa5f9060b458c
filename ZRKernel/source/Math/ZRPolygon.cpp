// The closed planar 3D polygon: plane, extents, containment, area, offsets and validity.
#include "ZRPolygon.h"

#include "GMath.h"
#include "MathInternal.h"
#include "ZRCube.h"
#include "ZRLine3D.h"
#include "ZRModmat.h"
#include "ZRPlane.h"

#include <cmath>
#include <vector>

ZRPolygon::~ZRPolygon() = default;

bool zr::NewellPlane(const ZRPoint3D* pts, unsigned short n, ZRPlane& plane)
{
    ZRPoint3D s;
    for (unsigned short i = 0; i < n; ++i)
    {
        const ZRPoint3D& q = pts[(i + n - 1) % n];
        const ZRPoint3D& p = pts[i];
        s.x += (q.y - p.y) * (q.z + p.z);
        s.y += (q.z - p.z) * (q.x + p.x);
        s.z += (q.y + p.y) * (q.x - p.x);
    }
    s *= 0.5;
    const double d = n ? -(s * pts[n - 1]) : 0.0;
    plane.Set(s.x, s.y, s.z, d);
    const double len = s.Length();
    if (len <= GMath::Tight)
        return false;
    plane.Set(s.x / len, s.y / len, s.z / len, d / len);
    return true;
}

bool zr::OffsetPoints(ZRPoint3D* pts, unsigned short n, const double* dists,
                      const ZRPoint3D* normal, bool closed, unsigned short minCount)
{
    if (n < minCount)
        return false;
    ZRPoint3D nrm;
    if (normal)
        nrm = *normal;
    else
    {
        ZRPlane plane;
        NewellPlane(pts, n, plane);
        nrm = plane.Normal();
    }
    std::vector<ZRLine3D> edges(n);
    for (unsigned short i = 0; i < n; ++i)
    {
        const ZRPoint3D& a = pts[i];
        const ZRPoint3D& b = pts[(i + 1) % n];
        const ZRPoint3D v = UnitizedAbove(Cross(b - a, nrm), GMath::Medium) * dists[i];
        edges[i].Set(a - v, b - v);
    }
    for (unsigned short k = 1; k <= n; ++k)
    {
        ZRPoint3D x;
        if (!GMath::Intersect(edges[k - 1], edges[k % n], x, GMath::Tight))
            x = edges[k - 1].end;
        pts[k % n] = x;
    }
    if (!closed)
    {
        pts[0] = edges[0].start;
        pts[n - 1] = edges[n - 2].end;
    }
    return true;
}

namespace
{
zr::EdgePos Position3D(const ZRPoint3D& q, const ZRPoint3D& a, const ZRPoint3D& b)
{
    const ZRPoint3D d = b - a;
    const double s = (q - a) * d;
    const double e = (q - b) * d;
    if (std::fabs(s) < GMath::Tight)
        return zr::AtA;
    if (std::fabs(e) < GMath::Tight)
        return zr::AtB;
    if ((s < 0.0) != (e < 0.0))
        return zr::Inside;
    return s < 0.0 ? zr::Before : zr::Beyond;
}

// Strictly inside the edge a-b by 2.5e-4 along it.
bool StrictlyInside(const ZRPoint3D& x, const ZRPoint3D& a, const ZRPoint3D& b)
{
    const ZRPoint3D d = b - a;
    const double s = (x - a) * d;
    const double e = (x - b) * d;
    return std::fabs(s) >= GMath::Loose && std::fabs(e) >= GMath::Loose && (s < 0.0) != (e < 0.0);
}

int Collinear(const ZRPoint3D* p, unsigned short n, unsigned short& offLine)
{
    const ZRLine3D base(p[0], p[1]);
    for (unsigned short i = 2; i < n; ++i)
    {
        if (base.DistSqr(p[i], false) > 6.25e-8)
        {
            offLine = i;
            return 0;
        }
    }
    return 2;
}

int Planar(const ZRPoint3D* p, unsigned short n, unsigned short offLine)
{
    const ZRPlane plane(p[0], p[1], p[offLine]);
    for (unsigned short i = 2; i < n; ++i)
        if (std::fabs(plane.Distance(p[i])) > GMath::Loose)
            return 4;
    return 0;
}

int Crossing(const ZRPoint3D* p, unsigned short n)
{
    for (unsigned short a = 0; a < n; ++a)
        for (unsigned short b = a + 2; b < n; ++b)
        {
            const ZRLine3D ea(p[a], p[(a + 1) % n]);
            const ZRLine3D eb(p[b], p[(b + 1) % n]);
            ZRPoint3D x;
            if (GMath::Intersect(ea, eb, x, GMath::Medium) && StrictlyInside(x, ea.start, ea.end) &&
                StrictlyInside(x, eb.start, eb.end))
                return 8;
        }
    return 0;
}

int Overlap(const ZRPoint3D* p, unsigned short n)
{
    for (unsigned short a = 0; a < n; ++a)
        for (unsigned short b = a + 1; b < n; ++b)
        {
            const ZRLine3D ea(p[a], p[(a + 1) % n]);
            const ZRLine3D eb(p[b], p[(b + 1) % n]);
            if (ea.LengthSqr() <= 1e-22 || eb.LengthSqr() <= 1e-22)
                continue;
            const double lim = GMath::Medium * GMath::Medium;
            if (ea.DistSqr(eb.start, false) > lim || ea.DistSqr(eb.end, false) > lim)
                continue;
            if (!zr::AllowedOverlap(Position3D(eb.start, ea.start, ea.end),
                                    Position3D(eb.end, ea.start, ea.end)))
                return 16;
        }
    return 0;
}
} // namespace

int zr::ValidatePoints3D(const ZRPoint3D* p, unsigned short n, int flags, bool firstOnly)
{
    if (firstOnly)
    {
        if (n < 2)
            return 1;
        if (n == 2)
            return 0;
        unsigned short off = 0;
        if (Collinear(p, n, off))
            return 2;
        if (Planar(p, n, off))
            return 4;
        if (Crossing(p, n))
            return 8;
        return Overlap(p, n);
    }
    // Too few points for any geometric check: reported whatever the flags ask.
    if (n < 2)
        return 1;
    int result = 0;
    if (flags & (2 | 4))
    {
        unsigned short off = 0;
        const int c = Collinear(p, n, off);
        result |= c;
        if (!c)
            result |= Planar(p, n, off);
    }
    if (flags & 8)
        result |= Crossing(p, n);
    if (flags & 16)
        result |= Overlap(p, n);
    return result;
}

bool ZRPolygon::QueryPlane(ZRPlane& plane) const
{
    return zr::NewellPlane(m_points, m_count, plane);
}

void ZRPolygon::XForm(const ZRModmat& m)
{
    for (unsigned short i = 0; i < m_count; ++i)
        m_points[i].XForm(m);
}

void ZRPolygon::QueryExtents(ZRCube& box) const
{
    for (unsigned short i = 0; i < m_count; ++i)
        box.Update(m_points[i]);
}

void ZRPolygon::QueryCenter(ZRPoint3D& c) const
{
    c.Set();
    for (unsigned short i = 0; i < m_count; ++i)
        c += m_points[i];
    if (m_count)
        c /= m_count;
}

short ZRPolygon::Classify(const ZRPoint3D& direction, double tol) const
{
    ZRPlane plane;
    QueryPlane(plane);
    return GMath::Sign(plane.Normal() * direction, tol);
}

unsigned short ZRPolygon::CalcDrop() const
{
    ZRPlane plane;
    QueryPlane(plane);
    const ZRPoint3D& n = plane.Normal();
    const double ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
    const unsigned short xy = ay > ax ? 1 : 0;
    return az > (xy ? ay : ax) ? 2 : xy;
}

short ZRPolygon::ContainConvex(unsigned short drop, const ZRPoint3D& p, double tol) const
{
    if (!m_count)
        return -1;
    ZRPoint3D mean;
    QueryCenter(mean);
    const ZRPoint2D c(mean, drop);
    const ZRPoint2D t(p, drop);
    const ZRLine2D ct(c, t);
    for (unsigned short i = 0; i < m_count; ++i)
    {
        const ZRLine2D edge(ZRPoint2D(m_points[(i + m_count - 1) % m_count], drop),
                            ZRPoint2D(m_points[i], drop));
        ZRPoint2D x;
        if (!GMath::Intersect(ct, edge, x, GMath::Tight) || edge.Contain(x, tol) < 0)
            continue;
        const short pos = ct.Contain(x, tol);
        if (pos == 0 || pos == 1)
            return -1;
        if (pos == 2)
            return 0;
    }
    return 1;
}

short ZRPolygon::Contain(unsigned short drop, const ZRPoint3D& p, double tol) const
{
    const ZRPoint2D t(p, drop);
    const ZRLine2D ray(t, ZRPoint2D(GMath::BigReal, t.y));
    int crossings = 0;
    bool pending = false;
    short pendingSign = 0;
    bool closingSet = false;
    short closingSign = 0;
    for (unsigned short i = 0; i < m_count; ++i)
    {
        const ZRPoint2D a(m_points[(i + m_count - 1) % m_count], drop);
        const ZRPoint2D b(m_points[i], drop);
        if (a.Dist(b) < tol)
            continue;
        const ZRLine2D edge(a, b);
        ZRPoint2D x;
        if (GMath::Intersect(ray, edge, x, tol))
        {
            const short along = GMath::Contain(t.x, GMath::BigReal, x.x, tol);
            if (along == 1)
            {
                const double lo = a.y < b.y ? a.y : b.y;
                const double hi = a.y < b.y ? b.y : a.y;
                if (t.y >= lo - tol && t.y <= hi + tol)
                    return 0;
            }
            else if (along == 0)
            {
                const short c = GMath::Contain(a.y, b.y, t.y, tol);
                if (c == 0)
                    ++crossings;
                else if (c == 2)
                {
                    if (!pending)
                    {
                        pending = true;
                        pendingSign = GMath::Sign(a.y - t.y, tol);
                    }
                }
                else if (c == 1)
                {
                    const short sign = GMath::Sign(b.y - t.y, tol);
                    if (pending)
                    {
                        pending = false;
                        if (sign != pendingSign)
                            ++crossings;
                    }
                    else if (!closingSet)
                    {
                        closingSet = true;
                        closingSign = sign;
                    }
                }
            }
        }
        else if (std::fabs(a.y - t.y) <= tol)
        {
            const double lo = a.x < b.x ? a.x : b.x;
            const double hi = a.x < b.x ? b.x : a.x;
            if (t.x >= lo - tol && t.x <= hi + tol)
                return 0;
        }
    }
    if (pending && closingSet && closingSign != pendingSign)
        ++crossings;
    return crossings % 2 ? 1 : -1;
}

short ZRPolygon::Contain(const ZRPoint3D& p, double tol) const
{
    return Contain(CalcDrop(), p, tol);
}

double ZRPolygon::Area() const
{
    if (!m_count)
        return 0.0;
    ZRPlane plane;
    QueryPlane(plane);
    const ZRPoint3D& p0 = m_points[0];
    double sum = 0.0;
    for (unsigned short i = 0; i < m_count; ++i)
        sum += plane.Normal() * zr::Cross(m_points[i] - p0, m_points[(i + 1) % m_count] - p0);
    return sum / 2.0;
}

bool ZRPolygon::Offset(double dist, const ZRPoint3D* normal)
{
    std::vector<double> d(m_count, dist);
    return zr::OffsetPoints(m_points, m_count, d.data(), normal, true, 3);
}

bool ZRPolygon::Offset(const double* dists, const ZRPoint3D* normal)
{
    return zr::OffsetPoints(m_points, m_count, dists, normal, true, 3);
}

int ZRPolygon::Validate() const
{
    return zr::ValidatePoints3D(m_points, m_count, 0, true);
}

int ZRPolygon::Validate(int flags) const
{
    return zr::ValidatePoints3D(m_points, m_count, flags, false);
}
