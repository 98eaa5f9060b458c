// The step of the numeric spin control: the new value of its buddy field for one change.
#pragma once

#include "ZRUIMSExport.h"

namespace zr
{
// Optional limits of a spin control.
struct SpinLimits
{
    bool hasUpper = false;
    double upper = 0.0;
    bool hasLower = false;
    double lower = 0.0;
};

// value - delta x step, then lowered to the upper limit when that is set and exceeded, then
// raised to the lower limit when that is set and not reached (so limits that cross give the
// lower one). delta counts as the up-down control reports it: -1 for one step up.
ZRUIMS_API double SpinStepValue(double value, int delta, double step, const SpinLimits& limits);
} // namespace zr
