// The plane circle value with its bounding-square containment tests and tessellation.
#pragma once

#include "GMath.h"
#include "ZRKernelExport.h"
#include "ZRPoint2D.h"

class ZRLine2D;
class ZRRect;
class ZRPoint3D;
class ZRModmat;

// The containment tests work on the square [-r, r] x [-r, r] around the centre, not on the
// round circle; every tolerance is the caller's.
class ZRKERNEL_API ZRCircle
{
public:
    double radius;
    ZRPoint2D center;

    // Radius of the largest double, centre (0, 0).
    constexpr ZRCircle() : radius(1.7976931348623157e308), center() {}
    constexpr ZRCircle(double r, const ZRPoint2D& c) : radius(r), center(c) {}

    ZRCircle& Set();
    ZRCircle& SetCenter(const ZRPoint2D& c);
    ZRCircle& ScaleCircle(double f);

    // 1 inside, 0 on, -1 outside the bounding square.
    CONTAINMENT Contain(const ZRPoint2D& p, double tol) const;
    // -2 beyond a low side, -1 beyond a high side, 1 inside, 0 otherwise.
    CONTAINMENT Qcontain(const ZRPoint2D& p, double tol) const;
    CONTAINMENT Contain(const ZRLine2D& l, bool touching, double tol) const;
    CONTAINMENT Qcontain(const ZRLine2D& l, bool touching, double tol) const;
    CONTAINMENT Contain(const ZRRect& r, bool touching, double tol) const;
    CONTAINMENT Qcontain(const ZRRect& r, bool touching, double tol) const;
    // Both corners of r strictly inside.
    bool Contain(const ZRRect& r, double tol) const;
    // r lies wholly beyond one side.
    bool Exclude(const ZRRect& r, double tol) const;
    bool TrivialExclude(const ZRLine2D& l, bool touching, double tol) const;
    bool TrivialInclude(const ZRLine2D& l, bool touching, double tol) const;

    // 2n + 1 points at the angles i pi / n, the last one closing the ring at 2 pi.
    void Tessellate(int n, ZRPoint2D* out) const;
    // The same with z = 0, each point mapped by m when m is not null.
    void Tessellate(int n, ZRPoint3D* out, const ZRModmat* m) const;

private:
    friend class ZREllipse;
    // All four flags -1 or all four -2.
    static bool FlagExclude(short flags[4]);
    // The first count flags all equal value.
    static bool IsAllFlags(short* flags, unsigned short count, short value);
};
