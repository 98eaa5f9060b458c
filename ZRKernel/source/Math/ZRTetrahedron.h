// The tetrahedron with its signed volume and moment coefficients for mass properties.
#pragma once

#include "ZRKernelExport.h"
#include "ZRPoint3D.h"

// Multiplied by Determ, the moment coefficients are the integrals of x, x^2 and x y over the
// tetrahedron.
class ZRKERNEL_API ZRTetrahedron
{
public:
    ZRPoint3D p0;
    ZRPoint3D p1;
    ZRPoint3D p2;
    ZRPoint3D p3;

    // (1, 0, 0), (0, 1, 0), (0, 0, 1), (0, 0, 0).
    ZRTetrahedron() : p0(1, 0, 0), p1(0, 1, 0), p2(0, 0, 1), p3(0, 0, 0) {}
    ZRTetrahedron(const ZRPoint3D& a, const ZRPoint3D& b, const ZRPoint3D& c, const ZRPoint3D& d)
        : p0(a), p1(b), p2(c), p3(d)
    {
    }

    // The signed volume (p0 - p3) . ((p1 - p3) x (p2 - p3)) / 6.
    double Determ() const;
    // Means of the corners' coordinates.
    double MomentxCoef() const;
    double MomentyCoef() const;
    double MomentzCoef() const;
    // (sum of squares + sum over pairs of products) / 10.
    double MomentxxCoef() const;
    double MomentyyCoef() const;
    double MomentzzCoef() const;
    // (2 sum of xi yi + sum over i != j of xi yj) / 20.
    double MomentxyCoef() const;
    double MomentyzCoef() const;
    double MomentzxCoef() const;

private:
    double Mean(int c) const;
    double Second(int c) const;
    double Mixed(int a, int b) const;
};
