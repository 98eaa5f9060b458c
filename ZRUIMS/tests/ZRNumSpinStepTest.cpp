// Scope: the numeric spin control's step with and without limits.
#include "ZRNumSpinStep.h"

#include <gtest/gtest.h>

TEST(ZRNumSpinStepTest, OneStepUpOrDownWithinTheLimitsThatAreSet)
{
    const zr::SpinLimits none;
    zr::SpinLimits upper;
    upper.hasUpper = true;
    upper.upper = 10.2;
    zr::SpinLimits crossed;
    crossed.hasUpper = true;
    crossed.upper = 5.0;
    crossed.hasLower = true;
    crossed.lower = 8.0;
    zr::SpinLimits cleared = upper;
    cleared.hasUpper = false;
    struct Case
    {
        double value;
        int delta;
        double step;
        zr::SpinLimits limits;
        double expected;
    } cases[] = {
        {10.0, -1, 0.5, none, 10.5},    // up
        {10.0, 1, 0.5, none, 9.5},      // down
        {10.0, -1, 0.5, upper, 10.2},   // cut at the upper limit
        {10.0, 1, 0.5, upper, 9.5},     // the upper limit does not hold it down
        {6.0, -1, 1.0, crossed, 8.0},   // limits that cross give the lower one
        {10.0, -1, 0.5, cleared, 10.5}, // a cleared limit keeps its value but does not count
        {10.0, -3, 0.0, none, 10.0},    // no step: nothing changes
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(zr::SpinStepValue(c.value, c.delta, c.step, c.limits), c.expected)
            << c.value << " delta " << c.delta;
}
