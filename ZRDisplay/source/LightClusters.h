// Grouping the photons and sky lights of the light solution into clusters, and thinning both
// lists while keeping their expected energy.
#pragma once

#include "ZRDisplayExport.h"

// Rebuilds ZRPhotonMap::s_photonClusters around 1024 seeds drawn from s_photons (by position)
// and s_skyClusters around 2048 seeds drawn from s_skyLights (by direction); seeds may repeat,
// clusters left without members are dropped. Every photon (sky light) joins the first of its
// nearest seeds, and a seed's colour and power become the members' summed colour times power,
// split into a colour whose largest channel is 1 and that channel's sum (colour 0 and power 0
// when the members carry no power). The photon and sky-light lists stay as they are.
ZRDISPLAY_API void BuildLightClusters();
// Rebuilds s_photons and s_skyLights from the clusters' members, cluster by cluster, each
// member with the keep probability importance^exponent (1 - offset) + offset of its cluster,
// and keeps each with that probability, dividing a kept record's power by it. Records whose
// probability is 1 or more are always kept.
ZRDISPLAY_API void ResampleByDensity(double offset, double exponent);
// Thins s_photons to about photonTarget and s_skyLights to about skyTarget records: each is
// kept with the probability k = min(target / count, 1) and its power divided by k. Lists no
// longer than their target keep every record unchanged.
ZRDISPLAY_API void ResampleHomogeneously(int photonTarget, int skyTarget);
