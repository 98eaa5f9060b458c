// Arrow triangles and dial turning of the navigation keypad.
#include "ZRNaviGeometry.h"

#include "GMath.h"

#include <cmath>

namespace zr::navi
{
namespace
{
constexpr double kNaviPi = 3.14159265358979323846;

int NaviRoundHalfAway(double value)
{
    return static_cast<int>(value < 0 ? -std::floor(-value + 0.5) : std::floor(value + 0.5));
}
} // namespace

void ArrowTriangle(int diameter, double phi, int cx, int cy, GridPoint corners[3])
{
    const double s = std::sin(phi);
    const double c = std::cos(phi);
    const double h = PercentOf(diameter, kArrowOffsetPercent);
    const double o = PercentOf(diameter, kArrowWidthPercent) / 2;
    const double t = h + PercentOf(diameter, kArrowLengthPercent);
    const double xs[3] = {-o * c + h * s, o * c + h * s, t * s};
    const double ys[3] = {h * c + o * s, h * c - o * s, t * c};
    for (int i = 0; i < 3; ++i)
    {
        corners[i].x = NaviRoundHalfAway(xs[i]) + cx;
        corners[i].y = NaviRoundHalfAway(ys[i]) + cy;
    }
}

double SignedAngle(int x1, int y1, int x2, int y2)
{
    if ((x1 == 0 && y1 == 0) || (x2 == 0 && y2 == 0))
        return 0.0;
    auto direction = [](int x, int y)
    {
        const double a = std::acos(x / std::hypot(double(x), double(y)));
        return y < 0 ? 2 * kNaviPi - a : a;
    };
    const double first = direction(x1, y1);
    double second = direction(x2, y2);
    if (first > second)
        second += 2 * kNaviPi;
    double difference = second - first;
    if (difference > kNaviPi)
        difference -= 2 * kNaviPi;
    return difference;
}

double AdjustDialAngle(double angle, double minAngle, double maxAngle)
{
    if (angle > kNaviPi)
        angle -= 2 * kNaviPi;
    else if (angle < -kNaviPi)
        angle += 2 * kNaviPi;
    for (double snap : {0.0, kNaviPi / 2, kNaviPi, -kNaviPi / 2, -kNaviPi})
    {
        if (std::fabs(angle - snap) <= GMath::Tight)
            angle = snap;
    }
    if (angle > maxAngle)
        angle = maxAngle;
    if (angle < minAngle)
        angle = minAngle;
    return angle;
}

bool DialStep(double& angle, double step, double turned, double minAngle, double maxAngle)
{
    if (std::fabs(turned) <= step / 2)
        return false;
    double next = turned > 0 ? angle - step : angle + step;
    next = NaviRoundHalfAway(next / step) * step;
    angle = AdjustDialAngle(next, minAngle, maxAngle);
    return true;
}
} // namespace zr::navi
