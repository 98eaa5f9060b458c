// The tessellated pieces of a face: facets (one GL primitive each) and the facet vertices
// they list.
#pragma once

#include "ZRDisplayExport.h"

// Indices into the node's vertex, texture-coordinate and normal arrays. The vertex index is
// always set; the other two are NoIndex unless the vertex came with that data (or was made
// by the tessellator, which always gives both).
class ZRDISPLAY_API ZRBaseFacetVert
{
public:
    static constexpr unsigned NoIndex = 0xFFFFFFFFu;

    ZRBaseFacetVert() = default;
    ZRBaseFacetVert(const ZRBaseFacetVert& other) = default;
    virtual ~ZRBaseFacetVert();

    unsigned m_nVertIdx = 0;
    unsigned m_nTexCoordIdx = NoIndex;
    unsigned m_nNormalIdx = NoIndex;
};

// A GL primitive (GL_TRIANGLES from the tessellator) over facet vertices that belong to the
// face; the facet owns only its pointer array.
class ZRDISPLAY_API ZRBaseFacet
{
public:
    ZRBaseFacet() = default;
    ZRBaseFacet(const ZRBaseFacet&) = delete;
    ZRBaseFacet& operator=(const ZRBaseFacet&) = delete;
    virtual ~ZRBaseFacet();

    // Replaces the vertex list by a copy of the count pointers.
    void SetVerts(ZRBaseFacetVert* const* verts, unsigned count);

    unsigned m_nType = 0;
    unsigned m_nNoVerts = 0;
    ZRBaseFacetVert** m_ppVerts = nullptr;
};
