// Single cubic curve segments: Hermite, Bezier, uniform B-spline or plain coefficients, in 3D
// and in the plan, the Catmull-Rom segment and the contour curves that build Hermite segments.
#include "ZRCurve.h"

#include "GMath.h"
#include "ZRCrvLag.h"
#include "ZRMatrix4D.h"
#include "ZRModmat.h"

namespace
{
const ZRMatrix4D s_hermite(2, -2, 1, 1, -3, 3, -2, -1, 0, 0, 1, 0, 1, 0, 0, 0);
const ZRMatrix4D s_bezier(-1, 3, -3, 1, 3, -6, 3, 0, -3, 3, 0, 0, 1, 0, 0, 0);
const ZRMatrix4D s_bspline(-1.0 / 6, 0.5, -0.5, 1.0 / 6, 0.5, -1, 0.5, 0, -0.5, 0, 0.5, 0, 1.0 / 6,
                           2.0 / 3, 1.0 / 6, 0);
const ZRMatrix4D s_identity;

const ZRMatrix4D* Basis(unsigned short type)
{
    switch (type)
    {
    case 1:
        return &s_hermite;
    case 2:
        return &s_bezier;
    case 3:
        return &s_bspline;
    default:
        return &s_identity;
    }
}

template <class P> void Coefficients(const ZRMatrix4D& m, const P* g, P* coef)
{
    for (short i = 0; i < 4; ++i)
        coef[i] = g[0] * m[i][0] + g[1] * m[i][1] + g[2] * m[i][2] + g[3] * m[i][3];
}

template <class P> P Horner(const P* c, double t)
{
    return ((c[0] * t + c[1]) * t + c[2]) * t + c[3];
}

template <class P> P UnitisedAboveMedium(P d)
{
    const double len = d.Length();
    return len > GMath::Medium ? d / len : d;
}
} // namespace

const ZRMatrix4D* ZRCurve::MatBasis() const
{
    return Basis(type);
}

void ZRCurve::CalcCoef(ZRPoint3D* coef) const
{
    Coefficients(*MatBasis(), G, coef);
}

ZRPoint3D ZRCurve::InterpolatePosition(double t) const
{
    ZRPoint3D c[4];
    CalcCoef(c);
    return Horner(c, t);
}

ZRPoint3D ZRCurve::InterpolatePosition(const ZRPoint3D* coef, double t)
{
    return Horner(coef, t);
}

ZRPoint3D ZRCurve::InterpolateTangent(double t) const
{
    ZRPoint3D c[4];
    CalcCoef(c);
    return InterpolateTangent(c, t);
}

ZRPoint3D ZRCurve::InterpolateTangent(const ZRPoint3D* coef, double t)
{
    return UnitisedAboveMedium(Horner(coef, t + 0.01) - Horner(coef, t - 0.01));
}

unsigned short ZRCurve::CalcDivs(double)
{
    return 10;
}

void ZRCurve::XForm(const ZRModmat& m)
{
    for (ZRPoint3D& g : G)
        g.XForm(m);
}

const ZRMatrix4D* ZRCurve2::MatBasis() const
{
    return Basis(type);
}

void ZRCurve2::CalcCoef(ZRPoint2D* coef) const
{
    Coefficients(*MatBasis(), G, coef);
}

ZRPoint2D ZRCurve2::InterpolatePosition(double t) const
{
    ZRPoint2D c[4];
    CalcCoef(c);
    return Horner(c, t);
}

ZRPoint2D ZRCurve2::InterpolatePosition(const ZRPoint2D* coef, double t)
{
    return Horner(coef, t);
}

ZRPoint2D ZRCurve2::InterpolateTangent(double t) const
{
    ZRPoint2D c[4];
    CalcCoef(c);
    return InterpolateTangent(c, t);
}

ZRPoint2D ZRCurve2::InterpolateTangent(const ZRPoint2D* coef, double t)
{
    return UnitisedAboveMedium(coef[0] * (3.0 * t * t) + coef[1] * (2.0 * t) + coef[2]);
}

unsigned short ZRCurve2::CalcDivs(double)
{
    return 10;
}

void ZRCurve2::XForm(const ZRModmat& m)
{
    for (ZRPoint2D& g : G)
        g.XForm(m);
}

ZRCurveCatmull::ZRCurveCatmull(ZRPoint3D* points, ECase c)
{
    if (points)
        SetPoints(points, c);
}

void ZRCurveCatmull::SetPoints(ZRPoint3D* points, ECase c)
{
    switch (c)
    {
    case eBoth:
        start = points[1];
        end = points[2];
        startTangent = (points[2] - points[0]) / 2.0;
        endTangent = (points[3] - points[1]) / 2.0;
        break;
    case eBefore:
        start = points[1];
        end = points[2];
        startTangent = (points[2] - points[0]) / 2.0;
        endTangent = ZRPoint3D();
        break;
    case eAfter:
        start = points[0];
        end = points[1];
        startTangent = ZRPoint3D();
        endTangent = (points[2] - points[0]) / 2.0;
        break;
    case eNone:
        start = points[0];
        end = points[1];
        startTangent = ZRPoint3D();
        endTangent = ZRPoint3D();
        break;
    default:
        break;
    }
}

ZRPoint3D ZRCurveCatmull::InterpolatePosition(double t) const
{
    if (t == 0.0)
        return start;
    if (t == 1.0)
        return end;
    const double t2 = t * t;
    const double h00 = (2.0 * t - 3.0) * t2 + 1.0;
    const double h10 = (t - 2.0) * t2 + t;
    const double h01 = (3.0 - 2.0 * t) * t2;
    const double h11 = (t2 - t) * t;
    return start * h00 + startTangent * h10 + end * h01 + endTangent * h11;
}

ZRPoint3D ZRCurveCatmull::InterpolateTangent(double t) const
{
    return UnitisedAboveMedium(InterpolatePosition(t + 0.01) - InterpolatePosition(t - 0.01));
}

namespace
{
// The Hermite tangents of a contour window; Lag is ZRCrvLag or ZRCrvLag2.
template <class Lag, class P>
void ContourTangents(const P* pts, double s, short before, short after, bool given,
                     const P& endTangent, P& t0, P& t1)
{
    Lag l[3];
    auto lag = [&](int k) -> const Lag&
    {
        l[k].InitShift(static_cast<unsigned short>(k), pts);
        return l[k];
    };
    auto D = [](const Lag& c, double t) { return c.a1 + c.a2 * (2.0 * t) + c.a3 * (3.0 * t * t); };
    t0 = P();
    t1 = P();
    if (before == 0 && after == 0)
    {
        const Lag& l0 = lag(0);
        const Lag& l1 = lag(1);
        const Lag& l2 = lag(2);
        t0 = (D(l0, 1) + D(l1, 0)) * (s * l1.CalcStiff(0) / 2.0);
        t1 = (D(l1, 1) + D(l2, 0)) * (s * l1.CalcStiff(1) / 2.0);
    }
    else if (before == 0 && after == 1)
    {
        const Lag& l0 = lag(0);
        const Lag& l1 = lag(1);
        t0 = (D(l0, 1) + D(l1, 0)) * (s * l1.CalcStiff(0) / 2.0);
        t1 = (given ? endTangent : D(l1, 1)) * (s * l1.CalcStiff(1));
    }
    else if (before == 1 && after == 0)
    {
        const Lag& l1 = lag(1);
        const Lag& l2 = lag(2);
        t0 = (given ? endTangent : D(l1, 0)) * (s * l1.CalcStiff(0));
        t1 = (D(l1, 1) + D(l2, 0)) * (s * l1.CalcStiff(1) / 2.0);
    }
    else if (before == 0 && after == 2)
    {
        const Lag& l0 = lag(0);
        t0 = D(l0, 1) * (s * l0.CalcStiff(1));
        t1 = D(l0, 2) * (s * l0.CalcStiff(2));
    }
    else if (before == 1 && after == 1)
    {
        const Lag& l1 = lag(1);
        t0 = D(l1, 0) * (s * l1.CalcStiff(0));
        t1 = D(l1, 1) * (s * l1.CalcStiff(1));
    }
    else if (before == 2 && after == 0)
    {
        const Lag& l2 = lag(2);
        t0 = D(l2, -1) * (s * l2.CalcStiff(-1));
        t1 = D(l2, 0) * (s * l2.CalcStiff(0));
    }
    else if (before == 2 && after == 2)
    {
        t0 = pts[3] - pts[2];
        t1 = pts[3] - pts[2];
    }
}
} // namespace

void ZRCurveCnt::SetTang(const ZRPoint3D& t)
{
    endTangent = t;
    tangentSet = true;
}

void ZRCurveCnt::CalcCurveHer(ZRCurveHer& her) const
{
    her.G[0] = P[2];
    her.G[1] = P[3];
    ContourTangents<ZRCrvLag>(P, stiffness, missingBefore, missingAfter, tangentSet, endTangent,
                              her.G[2], her.G[3]);
}

void ZRCurve2Cnt::SetTang(const ZRPoint2D& t)
{
    endTangent = t;
    tangentSet = true;
}

void ZRCurve2Cnt::CalcCurveHer(ZRCurve2Her& her) const
{
    her.G[0] = P[2];
    her.G[1] = P[3];
    ContourTangents<ZRCrvLag2>(P, stiffness, missingBefore, missingAfter, tangentSet, endTangent,
                               her.G[2], her.G[3]);
}
