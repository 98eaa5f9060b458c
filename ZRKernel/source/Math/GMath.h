// Shared constants, comparison tolerances and scalar functions of the geometry library.
#pragma once

#include "ZRKernelExport.h"

#include <cstdint>

class ZRPoint2D;
class ZRPoint3D;
class ZRModmat;
class ZRCube;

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
};
