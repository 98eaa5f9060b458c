// The arithmetic of the real-valued sliders: positions and values of the labelled slider and of
// the edit field with slider, and the automatic width of that edit field.
#pragma once

#include "ZRUIMSExport.h"

namespace zr
{
// The labelled slider's value at position pos of the whole range lo..hi, for the real range
// realMin..realMax: realMin + (pos - lo) / (hi - lo) x (realMax - realMin); realMin for an
// empty range.
ZRUIMS_API double SliderRealValue(int pos, int lo, int hi, double realMin, double realMax);
// The labelled slider's position for a value: lo + round((value - realMin) / (realMax -
// realMin) x (hi - lo)), halves away from zero, kept within the 32-bit range; lo for an empty
// real range.
ZRUIMS_API int SliderPositionOf(double value, int lo, int hi, double realMin, double realMax);

// 10 to the power of the decimals (0 to 15 count; fewer count as 0, more as 15).
ZRUIMS_API double DecimalScale(int decimals);
// The edit slider's whole position for a value shown with that many decimals: value x 10^decimals
// rounded to the nearest whole number (so that a position read back as a value gives that
// position again), kept within the 32-bit range.
ZRUIMS_API int EditSliderPosition(double value, int decimals);
// The value of an edit slider's position: pos / 10^decimals.
ZRUIMS_API double EditSliderValue(int pos, int decimals);
// A value brought into an edit range: first raised to the minimum, then lowered to the maximum
// (so an inverted range gives its maximum).
ZRUIMS_API double ClampToEditRange(double value, double editMin, double editMax);
// The number of characters the edit field is made wide for the edit range and decimals: the
// integer part of the decimal logarithm of the larger of |editMin| and editMax (0 when that is
// below 1), plus the decimals, plus 1 for the point when there are decimals, plus 1 for the
// sign when editMin is negative, plus 1.
ZRUIMS_API int EditSliderCharacters(double editMin, double editMax, int decimals);
} // namespace zr
