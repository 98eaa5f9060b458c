// The cubic B-spline with given or interpolated control points, and the point grids that
// surface nodes are built from.
#include "ZRSpline.h"

#include "AfxMessageBox.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

ZRSpline::ZRSpline(short degree, unsigned short nKnots, unsigned short nCtrl, const double* knots,
                   const double* const* ctrl)
{
    std::vector<ZRPoint3D> pts(nCtrl);
    for (unsigned short i = 0; i < nCtrl; ++i)
        pts[i] = ZRPoint3D(ctrl[i]);
    m_degree = degree;
    m_nKnots = nKnots;
    if (nKnots)
        m_knots = new double[nKnots];
    std::copy(knots, knots + (nKnots ? nKnots : 0), m_knots);
    CopyCtrl(nCtrl, pts.data());
}

ZRSpline::ZRSpline(short degree, unsigned short nKnots, unsigned short nCtrl, const double* knots,
                   const ZRPoint3D* ctrl)
{
    m_degree = degree;
    m_nKnots = nKnots;
    if (nKnots)
    {
        m_knots = new double[nKnots];
        std::copy(knots, knots + nKnots, m_knots);
    }
    CopyCtrl(nCtrl, ctrl);
}

void ZRSpline::CopyCtrl(unsigned short nCtrl, const ZRPoint3D* pts)
{
    if (nCtrl == 0)
        return;
    if (nCtrl >= 4)
    {
        m_nCtrl = nCtrl;
        m_ctrl = new ZRPoint3D[nCtrl];
        std::copy(pts, pts + nCtrl, m_ctrl);
        return;
    }
    // Too few points for a cubic: repeat end points up to four (a single point cannot make a
    // curve and leaves four zero points).
    m_nCtrl = 4;
    m_ctrl = new ZRPoint3D[4];
    if (nCtrl == 2)
    {
        m_ctrl[0] = m_ctrl[1] = pts[0];
        m_ctrl[2] = m_ctrl[3] = pts[1];
    }
    else if (nCtrl == 3)
    {
        m_ctrl[0] = pts[0];
        m_ctrl[1] = pts[1];
        m_ctrl[2] = m_ctrl[3] = pts[2];
    }
    else
        AfxMessageBox("Spline Not Possible", MB_OK);
}

ZRSpline::ZRSpline(short degree, unsigned short nData, const double T0[3], const double T1[3],
                   const double* const* data)
{
    m_degree = degree;
    m_nData = nData;
    m_startTangent = ZRPoint3D(T0);
    m_endTangent = ZRPoint3D(T1);
    if (nData)
    {
        m_data = new ZRPoint3D[nData];
        for (unsigned short i = 0; i < nData; ++i)
            m_data[i] = ZRPoint3D(data[i]);
    }
    if (nData < 2)
        return;
    const int n = nData - 1;
    m_nCtrl = static_cast<unsigned short>(n + 3);
    m_nKnots = static_cast<unsigned short>(degree + m_nCtrl + 1);
    m_ctrl = new ZRPoint3D[m_nCtrl];
    m_knots = new double[std::max<int>(m_nKnots, n + 7)]();
    double t0[3] = {T0[0], T0[1], T0[2]};
    double t1[3] = {T1[0], T1[1], T1[2]};
    CalculateCtrlPts(n, t0, t1);
}

ZRSpline::~ZRSpline()
{
    delete[] m_knots;
    delete[] m_ctrl;
    delete[] m_data;
}

void ZRSpline::CalcParam(int count, int, double params[], double& total) const
{
    total = 0.0;
    params[0] = 0.0;
    for (int i = 1; i < count; ++i)
    {
        const double dx = m_data[i].x - m_data[i - 1].x;
        const double dy = m_data[i].y - m_data[i - 1].y;
        total += std::sqrt(dx * dx + dy * dy);
        params[i] = total;
    }
    // Data points that all coincide in plan have no chord length: space them evenly rather
    // than dividing by zero.
    for (int i = 1; i < count; ++i)
        params[i] = total > 0.0 ? params[i] / total : double(i) / (count - 1);
}

double ZRSpline::Nip(int p, int m, const double U[], int i, double u)
{
    if ((i == 0 && u == U[0]) || (i == m - p - 1 && u == U[m]))
        return 1.0;
    if (u < U[i] || u >= U[i + p + 1])
        return 0.0;
    std::vector<double> N(p + 1);
    for (int j = 0; j <= p; ++j)
        N[j] = (u >= U[i + j] && u < U[i + j + 1]) ? 1.0 : 0.0;
    for (int k = 1; k <= p; ++k)
    {
        double saved = N[0] == 0.0 ? 0.0 : ((u - U[i]) * N[0]) / (U[i + k] - U[i]);
        for (int j = 0; j < p - k + 1; ++j)
        {
            const double left = U[i + j + 1];
            const double right = U[i + j + k + 1];
            if (N[j + 1] == 0.0)
            {
                N[j] = saved;
                saved = 0.0;
            }
            else
            {
                const double temp = N[j + 1] / (right - left);
                N[j] = saved + (right - u) * temp;
                saved = (u - left) * temp;
            }
        }
    }
    return N[0];
}

void ZRSpline::CalculateCtrlPts(int n, double T0[], double T1[])
{
    if (n < 1 || !m_data || !m_ctrl || !m_knots)
        return;
    std::vector<double> u(n + 1);
    double L = 0.0;
    CalcParam(n + 1, 3, u.data(), L);
    // Parameters outside 0 .. n (a spline of two data points) read as the nearest end.
    auto U = [&](int k) { return u[std::clamp(k, 0, n)]; };

    double* knots = m_knots;
    for (int k = 0; k < 4; ++k)
    {
        knots[k] = 0.0;
        knots[n + 3 + k] = 1.0;
    }
    for (int k = 1; k <= n - 1; ++k)
        knots[3 + k] = u[k];

    const int rows = n + 3;
    std::vector<double> lower(rows), diag(rows), upper(rows);
    std::vector<double[3]> rhs(rows);
    auto setRow = [&](int r, double l, double d, double up, const ZRPoint3D& v)
    {
        lower[r] = l;
        diag[r] = d;
        upper[r] = up;
        rhs[r][0] = v.x;
        rhs[r][1] = v.y;
        rhs[r][2] = v.z;
    };
    setRow(0, 0.0, 1.0, 0.0, m_data[0]);
    if (std::fabs(T0[0]) < 1e-4 && std::fabs(T0[1]) < 1e-4)
        setRow(1, U(2), -(U(1) + U(2)), U(1), ZRPoint3D());
    else
    {
        T0[0] *= L;
        T0[1] *= L;
        m_startTangent = ZRPoint3D(T0);
        setRow(1, -1.0, 1.0, 0.0, ZRPoint3D(T0) * (U(1) / 3.0));
    }
    for (int k = 2; k <= n; ++k)
    {
        const double t = u[k - 1];
        setRow(k, Nip(3, n + 6, knots, k - 1, t), Nip(3, n + 6, knots, k, t),
               Nip(3, n + 6, knots, k + 1, t), m_data[k - 1]);
    }
    if (std::fabs(T1[0]) < 1e-4 && std::fabs(T1[1]) < 1e-4)
        setRow(n + 1, 1.0 - U(n - 1), -(2.0 - U(n - 1) - U(n - 2)), 1.0 - U(n - 2), ZRPoint3D());
    else
    {
        T1[0] *= L;
        T1[1] *= L;
        m_endTangent = ZRPoint3D(T1);
        setRow(n + 1, 0.0, -1.0, 1.0, ZRPoint3D(T1) * ((1.0 - U(n - 1)) / 3.0));
    }
    setRow(n + 2, 0.0, 1.0, 0.0, m_data[n]);
    SolveEquation(rows, rhs.data(), lower.data(), diag.data(), upper.data());
}

void ZRSpline::SolveEquation(int n, double rhs[][3], double lower[], double diag[], double upper[])
{
    std::vector<double> gamma(n);
    std::vector<double> x(n), y(n);
    gamma[0] = upper[0] / diag[0];
    x[0] = rhs[0][0] / diag[0];
    y[0] = rhs[0][1] / diag[0];
    for (int i = 1; i < n; ++i)
    {
        const double q = diag[i] - lower[i] * gamma[i - 1];
        gamma[i] = upper[i] / q;
        x[i] = (rhs[i][0] - lower[i] * x[i - 1]) / q;
        y[i] = (rhs[i][1] - lower[i] * y[i - 1]) / q;
    }
    m_ctrl[n - 1].Set(x[n - 1], y[n - 1], 0.0);
    for (int i = n - 2; i >= 0; --i)
        m_ctrl[i].Set(x[i] - gamma[i] * m_ctrl[i + 1].x, y[i] - gamma[i] * m_ctrl[i + 1].y, 0.0);
}

ZRSplineSurface::ZRSplineSurface(short nu, short nv, const ZRPoint3D* pts)
    : m_nu(nu), m_nv(nv), m_points(nullptr)
{
    if (nu < 1 || nv < 1)
        return;
    const int count = nu * nv;
    m_points = new ZRPoint3D[count];
    if (pts)
        std::copy(pts, pts + count, m_points);
}

ZRSplineSurface::~ZRSplineSurface()
{
    delete[] m_points;
}
