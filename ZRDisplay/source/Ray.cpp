// Initialising a ray segment.
#include "Ray.h"

const RayOptions g_nPrimaryRayOptions = {1, 0, 0, 1};
RayOptions g_nSecondaryRayOptions = {0, 0, 0, 0};
RayOptions g_nLightRayOptions = {0, 0, 1, 0};

void Ray::Init(const ZRPoint3D& from, const ZRPoint3D& to, const RayOptions& rayOptions)
{
    origin = from;
    end = to;
    direction = to - from;
    options = rayOptions;
    inside = false;
    medium[0] = medium[1] = medium[2] = 0.0;
}
