// The model point and vector value.
#include "ZRPoint3D.h"

#include "GMath.h"
#include "MathInternal.h"
#include "ZRAngle.h"
#include "ZRModmat.h"
#include "ZRModmat2D.h"
#include "ZRPoint2D.h"
#include "ZRPoint3Df.h"
#include "ZRPoint4D.h"
#include "ZRRandom.h"

#include <cmath>

using zr::WithinBand;

ZRPoint3D::ZRPoint3D(const ZRPoint2D& p) : x(p.x), y(p.y), z(0.0) {}

ZRPoint3D::ZRPoint3D(const ZRPoint3Df& p) : x(p.x), y(p.y), z(p.z) {}

ZRPoint3D::ZRPoint3D(const ZRPoint4D& p) : x(p.x), y(p.y), z(p.z) {}

ZRPoint3D::ZRPoint3D(double r, const ZRAngle& a, double pz)
{
    Set(r, a, pz);
}

ZRPoint3D::ZRPoint3D(double r, const ZRAngle& azimuth, const ZRAngle& elevation)
{
    Set(r, azimuth, elevation);
}

ZRPoint3D::ZRPoint3D(const ZRPoint3D& p, unsigned short axis) : x(0.0), y(0.0), z(0.0)
{
    Set(p, axis);
}

ZRPoint3D::ZRPoint3D(const ZRPoint2D& p, const ZRModmat& m)
{
    Set(p, m);
}

ZRPoint3D& ZRPoint3D::operator=(const ZRPoint2D& p)
{
    return Set(p);
}

ZRPoint3D& ZRPoint3D::operator=(const ZRPoint3Df& p)
{
    return Set(p);
}

ZRPoint3D& ZRPoint3D::Set(const double* p)
{
    return Set(p[0], p[1], p[2]);
}

ZRPoint3D& ZRPoint3D::Set(const ZRPoint2D& p)
{
    return Set(p.x, p.y, 0.0);
}

ZRPoint3D& ZRPoint3D::Set(const ZRPoint3D& p)
{
    return Set(p.x, p.y, p.z);
}

ZRPoint3D& ZRPoint3D::Set(const ZRPoint3Df& p)
{
    return Set(p.x, p.y, p.z);
}

ZRPoint3D& ZRPoint3D::Set(const ZRPoint4D& p)
{
    return Set(p.x, p.y, p.z);
}

ZRPoint3D& ZRPoint3D::Set(double r, const ZRAngle& a, double pz)
{
    return Set(r * a.Cos(), r * a.Sin(), pz);
}

ZRPoint3D& ZRPoint3D::Set(double r, const ZRAngle& azimuth, const ZRAngle& elevation)
{
    const double ce = elevation.Cos();
    return Set(r * azimuth.Cos() * ce, r * azimuth.Sin() * ce, r * elevation.Sin());
}

ZRPoint3D& ZRPoint3D::Set(const ZRPoint3D& p, unsigned short axis)
{
    // Read first: p may be this point.
    const ZRPoint3D q = p;
    switch (axis)
    {
    case 0:
        x = q.y;
        y = q.z;
        break;
    case 1:
        x = q.z;
        y = q.x;
        break;
    case 2:
        x = q.x;
        y = q.y;
        break;
    default:
        break;
    }
    z = 0.0;
    return *this;
}

ZRPoint3D& ZRPoint3D::Set(const ZRPoint2D& p, const ZRModmat& m)
{
    m.XFormPnt(p, *this);
    return *this;
}

ZRPoint3D& ZRPoint3D::Set(unsigned short axis)
{
    switch (axis)
    {
    case 0:
        return Set(1.0, 0.0, 0.0);
    case 1:
        return Set(0.0, 1.0, 0.0);
    case 2:
        return Set(0.0, 0.0, 1.0);
    case 3:
        return Set(-1.0, 0.0, 0.0);
    case 4:
        return Set(0.0, -1.0, 0.0);
    case 5:
        return Set(0.0, 0.0, -1.0);
    default:
        return *this;
    }
}

bool ZRPoint3D::operator==(const ZRPoint3D& p) const
{
    return WithinBand(x - p.x, GMath::Tight) && WithinBand(y - p.y, GMath::Tight) &&
           WithinBand(z - p.z, GMath::Tight);
}

bool ZRPoint3D::IsNear(const ZRPoint3D& p, double tol) const
{
    return WithinBand(x - p.x, tol) && WithinBand(y - p.y, tol) && WithinBand(z - p.z, tol);
}

bool ZRPoint3D::Contain(const ZRPoint3D& p, double tol) const
{
    return DistSqr(p) <= tol * tol;
}

bool ZRPoint3D::ContainXY(const ZRPoint3D& p, double tol) const
{
    return std::fabs(x - p.x) < tol && std::fabs(y - p.y) < tol;
}

double ZRPoint3D::Dist(const ZRPoint3D& p) const
{
    return std::sqrt(DistSqr(p));
}

double ZRPoint3D::DistSqr(const ZRPoint3D& p) const
{
    const double dx = x - p.x;
    const double dy = y - p.y;
    const double dz = z - p.z;
    return dx * dx + dy * dy + dz * dz;
}

ZRPoint3D& ZRPoint3D::Mean(const ZRPoint3D& a, const ZRPoint3D& b)
{
    return Set((a.x + b.x) * 0.5, (a.y + b.y) * 0.5, (a.z + b.z) * 0.5);
}

bool ZRPoint3D::Unitize()
{
    const double len = Length();
    if (len <= GMath::Medium)
        return false;
    x /= len;
    y /= len;
    z /= len;
    return true;
}

ZRPoint3D ZRPoint3D::UnitVec() const
{
    ZRPoint3D p(*this);
    p.Unitize();
    return p;
}

void ZRPoint3D::Project(double len)
{
    Unitize();
    *this *= len;
}

ZRPoint3D& ZRPoint3D::XForm(const ZRModmat2D& m)
{
    const double nx = x * m[0][0] + y * m[1][0] + m[2][0];
    const double ny = x * m[0][1] + y * m[1][1] + m[2][1];
    x = nx;
    y = ny;
    return *this;
}

short ZRPoint3D::Parallel(const ZRPoint3D& a, const ZRPoint3D& b, double tol)
{
    const ZRPoint3D ua = a.UnitVec();
    const ZRPoint3D ub = b.UnitVec();
    if (!WithinBand(zr::Cross(ua, ub).LengthSqr(), tol))
        return 0;
    return GMath::Sign(ua * ub, GMath::Tight);
}

short ZRPoint3D::Paralleln(const ZRPoint3D& a, const ZRPoint3D& b, double tol)
{
    const double cross = zr::Cross(a, b).LengthSqr();
    if (!WithinBand(cross, tol))
        return 0;
    return GMath::Sign(a * b, tol);
}

unsigned short ZRPoint3D::DropMaxCoord() const
{
    const double ax = std::fabs(x);
    const double ay = std::fabs(y);
    const double az = std::fabs(z);
    if (az > ax && az > ay)
        return 2;
    return ay > ax ? 1 : 0;
}

unsigned short ZRPoint3D::DropMinCoord() const
{
    const double ax = std::fabs(x);
    const double ay = std::fabs(y);
    const double az = std::fabs(z);
    if (az < ax && az < ay)
        return 2;
    return ax <= ay ? 0 : 1;
}

ZRPoint2D ZRPoint3D::Dehom() const
{
    if (std::fabs(z) > GMath::Tight)
        return ZRPoint2D(x / z, y / z);
    return ZRPoint2D(0.0, 0.0);
}

void ZRPoint3D::QueryCylind(double& r, ZRAngle& a, double& pz) const
{
    r = std::sqrt(x * x + y * y);
    a.VecAng(x, y);
    pz = z;
}

void ZRPoint3D::QuerySphere(double& r, ZRAngle& azimuth, ZRAngle& elevation) const
{
    r = Length();
    azimuth.VecAng(x, y);
    if (r == 0.0)
    {
        // The elevation of the null vector is undefined; 0 keeps it a number.
        elevation.SetRad(0.0, false);
        return;
    }
    const double s = GMath::Clamp(z / r, -1.0, 1.0);
    elevation.SetRad(std::asin(s), true);
}

ZRPoint3D ZRPoint3D::RandPoint3()
{
    // The draw order (z first) is part of the sequence callers reproduce.
    const double rz = zr::Rand() / 32767.0;
    const double ry = zr::Rand() / 32767.0;
    const double rx = zr::Rand() / 32767.0;
    return ZRPoint3D(rx, ry, rz);
}
