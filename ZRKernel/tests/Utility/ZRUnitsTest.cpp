// Scope: the display-unit settings, conversions between centimetres and display units, and
// lengths and angles as display text.
#include "ZRUnits.h"

#include "CString.h"
#include "TestRegistryStore.h"
#include "ZRResourceTable.h"

#include <clocale>
#include <string>

namespace
{

class ZRUnitsTest : public zr::test::RegistryStoreTest
{
protected:
    static int Stored(const char* name)
    {
        RegistryInfo reg;
        int v = -99;
        reg.GetValue("Velmora\\Settings\\Units", name, v, -99, false);
        return v;
    }
};

TEST_F(ZRUnitsTest, AnEmptyStoreGivesCentimetresAndWritesTheDefaults)
{
    EXPECT_EQ(-99, Stored("CurrUnit"));
    EXPECT_EQ(ZRUnitCM, ZRGetCurrUnit());
    EXPECT_EQ(1, Stored("CurrUnit"));
    EXPECT_EQ(2, ZRGetCurrPrecision());
    EXPECT_EQ(2, Stored("Precision"));

    ZRSetCurrUnit(ZRUnitInch);
    ZRSetCurrPrecision(4);
    EXPECT_EQ(ZRUnitInch, ZRGetCurrUnit()); // read afresh, no cache
    EXPECT_EQ(4, ZRGetCurrPrecision());

    ZRSetCurrUnit(static_cast<_ZRUnit>(7)); // outside the table: centimetres
    EXPECT_EQ(ZRUnitCM, ZRGetCurrUnit());
    EXPECT_EQ(2.0, ZRConvertCMToCurrUnit(2.0));
}

TEST_F(ZRUnitsTest, ConversionsUseTheExactFactors)
{
    struct Case
    {
        _ZRUnit unit;
        double cm, shown;
    };
    const Case cases[] = {
        {ZRUnitInch, 2.54, 0.9999999999999999}, // 2.54 * (1 / 2.54) in doubles
        {ZRUnitMM, 2.54, 25.4},
        {ZRUnitCM, 2.54, 2.54},
    };
    for (const Case& c : cases)
    {
        ZRSetCurrUnit(c.unit);
        EXPECT_EQ(c.shown, ZRConvertCMToCurrUnit(c.cm)) << c.unit;
        EXPECT_EQ(c.shown, ZRConvertCMToUnit(c.cm, c.unit)) << c.unit;
    }
    ZRSetCurrUnit(ZRUnitMM);
    EXPECT_EQ(1.5, ZRConvertCurrUnitToCM(15.0));
    EXPECT_EQ(0, ZRConvertCurrUnitToCM(7)); // 0.7 truncated
    EXPECT_EQ(70, ZRConvertCMToCurrUnit(7));
    ZRSetCurrUnit(ZRUnitInch);
    EXPECT_EQ(-1, ZRConvertCMToCurrUnit(-3)); // -1.18 toward zero
    EXPECT_EQ(5.0, ZRConvertCMToUnit(5.0, ZRUnitNone));
    EXPECT_EQ(5.0, ZRConvertUnitToCM(5.0, ZRUnitNone));
    EXPECT_EQ(2.54, ZRConvertUnitToCM(1.0, ZRUnitInch));
}

TEST_F(ZRUnitsTest, LengthsAndAnglesAsText)
{
    ZRSetCurrUnit(ZRUnitCM);
    ZRSetCurrPrecision(0);
    EXPECT_EQ(CString("1"), ZRConvertToUnit(1.0, false));
    ZRSetCurrPrecision(3);
    EXPECT_EQ(CString("1.000"), ZRConvertToUnit(1.0, false));

    ZRSetCurrUnit(ZRUnitMM);
    ZRSetCurrPrecision(2);
    EXPECT_EQ(CString("123.45"), ZRConvertToUnit(12.345, false));
    EXPECT_EQ(CString("123.45 mm"), ZRConvertToUnit(12.345, true));

    EXPECT_EQ(CString("45.1"), ZRConvertToAngle(45.06, false));
    EXPECT_EQ(CString("45.1\xC2\xB0"), ZRConvertToAngle(45.06, true));

    // A process with a decimal comma still writes points.
    const char* old = std::setlocale(LC_ALL, nullptr);
    std::string saved = old ? old : "C";
    if (std::setlocale(LC_ALL, "de_DE.UTF-8"))
    {
        CString length = ZRConvertToUnit(12.345, false);
        CString angle = ZRConvertToAngle(45.06, false);
        std::setlocale(LC_ALL, saved.c_str());
        EXPECT_EQ(CString("123.45"), length);
        EXPECT_EQ(CString("45.1"), angle);
    }

    // A damaged precision cannot make texts of any length.
    ZRSetCurrPrecision(1000000);
    EXPECT_LT(ZRConvertToUnit(1.0, false).GetLength(), 40);
}

TEST_F(ZRUnitsTest, UnitNamesComeFromTheProgramsResources)
{
    static const zr::StringResource names[] = {
        {3804, "Zentimeter"}, {3805, "in"}, {3806, "Millimeter"}};
    zr::StringTableRegistration table("Prog", names, 3, true);
    CString text("unchanged");
    ZRGetUnitString(text, ZRUnitNone);
    EXPECT_EQ(CString("unchanged"), text);
    ZRGetUnitString(text, ZRUnitMM);
    EXPECT_EQ(CString("Millimeter"), text);
    ZRSetCurrUnit(ZRUnitInch);
    ZRGetCurrUnitString(text);
    EXPECT_EQ(CString("in"), text);
    EXPECT_EQ(CString("0.39 in"), ZRConvertToUnit(1.0, true));
}

} // namespace
