// Interpolating cubics through four consecutive points (Lagrange segments), in 3D and 2D.
#include "ZRCrvLag.h"

#include "GMath.h"

namespace
{
template <class P> void Coefficients(const P* p, P& a0, P& a1, P& a2, P& a3)
{
    a0 = p[1];
    a1 = p[0] * (-1.0 / 3.0) - p[1] * 0.5 + p[2] - p[3] * (1.0 / 6.0);
    a2 = p[0] * 0.5 - p[1] + p[2] * 0.5;
    a3 = p[0] * (-1.0 / 6.0) + p[1] * 0.5 - p[2] * 0.5 + p[3] * (1.0 / 6.0);
}

// path / chord of the cubic over [t - h, t + h]; sign(path) * 1e300 for a vanishing chord.
template <class L> double PathOverChord(const L& l, double t, double h)
{
    const auto a = l.CalcPolynom(t - h);
    const auto m = l.CalcPolynom(t);
    const auto b = l.CalcPolynom(t + h);
    const double chord = (a - b).Length();
    const double path = (a - m).Length() + (m - b).Length();
    if (chord > GMath::Tight)
        return path / chord;
    return GMath::Sign(path, GMath::Tight) * GMath::Infinity;
}
} // namespace

void ZRCrvLag::InitPolynom(const ZRPoint3D p[4])
{
    Coefficients(p, a0, a1, a2, a3);
}

void ZRCrvLag::InitShift(unsigned short k, const ZRPoint3D* const p)
{
    InitPolynom(p + k);
}

void ZRCrvLag::QueryCoeff(ZRPoint3D out[4]) const
{
    out[0] = a0;
    out[1] = a1;
    out[2] = a2;
    out[3] = a3;
}

ZRPoint3D ZRCrvLag::CalcPolynom(double t) const
{
    return a0 + (a1 + (a2 + a3 * t) * t) * t;
}

ZRPoint3D ZRCrvLag::CalcTangent(double t) const
{
    return a1 + a2 * (2.0 * t) + a3 * (3.0 * t * t);
}

ZRPoint3D ZRCrvLag::CalcConvext(double t) const
{
    return a2 * 2.0 + a3 * t;
}

double ZRCrvLag::CalcStiff(double t) const
{
    const double r = PathOverChord(*this, t, 0.1);
    // A cubic that does not move at all has no straightness; the extreme finite value keeps
    // the tangents it scales at zero instead of turning them into NaN.
    if (r == 0.0)
        return GMath::Infinity;
    return 1.0 / r;
}

void ZRCrvLag2::InitPolynom(const ZRPoint2D p[4])
{
    Coefficients(p, a0, a1, a2, a3);
}

void ZRCrvLag2::InitShift(unsigned short k, const ZRPoint2D* const p)
{
    InitPolynom(p + k);
}

void ZRCrvLag2::QueryCoeff(ZRPoint2D out[4]) const
{
    out[0] = a0;
    out[1] = a1;
    out[2] = a2;
    out[3] = a3;
}

ZRPoint2D ZRCrvLag2::CalcPolynom(double t) const
{
    return a0 + (a1 + (a2 + a3 * t) * t) * t;
}

ZRPoint2D ZRCrvLag2::CalcTangent(double t) const
{
    return a1 + a2 * (2.0 * t) + a3 * (3.0 * t * t);
}

ZRPoint2D ZRCrvLag2::CalcConvext(double t) const
{
    return a2 * 2.0 + a3 * t;
}

double ZRCrvLag2::CalcStiff(double t) const
{
    return PathOverChord(*this, t, 1.0);
}
