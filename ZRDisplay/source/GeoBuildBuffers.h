// The process-wide buffers that the geometry node under construction and its current face
// fill; only one geometry node is built at a time in the whole process.
#pragma once

#include "ZRDisplayExport.h"
#include "ZRFastArray.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "ZRPoint3Df.h"

class ZRBaseEdge;
class ZRBaseFace;
class ZRBaseFacet;
class ZRBaseFacetVert;

namespace zrdisplay
{

struct ZRDISPLAY_API GeoBuildBuffers
{
    GeoBuildBuffers();

    ZRFastArray<ZRPoint3D> vertices;
    ZRFastArray<ZRPoint2D> texCoords;
    ZRFastArray<ZRPoint3Df> normals;
    ZRFastArray<ZRBaseFace*> faces;
    // Freed after each edge list and grown again from nothing.
    ZRFastArray<ZRBaseEdge*> edges;
    ZRFastArray<int> loopIndices;
    ZRFastArray<ZRBaseFacet*> facets;
    ZRFastArray<ZRBaseFacetVert*> facetVerts;
    ZRFastArray<ZRBaseFacetVert*> primitive;

    // The one set of the process, allocated at first use.
    static GeoBuildBuffers& Get();
};

} // namespace zrdisplay
