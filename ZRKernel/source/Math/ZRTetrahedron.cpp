// The tetrahedron with its signed volume and moment coefficients for mass properties.
#include "ZRTetrahedron.h"

#include "MathInternal.h"

double ZRTetrahedron::Determ() const
{
    return ((p0 - p3) * zr::Cross(p1 - p3, p2 - p3)) / 6.0;
}

double ZRTetrahedron::Mean(int c) const
{
    return (p0[c] + p1[c] + p2[c] + p3[c]) / 4.0;
}

double ZRTetrahedron::Second(int c) const
{
    const double v[4] = {p0[c], p1[c], p2[c], p3[c]};
    double sum = 0.0;
    for (int i = 0; i < 4; ++i)
        for (int j = i; j < 4; ++j)
            sum += v[i] * v[j];
    return sum / 10.0;
}

double ZRTetrahedron::Mixed(int a, int b) const
{
    const ZRPoint3D* p[4] = {&p0, &p1, &p2, &p3};
    double sum = 0.0;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            sum += (i == j ? 2.0 : 1.0) * (*p[i])[a] * (*p[j])[b];
    return sum / 20.0;
}

double ZRTetrahedron::MomentxCoef() const
{
    return Mean(0);
}

double ZRTetrahedron::MomentyCoef() const
{
    return Mean(1);
}

double ZRTetrahedron::MomentzCoef() const
{
    return Mean(2);
}

double ZRTetrahedron::MomentxxCoef() const
{
    return Second(0);
}

double ZRTetrahedron::MomentyyCoef() const
{
    return Second(1);
}

double ZRTetrahedron::MomentzzCoef() const
{
    return Second(2);
}

double ZRTetrahedron::MomentxyCoef() const
{
    return Mixed(0, 1);
}

double ZRTetrahedron::MomentyzCoef() const
{
    return Mixed(1, 2);
}

double ZRTetrahedron::MomentzxCoef() const
{
    return Mixed(2, 0);
}
