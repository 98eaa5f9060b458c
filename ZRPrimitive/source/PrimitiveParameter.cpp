// The segmentation settings of the round primitive types and the segment suggestion.
#include "PrimitiveParameter.h"

#include "RegistryInfo.h"

#include <cmath>
#include <limits>

int ZRPrimitiveParameterSegmentation::GetMinSegments()
{
    int value = 6;
    RegistryInfo().GetValue(SettingsKey, "MinSegments", value, 6, true);
    return value;
}

int ZRPrimitiveParameterSegmentation::GetMaxSegments()
{
    int value = 32000;
    RegistryInfo().GetValue(SettingsKey, "MaxSegments", value, 32000, true);
    return value;
}

double ZRPrimitiveParameterSegmentation::GetMaximalSegmentlength()
{
    double value = 5.0;
    RegistryInfo().GetValue(SettingsKey, "MaxSegmentLength", value, 5.0, true);
    return value;
}

int ZRPrimitiveParameterSegmentation::GetSegmentationSuggestion() const
{
    const double perimeter = GetPerimeter();
    const int minimum = GetMinSegments();
    const int maximum = GetMaxSegments();
    const double length = GetMaximalSegmentlength();
    const double quotient = std::ceil(perimeter / length);
    // A stored length of 0 (or a damaged value) gives an infinite or undefined quotient, which
    // no integer holds: such a body asks for as many segments as there can be.
    int count = std::numeric_limits<int>::max();
    if (quotient < static_cast<double>(std::numeric_limits<int>::max()))
        count = quotient > static_cast<double>(std::numeric_limits<int>::min())
                    ? static_cast<int>(quotient)
                    : std::numeric_limits<int>::min();
    return GMath::Clamp(count, minimum, maximum);
}

double zr::primitive::EllipsePerimeter(double a, double b)
{
    return GMath::Pi * (3.0 * (a + b) - std::sqrt((3.0 * a + b) * (a + 3.0 * b)));
}

double zr::primitive::EllipsoidPerimeter(double a, double b)
{
    return GMath::Pi / 2.0 * (a + b + std::sqrt(2.0 * (a * a + b * b)));
}
