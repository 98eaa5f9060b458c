// The exact sign of the plane orientation test and the exact self-contact test of a ring, for
// decisions that must not depend on rounding; not part of the library's interface.
#pragma once

#include "ZRPoint2D.h"

#include <vector>

namespace zr
{
// The sign of cross(b - a, c - a) computed without rounding error: 1 when c lies on the left
// of the directed line a -> b, -1 on its right, 0 exactly on it. A floating-point filter
// answers almost every call; only near-collinear triples take the exact sum.
int Orient2D(const ZRPoint2D& a, const ZRPoint2D& b, const ZRPoint2D& c);

// Whether the closed ring meets itself: two edges that are not neighbours touch or cross,
// or two neighbours fold back over each other. Decided with exact signs.
bool RingMeetsItself(const std::vector<ZRPoint2D>& ring);
} // namespace zr
