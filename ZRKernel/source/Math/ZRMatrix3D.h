// The 3x3 matrix under the plan transforms.
#pragma once

#include "ZRKernelExport.h"
#include "ZRPoint3D.h"

// Rows are ZRPoint3D, row-major: element m[r][c] is coordinate c of row r.
class ZRKERNEL_API ZRMatrix3D
{
public:
    // The identity.
    constexpr ZRMatrix3D()
        : m_row{ZRPoint3D(1.0, 0.0, 0.0), ZRPoint3D(0.0, 1.0, 0.0), ZRPoint3D(0.0, 0.0, 1.0)}
    {
    }
    explicit ZRMatrix3D(const double m[3][3]);
    ZRMatrix3D(const double* r0, const double* r1, const double* r2);
    ZRMatrix3D(const ZRPoint3D& r0, const ZRPoint3D& r1, const ZRPoint3D& r2);
    // Every element v.
    explicit ZRMatrix3D(double v);
    // Row by row.
    ZRMatrix3D(double m00, double m01, double m02, double m10, double m11, double m12, double m20,
               double m21, double m22);

    ZRMatrix3D& Set();
    ZRMatrix3D& Set(const double m[3][3]);
    ZRMatrix3D& Set(const double* r0, const double* r1, const double* r2);
    ZRMatrix3D& Set(const ZRPoint3D& r0, const ZRPoint3D& r1, const ZRPoint3D& r2);
    ZRMatrix3D& Set(double v);
    ZRMatrix3D& Set(double m00, double m01, double m02, double m10, double m11, double m12,
                    double m20, double m21, double m22);

    const ZRPoint3D& operator[](short r) const { return m_row[r]; }
    ZRPoint3D Row(int i) const { return m_row[i]; }
    ZRPoint3D Col(int j) const;

    // Expansion along row 0.
    double Det() const;

    ZRMatrix3D operator+(const ZRMatrix3D& b) const;
    ZRMatrix3D operator-(const ZRMatrix3D& b) const;
    ZRMatrix3D operator-() const;
    ZRMatrix3D& operator+=(const ZRMatrix3D& b);
    ZRMatrix3D& operator-=(const ZRMatrix3D& b);
    // this x b.
    ZRMatrix3D operator*(const ZRMatrix3D& b) const;
    // this = this x b; b may be this.
    ZRMatrix3D& operator*=(const ZRMatrix3D& b);
    // this x !b.
    ZRMatrix3D operator/(const ZRMatrix3D& b) const;
    ZRMatrix3D& operator/=(const ZRMatrix3D& b);
    ZRMatrix3D operator*(double f) const;
    ZRMatrix3D operator/(double f) const;
    ZRMatrix3D& operator*=(double f);
    ZRMatrix3D& operator/=(double f);
    // The column product M . p.
    ZRPoint3D operator*(const ZRPoint3D& p) const;
    // Transpose.
    ZRMatrix3D operator~() const;
    // Inverse; every element 1e300 when the determinant lies within [-1e-11, 1e-11].
    ZRMatrix3D operator!() const;
    // Every element within 1e-11.
    bool operator==(const ZRMatrix3D& b) const;
    bool operator!=(const ZRMatrix3D& b) const { return !(*this == b); }

protected:
    ZRPoint3D m_row[3];
};
