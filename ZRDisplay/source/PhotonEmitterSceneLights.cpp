// The virtual lights and photons of the scene's lights, by light type.
#include "PhotonEmitter.h"

#include "GMath.h"
#include "PhotonSampling.h"
#include "SamplingRoutines.h"
#include "SceneLightEntry.h"
#include "TracePhoton.h"
#include "ZRLightNode.h"
#include "ZRLogManager.h"
#include "ZRPhotonMap.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace
{

// Light types of the light nodes.
enum : int
{
    kTypeOmni = 0,
    kTypeSpot = 1,
    kTypeSun = 2,
    kTypeLed = 3,
    kTypeTube = 4,
    kTypeIndirect = 5,
    kTypeSpotTube = 6,
};

// Cones narrower than this cosine of their half angle emit no photons.
constexpr double kNarrowestCone = 0.9995;
// How often in a row a cone may reject a photon direction before the light's photons end:
// far beyond what the narrowest cone that still emits needs (about 4000 draws on average).
constexpr int kMaxConeRejections = 100000;

// The head of a virtual light of the entry.
template <class Record>
Record SceneLightRecord(const SceneLightEntry& entry, const ZRLightNode& node, double power)
{
    Record record;
    std::copy(entry.colour, entry.colour + 3, record.colour);
    record.power = power;
    record.importance = 0.0;
    record.castsShadow = node.IsShadowOn();
    record.visible = node.GetVisible() / 100.0;
    return record;
}

void LogConeRejections(const ZRLightNode& node)
{
    ZRLogManager::Log(__FILE__, __LINE__, ZRLOG_WARNING,
                      "light of type %d: its cone rejected %d photon directions in a row, the "
                      "light's remaining photons are left out",
                      node.GetLightType(), kMaxConeRejections);
}

} // namespace

void PhotonEmitter::EmitSceneLights(const ZRPoint3D& lo, const ZRPoint3D& hi, int maxHits,
                                    double indirectShare)
{
    using namespace zrdisplay;
    const double q64 = 64.0 * m_dQuality;
    const double l = PhotonEnergy(m_dQuality);
    const double d = DirectShare(indirectShare);
    const double i = IndirectShare(indirectShare);
    const EmissionBox box(lo, hi);
    const bool photons = maxHits > 0;

    for (const SceneLightEntry& entry : ZRPhotonMap::s_sceneLights)
    {
        if (entry.node == nullptr)
            continue;
        const ZRLightNode& node = *entry.node;
        const double I = entry.intensity;
        const ZRPoint3D& P = entry.position;
        const ZRPoint3D& A = entry.direction;
        const double cr = entry.colour[0];
        const double cg = entry.colour[1];
        const double cb = entry.colour[2];
        const double h = node.GetSpotAngle() * 0.5 / 180.0 * GMath::Pi;
        const double focus = node.GetSpotFocus() * 0.01;
        const double attenuation = node.GetSpotAttenuation() * 0.01;
        const auto spotType = static_cast<std::uint8_t>(node.GetSpotType() & 0xFF);
        const ZRPoint3D E1 = node.m_cLineStart;
        const ZRPoint3D E2 = node.m_cLineEnd;
        const ZRPoint3D T = E2 - E1;
        const ZRPoint3D M = (E1 + E2) * 0.5;
        const double tubeLength = VectorLength(T);
        const double photonPower = l * i;

        switch (node.GetLightType())
        {
        case kTypeOmni:
        {
            const int n = std::max(static_cast<int>(q64), 1);
            const double power = I * d * 2000.0 * 100.0 * 0.25 / n;
            for (int k = 0; k < n; ++k)
            {
                auto record = SceneLightRecord<OmniVirtualLight>(entry, node, power);
                record.lightPosition = P;
                record.position = k == 0 ? P : P + RandomPoint() * 2.5;
                ZRPhotonMap::s_omniLights.push_back(record);
            }
            if (photons)
                RunPhotonLoop(PhotonCount(I * 2000.0 * 100.0 / l),
                              [&](int j)
                              {
                                  TracePhoton(1, maxHits, P, GetTableDirection(j), cr, cg, cb,
                                              photonPower);
                                  return true;
                              });
            break;
        }
        case kTypeSpot:
        {
            const int n = std::max(static_cast<int>(q64), 1);
            const double power = I * d * 3000.0 * 100.0 * 0.25 / n;
            for (int k = 0; k < n; ++k)
            {
                auto record = SceneLightRecord<SpotVirtualLight>(entry, node, power);
                record.lightPosition = P;
                record.position = k == 0 ? P : P + RandomPoint() * 2.5;
                record.direction = A;
                record.halfAngle = h;
                record.focus = focus;
                record.attenuation = attenuation;
                record.spotType = spotType;
                ZRPhotonMap::s_spotLights.push_back(record);
            }
            const double cone = std::cos(h);
            if (photons && !(cone > kNarrowestCone))
                RunPhotonLoop(PhotonCount(I * 3000.0 * 100.0 / l),
                              [&](int)
                              {
                                  ZRPoint3D D = RandomUnitVector();
                                  for (int rejected = 0; D * A < cone; D = RandomUnitVector())
                                      if (++rejected >= kMaxConeRejections)
                                      {
                                          LogConeRejections(node);
                                          return false;
                                      }
                                  TracePhoton(1, maxHits, P, D, cr, cg, cb, photonPower);
                                  return true;
                              });
            break;
        }
        case kTypeSun:
        {
            const int n = std::max(static_cast<int>(4.0 * q64), 1);
            const double power = I * d * 100000.0 * 100.0 / (425.0 * 425.0) / n;
            for (int k = 0; k < n; ++k)
            {
                auto record = SceneLightRecord<SunVirtualLight>(entry, node, power);
                record.lightDirection = A;
                record.direction = k == 0 ? A : NormalizeVector(A + RandomUnitVector() * 0.025);
                ZRPhotonMap::s_sunLights.push_back(record);
            }
            if (photons)
            {
                const ZRPoint3D origin = box.centre - A * box.radius;
                RunPhotonLoop(PhotonCount(I * 100000.0 * 100.0 / l),
                              [&](int)
                              {
                                  const ZRPoint3D D = NormalizeVector(box.RandomPoint() - origin);
                                  TracePhoton(1, maxHits, origin, D, cr, cg, cb, photonPower);
                                  return true;
                              });
            }
            break;
        }
        case kTypeLed:
        {
            const int n = std::max(static_cast<int>(q64 * 0.25), 1);
            const double power = I * d * 200.0 * 100.0 * 0.25 / n;
            for (int k = 0; k < n; ++k)
            {
                auto record = SceneLightRecord<LedVirtualLight>(entry, node, power);
                record.lightPosition = P;
                record.position = k == 0 ? P : P + RandomPoint() * 0.5;
                record.direction = A;
                ZRPhotonMap::s_ledLights.push_back(record);
            }
            const double cone = std::cos(GMath::Pi / 6.0);
            if (photons)
                RunPhotonLoop(PhotonCount(I * 200.0 * 100.0 / l),
                              [&](int)
                              {
                                  ZRPoint3D D = RandomUnitVector();
                                  for (int rejected = 0; D * A < cone; D = RandomUnitVector())
                                      if (++rejected >= kMaxConeRejections)
                                      {
                                          LogConeRejections(node);
                                          return false;
                                      }
                                  TracePhoton(1, maxHits, P, D, cr, cg, cb, photonPower);
                                  return true;
                              });
            break;
        }
        case kTypeTube:
        {
            const int n = std::max(static_cast<int>(tubeLength * q64 / 100.0 + q64), 1);
            const double power = I * d * 2000.0 * 100.0 * 0.25 / n;
            for (int k = 0; k < n; ++k)
            {
                auto record = SceneLightRecord<TubeVirtualLight>(entry, node, power);
                record.end1 = E1;
                record.end2 = E2;
                record.position = k == 0 ? M : M + T * (UnitDraw() - 0.5);
                ZRPhotonMap::s_tubeLights.push_back(record);
            }
            if (photons)
                RunPhotonLoop(PhotonCount(I * 2000.0 * 100.0 / l),
                              [&](int j)
                              {
                                  const ZRPoint3D origin = E1 + T * UnitDraw();
                                  const ZRPoint3D D =
                                      NormalizeVector(GMath::Cross(GetTableDirection(j), T));
                                  TracePhoton(1, maxHits, origin, D, cr, cg, cb, photonPower);
                                  return true;
                              });
            break;
        }
        case kTypeIndirect:
            if (photons)
                RunPhotonLoop(PhotonCount(I * d * 5000.0 * 100.0 / l),
                              [&](int j)
                              {
                                  TracePhoton(2, maxHits, P, GetTableDirection(j), cr, cg, cb, l);
                                  return true;
                              });
            break;
        case kTypeSpotTube:
        {
            const int n = std::max(static_cast<int>(tubeLength * q64 / 100.0 + q64), 1);
            const double power = I * d * 2000.0 * 100.0 * 0.25 / n;
            for (int k = 0; k < n; ++k)
            {
                auto record = SceneLightRecord<SpotTubeVirtualLight>(entry, node, power);
                record.end1 = E1;
                record.end2 = E2;
                record.position = k == 0 ? M : M + T * (UnitDraw() - 0.5);
                record.direction = A;
                record.halfAngle = h;
                record.focus = focus;
                record.attenuation = attenuation;
                record.spotType = spotType;
                ZRPhotonMap::s_spotTubeLights.push_back(record);
            }
            const double cone = std::cos(h);
            if (photons && !(cone > kNarrowestCone))
                RunPhotonLoop(PhotonCount(I * 2000.0 * 100.0 / l),
                              [&](int)
                              {
                                  // Only directions across the tube leave it: one aimed along
                                  // its axis (or a tube of no length) never finds its cone.
                                  for (int rejected = 0;;)
                                  {
                                      const ZRPoint3D D = RandomUnitVector();
                                      const ZRPoint3D origin = E1 + T * UnitDraw();
                                      const ZRPoint3D V = NormalizeVector(GMath::Cross(D, T));
                                      if (!(V * A < cone))
                                      {
                                          TracePhoton(1, maxHits, origin, V, cr, cg, cb,
                                                      photonPower);
                                          return true;
                                      }
                                      if (++rejected >= kMaxConeRejections)
                                      {
                                          LogConeRejections(node);
                                          return false;
                                      }
                                  }
                              });
            break;
        }
        default:
            break;
        }
    }
}
