// An amount of rotation in radians that is never reduced to one turn.
#include "ZRRotation.h"

#include "GMath.h"
#include "ZRAngle.h"
#include "ZRPoint2D.h"

#include <cmath>

ZRRotation::ZRRotation(const ZRPoint2D&, const ZRPoint2D&) : m_rad(0.0) {}

ZRRotation::ZRRotation(const ZRLine2D&) : m_rad(0.0) {}

ZRRotation& ZRRotation::SetRad(double rad)
{
    m_rad = rad;
    return *this;
}

ZRRotation& ZRRotation::SetRad(double rad, double)
{
    m_rad = rad;
    return *this;
}

ZRRotation& ZRRotation::SetDeg(double deg)
{
    m_rad = deg / GMath::Deg_per_Rad;
    return *this;
}

ZRRotation& ZRRotation::ArcCos(double v)
{
    m_rad = v > 1.0 ? 0.0 : (v < -1.0 ? GMath::Pi : std::acos(v));
    return *this;
}

ZRRotation& ZRRotation::ArcSin(double v)
{
    m_rad = v > 1.0 ? GMath::Halfpi : (v < -1.0 ? -GMath::Halfpi : std::asin(v));
    return *this;
}

ZRRotation& ZRRotation::ArcTan(double v)
{
    m_rad = std::atan(v);
    return *this;
}

double ZRRotation::Deg() const
{
    return m_rad * GMath::Deg_per_Rad;
}

double ZRRotation::Cos() const
{
    return std::cos(m_rad);
}

double ZRRotation::Sin() const
{
    return std::sin(m_rad);
}

double ZRRotation::Tan() const
{
    return std::tan(m_rad);
}

ZRPoint2D ZRRotation::Point(double r) const
{
    return ZRPoint2D(r * Cos(), r * Sin());
}

ZRRotation& ZRRotation::operator+=(double v)
{
    m_rad += v;
    return *this;
}

ZRRotation& ZRRotation::operator+=(const ZRRotation& r)
{
    m_rad += r.m_rad;
    return *this;
}

ZRRotation& ZRRotation::operator-=(double v)
{
    m_rad -= v;
    return *this;
}

ZRRotation& ZRRotation::operator-=(const ZRRotation& r)
{
    m_rad -= r.m_rad;
    return *this;
}

ZRRotation& ZRRotation::operator*=(double f)
{
    m_rad *= f;
    return *this;
}

ZRRotation& ZRRotation::operator/=(double f)
{
    m_rad /= f;
    return *this;
}

// The members below have no meaning for a rotation amount; they keep the interface the rest
// of the system was written against.
ZRRotation& ZRRotation::Set(const ZRPoint2D&, const ZRPoint2D&)
{
    return *this;
}

ZRRotation& ZRRotation::Set(const ZRLine2D&)
{
    return *this;
}

ZRRotation& ZRRotation::GetAng(double, double)
{
    return *this;
}

ZRRotation& ZRRotation::GetAng(const ZRPoint2D&)
{
    return *this;
}

ZRRotation& ZRRotation::VecAng(double, double)
{
    return *this;
}

ZRRotation& ZRRotation::VecAng(const ZRPoint2D&)
{
    return *this;
}

ZRRotation& ZRRotation::Normalize()
{
    return *this;
}

ZRRotation& ZRRotation::Normalize(double)
{
    return *this;
}

double ZRRotation::Sec() const
{
    return 0.0;
}

double ZRRotation::Csc() const
{
    return 0.0;
}

double ZRRotation::Cot() const
{
    return 0.0;
}

bool ZRRotation::operator==(const ZRRotation&) const
{
    return false;
}

bool ZRRotation::operator==(double) const
{
    return false;
}

bool ZRRotation::operator!=(const ZRRotation&) const
{
    return false;
}

bool ZRRotation::operator<(const ZRRotation&) const
{
    return false;
}

bool ZRRotation::operator<=(const ZRRotation&) const
{
    return false;
}

bool ZRRotation::operator>(const ZRRotation&) const
{
    return false;
}

bool ZRRotation::operator>=(const ZRRotation&) const
{
    return false;
}

ZRRotation RotAng(const ZRLine2D& a, const ZRLine2D& b)
{
    return ZRRotation(ZRAngle::Ang(a, b).Rad());
}

ZRRotation RotAng(const ZRLine3D& a, const ZRLine3D& b)
{
    return ZRRotation(ZRAngle::Ang(a, b).Rad());
}

ZRRotation RotAng(const ZRLine3D& l, const ZRPlane& p)
{
    return ZRRotation(ZRAngle::Ang(l, p).Rad());
}

ZRRotation RotAng(const ZRPlane& p, const ZRLine3D& l)
{
    return ZRRotation(ZRAngle::Ang(l, p).Rad());
}

ZRRotation RotAng(const ZRPlane& p, const ZRPlane& q)
{
    return ZRRotation(ZRAngle::Ang(p, q).Rad());
}
