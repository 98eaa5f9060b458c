// Readable failure output for the geometric value types in the tests.
#pragma once

#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "ZRPoint4D.h"

#include <ostream>

inline void PrintTo(const ZRPoint2D& p, std::ostream* os)
{
    *os << "(" << p.x << ", " << p.y << ")";
}

inline void PrintTo(const ZRPoint3D& p, std::ostream* os)
{
    *os << "(" << p.x << ", " << p.y << ", " << p.z << ")";
}

inline void PrintTo(const ZRPoint4D& p, std::ostream* os)
{
    *os << "(" << p.x << ", " << p.y << ", " << p.z << ", " << p.w << ")";
}
