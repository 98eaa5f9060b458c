// Photon paths: diffuse bounces, mirror reflections and refractions with the photons they
// leave behind.
#include "TracePhoton.h"

#include "PhotonSampling.h"
#include "Ray.h"
#include "RayHit.h"
#include "SampleColor.h"
#include "SampleStore.h"
#include "SamplingRoutines.h"
#include "VirtualLight.h"
#include "ZRPhotonMap.h"
#include "ZRRandom.h"

#include <cstdint>
#include <vector>

namespace
{

constexpr double kPhotonOffset = 5e-4;
constexpr double kPhotonRayLength = 1000000.0;
constexpr double kOutsideIndex = 1.0;
constexpr double kGlassIndex = 1.4;

RayHit QueryPhotonSegment(const ZRPoint3D& origin, const ZRPoint3D& direction)
{
    Ray ray;
    ray.Init(origin, origin + direction * kPhotonRayLength, g_nLightRayOptions);
    RayHit hit;
    hit.Init();
    g_SpatialGrid.Intersect(hit, ray);
    return hit;
}

void StorePhoton(const RayHit& hit, const double colour[3], double power, int hitNumber)
{
    Photon photon;
    photon.colour[0] = colour[0];
    photon.colour[1] = colour[1];
    photon.colour[2] = colour[2];
    photon.power = power;
    photon.importance = 0.0;
    photon.castsShadow = true;
    photon.visible = 0.0;
    photon.position = hit.point + hit.normal * kPhotonOffset;
    photon.normal = hit.normal;
    photon.hitNumber = static_cast<std::uint8_t>(hitNumber);
    ZRPhotonMap::s_photons.push_back(photon);
}

} // namespace

void TracePhoton(int firstStoredHit, int maxHits, ZRPoint3D origin, ZRPoint3D direction, double r,
                 double g, double b, double power)
{
    std::vector<Photon>& photons = ZRPhotonMap::s_photons;
    const unsigned k0 = static_cast<unsigned>(zr::Rand());
    bool stored = false;
    double colour[3] = {r, g, b};
    for (int n = 1; n <= maxHits; ++n)
    {
        const RayHit hit = QueryPhotonSegment(origin, direction);
        if (!hit.hit)
        {
            // Light that leaves the scene was not meant to land where it was last stored.
            if (stored && !photons.empty())
                photons.pop_back();
            return;
        }
        SampleColor surface;
        surface.Init();
        SampleHitColor(surface, hit, false);
        const ZRPoint3D& normal = hit.normal;
        const double xi = zrdisplay::UnitDraw();
        if (surface.diffuse > xi)
        {
            colour[0] *= surface.red;
            colour[1] *= surface.green;
            colour[2] *= surface.blue;
            if (n >= firstStoredHit)
            {
                StorePhoton(hit, colour, power, n);
                stored = true;
            }
            origin = hit.point + normal * kPhotonOffset;
            direction = GetTableDirection(k0 + static_cast<unsigned>(n) - 1u);
            if (direction * normal < 0.0)
                direction = -direction;
            // The even table directions with this test make the bounces cosine-distributed.
            if (zrdisplay::UnitDraw() > direction * normal)
                break;
        }
        else if (surface.diffuse + surface.reflection > xi)
        {
            if (n >= firstStoredHit)
            {
                StorePhoton(hit, colour, power, n);
                stored = true;
            }
            origin = hit.point + normal * kPhotonOffset;
            direction = NormalizeVector(direction - normal * (2.0 * (direction * normal)));
        }
        else if (surface.diffuse + surface.reflection + surface.transmission > xi)
        {
            const ZRPoint3D refracted =
                NormalizeVector(RefractDirection(direction, normal, kOutsideIndex, kGlassIndex));
            if (hit.front)
                origin = hit.point - normal * kPhotonOffset;
            else
            {
                origin = hit.point + normal * kPhotonOffset;
                const double wt = surface.transmission;
                colour[0] *= wt + (1.0 - wt) * surface.red;
                colour[1] *= wt + (1.0 - wt) * surface.green;
                colour[2] *= wt + (1.0 - wt) * surface.blue;
            }
            direction = refracted;
        }
        // Otherwise the draw fell beyond the shares by rounding: the same segment once more.
    }
    if (stored && !QueryPhotonSegment(origin, direction).hit && !photons.empty())
        photons.pop_back();
}
