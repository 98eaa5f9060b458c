// The model line segment from a start to an end point.
#include "ZRLine3D.h"

#include "GMath.h"
#include "MathInternal.h"
#include "ZRLine2D.h"
#include "ZRLine4D.h"
#include "ZRModmat.h"
#include "ZRPoint2D.h"

#include <cmath>

ZRLine3D::ZRLine3D(const ZRPoint2D& s, const ZRPoint2D& e) : start(s), end(e) {}

ZRLine3D::ZRLine3D(const ZRLine2D& l) : start(l.start), end(l.end) {}

ZRLine3D::ZRLine3D(const ZRLine2D& l, const ZRModmat& m)
{
    Set(l, m);
}

ZRLine3D::ZRLine3D(const ZRLine4D& l) : start(l.start), end(l.end) {}

ZRLine3D& ZRLine3D::Set()
{
    start.Set();
    end.Set();
    return *this;
}

ZRLine3D& ZRLine3D::Set(const ZRPoint3D& s, const ZRPoint3D& e)
{
    start = s;
    end = e;
    return *this;
}

ZRLine3D& ZRLine3D::Set(const ZRPoint2D& s, const ZRPoint2D& e)
{
    start = s;
    end = e;
    return *this;
}

ZRLine3D& ZRLine3D::Set(const ZRLine2D& l)
{
    return Set(l.start, l.end);
}

ZRLine3D& ZRLine3D::Set(const ZRLine4D& l)
{
    start.Set(l.start);
    end.Set(l.end);
    return *this;
}

ZRLine3D& ZRLine3D::Set(const ZRLine2D& l, const ZRModmat& m)
{
    m.XFormPnt(l.start, start);
    m.XFormPnt(l.end, end);
    return *this;
}

ZRPoint3D ZRLine3D::Mean() const
{
    return (start + end) * 0.5;
}

ZRPoint3D ZRLine3D::UnitVec() const
{
    const ZRPoint3D d = end - start;
    const double len = d.Length();
    return len > GMath::Tight ? d / len : ZRPoint3D();
}

short ZRLine3D::Contain(const ZRPoint3D& p, double tol) const
{
    const ZRPoint3D d = end - start;
    const double f = (p - start) * d;
    const double g = (p - end) * d;
    if (std::fabs(f) < tol)
        return 1;
    if (std::fabs(g) < tol)
        return 2;
    if (f * g < 0.0)
        return 0;
    return f < 0.0 ? -1 : -2;
}

bool ZRLine3D::IsOnTheLine(const ZRPoint3D& p, double tol) const
{
    return std::fabs(Length() - (p.Dist(end) + p.Dist(start))) <= tol;
}

double ZRLine3D::ParametricDistance(const ZRPoint3D& p) const
{
    const double len = Length();
    const double t = p.Dist(start) / len;
    const double r = p.Dist(end) / len;
    return r > 1.0 && t < r ? -t : t;
}

ZRLine3D& ZRLine3D::XForm(const ZRModmat& m)
{
    m.XFormPnt(start, start);
    m.XFormPnt(end, end);
    return *this;
}

void ZRLine3D::ProjectPoint(const ZRPoint3D& p, ZRPoint3D& out) const
{
    DistSqr(p, out, false);
}

ZRPoint3D ZRLine3D::Interpolate(double t) const
{
    const ZRPoint3D d = end - start;
    ZRPoint3D r = start;
    for (short i = 0; i < 3; ++i)
        if (std::fabs(d[i]) > GMath::Tight)
            r[i] += t * d[i];
    return r;
}

void ZRLine3D::QueryTangent(const ZRPoint3D& p, ZRPoint3D& t) const
{
    t = UnitVec();
    if (p.DistSqr(start) < p.DistSqr(end))
        t = -t;
}

void ZRLine3D::Offset(double dist, ZRLine3D& out, const ZRPoint3D& ref) const
{
    const ZRPoint3D n = zr::UnitizedAbove(zr::Cross(end - start, ref), GMath::Medium);
    const ZRPoint3D shift = n * dist;
    out.Set(start + shift, end + shift);
}

double ZRLine3D::DistSqr(const ZRPoint3D& p, bool segment) const
{
    ZRPoint3D foot;
    return DistSqr(p, foot, segment);
}

double ZRLine3D::DistSqr(const ZRPoint3D& p, ZRPoint3D& foot, bool) const
{
    // Always measured to the infinite line.
    const ZRPoint3D d = end - start;
    const double dd = d * d;
    if (dd <= GMath::Tight)
        foot = start;
    else
        foot = start + d * (((p - start) * d) / dd);
    return p.DistSqr(foot);
}

short ZRLine3D::Parallel(const ZRLine3D&, const ZRLine3D&, double)
{
    return 0;
}

short ZRLine3D::Coincident(const ZRLine3D&, const ZRLine3D&, double)
{
    return 0;
}
