// The light solution's process-wide lists, their reservation and their clearing.
#include "ZRPhotonMap.h"

#include "RayPassGuard.h"

#include <cstddef>

std::vector<OmniVirtualLight> ZRPhotonMap::s_omniLights;
std::vector<SunVirtualLight> ZRPhotonMap::s_sunLights;
std::vector<SpotVirtualLight> ZRPhotonMap::s_spotLights;
std::vector<LedVirtualLight> ZRPhotonMap::s_ledLights;
std::vector<TubeVirtualLight> ZRPhotonMap::s_tubeLights;
std::vector<SpotTubeVirtualLight> ZRPhotonMap::s_spotTubeLights;
std::vector<Photon> ZRPhotonMap::s_photons;
std::vector<SunVirtualLight> ZRPhotonMap::s_skyLights;
std::vector<PhotonCluster> ZRPhotonMap::s_photonClusters;
std::vector<SkyCluster> ZRPhotonMap::s_skyClusters;
std::vector<SceneLightEntry> ZRPhotonMap::s_sceneLights;

namespace
{

template <class Record> void ReserveAtLeast(std::vector<Record>& list, std::size_t count)
{
    if (list.capacity() < count)
        list.reserve(count);
}

} // namespace

void ReserveSampleVectors()
{
    // Growing a list moves its records, which a running pass's workers could be reading.
    if (zrdisplay::IsRayPassRunning())
        return;
    ReserveAtLeast(ZRPhotonMap::s_omniLights, 5000);
    ReserveAtLeast(ZRPhotonMap::s_sunLights, 5000);
    ReserveAtLeast(ZRPhotonMap::s_spotLights, 1000);
    ReserveAtLeast(ZRPhotonMap::s_ledLights, 10000);
    ReserveAtLeast(ZRPhotonMap::s_tubeLights, 1000);
    ReserveAtLeast(ZRPhotonMap::s_spotTubeLights, 1000);
    ReserveAtLeast(ZRPhotonMap::s_photons, 100000);
    ReserveAtLeast(ZRPhotonMap::s_skyLights, 100000);
    ReserveAtLeast(ZRPhotonMap::s_photonClusters, 2000);
    ReserveAtLeast(ZRPhotonMap::s_skyClusters, 2000);
}

void ClearSampleVectors()
{
    if (zrdisplay::IsRayPassRunning())
        return;
    ZRPhotonMap::s_omniLights.clear();
    ZRPhotonMap::s_sunLights.clear();
    ZRPhotonMap::s_spotLights.clear();
    ZRPhotonMap::s_ledLights.clear();
    ZRPhotonMap::s_tubeLights.clear();
    ZRPhotonMap::s_spotTubeLights.clear();
    ZRPhotonMap::s_photons.clear();
    ZRPhotonMap::s_skyLights.clear();
    // Destroys each cluster and with it the storage of its members.
    ZRPhotonMap::s_photonClusters.clear();
    ZRPhotonMap::s_skyClusters.clear();
}
