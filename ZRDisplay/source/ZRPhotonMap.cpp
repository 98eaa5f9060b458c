// The light solution's process-wide lists.
#include "ZRPhotonMap.h"

std::vector<SceneLightEntry> ZRPhotonMap::s_sceneLights;
