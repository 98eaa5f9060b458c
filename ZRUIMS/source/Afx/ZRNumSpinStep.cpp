// The step of the numeric spin control.
#include "ZRNumSpinStep.h"

double zr::SpinStepValue(double value, int delta, double step, const SpinLimits& limits)
{
    double next = value - double(delta) * step;
    if (limits.hasUpper && next > limits.upper)
        next = limits.upper;
    if (limits.hasLower && next < limits.lower)
        next = limits.lower;
    return next;
}
