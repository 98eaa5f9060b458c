// The plane circular arc: constructions, end points, tangents, tests and tessellation.
#pragma once

#include "ZRAngle.h"
#include "ZRKernelExport.h"
#include "ZRPoint2D.h"

class ZRLine2D;
class ZRPoint3D;
class ZRModmat;

// Start point = centre + radius (cos start, sin start); the signed sweep runs
// counter-clockwise when positive. A bulge is tan(sweep / 4): 1 for a counter-clockwise half
// circle.
class ZRKERNEL_API ZRArc
{
public:
    double radius;
    ZRPoint2D center;
    ZRAngle start;
    double sweep;

    // Radius of the largest double, everything else 0.
    constexpr ZRArc() : radius(1.7976931348623157e308), center(), start(), sweep(0.0) {}
    // The sweep is third when isSweep is true, else third - start (third the end angle).
    ZRArc(double r, double startAngle, double third, const ZRPoint2D& c, bool isSweep);
    ZRArc(const ZRPoint2D& p1, const ZRPoint2D& p2, double bulge);
    ZRArc(const ZRPoint2D& c, const ZRPoint2D& s, const ZRPoint2D& e, bool ccw);

    ZRArc& Set();
    // All five values 0.
    ZRArc& Reset();
    ZRArc& Set(double r, double startAngle, double third, const ZRPoint2D& c, bool isSweep);
    // Arc from p1 to p2 with the bulge; a bulge within 1e-11 of 0 leaves the arc unchanged.
    ZRArc& Set(const ZRPoint2D& p1, const ZRPoint2D& p2, double bulge);
    // Around the centre from the direction of s to the direction of e; the radius from s.
    ZRArc& Set(const ZRPoint2D& c, const ZRPoint2D& s, const ZRPoint2D& e, bool ccw);
    // From s to e through the third point t (or the full circle); collinear points within tol
    // give the default arc and ok = false.
    ZRArc& Set(const ZRPoint2D& s, const ZRPoint2D& e, const ZRPoint2D& t, bool fullCircle,
               bool& ok, double tol);
    // From s to e leaving s along the unit tangent t; false (unchanged) for a tangent along the
    // chord.
    bool SetTangent(const ZRPoint2D& s, const ZRPoint2D& e, const ZRPoint2D& t);
    // Fillet of radius r tangent to the line and the arc; false when none or two exist.
    bool SetTangent(const ZRLine2D& l, const ZRArc& a, double r);
    // Fillet of radius r tangent to two arcs; false when none or two exist.
    bool SetTangent(const ZRArc& a1, const ZRArc& a2, double r);

    ZRPoint2D QueryStartPnt() const;
    ZRPoint2D QueryEndPnt() const;
    ZRPoint2D BegPoint() const { return QueryStartPnt(); }
    ZRPoint2D EndPoint() const { return QueryEndPnt(); }
    ZRPoint2D MiddlePoint() const;
    // Sweep above 1e-11.
    bool Ccw() const;
    double QueryLength() const;
    // tan(|sweep| / 4) with the sweep's sign; 1e300 near a full turn.
    double QueryBulge() const;
    // The same end points joined by the rest of the circle in the other direction.
    void Reverse();
    // Direction of the radius through p turned clockwise by a right angle.
    ZRAngle GetTangent(ZRPoint2D& p) const;
    // Unit tangent at p pointing away from the arc at the end nearer to p.
    ZRPoint2D Tangent(const ZRPoint2D& p) const;
    // Whether the direction lies within the arc's angular range (tol is not used).
    bool Contain(ZRAngle a, double tol) const;
    bool Contain(const ZRPoint2D& p, double tol) const;
    // x and y of p at arc length s from the start (z unchanged); false outside the arc.
    bool InterpolatePosition(ZRPoint3D& p, double s) const;
    // n + 1 points from start to end.
    void Tessellate(int n, ZRPoint2D* out) const;
    // n + 1 points with z = 0, mapped by m when m is not null.
    void Tessellate(int n, ZRPoint3D* out, const ZRModmat* m) const;
    // Start point, the points of the arc on a grid of angles holding 0, pi / 2, pi and
    // 3 pi / 2, then the end point; returns the count.
    int TesellateExtrema(int n, ZRPoint2D* out) const;
};
