// The random texture variant of a placement, shared by the texture matrix for GL and for the
// other renderers.
#pragma once

#include "GMath.h"

#include <cmath>
#include <cstdint>

namespace zr
{
// k = seed (as unsigned 32 bits) / 13: a turn by (k mod 4) steps of 90 degrees for equal
// scales (180 otherwise), mirrored along U when k / 10 is odd.
inline void MaterialRandomVariant(int seed, double scaleU, double scaleV, double& degrees,
                                  bool& mirror)
{
    const auto k = static_cast<uint32_t>(static_cast<double>(static_cast<uint32_t>(seed)) / 13.0);
    const double step = std::fabs(scaleU - scaleV) < GMath::Loose ? 90.0 : 180.0;
    degrees = double(k % 4) * step;
    mirror = (k / 10) % 2 == 1;
}
} // namespace zr
