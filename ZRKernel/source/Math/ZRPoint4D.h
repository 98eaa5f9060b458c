// The homogeneous point, also the row type of the 4x4 matrices.
#pragma once

#include "ZRKernelExport.h"

class ZRPoint2D;
class ZRPoint3D;
class ZRMatrix4D;
class ZRModmat;

class ZRKERNEL_API ZRPoint4D
{
public:
    double x;
    double y;
    double z;
    double w;

    constexpr ZRPoint4D() : x(0.0), y(0.0), z(0.0), w(1.0) {}
    constexpr ZRPoint4D(double px, double py, double pz, double pw) : x(px), y(py), z(pz), w(pw) {}
    // The first four of the doubles.
    explicit ZRPoint4D(const double* p) : x(p[0]), y(p[1]), z(p[2]), w(p[3]) {}
    // (x, y, 0, 1).
    ZRPoint4D(const ZRPoint2D& p);
    // (x, y, z, 1).
    ZRPoint4D(const ZRPoint3D& p);

    // (0, 0, 0, 1).
    ZRPoint4D& Set()
    {
        x = y = z = 0.0;
        w = 1.0;
        return *this;
    }
    ZRPoint4D& Set(double px, double py, double pz, double pw)
    {
        x = px;
        y = py;
        z = pz;
        w = pw;
        return *this;
    }
    ZRPoint4D& Set(const double* p);
    ZRPoint4D& Set(const ZRPoint2D& p);
    ZRPoint4D& Set(const ZRPoint3D& p);
    ZRPoint4D& Set(const ZRPoint4D& p);

    // Coordinate 0 to 3 (x, y, z, w); no range check.
    double& operator[](short i) { return (&x)[i]; }
    const double& operator[](short i) const { return (&x)[i]; }
    double* DblPtr() { return &x; }
    const double* DblPtr() const { return &x; }

    ZRPoint4D operator+(const ZRPoint4D& p) const
    {
        return ZRPoint4D(x + p.x, y + p.y, z + p.z, w + p.w);
    }
    ZRPoint4D operator-(const ZRPoint4D& p) const
    {
        return ZRPoint4D(x - p.x, y - p.y, z - p.z, w - p.w);
    }
    ZRPoint4D operator-() const { return ZRPoint4D(-x, -y, -z, -w); }
    ZRPoint4D operator*(double f) const { return ZRPoint4D(x * f, y * f, z * f, w * f); }
    ZRPoint4D operator/(double f) const { return ZRPoint4D(x / f, y / f, z / f, w / f); }
    ZRPoint4D& operator+=(const ZRPoint4D& p);
    ZRPoint4D& operator-=(const ZRPoint4D& p);
    ZRPoint4D& operator*=(double f);
    ZRPoint4D& operator/=(double f);
    // Dot product over all four coordinates.
    double operator*(const ZRPoint4D& p) const { return x * p.x + y * p.y + z * p.z + w * p.w; }
    // Row-vector product p x M.
    ZRPoint4D operator*(const ZRMatrix4D& m) const;
    ZRPoint4D& operator*=(const ZRMatrix4D& m);

    // Every coordinate difference within [-1e-11, 1e-11].
    bool operator==(const ZRPoint4D& p) const;
    bool operator!=(const ZRPoint4D& p) const { return !(*this == p); }

    double Length() const;
    // Divides all four coordinates by their length when it is above 1e-7.
    bool Unitize();
    // (x, y, z, w) x M including the fourth column; no division by w.
    ZRPoint4D& XForm(const ZRModmat& m);
};
