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

    // Lengths relative to the metre: constant data, each computed from the ones above it.
    static constexpr double Meter = 1.0;
    static constexpr double Millimeter = Meter * 0.001;
    static constexpr double Centimeter = Meter * 0.01;
    static constexpr double Kilometer = Meter * 1000.0;
    static constexpr double Inch = Meter * 0.0254;
    static constexpr double Foot = Inch * 12.0;
    static constexpr double Yard = Foot * 3.0;
    static constexpr double Inch_per_Meter = 39.37007874015748;
    static constexpr double Feet_per_Meter = Inch_per_Meter / 12.0;
    static constexpr double Meter_per_Feet = 1.0 / Feet_per_Meter;
    static constexpr double UIMSunit_per_Meter = 100.0 / Millimeter;
    static constexpr double Meter_per_UIMSunit = Millimeter / 100.0;
    static constexpr double UIMSunit_per_Inch = UIMSunit_per_Meter * 0.0254;
    static constexpr double Inch_per_UIMSunit = Inch_per_Meter * Meter_per_UIMSunit;
    static constexpr double Inch_per_MM = 0.03937007874015748;
    static constexpr double Feet_per_Inch = 1.0 / 12.0;
    static constexpr double MM_per_Meter = 1000.0;
    static constexpr double CM_per_Meter = 100.0;
    static constexpr double Inch_per_Feet = 12.0;
    static constexpr double Meter_per_MM = 0.001;
    static constexpr double Meter_per_CM = 0.01;
    static constexpr double MM_per_Inch = 25.4;
    static constexpr double Meter_per_Inch = 0.0254;

private:
    void ResetOptions();
};
