// Small helpers shared by the plane contour's sources; not part of the library's interface.
#pragma once

#include "ZRKnot.h"

namespace zr
{
// The knots of a plane contour are plane knots.
inline ZRKnot2D* K2(ZRKnot* k)
{
    return static_cast<ZRKnot2D*>(k);
}
} // namespace zr
