// The cubic B-spline with given or interpolated control points, and the point grids that
// surface nodes are built from.
#pragma once

#include "ZRKernelExport.h"
#include "ZRPoint3D.h"

// Owns its knots, control points and data points. The interpolating construction always
// computes a cubic lying in the XY plane (every control point gets z = 0).
class ZRKERNEL_API ZRSpline
{
public:
    // Knots and control points copied. With 1 to 3 control points the spline gets 4: two
    // become P0, P0, P1, P1; three P0, P1, P2, P2; one shows "Spline Not Possible" and gives four
    // zero points.
    ZRSpline(short degree, unsigned short nKnots, unsigned short nCtrl, const double* knots,
             const double* const* ctrl);
    ZRSpline(short degree, unsigned short nKnots, unsigned short nCtrl, const double* knots,
             const ZRPoint3D* ctrl);
    // Interpolates nData = n + 1 data points with the start and end tangents (a tangent with
    // |x| and |y| below 1e-4 asks for zero curvature instead): n + 3 control points and
    // degree + n + 4 knots.
    ZRSpline(short degree, unsigned short nData, const double T0[3], const double T1[3],
             const double* const* data);
    ~ZRSpline();
    ZRSpline(const ZRSpline&) = delete;
    ZRSpline& operator=(const ZRSpline&) = delete;

    short QueryDegree() const { return m_degree; }
    unsigned short QueryNoKnots() const { return m_nKnots; }
    unsigned short QueryNoCtrlPts() const { return m_nCtrl; }
    unsigned short QueryNoDataPts() const { return m_nData; }
    const double* QueryKnots() const { return m_knots; }
    const ZRPoint3D* QueryCtrlPts() const { return m_ctrl; }
    const ZRPoint3D* QueryDataPts() const { return m_data; }
    const ZRPoint3D& QueryStartTangent() const { return m_startTangent; }
    const ZRPoint3D& QueryEndTangent() const { return m_endTangent; }

    // Cubic interpolation of the data points D0 .. Dn: knots from chord-length parameters
    // and control points from a tridiagonal system.
    void CalculateCtrlPts(int n, double T0[], double T1[]);

protected:
    // Chord-length parameters of count points measured in x and y; total is their length.
    void CalcParam(int count, int degree, double params[], double& total) const;
    // The basis function N(i, p) at u over the knots U[0 .. m].
    static double Nip(int p, int m, const double U[], int i, double u);
    // Solves the n rows for x and y (Thomas algorithm) into the control points, z = 0.
    void SolveEquation(int n, double rhs[][3], double lower[], double diag[], double upper[]);

private:
    void CopyCtrl(unsigned short nCtrl, const ZRPoint3D* pts);

    short m_degree = 0;
    unsigned short m_nKnots = 0;
    unsigned short m_nCtrl = 0;
    unsigned short m_nData = 0;
    ZRPoint3D m_startTangent;
    ZRPoint3D m_endTangent;
    double* m_knots = nullptr;
    ZRPoint3D* m_ctrl = nullptr;
    ZRPoint3D* m_data = nullptr;
};

// A grid of nu x nv points, owned; none when either count is below 1.
class ZRKERNEL_API ZRSplineSurface
{
public:
    ZRSplineSurface(short nu, short nv, const ZRPoint3D* pts);
    ~ZRSplineSurface();
    ZRSplineSurface(const ZRSplineSurface&) = delete;
    ZRSplineSurface& operator=(const ZRSplineSurface&) = delete;

    short QueryNu() const { return m_nu; }
    short QueryNv() const { return m_nv; }
    const ZRPoint3D* QueryPoints() const { return m_points; }

protected:
    short m_nu;
    short m_nv;
    ZRPoint3D* m_points;
};

// The same point grid for plane surfaces; it adds nothing to the layout.
class ZRKERNEL_API ZRPlanarSurface : public ZRSplineSurface
{
public:
    ZRPlanarSurface(short nu, short nv, const ZRPoint3D* pts) : ZRSplineSurface(nu, nv, pts) {}
};
