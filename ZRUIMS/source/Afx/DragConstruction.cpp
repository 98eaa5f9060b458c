// The rubber bands' constructions: circumcentre, circle crossings, spline interpolation and
// the place of a length text.
#include "DragConstruction.h"

#include "GMath.h"
#include "ZRPoint3D.h"

#include <algorithm>
#include <cmath>

namespace zr
{

namespace
{

// N(i, p) at u for the knots U alone (Cox-de Boor, the single-basis-function form of Piegl
// and Tiller), with N0(U0) = 1 and Nlast(Ulast) = 1.
double DragSplineBasis(const std::vector<double>& U, int p, int i, double u)
{
    const int m = int(U.size()) - 1;
    if ((i == 0 && u == U[0]) || (i == m - p - 1 && u == U[size_t(m)]))
        return 1.0;
    if (i < 0 || i + p + 1 > m || u < U[size_t(i)] || u >= U[size_t(i + p + 1)])
        return 0.0;
    std::vector<double> N(size_t(p + 1));
    for (int j = 0; j <= p; ++j)
        N[size_t(j)] = (u >= U[size_t(i + j)] && u < U[size_t(i + j + 1)]) ? 1.0 : 0.0;
    for (int k = 1; k <= p; ++k)
    {
        double saved =
            N[0] == 0.0 ? 0.0 : (u - U[size_t(i)]) * N[0] / (U[size_t(i + k)] - U[size_t(i)]);
        for (int j = 0; j < p - k + 1; ++j)
        {
            const double left = U[size_t(i + j + 1)];
            const double right = U[size_t(i + j + k + 1)];
            if (N[size_t(j + 1)] == 0.0)
            {
                N[size_t(j)] = saved;
                saved = 0.0;
            }
            else
            {
                const double t = N[size_t(j + 1)] / (right - left);
                N[size_t(j)] = saved + (right - u) * t;
                saved = (u - left) * t;
            }
        }
    }
    return N[0];
}

ZRPoint3D DragSplineDirection(const ZRPoint2D& from, const ZRPoint2D& to)
{
    ZRPoint3D d(to.x - from.x, to.y - from.y, 0.0);
    d.Unitize();
    return d;
}

bool DragSplineFlat(const ZRPoint3D& d)
{
    return std::fabs(d.x) < 1e-4 && std::fabs(d.y) < 1e-4;
}

} // namespace

bool DragCircumCentre(const ZRPoint2D& a, const ZRPoint2D& b, const ZRPoint2D& c, ZRPoint2D& centre)
{
    if (a == b || b == c || a == c)
        return false;
    if ((a.x == b.x && b.x == c.x) || (a.y == b.y && b.y == c.y))
        return false;
    const ZRPoint2D m1((a.x + b.x) / 2.0, (a.y + b.y) / 2.0);
    const ZRPoint2D m2((b.x + c.x) / 2.0, (b.y + c.y) / 2.0);
    const double s2 = -(b.x - c.x) / (b.y - c.y);
    if (a.y == b.y)
    {
        centre.x = m1.x;
        centre.y = s2 * (centre.x - m2.x) + m2.y;
        return true;
    }
    const double s1 = -(a.x - b.x) / (a.y - b.y);
    if (b.y == c.y)
    {
        centre.x = m2.x;
        centre.y = s1 * (centre.x - m1.x) + m1.y;
        return true;
    }
    if (s1 == s2)
        return false;
    centre.x = (m1.x * s1 - m2.x * s2 + m2.y - m1.y) / (s1 - s2);
    centre.y = s1 * (centre.x - m1.x) + m1.y;
    return true;
}

bool DragCircleCrossings(const ZRPoint2D& c1, double r1, const ZRPoint2D& c2, double r2,
                         ZRPoint2D& left, ZRPoint2D& right)
{
    const double d = c1.Dist(c2);
    // Circles about one centre meet nowhere or everywhere; neither gives two points.
    if (d < std::fabs(r1 - r2) || d > r1 + r2 || !(d > 0.0))
        return false;
    // For touching circles the product is zero in exact arithmetic but may round below it.
    const double product = (r1 + d - r2) * (r1 + d + r2) * (d - r1 + r2) * (r1 - d + r2);
    const double area = 0.25 * std::sqrt(std::max(product, 0.0));
    const double d2 = d * d;
    const double f = (r1 * r1 - r2 * r2) / (2.0 * d2);
    const ZRPoint2D base((c1.x + c2.x) / 2.0 + (c2.x - c1.x) * f,
                         (c1.y + c2.y) / 2.0 + (c2.y - c1.y) * f);
    const double k = 2.0 * area / d2;
    const ZRPoint2D across(c1.y - c2.y, c2.x - c1.x);
    left = ZRPoint2D(base.x + k * across.x, base.y + k * across.y);
    right = ZRPoint2D(base.x - k * across.x, base.y - k * across.y);
    return true;
}

void DragSplineInterpolate(const ZRPoint2D* q, int count, std::vector<ZRPoint2D>& controls,
                           std::vector<double>& knots)
{
    controls.clear();
    knots.clear();
    if (q == nullptr || count < 2)
        return;
    const int n = count - 1; // the fixed points; q[n] is the cursor

    // End directions.
    ZRPoint3D ts(1.0, 1.0, 1.0), te(1.0, 1.0, 1.0);
    if (n == 1)
        ts.Unitize(), te.Unitize();
    else
    {
        te = DragSplineDirection(q[n - 1], q[n]);
        ts = n >= 3 ? DragSplineDirection(q[0], q[1]) : te;
    }

    // Chord-length parameters.
    std::vector<double> u(size_t(count), 0.0);
    double length = 0.0;
    for (int j = 1; j <= n; ++j)
    {
        length += q[j - 1].Dist(q[j]);
        u[size_t(j)] = length;
    }
    for (double& v : u)
        v = length > 0.0 ? v / length : 0.0;

    // Clamped cubic knots: 0 0 0 0 u1 .. u(n-1) 1 1 1 1.
    knots.assign(4, 0.0);
    for (int j = 1; j < n; ++j)
        knots.push_back(u[size_t(j)]);
    knots.insert(knots.end(), 4, 1.0);
    const std::vector<double>& U = knots;

    // The tridiagonal system, one row per control point C0 .. C(n+2).
    const size_t rows = size_t(n + 3);
    std::vector<double> sub(rows, 0.0), diag(rows, 0.0), super(rows, 0.0);
    std::vector<ZRPoint2D> rhs(rows);
    diag[0] = 1.0;
    rhs[0] = q[0];
    if (DragSplineFlat(ts))
    {
        sub[1] = U[5];
        diag[1] = -(U[4] + U[5]);
        super[1] = U[4];
    }
    else
    {
        sub[1] = -1.0;
        diag[1] = 1.0;
        const double f = U[4] / 3.0 * length;
        rhs[1] = ZRPoint2D(f * ts.x, f * ts.y);
    }
    for (int j = 2; j <= n; ++j)
    {
        const double at = u[size_t(j - 1)];
        sub[size_t(j)] = DragSplineBasis(U, 3, j - 1, at);
        diag[size_t(j)] = DragSplineBasis(U, 3, j, at);
        super[size_t(j)] = DragSplineBasis(U, 3, j + 1, at);
        rhs[size_t(j)] = q[j - 1];
    }
    const size_t e = size_t(n + 1);
    if (DragSplineFlat(te))
    {
        sub[e] = 1.0 - U[size_t(n + 2)];
        diag[e] = -(2.0 - U[size_t(n + 2)] - U[size_t(n + 1)]);
        super[e] = 1.0 - U[size_t(n + 1)];
    }
    else
    {
        diag[e] = -1.0;
        super[e] = 1.0;
        const double f = (1.0 - U[size_t(n + 2)]) / 3.0 * length;
        rhs[e] = ZRPoint2D(f * te.x, f * te.y);
    }
    diag[rows - 1] = 1.0;
    rhs[rows - 1] = q[n];

    // Forward elimination and back substitution, without pivoting.
    std::vector<double> c(rows, 0.0);
    std::vector<ZRPoint2D> d(rows);
    for (size_t i = 0; i < rows; ++i)
    {
        const double pivot = i == 0 ? diag[0] : diag[i] - sub[i] * c[i - 1];
        if (pivot == 0.0)
            continue; // c[i] and d[i] stay zero
        c[i] = super[i] / pivot;
        const ZRPoint2D prev = i == 0 ? ZRPoint2D() : d[i - 1] * sub[i];
        d[i] = (rhs[i] - prev) * (1.0 / pivot);
    }
    controls.assign(rows, ZRPoint2D());
    controls[rows - 1] = d[rows - 1];
    for (size_t i = rows - 1; i-- > 0;)
        controls[i] = d[i] - controls[i + 1] * c[i];
}

void DragLengthTextPlace(const ZRPoint2D& a, const ZRPoint2D& b, double offset, double width,
                         ZRPoint2D& position, double& angle)
{
    const ZRPoint3D n3 = GMath::CrossUnit(ZRPoint3D(0, 0, 1), ZRPoint3D(b.x - a.x, b.y - a.y, 0));
    const ZRPoint2D n(n3.x, n3.y);
    const ZRPoint2D a1 = a + n * offset, b1 = b + n * offset;
    const ZRPoint2D a2 = a - n * offset, b2 = b - n * offset;
    // The direction is measured from the view's y axis towards its x axis.
    const double phi = GMath::Atan2pi(b1.x - a1.x, b1.y - a1.y);
    const double psi = -phi - GMath::Halfpi;
    const ZRPoint2D e(std::cos(psi) * width / 2.0, std::sin(psi) * width / 2.0);
    const double tau = GMath::Pi + psi;
    if (tau > GMath::Halfpi || tau < -GMath::Halfpi)
    {
        position = (a2 + b2) * 0.5 - e;
        angle = tau - GMath::Pi;
    }
    else
    {
        position = (a1 + b1) * 0.5 + e;
        angle = tau;
    }
}

} // namespace zr
