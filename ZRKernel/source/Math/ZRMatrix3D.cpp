// The 3x3 matrix under the plan transforms.
#include "ZRMatrix3D.h"

#include "GMath.h"

ZRMatrix3D::ZRMatrix3D(const double m[3][3])
{
    Set(m);
}

ZRMatrix3D::ZRMatrix3D(const double* r0, const double* r1, const double* r2)
{
    Set(r0, r1, r2);
}

ZRMatrix3D::ZRMatrix3D(const ZRPoint3D& r0, const ZRPoint3D& r1, const ZRPoint3D& r2)
    : m_row{r0, r1, r2}
{
}

ZRMatrix3D::ZRMatrix3D(double v)
{
    Set(v);
}

ZRMatrix3D::ZRMatrix3D(double m00, double m01, double m02, double m10, double m11, double m12,
                       double m20, double m21, double m22)
    : m_row{ZRPoint3D(m00, m01, m02), ZRPoint3D(m10, m11, m12), ZRPoint3D(m20, m21, m22)}
{
}

ZRMatrix3D& ZRMatrix3D::Set()
{
    return *this = ZRMatrix3D();
}

ZRMatrix3D& ZRMatrix3D::Set(const double m[3][3])
{
    for (int r = 0; r < 3; ++r)
        m_row[r].Set(m[r]);
    return *this;
}

ZRMatrix3D& ZRMatrix3D::Set(const double* r0, const double* r1, const double* r2)
{
    m_row[0].Set(r0);
    m_row[1].Set(r1);
    m_row[2].Set(r2);
    return *this;
}

ZRMatrix3D& ZRMatrix3D::Set(const ZRPoint3D& r0, const ZRPoint3D& r1, const ZRPoint3D& r2)
{
    m_row[0] = r0;
    m_row[1] = r1;
    m_row[2] = r2;
    return *this;
}

ZRMatrix3D& ZRMatrix3D::Set(double v)
{
    for (auto& row : m_row)
        row.Set(v, v, v);
    return *this;
}

ZRMatrix3D& ZRMatrix3D::Set(double m00, double m01, double m02, double m10, double m11, double m12,
                            double m20, double m21, double m22)
{
    m_row[0].Set(m00, m01, m02);
    m_row[1].Set(m10, m11, m12);
    m_row[2].Set(m20, m21, m22);
    return *this;
}

ZRPoint3D ZRMatrix3D::Col(int j) const
{
    return ZRPoint3D(m_row[0][j], m_row[1][j], m_row[2][j]);
}

double ZRMatrix3D::Det() const
{
    const ZRMatrix3D& m = *this;
    return m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) -
           m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
           m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
}

ZRMatrix3D ZRMatrix3D::operator+(const ZRMatrix3D& b) const
{
    ZRMatrix3D r(*this);
    return r += b;
}

ZRMatrix3D ZRMatrix3D::operator-(const ZRMatrix3D& b) const
{
    ZRMatrix3D r(*this);
    return r -= b;
}

ZRMatrix3D ZRMatrix3D::operator-() const
{
    return *this * -1.0;
}

ZRMatrix3D& ZRMatrix3D::operator+=(const ZRMatrix3D& b)
{
    for (int r = 0; r < 3; ++r)
        m_row[r] += b.m_row[r];
    return *this;
}

ZRMatrix3D& ZRMatrix3D::operator-=(const ZRMatrix3D& b)
{
    for (int r = 0; r < 3; ++r)
        m_row[r] -= b.m_row[r];
    return *this;
}

ZRMatrix3D ZRMatrix3D::operator*(const ZRMatrix3D& b) const
{
    ZRMatrix3D r(0.0);
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k)
            r.m_row[i][k] = m_row[i][0] * b.m_row[0][k] + m_row[i][1] * b.m_row[1][k] +
                            m_row[i][2] * b.m_row[2][k];
    return r;
}

ZRMatrix3D& ZRMatrix3D::operator*=(const ZRMatrix3D& b)
{
    // The product goes to a temporary first, so b may be this matrix.
    return *this = *this * b;
}

ZRMatrix3D ZRMatrix3D::operator/(const ZRMatrix3D& b) const
{
    return *this * !b;
}

ZRMatrix3D& ZRMatrix3D::operator/=(const ZRMatrix3D& b)
{
    return *this = *this * !b;
}

ZRMatrix3D ZRMatrix3D::operator*(double f) const
{
    ZRMatrix3D r(*this);
    return r *= f;
}

ZRMatrix3D ZRMatrix3D::operator/(double f) const
{
    ZRMatrix3D r(*this);
    return r /= f;
}

ZRMatrix3D& ZRMatrix3D::operator*=(double f)
{
    for (auto& row : m_row)
        row *= f;
    return *this;
}

ZRMatrix3D& ZRMatrix3D::operator/=(double f)
{
    for (auto& row : m_row)
        row /= f;
    return *this;
}

ZRPoint3D ZRMatrix3D::operator*(const ZRPoint3D& p) const
{
    return ZRPoint3D(m_row[0] * p, m_row[1] * p, m_row[2] * p);
}

ZRMatrix3D ZRMatrix3D::operator~() const
{
    return ZRMatrix3D(Col(0), Col(1), Col(2));
}

ZRMatrix3D ZRMatrix3D::operator!() const
{
    ZRMatrix3D r(GMath::Infinity);
    const double det = Det();
    if (det >= -GMath::Tight && det <= GMath::Tight)
        return r;
    const ZRMatrix3D& m = *this;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
        {
            const int c1 = (j + 1) % 3, c2 = (j + 2) % 3;
            const int r1 = (i + 1) % 3, r2 = (i + 2) % 3;
            r.m_row[i][j] = (m[c1][r1] * m[c2][r2] - m[c1][r2] * m[c2][r1]) / det;
        }
    return r;
}

bool ZRMatrix3D::operator==(const ZRMatrix3D& b) const
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
        {
            const double d = m_row[r][c] - b.m_row[r][c];
            if (d < -GMath::Tight || d > GMath::Tight)
                return false;
        }
    return true;
}
