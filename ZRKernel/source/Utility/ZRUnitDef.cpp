// Unit system descriptor and the length conversion constants.
#include "ZRUnitDef.h"

// Defined in this order in one file, so each derived constant is computed from the ones
// above it when the library starts.
const double ZRUnitDef::Meter = 1.0;
const double ZRUnitDef::Millimeter = ZRUnitDef::Meter * 0.001;
const double ZRUnitDef::Centimeter = ZRUnitDef::Meter * 0.01;
const double ZRUnitDef::Kilometer = ZRUnitDef::Meter * 1000.0;
const double ZRUnitDef::Inch = ZRUnitDef::Meter * 0.0254;
const double ZRUnitDef::Foot = ZRUnitDef::Inch * 12.0;
const double ZRUnitDef::Yard = ZRUnitDef::Foot * 3.0;
const double ZRUnitDef::Inch_per_Meter = 39.37007874015748;
const double ZRUnitDef::Feet_per_Meter = ZRUnitDef::Inch_per_Meter / 12.0;
const double ZRUnitDef::Meter_per_Feet = 1.0 / ZRUnitDef::Feet_per_Meter;
const double ZRUnitDef::UIMSunit_per_Meter = 100.0 / ZRUnitDef::Millimeter;
const double ZRUnitDef::Meter_per_UIMSunit = ZRUnitDef::Millimeter / 100.0;
const double ZRUnitDef::UIMSunit_per_Inch = ZRUnitDef::UIMSunit_per_Meter * 0.0254;
const double ZRUnitDef::Inch_per_UIMSunit =
    ZRUnitDef::Inch_per_Meter * ZRUnitDef::Meter_per_UIMSunit;
const double ZRUnitDef::Inch_per_MM = 0.03937007874015748;
const double ZRUnitDef::Feet_per_Inch = 1.0 / 12.0;
const double ZRUnitDef::MM_per_Meter = 1000.0;
const double ZRUnitDef::CM_per_Meter = 100.0;
const double ZRUnitDef::Inch_per_Feet = 12.0;
const double ZRUnitDef::Meter_per_MM = 0.001;
const double ZRUnitDef::Meter_per_CM = 0.01;
const double ZRUnitDef::MM_per_Inch = 25.4;
const double ZRUnitDef::Meter_per_Inch = 0.0254;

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
