// The axis-aligned ellipse or elliptic arc about the origin, with tessellation and
// bounding-rectangle containment tests.
#pragma once

#include "GMath.h"
#include "ZRKernelExport.h"

class ZRLine2D;
class ZRModmat;
class ZRPoint2D;
class ZRPoint3D;
class ZRRect;

// Semi-axes rx and ry and the arc's start and end angles in radians. The containment tests
// work on the rectangle [-rx, rx] x [-ry, ry]; the angles are not used there.
class ZRKERNEL_API ZREllipse
{
public:
    double rx;
    double ry;
    double start;
    double end;

    // Semi-axes of the largest double, the full turn from 0 to 2 pi.
    ZREllipse();
    ZREllipse(double a, double b, double s, double e) : rx(a), ry(b), start(s), end(e) {}

    ZREllipse& Set();
    // rx = ry = 0, start 0, end 2 pi.
    ZREllipse& Reset();
    ZREllipse& set(double a, double b, double s, double e);
    ZREllipse& ScaleEllipse(double s);

    // 2n + 1 points from start to end; normalises the stored angles first (negative ones get
    // 2 pi added, an end below the start too). Each point mapped by m when m is not null.
    void Tesellate(int n, ZRPoint3D* out, const ZRModmat* m);
    // 2n + 1 points round the full ellipse (the angles are ignored).
    void Tesellate(int n, ZRPoint2D* out) const;

    CONTAINMENT Contain(const ZRPoint2D& p, double tol) const;
    CONTAINMENT Qcontain(const ZRPoint2D& p, double tol) const;
    CONTAINMENT Contain(const ZRLine2D& l, bool touching, double tol) const;
    CONTAINMENT Qcontain(const ZRLine2D& l, bool touching, double tol) const;
    CONTAINMENT Contain(const ZRRect& r, bool touching, double tol) const;
    CONTAINMENT Qcontain(const ZRRect& r, bool touching, double tol) const;
    bool TrivialExclude(const ZRLine2D& l, bool touching, double tol) const;
    bool TrivialInclude(const ZRLine2D& l, bool touching, double tol) const;
    // Both corners of r classified 1.
    bool Contain(const ZRRect& r, double tol) const;
    // All four corners of r beyond the same side.
    bool Exclude(const ZRRect& r, double tol) const;
};
