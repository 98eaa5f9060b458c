// Display unit and precision settings, length conversions and their display texts.
#include "ZRUnits.h"

#include "CString.h"
#include "RegistryInfo.h"

namespace
{

const char* const UnitsKey = "Velmora\\Settings\\Units";

// Units per centimetre, indexed by the unit.
const double Factors[3] = {10.0, 1.0, 1.0 / 2.54};

// Decimals beyond this only come from a damaged setting; they would make texts of any length.
const int MaxPrecision = 30;

double FactorOf(_ZRUnit unit)
{
    return unit >= ZRUnitMM && unit <= ZRUnitInch ? Factors[unit] : Factors[ZRUnitCM];
}

void WriteSetting(const char* name, int value)
{
    RegistryInfo reg;
    HKEY key = nullptr;
    if (!reg.CreateKey(UnitsKey, key))
        return;
    reg.SetValue(key, name, value);
    reg.CloseKey(key);
}

} // namespace

_ZRUnit ZRGetCurrUnit()
{
    RegistryInfo reg;
    int unit = ZRUnitCM;
    reg.GetValue(UnitsKey, "CurrUnit", unit, static_cast<int>(ZRUnitCM), true);
    return unit >= ZRUnitMM && unit <= ZRUnitInch ? static_cast<_ZRUnit>(unit) : ZRUnitCM;
}

void ZRSetCurrUnit(const _ZRUnit& unit)
{
    WriteSetting("CurrUnit", unit);
}

int ZRGetCurrPrecision()
{
    RegistryInfo reg;
    int precision = 2;
    reg.GetValue(UnitsKey, "Precision", precision, 2, true);
    return precision;
}

void ZRSetCurrPrecision(int precision)
{
    WriteSetting("Precision", precision);
}

double ZRConvertCMToCurrUnit(const double& value)
{
    return value * FactorOf(ZRGetCurrUnit());
}

double ZRConvertCurrUnitToCM(const double& value)
{
    return value / FactorOf(ZRGetCurrUnit());
}

int ZRConvertCMToCurrUnit(const int& value)
{
    return static_cast<int>(ZRConvertCMToCurrUnit(static_cast<double>(value)));
}

int ZRConvertCurrUnitToCM(const int& value)
{
    return static_cast<int>(ZRConvertCurrUnitToCM(static_cast<double>(value)));
}

double ZRConvertCMToUnit(const double& value, _ZRUnit unit)
{
    return unit == ZRUnitNone ? value : value * FactorOf(unit);
}

double ZRConvertUnitToCM(const double& value, _ZRUnit unit)
{
    return unit == ZRUnitNone ? value : value / FactorOf(unit);
}

CString ZRConvertToUnit(double value, bool withUnit)
{
    double converted = value * FactorOf(ZRGetCurrUnit());
    int precision = ZRGetCurrPrecision();
    if (precision > MaxPrecision)
        precision = MaxPrecision;
    CString text;
    text.Format("%.*f", precision, converted);
    if (withUnit)
    {
        CString name;
        ZRGetCurrUnitString(name);
        text += ' ';
        text += name;
    }
    return text;
}

CString ZRConvertToAngle(double value, bool withDegreeSign)
{
    CString text;
    text.Format("%.*f", 1, value);
    if (withDegreeSign)
        text += "\xC2\xB0"; // the degree sign, in the program's UTF-8
    return text;
}

void ZRGetUnitString(CString& text, _ZRUnit unit)
{
    static const unsigned ids[3] = {3806, 3804, 3805};
    // Used when the program's resources, which hold these names, are not loaded.
    static const char* const fallback[3] = {"mm", "cm", "Zoll"};
    if (unit < ZRUnitMM || unit > ZRUnitInch)
        return;
    if (!text.LoadString(ids[unit]))
        text = fallback[unit];
}

void ZRGetCurrUnitString(CString& text)
{
    ZRGetUnitString(text, ZRGetCurrUnit());
}
