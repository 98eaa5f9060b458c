// The sample store's process-wide objects and their clearing.
#include "SampleStore.h"

#include "RayPassGuard.h"
#include "ZRPhotonMap.h"

std::deque<RaytraceTriangle> g_sampleTriangles;
std::map<std::uint32_t, TextureImage> g_textureTexelCache;
SpatialGrid g_SpatialGrid;
std::vector<std::array<double, 4>> g_clipPlanes;
std::vector<std::uint8_t> g_backgroundImage;
int g_backgroundWidth = 0;
int g_backgroundHeight = 0;
std::vector<float> g_passPositions;
std::vector<float> g_passNormals;
std::vector<float> g_passColours;
std::vector<std::uint8_t> g_passParameters;

void ClearSampleCaches()
{
    // The workers of a running pass read all of it.
    if (zrdisplay::IsRayPassRunning())
        return;
    ZRPhotonMap::s_sceneLights.clear();
    // A swap frees the records (a cleared deque may keep its blocks).
    std::deque<RaytraceTriangle>().swap(g_sampleTriangles);
    g_textureTexelCache.clear();
    // The grid still points at the freed records until here; nothing queries it meanwhile,
    // since the store is only cleared while no ray worker runs.
    g_SpatialGrid.Clear();
    g_backgroundImage.clear();
    g_passPositions.clear();
    g_passNormals.clear();
    g_passColours.clear();
    g_passParameters.clear();
    g_backgroundWidth = 0;
    g_backgroundHeight = 0;
}
