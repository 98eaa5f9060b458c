// The infinite plane a x + b y + c z + d = 0.
#pragma once

#include "ZRKernelExport.h"
#include "ZRPoint3D.h"

class ZRPoint2D;
class ZRPoint4D;
class ZRLine2D;
class ZRLine3D;
class ZRModmat;

// The normal (a, b, c) followed by d; the normal is of unit length after most constructions,
// but the type does not enforce it.
class ZRKERNEL_API ZRPlane
{
public:
    constexpr ZRPlane() : m_normal(), m_d(0.0) {}
    constexpr ZRPlane(double a, double b, double c, double d) : m_normal(a, b, c), m_d(d) {}
    // x, y, z, w as a, b, c, d.
    explicit ZRPlane(const ZRPoint4D& p);
    // Normal divided by its length when above 1e-7; d unchanged.
    ZRPlane(const ZRPoint3D& n, double d);
    // Normal normalised as above; the plane passes through p.
    ZRPlane(const ZRPoint3D& n, const ZRPoint3D& p);
    // Normal +X, +Y, +Z for axis 0, 1, 2 and -X, -Y, -Z for 3, 4, 5.
    ZRPlane(short axis, double d);
    // Normal (p1 - p2) x (p3 - p2) through p1; normalised when longer than 1e-11.
    ZRPlane(const ZRPoint3D& p1, const ZRPoint3D& p2, const ZRPoint3D& p3);
    // The xy plane of the frame m.
    explicit ZRPlane(const ZRModmat& m);
    // The vertical plane through the line, normal to its right.
    explicit ZRPlane(const ZRLine2D& l);

    ZRPlane& Set();
    ZRPlane& Set(double a, double b, double c, double d);
    ZRPlane& Set(const ZRPoint4D& p);
    ZRPlane& Set(const ZRPoint3D& n, double d);
    ZRPlane& Set(const ZRPoint3D& n, const ZRPoint3D& p);
    ZRPlane& Set(short axis, double d);
    ZRPlane& Set(const ZRPoint3D& p1, const ZRPoint3D& p2, const ZRPoint3D& p3);
    ZRPlane& Set(const ZRModmat& m);
    ZRPlane& Set(const ZRLine2D& l);

    ZRPoint3D& Normal() { return m_normal; }
    const ZRPoint3D& Normal() const { return m_normal; }
    // a, b, c or d for i = 0 to 3.
    double& operator[](short i) { return i < 3 ? m_normal[i] : m_d; }
    const double& operator[](short i) const { return i < 3 ? m_normal[i] : m_d; }
    double Depth() const { return m_d; }

    // a x + b y + c z + d (not divided by the normal's length).
    double Distance(const ZRPoint3D& p) const { return m_normal * p + m_d; }
    // The z of the plane above (x, y); c must not be 0.
    double ZDepth(const ZRPoint2D& p) const;
    // The same plane with the opposite orientation.
    ZRPlane& Reflect();
    // (a, b, c, d), the form graphics clip planes take.
    ZRPoint4D GetGLPlane() const;
    // Moves the plane with the points it contains: (a, b, c, d) becomes !m x (a, b, c, d).
    ZRPlane& XForm(const ZRModmat& m);

    // Divides a, b, c and d by the normal's length; false (unchanged) when that length is not
    // above tol.
    bool Unitize(double tol);
    // The foot of the perpendicular from p; out unchanged when the normal is within 1e-11.
    void Project(const ZRPoint3D& p, ZRPoint3D& out) const;
    // p moved along dir into the plane; out unchanged when dir runs parallel (1e-11).
    void Project(const ZRPoint3D& p, ZRPoint3D& out, const ZRPoint3D& dir) const;
    // 0 when the normals' cross product is longer than tol; otherwise the sign of their dot
    // product (0 within tol).
    static short Parallel(const ZRPlane& p, const ZRPlane& q, double tol);
    // n . p + d (a^2 + b^2 + c^2) against tol: 1 positive side, -1 negative side, 0 on it.
    short Classify(const ZRPoint3D& p, double tol) const;
    // 1 when both ends are on the plane or its positive side, 0 when the line crosses, -1
    // otherwise.
    short Classify(const ZRLine3D& l, double tol) const;

    // Same direction of the normals and d within 1e-11.
    bool operator==(const ZRPlane& p) const;
    bool operator!=(const ZRPlane& p) const { return !(*this == p); }
    bool Coincident(const ZRPlane& p, double tol) const;

private:
    ZRPoint3D m_normal;
    double m_d;
};
