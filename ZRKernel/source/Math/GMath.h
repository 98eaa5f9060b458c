// Shared constants, comparison tolerances and scalar functions of the geometry library.
#pragma once

#include "ZRKernelExport.h"

#include <cstdint>
#include <vector>

class CRect;
class ZRAngle;
class ZRArc;
class ZRCircle;
class ZRCube;
class ZRLine2D;
class ZRLine3D;
class ZRModmat;
class ZRPlane;
class ZRPoint2D;
class ZRPoint3D;
class ZRPoint4D;
class ZRPolygon2D;
class ZRPolyLine2D;
class ZRRect;
template <class T> class ZRPointArray;

// Result of the containment tests: 1 inside, 0 on the border or crossing, -1 outside;
// the quick tests also give -2 for beyond a low side.
typedef short CONTAINMENT;

class ZRKERNEL_API GMath
{
public:
    static constexpr double Zero = 0.0;
    static constexpr double One = 1.0;
    static constexpr double Quarterpi = 0.7853981633974483;
    static constexpr double Halfpi = 1.5707963267948966;
    static constexpr double Pi = 3.141592653589793;
    static constexpr double Threehalvespi = 4.71238898038469;
    static constexpr double Twopi = 6.283185307179586;
    static constexpr double Oneeighty = 180.0;
    static constexpr double Threesixty = 360.0;
    static constexpr double Deg_per_Rad = 57.29577951308232;
    static constexpr double Rad_per_Deg = 0.017453292519943295;
    static constexpr double Degree = 0.017453292519943295;
    // Tolerance of angle comparisons: one thousandth of a degree.
    static constexpr double Angcompare = Degree / 1000.0;
    // Tilt of the isometric view, kept at exactly these nine decimals.
    static constexpr double Isoangle = 0.955316618;
    static constexpr double Sqrt2 = 1.4142135623730951;
    static constexpr double Sqrt3 = 1.7320508075688772;
    // Default tolerance for zero and for equality of coordinates.
    static constexpr double Tight = 1e-11;
    // Length below which a direction vector counts as null.
    static constexpr double Medium = 1e-7;
    // Coarse tolerance for modelling decisions.
    static constexpr double Loose = 2.5e-4;
    static constexpr double BigReal = 1e100;
    // Stands for an infinite value in results; never a floating-point infinity.
    static constexpr double Infinity = 1e300;

    static const ZRPoint3D Origin;
    static const ZRPoint2D Origin2;
    static const ZRPoint3D UnitX;
    static const ZRPoint3D UnitY;
    static const ZRPoint3D UnitZ;
    static const ZRPoint2D UnitX2;
    static const ZRPoint2D UnitY2;
    static const ZRPoint3D Infinity3D;
    static const ZRPoint2D Infinity2D;
    static const ZRModmat MatIdent;
    static const ZRCube UnitCube;

    // Rounds half away from zero, narrowed to 16 bits.
    static short Round(double x);
    // Rounds half away from zero to a 32-bit integer.
    static int32_t Roundl(double x);
    // Rounds to the given number of decimal places (negative: tens, hundreds ...), half away
    // from zero; |x * 10^digits| must stay below 2^31.
    static double Round(double x, int digits);

    static double Clamp(double v, double lo, double hi);
    static int Clamp(int v, int lo, int hi);
    // Hermite step over [e0, e1], scaled to the range [-1, 1].
    static double SmoothStep(double x, double e0, double e1);
    // Fifth-order step over [e0, e1], scaled to the range [-1, 1].
    static double SmootherStep(double x, double e0, double e1);
    // Smallest power of two >= n; 0 when n < 1.
    static int NextPow2(int n);
    // Largest power of two <= n + 1; 0 when n < 1.
    static int PrevPow2(int n);
    // The power of two nearest to n (ties go up); 0 for n <= 0.
    static int Round2(int n);

    static short Sign(unsigned short v);
    static short Sign(int32_t v);
    // 1 above tol, -1 below -tol, 0 in the closed band [-tol, tol].
    static short Sign(double v, double tol);
    static short Sign(double v);

    // |a - b| < tol (strict).
    static bool IsEqual(const double& a, const double& b, double tol);
    // |a| < tol (strict).
    static bool IsZero(const double& a, double tol);
    static bool IsNAN(double x);

    static double Dist(double a, double b);
    static double Distsq(double a, double b);
    // a / b, or Sign(a) * Infinity when |b| is not above Tight.
    static double Divide(double a, double b);

    static unsigned short Mod(unsigned short a, unsigned short b);
    // a reduced into [0, b) for b > 0, mirrored for b < 0, 0 for b = 0.
    static int32_t Mod(int32_t a, int32_t b);
    // a reduced into one period of b; a value within Tight below 0 comes back unchanged.
    static double Mod(double a, double b);

    // Position of v on the interval from s to e: 1 within tol of s, 2 within tol of e,
    // 0 strictly between, -1 beyond s, -2 beyond e.
    static short Contain(double s, double e, double v, double tol);

    // The larger / smaller; the second argument when both are equal.
    static unsigned short MAX(unsigned short a, unsigned short b);
    static int32_t MAX(int32_t a, int32_t b);
    static double MAX(double a, double b);
    static unsigned short MIN(unsigned short a, unsigned short b);
    static int32_t MIN(int32_t a, int32_t b);
    static double MIN(double a, double b);

    static double Mean(double a, double b);
    static double Square(double x);
    static short Square(short x);
    static double Cube(double x);
    static void Swap(unsigned short& a, unsigned short& b);
    static void Swap(int32_t& a, int32_t& b);
    static void Swap(double& a, double& b);
    // Exchanges a and b when b < a.
    static void Order(double& a, double& b);

    // The kernel's 15-bit pseudo-random integer divided by 32767: [0, 1] inclusive.
    static double RandDouble();
    static double RandDouble(double x);

    // Geometric algorithms. Count results (short) are the number of points written, 0, 1 or
    // 2; with 1 both outputs hold the point unless stated otherwise. Several functions take a
    // tolerance they do not use and compare with Tight instead, as noted.

    static void Swap(ZRPoint2D& a, ZRPoint2D& b);
    static void Swap(ZRPoint3D& a, ZRPoint3D& b);
    static void Swap(ZRPoint4D& a, ZRPoint4D& b);
    // a + (b - a) t; exactly a when b - a is within Tight.
    static double Interpolate(double a, double b, double t);
    // (v.y, -v.x): v turned a quarter turn clockwise.
    static ZRPoint2D Cross(const ZRPoint2D& v);
    // The same, divided by its length when that is beyond Medium.
    static ZRPoint2D CrossUnit(const ZRPoint2D& v);
    static ZRPoint3D Cross(const ZRPoint3D& a, const ZRPoint3D& b);
    static ZRPoint3D CrossUnit(const ZRPoint3D& a, const ZRPoint3D& b);
    // 1 when b turns counter-clockwise from a, -1 clockwise, 0 parallel (Tight).
    static short ClockSign(const ZRPoint2D& a, const ZRPoint2D& b);
    static double Determ(const ZRPoint2D& a, const ZRPoint2D& b);
    // a . (b x c).
    static double Determ(const ZRPoint3D& a, const ZRPoint3D& b, const ZRPoint3D& c);
    // Direction of (x, y) in [0, 2pi), components below Tight snapped to the axes.
    static double Atan2pi(double y, double x);
    // The point at dist from p in direction a within plane 0 (YZ), 1 (XZ) or 2 (XY); the
    // coordinate across the plane is 0; other planes give (0, 0, 0).
    static ZRPoint3D PolarCoord(const ZRPoint3D& p, double dist, const ZRAngle& a, int plane);
    // Centres r on ref in the chosen directions (offsets rounded half away from zero).
    static void CenterRectOnRect(CRect& r, const CRect& ref, bool horz, bool vert);
    // r becomes the largest rectangle of its aspect fitting scale x ref, centred on ref;
    // false for a zero height of either.
    static bool FitRectOnRect(CRect& r, const CRect& ref, double scale);
    // Moves r so that it is centred on ref in the chosen directions.
    static void CenterRectOnRect(ZRRect& r, const ZRRect& ref, bool horz, bool vert);
    // r becomes the largest rectangle of its aspect fitting scale x ref, centred on ref;
    // false for a zero height of either.
    static bool FitRectOnRect(ZRRect& r, const ZRRect& ref, double scale);

    // Infinite lines; false (p unchanged) when the direction cross product is within tol.
    static bool Intersect(const ZRLine2D& l1, const ZRLine2D& l2, ZRPoint2D& p, double tol);
    // Coplanar infinite lines; false for skew or parallel lines.
    static bool Intersect(const ZRLine3D& l1, const ZRLine3D& l2, ZRPoint3D& p, double tol);
    static bool Intersect(const ZRPlane& e, const ZRLine3D& l, ZRPoint3D& p, double tol);
    // The common line from its point nearest the origin, of length |N1 x N2|.
    static bool Intersect(const ZRPlane& e1, const ZRPlane& e2, ZRLine3D& line, double tol);
    static bool Intersect(const ZRPlane& e1, const ZRPlane& e2, const ZRPlane& e3, ZRPoint3D& p,
                          double tol);
    // True when the plane cuts the box; otherwise side tells the box's side (1 or -1).
    static bool Intersect(const ZRCube& b, const ZRPlane& e, int& side, double tol);
    // Appends the crossings of the box edges, ordered round the section.
    static bool Intersect(const ZRCube& b, const ZRPlane& e, std::vector<ZRPoint3D>& points);
    // Crossings of the line with the rectangle's border.
    static short Intersect(const ZRLine2D& l, const ZRRect& r, ZRPoint2D& p1, ZRPoint2D& p2,
                           bool segment, double tol);
    // Appends the crossings with the polygon's edges (tol is not used).
    static bool Intersect(const ZRPolygon2D& poly, const ZRLine2D& l,
                          ZRPointArray<ZRPoint2D>& points, bool segment, double tol);
    static bool IntersectContain(const ZRPolyLine2D& poly, const ZRLine2D& l,
                                 ZRPointArray<ZRPoint2D>& points, double tol, bool segment);
    static bool IntersectPolyLines2D(const ZRPolyLine2D& a, const ZRPolyLine2D& b,
                                     ZRPointArray<ZRPoint2D>& points, double tol);
    // Line and circle (tol is not used).
    static short Intersect(const ZRLine2D& l, const ZRCircle& c, ZRPoint2D& p1, ZRPoint2D& p2,
                           double tol);
    // Line and arc; two survivors come in the order met walking the arc from its start.
    static short Intersect(const ZRLine2D& l, const ZRArc& a, ZRPoint2D& p1, ZRPoint2D& p2,
                           bool segment, bool onArc, double tol);
    // Two circles (tol is not used).
    static short Intersect(const ZRCircle& c1, const ZRCircle& c2, ZRPoint2D& p1, ZRPoint2D& p2,
                           double tol);
    static short Intersect(const ZRArc& a1, const ZRArc& a2, ZRPoint2D& p1, ZRPoint2D& p2,
                           bool onArcs, double tol);
    // Appends the hull, counter-clockwise from the smallest point; false when it is
    // degenerate or there are fewer than three points.
    static bool ConvexHull2D(const std::vector<ZRPoint2D>& points, ZRPolygon2D& hull);
};
