// The model point and vector value.
#pragma once

#include "ZRKernelExport.h"

#include <cmath>

class ZRAngle;
class ZRPoint2D;
class ZRPoint3Df;
class ZRPoint4D;
class ZRModmat;
class ZRModmat2D;

class ZRKERNEL_API ZRPoint3D
{
public:
    double x;
    double y;
    double z;

    constexpr ZRPoint3D() : x(0.0), y(0.0), z(0.0) {}
    constexpr ZRPoint3D(double px, double py, double pz) : x(px), y(py), z(pz) {}
    // The first three of the doubles.
    explicit ZRPoint3D(const double* p) : x(p[0]), y(p[1]), z(p[2]) {}
    // (x, y, 0).
    ZRPoint3D(const ZRPoint2D& p);
    // Widened.
    ZRPoint3D(const ZRPoint3Df& p);
    // (x, y, z); w is ignored.
    explicit ZRPoint3D(const ZRPoint4D& p);
    // Cylindrical form: (r cos a, r sin a, z).
    ZRPoint3D(double r, const ZRAngle& a, double pz);
    // Spherical form: (r cos az cos el, r sin az cos el, r sin el).
    ZRPoint3D(double r, const ZRAngle& azimuth, const ZRAngle& elevation);
    // Projection dropping an axis, as ZRPoint2D, with z = 0.
    ZRPoint3D(const ZRPoint3D& p, unsigned short axis);
    // The plan point (x, y, 0, 1) times m.
    ZRPoint3D(const ZRPoint2D& p, const ZRModmat& m);

    ZRPoint3D& operator=(const ZRPoint2D& p);
    ZRPoint3D& operator=(const ZRPoint3Df& p);

    ZRPoint3D& Set()
    {
        x = y = z = 0.0;
        return *this;
    }
    ZRPoint3D& Set(double px, double py, double pz)
    {
        x = px;
        y = py;
        z = pz;
        return *this;
    }
    ZRPoint3D& Set(const double* p);
    ZRPoint3D& Set(const ZRPoint2D& p);
    ZRPoint3D& Set(const ZRPoint3D& p);
    ZRPoint3D& Set(const ZRPoint3Df& p);
    ZRPoint3D& Set(const ZRPoint4D& p);
    ZRPoint3D& Set(double r, const ZRAngle& a, double pz);
    ZRPoint3D& Set(double r, const ZRAngle& azimuth, const ZRAngle& elevation);
    // z is set to 0; x and y stay unchanged for an axis other than 0, 1, 2.
    ZRPoint3D& Set(const ZRPoint3D& p, unsigned short axis);
    ZRPoint3D& Set(const ZRPoint2D& p, const ZRModmat& m);
    // Unit axis vector: 0 +X, 1 +Y, 2 +Z, 3 -X, 4 -Y, 5 -Z; other values change nothing.
    ZRPoint3D& Set(unsigned short axis);

    // Coordinate 0 (x), 1 (y) or 2 (z); no range check.
    double& operator[](short i) { return (&x)[i]; }
    const double& operator[](short i) const { return (&x)[i]; }

    ZRPoint3D operator+(const ZRPoint3D& p) const { return ZRPoint3D(x + p.x, y + p.y, z + p.z); }
    ZRPoint3D operator-(const ZRPoint3D& p) const { return ZRPoint3D(x - p.x, y - p.y, z - p.z); }
    ZRPoint3D operator-() const { return ZRPoint3D(-x, -y, -z); }
    ZRPoint3D operator*(double f) const { return ZRPoint3D(x * f, y * f, z * f); }
    // Plain division: a zero divisor gives floating-point infinities.
    ZRPoint3D operator/(double f) const { return ZRPoint3D(x / f, y / f, z / f); }
    ZRPoint3D& operator+=(const ZRPoint3D& p)
    {
        x += p.x;
        y += p.y;
        z += p.z;
        return *this;
    }
    ZRPoint3D& operator-=(const ZRPoint3D& p)
    {
        x -= p.x;
        y -= p.y;
        z -= p.z;
        return *this;
    }
    ZRPoint3D& operator*=(double f)
    {
        x *= f;
        y *= f;
        z *= f;
        return *this;
    }
    ZRPoint3D& operator/=(double f)
    {
        x /= f;
        y /= f;
        z /= f;
        return *this;
    }
    // Dot product.
    double operator*(const ZRPoint3D& p) const { return x * p.x + y * p.y + z * p.z; }

    // Every coordinate difference within [-1e-11, 1e-11].
    bool operator==(const ZRPoint3D& p) const;
    bool operator!=(const ZRPoint3D& p) const { return !(*this == p); }
    // Every coordinate difference within [-tol, tol].
    bool IsNear(const ZRPoint3D& p, double tol) const;
    // Squared distance <= tol^2.
    bool Contain(const ZRPoint3D& p, double tol) const;
    // |dx| < tol and |dy| < tol; z ignored.
    bool ContainXY(const ZRPoint3D& p, double tol) const;

    double Length() const { return std::sqrt(x * x + y * y + z * z); }
    double LengthSqr() const { return x * x + y * y + z * z; }
    double Dist(const ZRPoint3D& p) const;
    double DistSqr(const ZRPoint3D& p) const;

    // Sets the point to (a + b) / 2.
    ZRPoint3D& Mean(const ZRPoint3D& a, const ZRPoint3D& b);

    // Divides by the length when it is above 1e-7; false (unchanged) otherwise.
    bool Unitize();
    ZRPoint3D UnitVec() const;
    // Unitize, then multiply by len.
    void Project(double len);

    // Row-vector transform (x, y, z, 1) x M; the fourth column is ignored. Inline (defined
    // in ZRModmat.h, which this header brings in at its end): scenes transform points by the
    // million.
    inline ZRPoint3D& XForm(const ZRModmat& m);
    // x and y by the plan transform; z unchanged.
    ZRPoint3D& XForm(const ZRModmat2D& m);

    // 0 when the squared cross product of the unit vectors lies outside [-tol, tol]; else the
    // sign of their dot product (1 same direction, -1 opposite).
    static short Parallel(const ZRPoint3D& a, const ZRPoint3D& b, double tol);
    // Parallel for vectors already of unit length; the dot product is compared with tol.
    static short Paralleln(const ZRPoint3D& a, const ZRPoint3D& b, double tol);
    // Index of the largest |coordinate|; ties go to x over y, z only when strictly larger.
    unsigned short DropMaxCoord() const;
    // Index of the smallest |coordinate|; ties go to x over y, z only when strictly smaller.
    unsigned short DropMinCoord() const;
    // (x / z, y / z), or (0, 0) when |z| is not above 1e-11.
    ZRPoint2D Dehom() const;
    void QueryCylind(double& r, ZRAngle& a, double& pz) const;
    // The elevation of a negative z is stored as 2pi minus its size; the origin gives 0, 0, 0.
    void QuerySphere(double& r, ZRAngle& azimuth, ZRAngle& elevation) const;
    // Each coordinate the kernel's 15-bit random value / 32767 (z drawn first, then y, x).
    static ZRPoint3D RandPoint3();
};

// The matrix header needs the complete point class and defines the inline point transform; it
// comes last so that either header may be included first.
#include "ZRModmat.h"
