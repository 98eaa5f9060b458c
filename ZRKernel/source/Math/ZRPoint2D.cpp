// The plan point and vector value.
#include "ZRPoint2D.h"

#include "GMath.h"
#include "MathInternal.h"
#include "ZRAngle.h"
#include "ZRLine2D.h"
#include "ZRModmat.h"
#include "ZRModmat2D.h"
#include "ZRPoint3D.h"
#include "ZRPoint4D.h"
#include "ZRRandom.h"

#include <cmath>

using zr::WithinBand;

ZRPoint2D::ZRPoint2D(const ZRPoint3D& p) : x(p.x), y(p.y) {}

ZRPoint2D::ZRPoint2D(const ZRPoint4D& p) : x(p.x), y(p.y) {}

ZRPoint2D::ZRPoint2D(double r, const ZRAngle& a) : x(r * a.Cos()), y(r * a.Sin()) {}

ZRPoint2D::ZRPoint2D(const ZRPoint3D& p, unsigned short axis) : x(0.0), y(0.0)
{
    Set(p, axis);
}

ZRPoint2D& ZRPoint2D::Set(const double* p)
{
    return Set(p[0], p[1]);
}

ZRPoint2D& ZRPoint2D::Set(const ZRPoint2D& p)
{
    return Set(p.x, p.y);
}

ZRPoint2D& ZRPoint2D::Set(const ZRPoint3D& p)
{
    return Set(p.x, p.y);
}

ZRPoint2D& ZRPoint2D::Set(const ZRPoint4D& p)
{
    return Set(p.x, p.y);
}

ZRPoint2D& ZRPoint2D::Set(double r, const ZRAngle& a)
{
    return Set(r * a.Cos(), r * a.Sin());
}

ZRPoint2D& ZRPoint2D::Set(const ZRPoint3D& p, unsigned short axis)
{
    // The two remaining coordinates in cyclic order.
    switch (axis)
    {
    case 0:
        return Set(p.y, p.z);
    case 1:
        return Set(p.z, p.x);
    case 2:
        return Set(p.x, p.y);
    default:
        return *this;
    }
}

bool ZRPoint2D::operator==(const ZRPoint2D& p) const
{
    return WithinBand(x - p.x, GMath::Tight) && WithinBand(y - p.y, GMath::Tight);
}

bool ZRPoint2D::IsNear(const ZRPoint2D& p, double tol) const
{
    return WithinBand(x - p.x, tol) && WithinBand(y - p.y, tol);
}

bool ZRPoint2D::Contain(const ZRPoint2D& p, double tol) const
{
    return DistSqr(p) <= tol * tol;
}

bool ZRPoint2D::IsNull(double tol) const
{
    return std::fabs(x) <= tol && std::fabs(y) <= tol;
}

double ZRPoint2D::Dist(const ZRPoint2D& p) const
{
    return std::sqrt(DistSqr(p));
}

double ZRPoint2D::DistSqr(const ZRPoint2D& p) const
{
    const double dx = x - p.x;
    const double dy = y - p.y;
    return dx * dx + dy * dy;
}

ZRPoint2D& ZRPoint2D::Mean(const ZRPoint2D& a, const ZRPoint2D& b)
{
    return Set((a.x + b.x) * 0.5, (a.y + b.y) * 0.5);
}

void ZRPoint2D::QueryPolar(double* r, ZRAngle& a) const
{
    *r = Length();
    a.GetAng(x, y);
}

bool ZRPoint2D::Unitize()
{
    const double len = Length();
    if (len <= GMath::Medium)
        return false;
    x /= len;
    y /= len;
    return true;
}

ZRPoint2D ZRPoint2D::UnitVec() const
{
    ZRPoint2D p(*this);
    p.Unitize();
    return p;
}

void ZRPoint2D::Project(double len)
{
    Unitize();
    x *= len;
    y *= len;
}

ZRPoint2D& ZRPoint2D::XForm(const ZRModmat& m)
{
    const double nx = x * m[0][0] + y * m[1][0] + m[3][0];
    const double ny = x * m[0][1] + y * m[1][1] + m[3][1];
    return Set(nx, ny);
}

ZRPoint2D& ZRPoint2D::XForm(const ZRModmat2D& m)
{
    const double nx = x * m[0][0] + y * m[1][0] + m[2][0];
    const double ny = x * m[0][1] + y * m[1][1] + m[2][1];
    return Set(nx, ny);
}

ZRAngle ZRPoint2D::Angle() const
{
    ZRAngle a;
    a.VecAng(x, y);
    return a;
}

bool ZRPoint2D::IsOn(const ZRLine2D& line, double tol) const
{
    const double area = (line.end.x - line.start.x) * (y - line.start.y) -
                        (line.end.y - line.start.y) * (x - line.start.x);
    return WithinBand(area, tol);
}

short ZRPoint2D::Parallel(const ZRPoint2D& a, const ZRPoint2D& b, double)
{
    const ZRPoint2D ua = a.UnitVec();
    const ZRPoint2D ub = b.UnitVec();
    const ZRPoint2D d = ua - ub;
    if (WithinBand(d.x, GMath::Tight) && WithinBand(d.y, GMath::Tight))
        return 1;
    const ZRPoint2D s = ua + ub;
    if (WithinBand(s.x, GMath::Tight) && WithinBand(s.y, GMath::Tight))
        return -1;
    return 0;
}

unsigned short ZRPoint2D::DropMaxCoord() const
{
    return std::fabs(y) > std::fabs(x) ? 1 : 0;
}

unsigned short ZRPoint2D::DropMinCoord() const
{
    return std::fabs(x) > std::fabs(y) ? 1 : 0;
}

ZRPoint2D ZRPoint2D::RandPoint2()
{
    // The draw order (y first) is part of the sequence callers reproduce.
    const double ry = zr::Rand() / 32767.0;
    const double rx = zr::Rand() / 32767.0;
    return ZRPoint2D(rx, ry);
}
