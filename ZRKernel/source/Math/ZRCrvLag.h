// Interpolating cubics through four consecutive points (Lagrange segments), in 3D and 2D.
#pragma once

#include "ZRKernelExport.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"

// L(t) = a0 + a1 t + a2 t^2 + a3 t^3 with L(-1) = P0, L(0) = P1, L(1) = P2, L(2) = P3; the
// segment of interest is t in [0, 1], from P1 to P2.
class ZRKERNEL_API ZRCrvLag
{
public:
    ZRPoint3D a0;
    ZRPoint3D a1;
    ZRPoint3D a2;
    ZRPoint3D a3;

    ZRCrvLag() = default;

    // The cubic through p[0] .. p[3] at t = -1, 0, 1, 2.
    void InitPolynom(const ZRPoint3D p[4]);
    // InitPolynom of p[k] .. p[k + 3].
    void InitShift(unsigned short k, const ZRPoint3D* const p);
    // out = a0, a1, a2, a3.
    void QueryCoeff(ZRPoint3D out[4]) const;
    ZRPoint3D CalcPolynom(double t) const;
    // The derivative a1 + 2 a2 t + 3 a3 t^2.
    ZRPoint3D CalcTangent(double t) const;
    // 2 a2 + a3 t.
    ZRPoint3D CalcConvext(double t) const;
    // chord / path of L over [t - 0.1, t + 0.1]: 1 where L runs straight, less where it bends.
    double CalcStiff(double t) const;
};

// The plan form of ZRCrvLag.
class ZRKERNEL_API ZRCrvLag2
{
public:
    ZRPoint2D a0;
    ZRPoint2D a1;
    ZRPoint2D a2;
    ZRPoint2D a3;

    ZRCrvLag2() = default;

    void InitPolynom(const ZRPoint2D p[4]);
    void InitShift(unsigned short k, const ZRPoint2D* const p);
    void QueryCoeff(ZRPoint2D out[4]) const;
    ZRPoint2D CalcPolynom(double t) const;
    ZRPoint2D CalcTangent(double t) const;
    ZRPoint2D CalcConvext(double t) const;
    // path / chord of L over [t - 1, t + 1]: 1 where L runs straight, more where it bends.
    double CalcStiff(double t) const;
};
