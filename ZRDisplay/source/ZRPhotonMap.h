// The process-wide light solution of the styled renderers: the scene lights that the scene
// collector fills, and the virtual lights, photons and clusters made from them.
#pragma once

#include "SceneLightEntry.h"
#include "VirtualLight.h"
#include "ZRDisplayExport.h"

#include <vector>

// Static lists, one set for the whole process; written on the rendering thread while no ray
// worker runs, read by the workers without locks. The emitters (PhotonEmitter, TracePhoton)
// append, the clustering and resampling (LightClusters.h) rebuild.
class ZRDISPLAY_API ZRPhotonMap
{
public:
    // Virtual lights of the scene lights, by kind; s_sunLights also takes the daylight's sun.
    static std::vector<OmniVirtualLight> s_omniLights;
    static std::vector<SunVirtualLight> s_sunLights;
    static std::vector<SpotVirtualLight> s_spotLights;
    static std::vector<LedVirtualLight> s_ledLights;
    static std::vector<TubeVirtualLight> s_tubeLights;
    static std::vector<SpotTubeVirtualLight> s_spotTubeLights;
    static std::vector<Photon> s_photons;
    // Directional lights of the sky.
    static std::vector<SunVirtualLight> s_skyLights;
    static std::vector<PhotonCluster> s_photonClusters;
    static std::vector<SkyCluster> s_skyClusters;
    // One entry per lit scene light, in collection order; emptied by ClearSampleCaches.
    static std::vector<SceneLightEntry> s_sceneLights;
};

// Grows the capacity of every list above except the scene lights to at least 5000 omni, 5000
// sun, 1000 spot, 10000 LED, 1000 tube, 1000 spot-tube lights, 100000 photons, 100000 sky
// lights and 2000 clusters of each kind (exactly that much where a list has less; never
// shrinks, never changes contents). Allocation failures propagate. Nothing while a ray pass
// runs.
ZRDISPLAY_API void ReserveSampleVectors();
// Empties the same ten lists, keeping their capacity. Nothing while a ray pass runs.
ZRDISPLAY_API void ClearSampleVectors();
