// The box containment tests shared by circles and ellipses.
#include "MathInternal.h"

#include "GMath.h"

namespace zr
{
short BoxContain(const ZRPoint2D& p, double rx, double ry, double tol)
{
    const short cx = GMath::Contain(-rx, rx, p.x, tol);
    const short cy = GMath::Contain(-ry, ry, p.y, tol);
    if (cx < 0 || cy < 0)
        return -1;
    return cx == 0 && cy == 0 ? 1 : 0;
}

short BoxQcontain(const ZRPoint2D& p, double rx, double ry, double tol)
{
    if (p.x < -rx - tol || p.y < -ry - tol)
        return -2;
    if (p.x > rx + tol || p.y > ry + tol)
        return -1;
    if (p.x > -rx + tol && p.x < rx - tol && p.y > -ry + tol && p.y < ry - tol)
        return 1;
    return 0;
}

short BoxQcontain(const ZRPoint2D& a, const ZRPoint2D& b, double rx, double ry, bool touching,
                  double tol)
{
    if ((a.x < -rx - tol && b.x < -rx - tol) || (a.y < -ry - tol && b.y < -ry - tol))
        return -2;
    if ((a.x > rx + tol && b.x > rx + tol) || (a.y > ry + tol && b.y > ry + tol))
        return -1;
    const double t = touching ? tol : -tol;
    auto in = [t](double v, double r) { return v > -r - t && v < r + t; };
    if (in(a.x, rx) && in(b.x, rx) && in(a.y, ry) && in(b.y, ry))
        return 1;
    return 0;
}

short BoxContain(const ZRLine2D& seg, double rx, double ry, bool touching, double tol)
{
    const short a = BoxContain(seg.start, rx, ry, tol);
    const short b = BoxContain(seg.end, rx, ry, tol);
    if (touching)
    {
        if (a != -1 && b != -1)
            return 1;
        if (a == 1 || b == 1)
            return 0;
    }
    else if (a == 1 && b == 1)
        return 1;

    // Both ends outside or on the border: the segment meets the box exactly when it crosses
    // one of its diagonals within both.
    const ZRLine2D diagonals[2] = {ZRLine2D(-rx, -ry, rx, ry), ZRLine2D(-rx, ry, rx, -ry)};
    const double ctol = tol >= 0.0 ? tol : 0.0;
    for (const ZRLine2D& diag : diagonals)
    {
        ZRPoint2D x;
        const bool hit = touching ? GMath::Intersect(seg, diag, x, GMath::Tight)
                                  : IntersectLines(seg, diag, x, GMath::Tight);
        if (hit && diag.Contain(x, ctol) >= 0 && seg.Contain(x, ctol) >= 0)
            return 0;
    }
    return -1;
}
} // namespace zr
