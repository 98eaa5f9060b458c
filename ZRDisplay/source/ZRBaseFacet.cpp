// Facets and facet vertices.
#include "ZRBaseFacet.h"

#include <algorithm>

ZRBaseFacetVert::~ZRBaseFacetVert() = default;

ZRBaseFacet::~ZRBaseFacet()
{
    delete[] m_ppVerts;
}

void ZRBaseFacet::SetVerts(ZRBaseFacetVert* const* verts, unsigned count)
{
    delete[] m_ppVerts;
    m_ppVerts = count ? new ZRBaseFacetVert*[count] : nullptr;
    if (count)
        std::copy(verts, verts + count, m_ppVerts);
    m_nNoVerts = count;
}
