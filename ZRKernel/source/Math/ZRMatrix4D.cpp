// The 4x4 matrix: storage and algebra under the model transforms.
#include "ZRMatrix4D.h"

#include "GMath.h"
#include "ZRMatrix3D.h"
#include "ZRPoint3D.h"

#include <cmath>
#include <cstdio>

#include <utility>

ZRMatrix4D::ZRMatrix4D(const double m[4][4])
{
    Set(m);
}

ZRMatrix4D::ZRMatrix4D(const ZRPoint4D& r0, const ZRPoint4D& r1, const ZRPoint4D& r2,
                       const ZRPoint4D& r3)
    : m_row{r0, r1, r2, r3}
{
}

ZRMatrix4D::ZRMatrix4D(const double* r0, const double* r1, const double* r2, const double* r3)
{
    Set(r0, r1, r2, r3);
}

ZRMatrix4D::ZRMatrix4D(double v)
{
    Set(v);
}

ZRMatrix4D::ZRMatrix4D(double m00, double m01, double m02, double m03, double m10, double m11,
                       double m12, double m13, double m20, double m21, double m22, double m23,
                       double m30, double m31, double m32, double m33)
    : m_row{ZRPoint4D(m00, m01, m02, m03), ZRPoint4D(m10, m11, m12, m13),
            ZRPoint4D(m20, m21, m22, m23), ZRPoint4D(m30, m31, m32, m33)}
{
}

ZRMatrix4D::ZRMatrix4D(const ZRPoint3D& r0, const ZRPoint3D& r1, const ZRPoint3D& r2)
{
    Set(r0, r1, r2);
}

ZRMatrix4D& ZRMatrix4D::Set()
{
    return *this = ZRMatrix4D();
}

ZRMatrix4D& ZRMatrix4D::Set(const double m[4][4])
{
    for (int r = 0; r < 4; ++r)
        m_row[r].Set(m[r]);
    return *this;
}

ZRMatrix4D& ZRMatrix4D::Set(const ZRPoint4D& r0, const ZRPoint4D& r1, const ZRPoint4D& r2,
                            const ZRPoint4D& r3)
{
    m_row[0] = r0;
    m_row[1] = r1;
    m_row[2] = r2;
    m_row[3] = r3;
    return *this;
}

ZRMatrix4D& ZRMatrix4D::Set(const double* r0, const double* r1, const double* r2, const double* r3)
{
    m_row[0].Set(r0);
    m_row[1].Set(r1);
    m_row[2].Set(r2);
    m_row[3].Set(r3);
    return *this;
}

ZRMatrix4D& ZRMatrix4D::Set(double v)
{
    for (auto& row : m_row)
        row.Set(v, v, v, v);
    return *this;
}

ZRMatrix4D& ZRMatrix4D::Set(double m00, double m01, double m02, double m03, double m10, double m11,
                            double m12, double m13, double m20, double m21, double m22, double m23,
                            double m30, double m31, double m32, double m33)
{
    m_row[0].Set(m00, m01, m02, m03);
    m_row[1].Set(m10, m11, m12, m13);
    m_row[2].Set(m20, m21, m22, m23);
    m_row[3].Set(m30, m31, m32, m33);
    return *this;
}

ZRMatrix4D& ZRMatrix4D::Set(const ZRPoint3D& r0, const ZRPoint3D& r1, const ZRPoint3D& r2)
{
    m_row[0].Set(r0.x, r0.y, r0.z, 0.0);
    m_row[1].Set(r1.x, r1.y, r1.z, 0.0);
    m_row[2].Set(r2.x, r2.y, r2.z, 0.0);
    m_row[3].Set(0.0, 0.0, 0.0, 1.0);
    return *this;
}

ZRPoint4D ZRMatrix4D::Col(unsigned short j) const
{
    return ZRPoint4D(m_row[0][j], m_row[1][j], m_row[2][j], m_row[3][j]);
}

void ZRMatrix4D::Sub(ZRMatrix3D& out) const
{
    out.Set(m_row[0][0], m_row[0][1], m_row[0][2], m_row[1][0], m_row[1][1], m_row[1][2],
            m_row[2][0], m_row[2][1], m_row[2][2]);
}

double ZRMatrix4D::Det() const
{
    const ZRMatrix4D& m = *this;
    // 2x2 minors of rows 2 and 3.
    const double s01 = m[2][0] * m[3][1] - m[2][1] * m[3][0];
    const double s02 = m[2][0] * m[3][2] - m[2][2] * m[3][0];
    const double s03 = m[2][0] * m[3][3] - m[2][3] * m[3][0];
    const double s12 = m[2][1] * m[3][2] - m[2][2] * m[3][1];
    const double s13 = m[2][1] * m[3][3] - m[2][3] * m[3][1];
    const double s23 = m[2][2] * m[3][3] - m[2][3] * m[3][2];
    return m[0][0] * (m[1][1] * s23 - m[1][2] * s13 + m[1][3] * s12) -
           m[0][1] * (m[1][0] * s23 - m[1][2] * s03 + m[1][3] * s02) +
           m[0][2] * (m[1][0] * s13 - m[1][1] * s03 + m[1][3] * s01) -
           m[0][3] * (m[1][0] * s12 - m[1][1] * s02 + m[1][2] * s01);
}

ZRMatrix4D ZRMatrix4D::operator+(const ZRMatrix4D& b) const
{
    ZRMatrix4D r(*this);
    return r += b;
}

ZRMatrix4D ZRMatrix4D::operator-(const ZRMatrix4D& b) const
{
    ZRMatrix4D r(*this);
    return r -= b;
}

ZRMatrix4D ZRMatrix4D::operator-() const
{
    return *this * -1.0;
}

ZRMatrix4D& ZRMatrix4D::operator+=(const ZRMatrix4D& b)
{
    for (int r = 0; r < 4; ++r)
        m_row[r] += b.m_row[r];
    return *this;
}

ZRMatrix4D& ZRMatrix4D::operator-=(const ZRMatrix4D& b)
{
    for (int r = 0; r < 4; ++r)
        m_row[r] -= b.m_row[r];
    return *this;
}

ZRMatrix4D& ZRMatrix4D::operator*=(const ZRMatrix4D& b)
{
    // The product goes to a temporary first, so b may be this matrix.
    return *this = *this * b;
}

ZRMatrix4D ZRMatrix4D::operator/(const ZRMatrix4D& b) const
{
    return *this * !b;
}

ZRMatrix4D& ZRMatrix4D::operator/=(const ZRMatrix4D& b)
{
    return *this = *this * !b;
}

ZRMatrix4D ZRMatrix4D::operator*(double f) const
{
    ZRMatrix4D r(*this);
    return r *= f;
}

ZRMatrix4D ZRMatrix4D::operator/(double f) const
{
    ZRMatrix4D r(*this);
    return r /= f;
}

ZRMatrix4D& ZRMatrix4D::operator*=(double f)
{
    for (auto& row : m_row)
        row *= f;
    return *this;
}

ZRMatrix4D& ZRMatrix4D::operator/=(double f)
{
    for (auto& row : m_row)
        row /= f;
    return *this;
}

ZRPoint4D ZRMatrix4D::operator*(const ZRPoint4D& p) const
{
    return ZRPoint4D(m_row[0] * p, m_row[1] * p, m_row[2] * p, m_row[3] * p);
}

ZRMatrix4D ZRMatrix4D::operator~() const
{
    return ZRMatrix4D(Col(0), Col(1), Col(2), Col(3));
}

ZRMatrix4D ZRMatrix4D::operator!() const
{
    // The adjugate (transposed cofactors) from the twelve 2x2 minors of rows 0-1 and rows
    // 2-3, times the reciprocal of the determinant. The determinant is formed exactly as Det
    // forms it, so the singular test gives what it gave with Det.
    const double* a = RowPtr(0);
    const double* b = RowPtr(1);
    const double* c = RowPtr(2);
    const double* d = RowPtr(3);
    const double s0 = a[0] * b[1] - a[1] * b[0];
    const double s1 = a[0] * b[2] - a[2] * b[0];
    const double s2 = a[0] * b[3] - a[3] * b[0];
    const double s3 = a[1] * b[2] - a[2] * b[1];
    const double s4 = a[1] * b[3] - a[3] * b[1];
    const double s5 = a[2] * b[3] - a[3] * b[2];
    const double c0 = c[0] * d[1] - c[1] * d[0];
    const double c1 = c[0] * d[2] - c[2] * d[0];
    const double c2 = c[0] * d[3] - c[3] * d[0];
    const double c3 = c[1] * d[2] - c[2] * d[1];
    const double c4 = c[1] * d[3] - c[3] * d[1];
    const double c5 = c[2] * d[3] - c[3] * d[2];
    const double k0 = b[1] * c5 - b[2] * c4 + b[3] * c3;
    const double k1 = b[0] * c5 - b[2] * c2 + b[3] * c1;
    const double k2 = b[0] * c4 - b[1] * c2 + b[3] * c0;
    const double k3 = b[0] * c3 - b[1] * c1 + b[2] * c0;
    const double det = a[0] * k0 - a[1] * k1 + a[2] * k2 - a[3] * k3;
    if (det >= -GMath::Tight && det <= GMath::Tight)
        return ZRMatrix4D(GMath::Infinity);
    const double f = 1.0 / det;
    return ZRMatrix4D(k0 * f, -(a[1] * c5 - a[2] * c4 + a[3] * c3) * f,
                      (d[1] * s5 - d[2] * s4 + d[3] * s3) * f,
                      -(c[1] * s5 - c[2] * s4 + c[3] * s3) * f, //
                      -k1 * f, (a[0] * c5 - a[2] * c2 + a[3] * c1) * f,
                      -(d[0] * s5 - d[2] * s2 + d[3] * s1) * f,
                      (c[0] * s5 - c[2] * s2 + c[3] * s1) * f, //
                      k2 * f, -(a[0] * c4 - a[1] * c2 + a[3] * c0) * f,
                      (d[0] * s4 - d[1] * s2 + d[3] * s0) * f,
                      -(c[0] * s4 - c[1] * s2 + c[3] * s0) * f, //
                      -k3 * f, (a[0] * c3 - a[1] * c1 + a[2] * c0) * f,
                      -(d[0] * s3 - d[1] * s1 + d[2] * s0) * f,
                      (c[0] * s3 - c[1] * s1 + c[2] * s0) * f);
}

bool ZRMatrix4D::operator==(const ZRMatrix4D& b) const
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
        {
            const double d = m_row[r][c] - b.m_row[r][c];
            if (d < -GMath::Tight || d > GMath::Tight)
                return false;
        }
    return true;
}

void ZRMatrix4D::Dump(const char*) const
{
    // Produced for inspection in a debugger; nothing reads it.
    char text[4 * 64];
    int pos = 0;
    for (int c = 0; c < 4; ++c)
        pos += std::snprintf(text + pos, sizeof text - pos, "%+.6f  %+.6f  %+.6f  %+.6f\n",
                             m_row[0][c], m_row[1][c], m_row[2][c], m_row[3][c]);
    (void)pos;
}
