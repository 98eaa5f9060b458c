// The framework's integer point: x and y as 32-bit integers.
#pragma once

#include "AfxTypes.h"

class CPoint
{
public:
    constexpr CPoint() = default;
    constexpr CPoint(LONG initX, LONG initY) : x(initX), y(initY) {}

    friend constexpr bool operator==(const CPoint&, const CPoint&) = default;

    LONG x = 0;
    LONG y = 0;
};
