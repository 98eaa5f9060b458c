// The model line segment from a start to an end point.
#pragma once

#include "ZRKernelExport.h"
#include "ZRPoint3D.h"

class ZRPoint2D;
class ZRLine2D;
class ZRLine4D;
class ZRModmat;

class ZRKERNEL_API ZRLine3D
{
public:
    ZRPoint3D start;
    ZRPoint3D end;

    constexpr ZRLine3D() = default;
    constexpr ZRLine3D(const ZRPoint3D& s, const ZRPoint3D& e) : start(s), end(e) {}
    // The ends with z = 0.
    ZRLine3D(const ZRPoint2D& s, const ZRPoint2D& e);
    explicit ZRLine3D(const ZRLine2D& l);
    // Both ends as (x, y, 0, 1) x m.
    ZRLine3D(const ZRLine2D& l, const ZRModmat& m);
    // x, y, z of both ends, w ignored.
    explicit ZRLine3D(const ZRLine4D& l);

    ZRLine3D& Set();
    ZRLine3D& Set(const ZRPoint3D& s, const ZRPoint3D& e);
    ZRLine3D& Set(const ZRPoint2D& s, const ZRPoint2D& e);
    ZRLine3D& Set(const ZRLine2D& l);
    ZRLine3D& Set(const ZRLine4D& l);
    ZRLine3D& Set(const ZRLine2D& l, const ZRModmat& m);

    double Length() const { return start.Dist(end); }
    double LengthSqr() const { return start.DistSqr(end); }
    ZRPoint3D Mean() const;
    // Unit direction; zero when not longer than 1e-11.
    ZRPoint3D UnitVec() const;

    // Position code from the dot products f = (p - s) . d and g = (p - e) . d against tol.
    short Contain(const ZRPoint3D& p, double tol) const;
    bool IsOnTheLine(const ZRPoint3D& p, double tol) const;
    double ParametricDistance(const ZRPoint3D& p) const;
    ZRLine3D& XForm(const ZRModmat& m);
    void ProjectPoint(const ZRPoint3D& p, ZRPoint3D& out) const;
    ZRPoint3D Interpolate(double t) const;
    void QueryTangent(const ZRPoint3D& p, ZRPoint3D& t) const;
    // Moved by dist along unitise(d x ref); ref (0, 0, 1) gives the horizontal right offset.
    void Offset(double dist, ZRLine3D& out, const ZRPoint3D& ref) const;
    // Squared distance to the infinite line (segment is not read).
    double DistSqr(const ZRPoint3D& p, bool segment) const;
    // The same, and foot = the perpendicular foot (the start for a null line).
    double DistSqr(const ZRPoint3D& p, ZRPoint3D& foot, bool segment) const;

    // Kept in the interface without a meaning, as the rest of the system expects: both give 0
    // for every pair of lines.
    static short Parallel(const ZRLine3D& a, const ZRLine3D& b, double tol);
    static short Coincident(const ZRLine3D& a, const ZRLine3D& b, double tol);
};
