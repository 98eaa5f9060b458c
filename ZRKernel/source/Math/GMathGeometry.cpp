// GMath's small vector functions, directions, polar placement, convex hull and the centring
// and fitting of rectangles.
#include "GMath.h"

#include "CRect.h"
#include "ZRAngle.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "ZRPoint4D.h"
#include "ZRPolygon2D.h"
#include "ZRRect.h"

#include <algorithm>
#include <cmath>

void GMath::Swap(ZRPoint2D& a, ZRPoint2D& b)
{
    std::swap(a, b);
}

void GMath::Swap(ZRPoint3D& a, ZRPoint3D& b)
{
    std::swap(a, b);
}

void GMath::Swap(ZRPoint4D& a, ZRPoint4D& b)
{
    std::swap(a, b);
}

double GMath::Interpolate(double a, double b, double t)
{
    const double d = b - a;
    if (d >= -Tight && d <= Tight)
        return a;
    return a + d * t;
}

ZRPoint2D GMath::Cross(const ZRPoint2D& v)
{
    return ZRPoint2D(v.y, -v.x);
}

ZRPoint2D GMath::CrossUnit(const ZRPoint2D& v)
{
    ZRPoint2D c(v.y, -v.x);
    const double len = c.Length();
    return len > Medium ? c / len : c;
}

ZRPoint3D GMath::Cross(const ZRPoint3D& a, const ZRPoint3D& b)
{
    return ZRPoint3D(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

ZRPoint3D GMath::CrossUnit(const ZRPoint3D& a, const ZRPoint3D& b)
{
    const ZRPoint3D c = Cross(a, b);
    const double len = c.Length();
    return len > Medium ? c / len : c;
}

short GMath::ClockSign(const ZRPoint2D& a, const ZRPoint2D& b)
{
    return Sign(a.x * b.y - a.y * b.x, Tight);
}

double GMath::Determ(const ZRPoint2D& a, const ZRPoint2D& b)
{
    return a.x * b.y - a.y * b.x;
}

double GMath::Determ(const ZRPoint3D& a, const ZRPoint3D& b, const ZRPoint3D& c)
{
    return a * Cross(b, c);
}

double GMath::Atan2pi(double y, double x)
{
    if (std::fabs(y) < Tight)
        return x >= 0.0 ? 0.0 : Pi;
    if (std::fabs(x) < Tight)
        return y > 0.0 ? Halfpi : Threehalvespi;
    if (x >= 0.0 && y >= 0.0)
        return std::atan2(y, x);
    if (x < 0.0 && y >= 0.0)
        return Pi - std::atan2(y, -x);
    if (x < 0.0)
        return Pi + std::atan2(-y, -x);
    return Twopi - std::atan2(-y, x);
}

ZRPoint3D GMath::PolarCoord(const ZRPoint3D& p, double dist, const ZRAngle& a, int plane)
{
    const double c = dist * std::cos(a.Rad());
    const double s = dist * std::sin(a.Rad());
    switch (plane)
    {
    case 0:
        return ZRPoint3D(0.0, p.y + c, p.z + s);
    case 1:
        return ZRPoint3D(p.x + c, 0.0, p.z + s);
    case 2:
        return ZRPoint3D(p.x + c, p.y + s, 0.0);
    default:
        return ZRPoint3D();
    }
}

void GMath::CenterRectOnRect(CRect& r, const CRect& ref, bool horz, bool vert)
{
    if (horz)
    {
        const LONG left = ref.left + Roundl(((ref.right - ref.left) - (r.right - r.left)) / 2.0);
        r.right += left - r.left;
        r.left = left;
    }
    if (vert)
    {
        const LONG top = ref.top + Roundl(((ref.bottom - ref.top) - (r.bottom - r.top)) / 2.0);
        r.bottom += top - r.top;
        r.top = top;
    }
}

bool GMath::FitRectOnRect(CRect& r, const CRect& ref, double scale)
{
    if (ref.bottom == ref.top || r.bottom == r.top)
        return false;
    const double a = static_cast<double>(r.right - r.left) / (r.bottom - r.top);
    r.SetRectEmpty();
    if (static_cast<double>(ref.right - ref.left) / (ref.bottom - ref.top) > a)
    {
        r.bottom = Roundl((ref.bottom - ref.top) * scale);
        r.right = Roundl(r.bottom * a);
    }
    else
    {
        r.right = Roundl((ref.right - ref.left) * scale);
        r.bottom = Roundl(r.right / a);
    }
    CenterRectOnRect(r, ref, true, true);
    return true;
}

void GMath::CenterRectOnRect(ZRRect& r, const ZRRect& ref, bool horz, bool vert)
{
    // The low edge of r lands half the spare room above the low edge of ref, whichever corner
    // holds the low value on each axis.
    if (horz)
    {
        const double dx = std::min(ref.min.x, ref.max.x) +
                          (std::fabs(ref.max.x - ref.min.x) - std::fabs(r.max.x - r.min.x)) / 2.0 -
                          std::min(r.min.x, r.max.x);
        r.min.x += dx;
        r.max.x += dx;
    }
    if (vert)
    {
        const double dy = std::min(ref.min.y, ref.max.y) +
                          (std::fabs(ref.max.y - ref.min.y) - std::fabs(r.max.y - r.min.y)) / 2.0 -
                          std::min(r.min.y, r.max.y);
        r.min.y += dy;
        r.max.y += dy;
    }
}

bool GMath::FitRectOnRect(ZRRect& r, const ZRRect& ref, double scale)
{
    const double refH = std::fabs(ref.max.y - ref.min.y);
    const double rH = std::fabs(r.max.y - r.min.y);
    if (refH < Tight || rH < Tight)
        return false;
    const double a = std::fabs(r.max.x - r.min.x) / rH;
    double w, h;
    if (std::fabs(ref.max.x - ref.min.x) / refH > a)
    {
        h = refH * scale;
        w = h * a;
    }
    else
    {
        w = std::fabs(ref.max.x - ref.min.x) * scale;
        h = w / a;
    }
    r.min.Set(0.0, h);
    r.max.Set(w, 0.0);
    CenterRectOnRect(r, ref, true, true);
    return true;
}

bool GMath::ConvexHull2D(const std::vector<ZRPoint2D>& points, ZRPolygon2D& hull)
{
    const size_t n = points.size();
    if (n < 3)
        return false;
    std::vector<ZRPoint2D> p(points);
    std::sort(p.begin(), p.end(),
              [](const ZRPoint2D& a, const ZRPoint2D& b)
              { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    auto turn = [](const ZRPoint2D& o, const ZRPoint2D& a, const ZRPoint2D& b)
    { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); };
    std::vector<ZRPoint2D> chain;
    chain.reserve(2 * n);
    for (size_t i = 0; i < n; ++i)
    {
        while (chain.size() >= 2 && turn(chain[chain.size() - 2], chain.back(), p[i]) <= 0.0)
            chain.pop_back();
        chain.push_back(p[i]);
    }
    const size_t lower = chain.size();
    for (size_t i = n - 1; i-- > 0;)
    {
        while (chain.size() > lower && turn(chain[chain.size() - 2], chain.back(), p[i]) <= 0.0)
            chain.pop_back();
        chain.push_back(p[i]);
    }
    for (size_t i = 0; i + 1 < chain.size(); ++i)
        hull.Add(chain[i]);

    const unsigned short count = hull.QueryNoPnts();
    if (count == 2)
        return false;
    if (count >= 3)
    {
        const ZRPoint2D a = hull[0];
        const ZRPoint2D d = hull[1] - a;
        const double dd = d.LengthSqr();
        for (unsigned short i = 2; i < count; ++i)
        {
            const ZRPoint2D v = hull[i] - a;
            double distSq;
            if (dd <= Tight)
                distSq = v.LengthSqr();
            else
            {
                const ZRPoint2D foot = d * ((v * d) / dd);
                distSq = (v - foot).LengthSqr();
            }
            if (distSq > 1e-22)
                return true;
        }
        return false;
    }
    return true;
}
