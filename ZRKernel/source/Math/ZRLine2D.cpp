// The plan line segment from a start to an end point.
#include "ZRLine2D.h"

#include "GMath.h"
#include "MathInternal.h"
#include "ZRAngle.h"
#include "ZRLine3D.h"
#include "ZRLine4D.h"
#include "ZRModmat.h"
#include "ZRModmat2D.h"
#include "ZRPoint3D.h"

#include <cmath>

ZRLine2D::ZRLine2D(const ZRPoint2D& s, double length, const ZRAngle& a)
{
    Set(s, length, a);
}

ZRLine2D::ZRLine2D(const ZRPoint3D& s, const ZRPoint3D& e, unsigned short axis)
{
    start.Set(s, axis);
    end.Set(e, axis);
}

ZRLine2D::ZRLine2D(const ZRLine3D& l) : start(l.start.x, l.start.y), end(l.end.x, l.end.y) {}

ZRLine2D::ZRLine2D(const ZRLine4D& l) : start(l.start.x, l.start.y), end(l.end.x, l.end.y) {}

ZRLine2D& ZRLine2D::Set()
{
    start.Set();
    end.Set();
    return *this;
}

ZRLine2D& ZRLine2D::Set(const ZRPoint2D& s, const ZRPoint2D& e)
{
    start = s;
    end = e;
    return *this;
}

ZRLine2D& ZRLine2D::Set(const ZRPoint2D& s, double length, const ZRAngle& a)
{
    start = s;
    end = s + ZRPoint2D(length * a.Cos(), length * a.Sin());
    return *this;
}

ZRLine2D& ZRLine2D::Set(const ZRLine3D& l)
{
    start.Set(l.start.x, l.start.y);
    end.Set(l.end.x, l.end.y);
    return *this;
}

ZRLine2D& ZRLine2D::Set(const ZRLine4D& l)
{
    start.Set(l.start.x, l.start.y);
    end.Set(l.end.x, l.end.y);
    return *this;
}

ZRPoint2D ZRLine2D::UnitVec() const
{
    const ZRPoint2D d = end - start;
    const double len = d.Length();
    return len > GMath::Medium ? d / len : ZRPoint2D();
}

ZRPoint2D ZRLine2D::Normal() const
{
    const ZRPoint2D u = UnitVec();
    return ZRPoint2D(u.y, -u.x);
}

ZRPoint2D ZRLine2D::Mean() const
{
    return (start + end) * 0.5;
}

short ZRLine2D::Contain(const ZRPoint2D& p, double tol) const
{
    const bool alongX = std::fabs(start.x - end.x) > std::fabs(start.y - end.y);
    const double s = alongX ? start.x : start.y;
    const double e = alongX ? end.x : end.y;
    const double v = alongX ? p.x : p.y;
    const double lo = s < e ? s : e;
    const double hi = s < e ? e : s;
    if (v > lo + tol && v < hi - tol)
        return 0;
    if (v > s - tol && v < s + tol)
        return 1;
    if (v > e - tol && v < e + tol)
        return 2;
    if ((v < s - tol && s - tol < e + tol) || (v > s + tol && s + tol > e - tol))
        return -1;
    return -2;
}

bool ZRLine2D::IsOnTheLine(const ZRPoint2D& p, double tol) const
{
    return std::fabs(Length() - (p.Dist(end) + p.Dist(start))) <= tol;
}

double ZRLine2D::ParametricDistance(const ZRPoint2D& p) const
{
    const double len = Length();
    const double t = p.Dist(start) / len;
    const double r = p.Dist(end) / len;
    return r > 1.0 && t < r ? -t : t;
}

short ZRLine2D::ClockSign(const ZRPoint2D& p) const
{
    const double c = (p.y - start.y) * (end.x - start.x) - (end.y - start.y) * (p.x - start.x);
    return GMath::Sign(c, GMath::Tight);
}

short ZRLine2D::SameSide(const ZRPoint2D& p, const ZRPoint2D& q) const
{
    return static_cast<short>(ClockSign(p) * ClockSign(q));
}

ZRLine2D& ZRLine2D::XForm(const ZRModmat2D& m)
{
    m.XFormPnt(start, start);
    m.XFormPnt(end, end);
    return *this;
}

ZRLine2D& ZRLine2D::XForm(const ZRModmat& m)
{
    m.XFormPnt(start, start);
    m.XFormPnt(end, end);
    return *this;
}

void ZRLine2D::ProjectPoint(const ZRPoint2D& p, ZRPoint2D& out) const
{
    const ZRPoint2D d = end - start;
    const double dd = d * d;
    if (dd <= GMath::Tight)
    {
        out = start;
        return;
    }
    out = start + d * (((p - start) * d) / dd);
}

ZRPoint2D ZRLine2D::Interpolate(double t) const
{
    const ZRPoint2D d = end - start;
    ZRPoint2D r = start;
    if (std::fabs(d.x) > GMath::Tight)
        r.x += t * d.x;
    if (std::fabs(d.y) > GMath::Tight)
        r.y += t * d.y;
    return r;
}

void ZRLine2D::QueryCoef(double& a, double& b, double& c) const
{
    a = end.y - start.y;
    b = start.x - end.x;
    c = (end.x - start.x) * start.y + (start.y - end.y) * start.x;
}

void ZRLine2D::Offset(double dist, ZRLine2D& out) const
{
    // A short line moves along its unnormalised normal.
    const ZRPoint2D d = end - start;
    ZRPoint2D n(d.y, -d.x);
    n.Unitize();
    const ZRPoint2D shift = n * dist;
    out.Set(start + shift, end + shift);
}

void ZRLine2D::Offset(const ZRPoint2D& p, ZRLine2D& out) const
{
    Offset(Dist(p, false), out);
}

namespace
{
// The nearest point of the line (segment: clamped to the ends) and whether it is the interior
// perpendicular foot. A null line gives its start.
ZRPoint2D Nearest(const ZRLine2D& l, const ZRPoint2D& p, bool segment, bool& interior)
{
    interior = false;
    const ZRPoint2D d = l.end - l.start;
    const double dd = d * d;
    if (dd <= GMath::Tight)
        return l.start;
    const double t = (p - l.start) * d;
    if (segment && t <= 0.0)
        return l.start;
    if (segment && t >= dd)
        return l.end;
    interior = true;
    return l.start + d * (t / dd);
}
} // namespace

double ZRLine2D::Dist(const ZRPoint2D& p, bool segment) const
{
    bool interior;
    const double dist = p.Dist(Nearest(*this, p, segment, interior));
    const double side = (end.y - start.y) * (p.x - start.x) - (end.x - start.x) * (p.y - start.y);
    return side < 0.0 ? -dist : dist;
}

double ZRLine2D::DistSqr(const ZRPoint2D& p, bool segment) const
{
    bool interior;
    return p.DistSqr(Nearest(*this, p, segment, interior));
}

double ZRLine2D::DistSqr(const ZRPoint2D& p, ZRPoint2D& foot, bool segment) const
{
    bool interior;
    const ZRPoint2D q = Nearest(*this, p, segment, interior);
    if (interior)
        foot = q;
    return p.DistSqr(q);
}

void ZRLine2D::QueryTangent(const ZRPoint2D& p, ZRPoint2D& t) const
{
    t = UnitVec();
    if (p.DistSqr(start) < p.DistSqr(end))
        t = -t;
}

void ZRLine2D::Translate(const ZRPoint2D& v)
{
    start += v;
    end += v;
}

short ZRLine2D::Parallel(const ZRLine2D& a, const ZRLine2D& b, double)
{
    return ZRPoint2D::Parallel(a.end - a.start, b.end - b.start, GMath::Tight);
}

short ZRLine2D::Coincident(const ZRLine2D& a, const ZRLine2D& b, double tol)
{
    const short par = Parallel(a, b, tol);
    if (par == 0)
        return 0;
    const double dist = b.Dist(a.start, false);
    return dist >= -tol && dist <= tol ? par : 0;
}
