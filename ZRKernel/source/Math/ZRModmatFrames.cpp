// ZRModmat's frames, decompositions into scale, rotation and translation, axis-angle
// rotations, the parallel view matrices and the comparison of two placements.
#include "ZRModmat.h"

#include "GMath.h"
#include "MathInternal.h"
#include "ZRAngle.h"
#include "ZRLine2D.h"

#include <cmath>

namespace
{
ZRPoint3D Unitise(const ZRPoint3D& v)
{
    return zr::UnitizedAbove(v, GMath::Medium);
}

ZRPoint3D RowOf(const ZRMatrix4D& m, short r)
{
    return ZRPoint3D(m[r][0], m[r][1], m[r][2]);
}

// v by the upper 3x3 block of m (no translation).
ZRPoint3D Block(const ZRMatrix4D& m, const ZRPoint3D& v)
{
    return RowOf(m, 0) * v.x + RowOf(m, 1) * v.y + RowOf(m, 2) * v.z;
}

double ClampedAsin(double v)
{
    return std::asin(GMath::Clamp(v, -1.0, 1.0));
}
} // namespace

ZRModmat& ZRModmat::SetNorm(const ZRPoint3D& n)
{
    const bool tilted = std::fabs(n.x) > GMath::Tight || std::fabs(n.y) > GMath::Tight;
    const ZRPoint3D& h = tilted ? GMath::UnitZ : GMath::UnitY;
    const ZRPoint3D x = Unitise(zr::Cross(h, n));
    const ZRPoint3D y = Unitise(zr::Cross(n, x));
    ZRMatrix4D::Set(x, y, n);
    return *this;
}

ZRModmat& ZRModmat::Set(const ZRPoint3D& n, const ZRPoint3D& o)
{
    SetNorm(n);
    return Translate(o, true);
}

ZRModmat& ZRModmat::SetPlane(const ZRPoint3D& p1, const ZRPoint3D& p2, const ZRPoint3D& p3)
{
    const ZRPoint3D x = Unitise(p2 - p1);
    const ZRPoint3D z = Unitise(zr::Cross(x, p3 - p1));
    const ZRPoint3D y = Unitise(zr::Cross(z, x));
    ZRMatrix4D::Set(x, y, z);
    m_row[3].Set(p1.x, p1.y, p1.z, 1.0);
    return *this;
}

ZRModmat& ZRModmat::SetPlane(const ZRLine2D& l, const ZRModmat& m)
{
    ZRPoint3D s(l.start.x, l.start.y, 0.0);
    ZRPoint3D e(l.end.x, l.end.y, 0.0);
    s.XForm(m);
    e.XForm(m);
    const ZRPoint3D x = Unitise(e - s);
    const ZRPoint3D z = Unitise(zr::Cross(x, RowOf(m, 2)));
    const ZRPoint3D y = Unitise(zr::Cross(z, x));
    ZRMatrix4D::Set(x, y, z);
    m_row[3].Set(s.x, s.y, s.z, 1.0);
    return *this;
}

ZRModmat& ZRModmat::SetZx(ZRPoint3D& z, const ZRPoint3D& p1, const ZRPoint3D& p2)
{
    z = Unitise(z);
    const ZRPoint3D xd = Unitise(p2 - p1);
    const ZRPoint3D y = Unitise(zr::Cross(z, xd));
    const ZRPoint3D x = Unitise(zr::Cross(y, z));
    ZRMatrix4D::Set(x, y, z);
    m_row[3].Set(-p1.x, -p1.y, -p1.z, 1.0);
    return *this;
}

ZRModmat& ZRModmat::TemSetZx(ZRPoint3D& z, const ZRPoint3D& p1, const ZRPoint3D& p2)
{
    z = Unitise(z);
    ZRModmat f;
    f.SetNorm(z);
    const ZRPoint3D x = Unitise(Block(f, p2 - p1));
    const ZRPoint3D y = Unitise(zr::Cross(z, x));
    const ZRPoint3D o = Block(f, p1);
    ZRMatrix4D::Set(x, y, z);
    m_row[3].Set(-o.x, -o.y, -o.z, 1.0);
    return *this;
}

ZRModmat& ZRModmat::SetRotationVectorAngle(double x, double y, double z, const ZRAngle& a)
{
    const double w = std::cos(a.Rad() / 2.0);
    const double s = std::sin(a.Rad() / 2.0);
    const double qx = x * s, qy = y * s, qz = z * s;
    double* r0 = RowPtr(0);
    double* r1 = RowPtr(1);
    double* r2 = RowPtr(2);
    r0[0] = qx * qx + w * w - qy * qy - qz * qz;
    r0[1] = 2.0 * (w * qz + qx * qy);
    r0[2] = 2.0 * (qx * qz - w * qy);
    r1[0] = 2.0 * (qx * qy - w * qz);
    r1[1] = w * w - qx * qx + qy * qy - qz * qz;
    r1[2] = 2.0 * (w * qx + qy * qz);
    r2[0] = 2.0 * (qx * qz + w * qy);
    r2[1] = 2.0 * (qy * qz - w * qx);
    r2[2] = w * w - qx * qx - qy * qy + qz * qz;
    return *this;
}

void ZRModmat::GetRotationVectorAngle(double& x, double& y, double& z, ZRAngle& a) const
{
    const ZRModmat& m = *this;
    const double trace = m[0][0] + m[1][1] + m[2][2];
    double w;
    if (trace > 0.0)
    {
        w = std::sqrt(trace + 1.0) / 2.0;
        x = (m[1][2] - m[2][1]) / (4.0 * w);
        y = (m[2][0] - m[0][2]) / (4.0 * w);
        z = (m[0][1] - m[1][0]) / (4.0 * w);
    }
    else
    {
        short i = 0;
        if (m[1][1] > m[0][0])
            i = 1;
        if (m[2][2] > m[i][i])
            i = 2;
        const short j = (i + 1) % 3;
        const short k = (i + 2) % 3;
        double r = std::sqrt(m[i][i] - (m[j][j] + m[k][k]) + 1.0);
        double q[3];
        q[i] = r / 2.0;
        if (r != 0.0)
            r = 0.5 / r;
        w = (m[j][k] - m[k][j]) * r;
        q[j] = (m[i][j] + m[j][i]) * r;
        q[k] = (m[i][k] + m[k][i]) * r;
        x = q[0];
        y = q[1];
        z = q[2];
    }
    const double h = zr::ClampedAcos(w);
    const double s = std::sin(h);
    if (std::fabs(s) < GMath::Tight)
        x = y = z = 0.0;
    else
    {
        x /= s;
        y /= s;
        z /= s;
    }
    a = ZRAngle(GMath::Mod(2.0 * h, GMath::Twopi));
}

void ZRModmat::GetScaleInfo(double s[3]) const
{
    for (short i = 0; i < 3; ++i)
        s[i] = RowOf(*this, i).Length();
}

void ZRModmat::GetScaleInfo(ZRModmat& out) const
{
    double s[3];
    GetScaleInfo(s);
    out = ZRModmat(s[0], 0, 0, 0, 0, s[1], 0, 0, 0, 0, s[2], 0, 0, 0, 0, 1);
}

void ZRModmat::GetRotateInfo(ZRAngle& ax, ZRAngle& ay, ZRAngle& az) const
{
    const ZRModmat& m = *this;
    const double y = ClampedAsin(-m[0][2]);
    const double c = std::cos(y);
    double x, z;
    if (std::fabs(c) < GMath::Tight)
    {
        z = 0.0;
        x = GMath::Twopi - zr::ClampedAcos(m[1][1]);
    }
    else
    {
        x = zr::ClampedAcos(m[2][2] / c);
        if (ClampedAsin(m[1][2] / c) < 0.0)
            x = GMath::Twopi - x;
        z = zr::ClampedAcos(m[0][0] / c);
        if (ClampedAsin(m[0][1] / c) < 0.0)
            z = GMath::Twopi - z;
    }
    ax = ZRAngle(GMath::Mod(x, GMath::Twopi));
    ay = ZRAngle(GMath::Mod(y, GMath::Twopi));
    az = ZRAngle(GMath::Mod(z, GMath::Twopi));
}

void ZRModmat::GetRotateInfo(ZRModmat& out) const
{
    ZRAngle ax, ay, az;
    GetRotateInfo(ax, ay, az);
    out.Rotate(ax, ay, az, false);
}

void ZRModmat::GetTranslateInfo(ZRPoint3D& t) const
{
    t = RowOf(*this, 3);
}

void ZRModmat::GetTranslateInfo(ZRModmat& out) const
{
    out = ZRModmat();
    out.m_row[3] = m_row[3];
}

ZRModmat& ZRModmat::ViewPlan(const ZRPoint3D& origin, bool multiply)
{
    return Translate(-origin, multiply);
}

ZRModmat& ZRModmat::ViewParallel(const ZRPoint3D& origin, const ZRAngle& az, const ZRAngle& ax,
                                 bool multiply)
{
    ZRModmat b;
    b.Translate(-origin, false);
    b.Rotate(az, 2, true);
    b.Rotate(ax, 0, true);
    return XForm(b, multiply);
}

ZRModmat& ZRModmat::ViewIsometric(const ZRPoint3D& origin, bool multiply)
{
    return ViewParallel(origin, ZRAngle(0.7853981633974483), ZRAngle(-0.955316618), multiply);
}

ZRModmat& ZRModmat::ViewDimetric(const ZRPoint3D& origin, bool multiply)
{
    return ViewParallel(origin, ZRAngle(40.0 / 57.29577951308232),
                        ZRAngle(330.0 / 57.29577951308232), multiply);
}

ZRModmat& ZRModmat::ViewElevation(const ZRPoint3D& origin, unsigned short, bool multiply)
{
    return ViewParallel(origin, ZRAngle(0.0), ZRAngle(-GMath::Halfpi), multiply);
}

ZRModmat& ZRModmat::ViewParallel(const ZRPoint3D& eye, const ZRPoint3D& target, const ZRPoint3D& up,
                                 bool multiply)
{
    const ZRPoint3D d = eye - target;
    double az0 = 0.0;
    if (std::fabs(d.x) > GMath::Tight || std::fabs(d.y) > GMath::Tight)
        az0 = GMath::Mod(std::atan2(d.y, d.x), GMath::Twopi);
    const double L = d.Length();
    const double hz = std::sqrt(d.x * d.x + d.y * d.y);
    const double c = std::fabs(L) > GMath::Tight ? hz / L : GMath::Sign(hz) * GMath::Infinity;
    double el = c > 1.0 ? 0.0 : (c < -1.0 ? GMath::Pi : std::acos(c));
    el = GMath::Mod(el, GMath::Twopi);
    const double zrot = GMath::Halfpi - az0;
    const double xrot = GMath::Halfpi - GMath::Sign(d.z, GMath::Tight) * el;

    ZRModmat q;
    q.Rotate(ZRAngle(zrot), 2, false);
    q.Rotate(ZRAngle(xrot), 0, true);
    ZRModmat v;
    v.Translate(-target, false);
    v.XForm(q, true);
    ZRPoint3D u = up;
    u.XForm(q);
    ZRAngle g;
    g.GetAng(u.x, u.y);
    v.Rotate(ZRAngle(GMath::Halfpi - g.Rad()), 2, true);
    return XForm(v, multiply);
}

short Parallel(const ZRModmat& m1, const ZRModmat& m2, double tol)
{
    const ZRPoint3D za = RowOf(m1, 2);
    const ZRPoint3D zb = RowOf(m2, 2);
    if (zr::Cross(za, zb).Length() > tol)
        return 0;
    return GMath::Sign(za * zb, tol);
}

short Coplanar(const ZRModmat& m1, const ZRModmat& m2, double tol)
{
    const ZRPoint3D za = RowOf(m1, 2);
    const ZRPoint3D zb = RowOf(m2, 2);
    if (zr::Cross(za, zb).Length() > tol)
        return 0;
    const double da = -(za * RowOf(m1, 3));
    const double db = -(zb * RowOf(m2, 3));
    const ZRPoint3D diff = zb * da - za * db;
    for (short i = 0; i < 3; ++i)
        if (std::fabs(diff[i]) > GMath::Tight)
            return 0;
    return GMath::Sign(za * zb, tol);
}
