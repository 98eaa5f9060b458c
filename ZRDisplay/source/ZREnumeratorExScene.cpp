// The styled-renderer base collects the ray-tracing scene: lights and placed triangles into the
// sample store, the spatial grid over them, the scene summary and the view's clip planes.
#include "ZREnumeratorEx.h"

#include "CException.h"
#include "RayPassGuard.h"
#include "RaytraceTriangle.h"
#include "SampleStore.h"
#include "SceneLightEntry.h"
#include "ZRBaseFace.h"
#include "ZRBaseFacet.h"
#include "ZRCube.h"
#include "ZRDisplayInterface.h"
#include "ZRGroupNode.h"
#include "ZRLightNode.h"
#include "ZRMaterial.h"
#include "ZRModmat.h"
#include "ZRNodeList.h"
#include "ZRPhotonMap.h"
#include "ZRPoint2D.h"
#include "ZRPoint3Df.h"
#include "ZRProgressBar.h"
#include "ZRSolidNode.h"
#include "ZRTransformNode.h"
#include "ZRViewInfo.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>

namespace
{

// The tessellator's independent triangles, as GL numbers them.
constexpr unsigned kTriangleList = 4;
// Groups nested deeper than this are not walked.
constexpr int kMaxGroupDepth = 64;

// A placement matrix applied to points and vectors (row vectors, translation in row 3).
class Placement
{
public:
    explicit Placement(const ZRModmat& m)
    {
        for (unsigned short r = 0; r < 4; ++r)
            std::copy(m.RowPtr(r), m.RowPtr(r) + 4, a[r]);
    }
    ZRPoint3D Point(const ZRPoint3D& p) const
    {
        return ZRPoint3D(p.x * a[0][0] + p.y * a[1][0] + p.z * a[2][0] + a[3][0],
                         p.x * a[0][1] + p.y * a[1][1] + p.z * a[2][1] + a[3][1],
                         p.x * a[0][2] + p.y * a[1][2] + p.z * a[2][2] + a[3][2]);
    }
    void Vector(double x, double y, double z, float* out) const
    {
        out[0] = static_cast<float>(x * a[0][0] + y * a[1][0] + z * a[2][0]);
        out[1] = static_cast<float>(x * a[0][1] + y * a[1][1] + z * a[2][1]);
        out[2] = static_cast<float>(x * a[0][2] + y * a[1][2] + z * a[2][2]);
    }

private:
    double a[4][4];
};

bool IsFinite(const ZRPoint3D& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// One corner of a triangle as collected.
struct Corner
{
    ZRPoint3D position;
    float normal[3];
    float uv[2];
    bool valid;
};

} // namespace

bool ZREnumeratorEx::BuildRaytraceScene(ZRNodeList* list, const ZRPoint3D& boxMin,
                                        const ZRPoint3D& boxMax, bool clipToBox, bool nestedGrids)
{
    // Refused like a cancel while the workers of a ray pass read the store.
    if (zrdisplay::IsRayPassRunning())
        return false;
    StageScope stage(*this, 101);
    const double largest = std::numeric_limits<double>::max();
    m_ptTriangleMin = ZRPoint3D(largest, largest, largest);
    m_ptTriangleMax = ZRPoint3D(-largest, -largest, -largest);
    try
    {
        if (list != nullptr)
            for (ZRBaseNode* node : *list)
                if (node != nullptr)
                    CollectNode(node, clipToBox);
    }
    catch (const std::bad_alloc&)
    {
        ReportOutOfMemory();
    }
    catch (const CMemoryException&)
    {
        ReportOutOfMemory();
    }

    if (m_ptTriangleMin.x > m_ptTriangleMax.x)
    {
        m_ptTriangleMin = ZRPoint3D(-1.0, -1.0, -1.0);
        m_ptTriangleMax = ZRPoint3D(1.0, 1.0, 1.0);
    }
    else
    {
        for (short i = 0; i < 3; ++i)
        {
            const double lo = std::max(m_ptTriangleMin[i], boxMin[i]);
            const double hi = std::min(m_ptTriangleMax[i], boxMax[i]);
            // A box that misses the triangles on an axis (or is empty) would leave nothing to
            // build a grid over: the triangles' own extent stays on that axis.
            if (lo <= hi)
            {
                m_ptTriangleMin[i] = lo;
                m_ptTriangleMax[i] = hi;
            }
        }
    }

    m_nStage = 102;
    bool cancelled = false;
    {
        const std::size_t count = g_sampleTriangles.size();
        ZRProgressBar bar(
            ZRString(),
            static_cast<int>(std::min<std::size_t>(count / 100, std::numeric_limits<int>::max())),
            0.0, 1.0, true, false);
        try
        {
            g_SpatialGrid.SetSubdivisionAllowed(nestedGrids);
            const ZRPoint3D grow(1.0, 1.0, 1.0);
            g_SpatialGrid.Setup(m_ptTriangleMin - grow, m_ptTriangleMax + grow, 128u);
            std::size_t i = 0;
            for (const RaytraceTriangle& triangle : g_sampleTriangles)
            {
                if (bar.IsCanceled())
                    break;
                g_SpatialGrid.InsertTriangle(&triangle);
                if (i++ % 100 == 0)
                    bar.Step(1);
            }
        }
        catch (const std::bad_alloc&)
        {
            ReportOutOfMemory();
        }
        catch (const CMemoryException&)
        {
            ReportOutOfMemory();
        }
        cancelled = bar.IsCanceled();
    }

    ZRPoint3D size = m_ptTriangleMax - m_ptTriangleMin;
    for (short i = 0; i < 3; ++i)
        size[i] = std::max(size[i], 1.0);
    m_vSceneSize = size;
    m_ptSceneCentre = (m_ptTriangleMin + m_ptTriangleMax) * 0.5;
    m_dSceneRadius = std::sqrt(size.x * size.x + size.y * size.y + size.z * size.z) / 2.0;
    m_vSceneInvSize = ZRPoint3D(1.0 / size.x, 1.0 / size.y, 1.0 / size.z);
    m_ptSceneOrigin = m_ptSceneCentre;

    g_clipPlanes.clear();
    if (m_bClipPlanes && m_pViewInfo != nullptr)
        for (unsigned i = 0; i < m_pViewInfo->GetClipPlaneCount(); ++i)
        {
            const ZRPoint4D p = m_pViewInfo->GetClipPlane(i);
            g_clipPlanes.push_back({p.x, p.y, p.z, p.w});
        }
    return !cancelled;
}

void ZREnumeratorEx::CollectNode(ZRBaseNode* node, bool clipToBox)
{
    if (node == nullptr)
        return;
    if (auto* group = dynamic_cast<ZRGroupNode*>(node))
    {
        // An object's placements live in its group: they are part of the scene as much as
        // placements at the top of the list.
        if (m_nCollectDepth >= kMaxGroupDepth)
            return;
        ++m_nCollectDepth;
        struct Leave
        {
            int& depth;
            ~Leave() { --depth; }
        } leave{m_nCollectDepth};
        for (ZRBaseNode* child : group->GetList())
            if (child != nullptr)
                CollectNode(child, clipToBox);
        return;
    }
    if (auto* placed = dynamic_cast<ZRTransformNode*>(node))
    {
        double transparency = 0.0;
        if (ZRMaterial* material = placed->GetMaterial())
            transparency = material->GetTransparency();
        else if (placed->IsFlag(1))
            return;
        else
            transparency = placed->GetColor().a;
        if (transparency > 0.9995)
            return;
        CollectSolidNode(placed->RefGeoNode(), placed, clipToBox);
        return;
    }
    CollectLight(node);
}

void ZREnumeratorEx::CollectLight(ZRBaseNode* node)
{
    auto* light = dynamic_cast<ZRLightNode*>(node);
    if (light == nullptr || !light->IsLightOn() || light->GetIntensity() == 0.0)
        return;
    SceneLightEntry entry;
    entry.node = light;
    entry.position = light->m_cPosition;
    ZRPoint3D direction = light->m_cTarget - light->m_cPosition;
    const double length = direction.Length();
    if (length > 0.0)
        direction /= length;
    entry.direction = direction;
    const ZRColor& c = light->GetLightColor();
    entry.colour[0] = static_cast<double>(c.r) * c.r;
    entry.colour[1] = static_cast<double>(c.g) * c.g;
    entry.colour[2] = static_cast<double>(c.b) * c.b;
    entry.intensity = light->GetIntensity() / 100.0;
    ZRPhotonMap::s_sceneLights.push_back(entry);
}

void ZREnumeratorEx::CollectSolidNode(ZRBaseReferencedNode* geometry,
                                      ZRTransformNode* transformNode, bool clipToBox)
{
    auto* solid = dynamic_cast<ZRSolidNode*>(geometry);
    if (solid == nullptr || transformNode == nullptr)
        return;
    ZRCube clip = m_sceneBox;
    clip.Inflate(10.0);

    ZRMaterial* material = transformNode->GetMaterial();
    const bool fitToExtents = material != nullptr && material->IsFitToExtents();
    const bool forceUV = ZRDisplayInterface::m_bForceUVCoords;
    const bool mapped = (material != nullptr && material->IsTextureMaterial()) || forceUV;
    const bool ownUV = transformNode->IsFlag(13) && !forceUV;
    const bool generate = mapped && !ownUV;
    ZRModmat texture;
    if (generate && material != nullptr)
        texture = material->GetTextureMatrix(static_cast<int>(transformNode->TextureSeed()));
    const double* t0 = texture.RowPtr(0);
    const double* t1 = texture.RowPtr(1);
    const double* t3 = texture.RowPtr(3);

    std::uint8_t flags = 0;
    if (!transformNode->IsFlag(8))
        flags |= RaytraceTriangle::CastsShadow;
    if (!transformNode->IsFlag(9))
        flags |= RaytraceTriangle::FlagNine;
    if (CheckNodeVisibility(transformNode))
        flags |= RaytraceTriangle::Visible;
    if (transformNode->IsFlag(13))
        flags |= RaytraceTriangle::OwnTexCoords;

    const Placement placement(transformNode->Mat());
    const unsigned vertexCount = solid->GetNoVerts();
    const unsigned normalCount = solid->GetNoNormals();
    const unsigned uvCount = solid->GetNoTexCoords();
    const ZRPoint3Df* normals = solid->GetNormArr();
    const ZRPoint2D* uvs = solid->GetTexCoordArr();
    bool added = false;

    unsigned faceCount = 0;
    ZRBaseFace** faces = solid->GetFaceArray(faceCount);
    for (unsigned f = 0; f < faceCount; ++f)
    {
        const ZRBaseFace* face = faces[f];
        if (face == nullptr)
            continue;
        double sizeU = 1.0;
        double sizeV = 1.0;
        if (fitToExtents)
            ZRBaseFace::ComputeAutomaticMappingFactors(face->GetExtents(), sizeU, sizeV);
        const ZRPoint3D& faceNormal = face->GetNormal();
        for (int k = 0; k < face->GetNoFacets(); ++k)
        {
            const ZRBaseFacet* facet = face->GetFacet(k);
            if (facet == nullptr || facet->m_nType != kTriangleList)
                continue;
            Corner corners[3] = {};
            for (unsigned v = 0; v < facet->m_nNoVerts; ++v)
            {
                const ZRBaseFacetVert* fv = facet->m_ppVerts[v];
                Corner& corner = corners[v % 3];
                corner.valid = fv != nullptr && fv->m_nVertIdx < vertexCount;
                if (corner.valid)
                {
                    const ZRPoint3D& p = *solid->GetVert(fv->m_nVertIdx);
                    corner.position = placement.Point(p);
                    corner.valid = IsFinite(corner.position);
                    if (fv->m_nNormalIdx < normalCount)
                    {
                        const ZRPoint3Df& n = normals[fv->m_nNormalIdx];
                        placement.Vector(n.x, n.y, n.z, corner.normal);
                    }
                    else
                        placement.Vector(faceNormal.x, faceNormal.y, faceNormal.z, corner.normal);
                    ZRPoint2D uv(0.0, 0.0);
                    if (generate)
                    {
                        ZRBaseFace::ComputeAutomaticMapping(uv, p, faceNormal, material, sizeU,
                                                            sizeV);
                        uv = ZRPoint2D(uv.x * t0[0] + uv.y * t1[0] + t3[0],
                                       uv.x * t0[1] + uv.y * t1[1] + t3[1]);
                    }
                    else if (fv->m_nTexCoordIdx < uvCount)
                        uv = uvs[fv->m_nTexCoordIdx];
                    corner.uv[0] = static_cast<float>(uv.x);
                    corner.uv[1] = static_cast<float>(uv.y);
                }
                if (v % 3 != 2)
                    continue;
                // A triangle naming a vertex the node lacks, or placed at no finite point,
                // is left out.
                if (!corners[0].valid || !corners[1].valid || !corners[2].valid)
                    continue;
                if (clipToBox && clip.Contain(corners[0].position, GMath::Tight) < 0 &&
                    clip.Contain(corners[1].position, GMath::Tight) < 0 &&
                    clip.Contain(corners[2].position, GMath::Tight) < 0)
                    continue;
                RaytraceTriangle& t = g_sampleTriangles.emplace_back();
                t.owner = transformNode;
                t.a = corners[0].position;
                t.b = corners[1].position;
                t.c = corners[2].position;
                std::copy(corners[0].normal, corners[0].normal + 3, t.normalA);
                std::copy(corners[1].normal, corners[1].normal + 3, t.normalB);
                std::copy(corners[2].normal, corners[2].normal + 3, t.normalC);
                std::copy(corners[0].uv, corners[0].uv + 2, t.texA);
                std::copy(corners[1].uv, corners[1].uv + 2, t.texB);
                std::copy(corners[2].uv, corners[2].uv + 2, t.texC);
                t.UpdateFaceNormal();
                t.flags = flags;
                for (const Corner& corner : corners)
                {
                    m_ptTriangleMin.x = std::min(m_ptTriangleMin.x, corner.position.x);
                    m_ptTriangleMin.y = std::min(m_ptTriangleMin.y, corner.position.y);
                    m_ptTriangleMin.z = std::min(m_ptTriangleMin.z, corner.position.z);
                    m_ptTriangleMax.x = std::max(m_ptTriangleMax.x, corner.position.x);
                    m_ptTriangleMax.y = std::max(m_ptTriangleMax.y, corner.position.y);
                    m_ptTriangleMax.z = std::max(m_ptTriangleMax.z, corner.position.z);
                }
                added = true;
            }
        }
    }
    if (added)
        transformNode->SetFlag(20, false);
}
