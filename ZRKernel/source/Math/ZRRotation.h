// An amount of rotation in radians that is never reduced to one turn.
#pragma once

#include "ZRKernelExport.h"

class ZRPoint2D;
class ZRLine2D;
class ZRLine3D;
class ZRPlane;

class ZRKERNEL_API ZRRotation
{
public:
    constexpr ZRRotation() : m_rad(0.0) {}
    constexpr ZRRotation(double rad) : m_rad(rad) {}
    // The second value is ignored.
    constexpr ZRRotation(double rad, double) : m_rad(rad) {}
    // Kept in the interface without a meaning: the value stays 0.
    ZRRotation(const ZRPoint2D& a, const ZRPoint2D& b);
    explicit ZRRotation(const ZRLine2D& l);

    ZRRotation& SetRad(double rad);
    ZRRotation& SetRad(double rad, double);
    ZRRotation& SetDeg(double deg);
    // Clamped like ZRAngle's, stored without reduction.
    ZRRotation& ArcCos(double v);
    ZRRotation& ArcSin(double v);
    ZRRotation& ArcTan(double v);

    double Rad() const { return m_rad; }
    double Deg() const;
    double Cos() const;
    double Sin() const;
    // The plain tangent, without a guard near right angles.
    double Tan() const;
    ZRPoint2D Point(double r) const;

    ZRRotation operator+(double v) const { return ZRRotation(m_rad + v); }
    ZRRotation operator+(const ZRRotation& r) const { return ZRRotation(m_rad + r.m_rad); }
    ZRRotation operator-(double v) const { return ZRRotation(m_rad - v); }
    ZRRotation operator-(const ZRRotation& r) const { return ZRRotation(m_rad - r.m_rad); }
    ZRRotation operator-() const { return ZRRotation(-m_rad); }
    ZRRotation operator*(double f) const { return ZRRotation(m_rad * f); }
    ZRRotation operator/(double f) const { return ZRRotation(m_rad / f); }
    ZRRotation& operator+=(double v);
    ZRRotation& operator+=(const ZRRotation& r);
    ZRRotation& operator-=(double v);
    ZRRotation& operator-=(const ZRRotation& r);
    ZRRotation& operator*=(double f);
    ZRRotation& operator/=(double f);

    // Members kept in the interface without a meaning, as the rest of the system expects:
    // the setters leave the value unchanged, Sec, Csc and Cot give 0 and the comparisons
    // give false.
    ZRRotation& Set(const ZRPoint2D& a, const ZRPoint2D& b);
    ZRRotation& Set(const ZRLine2D& l);
    ZRRotation& GetAng(double x, double y);
    ZRRotation& GetAng(const ZRPoint2D& v);
    ZRRotation& VecAng(double x, double y);
    ZRRotation& VecAng(const ZRPoint2D& v);
    ZRRotation& Normalize();
    ZRRotation& Normalize(double);
    double Sec() const;
    double Csc() const;
    double Cot() const;
    bool operator==(const ZRRotation&) const;
    bool operator==(double) const;
    bool operator!=(const ZRRotation&) const;
    bool operator<(const ZRRotation&) const;
    bool operator<=(const ZRRotation&) const;
    bool operator>(const ZRRotation&) const;
    bool operator>=(const ZRRotation&) const;

private:
    double m_rad;
};

inline ZRRotation operator*(double f, const ZRRotation& r)
{
    return r * f;
}

// Angles in [0, pi] between the unit directions of lines and the normals of planes; a line
// too short for a direction (1e-7 in the plan, 1e-11 in space) gives a right angle.
ZRKERNEL_API ZRRotation RotAng(const ZRLine2D& a, const ZRLine2D& b);
ZRKERNEL_API ZRRotation RotAng(const ZRLine3D& a, const ZRLine3D& b);
ZRKERNEL_API ZRRotation RotAng(const ZRLine3D& l, const ZRPlane& p);
ZRKERNEL_API ZRRotation RotAng(const ZRPlane& p, const ZRLine3D& l);
ZRKERNEL_API ZRRotation RotAng(const ZRPlane& p, const ZRPlane& q);
