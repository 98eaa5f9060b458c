// The plan point and vector value.
#pragma once

#include "ZRKernelExport.h"

#include <cmath>

class ZRAngle;
class ZRPoint3D;
class ZRPoint4D;
class ZRLine2D;
class ZRModmat;
class ZRModmat2D;

class ZRKERNEL_API ZRPoint2D
{
public:
    double x;
    double y;

    constexpr ZRPoint2D() : x(0.0), y(0.0) {}
    constexpr ZRPoint2D(double px, double py) : x(px), y(py) {}
    // The first two of the doubles.
    explicit ZRPoint2D(const double* p) : x(p[0]), y(p[1]) {}
    explicit ZRPoint2D(const ZRPoint3D& p);
    // x and y; w is ignored.
    explicit ZRPoint2D(const ZRPoint4D& p);
    // Polar form: (r cos a, r sin a).
    ZRPoint2D(double r, const ZRAngle& a);
    // Projection dropping an axis: 0 keeps (y, z), 1 keeps (z, x), 2 keeps (x, y).
    ZRPoint2D(const ZRPoint3D& p, unsigned short axis);

    ZRPoint2D& Set()
    {
        x = y = 0.0;
        return *this;
    }
    ZRPoint2D& Set(double px, double py)
    {
        x = px;
        y = py;
        return *this;
    }
    ZRPoint2D& Set(const double* p);
    ZRPoint2D& Set(const ZRPoint2D& p);
    ZRPoint2D& Set(const ZRPoint3D& p);
    ZRPoint2D& Set(const ZRPoint4D& p);
    ZRPoint2D& Set(double r, const ZRAngle& a);
    // Other axis values leave the point unchanged.
    ZRPoint2D& Set(const ZRPoint3D& p, unsigned short axis);

    // Coordinate 0 (x) or 1 (y); no range check.
    double& operator[](short i) { return (&x)[i]; }
    const double& operator[](short i) const { return (&x)[i]; }

    ZRPoint2D operator+(const ZRPoint2D& p) const { return ZRPoint2D(x + p.x, y + p.y); }
    ZRPoint2D operator-(const ZRPoint2D& p) const { return ZRPoint2D(x - p.x, y - p.y); }
    ZRPoint2D operator-() const { return ZRPoint2D(-x, -y); }
    ZRPoint2D operator*(double f) const { return ZRPoint2D(x * f, y * f); }
    // Plain division: a zero divisor gives floating-point infinities.
    ZRPoint2D operator/(double f) const { return ZRPoint2D(x / f, y / f); }
    ZRPoint2D& operator+=(const ZRPoint2D& p)
    {
        x += p.x;
        y += p.y;
        return *this;
    }
    ZRPoint2D& operator-=(const ZRPoint2D& p)
    {
        x -= p.x;
        y -= p.y;
        return *this;
    }
    ZRPoint2D& operator*=(double f)
    {
        x *= f;
        y *= f;
        return *this;
    }
    ZRPoint2D& operator/=(double f)
    {
        x /= f;
        y /= f;
        return *this;
    }
    // Dot product.
    double operator*(const ZRPoint2D& p) const { return x * p.x + y * p.y; }

    // Every coordinate difference within [-1e-11, 1e-11].
    bool operator==(const ZRPoint2D& p) const;
    bool operator!=(const ZRPoint2D& p) const { return !(*this == p); }
    // Every coordinate difference within [-tol, tol].
    bool IsNear(const ZRPoint2D& p, double tol) const;
    // Squared distance <= tol^2.
    bool Contain(const ZRPoint2D& p, double tol) const;
    // |x| <= tol and |y| <= tol.
    bool IsNull(double tol) const;

    double Length() const { return std::sqrt(x * x + y * y); }
    double LengthSqr() const { return x * x + y * y; }
    double Dist(const ZRPoint2D& p) const;
    double DistSqr(const ZRPoint2D& p) const;

    // Sets the point to (a + b) / 2.
    ZRPoint2D& Mean(const ZRPoint2D& a, const ZRPoint2D& b);
    // r = Length(); a = ZRAngle::GetAng of the vector.
    void QueryPolar(double* r, ZRAngle& a) const;

    // Divides by the length when it is above 1e-7; false (unchanged) otherwise.
    bool Unitize();
    ZRPoint2D UnitVec() const;
    // Unitize, then multiply by len.
    void Project(double len);

    // Row-vector transforms: (x, y, 0, 1) x M and (x, y, 1) x M.
    ZRPoint2D& XForm(const ZRModmat& m);
    ZRPoint2D& XForm(const ZRModmat2D& m);

    // Direction in [0, 2pi); 0 for a vector within 1e-11 of null.
    ZRAngle Angle() const;
    // The unnormalised area term against the infinite line lies in [-tol, tol].
    bool IsOn(const ZRLine2D& line, double tol) const;
    // 1 same direction, -1 opposite, 0 otherwise; compared within 1e-11 (tol is not used).
    static short Parallel(const ZRPoint2D& a, const ZRPoint2D& b, double tol);
    // 1 when |y| > |x|, else 0.
    unsigned short DropMaxCoord() const;
    // 1 when |x| > |y|, else 0.
    unsigned short DropMinCoord() const;
    // Each coordinate the kernel's 15-bit random value / 32767 (y drawn first).
    static ZRPoint2D RandPoint2();
};
