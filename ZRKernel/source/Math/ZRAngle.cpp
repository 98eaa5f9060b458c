// The angle value in radians, with guarded trigonometry and a circular order.
#include "ZRAngle.h"

#include "MathInternal.h"

#include "GMath.h"
#include "ZRLine2D.h"
#include "ZRLine3D.h"
#include "ZRPlane.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "ZRRotation.h"

#include <cmath>

namespace
{
double Reduce(double rad)
{
    return GMath::Mod(rad, GMath::Twopi);
}


// Whether the angle lies within Angcompare of a right angle.
bool NearRightAngle(double rad)
{
    return std::fabs(GMath::Mod(rad, GMath::Pi) - GMath::Halfpi) <= GMath::Angcompare;
}
} // namespace

ZRAngle::ZRAngle(const ZRPoint2D& a, const ZRPoint2D& b) : m_rad(0.0)
{
    Set(a, b);
}

ZRAngle::ZRAngle(const ZRPoint3D& p1, const ZRPoint3D& p2, const ZRPoint3D& p3) : m_rad(0.0)
{
    Set(p1, p2, p3);
}

ZRAngle::ZRAngle(const ZRLine2D& l) : m_rad(0.0)
{
    Set(l);
}

ZRAngle& ZRAngle::Set(const ZRPoint2D& a, const ZRPoint2D& b)
{
    return VecAng(b.x - a.x, b.y - a.y);
}

ZRAngle& ZRAngle::Set(const ZRPoint3D& p1, const ZRPoint3D& p2, const ZRPoint3D& p3)
{
    const ZRPoint3D u = p2 - p1;
    const ZRPoint3D v = p2 - p3;
    const double h = u.Length() * v.Length();
    if (h > GMath::Tight)
        m_rad = std::acos(GMath::Clamp((u * v) / h, -1.0, 1.0));
    else
        m_rad = 0.0;
    return *this;
}

ZRAngle& ZRAngle::Set(const ZRLine2D& l)
{
    return Set(l.start, l.end);
}

ZRAngle& ZRAngle::SetRad(double rad, bool normalize)
{
    m_rad = normalize ? Reduce(rad) : rad;
    return *this;
}

ZRAngle& ZRAngle::SetDeg(double deg, bool normalize)
{
    if (normalize)
        deg = GMath::Mod(deg, GMath::Threesixty);
    m_rad = deg / GMath::Deg_per_Rad;
    return *this;
}

ZRAngle& ZRAngle::VecAng(double x, double y)
{
    if (std::fabs(x) <= GMath::Tight && std::fabs(y) <= GMath::Tight)
        m_rad = 0.0;
    else
        m_rad = Reduce(std::atan2(y, x));
    return *this;
}

ZRAngle& ZRAngle::VecAng(const ZRPoint2D& v)
{
    return VecAng(v.x, v.y);
}

ZRAngle& ZRAngle::GetAcuteAng(double x, double y)
{
    const bool zx = std::fabs(x) <= GMath::Tight;
    const bool zy = std::fabs(y) <= GMath::Tight;
    if (zx && zy)
        m_rad = 0.0;
    else if (zx)
        m_rad = GMath::Halfpi;
    else if (zy)
        m_rad = 0.0;
    else
        m_rad = std::atan2(std::fabs(y), std::fabs(x));
    return *this;
}

ZRAngle& ZRAngle::GetAng(double x, double y)
{
    GetAcuteAng(x, y);
    const short s = GMath::Sign(y);
    const double l = m_rad;
    m_rad = Reduce(x < -GMath::Tight ? GMath::Pi - s * l : s * l);
    return *this;
}

ZRAngle& ZRAngle::GetAng(const ZRPoint2D& v)
{
    return GetAng(v.x, v.y);
}

ZRAngle& ZRAngle::ArcCos(double v)
{
    m_rad = Reduce(zr::ClampedAcos(v));
    return *this;
}

ZRAngle& ZRAngle::ArcSin(double v)
{
    const double r = v > 1.0 ? GMath::Halfpi : (v < -1.0 ? -GMath::Halfpi : std::asin(v));
    m_rad = Reduce(r);
    return *this;
}

ZRAngle& ZRAngle::ArcTan(double v)
{
    m_rad = Reduce(std::atan(v));
    return *this;
}

ZRAngle& ZRAngle::Normalize()
{
    m_rad = Reduce(m_rad);
    return *this;
}

double ZRAngle::Deg() const
{
    return m_rad * GMath::Deg_per_Rad;
}

double ZRAngle::Deg180() const
{
    const double d = GMath::Mod(Deg(), GMath::Threesixty);
    return d < GMath::Oneeighty ? d : d - GMath::Threesixty;
}

double ZRAngle::Cos() const
{
    return std::cos(m_rad);
}

double ZRAngle::Sin() const
{
    return std::sin(m_rad);
}

double ZRAngle::Tan() const
{
    if (NearRightAngle(m_rad))
        return GMath::Infinity;
    return std::tan(m_rad);
}

double ZRAngle::Sec() const
{
    const double c = Cos();
    if (c >= -GMath::Tight && c <= GMath::Tight)
        return GMath::Infinity;
    return 1.0 / c;
}

double ZRAngle::Csc() const
{
    const double s = Sin();
    if (s >= -GMath::Tight && s <= GMath::Tight)
        return GMath::Infinity;
    return 1.0 / s;
}

double ZRAngle::Cot() const
{
    if (NearRightAngle(m_rad))
        return 1.0 / GMath::Infinity;
    const double t = std::tan(m_rad);
    if (t >= -GMath::Tight && t <= GMath::Tight)
        return GMath::Infinity;
    return 1.0 / t;
}

ZRPoint2D ZRAngle::Point(double r) const
{
    return ZRPoint2D(r * Cos(), r * Sin());
}

bool ZRAngle::Within(const ZRAngle& a1, const ZRAngle& a2, bool counterClockwise) const
{
    // An angle is >= but not <= itself, so with counterClockwise the ends never belong to the
    // arc; the clockwise answer is always the negation.
    if (a1 >= a2)
    {
        const bool inside = a1 >= *this && *this >= a2;
        return counterClockwise ? !inside : inside;
    }
    const bool inside = a1 <= *this && *this <= a2;
    return counterClockwise ? inside : !inside;
}

ZRAngle ZRAngle::operator+(const ZRRotation& r) const
{
    return ZRAngle(m_rad + r.Rad());
}

ZRAngle ZRAngle::operator-(const ZRRotation& r) const
{
    return ZRAngle(m_rad - r.Rad());
}

ZRAngle& ZRAngle::operator+=(double v)
{
    m_rad = Reduce(m_rad + v);
    return *this;
}

ZRAngle& ZRAngle::operator+=(const ZRAngle& a)
{
    return *this += a.m_rad;
}

ZRAngle& ZRAngle::operator+=(const ZRRotation& r)
{
    return *this += r.Rad();
}

ZRAngle& ZRAngle::operator-=(double v)
{
    m_rad = Reduce(m_rad - v);
    return *this;
}

ZRAngle& ZRAngle::operator-=(const ZRAngle& a)
{
    return *this -= a.m_rad;
}

ZRAngle& ZRAngle::operator-=(const ZRRotation& r)
{
    return *this -= r.Rad();
}

ZRAngle& ZRAngle::operator*=(double f)
{
    m_rad = Reduce(m_rad * f);
    return *this;
}

ZRAngle& ZRAngle::operator/=(double f)
{
    m_rad = Reduce(m_rad / f);
    return *this;
}

bool ZRAngle::operator==(const ZRAngle& a) const
{
    return std::fabs(m_rad - a.m_rad) <= GMath::Angcompare;
}

bool ZRAngle::operator>(const ZRAngle& a) const
{
    const double delta = GMath::Mod(m_rad - a.m_rad, GMath::Twopi) - GMath::Pi;
    return delta < -GMath::Angcompare;
}

bool ZRAngle::operator<(const ZRAngle& a) const
{
    const double delta = GMath::Mod(m_rad - a.m_rad, GMath::Twopi) - GMath::Pi;
    return delta > GMath::Angcompare;
}

ZRAngle ZRAngle::Ang(const ZRPoint3D& p1, const ZRPoint3D& p2, const ZRPoint3D& p3)
{
    return ZRAngle(p1, p2, p3);
}

ZRAngle ZRAngle::Ang(const ZRLine2D& l1, const ZRLine2D& l2)
{
    const ZRPoint2D u = (l1.end - l1.start).UnitVec();
    const ZRPoint2D v = (l2.end - l2.start).UnitVec();
    // A null direction stays null and so gives a right angle against anything.
    const ZRPoint2D nu = (l1.end - l1.start).Length() > GMath::Medium ? u : ZRPoint2D();
    const ZRPoint2D nv = (l2.end - l2.start).Length() > GMath::Medium ? v : ZRPoint2D();
    return ZRAngle(zr::ClampedAcos(nu * nv));
}

namespace
{
ZRPoint3D Direction3D(const ZRLine3D& l)
{
    const ZRPoint3D d = l.end - l.start;
    const double len = d.Length();
    return len > GMath::Tight ? d / len : ZRPoint3D();
}
} // namespace

ZRAngle ZRAngle::Ang(const ZRLine3D& l1, const ZRLine3D& l2)
{
    return ZRAngle(zr::ClampedAcos(Direction3D(l1) * Direction3D(l2)));
}

ZRAngle ZRAngle::Ang(const ZRLine3D& l, const ZRPlane& p)
{
    return ZRAngle(zr::ClampedAcos(Direction3D(l) * p.Normal()));
}

ZRAngle ZRAngle::Ang(const ZRPlane& p, const ZRLine3D& l)
{
    return Ang(l, p);
}

ZRAngle ZRAngle::Ang(const ZRPlane& p1, const ZRPlane& p2)
{
    return ZRAngle(zr::ClampedAcos(p1.Normal() * p2.Normal()));
}
