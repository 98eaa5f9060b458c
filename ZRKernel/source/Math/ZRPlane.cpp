// The infinite plane a x + b y + c z + d = 0.
#include "ZRPlane.h"

#include "GMath.h"
#include "MathInternal.h"
#include "ZRLine2D.h"
#include "ZRLine3D.h"
#include "ZRModmat.h"
#include "ZRPoint2D.h"
#include "ZRPoint4D.h"

#include <cmath>

ZRPlane::ZRPlane(const ZRPoint4D& p) : m_normal(p.x, p.y, p.z), m_d(p.w) {}

ZRPlane::ZRPlane(const ZRPoint3D& n, double d)
{
    Set(n, d);
}

ZRPlane::ZRPlane(const ZRPoint3D& n, const ZRPoint3D& p)
{
    Set(n, p);
}

ZRPlane::ZRPlane(short axis, double d)
{
    Set(axis, d);
}

ZRPlane::ZRPlane(const ZRPoint3D& p1, const ZRPoint3D& p2, const ZRPoint3D& p3)
{
    Set(p1, p2, p3);
}

ZRPlane::ZRPlane(const ZRModmat& m)
{
    Set(m);
}

ZRPlane::ZRPlane(const ZRLine2D& l)
{
    Set(l);
}

ZRPlane& ZRPlane::Set()
{
    return Set(0.0, 0.0, 0.0, 0.0);
}

ZRPlane& ZRPlane::Set(double a, double b, double c, double d)
{
    m_normal.Set(a, b, c);
    m_d = d;
    return *this;
}

ZRPlane& ZRPlane::Set(const ZRPoint4D& p)
{
    return Set(p.x, p.y, p.z, p.w);
}

ZRPlane& ZRPlane::Set(const ZRPoint3D& n, double d)
{
    m_normal = zr::UnitizedAbove(n, GMath::Medium);
    m_d = d;
    return *this;
}

ZRPlane& ZRPlane::Set(const ZRPoint3D& n, const ZRPoint3D& p)
{
    m_normal = zr::UnitizedAbove(n, GMath::Medium);
    m_d = -(m_normal * p);
    return *this;
}

ZRPlane& ZRPlane::Set(short axis, double d)
{
    ZRPoint3D n;
    n.Set(static_cast<unsigned short>(axis));
    m_normal = n;
    m_d = d;
    return *this;
}

namespace
{
// Divides normal and d by the normal's length when it is above 1e-11.
void NormaliseTight(ZRPoint3D& n, double& d)
{
    const double len = n.Length();
    if (len > GMath::Tight)
    {
        n /= len;
        d /= len;
    }
}
} // namespace

ZRPlane& ZRPlane::Set(const ZRPoint3D& p1, const ZRPoint3D& p2, const ZRPoint3D& p3)
{
    m_normal = zr::Cross(p1 - p2, p3 - p2);
    m_d = -(m_normal * p1);
    NormaliseTight(m_normal, m_d);
    return *this;
}

ZRPlane& ZRPlane::Set(const ZRModmat& m)
{
    m_normal.Set(m[2][0], m[2][1], m[2][2]);
    const ZRPoint3D o = ZRPoint3D(m[3][0], m[3][1], m[3][2]) / m[3][3];
    m_d = -(m_normal * o);
    NormaliseTight(m_normal, m_d);
    return *this;
}

ZRPlane& ZRPlane::Set(const ZRLine2D& l)
{
    const double dx = l.end.x - l.start.x;
    const double dy = l.end.y - l.start.y;
    m_normal = zr::UnitizedAbove(ZRPoint3D(dy, -dx, 0.0), GMath::Medium);
    // The origin's side of the line decides the sign; an origin on the line gives exactly 0.
    const double side = -l.start.x * dy + l.start.y * dx;
    m_d = GMath::Sign(side) == 0 ? 0.0 : -(m_normal.x * l.start.x + m_normal.y * l.start.y);
    return *this;
}

double ZRPlane::ZDepth(const ZRPoint2D& p) const
{
    return -(m_normal.x * p.x + m_normal.y * p.y + m_d) / m_normal.z;
}

ZRPlane& ZRPlane::Reflect()
{
    m_normal = -m_normal;
    m_d = -m_d;
    return *this;
}

ZRPoint4D ZRPlane::GetGLPlane() const
{
    return ZRPoint4D(m_normal.x, m_normal.y, m_normal.z, m_d);
}

ZRPlane& ZRPlane::XForm(const ZRModmat& m)
{
    return Set((!m) * GetGLPlane());
}

bool ZRPlane::operator==(const ZRPlane& p) const
{
    return Coincident(p, GMath::Tight);
}

bool ZRPlane::Coincident(const ZRPlane& p, double tol) const
{
    return ZRPoint3D::Parallel(m_normal, p.m_normal, tol) == 1 && std::fabs(m_d - p.m_d) <= tol;
}

bool ZRPlane::Unitize(double tol)
{
    const double len = m_normal.Length();
    if (len <= tol)
        return false;
    m_normal /= len;
    m_d /= len;
    return true;
}

void ZRPlane::Project(const ZRPoint3D& p, ZRPoint3D& out) const
{
    const double nn = m_normal * m_normal;
    if (std::fabs(nn) <= GMath::Tight)
        return;
    out = p - m_normal * ((m_normal * p + m_d) / nn);
}

void ZRPlane::Project(const ZRPoint3D& p, ZRPoint3D& out, const ZRPoint3D& dir) const
{
    const double nd = m_normal * dir;
    if (std::fabs(nd) <= GMath::Tight)
        return;
    out = p + dir * (-(m_normal * p + m_d) / nd);
}

short ZRPlane::Parallel(const ZRPlane& p, const ZRPlane& q, double tol)
{
    if (zr::Cross(p.m_normal, q.m_normal).Length() > tol)
        return 0;
    return GMath::Sign(p.m_normal * q.m_normal, tol);
}

short ZRPlane::Classify(const ZRPoint3D& p, double tol) const
{
    return GMath::Sign(m_normal * p + m_d * (m_normal * m_normal), tol);
}

short ZRPlane::Classify(const ZRLine3D& l, double tol) const
{
    const short cs = Classify(l.start, tol);
    const short ce = Classify(l.end, tol);
    if (cs >= 0 && ce >= 0)
        return 1;
    if (cs * ce == -1)
        return 0;
    return -1;
}
