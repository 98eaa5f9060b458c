// The single-precision point for display and vertex data.
#pragma once

#include "ZRKernelExport.h"

#include <cmath>

class ZRPoint2D;
class ZRPoint3D;
class ZRModmat;

class ZRKERNEL_API ZRPoint3Df
{
public:
    float x;
    float y;
    float z;

    constexpr ZRPoint3Df() : x(0.0f), y(0.0f), z(0.0f) {}
    constexpr ZRPoint3Df(float px, float py, float pz) : x(px), y(py), z(pz) {}
    // Narrowed to float.
    constexpr ZRPoint3Df(double px, double py, double pz)
        : x(static_cast<float>(px)), y(static_cast<float>(py)), z(static_cast<float>(pz))
    {
    }
    // The first three of the floats.
    explicit ZRPoint3Df(const float* p) : x(p[0]), y(p[1]), z(p[2]) {}
    // (x, y, 0), narrowed.
    ZRPoint3Df(const ZRPoint2D& p);
    // Narrowed.
    ZRPoint3Df(const ZRPoint3D& p);

    ZRPoint3Df& operator=(const ZRPoint2D& p);
    ZRPoint3Df& operator=(const ZRPoint3D& p);

    ZRPoint3Df& Set()
    {
        x = y = z = 0.0f;
        return *this;
    }
    ZRPoint3Df& Set(float px, float py, float pz)
    {
        x = px;
        y = py;
        z = pz;
        return *this;
    }
    ZRPoint3Df& Set(double px, double py, double pz);
    ZRPoint3Df& Set(const float* p);
    ZRPoint3Df& Set(const ZRPoint2D& p);
    ZRPoint3Df& Set(const ZRPoint3D& p);
    ZRPoint3Df& Set(const ZRPoint3Df& p);

    float& operator[](short i) { return (&x)[i]; }
    const float& operator[](short i) const { return (&x)[i]; }

    ZRPoint3Df operator+(const ZRPoint3Df& p) const
    {
        return ZRPoint3Df(x + p.x, y + p.y, z + p.z);
    }
    ZRPoint3Df operator-(const ZRPoint3Df& p) const
    {
        return ZRPoint3Df(x - p.x, y - p.y, z - p.z);
    }
    // Mixed forms narrow each double coordinate first, then work in float.
    ZRPoint3Df operator+(const ZRPoint3D& p) const;
    ZRPoint3Df operator-(const ZRPoint3D& p) const;
    ZRPoint3Df operator-() const { return ZRPoint3Df(-x, -y, -z); }
    ZRPoint3Df operator*(float f) const { return ZRPoint3Df(x * f, y * f, z * f); }
    ZRPoint3Df operator/(float f) const { return ZRPoint3Df(x / f, y / f, z / f); }
    ZRPoint3Df& operator+=(const ZRPoint3Df& p)
    {
        x += p.x;
        y += p.y;
        z += p.z;
        return *this;
    }
    ZRPoint3Df& operator-=(const ZRPoint3Df& p)
    {
        x -= p.x;
        y -= p.y;
        z -= p.z;
        return *this;
    }
    ZRPoint3Df& operator*=(float f)
    {
        x *= f;
        y *= f;
        z *= f;
        return *this;
    }
    ZRPoint3Df& operator/=(float f)
    {
        x /= f;
        y /= f;
        z /= f;
        return *this;
    }
    // Dot product in float.
    float operator*(const ZRPoint3Df& p) const { return x * p.x + y * p.y + z * p.z; }
    // Dot product with a double point: widened, summed in double, narrowed.
    float operator*(const ZRPoint3D& p) const;

    // Computed in float.
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    float DistSqr(const ZRPoint3Df& p) const;

    // Divides by the length when it is above 1e-7; false (unchanged) otherwise.
    bool Unitize();
    // (x, y, z, 1) x M computed in double, stored as floats.
    ZRPoint3Df& XForm(const ZRModmat& m);
};
