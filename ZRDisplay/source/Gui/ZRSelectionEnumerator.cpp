// The selectors: GL selection-mode picking of objects, faces, edges and points.
#include "ZRSelectionEnumerator.h"

#include "DisplayHandles.h"
#include "GMath.h"
#include "ZRBaseEdge.h"
#include "ZRBaseFace.h"
#include "ZRBaseGeoNode.h"
#include "ZRBaseNode.h"
#include "ZRCube.h"
#include "ZRDisplayInterface.h"
#include "ZRLine3D.h"
#include "ZRNodeList.h"
#include "ZRTransformNode.h"
#include "ZRViewInfo.h"

#include <epoxy/gl.h>

#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using zrdisplay::DisplayHandles;

namespace
{

ZRBaseNode* SelectionNode(unsigned name)
{
    return static_cast<ZRBaseNode*>(DisplayHandles::Resolve(name));
}

// The depth key of an edge record: the midpoint of the edge's two vertices, placed by the
// top-level node when it is a transform node.
unsigned SelectionEdgeDepthKey(ZRSelectionEnumerator& selector, unsigned position)
{
    ZRBaseNode* node = SelectionNode(selector.BufferWord(position + 2));
    auto* edge =
        static_cast<ZRBaseEdge*>(DisplayHandles::Resolve(selector.BufferWord(position + 3)));
    if (edge == nullptr || edge->Node() == nullptr)
        return selector.BufferWord(position);
    const ZRBaseGeoNode* geo = edge->Node();
    if (edge->Vert1Idx() >= geo->GetNoVerts() || edge->Vert2Idx() >= geo->GetNoVerts())
        return selector.BufferWord(position);
    ZRPoint3D a = *geo->GetVert(edge->Vert1Idx());
    ZRPoint3D b = *geo->GetVert(edge->Vert2Idx());
    if (auto* placed = dynamic_cast<ZRTransformNode*>(node))
    {
        a = placed->XForm(a);
        b = placed->XForm(b);
    }
    return selector.PointDepthKey(ZRLine3D(a, b).Mean());
}

} // namespace

ZRSelectionEnumerator::ZRSelectionEnumerator(ZRDisplayInterface* di)
    : ZREnumerator(di), m_nPickWidth(2 * ZRDisplayInterface::m_nDefAperture),
      m_nPickHeight(2 * ZRDisplayInterface::m_nDefAperture)
{
}

unsigned ZRSelectionEnumerator::BufferWord(unsigned position) const
{
    const unsigned* buffer =
        m_pDisplayInterface != nullptr ? m_pDisplayInterface->GetSelectionBuffer() : nullptr;
    return buffer != nullptr && position < ZRDisplayInterface::kSelectionBufferSize
               ? buffer[position]
               : 0u;
}

unsigned ZRSelectionEnumerator::PointDepthKey(const ZRPoint3D& world)
{
    ZRPoint3D v;
    m_pViewInfo->GetMatWorld2View().XFormPnt(world, v);
    // The truncated z in the order of signed numbers turned into unsigned order (sign bit
    // flipped), then complemented: the largest z gets the smallest key.
    const double lo = std::numeric_limits<int>::min();
    const double hi = std::numeric_limits<int>::max();
    const int z = static_cast<int>(std::clamp(v.z, lo, hi));
    return ~(static_cast<unsigned>(z) ^ 0x80000000u);
}

int ZRSelectionEnumerator::PickPoint(ZRNodeList* list, ZRViewInfo* view, const ZRPoint2D& screen,
                                     const ZRPoint2D& viewPoint, ZRBaseSelFactory* factory,
                                     bool all)
{
    // A pick from inside a pick (a factory that picks again) must not disturb the running one.
    if (m_bEnumerating)
        return 0;
    m_pViewInfo = view;
    m_pFactory = factory;
    m_nPickWidth = m_nPickHeight = 2 * ZRDisplayInterface::m_nDefAperture;
    m_nHitCount = 0;
    m_bAllHits = all;
    m_cPickCenter = screen;
    m_cPickRect = ZRRect(viewPoint, viewPoint);
    return Pick(list);
}

int ZRSelectionEnumerator::PickRect(ZRNodeList* list, ZRViewInfo* view, const ZRRect& screen,
                                    const ZRRect& viewRect, ZRBaseSelFactory* factory, bool all)
{
    if (m_bEnumerating)
        return 0;
    m_pViewInfo = view;
    m_pFactory = factory;
    const int aperture = 2 * ZRDisplayInterface::m_nDefAperture;
    m_nPickWidth = static_cast<int>(std::fabs(screen.max.x - screen.min.x));
    m_nPickHeight = static_cast<int>(std::fabs(screen.max.y - screen.min.y));
    if (m_nPickWidth == 0)
        m_nPickWidth = aperture;
    if (m_nPickHeight == 0)
        m_nPickHeight = aperture;
    m_nHitCount = 0;
    m_bAllHits = all;
    ZRRect ordered = screen;
    ordered.Order();
    m_cPickCenter = ordered.Center();
    m_cPickRect = viewRect;
    return Pick(list);
}

int ZRSelectionEnumerator::Pick(ZRNodeList* list)
{
    // Without the interface's selection buffer GL could not record a hit.
    if (list == nullptr || m_bEnumerating || m_pViewInfo == nullptr ||
        m_pDisplayInterface == nullptr || m_pDisplayInterface->GetSelectionBuffer() == nullptr)
        return m_nHitCount;
    m_bEnumerating = true;
    m_pNodeList = list;
    m_eDrawMode = 4;
    Enumerate();
    m_pNodeList = nullptr;
    m_eDrawMode = 3;
    m_bEnumerating = false;
    return m_nHitCount;
}

void ZRSelectionEnumerator::InitEnumeration(ZR_GLDRAW_MODE)
{
    if (m_pViewInfo == nullptr)
        return;
    glSelectBuffer(static_cast<GLsizei>(ZRDisplayInterface::kSelectionBufferSize),
                   m_pDisplayInterface->GetSelectionBuffer());
    glRenderMode(GL_SELECT);
    glInitNames();
    glEnable(GL_CULL_FACE);
    const ZRRect& sa = m_pViewInfo->GetScreenArea();
    glViewport(static_cast<GLint>(sa.min.x), static_cast<GLint>(sa.min.y),
               static_cast<GLsizei>(std::fabs(sa.max.x - sa.min.x)),
               static_cast<GLsizei>(std::fabs(sa.max.y - sa.min.y)));
    m_pViewInfo->InitGLProjectionMatrix(0.0);
    GLint viewport[4];
    double projection[16];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPickMatrix(m_cPickCenter.x, viewport[3] - m_cPickCenter.y, m_nPickWidth, m_nPickHeight,
                  viewport);
    glMultMatrixd(projection);
    m_pViewInfo->InitGLViewMatrix();

    m_cPickRect.Order();
    const ZRRect& va = m_pViewInfo->GetViewArea();
    const double pixels = std::fabs(sa.max.x - sa.min.x);
    const double perPixel = pixels > 0.0 ? std::fabs(va.max.x - va.min.x) / pixels : 0.0;
    m_cPickRect.Inflate(perPixel * ZRDisplayInterface::m_nDefAperture);
}

void ZRSelectionEnumerator::TraverseList(ZRNodeList* list, int)
{
    if (list == nullptr || !list->IsVisible() || list->empty() || m_pViewInfo == nullptr)
        return;
    const bool persp = m_pViewInfo->IsPersp();
    const ZRModmat& toView = m_pViewInfo->GetMatWorld2View();
    for (ZRBaseNode* node : *list)
    {
        if (node == nullptr || !CheckNodeVisibility(node))
            continue;
        bool candidate = persp || node->IsFlag(3);
        if (!candidate)
        {
            ZRRect box;
            box.Update(node->Extents(), toView);
            candidate = m_cPickRect.Qcontain(box, true, GMath::Tight) >= 0;
        }
        if (!candidate)
            continue;
        if (node->IsFlag(5))
        {
            s_cNoClipNodes.push_back(node);
            continue;
        }
        glPushName(DisplayHandles::Acquire(node));
        ForEach(node);
        glPopName();
    }
    if (s_cNoClipNodes.empty())
        return;
    const bool clipPlanesOn = m_pViewInfo->IsClipPlanesEnabled();
    m_pViewInfo->DisableClipPlanes();
    for (ZRBaseNode* node : s_cNoClipNodes)
    {
        glPushName(DisplayHandles::Acquire(node));
        ForEach(node);
        glPopName();
    }
    if (clipPlanesOn)
        m_pViewInfo->EnableClipPlanes();
    s_cNoClipNodes.clear();
}

void ZRSelectionEnumerator::CloseEnumeration(ZR_GLDRAW_MODE)
{
    const GLint records = glRenderMode(GL_RENDER);
    if (records <= 0)
        return; // no hit, or more hits than the buffer holds
    struct Record
    {
        unsigned position;
        int names;
        unsigned key;
        unsigned minDepth;
    };
    std::vector<Record> hits;
    hits.reserve(static_cast<size_t>(records));
    const unsigned size = ZRDisplayInterface::kSelectionBufferSize;
    unsigned p = 0;
    for (GLint i = 0; i < records && p + 3 <= size; ++i)
    {
        const unsigned names = BufferWord(p);
        if (names > size - p - 3)
            break;
        Record r{p, static_cast<int>(names), 0u, BufferWord(p + 1)};
        hits.push_back(r);
        p += 3 + names;
    }
    std::vector<Record> report;
    if (!m_bAllHits)
    {
        unsigned nearest = std::numeric_limits<unsigned>::max();
        for (Record& r : hits)
        {
            r.key = r.names < 2 ? r.minDepth : HitDepth(r.position + 1);
            nearest = std::min(nearest, r.key);
        }
        for (const Record& r : hits)
            if (r.key == nearest)
                report.push_back(r);
    }
    else
    {
        report = hits;
        std::stable_sort(report.begin(), report.end(),
                         [](const Record& a, const Record& b) { return a.minDepth < b.minDepth; });
    }
    for (const Record& r : report)
        if (ReportHit(r.names, r.position + 3))
            ++m_nHitCount;
}

unsigned ZRSelectionEnumerator::HitDepth(unsigned position)
{
    return BufferWord(position);
}

// --- The kinds

void ZRObjectSelectionEnumerator::ForEach(ZRBaseNode* node)
{
    if (node->IsFlag(16))
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    const unsigned mode = m_bAllHits ? 1u : 0u;
    if (m_nObjectKind == 1 || m_nObjectKind == 2)
        node->DrawFace(mode, m_pViewInfo, nullptr, nullptr);
    if (m_nObjectKind == 0 || m_nObjectKind == 2)
        node->DrawEdge(mode, m_pViewInfo, nullptr, nullptr);
}

bool ZRObjectSelectionEnumerator::ReportHit(int names, unsigned first)
{
    ZRBaseNode* node = names >= 1 ? SelectionNode(BufferWord(first)) : nullptr;
    return node != nullptr && m_pFactory != nullptr &&
           m_pFactory->CreateObjectNode(node, m_bAllHits) != nullptr;
}

unsigned ZRObjectSelectionEnumerator::HitDepth(unsigned position)
{
    return m_nObjectKind == 0 ? SelectionEdgeDepthKey(*this, position)
                              : ZRSelectionEnumerator::HitDepth(position);
}

void ZRFaceSelectionEnumerator::ForEach(ZRBaseNode* node)
{
    node->DrawFace(0, m_pViewInfo, nullptr, nullptr);
}

bool ZRFaceSelectionEnumerator::ReportHit(int names, unsigned first)
{
    if (names != 2 || m_pFactory == nullptr)
        return false;
    ZRBaseNode* node = SelectionNode(BufferWord(first));
    auto* face = static_cast<ZRBaseFace*>(DisplayHandles::Resolve(BufferWord(first + 1)));
    return node != nullptr && face != nullptr &&
           m_pFactory->CreateFaceNode(node, face, m_bAllHits) != nullptr;
}

void ZREdgeSelectionEnumerator::ForEach(ZRBaseNode* node)
{
    node->DrawEdge(0, m_pViewInfo, nullptr, nullptr);
}

bool ZREdgeSelectionEnumerator::ReportHit(int names, unsigned first)
{
    if (names != 2 || m_pFactory == nullptr)
        return false;
    ZRBaseNode* node = SelectionNode(BufferWord(first));
    auto* edge = static_cast<ZRBaseEdge*>(DisplayHandles::Resolve(BufferWord(first + 1)));
    return node != nullptr && edge != nullptr &&
           m_pFactory->CreateEdgeNode(node, edge, m_bAllHits) != nullptr;
}

unsigned ZREdgeSelectionEnumerator::HitDepth(unsigned position)
{
    return SelectionEdgeDepthKey(*this, position);
}

void ZRPointSelectionEnumerator::ForEach(ZRBaseNode* node)
{
    node->DrawPoint(0, m_pViewInfo, nullptr, nullptr);
}

bool ZRPointSelectionEnumerator::ReportHit(int names, unsigned first)
{
    if (names != 2 || m_pFactory == nullptr)
        return false;
    ZRBaseNode* node = SelectionNode(BufferWord(first));
    auto* point = static_cast<ZRPoint3D*>(DisplayHandles::Resolve(BufferWord(first + 1)));
    return node != nullptr && point != nullptr &&
           m_pFactory->CreatePointNode(node, point, m_bAllHits) != nullptr;
}

unsigned ZRPointSelectionEnumerator::HitDepth(unsigned position)
{
    auto* point = static_cast<ZRPoint3D*>(DisplayHandles::Resolve(BufferWord(position + 3)));
    if (point == nullptr)
        return BufferWord(position);
    ZRPoint3D world = *point;
    // The vertex lies in its geometry node's frame: the placement brings it into the world.
    if (auto* placed = dynamic_cast<ZRTransformNode*>(SelectionNode(BufferWord(position + 2))))
        world = placed->XForm(world);
    return PointDepthKey(world);
}
