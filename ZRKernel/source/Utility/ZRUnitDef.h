// The description of a unit system and the length conversion constants between metre,
// millimetre, centimetre, kilometre, inch, foot, yard and the interface unit (1/100 mm).
#pragma once

#include "ZRKernelExport.h"

#include <cstdint>

// Unit system; each one pairs with a length unit (see ZRUnitDef::Set).
enum ZRUnitSystem : int32_t
{
};

// Length unit of a unit system: 0 metre, 1 millimetre, 2 centimetre, 3 inch; 4 and 5 have no
// scale of their own.
enum ZRUnitDistance : int32_t
{
    ZRUnitDistanceMeter = 0,
    ZRUnitDistanceMillimeter = 1,
    ZRUnitDistanceCentimeter = 2,
    ZRUnitDistanceInch = 3,
};

enum ZRUnitAngle : int32_t
{
};

class ZRKERNEL_API ZRUnitDef
{
public:
    ZRUnitDef() = default;
    explicit ZRUnitDef(ZRUnitSystem system);
    ZRUnitDef(ZRUnitDistance distance, ZRUnitAngle angle);

    // Stores the system and its paired length unit (a system outside 0..5 keeps the length
    // unit); the angle unit becomes 0 and the other fields their defaults.
    ZRUnitDef& Set(ZRUnitSystem system);
    // Stores both and the paired system (a length unit outside 0..5 keeps the system); the
    // other fields take their defaults.
    ZRUnitDef& Set(ZRUnitDistance distance, ZRUnitAngle angle);

    // The direction of angle 0 in radians: angleZero 0 gives pi/2, 1 gives 3pi/2, 3 gives pi,
    // any other value 0.
    double QueryAngleZeroRad() const;
    double QueryEpsilon() const { return 0.001; }
    // Interface units (1/100 mm) per length unit; 1.0 for the units without a scale.
    double QueryScale() const;

    ZRUnitSystem unitSystem = ZRUnitSystem(1);
    ZRUnitDistance distanceUnit = ZRUnitDistance(0);
    ZRUnitAngle angleUnit = ZRUnitAngle(0);
    int32_t angleZero = 2;
    bool flag1 = true;
    int16_t number1 = 32;
    bool flag2 = false;
    int16_t number2 = 6;
    bool flag3 = false;

    // Lengths relative to the metre.
    static const double Meter;
    static const double Millimeter;
    static const double Centimeter;
    static const double Kilometer;
    static const double Inch;
    static const double Foot;
    static const double Yard;
    static const double Inch_per_Meter;
    static const double Feet_per_Meter;
    static const double Meter_per_Feet;
    static const double UIMSunit_per_Meter;
    static const double Meter_per_UIMSunit;
    static const double UIMSunit_per_Inch;
    static const double Inch_per_UIMSunit;
    static const double Inch_per_MM;
    static const double Feet_per_Inch;
    static const double MM_per_Meter;
    static const double CM_per_Meter;
    static const double Inch_per_Feet;
    static const double Meter_per_MM;
    static const double Meter_per_CM;
    static const double MM_per_Inch;
    static const double Meter_per_Inch;

private:
    void ResetOptions();
};
