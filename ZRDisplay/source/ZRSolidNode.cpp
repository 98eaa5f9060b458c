// Solid geometry nodes: faces, edges, their build steps and coincident edges.
#include "ZRSolidNode.h"

#include "DisplayHandles.h"
#include "GMath.h"
#include "GeoBuildBuffers.h"
#include "EdgeExtraction.h"
#include "ZRBaseEdge.h"
#include "ZRBaseFace.h"
#include "ZRBaseFacet.h"
#include "NodeDrawState.h"
#include "ZRDisplayInterface.h"
#include "ZRGLGarbageCollector.h"
#include "ZRMaterial.h"
#include "ZRTransformNode.h"

#include <algorithm>

using zrdisplay::NodeDrawState;

namespace
{

// The smaller of the two fade alphas of the placement while its fades run (1 otherwise), each
// capped at cap when the placement is transparent; blending is switched on when one runs.
double FadeAlpha(ZRViewInfo* view, ZRTransformNode* instance, double cap, bool capped, bool& blend)
{
    double a1 = cap;
    double a2 = cap;
    if (NodeDrawState::AutoHideFadeRuns(view, instance))
    {
        double fade = 1.0, opacity = 1.0;
        instance->GetTransparencyAlpha(fade, opacity);
        a1 = capped ? std::min(fade, cap) : fade;
        blend = true;
    }
    if (NodeDrawState::HideUnhideFadeRuns(instance))
    {
        double fade = 1.0, opacity = 1.0;
        instance->GetAlphaHideUnhide(fade, opacity);
        a2 = capped ? std::min(fade, cap) : fade;
        blend = true;
    }
    return std::min(a1, a2);
}

} // namespace

ZRSolidNode::ZRSolidNode() : m_cDynamicEdges(0, 128) {}

ZRSolidNode::ZRSolidNode(const ZRNodeInfo* info) : ZRBaseGeoNode(info), m_cDynamicEdges(0, 128) {}

ZRSolidNode::ZRSolidNode(const ZRSolidNode* source)
    : ZRBaseGeoNode(static_cast<const ZRBaseGeoNode*>(source)), m_cDynamicEdges(0, 128)
{
    if (source->m_nNoFaces)
    {
        m_ppFaces = new ZRBaseFace*[source->m_nNoFaces];
        for (unsigned i = 0; i < source->m_nNoFaces; ++i)
            m_ppFaces[i] = new ZRBaseFace(this, *source->m_ppFaces[i]);
        m_nNoFaces = source->m_nNoFaces;
    }
    if (source->m_nNoEdges)
    {
        m_ppEdges = new ZRBaseEdge*[source->m_nNoEdges];
        for (unsigned i = 0; i < source->m_nNoEdges; ++i)
            m_ppEdges[i] = new ZRBaseEdge(this, *source->m_ppEdges[i]);
        m_nNoEdges = source->m_nNoEdges;
    }
}

ZRSolidNode::~ZRSolidNode()
{
    DeleteFacesAndEdges();
    // The node's edge identifiers may have been handed out for colour picking.
    zrdisplay::DisplayHandles::Release(this);
    zrdisplay::DisplayHandles::Release(&m_cDynamicEdges);
}

void ZRSolidNode::DeleteFacesAndEdges()
{
    for (unsigned i = 0; i < m_nNoFaces; ++i)
        delete m_ppFaces[i];
    delete[] m_ppFaces;
    for (unsigned i = 0; i < m_nNoEdges; ++i)
        delete m_ppEdges[i];
    delete[] m_ppEdges;
    m_ppFaces = nullptr;
    m_ppEdges = nullptr;
    m_nNoFaces = m_nNoEdges = 0;
    m_cDynamicEdges.Empty();
}

void ZRSolidNode::DeleteGLCallList()
{
    if (m_nFaceList)
        ZRGLAddListToGarbageCollector(m_nFaceList);
    m_nFaceList = 0;
    m_bFaceListValid = false;
    if (m_nEdgeList)
        ZRGLAddListToGarbageCollector(m_nEdgeList);
    m_nEdgeList = 0;
    m_bEdgeListValid = false;
    // Lists are dropped when the geometry changes: what was drawn from it is stale too.
    MarkChanged();
}

bool ZRSolidNode::GetFaceStyle(ZRViewInfo* view, ZRTransformNode* instance,
                               zrdisplay::FaceStyle& style) const
{
    const int renderMode = NodeDrawState::RenderMode(view);
    const bool transparent = instance && instance->IsTransparent();
    ZRMaterial* material = NodeDrawState::Material(instance);
    if (transparent && (renderMode == 2 || renderMode == 5 || !material))
        return false;

    style = zrdisplay::FaceStyle();
    ZRColor color = instance ? instance->GetColor() : ZRColorValues::m_Foreground;
    bool metallic = false;
    double t = 0.0, reflect = 0.0;
    if (ZRDisplayInterface::m_bHiLight)
        color = ZRColorValues::m_ObjectSelected;
    else if (renderMode == 2 || renderMode == 5)
        color = ZRColorValues::m_Background; // faces only hide what lies behind them
    else if (material)
    {
        // No texture is bound here: textured materials show their texture colour. A texture
        // bound here must make the style Special, which leaves such placements to this drawing
        // rather than to the batches.
        color = ZRDisplayInterface::m_bTextureOn ? material->GetTextureColor() : color;
        if (material->GetTransparency() > 0.0)
        {
            t = material->GetTransparency();
            style.blend = true;
            style.depthWritesOff = !material->IsBluescreenOn();
        }
        style.alphaTest = material->IsBluescreenOn();
        reflect = material->GetReflect();
        metallic = material->IsMetallicReflectionOn();
    }
    else if (color.a > 0.0f)
    {
        t = color.a;
        style.blend = true;
        style.depthWritesOff = true;
    }

    style.alpha = FadeAlpha(view, instance, 1.0 - t, transparent, style.blend);
    if (reflect > 0.0)
    {
        ZRColor grey(0.95f, 0.95f, 0.95f, 0.0f);
        if (metallic)
        {
            ZRColor tint = color;
            tint.Stretch();
            grey.r *= tint.r;
            grey.g *= tint.g;
            grey.b *= tint.b;
        }
        color.r = static_cast<float>(color.r * (1.0 - reflect) + grey.r * reflect);
        color.g = static_cast<float>(color.g * (1.0 - reflect) + grey.g * reflect);
        color.b = static_cast<float>(color.b * (1.0 - reflect) + grey.b * reflect);
    }
    style.color = color;
    return true;
}

void ZRSolidNode::GetEdgeStyle(ZRViewInfo* view, ZRTransformNode* instance,
                               zrdisplay::EdgeStyle& style) const
{
    style = zrdisplay::EdgeStyle();
    // Edges read both fade alphas as soon as one fade runs.
    if (NodeDrawState::AutoHideFadeRuns(view, instance) ||
        NodeDrawState::HideUnhideFadeRuns(instance))
    {
        style.blend = true;
        double a1 = 1.0, a2 = 1.0, opacity = 1.0;
        instance->GetTransparencyAlpha(a1, opacity);
        instance->GetAlphaHideUnhide(a2, opacity);
        style.alpha = std::min(a1, a2);
    }
    if (NodeDrawState::RenderMode(view) == 0)
    {
        style.classColors = true;
        return;
    }
    style.color = ZRColorValues::m_Foreground;
    if (IsFlag(18))
        style.color = m_cLineColor;
    else if (ZRDisplayInterface::m_bUseSelfColor && instance)
        style.color = NodeDrawState::Contrasting(instance->GetColor());
    if (IsFlag(19))
        style.width = m_fLineWidth;
}

void ZRSolidNode::EndNode()
{
    auto& buffers = zrdisplay::GeoBuildBuffers::Get();
    delete[] m_pNormals;
    m_pNormals = buffers.normals.CopyExact();
    m_nNoNormals = buffers.normals.Count();
    buffers.normals.Empty();
    delete[] m_pTexCoords;
    m_pTexCoords = buffers.texCoords.CopyExact();
    m_nNoTexCoords = buffers.texCoords.Count();
    buffers.texCoords.Empty();
    ZRBaseGeoNode::EndNode();
}

void ZRSolidNode::BeginEdgeList()
{
    zrdisplay::GeoBuildBuffers::Get().edges.Empty();
}

void ZRSolidNode::BeginFaceList()
{
    zrdisplay::GeoBuildBuffers::Get().faces.Empty();
}

void ZRSolidNode::EndEdgeList()
{
    auto& buffer = zrdisplay::GeoBuildBuffers::Get().edges;
    for (unsigned i = 0; i < m_nNoEdges; ++i)
        delete m_ppEdges[i];
    delete[] m_ppEdges;
    m_cDynamicEdges.Empty();
    m_ppEdges = buffer.CopyExact();
    m_nNoEdges = buffer.Count();
    buffer.Free();
    MarkChanged();
}

void ZRSolidNode::EndFaceList()
{
    auto& buffer = zrdisplay::GeoBuildBuffers::Get().faces;
    for (unsigned i = 0; i < m_nNoFaces; ++i)
        delete m_ppFaces[i];
    delete[] m_ppFaces;
    m_ppFaces = buffer.CopyExact();
    m_nNoFaces = buffer.Count();
    buffer.Empty();
    MarkChanged();
}

bool ZRSolidNode::GetFaceNormal(unsigned face, ZRPoint3D& normal) const
{
    if (face == 0xFFFFFFFFu || face >= m_nNoFaces)
        return false;
    normal = m_ppFaces[face]->GetNormal();
    return true;
}

bool ZRSolidNode::GetFaceOrigin(unsigned face, ZRPoint3D& origin) const
{
    if (face == 0xFFFFFFFFu || face >= m_nNoFaces)
        return false;
    origin = m_ppFaces[face]->GetOrigin();
    return true;
}

void ZRSolidNode::UpdateEdgeOnEdge(ZRTransformNode* own, ZRSolidNode* other,
                                   ZRTransformNode* otherPlacement, bool on)
{
    if (!other)
        return;
    const double tol = GMath::Loose;
    for (unsigned i = 0; i < other->m_nNoEdges; ++i)
    {
        ZRBaseEdge* e = other->m_ppEdges[i];
        if (!e->IsEdgeOnEdge())
            continue;
        ZRPoint3D e1 = e->Vert1(otherPlacement);
        ZRPoint3D e2 = e->Vert2(otherPlacement);
        for (unsigned k = 0; k < m_nNoEdges; ++k)
        {
            ZRBaseEdge* f = m_ppEdges[k];
            if (!f->IsEdgeOnEdge())
                continue;
            ZRPoint3D f1 = f->Vert1(own);
            ZRPoint3D f2 = f->Vert2(own);
            if ((f1.Contain(e1, tol) && f2.Contain(e2, tol)) ||
                (f1.Contain(e2, tol) && f2.Contain(e1, tol)))
            {
                f->SetEdgeOnEdgeInVisible(on);
                e->SetEdgeOnEdgeInVisible(on);
                MarkChanged();
                other->MarkChanged();
                break;
            }
        }
    }
}

ZRBaseFace** ZRSolidNode::GetFaceArray(unsigned& count) const
{
    count = m_nNoFaces;
    return m_ppFaces;
}

ZRBaseEdge** ZRSolidNode::GetEdgeArray(unsigned& count) const
{
    count = m_nNoEdges;
    return m_ppEdges;
}

unsigned ZRSolidNode::IdBase() const
{
    // Identifiers come from the display library's handle table rather than from the node's
    // address, so that they are unique within 24 bits and never the background's 0.
    return zrdisplay::DisplayHandles::AcquireIdBlock(this, m_nNoEdges ? m_nNoEdges : 1);
}

void ZRSolidNode::ExtractEdgeList(std::vector<lumo::SegmentBase>& segments, ZRViewInfo* view,
                                  ZRTransformNode* instance)
{
    zrdisplay::EdgeExtraction::Extract(m_ppEdges, m_nNoEdges, IdBase(), segments, view, instance);
}

void ZRSolidNode::ExtractEdgeList(std::vector<lumo::HLRSegment>& segments, ZRViewInfo* view,
                                  ZRTransformNode* instance)
{
    zrdisplay::EdgeExtraction::Extract(m_ppEdges, m_nNoEdges, IdBase(), segments, view, instance);
}

void ZRSolidNode::GetVNArrays(std::vector<unsigned>& indices, std::vector<float>& vertices,
                              std::vector<float>& normals) const
{
    indices.clear();
    vertices.clear();
    normals.clear();
    unsigned counter = 0;
    for (unsigned f = 0; f < m_nNoFaces; ++f)
    {
        const ZRBaseFace* face = m_ppFaces[f];
        for (int k = 0; k < face->GetNoFacets(); ++k)
        {
            const ZRBaseFacet* facet = face->GetFacet(k);
            for (unsigned v = 0; v < facet->m_nNoVerts; ++v)
            {
                const ZRBaseFacetVert* fv = facet->m_ppVerts[v];
                const ZRPoint3D& p = m_pVerts[fv->m_nVertIdx];
                vertices.insert(vertices.end(), {float(p.x), float(p.y), float(p.z)});
                ZRPoint3Df n;
                if (fv->m_nNormalIdx < m_nNoNormals)
                    n = m_pNormals[fv->m_nNormalIdx];
                normals.insert(normals.end(), {n.x, n.y, n.z});
                indices.push_back(counter++);
            }
        }
    }
}

void ZRSolidNode::GetVArray(std::vector<float>& vertices) const
{
    std::vector<unsigned> indices;
    std::vector<float> normals;
    GetVNArrays(indices, vertices, normals);
}
