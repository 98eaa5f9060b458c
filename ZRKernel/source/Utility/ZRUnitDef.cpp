// Unit system descriptor: the system, its length and angle units and their options.
#include "ZRUnitDef.h"

namespace
{
// Length unit of each unit system 0..5; the same table read backwards gives the system.
const int32_t DistanceOfSystem[6] = {1, 0, 2, 5, 4, 3};
} // namespace

ZRUnitDef::ZRUnitDef(ZRUnitSystem system)
{
    Set(system);
}

ZRUnitDef::ZRUnitDef(ZRUnitDistance distance, ZRUnitAngle angle)
{
    Set(distance, angle);
}

void ZRUnitDef::ResetOptions()
{
    angleZero = 2;
    flag1 = true;
    number1 = 32;
    flag2 = false;
    number2 = 6;
    flag3 = false;
}

ZRUnitDef& ZRUnitDef::Set(ZRUnitSystem system)
{
    unitSystem = system;
    if (system >= 0 && system <= 5)
        distanceUnit = ZRUnitDistance(DistanceOfSystem[system]);
    angleUnit = ZRUnitAngle(0);
    ResetOptions();
    return *this;
}

ZRUnitDef& ZRUnitDef::Set(ZRUnitDistance distance, ZRUnitAngle angle)
{
    distanceUnit = distance;
    angleUnit = angle;
    for (int32_t s = 0; s < 6; ++s)
        if (DistanceOfSystem[s] == distance)
            unitSystem = ZRUnitSystem(s);
    ResetOptions();
    return *this;
}

double ZRUnitDef::QueryAngleZeroRad() const
{
    switch (angleZero)
    {
    case 0:
        return 1.5707963267948966;
    case 1:
        return 4.71238898038469;
    case 3:
        return 3.141592653589793;
    default:
        return 0.0;
    }
}

double ZRUnitDef::QueryScale() const
{
    switch (distanceUnit)
    {
    case 0:
        return UIMSunit_per_Meter;
    case 1:
        return Millimeter * UIMSunit_per_Meter;
    case 2:
        return Centimeter * UIMSunit_per_Meter;
    case 3:
        return UIMSunit_per_Inch;
    default:
        return 1.0;
    }
}
