// Scope: the unit system descriptor and the exported length conversion constants.
#include "ZRUnitDef.h"

#include <gtest/gtest.h>

TEST(ZRUnitDef, ConstantsAreExactlyTheDocumentedDoubles)
{
    struct Case
    {
        const char* name;
        double value, expected;
    };
    const Case cases[] = {
        {"Meter", ZRUnitDef::Meter, 1.0},
        {"Millimeter", ZRUnitDef::Millimeter, 0.001},
        {"Centimeter", ZRUnitDef::Centimeter, 0.01},
        {"Kilometer", ZRUnitDef::Kilometer, 1000.0},
        {"Inch", ZRUnitDef::Inch, 0.0254},
        {"Foot", ZRUnitDef::Foot, 0.0254 * 12},
        {"Yard", ZRUnitDef::Yard, 0.0254 * 12 * 3},
        {"Inch_per_Meter", ZRUnitDef::Inch_per_Meter, 39.37007874015748},
        {"Feet_per_Meter", ZRUnitDef::Feet_per_Meter, 3.2808398950131235},
        {"Meter_per_Feet", ZRUnitDef::Meter_per_Feet, 0.3048},
        {"UIMSunit_per_Meter", ZRUnitDef::UIMSunit_per_Meter, 100000.0},
        {"Meter_per_UIMSunit", ZRUnitDef::Meter_per_UIMSunit, 1e-05},
        {"UIMSunit_per_Inch", ZRUnitDef::UIMSunit_per_Inch, 2540.0},
        {"Inch_per_UIMSunit", ZRUnitDef::Inch_per_UIMSunit, 0.00039370078740157485},
        {"Inch_per_MM", ZRUnitDef::Inch_per_MM, 0.03937007874015748},
        {"Feet_per_Inch", ZRUnitDef::Feet_per_Inch, 0.08333333333333333},
        {"MM_per_Meter", ZRUnitDef::MM_per_Meter, 1000.0},
        {"CM_per_Meter", ZRUnitDef::CM_per_Meter, 100.0},
        {"Inch_per_Feet", ZRUnitDef::Inch_per_Feet, 12.0},
        {"Meter_per_MM", ZRUnitDef::Meter_per_MM, 0.001},
        {"Meter_per_CM", ZRUnitDef::Meter_per_CM, 0.01},
        {"MM_per_Inch", ZRUnitDef::MM_per_Inch, 25.4},
        {"Meter_per_Inch", ZRUnitDef::Meter_per_Inch, 0.0254},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.expected, c.value) << c.name;
}

TEST(ZRUnitDef, SystemsPairWithLengthUnits)
{
    ZRUnitDef def;
    EXPECT_EQ(100000.0, def.QueryScale());
    EXPECT_EQ(0.0, def.QueryAngleZeroRad());
    EXPECT_EQ(0.001, def.QueryEpsilon());
    EXPECT_EQ(1, def.unitSystem);
    EXPECT_EQ(32, def.number1);

    def.angleZero = 0;
    EXPECT_EQ(1.5707963267948966, def.QueryAngleZeroRad());
    def.angleZero = 1;
    EXPECT_EQ(4.71238898038469, def.QueryAngleZeroRad());
    def.angleZero = 3;
    EXPECT_EQ(3.141592653589793, def.QueryAngleZeroRad());

    def.number2 = 99;
    def.Set(ZRUnitSystem(5));
    EXPECT_EQ(3, def.distanceUnit);
    EXPECT_EQ(2540.0, def.QueryScale());
    EXPECT_EQ(2, def.angleZero); // options back to their defaults
    EXPECT_EQ(6, def.number2);

    def.Set(ZRUnitSystem(9)); // outside the table: the length unit stays
    EXPECT_EQ(3, def.distanceUnit);

    ZRUnitDef four(ZRUnitDistance(4), ZRUnitAngle(0));
    EXPECT_EQ(4, four.unitSystem);
    EXPECT_EQ(1.0, four.QueryScale());
    EXPECT_EQ(100.0, ZRUnitDef(ZRUnitSystem(0)).QueryScale());
    EXPECT_EQ(1000.0, ZRUnitDef(ZRUnitDistanceCentimeter, ZRUnitAngle(0)).QueryScale());
    EXPECT_EQ(2, ZRUnitDef(ZRUnitDistanceCentimeter, ZRUnitAngle(0)).unitSystem);
}
