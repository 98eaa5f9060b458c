// Resetting a nearest-hit record.
#include "RayHit.h"

#include <limits>

void RayHit::Init()
{
    *this = RayHit();
    t = std::numeric_limits<double>::max();
    ray.options = g_nPrimaryRayOptions;
    ray.inside = false;
}
