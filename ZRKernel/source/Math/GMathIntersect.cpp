// GMath's intersections of lines, planes, boxes, rectangles, polylines, circles and arcs.
#include "GMath.h"

#include "ZRAngle.h"
#include "ZRArc.h"
#include "ZRCircle.h"
#include "ZRCube.h"
#include "ZRLine2D.h"
#include "ZRLine3D.h"
#include "ZRPlane.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "ZRPointArray.h"
#include "ZRPolyLine2D.h"
#include "ZRPolygon2D.h"
#include "ZRRect.h"

#include <cmath>

namespace
{
double Cross2(const ZRPoint2D& a, const ZRPoint2D& b)
{
    return a.x * b.y - a.y * b.x;
}

// The crossing of the infinite lines P0-P1 and Q0-Q1 by Cramer's rule; false when the
// direction determinant is within tol.
bool Cramer(const ZRPoint2D& p0, const ZRPoint2D& p1, const ZRPoint2D& q0, const ZRPoint2D& q1,
            ZRPoint2D& out, double tol)
{
    const ZRPoint2D d1 = p1 - p0;
    const ZRPoint2D d2 = q1 - q0;
    const double det = Cross2(d1, d2);
    if (det >= -tol && det <= tol)
        return false;
    const double k1 = p1.x * p0.y - p0.x * p1.y;
    const double k2 = q1.x * q0.y - q0.x * q1.y;
    out.Set((d2.x * k1 - d1.x * k2) / det, (d2.y * k1 - d1.y * k2) / det);
    return true;
}

ZRPoint2D Dir(double a)
{
    return ZRPoint2D(std::cos(a), std::sin(a));
}

double ClampedAcos(double k)
{
    const double a = k > 1.0 ? 0.0 : (k < -1.0 ? GMath::Pi : std::acos(k));
    return GMath::Mod(a, GMath::Twopi);
}

// Crossings of the infinite line with the circle (centre c, radius r) by the foot of the
// perpendicular; all decisions with Tight.
short LineCircle(const ZRLine2D& l, const ZRPoint2D& c, double r, ZRPoint2D& p1, ZRPoint2D& p2)
{
    const ZRPoint2D d = l.end - l.start;
    const double dd = d.LengthSqr();
    ZRPoint2D foot = l.start;
    if (dd < -GMath::Tight || dd > GMath::Tight)
        foot = l.start + d * (((c - l.start) * d) / dd);
    const double h = c.Dist(foot);
    const short s = GMath::Sign(h - r, GMath::Tight);
    if (s == 1)
        return 0;
    double theta = ZRAngle().GetAng(l.Normal()).Rad();
    if (Cross2(d, c - l.start) < -GMath::Tight)
        theta = GMath::Mod(theta + GMath::Pi, GMath::Twopi);
    if (s == 0)
    {
        p1 = p2 = c + Dir(theta) * r;
        return 1;
    }
    const double alpha = ClampedAcos(h / r);
    p1 = c + Dir(theta + alpha) * r;
    p2 = c + Dir(theta - alpha) * r;
    return 2;
}

// Crossings of two circles; all decisions with Tight and Medium.
short CircleCircle(const ZRPoint2D& c1, double r1, const ZRPoint2D& c2, double r2, ZRPoint2D& p1,
                   ZRPoint2D& p2)
{
    const double D = c1.Dist(c2);
    const ZRPoint2D u = D > GMath::Medium ? (c2 - c1) / D : ZRPoint2D();
    const short s = GMath::Sign(D - r1 - r2, GMath::Tight);
    if (s == 1)
        return 0;
    if (s == 0)
    {
        p1 = p2 = c1 + Dir(ZRAngle().GetAng(u).Rad()) * r1;
        return 1;
    }
    const short t = GMath::Sign(D - std::fabs(r1 - r2), GMath::Tight);
    if (t == -1)
        return 0;
    if (t == 1)
    {
        const double theta = ZRAngle().GetAng(u).Rad();
        const double alpha = ClampedAcos((r1 * r1 + D * D - r2 * r2) / (2.0 * r1 * D));
        p1 = c1 + Dir(theta + alpha) * r1;
        p2 = c1 + Dir(theta - alpha) * r1;
        return 2;
    }
    const short q = GMath::Sign(r1 - r2, GMath::Tight);
    if (q == 0)
        return 0;
    p1 = p2 = c1 + Dir(ZRAngle().GetAng(q == 1 ? u : -u).Rad()) * r1;
    return 1;
}
} // namespace

bool GMath::Intersect(const ZRLine2D& l1, const ZRLine2D& l2, ZRPoint2D& p, double tol)
{
    return Cramer(l1.start, l1.end, l2.start, l2.end, p, tol);
}

bool GMath::Intersect(const ZRLine3D& l1, const ZRLine3D& l2, ZRPoint3D& p, double tol)
{
    const ZRPoint3D& P0 = l1.start;
    const ZRPoint3D d1 = l1.end - l1.start;
    const ZRPoint3D w1 = Cross(d1, l2.start - P0);
    const ZRPoint3D w2 = Cross(d1, l2.end - P0);
    if (Cross(w1, w2).LengthSqr() > tol)
        return false;

    // The lines projected on the coordinate planes, each pair taken as (first, second).
    auto project = [&](int i, int j, ZRPoint2D& out)
    {
        return Cramer(ZRPoint2D(l1.start[i], l1.start[j]), ZRPoint2D(l1.end[i], l1.end[j]),
                      ZRPoint2D(l2.start[i], l2.start[j]), ZRPoint2D(l2.end[i], l2.end[j]), out,
                      tol);
    };
    ZRPoint2D xy, yz, xz;
    const bool hasXY = project(0, 1, xy);
    const bool hasYZ = project(1, 2, yz);
    const bool hasXZ = !(hasXY && hasYZ) && project(0, 2, xz);
    if (hasXY && hasYZ)
        p.Set(xy.x, xy.y, yz.y);
    else if (hasXY)
        p.Set(xy.x, xy.y, hasXZ ? xz.y : P0.z);
    else if (hasYZ)
        p.Set(hasXZ ? xz.x : P0.x, yz.x, yz.y);
    else if (hasXZ)
        p.Set(xz.x, P0.y, xz.y);
    else
        return false;
    return true;
}

bool GMath::Intersect(const ZRPlane& e, const ZRLine3D& l, ZRPoint3D& p, double tol)
{
    const ZRPoint3D d = l.end - l.start;
    const double g = e.Normal() * d;
    if (g >= -tol && g <= tol)
        return false;
    const double t = -(e.Normal() * l.start + e.Depth()) / g;
    p = l.start + d * t;
    return true;
}

bool GMath::Intersect(const ZRPlane& e1, const ZRPlane& e2, ZRLine3D& line, double tol)
{
    const ZRPoint3D u = Cross(e1.Normal(), e2.Normal());
    const double m = u.LengthSqr();
    if (m >= -tol && m <= tol)
        return false;
    const ZRPoint3D w = e2.Normal() * e1.Depth() - e1.Normal() * e2.Depth();
    const ZRPoint3D s = Cross(u, w) / m;
    line.Set(s, s + u);
    return true;
}

bool GMath::Intersect(const ZRPlane& e1, const ZRPlane& e2, const ZRPlane& e3, ZRPoint3D& p,
                      double tol)
{
    const ZRPoint3D& n1 = e1.Normal();
    const ZRPoint3D& n2 = e2.Normal();
    const ZRPoint3D& n3 = e3.Normal();
    const ZRPoint3D c23 = Cross(n2, n3);
    const double det = n1 * c23;
    if (det >= -tol && det <= tol)
        return false;
    p = -(c23 * e1.Depth() + Cross(n3, n1) * e2.Depth() + Cross(n1, n2) * e3.Depth()) / det;
    return true;
}

bool GMath::Intersect(const ZRCube& b, const ZRPlane& e, int& side, double tol)
{
    side = 0;
    ZRPoint3D corners[8];
    b.Points(corners);
    bool allAbove = true;
    bool allBelow = true;
    for (const ZRPoint3D& c : corners)
    {
        const double v = e.Distance(c);
        allAbove = allAbove && v > tol;
        allBelow = allBelow && v < -tol;
    }
    if (allAbove)
    {
        side = 1;
        return false;
    }
    if (allBelow)
    {
        side = -1;
        return false;
    }
    return true;
}

bool GMath::Intersect(const ZRCube& b, const ZRPlane& e, std::vector<ZRPoint3D>& points)
{
    points.reserve(points.size() + 6);
    const ZRPoint3D& lo = b.min;
    const ZRPoint3D& hi = b.max;
    const ZRPoint3D ex(hi.x - lo.x, 0.0, 0.0);
    const ZRPoint3D ey(0.0, hi.y - lo.y, 0.0);
    const ZRPoint3D ez(0.0, 0.0, hi.z - lo.z);
    struct Edge
    {
        ZRPoint3D q0;
        ZRPoint3D e;
    };
    const Edge edges[12] = {
        {ZRPoint3D(lo.x, lo.y, lo.z), ex}, {ZRPoint3D(lo.x, hi.y, lo.z), ex},
        {ZRPoint3D(lo.x, lo.y, hi.z), ex}, {ZRPoint3D(lo.x, hi.y, hi.z), ex},
        {ZRPoint3D(lo.x, lo.y, lo.z), ey}, {ZRPoint3D(hi.x, lo.y, lo.z), ey},
        {ZRPoint3D(lo.x, lo.y, hi.z), ey}, {ZRPoint3D(hi.x, lo.y, hi.z), ey},
        {ZRPoint3D(lo.x, lo.y, lo.z), ez}, {ZRPoint3D(hi.x, lo.y, lo.z), ez},
        {ZRPoint3D(lo.x, hi.y, lo.z), ez}, {ZRPoint3D(hi.x, hi.y, lo.z), ez},
    };
    const ZRPoint3D& n = e.Normal();
    const size_t first = points.size();
    for (const Edge& edge : edges)
    {
        const double ne = n * edge.e;
        if (ne == 0.0)
            continue;
        const double t = -(n * edge.q0 + e.Depth()) / ne;
        if (t >= 0.0 && t <= 1.0)
            points.push_back(edge.q0 + edge.e * t);
    }
    if (points.size() > first)
    {
        // Order the new points round the section, the first staying first.
        const ZRPoint3D p0 = points[first];
        for (size_t i = first + 2; i < points.size(); ++i)
        {
            const ZRPoint3D key = points[i];
            size_t j = i;
            while (j > first + 1 && n * Cross(key - p0, points[j - 1] - p0) < 0.0)
            {
                points[j] = points[j - 1];
                --j;
            }
            points[j] = key;
        }
    }
    return !points.empty();
}

short GMath::Intersect(const ZRLine2D& l, const ZRRect& r, ZRPoint2D& p1, ZRPoint2D& p2,
                       bool segment, double tol)
{
    const double x0 = r.min.x, y0 = r.min.y, x1 = r.max.x, y1 = r.max.y;
    const ZRLine2D bottom(x0, y0, x1, y0);
    const ZRLine2D right(x1, y0, x1, y1);
    const ZRLine2D top(x1, y1, x0, y1);
    const ZRLine2D left(x0, y1, x0, y0);
    const ZRLine2D* order[4] = {&bottom, &top, &right, &left};
    p1.Set(0.0, 0.0);
    p2.Set(0.0, 0.0);
    ZRPoint2D* out[2] = {&p1, &p2};
    short count = 0;
    for (const ZRLine2D* edge : order)
    {
        if (count == 2)
            break;
        ZRPoint2D x;
        if (Cramer(l.start, l.end, edge->start, edge->end, x, tol) && edge->Contain(x, tol) >= 0)
            *out[count++] = x;
    }
    if (count == 2 && p1.IsNear(p2, Tight))
        count = 1;
    if (segment && count == 2)
    {
        if (l.Contain(p1, tol) < 0)
        {
            p1 = p2;
            count = 1;
        }
        if (l.Contain(*out[count - 1], tol) < 0)
            --count;
    }
    return count;
}

bool GMath::Intersect(const ZRPolygon2D& poly, const ZRLine2D& l, ZRPointArray<ZRPoint2D>& points,
                      bool segment, double)
{
    const unsigned short n = poly.QueryNoPnts();
    bool found = false;
    for (unsigned short i = 0; i < n; ++i)
    {
        const ZRLine2D edge(poly[i], poly[(i + 1) % n]);
        const ZRPoint2D ed = edge.end - edge.start;
        if (ed.LengthSqr() <= Tight * Tight)
            continue;
        ZRPoint2D x;
        if (!Cramer(l.start, l.end, edge.start, edge.end, x, Loose))
            continue;
        if (segment && (edge.Contain(x, Tight) < 0 || l.Contain(x, Tight) < 0))
            continue;
        points.AddPoint(x);
        found = true;
    }
    return found;
}

bool GMath::IntersectContain(const ZRPolyLine2D& poly, const ZRLine2D& l,
                             ZRPointArray<ZRPoint2D>& points, double tol, bool segment)
{
    const unsigned short n = poly.QueryNoPnts();
    if (n < 2)
        return false;
    const unsigned short segments = poly.IsClose() ? n : n - 1;
    bool found = false;
    for (unsigned short i = 0; i < segments; ++i)
    {
        const ZRLine2D seg(poly[i], poly[(i + 1) % n]);
        if (seg.LengthSqr() <= 1e-22)
            continue;
        ZRPoint2D c;
        if (!Cramer(l.start, l.end, seg.start, seg.end, c, tol))
            continue;
        if (!seg.IsOnTheLine(c, tol))
            continue;
        if (segment && !l.IsOnTheLine(c, tol))
            continue;
        points.AddPoint(c);
        found = true;
    }
    return found;
}

bool GMath::IntersectPolyLines2D(const ZRPolyLine2D& a, const ZRPolyLine2D& b,
                                 ZRPointArray<ZRPoint2D>& points, double tol)
{
    const unsigned short n = a.QueryNoPnts();
    if (n >= 2)
    {
        const unsigned short segments = a.IsClose() ? n : n - 1;
        for (unsigned short i = 0; i < segments; ++i)
        {
            const ZRLine2D seg(a[i], a[(i + 1) % n]);
            if (seg.LengthSqr() <= 1e-22)
                continue;
            IntersectContain(b, seg, points, tol, true);
        }
    }
    return points.GetSize() > 0;
}

short GMath::Intersect(const ZRLine2D& l, const ZRCircle& c, ZRPoint2D& p1, ZRPoint2D& p2, double)
{
    return LineCircle(l, c.center, c.radius, p1, p2);
}

short GMath::Intersect(const ZRLine2D& l, const ZRArc& a, ZRPoint2D& p1, ZRPoint2D& p2,
                       bool segment, bool onArc, double tol)
{
    const short k = LineCircle(l, a.center, a.radius, p1, p2);
    if (k == 0)
        return 0;
    // On the segment means strictly between its ends: a point at or near an end does not
    // count.
    auto passes = [&](const ZRPoint2D& p)
    {
        if (segment && l.Contain(p, tol) != 0)
            return false;
        return !onArc || a.Contain(p, tol);
    };
    if (k == 1)
        return passes(p1) ? 1 : 0;

    const bool ok1 = passes(p1);
    const bool ok2 = passes(p2);
    if (ok1 && ok2)
    {
        ZRArc aux;
        bool ok = false;
        aux.Set(a.QueryStartPnt(), p2, p1, false, ok, Tight);
        const bool auxCcw = aux.sweep > Tight;
        if (auxCcw != a.Ccw())
            Swap(p1, p2);
        return 2;
    }
    if (ok1)
    {
        p2 = p1;
        return 1;
    }
    if (ok2)
    {
        p1 = p2;
        return 1;
    }
    return 0;
}

short GMath::Intersect(const ZRCircle& c1, const ZRCircle& c2, ZRPoint2D& p1, ZRPoint2D& p2, double)
{
    return CircleCircle(c1.center, c1.radius, c2.center, c2.radius, p1, p2);
}

short GMath::Intersect(const ZRArc& a1, const ZRArc& a2, ZRPoint2D& p1, ZRPoint2D& p2, bool onArcs,
                       double tol)
{
    const short k = CircleCircle(a1.center, a1.radius, a2.center, a2.radius, p1, p2);
    if (!onArcs || k == 0)
        return k;
    auto on = [&](const ZRPoint2D& p) { return a1.Contain(p, tol) && a2.Contain(p, tol); };
    if (k == 1)
        return on(p1) ? 1 : 0;
    const bool ok1 = on(p1);
    const bool ok2 = on(p2);
    if (ok1 && ok2)
        return 2;
    if (ok1)
    {
        p2 = p1;
        return 1;
    }
    if (ok2)
    {
        p1 = p2;
        return 1;
    }
    return 0;
}
