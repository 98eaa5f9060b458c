// The placement transform of the system: a 4x4 matrix with its builders and point transforms.
#include "ZRModmat.h"

#include "GMath.h"
#include "MathInternal.h"
#include "ZRAngle.h"
#include "ZRPlane.h"
#include "ZRPoint2D.h"
#include "ZRPoint3Df.h"
#include "ZRWVTran.h"

#include <cmath>

namespace
{
// The composition rule shared by every builder.
ZRModmat& Join(ZRModmat& m, const ZRMatrix4D& b, bool multiply)
{
    if (multiply)
        m *= b;
    else
        m = ZRModmat(b);
    return m;
}

// The rotation by three angles: about X by a, then Y by b, then Z by c (upper block only).
void WriteThreeAngles(ZRModmat& m, double a, double b, double c)
{
    const double ca = std::cos(a), sa = std::sin(a);
    const double cb = std::cos(b), sb = std::sin(b);
    const double cc = std::cos(c), sc = std::sin(c);
    double* r0 = m.RowPtr(0);
    double* r1 = m.RowPtr(1);
    double* r2 = m.RowPtr(2);
    r0[0] = cb * cc;
    r0[1] = cb * sc;
    r0[2] = -sb;
    r1[0] = sa * sb * cc - ca * sc;
    r1[1] = sa * sb * sc + ca * cc;
    r1[2] = sa * cb;
    r2[0] = ca * sb * cc + sa * sc;
    r2[1] = ca * sb * sc - sa * cc;
    r2[2] = ca * cb;
}

ZRModmat Translation(const ZRPoint3D& t)
{
    ZRModmat m;
    double* r3 = m.RowPtr(3);
    r3[0] = t.x;
    r3[1] = t.y;
    r3[2] = t.z;
    return m;
}

// T(-centre) x b x T(centre): b acting about the centre.
ZRModmat AboutCentre(const ZRPoint3D& centre, const ZRMatrix4D& b)
{
    return ZRModmat(Translation(-centre) * b * Translation(centre));
}
} // namespace

ZRModmat::ZRModmat(double m00, double m01, double m02, double m03, double m10, double m11,
                   double m12, double m13, double m20, double m21, double m22, double m23,
                   double m30, double m31, double m32, double m33)
    : ZRMatrix4D(m00, m01, m02, m03, m10, m11, m12, m13, m20, m21, m22, m23, m30, m31, m32, m33)
{
}

ZRModmat::ZRModmat(const ZRPoint3D& r0, const ZRPoint3D& r1, const ZRPoint3D& r2)
    : ZRMatrix4D(r0, r1, r2)
{
}

ZRModmat::ZRModmat(const ZRPoint4D& r0, const ZRPoint4D& r1, const ZRPoint4D& r2,
                   const ZRPoint4D& r3)
    : ZRMatrix4D(r0, r1, r2, r3)
{
}

ZRModmat::ZRModmat(const double* v) : ZRMatrix4D(v, v + 4, v + 8, v + 12) {}

ZRModmat::ZRModmat(double a, double b, double c, MATRIX_TYPE t)
{
    Set(a, b, c, t);
}

ZRModmat::ZRModmat(const ZRPoint3D& v, MATRIX_TYPE t)
{
    Set(v.x, v.y, v.z, t);
}

ZRModmat::ZRModmat(const ZRAngle& a, unsigned short axis)
{
    BuildRotate(a, axis);
}

ZRModmat::ZRModmat(const ZRPlane& p)
{
    Set(p);
}

ZRModmat::ZRModmat(const ZRWVTran& t)
{
    Set(t);
}

ZRModmat& ZRModmat::Set(double a, double b, double c, MATRIX_TYPE t)
{
    if (t == 1)
    {
        WriteThreeAngles(*this, a, b, c);
        RowPtr(0)[3] = RowPtr(1)[3] = RowPtr(2)[3] = 0.0;
        m_row[3].Set(0.0, 0.0, 0.0, 1.0);
    }
    else if (t == 2)
    {
        RowPtr(0)[0] = a;
        RowPtr(1)[1] = b;
        RowPtr(2)[2] = c;
    }
    else
    {
        m_row[3].Set(a, b, c, 1.0);
    }
    return *this;
}

ZRModmat& ZRModmat::Set(const ZRPoint3D& v, MATRIX_TYPE t)
{
    return Set(v.x, v.y, v.z, t);
}

ZRModmat& ZRModmat::Set(const ZRAngle& a, unsigned short axis)
{
    BuildRotate(a, axis);
    return *this;
}

ZRModmat& ZRModmat::Set(const ZRWVTran& w)
{
    RowPtr(0)[0] = w.Sx();
    RowPtr(1)[1] = w.Sy();
    RowPtr(3)[0] = w.Tx();
    RowPtr(3)[1] = w.Ty();
    return *this;
}

ZRModmat& ZRModmat::Set(const ZRPlane& p)
{
    const ZRPoint3D& n = p.Normal();
    const bool alongZ = std::fabs(n.x) <= GMath::Tight && std::fabs(n.y) <= GMath::Tight;
    const ZRPoint3D& ref = alongZ ? GMath::UnitY : GMath::UnitZ;
    const ZRPoint3D x = zr::UnitizedAbove(zr::Cross(ref, n), GMath::Medium);
    const ZRPoint3D y = zr::UnitizedAbove(zr::Cross(n, x), GMath::Medium);
    const double d = p.Depth();
    m_row[0].Set(x.x, x.y, x.z, 0.0);
    m_row[1].Set(y.x, y.y, y.z, 0.0);
    m_row[2].Set(n.x, n.y, n.z, 0.0);
    m_row[3].Set(-d * n.x, -d * n.y, -d * n.z, 1.0);
    return *this;
}

ZRModmat& ZRModmat::Identity()
{
    *this = ZRModmat();
    return *this;
}

ZRModmat& ZRModmat::Translate(double x, double y, double z, bool multiply)
{
    return Join(*this, Translation(ZRPoint3D(x, y, z)), multiply);
}

ZRModmat& ZRModmat::Translate(const ZRPoint3D& t, bool multiply)
{
    return Join(*this, Translation(t), multiply);
}

ZRModmat& ZRModmat::Scale(double sx, double sy, double sz, bool multiply)
{
    ZRModmat b;
    b.Set(sx, sy, sz, 2);
    return Join(*this, b, multiply);
}

ZRModmat& ZRModmat::Scale(const ZRPoint3D& s, bool multiply)
{
    return Scale(s.x, s.y, s.z, multiply);
}

ZRModmat& ZRModmat::Scale(const ZRPoint3D& centre, double sx, double sy, double sz, bool multiply)
{
    ZRModmat s;
    s.Set(sx, sy, sz, 2);
    return Join(*this, AboutCentre(centre, s), multiply);
}

ZRModmat& ZRModmat::Scale(const ZRPoint3D& centre, const ZRPoint3D& s, bool multiply)
{
    return Scale(centre, s.x, s.y, s.z, multiply);
}

ZRModmat& ZRModmat::Rotate(const ZRAngle& a, unsigned short axis, bool multiply)
{
    return Join(*this, ZRModmat(a, axis), multiply);
}

ZRModmat& ZRModmat::Rotate(const ZRAngle& a, const ZRAngle& b, const ZRAngle& c, bool multiply)
{
    return Join(*this, ZRModmat(a.Rad(), b.Rad(), c.Rad(), 1), multiply);
}

ZRModmat& ZRModmat::Rotate(const ZRPoint3D& axis, const ZRAngle& a, bool multiply)
{
    ZRModmat b;
    const double len = axis.Length();
    // An axis of no length gives no rotation.
    if (len > GMath::Tight)
    {
        const double x = axis.x / len, y = axis.y / len, z = axis.z / len;
        const double c = a.Cos(), s = a.Sin(), t = 1.0 - c;
        b.Set(c + x * x * t, x * y * t + z * s, x * z * t - y * s, 0.0, //
              x * y * t - z * s, c + y * y * t, y * z * t + x * s, 0.0, //
              x * z * t + y * s, y * z * t - x * s, c + z * z * t, 0.0, //
              0.0, 0.0, 0.0, 1.0);
    }
    return Join(*this, b, multiply);
}

ZRModmat& ZRModmat::Rotate(const ZRPoint3D& centre, const ZRAngle& a, unsigned short axis,
                           bool multiply)
{
    return Join(*this, AboutCentre(centre, ZRModmat(a, axis)), multiply);
}

ZRModmat& ZRModmat::Rotate(const ZRPoint3D& centre, const ZRAngle& a, const ZRAngle& b,
                           const ZRAngle& c, bool multiply)
{
    return Join(*this, AboutCentre(centre, ZRModmat(a.Rad(), b.Rad(), c.Rad(), 1)), multiply);
}

ZRModmat& ZRModmat::Rotate(const ZRPoint3D& centre, const ZRPoint3D& axis, const ZRAngle& a,
                           bool multiply)
{
    ZRModmat r;
    r.Rotate(axis, a, false);
    return Join(*this, AboutCentre(centre, r), multiply);
}

ZRModmat& ZRModmat::Mirror(const ZRPlane& plane, bool multiply)
{
    const ZRPoint3D& n = plane.Normal();
    const double d = plane.Depth();
    ZRModmat b;
    for (short i = 0; i < 3; ++i)
        for (short j = 0; j < 3; ++j)
            b.RowPtr(i)[j] = (i == j ? 1.0 : 0.0) - 2.0 * n[i] * n[j];
    const ZRPoint3D t = n * (-2.0 * d * n.LengthSqr());
    b.RowPtr(3)[0] = t.x;
    b.RowPtr(3)[1] = t.y;
    b.RowPtr(3)[2] = t.z;
    return Join(*this, b, multiply);
}

ZRModmat& ZRModmat::Shear(const ZRAngle& a, bool multiply)
{
    ZRModmat b;
    b.RowPtr(1)[0] = a.Sin();
    b.RowPtr(1)[1] = a.Cos();
    return Join(*this, b, multiply);
}

ZRModmat& ZRModmat::Oblique(const ZRAngle& a, double f, bool multiply)
{
    ZRModmat b;
    b.RowPtr(2)[0] = f * a.Cos();
    b.RowPtr(2)[1] = f * a.Sin();
    return Join(*this, b, multiply);
}

ZRModmat& ZRModmat::Perspect(double d, double n, double f, bool multiply)
{
    // Degenerate distances give the system's finite infinity rather than a floating-point one.
    const double k = GMath::Divide(f, (f - n) * d);
    const double invD = std::fabs(d) <= GMath::Tight ? 1.0 : 1.0 / d;
    ZRModmat b;
    b.RowPtr(2)[2] = -k;
    b.RowPtr(2)[3] = -invD;
    b.RowPtr(3)[2] = -k * n;
    return Join(*this, b, multiply);
}

ZRModmat& ZRModmat::Align(const ZRPoint3D& v, bool multiply)
{
    ZRModmat b;
    const double len = v.Length();
    const double d = std::sqrt(v.y * v.y + v.z * v.z);
    if (d > GMath::Tight)
    {
        b.Set(d / len, -v.x * v.y / (len * d), -v.x * v.z / (len * d), 0.0, //
              0.0, v.z / d, -v.y / d, 0.0,                                  //
              v.x / len, v.y / len, v.z / len, 0.0,                         //
              0.0, 0.0, 0.0, 1.0);
    }
    else if (std::fabs(v.x) > GMath::Tight)
    {
        const double s = v.x > 0.0 ? 1.0 : -1.0;
        b.Set(0.0, 0.0, -s, 0.0,  //
              0.0, 1.0, 0.0, 0.0, //
              s, 0.0, 0.0, 0.0,   //
              0.0, 0.0, 0.0, 1.0);
    }
    return Join(*this, b, multiply);
}

ZRModmat& ZRModmat::ReflectXY(bool multiply)
{
    ZRModmat b;
    b.RowPtr(0)[0] = -1.0;
    b.RowPtr(1)[1] = -1.0;
    return Join(*this, b, multiply);
}

ZRModmat& ZRModmat::XForm(const ZRModmat& b, bool multiply)
{
    // b may be this matrix: the product is formed in a temporary before it is assigned.
    return Join(*this, b, multiply);
}

ZRModmat& ZRModmat::XForm(const ZRWVTran& w, bool multiply)
{
    ZRModmat b;
    b.RowPtr(0)[0] = w.Sx();
    b.RowPtr(1)[1] = w.Sx();
    b.RowPtr(3)[0] = w.Tx();
    b.RowPtr(3)[1] = w.Ty();
    return Join(*this, b, multiply);
}

double ZRModmat::XFormX(const ZRPoint3D& p) const
{
    return p.x * m_row[0].x + p.y * m_row[1].x + p.z * m_row[2].x + m_row[3].x;
}

double ZRModmat::XFormY(const ZRPoint3D& p) const
{
    return p.x * m_row[0].y + p.y * m_row[1].y + p.z * m_row[2].y + m_row[3].y;
}

double ZRModmat::XFormZ(const ZRPoint3D& p) const
{
    return p.x * m_row[0].z + p.y * m_row[1].z + p.z * m_row[2].z + m_row[3].z;
}

void ZRModmat::XFormUnit(const ZRPoint3D& v, ZRPoint3D& out) const
{
    XFormVector(v, out);
    out.Unitize();
}

void ZRModmat::XFormPnt(ZRPoint2D p, ZRPoint2D& out) const
{
    out.x = p.x * m_row[0].x + p.y * m_row[1].x + m_row[3].x;
    out.y = p.x * m_row[0].y + p.y * m_row[1].y + m_row[3].y;
}

void ZRModmat::XFormPnt(const ZRPoint2D& p, ZRPoint3D& out) const
{
    XFormPnt(ZRPoint3D(p.x, p.y, 0.0), out);
}

void ZRModmat::XFormPnt(ZRPoint3Df p, ZRPoint3Df& out) const
{
    ZRPoint3D r;
    XFormPnt(ZRPoint3D(p), r);
    out = r;
}

void ZRModmat::XFormPnt(ZRPoint3D p, ZRPoint2D& out) const
{
    ZRPoint3D r;
    XFormPnt(p, r);
    out.Set(r.x, r.y);
}

void ZRModmat::XFormPnt(ZRPoint3D p, ZRPoint4D& out) const
{
    out = ZRPoint4D(p.x, p.y, p.z, 1.0) * *this;
}

void ZRModmat::XFormPnt(ZRPoint4D p, ZRPoint4D& out) const
{
    out = p * *this;
}

void ZRModmat::XFormPnt(ZRPoint4D p, ZRPoint3D& out) const
{
    const ZRPoint4D r = p * *this;
    out.Set(r.x, r.y, r.z);
}

void ZRModmat::XFormVector(ZRPoint3D v, ZRPoint3D& out) const
{
    out.x = v.x * m_row[0].x + v.y * m_row[1].x + v.z * m_row[2].x;
    out.y = v.x * m_row[0].y + v.y * m_row[1].y + v.z * m_row[2].y;
    out.z = v.x * m_row[0].z + v.y * m_row[1].z + v.z * m_row[2].z;
}

void ZRModmat::XFormVector(ZRPoint3Df v, ZRPoint3Df& out) const
{
    ZRPoint3D r;
    XFormVector(ZRPoint3D(v), r);
    out = r;
}

void ZRModmat::Doubles(double* out) const
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            out[r * 4 + c] = m_row[r][c];
}

bool ZRModmat::IsNormalZ() const
{
    ZRPoint3D z;
    XFormVector(GMath::UnitZ, z);
    z.Unitize();
    return zr::Cross(GMath::UnitZ, z).LengthSqr() <= GMath::Tight;
}

void ZRModmat::BuildRotate(const ZRAngle& angle, unsigned short axis)
{
    *this = ZRModmat();
    double a = angle.Rad();
    if (axis >= 3 && axis <= 5)
    {
        a = -a;
        axis -= 3;
    }
    const double c = std::cos(a), s = std::sin(a);
    switch (axis)
    {
    case 0:
        RowPtr(1)[1] = c;
        RowPtr(1)[2] = s;
        RowPtr(2)[1] = -s;
        RowPtr(2)[2] = c;
        break;
    case 1:
        RowPtr(0)[0] = c;
        RowPtr(0)[2] = -s;
        RowPtr(2)[0] = s;
        RowPtr(2)[2] = c;
        break;
    case 2:
        RowPtr(0)[0] = c;
        RowPtr(0)[1] = s;
        RowPtr(1)[0] = -s;
        RowPtr(1)[1] = c;
        break;
    default:
        break;
    }
}
