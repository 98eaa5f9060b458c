// The process-wide build buffers of geometry nodes and faces.
#include "GeoBuildBuffers.h"

namespace zrdisplay
{

// Large first capacities so that ordinary objects are built without reallocation.
GeoBuildBuffers::GeoBuildBuffers()
    : vertices(100000, 1024), texCoords(100000, 1024), normals(100000, 1024), faces(1000, 1024),
      edges(10000, 1024), loopIndices(1000, 1024), facets(1000, 1024), facetVerts(100000, 1024),
      primitive(100000, 1024)
{
}

GeoBuildBuffers& GeoBuildBuffers::Get()
{
    static GeoBuildBuffers buffers;
    return buffers;
}

} // namespace zrdisplay
