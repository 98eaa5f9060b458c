// Display units as the formula interpreter needs them, until the unit functions exist.
#pragma once

enum _ZRUnit : int
{
    ZRUnitNone = -1,
    ZRUnitMM = 0,
    ZRUnitCM = 1,
    ZRUnitInch = 2
};

inline double ZRFormulaUnitFactor(_ZRUnit unit)
{
    return unit == ZRUnitMM ? 10.0 : unit == ZRUnitInch ? 1 / 2.54 : 1.0;
}
inline double ZRConvertCMToUnit(const double& value, _ZRUnit unit)
{
    return unit == ZRUnitNone ? value : value * ZRFormulaUnitFactor(unit);
}
inline double ZRConvertUnitToCM(const double& value, _ZRUnit unit)
{
    return unit == ZRUnitNone ? value : value / ZRFormulaUnitFactor(unit);
}
