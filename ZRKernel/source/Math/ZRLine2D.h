// The plan line segment from a start to an end point.
#pragma once

#include "ZRKernelExport.h"
#include "ZRPoint2D.h"

class ZRAngle;
class ZRPoint3D;
class ZRLine3D;
class ZRLine4D;
class ZRModmat;
class ZRModmat2D;

// The direction is end - start; its right-hand normal (dy, -dx) points to the right, where
// offsets and signed distances are positive. Position codes of Contain: 1 at the start, 2 at
// the end, 0 strictly between, -1 beyond the start, -2 beyond the end.
class ZRKERNEL_API ZRLine2D
{
public:
    ZRPoint2D start;
    ZRPoint2D end;

    constexpr ZRLine2D() = default;
    constexpr ZRLine2D(double x1, double y1, double x2, double y2) : start(x1, y1), end(x2, y2) {}
    constexpr ZRLine2D(const ZRPoint2D& s, const ZRPoint2D& e) : start(s), end(e) {}
    // End = s + length (cos a, sin a).
    ZRLine2D(const ZRPoint2D& s, double length, const ZRAngle& a);
    // Both ends projected by dropping the axis (0 keeps (y, z), 1 (z, x), 2 (x, y)).
    ZRLine2D(const ZRPoint3D& s, const ZRPoint3D& e, unsigned short axis);
    explicit ZRLine2D(const ZRLine3D& l);
    // x and y of both ends, w ignored.
    explicit ZRLine2D(const ZRLine4D& l);

    ZRLine2D& Set();
    ZRLine2D& Set(const ZRPoint2D& s, const ZRPoint2D& e);
    ZRLine2D& Set(const ZRPoint2D& s, double length, const ZRAngle& a);
    ZRLine2D& Set(const ZRLine3D& l);
    ZRLine2D& Set(const ZRLine4D& l);

    double Length() const { return start.Dist(end); }
    double LengthSqr() const { return start.DistSqr(end); }
    // Unit direction; (0, 0) when not longer than 1e-7.
    ZRPoint2D UnitVec() const;
    // Right-hand unit normal (dy, -dx) / length; (0, 0) when not longer than 1e-7.
    ZRPoint2D Normal() const;
    ZRPoint2D Mean() const;

    // Position code of p (taken to lie on the line) along the dominant axis.
    short Contain(const ZRPoint2D& p, double tol) const;
    // | |e - s| - (|p - e| + |p - s|) | <= tol.
    bool IsOnTheLine(const ZRPoint2D& p, double tol) const;
    // |p - s| / |e - s|, negative behind the start. The length must not be 0.
    double ParametricDistance(const ZRPoint2D& p) const;
    // 1 when p lies left of the line, -1 right, 0 on it (1e-11).
    short ClockSign(const ZRPoint2D& p) const;
    // 1 same side, -1 opposite sides, 0 when either lies on the line.
    short SameSide(const ZRPoint2D& p, const ZRPoint2D& q) const;
    ZRLine2D& XForm(const ZRModmat2D& m);
    // Only x and y are used and written.
    ZRLine2D& XForm(const ZRModmat& m);
    // Foot of the perpendicular on the infinite line; the start for a null line.
    void ProjectPoint(const ZRPoint2D& p, ZRPoint2D& out) const;
    // s + t d; coordinates whose difference is within 1e-11 come from s unchanged.
    ZRPoint2D Interpolate(double t) const;
    // a x + b y + c = 0, not normalised.
    void QueryCoef(double& a, double& b, double& c) const;
    // Moved by dist along the right-hand unit normal.
    void Offset(double dist, ZRLine2D& out) const;
    // The parallel line through p.
    void Offset(const ZRPoint2D& p, ZRLine2D& out) const;
    // Signed distance, positive right of the line; to the segment when segment is true.
    double Dist(const ZRPoint2D& p, bool segment) const;
    double DistSqr(const ZRPoint2D& p, bool segment) const;
    // Writes foot only when the nearest point is the interior perpendicular foot.
    double DistSqr(const ZRPoint2D& p, ZRPoint2D& foot, bool segment) const;
    // Outward unit tangent at the end nearest p.
    void QueryTangent(const ZRPoint2D& p, ZRPoint2D& t) const;
    void Translate(const ZRPoint2D& v);

    // ZRPoint2D::Parallel of the directions (tol is not used).
    static short Parallel(const ZRLine2D& a, const ZRLine2D& b, double tol);
    // The parallel result when a's start lies within tol of the infinite line b; else 0.
    static short Coincident(const ZRLine2D& a, const ZRLine2D& b, double tol);
};
