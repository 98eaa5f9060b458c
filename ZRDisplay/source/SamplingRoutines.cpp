// Vectors, random directions, sequences and table look-ups of the sampling services.
#include "SamplingRoutines.h"

#include "GMath.h"
#include "MersenneTwister.h"
#include "SampleTables.h"
#include "ZRRandom.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr double kQuarterPi = 0.78539816339744830962;

// The vector perpendicular to axis that GetSampleDirection and RotateAroundAxis turn about it.
ZRPoint3D SamplePerpendicular(const ZRPoint3D& a)
{
    return ZRPoint3D(a.y * a.y - a.z * a.x, a.z * a.z - a.x * a.y, a.x * a.x - a.y * a.z);
}

double RandUnitFraction()
{
    return zr::Rand() / 32767.0;
}

} // namespace

double VectorLength(const ZRPoint3D& v)
{
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

ZRPoint3D NormalizeVector(const ZRPoint3D& v)
{
    const double length = VectorLength(v);
    return length > 0.0 ? v / length : v;
}

ZRPoint3D RandomUnitVector()
{
    const double x = RandUnitFraction() - 0.5;
    const double y = RandUnitFraction() - 0.5;
    const double z = RandUnitFraction() - 0.5;
    return NormalizeVector(ZRPoint3D(x, y, z));
}

ZRPoint3D RandomPoint()
{
    const ZRPoint3D direction = RandomUnitVector();
    return direction * RandUnitFraction();
}

ZRPoint3D RandomBallPoint(MersenneTwister& generator)
{
    const double x = generator.NextFraction() - 0.5;
    const double y = generator.NextFraction() - 0.5;
    const double z = generator.NextFraction() - 0.5;
    const ZRPoint3D direction = NormalizeVector(ZRPoint3D(x, y, z));
    return direction * generator.NextFraction();
}

ZRPoint3D RefractDirection(const ZRPoint3D& incident, const ZRPoint3D& normal, double eta1,
                           double eta2)
{
    const double c = normal * incident;
    if (c < 0.0)
    {
        const double r = eta1 / eta2;
        // Entering the denser side cannot reflect totally; from a thinner one the root's
        // argument may still go negative, which then counts as total reflection too.
        const double s = 1.0 - (1.0 - c * c) * r * r;
        if (s < 0.0)
            return incident - normal * (2.0 * c);
        const double k = std::sqrt(s);
        return incident * r - normal * (k + r * c);
    }
    const double r = eta2 / eta1;
    const double s = (1.0 - c * c) * r * r;
    if (s > 1.0)
        return incident - normal * (2.0 * c);
    const double k = std::sqrt(1.0 - s);
    return incident * r + normal * (k - r * c);
}

double RadicalInverse(int index, int base)
{
    if (index <= 0 || base < 2)
        return 0.0;
    double result = 0.0;
    double scale = 1.0 / base;
    for (int i = index; i > 0; i /= base)
    {
        result += (i % base) * scale;
        scale /= base;
    }
    return result;
}

ZRPoint3D GetTableDirection(unsigned index)
{
    return zrdisplay::g_shuffledDirections[index % zrdisplay::kShuffledTableSize];
}

ZRPoint3D GetSampleDirection(unsigned index, const ZRPoint3D& axis)
{
    const ZRPoint3D& square =
        zrdisplay::g_shuffledSquarePoints[index % zrdisplay::kShuffledTableSize];
    const double e = square.x;
    const double f = square.y;
    double g = 0.0;
    double phi = 0.0;
    if (e > -f && e > f)
    {
        g = e;
        phi = kQuarterPi * f / e;
    }
    else if (e > -f && f > e)
    {
        g = f;
        phi = kQuarterPi * (e / f + 4.0);
    }
    else if (e < -f && f > e)
    {
        g = -e;
        phi = kQuarterPi * (2.0 - f / e);
    }
    else if (e < -f && f < e)
    {
        g = -f;
        phi = kQuarterPi * (6.0 - e / f);
    }
    const ZRPoint3D p = SamplePerpendicular(axis);
    return (p * std::cos(phi) + GMath::Cross(axis, p) * std::sin(phi)) * (g * g);
}

ZRPoint3D RotateAroundAxis(const ZRPoint3D& axis, double angle)
{
    const ZRPoint3D p = SamplePerpendicular(axis);
    return GMath::Cross(axis, p) * std::cos(angle) - p * std::sin(angle);
}

double SmoothStepValue(double edge0, double edge1, double x)
{
    if (x < edge0)
        return 0.0;
    if (x > edge1)
        return 1.0;
    // Only x on both edges at once is left when they coincide: the step has been reached.
    if (!(edge1 > edge0))
        return 1.0;
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

double QuantizeCell16(double u, double v)
{
    u = std::clamp(u, 0.0, 0.9995);
    v = std::clamp(v, 0.0, 0.9995);
    // 0.9995 keeps both below 16 steps: the largest cell is 15.
    return (static_cast<int>(16.0 * u) * 16 + static_cast<int>(16.0 * v)) / 256.0;
}

int GridCellIndex(double u, double v, int width, int height)
{
    // Clamping in doubles first keeps far-off coordinates from overflowing the conversion;
    // it cuts off the same cells as clamping the truncated value, and NaN gives cell 0.
    const auto cell = [](double position, int count)
    {
        const double last = static_cast<double>(std::max(count - 1, 0));
        return static_cast<int>(position > 0.0 ? std::min(position, last) : 0.0);
    };
    return cell(width * u, width) + width * cell(height * v, height);
}
