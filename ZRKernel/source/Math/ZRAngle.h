// The angle value in radians, with guarded trigonometry and a circular order.
#pragma once

#include "ZRKernelExport.h"

class ZRPoint2D;
class ZRPoint3D;
class ZRLine2D;
class ZRLine3D;
class ZRPlane;
class ZRRotation;

class ZRKERNEL_API ZRAngle
{
public:
    constexpr ZRAngle() : m_rad(0.0) {}
    // Stored unchanged, not reduced to one turn.
    constexpr ZRAngle(double rad) : m_rad(rad) {}
    // Direction of b - a (as VecAng), reduced to [0, 2pi).
    ZRAngle(const ZRPoint2D& a, const ZRPoint2D& b);
    // Angle at the vertex p2 between the rays to p1 and p3, in [0, pi].
    ZRAngle(const ZRPoint3D& p1, const ZRPoint3D& p2, const ZRPoint3D& p3);
    // Direction from the line's start to its end, reduced to [0, 2pi).
    explicit ZRAngle(const ZRLine2D& l);

    ZRAngle& Set(const ZRPoint2D& a, const ZRPoint2D& b);
    ZRAngle& Set(const ZRPoint3D& p1, const ZRPoint3D& p2, const ZRPoint3D& p3);
    ZRAngle& Set(const ZRLine2D& l);
    ZRAngle& SetRad(double rad, bool normalize);
    // Degrees, reduced modulo 360 first when normalize is true.
    ZRAngle& SetDeg(double deg, bool normalize);
    // atan2 of the vector, 0 for a vector within Tight of null; reduced.
    ZRAngle& VecAng(double x, double y);
    ZRAngle& VecAng(const ZRPoint2D& v);
    // Direction with components within Tight snapped to the axes; reduced.
    ZRAngle& GetAng(double x, double y);
    ZRAngle& GetAng(const ZRPoint2D& v);
    // Clamped inverse functions, reduced to [0, 2pi).
    ZRAngle& ArcCos(double v);
    ZRAngle& ArcSin(double v);
    ZRAngle& ArcTan(double v);
    // Reduces the stored value to [0, 2pi).
    ZRAngle& Normalize();

    double Rad() const { return m_rad; }
    double Deg() const;
    // Degrees in [-180, 180).
    double Deg180() const;
    double Cos() const;
    double Sin() const;
    // Infinity within Angcompare of a right angle.
    double Tan() const;
    double Sec() const;
    double Csc() const;
    double Cot() const;
    // (r cos, r sin).
    ZRPoint2D Point(double r) const;
    // With counterClockwise: strictly inside the arc from a1 counter-clockwise to a2;
    // otherwise the negation of that.
    bool Within(const ZRAngle& a1, const ZRAngle& a2, bool counterClockwise) const;

    // Two-operand forms keep the value as it comes out.
    ZRAngle operator+(double v) const { return ZRAngle(m_rad + v); }
    ZRAngle operator+(const ZRAngle& a) const { return ZRAngle(m_rad + a.m_rad); }
    ZRAngle operator+(const ZRRotation& r) const;
    ZRAngle operator-(double v) const { return ZRAngle(m_rad - v); }
    ZRAngle operator-(const ZRAngle& a) const { return ZRAngle(m_rad - a.m_rad); }
    ZRAngle operator-(const ZRRotation& r) const;
    ZRAngle operator-() const { return ZRAngle(-m_rad); }
    ZRAngle operator*(double f) const { return ZRAngle(m_rad * f); }
    ZRAngle operator/(double f) const { return ZRAngle(m_rad / f); }
    // Compound forms reduce the result to [0, 2pi).
    ZRAngle& operator+=(double v);
    ZRAngle& operator+=(const ZRAngle& a);
    ZRAngle& operator+=(const ZRRotation& r);
    ZRAngle& operator-=(double v);
    ZRAngle& operator-=(const ZRAngle& a);
    ZRAngle& operator-=(const ZRRotation& r);
    ZRAngle& operator*=(double f);
    ZRAngle& operator/=(double f);

    // |a - b| <= Angcompare on the stored values, without reduction.
    bool operator==(const ZRAngle& a) const;
    bool operator!=(const ZRAngle& a) const { return !(*this == a); }
    // Circular order: this lies counter-clockwise ahead of a by less than half a turn.
    bool operator>(const ZRAngle& a) const;
    bool operator<(const ZRAngle& a) const;
    bool operator>=(const ZRAngle& a) const { return !(*this < a); }
    bool operator<=(const ZRAngle& a) const { return !(*this > a); }

    static ZRAngle Ang(const ZRPoint3D& p1, const ZRPoint3D& p2, const ZRPoint3D& p3);
    // Angles between directions and normals, in [0, pi].
    static ZRAngle Ang(const ZRLine2D& l1, const ZRLine2D& l2);
    static ZRAngle Ang(const ZRLine3D& l1, const ZRLine3D& l2);
    static ZRAngle Ang(const ZRLine3D& l, const ZRPlane& p);
    static ZRAngle Ang(const ZRPlane& p, const ZRLine3D& l);
    static ZRAngle Ang(const ZRPlane& p1, const ZRPlane& p2);

private:
    // The acute angle of the snapped direction, not reduced.
    ZRAngle& GetAcuteAng(double x, double y);

    double m_rad;
};

inline ZRAngle operator*(double f, const ZRAngle& a)
{
    return a * f;
}
