// The axis-parallel plan rectangle.
#include "ZRRect.h"

#include "CRect.h"
#include "MathInternal.h"
#include "ZRCube.h"
#include "ZRLine2D.h"
#include "ZRModmat.h"
#include "ZRPoint3D.h"

#include <cmath>
#include <initializer_list>

namespace
{
using zr::Big;
using zr::NearValue;

// Whether the segment crosses the diagonal within both (position codes not negative).
bool CrossesDiagonal(const ZRLine2D& l, const ZRLine2D& diagonal, double tol, bool& parallel)
{
    ZRPoint2D p;
    parallel = !zr::IntersectLines(l, diagonal, p, GMath::Tight);
    return !parallel && l.Contain(p, tol) >= 0 && diagonal.Contain(p, tol) >= 0;
}
} // namespace

ZRRect::ZRRect(const ZRCube& b, const ZRModmat& m)
{
    Set(b, m);
}

ZRRect& ZRRect::Set()
{
    *this = ZRRect();
    return *this;
}

ZRRect& ZRRect::Set(const ZRPoint2D& a, const ZRPoint2D& b)
{
    min = a;
    max = b;
    return *this;
}

ZRRect& ZRRect::Set(const CRect& r)
{
    min = ZRPoint2D(r.left, r.bottom);
    max = ZRPoint2D(r.right, r.top);
    return *this;
}

ZRRect& ZRRect::Set(const ZRCube& b, const ZRModmat& m)
{
    Set();
    ZRPoint3D p[8];
    b.Points(p);
    for (const auto& corner : p)
    {
        ZRPoint2D q;
        m.XFormPnt(corner, q);
        Update(q);
    }
    return Order();
}

ZRRect& ZRRect::Reset()
{
    min.Set();
    max.Set();
    return *this;
}

bool ZRRect::IsSet() const
{
    return !(NearValue(min.x, Big) && NearValue(min.y, Big) && NearValue(max.x, -Big) &&
             NearValue(max.y, -Big));
}

ZRRect& ZRRect::Order()
{
    if (max.x < min.x)
        GMath::Swap(min.x, max.x);
    if (max.y < min.y)
        GMath::Swap(min.y, max.y);
    return *this;
}

double ZRRect::Width() const
{
    return std::fabs(max.x - min.x);
}

double ZRRect::Height() const
{
    return std::fabs(max.y - min.y);
}

double ZRRect::DiagonalLength() const
{
    return std::sqrt(Width() * Width() + Height() * Height());
}

void ZRRect::QueryCenter(ZRPoint2D& c) const
{
    c = Center();
}

void ZRRect::Update(const ZRPoint2D& p)
{
    if (p.x < min.x)
        min.x = p.x;
    if (p.x > max.x)
        max.x = p.x;
    if (p.y < min.y)
        min.y = p.y;
    if (p.y > max.y)
        max.y = p.y;
}

void ZRRect::Update(const ZRLine2D& l)
{
    Update(l.start);
    Update(l.end);
}

void ZRRect::Update(const ZRRect& r)
{
    if (r.min.x > r.max.x || r.min.y > r.max.y)
        return;
    Update(r.min);
    Update(r.max);
}

void ZRRect::Update(const ZRCube& c, const ZRModmat& m)
{
    if (c.min.x > c.max.x || c.min.y > c.max.y || c.min.z > c.max.z)
        return;
    ZRPoint3D p[8];
    c.Points(p);
    for (const auto& corner : p)
    {
        ZRPoint2D q;
        m.XFormPnt(corner, q);
        Update(q);
    }
}

void ZRRect::Points(ZRPoint2D* out) const
{
    out[0].Set(min.x, min.y);
    out[1].Set(max.x, min.y);
    out[2].Set(max.x, max.y);
    out[3].Set(min.x, max.y);
}

void ZRRect::Lines(ZRLine2D* out) const
{
    ZRPoint2D p[4];
    Points(p);
    for (int i = 0; i < 4; ++i)
        out[i].Set(p[i], p[(i + 1) % 4]);
}

ZRPoint2D ZRRect::Center() const
{
    return (min + max) * 0.5;
}

ZRPoint2D ZRRect::TopLeft() const
{
    return ZRPoint2D(min.x, max.y);
}

ZRPoint2D ZRRect::TopCenter() const
{
    return ZRPoint2D(Center().x, max.y);
}

ZRPoint2D ZRRect::TopRight() const
{
    return max;
}

ZRPoint2D ZRRect::LeftCenter() const
{
    return ZRPoint2D(min.x, Center().y);
}

ZRPoint2D ZRRect::RightCenter() const
{
    return ZRPoint2D(max.x, Center().y);
}

ZRPoint2D ZRRect::BottomLeft() const
{
    return min;
}

ZRPoint2D ZRRect::BottomCenter() const
{
    return ZRPoint2D(Center().x, min.y);
}

ZRPoint2D ZRRect::BottomRight() const
{
    return ZRPoint2D(max.x, min.y);
}

ZRRect& ZRRect::ScaleRect(double f)
{
    const ZRPoint2D c = Center();
    min = c + (min - c) * f;
    max = c + (max - c) * f;
    return *this;
}

ZRRect& ZRRect::Offset(const ZRPoint2D& v)
{
    min += v;
    max += v;
    return *this;
}

ZRRect& ZRRect::SetLocation(const ZRPoint2D& p)
{
    return Offset(p - min);
}

ZRRect& ZRRect::Inflate(double d)
{
    return Inflate(d, d);
}

ZRRect& ZRRect::Inflate(double dx, double dy)
{
    min -= ZRPoint2D(dx, dy);
    max += ZRPoint2D(dx, dy);
    return *this;
}

bool ZRRect::IsEqual(const ZRRect& r, double tol) const
{
    return min.IsNear(r.min, tol) && max.IsNear(r.max, tol);
}

CONTAINMENT ZRRect::Contain(const ZRPoint2D& p, double tol) const
{
    const short cx = GMath::Contain(min.x, max.x, p.x, tol);
    const short cy = GMath::Contain(min.y, max.y, p.y, tol);
    if (cx < 0 || cy < 0)
        return -1;
    return cx == 0 && cy == 0 ? 1 : 0;
}

CONTAINMENT ZRRect::Qcontain(const ZRPoint2D& p, double tol) const
{
    if (p.x < min.x - tol || p.y < min.y - tol)
        return -2;
    if (p.x > max.x + tol || p.y > max.y + tol)
        return -1;
    if (min.x + tol < p.x && p.x < max.x - tol && min.y + tol < p.y && p.y < max.y - tol)
        return 1;
    return 0;
}

CONTAINMENT ZRRect::Contain(const ZRRect& r, bool inclusive, double tol) const
{
    if (r.min.x > max.x + tol || r.min.y > max.y + tol || r.max.x < min.x - tol ||
        r.max.y < min.y - tol)
        return -1;
    auto inX = [&](double v) {
        return inclusive ? v >= min.x - tol && v <= max.x + tol
                         : v > min.x + tol && v < max.x - tol;
    };
    auto inY = [&](double v) {
        return inclusive ? v >= min.y - tol && v <= max.y + tol
                         : v > min.y + tol && v < max.y - tol;
    };
    return inX(r.min.x) && inX(r.max.x) && inY(r.min.y) && inY(r.max.y) ? 1 : 0;
}

CONTAINMENT ZRRect::Qcontain(const ZRRect& r, bool inclusive, double tol) const
{
    if (r.max.x < min.x - tol || r.max.y < min.y - tol)
        return -2;
    if (r.min.x > max.x + tol || r.min.y > max.y + tol)
        return -1;
    const double t = inclusive ? -tol : tol;
    if (min.x + t < r.min.x && r.max.x < max.x - t && min.y + t < r.min.y && r.max.y < max.y - t)
        return 1;
    return 0;
}

bool ZRRect::Contain(const ZRRect& r, double tol) const
{
    return Contain(r.min, tol) == 1 && Contain(r.max, tol) == 1;
}

bool ZRRect::Exclude(const ZRRect& r, double tol) const
{
    ZRPoint2D c[4];
    r.Points(c);
    auto allBeyond = [&](bool xAxis)
    {
        const double lo = xAxis ? min.x : min.y;
        const double hi = xAxis ? max.x : max.y;
        short codes[4];
        for (int i = 0; i < 4; ++i)
            codes[i] = GMath::Contain(lo, hi, xAxis ? c[i].x : c[i].y, tol);
        for (short side : {-1, -2})
            if (codes[0] == side && codes[1] == side && codes[2] == side && codes[3] == side)
                return true;
        return false;
    };
    return allBeyond(true) || allBeyond(false);
}

CONTAINMENT ZRRect::Contain(const ZRLine2D& l, bool inclusive, double tol) const
{
    const CONTAINMENT a = Contain(l.start, tol);
    const CONTAINMENT b = Contain(l.end, tol);
    if (inclusive)
    {
        if (a >= 0 && b >= 0)
            return 1;
        if (a == 1 || b == 1)
            return 0;
    }
    else if (a == 1 && b == 1)
        return 1;
    // The two diagonals cut the rectangle into four triangles, one at each edge: a segment
    // that passes through the rectangle crosses at least one of them.
    bool parallel;
    if (CrossesDiagonal(l, ZRLine2D(min.x, min.y, max.x, max.y), tol, parallel))
        return 0;
    if (CrossesDiagonal(l, ZRLine2D(min.x, max.y, max.x, min.y), tol, parallel))
        return 0;
    return -1;
}

CONTAINMENT ZRRect::Qcontain(const ZRLine2D& l, bool inclusive, double tol) const
{
    const ZRPoint2D& s = l.start;
    const ZRPoint2D& e = l.end;
    if ((s.x < min.x - tol && e.x < min.x - tol) || (s.y < min.y - tol && e.y < min.y - tol))
        return -2;
    if ((s.x > max.x + tol && e.x > max.x + tol) || (s.y > max.y + tol && e.y > max.y + tol))
        return -1;
    const double t = inclusive ? -tol : tol;
    auto inside = [&](const ZRPoint2D& p)
    { return min.x + t < p.x && p.x < max.x - t && min.y + t < p.y && p.y < max.y - t; };
    return inside(s) && inside(e) ? 1 : 0;
}

bool ZRRect::TrivialInclude(const ZRLine2D& l, bool inclusive, double tol) const
{
    const CONTAINMENT a = Contain(l.start, tol);
    const CONTAINMENT b = Contain(l.end, tol);
    return inclusive ? a >= 0 && b >= 0 : a == 1 && b == 1;
}

bool ZRRect::TrivialExclude(const ZRLine2D& l, bool inclusive, double tol) const
{
    const short codes[4] = {
        GMath::Contain(min.x, max.x, l.start.x, tol), GMath::Contain(min.y, max.y, l.start.y, tol),
        GMath::Contain(min.x, max.x, l.end.x, tol), GMath::Contain(min.y, max.y, l.end.y, tol)};
    for (short c : codes)
        if (inclusive ? c > 0 : c >= 0)
            return false;
    return true;
}
