// The cross-section renderer: stencil-found caps and section lines of the clip planes.
#include "ZRCrossSectionEnumerator.h"

#include "BasicRenderModes.h"
#include "GMath.h"
#include "RegistryInfo.h"
#include "ZRBaseFace.h"
#include "ZRBaseFacet.h"
#include "ZRBaseNode.h"
#include "ZRCube.h"
#include "ZRDisplayInterface.h"
#include "ZRLine3D.h"
#include "ZRMaterial.h"
#include "ZRNodeList.h"
#include "ZRPlane.h"
#include "ZRPolygon.h"
#include "ZRSolidNode.h"
#include "ZRTransformNode.h"
#include "ZRViewInfo.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <vector>

bool ZRCrossSectionEnumerator::s_bPlainCapColor = false;

namespace
{

ZRPoint4D CrossSectionPlane(const ZRViewInfo* view, unsigned k)
{
    return k < view->GetClipPlaneCount() ? view->m_vClipPlanes[k] : ZRPoint4D(0, 0, 0, 1);
}

double CrossSectionSide(const ZRPoint4D& pl, const ZRPoint3D& p)
{
    return pl.x * p.x + pl.y * p.y + pl.z * p.z + pl.w;
}

void CrossSectionFan(const ZRPolygon& polygon, const ZRPoint4D& plane)
{
    glNormal3d(-plane.x, -plane.y, -plane.z);
    glBegin(GL_TRIANGLE_FAN);
    for (unsigned short i = 0; i < polygon.QueryNoPnts(); ++i)
        glVertex3d(polygon[i].x, polygon[i].y, polygon[i].z);
    glEnd();
}

// The perspective projection of the stencil passes: near distance 10, the window scaled with
// it so that the frustum keeps its angles.
class CrossSectionNearScope
{
public:
    explicit CrossSectionNearScope(ZRViewInfo* view) : m_view(view->IsPersp() ? view : nullptr)
    {
        if (m_view == nullptr)
            return;
        m_near = m_view->m_dNear;
        m_area = m_view->m_cViewArea;
        const double f = m_near != 0.0 ? 10.0 / m_near : 1.0;
        m_view->m_dNear = 10.0;
        m_view->m_cViewArea =
            ZRRect(m_area.min.x * f, m_area.min.y * f, m_area.max.x * f, m_area.max.y * f);
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        m_view->InitGLProjectionMatrix(0.0);
    }
    ~CrossSectionNearScope() { Restore(); }
    CrossSectionNearScope(const CrossSectionNearScope&) = delete;
    CrossSectionNearScope& operator=(const CrossSectionNearScope&) = delete;

    void Restore()
    {
        if (m_view == nullptr)
            return;
        m_view->m_dNear = m_near;
        m_view->m_cViewArea = m_area;
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
        m_view = nullptr;
    }

private:
    ZRViewInfo* m_view;
    double m_near = 0.0;
    ZRRect m_area;
};

} // namespace

void ZRCrossSectionEnumerator::ReadSettings()
{
    RegistryInfo reg;
    const char* key = zrdisplay::kDisplaySettingsKey;
    bool enable = m_bCappingEnable;
    reg.GetValue(key, "CappingEnable", enable, m_bCappingEnable, true);
    m_bCappingEnable = enable;
    CString material;
    reg.GetValue(key, "CappingMaterial", material, m_strCappingMaterial, true);
    m_strCappingMaterial = ZRString(static_cast<const char*>(material));
    ZRColor color = m_CappingColor;
    reg.GetValue(key, "CappingColor", color, m_CappingColor, true);
    m_CappingColor = color;
    color = m_CappingLineColor;
    reg.GetValue(key, "CappingLineColor", color, m_CappingLineColor, true);
    m_CappingLineColor = color;
    double width = m_dCappingLineWidth;
    reg.GetValue(key, "CappingLineWidth", width, m_dCappingLineWidth, true);
    m_dCappingLineWidth = width;
}

void ZRCrossSectionEnumerator::SetRequests(bool caps, bool lines, int nCapBuffers,
                                           unsigned* capBuffers, int nLineBuffers,
                                           unsigned* lineBuffers)
{
    m_bShowCaps = caps;
    m_bShowLines = lines;
    m_nCapBuffers = nCapBuffers;
    m_pCapBuffers = capBuffers;
    m_nLineBuffers = nLineBuffers;
    m_pLineBuffers = lineBuffers;
}

void ZRCrossSectionEnumerator::Enumerate()
{
    if (m_pViewInfo == nullptr || !m_pViewInfo->IsClipPlanesEnabled())
        return;
    glPushAttrib(0xFFFFF);
    m_pViewInfo->DisableClipPlanes();
    if (m_bShowCaps)
        DrawCaps();
    if (m_bShowLines)
    {
        if (m_nLineBuffers > 0 && m_pLineBuffers != nullptr)
            glDrawBuffers(m_nLineBuffers, m_pLineBuffers);
        TraverseList(m_pNodeList, 1);
    }
    // The planes are given again before the attributes come back: Mesa restores the plane
    // equations without recomputing the planes it clips with, and ignores a later glClipPlane
    // with an unchanged equation, so the zeroed planes of DisableClipPlanes would stay in force.
    m_pViewInfo->EnableClipPlanes();
    glPopAttrib();
    m_pViewInfo->EnableClipPlanes();
}

void ZRCrossSectionEnumerator::DrawCaps()
{
    CrossSectionNearScope nearScope(m_pViewInfo);
    if (m_nCapBuffers > 0 && m_pCapBuffers != nullptr)
        glDrawBuffers(m_nCapBuffers, m_pCapBuffers);
    m_bSolidsCut = false;
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(static_cast<GLfloat>(ZRDisplayInterface::m_dPolygonOffset), 1.0f);
    glStencilMask(255);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
    glDisable(GL_STENCIL_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glEnable(GL_DEPTH_TEST);

    const unsigned count = m_pViewInfo->GetClipPlaneCount();
    std::vector<ZRPolygon> caps(count);
    for (unsigned k = 0; k < count; ++k)
    {
        if (!GetCapPolygon(k, caps[k]))
            caps[k].Empty();
        if (caps[k].QueryNoPnts() > 2)
            CrossSectionFan(caps[k], CrossSectionPlane(m_pViewInfo, k));
    }
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);

    // Front faces in front of a cap count up, back faces in front of it count down: a cap
    // pixel inside a closed solid is left at 1.
    glDepthMask(GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_ALWAYS, 1, 255);
    glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    TraverseList(m_pNodeList, 0);
    if (m_bSolidsCut)
    {
        glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
        glCullFace(GL_FRONT);
        TraverseList(m_pNodeList, 0);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glCullFace(GL_BACK);
        glEnable(GL_STENCIL_TEST);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        glStencilFunc(GL_EQUAL, 1, 255);
        nearScope.Restore();

        ZRColor color = m_CappingColor;
        ZRMaterial* material = nullptr;
        if (!s_bPlainCapColor && !m_strCappingMaterial.IsEmpty() && m_pDisplayInterface != nullptr)
            material = m_pDisplayInterface->GetMaterial(m_strCappingMaterial);
        if (s_bPlainCapColor)
            color = ZRColor(1.0f, 1.0f, 1.0f, 1.0f);
        else if (material != nullptr)
            color = material->GetTextureColor(); // the server gives no GL textures yet
        glColor4f(color.r, color.g, color.b, 1.0f);
        for (unsigned k = 0; k < count; ++k)
            if (caps[k].QueryNoPnts() > 2)
            {
                CrossSectionFan(caps[k], CrossSectionPlane(m_pViewInfo, k));
                glMatrixMode(GL_TEXTURE);
                glLoadIdentity();
                glMatrixMode(GL_MODELVIEW);
            }
        if (material != nullptr)
            material->Release();
        glDisable(GL_STENCIL_TEST);
    }
    else
    {
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        nearScope.Restore();
    }
    glPolygonOffset(0.0f, 0.0f);
}

bool ZRCrossSectionEnumerator::GetCapPolygon(unsigned k, ZRPolygon& polygon) const
{
    polygon.Empty();
    if (m_pViewInfo == nullptr)
        return false;
    const unsigned count = m_pViewInfo->GetClipPlaneCount();
    const ZRPoint4D p4 = CrossSectionPlane(m_pViewInfo, k);
    const ZRPlane plane(p4);
    std::vector<ZRLine3D> lines;
    for (unsigned i = 0; i < count; ++i)
    {
        ZRLine3D line;
        if (i != k &&
            GMath::Intersect(plane, ZRPlane(m_pViewInfo->m_vClipPlanes[i]), line, GMath::Tight))
            lines.push_back(line);
    }
    std::vector<ZRPoint3D> points;
    for (size_t a = 0; a < lines.size(); ++a)
        for (size_t b = a + 1; b < lines.size(); ++b)
        {
            ZRPoint3D p;
            if (GMath::Intersect(lines[a], lines[b], p, GMath::Tight))
                points.push_back(p);
        }
    for (unsigned i = 0; i < count; ++i)
    {
        if (i == k)
            continue;
        const ZRPoint4D& other = m_pViewInfo->m_vClipPlanes[i];
        std::erase_if(points, [&](const ZRPoint3D& p)
                      { return CrossSectionSide(other, p) < -GMath::Loose; });
    }
    // Three planes through one corner give it several times: each corner counts once.
    std::vector<ZRPoint3D> corners;
    for (const ZRPoint3D& p : points)
        if (std::none_of(corners.begin(), corners.end(),
                         [&](const ZRPoint3D& c) { return (c - p).Length() <= GMath::Loose; }))
            corners.push_back(p);
    if (corners.size() < 3)
        return false;
    // The corners of a convex region, ordered by their angle round its centre in the plane.
    ZRPoint3D centre(0, 0, 0);
    for (const ZRPoint3D& c : corners)
        centre = centre + c;
    centre = centre * (1.0 / static_cast<double>(corners.size()));
    const ZRPoint3D n = ZRPoint3D(p4.x, p4.y, p4.z).UnitVec();
    const ZRPoint3D u = (corners[0] - centre).UnitVec();
    const ZRPoint3D v = GMath::Cross(n, u);
    std::vector<std::pair<double, ZRPoint3D>> ordered;
    for (const ZRPoint3D& c : corners)
    {
        const ZRPoint3D d = c - centre;
        ordered.emplace_back(std::atan2(d * v, d * u), c);
    }
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& entry : ordered)
        polygon.Add(entry.second);
    if (polygon.Classify(ZRPoint3D(p4.x, p4.y, p4.z), GMath::Tight) != -1)
        polygon.Reverse();
    return true;
}

void ZRCrossSectionEnumerator::TraverseList(ZRNodeList* list, int pass)
{
    if (m_pViewInfo == nullptr || list == nullptr || !list->IsVisible() || list->empty())
        return;
    if (pass == 1)
    {
        DrawSectionLines(list);
        return;
    }
    const unsigned count = m_pViewInfo->GetClipPlaneCount();
    for (ZRBaseNode* node : *list)
    {
        if (node == nullptr || !CheckNodeVisibility(node) || node->IsFlag(16) || node->IsFlag(5) ||
            node->IsFlag(1))
            continue;
        const ZRCube box = node->Extents();
        for (unsigned i = 0; i < count; ++i)
        {
            int side = 0;
            if (!GMath::Intersect(box, ZRPlane(m_pViewInfo->m_vClipPlanes[i]), side, GMath::Tight))
                continue;
            auto* placed = dynamic_cast<ZRTransformNode*>(node);
            if (placed == nullptr || !placed->IsTransparent())
                ForEach(node);
            m_bSolidsCut = true;
            break;
        }
    }
}

void ZRCrossSectionEnumerator::ForEach(ZRBaseNode* node)
{
    node->DrawFace(2, m_pViewInfo, nullptr, this);
}

bool ZRCrossSectionEnumerator::DrawSolidNodeFace(ZRSolidNode* solid, ZRViewInfo* view,
                                                 ZRTransformNode* instance)
{
    solid->DrawFaceList(view, instance);
    return true;
}

void ZRCrossSectionEnumerator::DrawSectionLines(ZRNodeList* list)
{
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glLineWidth(static_cast<GLfloat>(m_dCappingLineWidth * 0.1));
    glColor3d(m_CappingLineColor.r, m_CappingLineColor.g, m_CappingLineColor.b);
    glBegin(GL_LINES);
    const unsigned count = m_pViewInfo->GetClipPlaneCount();
    for (ZRBaseNode* node : *list)
    {
        if (node == nullptr || !CheckNodeVisibility(node))
            continue;
        auto* placed = dynamic_cast<ZRTransformNode*>(node);
        auto* solid =
            placed != nullptr ? dynamic_cast<ZRSolidNode*>(placed->RefGeoNode()) : nullptr;
        if (solid == nullptr)
            continue;
        const ZRModmat& m = placed->Mat();
        const ZRCube box = solid->Extents();
        ZRPoint3D corners[8];
        for (int c = 0; c < 8; ++c)
            m.XFormPnt(ZRPoint3D(c & 1 ? box.max.x : box.min.x, c & 2 ? box.max.y : box.min.y,
                                 c & 4 ? box.max.z : box.min.z),
                       corners[c]);
        for (unsigned i = 0; i < count; ++i)
        {
            const ZRPlane plane(m_pViewInfo->m_vClipPlanes[i]);
            int sum = 0;
            for (const ZRPoint3D& c : corners)
                sum += plane.Classify(c, GMath::Tight);
            if (sum == 8 || sum == -8)
                continue;
            for (unsigned f = 0; f < solid->GetNoFaces(); ++f)
            {
                ZRBaseFace* face = solid->GetFace(f);
                if (face == nullptr)
                    continue;
                for (int j = 0; j < face->GetNoFacets(); ++j)
                {
                    const ZRBaseFacet* facet = face->GetFacet(j);
                    if (facet == nullptr || facet->m_nType != GL_TRIANGLES)
                        continue;
                    ZRPoint4D t[3];
                    for (unsigned v = 0; v < facet->m_nNoVerts; ++v)
                    {
                        const unsigned idx = facet->m_ppVerts[v]->m_nVertIdx;
                        if (idx >= solid->GetNoVerts())
                            break;
                        ZRPoint3D p;
                        m.XFormPnt(*solid->GetVert(idx), p);
                        t[v % 3] = ZRPoint4D(p.x, p.y, p.z, 1.0);
                        if (v % 3 != 2)
                            continue;
                        ZRPoint4D hit[3];
                        bool found[3];
                        double s = 0.0;
                        found[0] = ClippingPlaneIntersection(t[0], t[1], plane, hit[0], s);
                        found[1] = ClippingPlaneIntersection(t[1], t[2], plane, hit[1], s);
                        found[2] = ClippingPlaneIntersection(t[2], t[0], plane, hit[2], s);
                        ZRPoint4D a, b;
                        if (found[0] && found[1])
                            a = hit[0], b = hit[1];
                        else if (found[0] && found[2])
                            a = hit[0], b = hit[2];
                        else if (found[1] && found[2])
                            a = hit[1], b = hit[2];
                        else
                            continue;
                        if (!CustomPlaneClipping(a, b))
                            continue;
                        glVertex3d(a.x, a.y, a.z);
                        glVertex3d(b.x, b.y, b.z);
                    }
                }
            }
        }
    }
    glEnd();
    glDisable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glLineWidth(1.0f);
    glColor3d(1.0, 1.0, 1.0);
}
