// The daylight's sky and sun as directional virtual lights and photons.
#include "PhotonEmitter.h"

#include "PhotonSampling.h"
#include "SamplingRoutines.h"
#include "TracePhoton.h"
#include "ZRPhotonMap.h"

#include <algorithm>
#include <cmath>

namespace
{

// Squared distance at which the daylight's directional lights are scaled.
constexpr double kDaylightScale = 425.0 * 425.0;

SunVirtualLight DaylightRecord(const double colour[3], double power, double visible,
                               const ZRPoint3D& direction)
{
    SunVirtualLight record;
    std::copy(colour, colour + 3, record.colour);
    record.power = power;
    record.importance = 0.0;
    record.castsShadow = true;
    record.visible = visible;
    record.lightDirection = direction;
    record.direction = direction;
    return record;
}

} // namespace

void PhotonEmitter::EmitDaylight(const ZRPoint3D& lo, const ZRPoint3D& hi, int firstStoredHit,
                                 int maxHits, double indirectShare)
{
    using namespace zrdisplay;
    const double q64 = 64.0 * m_dQuality;
    const double l = PhotonEnergy(m_dQuality);
    const double d = DirectShare(indirectShare);
    const double i = IndirectShare(indirectShare);
    const EmissionBox box(lo, hi);
    const double h = m_dSunHaze * 0.25;
    const int first = std::max(firstStoredHit, 1);
    const double Is = m_dSkyIntensity;
    const double Iu2 = m_dSunIntensity * m_dSunIntensity;
    const ZRPoint3D& S = m_vSunDirection;
    const double* Cs = m_skyColour;
    const double* Cu = m_sunColour;

    // A point of the sphere's upper half (z up) and the direction from it into the box.
    const auto skyRay = [&](int j, ZRPoint3D& origin, ZRPoint3D& direction)
    {
        const ZRPoint3D t = GetTableDirection(static_cast<unsigned>(j));
        origin = box.centre + ZRPoint3D(t.x, t.y, std::fabs(t.z)) * box.radius;
        direction = NormalizeVector(box.RandomPoint() - origin);
    };

    if (maxHits > 0)
        RunPhotonLoop(PhotonCount(Is * 100000.0 * 100.0 / l),
                      [&](int j)
                      {
                          ZRPoint3D origin;
                          ZRPoint3D direction;
                          skyRay(j, origin, direction);
                          TracePhoton(first, maxHits, origin, direction, Cs[0], Cs[1], Cs[2],
                                      l * i);
                          return true;
                      });

    if (firstStoredHit >= 0)
    {
        const int skyCount = PhotonCount(d * Is * 100000.0 * 100.0 / l);
        const double skyPower = l / kDaylightScale;
        for (int j = 0; j < skyCount; ++j)
        {
            ZRPoint3D origin;
            ZRPoint3D direction;
            skyRay(j, origin, direction);
            ZRPhotonMap::s_skyLights.push_back(DaylightRecord(Cs, skyPower, 0.0, direction));
        }

        const int n = std::max(static_cast<int>((h * 24.0 + 8.0) * q64), 1);
        const double sunPower = Iu2 * d * 100000.0 * 100.0 / kDaylightScale / n;
        for (int k = 0; k < n; ++k)
        {
            const ZRPoint3D direction =
                NormalizeVector(S * (1.0 - h) + GetTableDirection(static_cast<unsigned>(k)) * h);
            ZRPhotonMap::s_sunLights.push_back(
                DaylightRecord(Cu, sunPower, m_dSunVisible, direction));
        }
    }

    if (maxHits > 0)
        RunPhotonLoop(
            PhotonCount(Iu2 * 100000.0 * 100.0 / l),
            [&](int j)
            {
                const ZRPoint3D v = S * (1.0 - h) + GetTableDirection(static_cast<unsigned>(j)) * h;
                const ZRPoint3D origin = box.centre - v * box.radius;
                const ZRPoint3D direction = NormalizeVector(box.RandomPoint() - origin);
                TracePhoton(first, maxHits, origin, direction, Cu[0], Cu[1], Cu[2], l * i);
                return true;
            });
}

void PhotonEmitter::AddSunLights()
{
    const int n = std::max(static_cast<int>(m_dQuality * 64.0 * 4.0), 1);
    const double Iu2 = m_dSunIntensity * m_dSunIntensity;
    const double power = Iu2 * 100000.0 * 100.0 / kDaylightScale / n;
    const ZRPoint3D direction = NormalizeVector(m_vSunDirection);
    for (int k = 0; k < n; ++k)
        ZRPhotonMap::s_sunLights.push_back(
            DaylightRecord(m_sunColour, power, m_dSunVisible, direction));
}
