// Sectors: the wedge at a vertex between two arms, and the tests of points and directions
// against it.
#include "ZRSector.h"

#include "GMath.h"
#include "ZRLine3D.h"
#include "ZRPlane.h"

namespace
{
ZRPoint3D Unit(ZRPoint3D v)
{
    v.Unitize();
    return v;
}

short Sign(double v, double t)
{
    return v > t ? 1 : (v < -t ? -1 : 0);
}
} // namespace

ZRPoint3D ZRSector::Normal() const
{
    return GMath::CrossUnit(first - apex, second - apex);
}

short ZRSector::Classify(const ZRPoint3D& direction, double tol) const
{
    const ZRPoint3D n = Normal();
    if (n.LengthSqr() <= tol)
        return 0;
    return Sign(direction * n, tol);
}

short ZRSector::Classify(const ZRPlane& p, double tol) const
{
    return Classify(p.Normal(), tol);
}

short ZRSector::Classify(double tol) const
{
    return Classify(GMath::UnitZ, tol);
}

ZRPoint3D ZRSector::Bisect(bool opposite) const
{
    const ZRPoint3D u = first - apex;
    const ZRPoint3D w = second - apex;
    const double length = (u.Length() + w.Length()) / 2.0;
    ZRPoint3D m = (Unit(u) + Unit(w)) / 2.0 * length;
    if (opposite)
        m = -m;
    return apex + m;
}

ZRPoint3D ZRSector::Bisect(const ZRPoint3D& reference, double tol) const
{
    const ZRPoint3D u = first - apex;
    const ZRPoint3D w = second - apex;
    const ZRPoint3D n = Normal();
    const double length = (u.Length() + w.Length()) / 2.0;
    ZRPoint3D m = (Unit(u) + Unit(w)) / 2.0;
    if (m.Length() < tol)
        m = GMath::CrossUnit(reference, Unit(u));
    else if (reference * n < -tol)
        m = -m;
    return apex + m * length;
}

short ZRSector::Contain(const ZRPoint3D& reference, const ZRPoint3D& point) const
{
    const double t = GMath::Medium;
    const ZRPoint3D u = first - apex;
    const ZRPoint3D w = second - apex;
    const ZRPoint3D v = point - apex;
    if (v.LengthSqr() <= t)
        return -2;
    const ZRPoint3D uh = Unit(u), wh = Unit(w), vh = Unit(v);
    const ZRPoint3D c1 = GMath::Cross(uh, vh);
    const ZRPoint3D c2 = GMath::Cross(vh, wh);
    if (c1.LengthSqr() <= t && v * u > t)
        return 1;
    if (c2.LengthSqr() <= t && v * w > t)
        return 2;
    const ZRPoint3D n = GMath::CrossUnit(u, w);
    if (n.Length() <= t)
    {
        const double uw = w * u;
        if (uw > GMath::Tight)
            return 0;
        if (uw < -GMath::Tight)
            return reference * c1 > t ? 0 : -1;
        return -2;
    }
    const short a = Sign(n * c1, t);
    const short c = Sign(n * c2, t);
    const short g = Sign(reference * n, t);
    if (g == 1)
        return (a == 1 && c == 1) ? 0 : -1;
    if (g == -1)
        return (a == 1 && c == 1) ? -1 : 0;
    return reference * c1 > t ? 0 : -1;
}

short ZRSector::Contain(const ZRPoint3D& point) const
{
    return Contain(GMath::UnitZ, point);
}

short ZRSector::Contain(const ZRPlane& p, const ZRPoint3D& point) const
{
    return Contain(p.Normal(), point);
}

short ZRSector::VectContain(const ZRPoint3D& direction) const
{
    const ZRPoint3D uh = Unit(first - apex);
    const ZRPoint3D wh = Unit(second - apex);
    const ZRPoint3D dh = Unit(direction);
    const ZRPoint3D n = GMath::CrossUnit(uh, wh);
    const ZRPoint3D ud = GMath::Cross(uh, dh);
    const ZRPoint3D dw = GMath::Cross(dh, wh);
    if (ud.Length() <= GMath::Medium)
        return uh * dh > 0.0 ? 1 : 0;
    if (dw.Length() <= GMath::Medium)
        return wh * dh > 0.0 ? 1 : 0;
    return (n * ud > GMath::Medium && n * dw > GMath::Medium) ? 1 : 0;
}

bool ZRSector::Intersect(const ZRSector& other) const
{
    const ZRPoint3D n = Normal();
    const ZRPoint3D m = other.Normal();
    const ZRPoint3D d = GMath::Cross(n, m);
    return Contain(n, d) == 1 && other.Contain(m, d) == 1;
}

bool ZRSector::Intersect(const ZRSector& s1, const ZRPoint3D& normal1, const ZRSector& s2,
                         const ZRPoint3D& normal2)
{
    ZRPoint3D x = s1.apex + GMath::Cross(normal1, normal2);
    if (s1.Contain(s1.Normal(), x) == 0 && s2.Contain(s2.Normal(), x) == 0)
        return true;
    x = s1.apex + GMath::Cross(normal2, normal1);
    return s1.Contain(s1.Normal(), x) == 0 && s2.Contain(s2.Normal(), x) == 0;
}

ZRAngle ZRSector::Angle(const ZRPoint3D&) const
{
    return ZRAngle::Ang(ZRLine3D(apex, first), ZRLine3D(apex, second));
}
