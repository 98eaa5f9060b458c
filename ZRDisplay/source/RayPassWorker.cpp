// The worker block of the ray passes, its progress step, and the primary ray and glossy
// perturbation of the workers.
#include "RayPassWorker.h"

#include "MsgApi.h"
#include "ProjectionMatrices.h"
#include "Ray.h"
#include "SamplingRoutines.h"
#include "ZRProgressBar.h"

#include <algorithm>
#include <cmath>

int g_nRayPassThreads = 1;
int g_nRayPassSeed = 1;

namespace
{
constexpr double kTwoPi = 6.28318530717958647692;
// Blurs up to this leave a glossy direction as it is.
constexpr double kLeastBlur = 0.0005;

double Fraction(double x)
{
    return x - std::trunc(x);
}
} // namespace

RayPassWorker::RayPassWorker()
{
    random.Seed(1);
    firstHit.Init();
    firstShading.Init();
    // Black: Init leaves the colour at zero.
}

namespace zrdisplay
{

void PostRowStep(const RayPassWorker& worker)
{
    // Posted, never sent: the rendering thread is inside its wait and a send would stall the
    // worker until the wait looks at its queue.
    if (worker.mainWnd != nullptr)
        PostMessage(worker.mainWnd, ZR_WM_PROGRESSBAR_STEP, 1, 0);
}

bool IsPassCancelled(const RayPassWorker& worker)
{
    return worker.cancelled != nullptr && worker.cancelled->load(std::memory_order_relaxed);
}

bool PrimaryRay(const double* inverse, int width, int height, double x, double y, Ray& ray)
{
    ZRPoint3D nearPoint;
    ZRPoint3D farPoint;
    if (!UnProjectPoint(inverse, width, height, x, y, 0.0, nearPoint) ||
        !UnProjectPoint(inverse, width, height, x, y, 1.0, farPoint))
        return false;
    ray.Init(nearPoint, farPoint, g_nPrimaryRayOptions);
    return true;
}

ZRPoint3D PerturbGlossyDirection(RayPassWorker& worker, const ZRPoint3D& r, double blur,
                                 int samplingMode)
{
    if (!(blur > kLeastBlur))
        return r;
    ZRPoint3D offset;
    switch (samplingMode)
    {
    case 1:
    {
        const int index = 25 * worker.pass + 5 * (worker.row % 5) + worker.column % 5;
        offset = GetSampleDirection(static_cast<unsigned>(index), r);
        break;
    }
    case 2:
    {
        const double shift = 0.1 * worker.pass;
        const double theta = kTwoPi * kTwoPi *
                             (Fraction(worker.column / 3.0 + shift) / 3.0 +
                              Fraction(worker.row / 3.0 + shift) - 0.5);
        const double radius = worker.rand15.Next() / 32767.0;
        offset = RotateAroundAxis(r, theta) * radius;
        break;
    }
    default:
        offset = RandomBallPoint(worker.random);
        break;
    }
    return r + offset * (0.2 * blur);
}

ZRPoint3D MetallicTint(const ZRPoint3D& colour, const ZRPoint3D& surface)
{
    const double m = std::max({surface.x, surface.y, surface.z});
    if (!(m > 0.0))
        return colour;
    return ZRPoint3D(colour.x * surface.x / m, colour.y * surface.y / m, colour.z * surface.z / m);
}

std::uint8_t FractionToByte(double value)
{
    const double scaled = 255.0 * value;
    if (!(scaled > 0.0))
        return 0;
    return scaled >= 255.0 ? std::uint8_t{255} : static_cast<std::uint8_t>(scaled);
}

} // namespace zrdisplay
