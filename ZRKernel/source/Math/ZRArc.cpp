// The plane circular arc: constructions, end points, tangents, tests and tessellation.
#include "ZRArc.h"

#include "GMath.h"
#include "ZRCircle.h"
#include "ZRLine2D.h"
#include "ZRModmat.h"
#include "ZRPoint3D.h"

#include <cmath>

namespace
{
// atan2 of p - c reduced to [0, 2pi); 0 when p lies within 1e-11 of c.
double AngleAbout(const ZRPoint2D& c, const ZRPoint2D& p)
{
    const ZRPoint2D d = p - c;
    if (std::fabs(d.x) <= GMath::Tight && std::fabs(d.y) <= GMath::Tight)
        return 0.0;
    return GMath::Mod(std::atan2(d.y, d.x), GMath::Twopi);
}

// The other way round the circle: the same end points, the sweep's complement.
double Complement(double sweep)
{
    return sweep < 0.0 ? sweep + GMath::Twopi : sweep - GMath::Twopi;
}
} // namespace

ZRArc::ZRArc(double r, double startAngle, double third, const ZRPoint2D& c, bool isSweep)
{
    Set(r, startAngle, third, c, isSweep);
}

ZRArc::ZRArc(const ZRPoint2D& p1, const ZRPoint2D& p2, double bulge) : ZRArc()
{
    Set(p1, p2, bulge);
}

ZRArc::ZRArc(const ZRPoint2D& c, const ZRPoint2D& s, const ZRPoint2D& e, bool ccw)
{
    Set(c, s, e, ccw);
}

ZRArc& ZRArc::Set()
{
    *this = ZRArc();
    return *this;
}

ZRArc& ZRArc::Reset()
{
    radius = 0.0;
    center.Set(0.0, 0.0);
    start = 0.0;
    sweep = 0.0;
    return *this;
}

ZRArc& ZRArc::Set(double r, double startAngle, double third, const ZRPoint2D& c, bool isSweep)
{
    radius = r;
    center = c;
    start = startAngle;
    sweep = isSweep ? third : third - startAngle;
    return *this;
}

ZRArc& ZRArc::Set(const ZRPoint2D& p1, const ZRPoint2D& p2, double bulge)
{
    if (std::fabs(bulge) < GMath::Tight)
        return *this;
    const ZRPoint2D d = p2 - p1;
    const double f = (1.0 - bulge * bulge) / (4.0 * bulge);
    radius = std::sqrt((d.x * d.x + d.y * d.y) * (f * f + 0.25));
    center.Set(p1.x + d.x / 2.0 - d.y * f, p1.y + d.y / 2.0 + d.x * f);
    const double s = AngleAbout(center, p1);
    const double e = AngleAbout(center, p2);
    start = s;
    sweep = e - s;
    if (bulge > 0.0 && sweep < -GMath::Tight)
        sweep += GMath::Twopi;
    else if (bulge < 0.0 && sweep > GMath::Tight)
        sweep -= GMath::Twopi;
    return *this;
}

ZRArc& ZRArc::Set(const ZRPoint2D& c, const ZRPoint2D& s, const ZRPoint2D& e, bool ccw)
{
    center = c;
    radius = s.Dist(c);
    const double sa = AngleAbout(c, s);
    const double ea = AngleAbout(c, e);
    start = sa;
    const double w = GMath::Mod(ccw ? ea - sa : sa - ea, GMath::Twopi);
    sweep = ccw ? w : -w;
    return *this;
}

ZRArc& ZRArc::Set(const ZRPoint2D& a, const ZRPoint2D& b, const ZRPoint2D& c, bool fullCircle,
                  bool& ok, double tol)
{
    // Relative to a: the same circumcentre in exact arithmetic, but the squares and products
    // stay of the arc's size instead of the coordinates', so a small arc far from the origin
    // keeps its radius.
    const ZRPoint2D B = b - a;
    const ZRPoint2D C = c - a;
    const double D = C.x * B.y - C.y * B.x;
    if (std::fabs(D) <= tol)
    {
        Set();
        ok = false;
        return *this;
    }
    const double sb = B.x * B.x + B.y * B.y;
    const double sc = C.x * C.x + C.y * C.y;
    center.x = a.x + (B.y * sc - C.y * sb) / (2.0 * D);
    center.y = a.y + (C.x * sb - B.x * sc) / (2.0 * D);
    radius = 0.5 * std::sqrt(a.DistSqr(b) * b.DistSqr(c) * c.DistSqr(a) / (D * D));
    if (fullCircle)
    {
        start = 0.0;
        sweep = GMath::Twopi;
    }
    else
    {
        ZRAngle s;
        s.VecAng(a - center);
        ZRAngle e;
        e.VecAng(b - center);
        start = s;
        sweep = GMath::Mod(e.Rad() - s.Rad(), GMath::Twopi);
        // a, b, c turning counter-clockwise: the way from a through c to b runs clockwise.
        if ((b.x - a.x) * (c.y - b.y) - (c.x - b.x) * (b.y - a.y) > tol)
            sweep -= GMath::Twopi;
    }
    ok = true;
    return *this;
}

bool ZRArc::SetTangent(const ZRPoint2D& a, const ZRPoint2D& b, const ZRPoint2D& t)
{
    const double g = (b.x - a.x) * t.y - (b.y - a.y) * t.x;
    if (std::fabs(g) <= GMath::Tight)
        return false;
    radius = (a.DistSqr(b) / 2.0) / std::fabs(g);
    const ZRPoint2D side(t.y, -t.x);
    center = g > GMath::Tight ? a + side * radius : a - side * radius;
    const double s = AngleAbout(center, a);
    const double e = AngleAbout(center, b);
    start = s;
    sweep = GMath::Mod(e - s, GMath::Twopi);
    ZRPoint2D u = a - center;
    u.Unitize();
    if (t.y * u.x - t.x * u.y < -GMath::Tight)
        sweep = Complement(sweep);
    return true;
}

bool ZRArc::SetTangent(const ZRLine2D& l, const ZRArc& a, double r)
{
    const ZRPoint2D n = l.Normal();
    ZRLine2D lines[2];
    lines[0].Set(l.start - n * r, l.end - n * r);
    lines[1].Set(l.start + n * r, l.end + n * r);
    ZRArc outer = a;
    outer.radius = a.radius + r;
    ZRArc inner = a;
    inner.radius = a.radius - r;

    ZRPoint2D c;
    bool found = false;
    bool fromMinus = false;
    bool fromOuter = false;
    for (int li = 0; li < 2 && !found; ++li)
    {
        for (int ai = 0; ai < 2 && !found; ++ai)
        {
            const ZRArc& off = ai == 0 ? outer : inner;
            if (ai == 1 && !(inner.radius > 0.0))
                continue;
            ZRPoint2D p1, p2;
            const short k = GMath::Intersect(lines[li], off, p1, p2, true, true, GMath::Tight);
            if (k == 2)
                return false;
            if (k == 1)
            {
                found = true;
                c = p1;
                fromMinus = li == 0;
                fromOuter = ai == 0;
            }
        }
    }
    if (!found)
        return false;

    radius = r;
    center = c;
    const double s = ZRAngle().GetAng(fromMinus ? n : -n).Rad();
    const double e = ZRAngle().GetAng(fromOuter ? a.center - c : c - a.center).Rad();
    start = s;
    sweep = e - s;
    ZRPoint2D t = Tangent(QueryStartPnt());
    t.Unitize();
    if (ZRPoint2D::Parallel(t, l.UnitVec(), GMath::Tight) == 1)
        sweep = Complement(sweep);
    return true;
}

bool ZRArc::SetTangent(const ZRArc& a1, const ZRArc& a2, double r)
{
    struct Try
    {
        bool outer1;
        bool outer2;
    };
    Try tries[4];
    int count = 0;
    tries[count++] = {true, true};
    if (a2.radius - r > 0.0)
        tries[count++] = {true, false};
    if (a1.radius - r > 0.0)
    {
        tries[count++] = {false, true};
        if (a2.radius - r > 0.0)
            tries[count++] = {false, false};
    }

    ZRPoint2D c;
    bool found = false;
    Try used{true, true};
    for (int i = 0; i < count && !found; ++i)
    {
        ZRArc o1 = a1;
        o1.radius = tries[i].outer1 ? a1.radius + r : a1.radius - r;
        ZRArc o2 = a2;
        o2.radius = tries[i].outer2 ? a2.radius + r : a2.radius - r;
        ZRPoint2D p1, p2;
        const short k = GMath::Intersect(o1, o2, p1, p2, true, 1.0);
        if (k == 2)
            return false;
        if (k == 1)
        {
            found = true;
            c = p1;
            used = tries[i];
        }
    }
    if (!found)
        return false;

    radius = r;
    center = c;
    const double s = ZRAngle().GetAng(used.outer1 ? a1.center - c : c - a1.center).Rad();
    const double e = ZRAngle().GetAng(used.outer2 ? a2.center - c : c - a2.center).Rad();
    start = s;
    sweep = e - s;
    const ZRPoint2D sp = QueryStartPnt();
    ZRPoint2D t = Tangent(sp);
    t.Unitize();
    ZRPoint2D along = ZRPoint2D(sp.y - a1.center.y, a1.center.x - sp.x) / a1.radius;
    along.Unitize();
    if (ZRPoint2D::Parallel(t, along, GMath::Tight) == 1)
        sweep = Complement(sweep);
    return true;
}

ZRPoint2D ZRArc::QueryStartPnt() const
{
    return ZRPoint2D(center.x + radius * std::cos(start.Rad()),
                     center.y + radius * std::sin(start.Rad()));
}

ZRPoint2D ZRArc::QueryEndPnt() const
{
    const double e = start.Rad() + sweep;
    return ZRPoint2D(center.x + radius * std::cos(e), center.y + radius * std::sin(e));
}

ZRPoint2D ZRArc::MiddlePoint() const
{
    const double m = start.Rad() + sweep / 2.0;
    return ZRPoint2D(center.x + radius * std::cos(m), center.y + radius * std::sin(m));
}

bool ZRArc::Ccw() const
{
    return sweep > GMath::Tight;
}

double ZRArc::QueryLength() const
{
    return std::fabs(sweep * radius);
}

double ZRArc::QueryBulge() const
{
    const double q = std::fabs(sweep) / 4.0;
    const double m = GMath::Mod(q, GMath::Pi);
    const double b =
        std::fabs(m - GMath::Halfpi) <= GMath::Angcompare ? GMath::Infinity : std::tan(q);
    return sweep < 0.0 ? -b : b;
}

void ZRArc::Reverse()
{
    sweep = Complement(sweep);
}

ZRAngle ZRArc::GetTangent(ZRPoint2D& p) const
{
    ZRAngle a;
    a.GetAng(p.y - center.y, -(p.x - center.x));
    return a;
}

ZRPoint2D ZRArc::Tangent(const ZRPoint2D& p) const
{
    ZRPoint2D t((p.y - center.y) / radius, (center.x - p.x) / radius);
    const double ds = p.DistSqr(QueryStartPnt());
    const double de = p.DistSqr(QueryEndPnt());
    if (Ccw() ? ds > de : de > ds)
        t = -t;
    return t;
}

bool ZRArc::Contain(ZRAngle angle, double) const
{
    double th = angle.Rad();
    double s = start.Rad();
    const double w = sweep;
    if (th > s && w < 0.0)
        s += GMath::Twopi;
    if (s < GMath::Twopi && s + w > GMath::Twopi && th < s + w - GMath::Twopi)
        th += GMath::Twopi;
    const double e = s + w;
    if (e > s)
    {
        const bool inside = s <= th && th <= e;
        return w > GMath::Tight ? inside : !inside;
    }
    const bool inside = e <= th && th <= s;
    return w > GMath::Tight ? !inside : inside;
}

bool ZRArc::Contain(const ZRPoint2D& p, double tol) const
{
    ZRAngle a;
    a.GetAng(p.x - center.x, p.y - center.y);
    return Contain(a, tol);
}

bool ZRArc::InterpolatePosition(ZRPoint3D& p, double s) const
{
    if (s < 0.0 || s > std::fabs(radius * sweep))
        return false;
    double a = s / radius;
    if (!Ccw())
        a = -a;
    p.x = center.x + radius * std::cos(start.Rad() + a);
    p.y = center.y + radius * std::sin(start.Rad() + a);
    return true;
}

void ZRArc::Tessellate(int n, ZRPoint2D* out) const
{
    for (int i = 0; i < n; ++i)
    {
        const double a = start.Rad() + sweep * i / n;
        out[i].Set(center.x + radius * std::cos(a), center.y + radius * std::sin(a));
    }
    out[n] = QueryEndPnt();
}

void ZRArc::Tessellate(int n, ZRPoint3D* out, const ZRModmat* m) const
{
    // The points follow the arc in its own direction, as the plan form does.
    for (int i = 0; i <= n; ++i)
    {
        const ZRPoint2D p =
            i < n ? ZRPoint2D(center.x + radius * std::cos(start.Rad() + sweep * i / n),
                              center.y + radius * std::sin(start.Rad() + sweep * i / n))
                  : QueryEndPnt();
        out[i].Set(p.x, p.y, 0.0);
        if (m)
            out[i].XForm(*m);
    }
}

int ZRArc::TesellateExtrema(int n, ZRPoint2D* out) const
{
    const double w = std::fabs(sweep);
    long N = w > 0.0 ? static_cast<long>(std::floor(n * GMath::Twopi / w)) : 0;
    N -= N % 4;
    if (N <= 0)
        N = 1;
    const double c = GMath::Twopi / N;
    const double s = start.Rad();
    const double e = s + sweep;
    int count = 0;
    out[count++] = QueryStartPnt();
    const bool ccw = sweep > 0.0;
    // Rounded down, not towards zero: a clockwise arc through angle 0 ends below 0, and its
    // grid indices there are negative.
    const long i = static_cast<long>(std::floor(s / c)) + (ccw ? 1 : 0);
    const long k = static_cast<long>(std::floor(e / c)) + (ccw ? 0 : 1);
    auto grid = [&](long j)
    {
        const double a = j * c;
        return ZRPoint2D(center.x + radius * std::cos(a), center.y + radius * std::sin(a));
    };
    if (ccw && k - i >= 1)
        for (long j = i; j <= k; ++j)
            out[count++] = grid(j);
    else if (!ccw && i - k >= 1)
        for (long j = i; j >= k; --j)
            out[count++] = grid(j);
    out[count++] = QueryEndPnt();
    return count;
}
