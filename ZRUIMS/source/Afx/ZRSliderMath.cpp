// Positions, values and edit widths of the real-valued sliders.
#include "ZRSliderMath.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{
// A whole position of a real one, kept within the 32-bit range (not a number gives 0).
int SliderWhole(double position)
{
    if (std::isnan(position))
        return 0;
    if (position >= double(INT_MAX))
        return INT_MAX;
    if (position <= double(INT_MIN))
        return INT_MIN;
    return int(std::lround(position));
}
} // namespace

double zr::SliderRealValue(int pos, int lo, int hi, double realMin, double realMax)
{
    if (hi == lo)
        return realMin;
    return realMin + (double(pos) - lo) / (double(hi) - lo) * (realMax - realMin);
}

int zr::SliderPositionOf(double value, int lo, int hi, double realMin, double realMax)
{
    if (realMax == realMin)
        return lo;
    const double offset = (value - realMin) / (realMax - realMin) * (double(hi) - lo);
    if (std::isnan(offset))
        return lo;
    // Rounding the offset alone, halves away from zero, as the position is counted from lo.
    const double rounded = std::round(offset);
    return SliderWhole(double(lo) + rounded);
}

double zr::DecimalScale(int decimals)
{
    return std::pow(10.0, std::clamp(decimals, 0, 15));
}

int zr::EditSliderPosition(double value, int decimals)
{
    return SliderWhole(value * DecimalScale(decimals));
}

double zr::EditSliderValue(int pos, int decimals)
{
    return double(pos) / DecimalScale(decimals);
}

double zr::ClampToEditRange(double value, double editMin, double editMax)
{
    if (value < editMin)
        value = editMin;
    if (value > editMax)
        value = editMax;
    return value;
}

int zr::EditSliderCharacters(double editMin, double editMax, int decimals)
{
    const double largest = std::max(std::fabs(editMin), editMax);
    int whole = 0;
    if (largest >= 1.0 && std::isfinite(largest))
        whole = int(std::floor(std::log10(largest)));
    decimals = std::clamp(decimals, 0, 15);
    return whole + decimals + (decimals > 0 ? 1 : 0) + (editMin < 0.0 ? 1 : 0) + 1;
}
