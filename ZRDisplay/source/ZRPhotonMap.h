// The process-wide light solution of the styled renderers; for now the list of scene lights
// that the scene collector fills.
#pragma once

#include "SceneLightEntry.h"
#include "ZRDisplayExport.h"

#include <vector>

// Static lists, one set for the whole process; written on the rendering thread while no ray
// worker runs, read by the workers without locks.
class ZRDISPLAY_API ZRPhotonMap
{
public:
    // One entry per lit scene light, in collection order; emptied by ClearSampleCaches.
    static std::vector<SceneLightEntry> s_sceneLights;
};
