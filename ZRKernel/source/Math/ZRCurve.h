// Single cubic curve segments: Hermite, Bezier, uniform B-spline or plain coefficients, in 3D
// and in the plan, the Catmull-Rom segment and the contour curves that build Hermite segments.
#pragma once

#include "ZRKernelExport.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"

class ZRMatrix4D;
class ZRModmat;

// Four control rows G[0..3] and a basis type: 1 Hermite (start, end, start tangent, end
// tangent), 2 Bezier (four control points), 3 uniform B-spline (four de Boor points), any
// other value the coefficients c0..c3 themselves. The segment is
// p(t) = c0 t^3 + c1 t^2 + c2 t + c3 for t in [0, 1] with c_i = sum_j M[i][j] G[j].
class ZRKERNEL_API ZRCurve
{
public:
    ZRPoint3D G[4];
    unsigned short type;

    explicit ZRCurve(unsigned short t = 0) : G(), type(t) {}

    // The basis matrix of the type (the identity for other types).
    const ZRMatrix4D* MatBasis() const;
    void CalcCoef(ZRPoint3D* coef) const;
    ZRPoint3D InterpolatePosition(double t) const;
    static ZRPoint3D InterpolatePosition(const ZRPoint3D* coef, double t);
    // p(t + 0.01) - p(t - 0.01), unitised when longer than 1e-7.
    ZRPoint3D InterpolateTangent(double t) const;
    static ZRPoint3D InterpolateTangent(const ZRPoint3D* coef, double t);
    // The number of pieces a segment is stepped in: 10.
    static unsigned short CalcDivs(double);
    // Every row transformed as a point (tangent rows too).
    void XForm(const ZRModmat& m);
};

class ZRKERNEL_API ZRCurveHer : public ZRCurve
{
public:
    ZRCurveHer() : ZRCurve(1) {}
};

class ZRKERNEL_API ZRCurveBez : public ZRCurve
{
public:
    ZRCurveBez() : ZRCurve(2) {}
};

class ZRKERNEL_API ZRCurveBsp : public ZRCurve
{
public:
    ZRCurveBsp() : ZRCurve(3) {}
};

// The plan form of ZRCurve; its tangent is the normalised derivative.
class ZRKERNEL_API ZRCurve2
{
public:
    ZRPoint2D G[4];
    unsigned short type;

    explicit ZRCurve2(unsigned short t = 0) : G(), type(t) {}

    const ZRMatrix4D* MatBasis() const;
    void CalcCoef(ZRPoint2D* coef) const;
    ZRPoint2D InterpolatePosition(double t) const;
    static ZRPoint2D InterpolatePosition(const ZRPoint2D* coef, double t);
    // 3 c0 t^2 + 2 c1 t + c2, unitised when longer than 1e-7.
    ZRPoint2D InterpolateTangent(double t) const;
    static ZRPoint2D InterpolateTangent(const ZRPoint2D* coef, double t);
    static unsigned short CalcDivs(double);
    // Every row by the plan part of m.
    void XForm(const ZRModmat& m);
};

class ZRKERNEL_API ZRCurve2Her : public ZRCurve2
{
public:
    ZRCurve2Her() : ZRCurve2(1) {}
};

class ZRKERNEL_API ZRCurve2Bez : public ZRCurve2
{
public:
    ZRCurve2Bez() : ZRCurve2(2) {}
};

class ZRKERNEL_API ZRCurve2Bsp : public ZRCurve2
{
public:
    ZRCurve2Bsp() : ZRCurve2(3) {}
};

// A Catmull-Rom segment (tension one half) between two of up to four consecutive points.
class ZRKERNEL_API ZRCurveCatmull
{
public:
    // Which neighbours exist: 0 before and after, 1 before only, 2 after only, 3 neither.
    enum ECase
    {
        eBoth = 0,
        eBefore = 1,
        eAfter = 2,
        eNone = 3
    };

    ZRPoint3D start;
    ZRPoint3D end;
    ZRPoint3D startTangent;
    ZRPoint3D endTangent;

    // All zero; then SetPoints when points is not null.
    explicit ZRCurveCatmull(ZRPoint3D* points = nullptr, ECase c = eBoth);
    // Reads 4 points for case 0, 3 for cases 1 and 2, 2 for case 3; other cases change nothing.
    void SetPoints(ZRPoint3D* points, ECase c);
    // Exactly the start at t = 0 and the end at t = 1.
    ZRPoint3D InterpolatePosition(double t) const;
    ZRPoint3D InterpolateTangent(double t) const;
};

// A window of six consecutive contour points P0..P5 whose segment runs from P2 to P3.
// missingBefore counts how many of P0, P1 do not exist (P0 first), missingAfter how many of
// P4, P5 (P5 first); the end tangent, when set, replaces the computed one at an open end.
class ZRKERNEL_API ZRCurveCnt
{
public:
    ZRPoint3D P[6];
    double stiffness = 1.0;
    short missingBefore = 0;
    short missingAfter = 0;
    ZRPoint3D endTangent;
    bool tangentSet = false;

    ZRCurveCnt() = default;
    void SetTang(const ZRPoint3D& t);
    // The Hermite segment from P2 to P3 with tangents from the interpolating cubics.
    void CalcCurveHer(ZRCurveHer& her) const;
};

// The plan form of ZRCurveCnt.
class ZRKERNEL_API ZRCurve2Cnt
{
public:
    ZRPoint2D P[6];
    double stiffness = 1.0;
    short missingBefore = 0;
    short missingAfter = 0;
    ZRPoint2D endTangent;
    bool tangentSet = false;

    ZRCurve2Cnt() = default;
    void SetTang(const ZRPoint2D& t);
    void CalcCurveHer(ZRCurve2Her& her) const;
};
