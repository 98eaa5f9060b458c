// Faces: the building protocol over GLU's tessellator, copies, areas and texture mapping.
#include "ZRBaseFace.h"

#include "DisplayHandles.h"
#include "GeoBuildBuffers.h"
#include "ZRBaseFacet.h"
#include "ZRBaseGeoNode.h"
#include "ZRCube.h"
#include "ZRGLTessellator.h"
#include "ZRMaterial.h"
#include "ZRNodeInfo.h"
#include "ZRPoint2D.h"
#include "ZRPolygon.h"

#include <unordered_map>

ZRBaseFace* ZRBaseFace::m_pCurrentFace = nullptr;
ZRBaseFacet* ZRBaseFace::m_pCurrentFacet = nullptr;

// Receives the tessellator's primitives for the face being built.
class ZRBaseFaceTessSink : public zrgl::TessellatorSink
{
public:
    void Begin(unsigned type) override
    {
        auto& buffers = zrdisplay::GeoBuildBuffers::Get();
        buffers.primitive.Empty();
        if (!ZRBaseFace::m_pCurrentFace)
            return;
        ZRBaseFace::m_pCurrentFace->AddFacet();
        ZRBaseFace::m_pCurrentFacet->m_nType = type;
    }

    void Vertex(void* data) override
    {
        zrdisplay::GeoBuildBuffers::Get().primitive.Add(static_cast<ZRBaseFacetVert*>(data));
    }

    void End() override
    {
        auto& primitive = zrdisplay::GeoBuildBuffers::Get().primitive;
        if (ZRBaseFace::m_pCurrentFacet)
            ZRBaseFace::m_pCurrentFacet->SetVerts(primitive.Data(), primitive.Count());
        primitive.Empty();
    }

    // The new point joins the vertex buffer, with a texture coordinate and a normal weighted
    // from the neighbours that have them.
    void* Combine(const double coords[3], void* const neighbours[4],
                  const float weights[4]) override
    {
        auto& buffers = zrdisplay::GeoBuildBuffers::Get();
        ZRPoint2D uv;
        ZRPoint3D normal;
        for (int i = 0; i < 4; ++i)
        {
            const auto* n = static_cast<const ZRBaseFacetVert*>(neighbours[i]);
            if (!n)
                continue;
            if (n->m_nTexCoordIdx < buffers.texCoords.Count())
                uv += buffers.texCoords[n->m_nTexCoordIdx] * weights[i];
            if (n->m_nNormalIdx < buffers.normals.Count())
                normal += ZRPoint3D(buffers.normals[n->m_nNormalIdx]) * weights[i];
        }
        auto* vert = new ZRBaseFacetVert;
        buffers.facetVerts.Add(vert);
        vert->m_nVertIdx = buffers.vertices.Add(ZRPoint3D(coords)) - 1;
        vert->m_nTexCoordIdx = buffers.texCoords.Add(uv) - 1;
        vert->m_nNormalIdx = buffers.normals.Add(ZRPoint3Df(normal)) - 1;
        return vert;
    }
};

namespace
{

// The process's one tessellator with default properties, made at first use.
zrgl::Tessellator& FaceTessellator()
{
    static zrgl::Tessellator tessellator;
    static ZRBaseFaceTessSink sink;
    static bool registered = false;
    if (!registered)
    {
        tessellator.SetSink(&sink, true);
        registered = true;
    }
    return tessellator;
}

int s_nFaceLoopCount = 0;

} // namespace

ZRBaseFace::ZRBaseFace() = default;

ZRBaseFace::ZRBaseFace(ZRBaseGeoNode* node, const ZRFaceInfo* info) : m_pNode(node)
{
    if (info)
    {
        m_nKey = info->m_nKey;
        m_nInfo = info->m_nInfo;
        m_cNormal = info->m_cNormal;
    }
}

ZRBaseFace::ZRBaseFace(ZRBaseGeoNode* node, const ZRBaseFace& other)
    : m_nKey(other.m_nKey), m_cNormal(other.m_cNormal), m_pNode(node), m_nInfo(other.m_nInfo)
{
    std::unordered_map<const ZRBaseFacetVert*, ZRBaseFacetVert*> copies;
    if (other.m_nNoFacetVerts > 0)
    {
        m_ppFacetVerts = new ZRBaseFacetVert*[other.m_nNoFacetVerts];
        for (int i = 0; i < other.m_nNoFacetVerts; ++i)
        {
            m_ppFacetVerts[i] = new ZRBaseFacetVert(*other.m_ppFacetVerts[i]);
            copies[other.m_ppFacetVerts[i]] = m_ppFacetVerts[i];
        }
        m_nNoFacetVerts = other.m_nNoFacetVerts;
    }
    if (other.m_nNoFacets > 0)
    {
        m_ppFacets = new ZRBaseFacet*[other.m_nNoFacets];
        for (int i = 0; i < other.m_nNoFacets; ++i)
        {
            const ZRBaseFacet* source = other.m_ppFacets[i];
            auto* facet = new ZRBaseFacet;
            facet->m_nType = source->m_nType;
            facet->SetVerts(source->m_ppVerts, source->m_nNoVerts);
            for (unsigned k = 0; k < facet->m_nNoVerts; ++k)
                facet->m_ppVerts[k] = copies[source->m_ppVerts[k]];
            m_ppFacets[i] = facet;
        }
        m_nNoFacets = other.m_nNoFacets;
    }
    if (other.m_pLoopIndices)
    {
        int n = 0;
        while (other.m_pLoopIndices[n] != -1)
            ++n;
        m_pLoopIndices = new int[n + 1];
        std::copy(other.m_pLoopIndices, other.m_pLoopIndices + n + 1, m_pLoopIndices);
    }
}

ZRBaseFace::~ZRBaseFace()
{
    FreeAll();
    zrdisplay::DisplayHandles::Release(this);
    if (m_pCurrentFace == this)
    {
        m_pCurrentFace = nullptr;
        m_pCurrentFacet = nullptr;
    }
}

void ZRBaseFace::FreeAll()
{
    for (int i = 0; i < m_nNoFacets; ++i)
        delete m_ppFacets[i];
    delete[] m_ppFacets;
    for (int i = 0; i < m_nNoFacetVerts; ++i)
        delete m_ppFacetVerts[i];
    delete[] m_ppFacetVerts;
    delete[] m_pLoopIndices;
    m_ppFacets = nullptr;
    m_ppFacetVerts = nullptr;
    m_pLoopIndices = nullptr;
    m_nNoFacets = m_nNoFacetVerts = 0;
}

void ZRBaseFace::BeginFace()
{
    auto& buffers = zrdisplay::GeoBuildBuffers::Get();
    s_nFaceLoopCount = 0;
    m_pCurrentFace = this;
    m_pCurrentFacet = nullptr;
    // A face built twice starts afresh.
    FreeAll();
    buffers.loopIndices.Empty();
    buffers.facets.Empty();
    buffers.primitive.Empty();
    zrgl::Tessellator& tess = FaceTessellator();
    tess.BeginPolygon();
    tess.Normal(m_cNormal.x, m_cNormal.y, m_cNormal.z);
    buffers.facetVerts.Empty();
}

void ZRBaseFace::BeginLoop()
{
    FaceTessellator().BeginContour();
}

void ZRBaseFace::EndLoop()
{
    FaceTessellator().EndContour();
    zrdisplay::GeoBuildBuffers::Get().loopIndices.Add(-1);
    ++s_nFaceLoopCount;
}

void ZRBaseFace::AddVert(unsigned index, const ZRFacetVertInfo* info)
{
    auto& buffers = zrdisplay::GeoBuildBuffers::Get();
    // An index outside the buffer names no point: it is left out rather than read past the
    // buffer.
    if (index >= buffers.vertices.Count())
        return;
    buffers.loopIndices.Add(static_cast<int>(index));
    auto* vert = new ZRBaseFacetVert;
    if (info && info->m_pNormal)
        vert->m_nNormalIdx = buffers.normals.Add(ZRPoint3Df(*info->m_pNormal)) - 1;
    if (info && info->m_pTexCoord)
        vert->m_nTexCoordIdx = buffers.texCoords.Add(*info->m_pTexCoord) - 1;
    vert->m_nVertIdx = index;
    const ZRPoint3D& p = buffers.vertices[index];
    double coords[3] = {p.x, p.y, p.z};
    FaceTessellator().Vertex(coords, vert);
    buffers.facetVerts.Add(vert);
}

void ZRBaseFace::EndFace()
{
    auto& buffers = zrdisplay::GeoBuildBuffers::Get();
    buffers.loopIndices.Add(-1);
    delete[] m_pLoopIndices;
    m_pLoopIndices = buffers.loopIndices.CopyExact();
    buffers.loopIndices.Empty();
    FaceTessellator().EndPolygon();
    m_nNoFacets = static_cast<int>(buffers.facets.Count());
    m_ppFacets = buffers.facets.CopyExact();
    buffers.facets.Empty();
    m_nNoFacetVerts = static_cast<int>(buffers.facetVerts.Count());
    m_ppFacetVerts = buffers.facetVerts.CopyExact();
    buffers.facetVerts.Empty();
    m_pCurrentFace = nullptr;
    m_pCurrentFacet = nullptr;
}

void ZRBaseFace::AddFacet()
{
    auto* facet = new ZRBaseFacet;
    m_pCurrentFacet = facet;
    zrdisplay::GeoBuildBuffers::Get().facets.Add(facet);
}

ZRPoint3D ZRBaseFace::VertexAt(unsigned i) const
{
    if (m_pNode && i < m_pNode->GetNoVerts())
        return *m_pNode->GetVert(i);
    const auto& buffer = zrdisplay::GeoBuildBuffers::Get().vertices;
    return i < buffer.Count() ? buffer[i] : ZRPoint3D();
}

ZRPoint3D ZRBaseFace::GetOrigin() const
{
    if (m_nNoFacets > 0 && m_ppFacets[0]->m_nNoVerts > 0)
        return VertexAt(m_ppFacets[0]->m_ppVerts[0]->m_nVertIdx);
    return ZRPoint3D();
}

void ZRBaseFace::FirstLoop(ZRPolygon& polygon) const
{
    for (int i = 0; m_pLoopIndices && m_pLoopIndices[i] != -1 && polygon.QueryNoPnts() < 0xFFFF;
         ++i)
        polygon.Add(VertexAt(static_cast<unsigned>(m_pLoopIndices[i])));
}

double ZRBaseFace::GetArea() const
{
    ZRPolygon polygon;
    FirstLoop(polygon);
    return polygon.Area();
}

void ZRBaseFace::GetExtents(ZRCube& extents) const
{
    extents.Set();
    ZRPolygon polygon;
    FirstLoop(polygon);
    polygon.QueryExtents(extents);
}

ZRCube ZRBaseFace::GetExtents() const
{
    ZRCube extents;
    GetExtents(extents);
    return extents;
}

void ZRBaseFace::ComputeAutomaticMapping(ZRPoint2D& uv, const ZRPoint3D& point,
                                         const ZRPoint3D& normal, const ZRMaterial* material,
                                         double sizeU, double sizeV)
{
    switch (normal.DropMaxCoord())
    {
    case 0:
        uv.Set(point.y, point.z);
        break;
    case 1:
        uv.Set(point.x, point.z);
        break;
    default:
        uv.Set(point.x, point.y);
        break;
    }
    if (material && material->IsFitToExtents())
    {
        uv.x /= sizeU;
        if (material->IsMirror())
            uv.x = -uv.x;
        uv.y /= sizeV;
    }
}

void ZRBaseFace::ComputeAutomaticMappingFactors(const ZRCube& extents, double& sizeU, double& sizeV)
{
    double dx = extents.SizeX();
    double dy = extents.SizeY();
    double dz = extents.SizeZ();
    if (dy > dx)
    {
        if (dx < dz)
        {
            sizeU = dy;
            sizeV = dz;
        }
        else
        {
            sizeU = dx;
            sizeV = dy;
        }
    }
    else if (dy < dz)
    {
        sizeU = dx;
        sizeV = dz;
    }
    else
    {
        sizeU = dx;
        sizeV = dy;
    }
}
