// Shared constants, comparison tolerances and scalar functions of the geometry library.
#include "GMath.h"

#include "ZRCube.h"
#include "ZRModmat.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "ZRRandom.h"

#include <cmath>
#include <cstdint>

// The constant objects are constant-initialised (constexpr constructors), so they are ready
// before any other library's start-up code runs.
const ZRPoint3D GMath::Origin(0.0, 0.0, 0.0);
const ZRPoint2D GMath::Origin2(0.0, 0.0);
const ZRPoint3D GMath::UnitX(1.0, 0.0, 0.0);
const ZRPoint3D GMath::UnitY(0.0, 1.0, 0.0);
const ZRPoint3D GMath::UnitZ(0.0, 0.0, 1.0);
const ZRPoint2D GMath::UnitX2(1.0, 0.0);
const ZRPoint2D GMath::UnitY2(0.0, 1.0);
const ZRPoint3D GMath::Infinity3D(1e300, 1e300, 1e300);
const ZRPoint2D GMath::Infinity2D(1e300, 1e300);
const ZRModmat GMath::MatIdent;
const ZRCube GMath::UnitCube(ZRPoint3D(0.0, 0.0, 0.0), ZRPoint3D(1.0, 1.0, 1.0));

short GMath::Round(double x)
{
    return static_cast<short>(Roundl(x));
}

int32_t GMath::Roundl(double x)
{
    return static_cast<int32_t>(x < 0.0 ? x - 0.5 : x + 0.5);
}

double GMath::Round(double x, int digits)
{
    // Power of ten by repeated squaring, as the stored results were produced that way.
    unsigned int n = digits < 0 ? static_cast<unsigned int>(-(int64_t)digits)
                                : static_cast<unsigned int>(digits);
    double scale = 1.0;
    double base = 10.0;
    while (n)
    {
        if (n & 1u)
            scale *= base;
        base *= base;
        n >>= 1;
    }
    if (digits < 0)
        scale = 1.0 / scale;
    const double v = x * scale;
    const int32_t i = static_cast<int32_t>(v < 0.0 ? v - 0.5 : v + 0.5);
    return i / scale;
}

double GMath::Clamp(double v, double lo, double hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

int GMath::Clamp(int v, int lo, int hi)
{
    return v < lo ? lo : (v > hi ? hi : v);
}

double GMath::SmoothStep(double x, double e0, double e1)
{
    const double t = Clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return 2.0 * t * t * (3.0 - 2.0 * t) - 1.0;
}

double GMath::SmootherStep(double x, double e0, double e1)
{
    const double t = Clamp((x - e0) / (e1 - e0), 0.0, 1.0);
    return 2.0 * t * t * t * (t * (6.0 * t - 15.0) + 10.0) - 1.0;
}

int GMath::NextPow2(int n)
{
    if (n < 1)
        return 0;
    int64_t b = 1;
    while (b < n)
        b <<= 1;
    return static_cast<int>(b);
}

int GMath::PrevPow2(int n)
{
    if (n < 1)
        return 0;
    const int64_t limit = static_cast<int64_t>(n) + 1;
    int64_t b = 1;
    while ((b << 1) <= limit)
        b <<= 1;
    return static_cast<int>(b);
}

int GMath::Round2(int n)
{
    if (n <= 0)
        return 0;
    int64_t b = 1;
    while (b < n)
        b <<= 1;
    const int64_t half = b / 2;
    return static_cast<int>(n - half < b - n ? half : b);
}

short GMath::Sign(unsigned short v)
{
    return v ? 1 : 0;
}

short GMath::Sign(int32_t v)
{
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

short GMath::Sign(double v, double tol)
{
    return v > tol ? 1 : (v < -tol ? -1 : 0);
}

short GMath::Sign(double v)
{
    return Sign(v, Tight);
}

bool GMath::IsEqual(const double& a, const double& b, double tol)
{
    return std::fabs(a - b) < tol;
}

bool GMath::IsZero(const double& a, double tol)
{
    return std::fabs(a) < tol;
}

bool GMath::IsNAN(double x)
{
    return std::isnan(x);
}

double GMath::Dist(double a, double b)
{
    return std::fabs(a - b);
}

double GMath::Distsq(double a, double b)
{
    return (a - b) * (a - b);
}

double GMath::Divide(double a, double b)
{
    if (std::fabs(b) > Tight)
        return a / b;
    return Sign(a) * Infinity;
}

unsigned short GMath::Mod(unsigned short a, unsigned short b)
{
    return static_cast<unsigned short>(a % b);
}

int32_t GMath::Mod(int32_t a, int32_t b)
{
    // Worked in 64 bits so that negating the smallest 32-bit value does not overflow.
    int64_t la = a;
    int64_t lb = b;
    if (lb == 0)
        return 0;
    int64_t sign = 1;
    if (lb < 0)
    {
        la = -la;
        lb = -lb;
        sign = -1;
    }
    const int64_t r = la < 0 ? lb - ((-la - 1) % lb) - 1 : la % lb;
    return static_cast<int32_t>(sign * r);
}

double GMath::Mod(double a, double b)
{
    const short s = Sign(b, Tight);
    if (s < 0)
        return -Mod(-a, -b);
    if (s == 0)
        return 0.0;
    if (a >= -Tight)
        return std::fmod(a, b);
    double r = std::fmod(a, b) + 0.0; // +0.0 turns a negative zero into zero
    if (r < 0.0)
        r += b;
    // A remainder a hair below zero can round up to b itself: that is one full period.
    if (r >= b)
        r = 0.0;
    return r;
}

short GMath::Contain(double s, double e, double v, double tol)
{
    if (s < e)
    {
        if (v < s - tol)
            return -1;
        if (v > e + tol)
            return -2;
    }
    else
    {
        if (v > s + tol)
            return -1;
        if (v < e - tol)
            return -2;
    }
    if (std::fabs(s - v) < tol)
        return 1;
    if (std::fabs(e - v) < tol)
        return 2;
    return 0;
}

unsigned short GMath::MAX(unsigned short a, unsigned short b)
{
    return a > b ? a : b;
}

int32_t GMath::MAX(int32_t a, int32_t b)
{
    return a > b ? a : b;
}

double GMath::MAX(double a, double b)
{
    return a > b ? a : b;
}

unsigned short GMath::MIN(unsigned short a, unsigned short b)
{
    return a < b ? a : b;
}

int32_t GMath::MIN(int32_t a, int32_t b)
{
    return a < b ? a : b;
}

double GMath::MIN(double a, double b)
{
    return a < b ? a : b;
}

double GMath::Mean(double a, double b)
{
    return (a + b) * 0.5;
}

double GMath::Square(double x)
{
    return x * x;
}

short GMath::Square(short x)
{
    return static_cast<short>(x * x);
}

double GMath::Cube(double x)
{
    return x * x * x;
}

void GMath::Swap(unsigned short& a, unsigned short& b)
{
    const unsigned short t = a;
    a = b;
    b = t;
}

void GMath::Swap(int32_t& a, int32_t& b)
{
    const int32_t t = a;
    a = b;
    b = t;
}

void GMath::Swap(double& a, double& b)
{
    const double t = a;
    a = b;
    b = t;
}

void GMath::Order(double& a, double& b)
{
    if (b < a)
        Swap(a, b);
}

double GMath::RandDouble()
{
    return zr::Rand() / 32767.0;
}

double GMath::RandDouble(double x)
{
    return RandDouble() * x;
}
