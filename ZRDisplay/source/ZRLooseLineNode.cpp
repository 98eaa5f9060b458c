// Loose-line nodes: their lines, colour and stipple.
#include "ZRLooseLineNode.h"

#include "DisplayHandles.h"
#include "EdgeExtraction.h"
#include "GeoBuildBuffers.h"
#include "NodeDrawState.h"
#include "ZRBaseEdge.h"
#include "ZRDisplayInterface.h"
#include "ZRGLGarbageCollector.h"
#include "ZRNodeInfo.h"
#include "ZRTransformNode.h"

#include <algorithm>

ZRLooseLineNode::ZRLooseLineNode() : m_cColor(ZRCOLOR_BLACK) {}

ZRLooseLineNode::ZRLooseLineNode(const ZRNodeInfo* info)
    : ZRBaseGeoNode(info), m_cColor(ZRCOLOR_BLACK)
{
    if (info != nullptr)
    {
        m_nStippleFactor = info->m_nStippleFactor;
        m_nStipplePattern = info->m_nStipplePattern;
        m_fLineWidth = info->m_fLineWidth;
        m_cColor = info->m_cColor;
    }
}

ZRLooseLineNode::ZRLooseLineNode(const ZRLooseLineNode& other)
    : ZRBaseGeoNode(other), m_nStippleFactor(other.m_nStippleFactor),
      m_nStipplePattern(other.m_nStipplePattern), m_cColor(other.m_cColor)
{
    CopyLinesFrom(other);
}

ZRLooseLineNode& ZRLooseLineNode::operator=(const ZRLooseLineNode& other)
{
    if (this == &other)
        return *this;
    DeleteLines();
    DeleteGLCallList();
    ZRBaseGeoNode::operator=(other);
    m_nStippleFactor = other.m_nStippleFactor;
    m_nStipplePattern = other.m_nStipplePattern;
    m_cColor = other.m_cColor;
    CopyLinesFrom(other);
    return *this;
}

ZRLooseLineNode::~ZRLooseLineNode()
{
    DeleteLines();
    // The node's line identifiers may have been handed out for colour picking.
    zrdisplay::DisplayHandles::Release(this);
}

void ZRLooseLineNode::CopyLinesFrom(const ZRLooseLineNode& other)
{
    // Lines belong to one node: shared line arrays would be deleted twice.
    m_ppEdges = nullptr;
    m_nNoEdges = 0;
    if (other.m_nNoEdges == 0)
        return;
    m_ppEdges = new ZRBaseEdge*[other.m_nNoEdges];
    for (unsigned i = 0; i < other.m_nNoEdges; ++i)
        m_ppEdges[i] = new ZRBaseEdge(this, *other.m_ppEdges[i]);
    m_nNoEdges = other.m_nNoEdges;
}

void ZRLooseLineNode::DeleteLines()
{
    for (unsigned i = 0; i < m_nNoEdges; ++i)
        delete m_ppEdges[i];
    delete[] m_ppEdges;
    m_ppEdges = nullptr;
    m_nNoEdges = 0;
}

void ZRLooseLineNode::DeleteGLCallList()
{
    if (m_nEdgeList)
        ZRGLAddListToGarbageCollector(m_nEdgeList);
    m_nEdgeList = 0;
    m_bEdgeListValid = false;
    // Lists are dropped when the lines change: what was drawn from them is stale too.
    MarkChanged();
}

void ZRLooseLineNode::DrawFace(unsigned, ZRViewInfo*, ZRTransformNode*, ZREnumerator*) {}

void ZRLooseLineNode::GetEdgeStyle(ZRViewInfo* view, ZRTransformNode* instance,
                                   zrdisplay::EdgeStyle& style) const
{
    using zrdisplay::NodeDrawState;
    style = zrdisplay::EdgeStyle();
    if (m_nStippleFactor != 0 && m_nStipplePattern != 0)
    {
        style.stippleFactor = m_nStippleFactor;
        style.stipplePattern = m_nStipplePattern;
    }
    if (m_fLineWidth != 1.0f)
        style.width = m_fLineWidth;
    style.color = ZRColorValues::m_Foreground;
    if (ZRDisplayInterface::m_bHiLight)
        style.color = ZRColorValues::m_ObjectSelected;
    else if (ZRDisplayInterface::m_bUseSelfColor)
        style.color = NodeDrawState::Contrasting(m_cColor);
    else if (IsFlag(18))
        style.color = m_cLineColor;
    if (NodeDrawState::AutoHideFadeRuns(view, instance) ||
        NodeDrawState::HideUnhideFadeRuns(instance))
    {
        style.blend = true;
        double a1 = 1.0, a2 = 1.0, opacity = 1.0;
        instance->GetTransparencyAlpha(a1, opacity);
        instance->GetAlphaHideUnhide(a2, opacity);
        style.alpha = std::min(a1, a2);
    }
}

void ZRLooseLineNode::BeginEdgeList()
{
    zrdisplay::GeoBuildBuffers::Get().edges.Empty();
}

void ZRLooseLineNode::EndEdgeList()
{
    auto& buffer = zrdisplay::GeoBuildBuffers::Get().edges;
    DeleteLines();
    m_ppEdges = buffer.CopyExact();
    m_nNoEdges = buffer.Count();
    buffer.Free();
    MarkChanged();
}

bool ZRLooseLineNode::GetFaceNormal(unsigned, ZRPoint3D&) const
{
    return false;
}

bool ZRLooseLineNode::GetFaceOrigin(unsigned, ZRPoint3D&) const
{
    return false;
}

ZRBaseFace** ZRLooseLineNode::GetFaceArray(unsigned& count) const
{
    count = 0;
    return nullptr;
}

ZRBaseEdge** ZRLooseLineNode::GetEdgeArray(unsigned& count) const
{
    count = m_nNoEdges;
    return m_ppEdges;
}

void ZRLooseLineNode::SetLineStyleStipple(int factor, unsigned short pattern)
{
    m_nStippleFactor = factor;
    m_nStipplePattern = pattern;
}

unsigned ZRLooseLineNode::IdBase() const
{
    return zrdisplay::DisplayHandles::AcquireIdBlock(this, m_nNoEdges ? m_nNoEdges : 1);
}

void ZRLooseLineNode::ExtractEdgeList(std::vector<lumo::SegmentBase>& segments, ZRViewInfo* view,
                                      ZRTransformNode* instance)
{
    zrdisplay::EdgeExtraction::Extract(m_ppEdges, m_nNoEdges, IdBase(), segments, view, instance);
}

void ZRLooseLineNode::ExtractEdgeList(std::vector<lumo::HLRSegment>& segments, ZRViewInfo* view,
                                      ZRTransformNode* instance)
{
    zrdisplay::EdgeExtraction::Extract(m_ppEdges, m_nNoEdges, IdBase(), segments, view, instance);
}
