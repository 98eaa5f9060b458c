// The axis-aligned ellipse or elliptic arc about the origin, with tessellation and
// bounding-rectangle containment tests.
#include "ZREllipse.h"

#include "MathInternal.h"
#include "ZRLine2D.h"
#include "ZRModmat.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "ZRRect.h"

#include <cmath>

ZREllipse::ZREllipse()
    : rx(1.7976931348623157e308), ry(1.7976931348623157e308), start(0.0), end(GMath::Twopi)
{
}

ZREllipse& ZREllipse::Set()
{
    *this = ZREllipse();
    return *this;
}

ZREllipse& ZREllipse::Reset()
{
    rx = ry = 0.0;
    start = 0.0;
    end = GMath::Twopi;
    return *this;
}

ZREllipse& ZREllipse::set(double a, double b, double s, double e)
{
    rx = a;
    ry = b;
    start = s;
    end = e;
    return *this;
}

ZREllipse& ZREllipse::ScaleEllipse(double s)
{
    rx *= s;
    ry *= s;
    return *this;
}

void ZREllipse::Tesellate(int n, ZRPoint3D* out, const ZRModmat* m)
{
    if (start < 0.0)
        start += GMath::Twopi;
    if (end < 0.0)
        end += GMath::Twopi;
    if (end < start)
        end += GMath::Twopi;
    for (int j = 0; j < 2 * n; ++j)
    {
        const double a = start + (end - start) * j / (2 * n);
        out[j].Set(rx * std::cos(a), ry * std::sin(a), 0.0);
    }
    out[2 * n].Set(rx * std::cos(end), ry * std::sin(end), 0.0);
    if (m)
        for (int j = 0; j <= 2 * n; ++j)
            out[j].XForm(*m);
}

void ZREllipse::Tesellate(int n, ZRPoint2D* out) const
{
    for (int i = 0; i < 2 * n; ++i)
    {
        const double a = i * GMath::Pi / n;
        out[i].Set(rx * std::cos(a), ry * std::sin(a));
    }
    out[2 * n].Set(rx * std::cos(GMath::Twopi), ry * std::sin(GMath::Twopi));
}

CONTAINMENT ZREllipse::Contain(const ZRPoint2D& p, double tol) const
{
    return zr::BoxContain(p, rx, ry, tol);
}

CONTAINMENT ZREllipse::Qcontain(const ZRPoint2D& p, double tol) const
{
    return zr::BoxQcontain(p, rx, ry, tol);
}

CONTAINMENT ZREllipse::Contain(const ZRLine2D& l, bool touching, double tol) const
{
    return zr::BoxContain(l, rx, ry, touching, tol);
}

CONTAINMENT ZREllipse::Qcontain(const ZRLine2D& l, bool touching, double tol) const
{
    return zr::BoxQcontain(l.start, l.end, rx, ry, touching, tol);
}

CONTAINMENT ZREllipse::Contain(const ZRRect& r, bool touching, double tol) const
{
    const double lo[2] = {-rx, -ry};
    const double hi[2] = {rx, ry};
    const double mn[2] = {r.min.x, r.min.y};
    const double mx[2] = {r.max.x, r.max.y};
    for (int i = 0; i < 2; ++i)
        if (GMath::Contain(lo[i], hi[i], mn[i], tol) == -2 ||
            GMath::Contain(lo[i], hi[i], mx[i], tol) == -1)
            return -1;
    for (int i = 0; i < 2; ++i)
    {
        if (touching ? (mn[i] < lo[i] - tol || mx[i] > hi[i] + tol)
                     : (GMath::Contain(lo[i], hi[i], mn[i], tol) != 0 ||
                        GMath::Contain(lo[i], hi[i], mx[i], tol) != 0))
            return 0;
    }
    return 1;
}

CONTAINMENT ZREllipse::Qcontain(const ZRRect& r, bool touching, double tol) const
{
    if (r.max.x < -rx - tol || r.max.y < -ry - tol)
        return -2;
    if (r.min.x > rx + tol || r.min.y > ry + tol)
        return -1;
    const double t = touching ? tol : -tol;
    if (-rx - t < r.min.x && r.max.x < rx + t && -ry - t < r.min.y && r.max.y < ry + t)
        return 1;
    return 0;
}

bool ZREllipse::TrivialExclude(const ZRLine2D& l, bool touching, double tol) const
{
    const short f[4] = {
        GMath::Contain(-rx, rx, l.start.x, tol), GMath::Contain(-ry, ry, l.start.y, tol),
        GMath::Contain(-rx, rx, l.end.x, tol), GMath::Contain(-ry, ry, l.end.y, tol)};
    for (short v : f)
        if (touching ? v > 0 : v >= 0)
            return false;
    return true;
}

bool ZREllipse::TrivialInclude(const ZRLine2D& l, bool touching, double tol) const
{
    const CONTAINMENT a = Contain(l.start, tol);
    const CONTAINMENT b = Contain(l.end, tol);
    return touching ? (a != -1 && b != -1) : (a == 1 && b == 1);
}

bool ZREllipse::Contain(const ZRRect& r, double tol) const
{
    return Contain(r.min, tol) == 1 && Contain(r.max, tol) == 1;
}

bool ZREllipse::Exclude(const ZRRect& r, double tol) const
{
    const double xs[2] = {r.min.x, r.max.x};
    const double ys[2] = {r.min.y, r.max.y};
    return (xs[0] < -rx - tol && xs[1] < -rx - tol) || (xs[0] > rx + tol && xs[1] > rx + tol) ||
           (ys[0] < -ry - tol && ys[1] < -ry - tol) || (ys[0] > ry + tol && ys[1] > ry + tol);
}
