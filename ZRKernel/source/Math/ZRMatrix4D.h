// The 4x4 matrix: storage and algebra under the model transforms.
#pragma once

#include "ZRKernelExport.h"
#include "ZRPoint4D.h"

class ZRPoint3D;
class ZRMatrix3D;

// Rows are ZRPoint4D, row-major: element m[r][c] is coordinate c of row r. Points are row
// vectors (p' = p x M), so A x B applies A first, then B.
class ZRKERNEL_API ZRMatrix4D
{
public:
    // The identity.
    constexpr ZRMatrix4D()
        : m_row{ZRPoint4D(1.0, 0.0, 0.0, 0.0), ZRPoint4D(0.0, 1.0, 0.0, 0.0),
                ZRPoint4D(0.0, 0.0, 1.0, 0.0), ZRPoint4D(0.0, 0.0, 0.0, 1.0)}
    {
    }
    explicit ZRMatrix4D(const double m[4][4]);
    ZRMatrix4D(const ZRPoint4D& r0, const ZRPoint4D& r1, const ZRPoint4D& r2, const ZRPoint4D& r3);
    ZRMatrix4D(const double* r0, const double* r1, const double* r2, const double* r3);
    // Every element v.
    explicit ZRMatrix4D(double v);
    // Row by row: m00, m01, m02, m03, m10 ... m33.
    ZRMatrix4D(double m00, double m01, double m02, double m03, double m10, double m11, double m12,
               double m13, double m20, double m21, double m22, double m23, double m30, double m31,
               double m32, double m33);
    // Rows 0 to 2 are the points with a fourth coordinate 0; row 3 is (0, 0, 0, 1).
    ZRMatrix4D(const ZRPoint3D& r0, const ZRPoint3D& r1, const ZRPoint3D& r2);

    ZRMatrix4D& Set();
    ZRMatrix4D& Set(const double m[4][4]);
    ZRMatrix4D& Set(const ZRPoint4D& r0, const ZRPoint4D& r1, const ZRPoint4D& r2,
                    const ZRPoint4D& r3);
    ZRMatrix4D& Set(const double* r0, const double* r1, const double* r2, const double* r3);
    ZRMatrix4D& Set(double v);
    ZRMatrix4D& Set(double m00, double m01, double m02, double m03, double m10, double m11,
                    double m12, double m13, double m20, double m21, double m22, double m23,
                    double m30, double m31, double m32, double m33);
    ZRMatrix4D& Set(const ZRPoint3D& r0, const ZRPoint3D& r1, const ZRPoint3D& r2);

    const ZRPoint4D& operator[](short r) const { return m_row[r]; }
    double* RowPtr(unsigned short r) { return m_row[r].DblPtr(); }
    const double* RowPtr(unsigned short r) const { return m_row[r].DblPtr(); }
    ZRPoint4D Row(unsigned short i) const { return m_row[i]; }
    ZRPoint4D Col(unsigned short j) const;
    // The upper-left 3x3 block.
    void Sub(ZRMatrix3D& out) const;

    // Expansion along row 0.
    double Det() const;

    ZRMatrix4D operator+(const ZRMatrix4D& b) const;
    ZRMatrix4D operator-(const ZRMatrix4D& b) const;
    ZRMatrix4D operator-() const;
    ZRMatrix4D& operator+=(const ZRMatrix4D& b);
    ZRMatrix4D& operator-=(const ZRMatrix4D& b);
    // this x b.
    ZRMatrix4D operator*(const ZRMatrix4D& b) const
    {
        // Inline: scenes compose placements by the million.
        ZRMatrix4D r;
        const double* b0 = b.RowPtr(0);
        const double* b1 = b.RowPtr(1);
        const double* b2 = b.RowPtr(2);
        const double* b3 = b.RowPtr(3);
        for (unsigned short i = 0; i < 4; ++i)
        {
            double* out = r.RowPtr(i);
            const double* a = RowPtr(i);
            const double a0 = a[0], a1 = a[1], a2 = a[2], a3 = a[3];
            for (int k = 0; k < 4; ++k)
                out[k] = a0 * b0[k] + a1 * b1[k] + a2 * b2[k] + a3 * b3[k];
        }
        return r;
    }
    // this = this x b; b may be this.
    ZRMatrix4D& operator*=(const ZRMatrix4D& b);
    // this x !b.
    ZRMatrix4D operator/(const ZRMatrix4D& b) const;
    ZRMatrix4D& operator/=(const ZRMatrix4D& b);
    ZRMatrix4D operator*(double f) const;
    ZRMatrix4D operator/(double f) const;
    ZRMatrix4D& operator*=(double f);
    ZRMatrix4D& operator/=(double f);
    // The column product M . p.
    ZRPoint4D operator*(const ZRPoint4D& p) const;
    // Transpose.
    ZRMatrix4D operator~() const;
    // Inverse; every element 1e300 when the determinant lies within [-1e-11, 1e-11].
    ZRMatrix4D operator!() const;
    // Every element within 1e-11.
    bool operator==(const ZRMatrix4D& b) const;
    bool operator!=(const ZRMatrix4D& b) const { return !(*this == b); }

    // Formats the matrix column by column for debugging; the text goes to no output.
    void Dump(const char* title) const;

protected:
    ZRPoint4D m_row[4];
};
