// The placement transform of the system: a 4x4 matrix with its builders and point transforms.
#pragma once

#include "ZRKernelExport.h"
#include "ZRMatrix4D.h"
#include "ZRPoint3D.h"

class ZRAngle;
class ZRLine2D;
class ZRPlane;
class ZRPoint2D;
class ZRPoint3Df;
class ZRWVTran;

// Kind of transform built from three numbers: 1 rotation by three angles (about X, then Y,
// then Z), 2 scale, any other value (0 in practice) translation.
typedef short MATRIX_TYPE;

// Points are row vectors: x' = x m00 + y m10 + z m20 + m30 and so on; the translation lies in
// row 3. Every builder with a final bool multiply either appends its transform after the
// existing one (M = M x B) or, with false, replaces the matrix by it.
class ZRKERNEL_API ZRModmat : public ZRMatrix4D
{
public:
    constexpr ZRModmat() = default;
    ZRModmat(const ZRMatrix4D& m) : ZRMatrix4D(m) {}
    ZRModmat(double m00, double m01, double m02, double m03, double m10, double m11, double m12,
             double m13, double m20, double m21, double m22, double m23, double m30, double m31,
             double m32, double m33);
    ZRModmat(const ZRPoint3D& r0, const ZRPoint3D& r1, const ZRPoint3D& r2);
    ZRModmat(const ZRPoint4D& r0, const ZRPoint4D& r1, const ZRPoint4D& r2, const ZRPoint4D& r3);
    // Sixteen doubles in row order.
    explicit ZRModmat(const double* v);
    // The identity, then Set (a, b, c, t).
    ZRModmat(double a, double b, double c, MATRIX_TYPE t);
    ZRModmat(const ZRPoint3D& v, MATRIX_TYPE t);
    // The elementary rotation about axis 0 X, 1 Y, 2 Z (3, 4, 5: the same, angle negated).
    ZRModmat(const ZRAngle& a, unsigned short axis);
    // The frame of the plane.
    explicit ZRModmat(const ZRPlane& p);
    // The identity with m00 = sx, m11 = sy, m30 = tx, m31 = ty.
    explicit ZRModmat(const ZRWVTran& t);

    using ZRMatrix4D::Set;
    // Overwrites only the entries of its kind and leaves the rest as they were.
    ZRModmat& Set(double a, double b, double c, MATRIX_TYPE t);
    ZRModmat& Set(const ZRPoint3D& v, MATRIX_TYPE t);
    // The whole matrix becomes the elementary rotation.
    ZRModmat& Set(const ZRAngle& a, unsigned short axis);
    // Writes only m00, m11, m30 and m31.
    ZRModmat& Set(const ZRWVTran& w);
    // The frame of the plane a x + b y + c z + d = 0: rows are local x, y, the normal as
    // stored and the origin -d (a, b, c).
    ZRModmat& Set(const ZRPlane& p);

    ZRModmat& Identity();
    ZRModmat& Translate(double x, double y, double z, bool multiply);
    ZRModmat& Translate(const ZRPoint3D& t, bool multiply);
    ZRModmat& Scale(double sx, double sy, double sz, bool multiply);
    ZRModmat& Scale(const ZRPoint3D& s, bool multiply);
    // Scaling about a centre.
    ZRModmat& Scale(const ZRPoint3D& centre, double sx, double sy, double sz, bool multiply);
    ZRModmat& Scale(const ZRPoint3D& centre, const ZRPoint3D& s, bool multiply);
    ZRModmat& Rotate(const ZRAngle& a, unsigned short axis, bool multiply);
    // About X by a, then Y by b, then Z by c.
    ZRModmat& Rotate(const ZRAngle& a, const ZRAngle& b, const ZRAngle& c, bool multiply);
    // About the line through the origin with direction axis.
    ZRModmat& Rotate(const ZRPoint3D& axis, const ZRAngle& a, bool multiply);
    ZRModmat& Rotate(const ZRPoint3D& centre, const ZRAngle& a, unsigned short axis, bool multiply);
    ZRModmat& Rotate(const ZRPoint3D& centre, const ZRAngle& a, const ZRAngle& b, const ZRAngle& c,
                     bool multiply);
    ZRModmat& Rotate(const ZRPoint3D& centre, const ZRPoint3D& axis, const ZRAngle& a,
                     bool multiply);
    // Reflection in the plane.
    ZRModmat& Mirror(const ZRPlane& plane, bool multiply);
    // Tilts the Y axis by a towards +X, keeping its length.
    ZRModmat& Shear(const ZRAngle& a, bool multiply);
    // Draws the Z axis into the XY plane at angle a with length factor f.
    ZRModmat& Oblique(const ZRAngle& a, double f, bool multiply);
    // Perspective with the centre of projection at z = d and the picture plane at z = 0.
    ZRModmat& Perspect(double d, double n, double f, bool multiply);
    // The rotation that turns +Z into the direction of v.
    ZRModmat& Align(const ZRPoint3D& v, bool multiply);
    // x and y change sign.
    ZRModmat& ReflectXY(bool multiply);
    ZRModmat& XForm(const ZRModmat& b, bool multiply);
    // Scales both axes by the x scale of w (not its y scale) and translates by its offsets.
    ZRModmat& XForm(const ZRWVTran& w, bool multiply);

    // Frames: rows 0 to 2 are the local axes in world coordinates, row 3 the local origin;
    // each rewrites the whole matrix. "Unitise" divides by the length when above 1e-7.

    // X = unitise(h x n), Y = unitise(n x X), Z = n as given, origin 0; h is +Z when n has an
    // x or y component beyond 1e-11, else +Y.
    ZRModmat& SetNorm(const ZRPoint3D& n);
    // SetNorm (n), then translated to o.
    ZRModmat& Set(const ZRPoint3D& n, const ZRPoint3D& o);
    // X along p2 - p1, Z normal to the plane of the three points, origin p1.
    ZRModmat& SetPlane(const ZRPoint3D& p1, const ZRPoint3D& p2, const ZRPoint3D& p3);
    // The vertical frame standing on the line lying on the placement m: X along the line,
    // Y the Z axis of m, Z to the right of the line, origin the line's start.
    ZRModmat& SetPlane(const ZRLine2D& l, const ZRModmat& m);
    // Keeps the z axis (unitised in the caller's variable) and makes x perpendicular to it;
    // the translation row is -p1.
    ZRModmat& SetZx(ZRPoint3D& z, const ZRPoint3D& p1, const ZRPoint3D& p2);
    // Like SetZx with the direction taken through SetNorm (z); X is not made perpendicular.
    ZRModmat& TemSetZx(ZRPoint3D& z, const ZRPoint3D& p1, const ZRPoint3D& p2);

    // Writes the upper 3x3 block only: the rotation by a about the unit axis (x, y, z).
    ZRModmat& SetRotationVectorAngle(double x, double y, double z, const ZRAngle& a);
    // Axis and angle of the upper 3x3 block; a rotation by 0 gives the zero axis.
    void GetRotationVectorAngle(double& x, double& y, double& z, ZRAngle& a) const;

    // Lengths of rows 0 to 2.
    void GetScaleInfo(double s[3]) const;
    // out = diag(s0, s1, s2, 1).
    void GetScaleInfo(ZRModmat& out) const;
    // The three angles (about X, then Y, then Z) of a pure rotation block, each in [0, 2pi).
    void GetRotateInfo(ZRAngle& ax, ZRAngle& ay, ZRAngle& az) const;
    void GetRotateInfo(ZRModmat& out) const;
    void GetTranslateInfo(ZRPoint3D& t) const;
    // out = the identity with row 3 copied.
    void GetTranslateInfo(ZRModmat& out) const;

    // World-to-view matrices of the parallel views, joined by the multiply rule.
    ZRModmat& ViewPlan(const ZRPoint3D& origin, bool multiply);
    // Translation by -origin, then about Z by az, then about X by ax.
    ZRModmat& ViewParallel(const ZRPoint3D& origin, const ZRAngle& az, const ZRAngle& ax,
                           bool multiply);
    ZRModmat& ViewIsometric(const ZRPoint3D& origin, bool multiply);
    ZRModmat& ViewDimetric(const ZRPoint3D& origin, bool multiply);
    // The viewer looks along world +Y; side does not change the result.
    ZRModmat& ViewElevation(const ZRPoint3D& origin, unsigned short side, bool multiply);
    // From eye towards target (the view origin), the projection of up along view +Y.
    ZRModmat& ViewParallel(const ZRPoint3D& eye, const ZRPoint3D& target, const ZRPoint3D& up,
                           bool multiply);

    // Coordinates of p x M, translation included.
    double XFormX(const ZRPoint3D& p) const;
    double XFormY(const ZRPoint3D& p) const;
    double XFormZ(const ZRPoint3D& p) const;
    // v by the upper 3x3 block, then unitised when longer than 1e-7.
    void XFormUnit(const ZRPoint3D& v, ZRPoint3D& out) const;

    void XFormPnt(ZRPoint2D p, ZRPoint2D& out) const;
    void XFormPnt(const ZRPoint2D& p, ZRPoint3D& out) const;
    // (x, y, z, 1) x M; w' not computed.
    void XFormPnt(ZRPoint3D p, ZRPoint3D& out) const
    {
        const double* r0 = m_row[0].DblPtr();
        const double* r1 = m_row[1].DblPtr();
        const double* r2 = m_row[2].DblPtr();
        const double* r3 = m_row[3].DblPtr();
        out.x = p.x * r0[0] + p.y * r1[0] + p.z * r2[0] + r3[0];
        out.y = p.x * r0[1] + p.y * r1[1] + p.z * r2[1] + r3[1];
        out.z = p.x * r0[2] + p.y * r1[2] + p.z * r2[2] + r3[2];
    }
    void XFormPnt(ZRPoint3Df p, ZRPoint3Df& out) const;
    void XFormPnt(ZRPoint3D p, ZRPoint2D& out) const;
    void XFormPnt(ZRPoint3D p, ZRPoint4D& out) const;
    void XFormPnt(ZRPoint4D p, ZRPoint4D& out) const;
    // x', y', z' of the full product; no division by w'.
    void XFormPnt(ZRPoint4D p, ZRPoint3D& out) const;
    // (x, y, z, 0) x M: the translation is not added.
    void XFormVector(ZRPoint3D v, ZRPoint3D& out) const;
    void XFormVector(ZRPoint3Df v, ZRPoint3Df& out) const;

    // The sixteen elements in row order (the array form graphics interfaces take).
    void Doubles(double* out) const;
    // Whether the matrix maps the z axis onto a direction parallel to it.
    bool IsNormalZ() const;

private:
    // Resets to the identity and writes the elementary rotation.
    void BuildRotate(const ZRAngle& angle, unsigned short axis);
};

inline ZRPoint3D& ZRPoint3D::XForm(const ZRModmat& m)
{
    m.XFormPnt(*this, *this);
    return *this;
}

// 0 when the Z axes (row 2) of the placements are not parallel within tol; otherwise 1 same
// direction, -1 opposite, 0 when their dot product is within tol.
ZRKERNEL_API short Parallel(const ZRModmat& m1, const ZRModmat& m2, double tol);
// Whether the XY planes of both placements coincide, with the sign of Parallel.
ZRKERNEL_API short Coplanar(const ZRModmat& m1, const ZRModmat& m2, double tol);
