// The framework's integer extent: cx and cy as 32-bit integers.
#pragma once

#include "AfxTypes.h"

class CSize
{
public:
    constexpr CSize() = default;
    constexpr CSize(LONG initCX, LONG initCY) : cx(initCX), cy(initCY) {}

    friend constexpr bool operator==(const CSize&, const CSize&) = default;

    LONG cx = 0;
    LONG cy = 0;
};
