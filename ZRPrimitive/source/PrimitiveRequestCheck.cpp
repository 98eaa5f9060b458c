// The refusals of the primitive builds, logged under the creator's source file.
#include "PrimitiveRequestCheck.h"

#include "GMath.h"
#include "ZRLogManager.h"

#include <cmath>

namespace zr::primitive
{

bool CheckModel(const char* file, long line, const ZRModel* model)
{
    if (model)
        return true;
    ZRLogManager::Log(file, line, ZRLOG_WARNING, "CreatePrimitive requested without a model.");
    return false;
}

bool CheckSegments(const char* file, long line, int segments, int lowest, int highest)
{
    if (segments >= lowest && segments <= highest)
        return true;
    ZRLogManager::Log(file, line, ZRLOG_WARNING,
                      "CreatePrimitive requested for an invalid segmentation: %i.", segments);
    return false;
}

bool CheckLength(const char* file, long line, const char* name, double value)
{
    if (std::isfinite(value) && value > GMath::Tight)
        return true;
    ZRLogManager::Log(file, line, ZRLOG_WARNING,
                      "CreatePrimitive requested for an invalid value of %s: %g.", name, value);
    return false;
}

bool CheckFinite(const char* file, long line, const char* name, double value)
{
    if (std::isfinite(value))
        return true;
    ZRLogManager::Log(file, line, ZRLOG_WARNING,
                      "CreatePrimitive requested for an invalid value of %s: %g.", name, value);
    return false;
}

bool CheckOpening(const char* file, long line, const char* name, double degrees)
{
    if (std::isfinite(degrees) && degrees > GMath::Tight &&
        degrees * GMath::Rad_per_Deg <= GMath::Twopi + GMath::Tight)
        return true;
    ZRLogManager::Log(file, line, ZRLOG_WARNING,
                      "CreatePrimitive requested for an invalid value of %s: %g.", name, degrees);
    return false;
}

bool CheckTriangle(const char* file, long line, double a, double b, double c)
{
    if (!CheckLength(file, line, "EdgeLengthA", a) || !CheckLength(file, line, "EdgeLengthB", b) ||
        !CheckLength(file, line, "EdgeLengthC", c))
        return false;
    if (a + b - c > GMath::Tight && a + c - b > GMath::Tight && b + c - a > GMath::Tight)
        return true;
    ZRLogManager::Log(file, line, ZRLOG_WARNING,
                      "CreatePrimitive requested for edge lengths that form no triangle: %g, %g, "
                      "%g.",
                      a, b, c);
    return false;
}

bool CheckBelow(const char* file, long line, const char* name, double value,
                const char* limitName, double limit, bool allowEqual)
{
    if (value < limit || (allowEqual && value == limit))
        return true;
    ZRLogManager::Log(file, line, ZRLOG_WARNING,
                      "CreatePrimitive requested for %s %g not below %s %g.", name, value,
                      limitName, limit);
    return false;
}

} // namespace zr::primitive
