// The plane circle value with its bounding-square containment tests and tessellation.
#include "ZRCircle.h"

#include "MathInternal.h"
#include "ZRLine2D.h"
#include "ZRModmat.h"
#include "ZRPoint3D.h"
#include "ZRRect.h"

#include <cmath>

ZRCircle& ZRCircle::Set()
{
    radius = 1.7976931348623157e308;
    center.Set(0.0, 0.0);
    return *this;
}

ZRCircle& ZRCircle::SetCenter(const ZRPoint2D& c)
{
    center = c;
    return *this;
}

ZRCircle& ZRCircle::ScaleCircle(double f)
{
    radius *= f;
    return *this;
}

bool ZRCircle::FlagExclude(short flags[4])
{
    return IsAllFlags(flags, 4, -1) || IsAllFlags(flags, 4, -2);
}

bool ZRCircle::IsAllFlags(short* flags, unsigned short count, short value)
{
    for (unsigned short i = 0; i < count; ++i)
        if (flags[i] != value)
            return false;
    return true;
}

CONTAINMENT ZRCircle::Contain(const ZRPoint2D& p, double tol) const
{
    return zr::BoxContain(p - center, radius, radius, tol);
}

CONTAINMENT ZRCircle::Qcontain(const ZRPoint2D& p, double tol) const
{
    return zr::BoxQcontain(p - center, radius, radius, tol);
}

CONTAINMENT ZRCircle::Contain(const ZRLine2D& l, bool touching, double tol) const
{
    return zr::BoxContain(ZRLine2D(l.start - center, l.end - center), radius, radius, touching,
                          tol);
}

CONTAINMENT ZRCircle::Qcontain(const ZRLine2D& l, bool touching, double tol) const
{
    return zr::BoxQcontain(l.start - center, l.end - center, radius, radius, touching, tol);
}

CONTAINMENT ZRCircle::Contain(const ZRRect& rect, bool touching, double tol) const
{
    const ZRPoint2D mn = rect.min - center;
    const ZRPoint2D mx = rect.max - center;
    const double r = radius;
    short c[4] = {GMath::Contain(-r, r, mn.x, tol), GMath::Contain(-r, r, mn.y, tol),
                  GMath::Contain(-r, r, mx.x, tol), GMath::Contain(-r, r, mx.y, tol)};
    if (mn.x > r + tol || c[1] == -2 || c[2] == -1 || c[3] == -1)
        return -1;
    if (mn.x < -r - tol)
        c[0] = -1;
    bool all = true;
    for (short v : c)
        all = all && (touching ? v >= 0 : v == 0);
    return all ? 1 : 0;
}

CONTAINMENT ZRCircle::Qcontain(const ZRRect& rect, bool touching, double tol) const
{
    const ZRPoint2D mn = rect.min - center;
    const ZRPoint2D mx = rect.max - center;
    const double r = radius;
    if (mx.x < -r - tol || mx.y < -r - tol)
        return -2;
    if (mn.x > r + tol || mn.y > r + tol)
        return -1;
    if (touching)
    {
        if (mn.x > -r - tol && mn.y > -r - tol && mx.x < r + tol && mx.y < r + tol)
            return 1;
    }
    else if (mn.x > -r + tol && mn.y > -r + tol && mx.x < r - tol && mx.y < r - tol)
        return 1;
    return 0;
}

bool ZRCircle::Contain(const ZRRect& rect, double tol) const
{
    return Contain(rect.min, tol) == 1 && Contain(rect.max, tol) == 1;
}

bool ZRCircle::Exclude(const ZRRect& rect, double tol) const
{
    const double r = radius;
    const ZRPoint2D mn = rect.min - center;
    const ZRPoint2D mx = rect.max - center;
    short fx[4] = {GMath::Contain(-r, r, mn.x, tol), GMath::Contain(-r, r, mx.x, tol),
                   GMath::Contain(-r, r, mx.x, tol), GMath::Contain(-r, r, mn.x, tol)};
    if (FlagExclude(fx))
        return true;
    short fy[4] = {GMath::Contain(-r, r, mn.y, tol), GMath::Contain(-r, r, mn.y, tol),
                   GMath::Contain(-r, r, mx.y, tol), GMath::Contain(-r, r, mx.y, tol)};
    return FlagExclude(fy);
}

bool ZRCircle::TrivialExclude(const ZRLine2D& l, bool touching, double tol) const
{
    const double r = radius;
    const ZRPoint2D a = l.start - center;
    const ZRPoint2D b = l.end - center;
    const short f[4] = {GMath::Contain(-r, r, a.x, tol), GMath::Contain(-r, r, a.y, tol),
                        GMath::Contain(-r, r, b.x, tol), GMath::Contain(-r, r, b.y, tol)};
    for (short v : f)
    {
        if (touching ? v > 0 : v >= 0)
            return false;
    }
    return true;
}

bool ZRCircle::TrivialInclude(const ZRLine2D& l, bool touching, double tol) const
{
    const CONTAINMENT a = Contain(l.start, tol);
    const CONTAINMENT b = Contain(l.end, tol);
    return touching ? (a != -1 && b != -1) : (a == 1 && b == 1);
}

void ZRCircle::Tessellate(int n, ZRPoint2D* out) const
{
    for (int i = 0; i < 2 * n; ++i)
    {
        const double a = i * GMath::Pi / n;
        out[i].Set(center.x + radius * std::cos(a), center.y + radius * std::sin(a));
    }
    out[2 * n].Set(center.x + radius * std::cos(GMath::Twopi),
                   center.y + radius * std::sin(GMath::Twopi));
}

void ZRCircle::Tessellate(int n, ZRPoint3D* out, const ZRModmat* m) const
{
    for (int i = 0; i <= 2 * n; ++i)
    {
        const double a = i < 2 * n ? i * GMath::Pi / n : GMath::Twopi;
        out[i].Set(center.x + radius * std::cos(a), center.y + radius * std::sin(a), 0.0);
        if (m)
            out[i].XForm(*m);
    }
}
