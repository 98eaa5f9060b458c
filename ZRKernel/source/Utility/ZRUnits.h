// The display unit of lengths and its precision (per-user settings), conversions between
// centimetres and display units, and lengths and angles as display text.
#pragma once

#include "ZRKernelExport.h"

class CString;

// The display unit: its factor is units per centimetre (mm 10, cm 1, inch 1/2.54).
enum _ZRUnit : int
{
    ZRUnitNone = -1, // no conversion
    ZRUnitMM = 0,
    ZRUnitCM = 1,
    ZRUnitInch = 2
};

// The settings "CurrUnit" (default centimetre) and "Precision" (default 2 decimals) of
// "Velmora\Settings\Units", read afresh on every call; a missing value is written back with
// its default. A stored unit outside 0..2 counts as centimetre.
ZRKERNEL_API _ZRUnit ZRGetCurrUnit();
ZRKERNEL_API void ZRSetCurrUnit(const _ZRUnit& unit);
ZRKERNEL_API int ZRGetCurrPrecision();
ZRKERNEL_API void ZRSetCurrPrecision(int precision);

// Centimetres to the current unit (times its factor) and back; the int forms compute in
// doubles and truncate toward zero.
ZRKERNEL_API double ZRConvertCMToCurrUnit(const double& value);
ZRKERNEL_API double ZRConvertCurrUnitToCM(const double& value);
ZRKERNEL_API int ZRConvertCMToCurrUnit(const int& value);
ZRKERNEL_API int ZRConvertCurrUnitToCM(const int& value);
// The same for a given unit; ZRUnitNone returns the value unchanged.
ZRKERNEL_API double ZRConvertCMToUnit(const double& value, _ZRUnit unit);
ZRKERNEL_API double ZRConvertUnitToCM(const double& value, _ZRUnit unit);

// A length in centimetres as text in the current unit with the current number of decimals
// ("%.*f", C locale), followed by a blank and the unit's short name when asked.
ZRKERNEL_API CString ZRConvertToUnit(double value, bool withUnit);
// An angle (in degrees, not converted) with one decimal, and the degree sign when asked.
ZRKERNEL_API CString ZRConvertToAngle(double value, bool withDegreeSign);
// The short name of the unit (string resources 3806 mm, 3804 cm, 3805 inch); for any other
// unit the text is left as it is.
ZRKERNEL_API void ZRGetUnitString(CString& text, _ZRUnit unit);
ZRKERNEL_API void ZRGetCurrUnitString(CString& text);
