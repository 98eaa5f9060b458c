// The draws, box and shares that the emitters of the light solution share.
#include "PhotonSampling.h"

#include "RayPassWorker.h"
#include "SamplingRoutines.h"
#include "ZRRandom.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace zrdisplay
{

double UnitDraw()
{
    return zr::Rand() / 32767.0;
}

int PhotonCount(double value)
{
    if (!(value > 0.0))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    return static_cast<int>(value);
}

double PhotonEnergy(double quality)
{
    return 0.5 / quality * 100.0;
}

int LightPassThreads()
{
    return std::clamp(g_nRayPassThreads, 1, 64);
}

double DirectShare(double indirectShare)
{
    return std::clamp(2.0 * (1.0 - indirectShare), 0.0, 1.0);
}

double IndirectShare(double indirectShare)
{
    return std::clamp(2.0 * indirectShare, 0.0, 1.0);
}

EmissionBox::EmissionBox(const ZRPoint3D& lo, const ZRPoint3D& hi)
    : centre((lo + hi) * 0.5), extent(hi - lo), radius(VectorLength(hi - lo) * 0.5 * 5.0)
{
}

ZRPoint3D EmissionBox::RandomPoint() const
{
    const double sz = UnitDraw() - 0.5;
    const double sy = UnitDraw() - 0.5;
    const double sx = UnitDraw() - 0.5;
    return centre + ZRPoint3D(extent.x * sx, extent.y * sy, extent.z * sz);
}

} // namespace zrdisplay
