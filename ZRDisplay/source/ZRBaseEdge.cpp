// Edge records: attributes, vertices and the visibility rules.
#include "ZRBaseEdge.h"

#include "DisplayHandles.h"
#include "NodeDrawState.h"
#include "SegmentBase.h"
#include "ZRBaseGeoNode.h"
#include "ZRColor.h"
#include "ZRModmat.h"
#include "ZRNodeInfo.h"

ZRBaseEdge::ZRBaseEdge(ZRBaseGeoNode* node, const ZREdgeInfo* info) : m_pNode(node)
{
    if (info)
    {
        m_nKey = info->m_nKey;
        m_nVert1 = info->m_nVert1;
        m_nVert2 = info->m_nVert2;
        m_nFace1 = info->m_nFace1;
        m_nFace2 = info->m_nFace2;
        SetEdgeAttribs(info->m_nAttribs);
    }
}

ZRBaseEdge::ZRBaseEdge(ZRBaseGeoNode* node, const ZRBaseEdge& other)
    : m_nKey(other.m_nKey), m_nAttribs(other.m_nAttribs), m_nVert1(other.m_nVert1),
      m_nVert2(other.m_nVert2), m_bEdgeOnEdgeInvisible(other.m_bEdgeOnEdgeInvisible),
      m_nFace1(other.m_nFace1), m_nFace2(other.m_nFace2), m_pNode(node)
{
}

ZRBaseEdge::~ZRBaseEdge()
{
    // The edge may have been named for selection.
    zrdisplay::DisplayHandles::Release(this);
}

ZRBaseEdge* ZRBaseEdge::Duplicate() const
{
    return nullptr;
}

void ZRBaseEdge::SetEdgeAttribs(int attribs)
{
    m_nAttribs = attribs;
    if (m_pNode == nullptr)
        return;
    if (attribs & EdgeOnEdge)
        m_pNode->SetFlag(17, true);
    // Which edges a node draws follows from the bits.
    m_pNode->MarkChanged();
}

ZRPoint3D ZRBaseEdge::Vert1(const ZRTransformNode* instance) const
{
    ZRPoint3D p = *m_pNode->GetVert(m_nVert1);
    if (const ZRModmat* m = zrdisplay::NodeDrawState::Matrix(instance))
        p.XForm(*m);
    return p;
}

ZRPoint3D ZRBaseEdge::Vert2(const ZRTransformNode* instance) const
{
    ZRPoint3D p = *m_pNode->GetVert(m_nVert2);
    if (const ZRModmat* m = zrdisplay::NodeDrawState::Matrix(instance))
        p.XForm(*m);
    return p;
}

bool ZRBaseEdge::IsEdgeSilhoutte(const ZRViewInfo* view, const ZRTransformNode* instance) const
{
    if (!instance)
        return true;
    using zrdisplay::NodeDrawState;
    return NodeDrawState::IsBackFacing(instance, view, m_pNode, m_nFace2) !=
           NodeDrawState::IsBackFacing(instance, view, m_pNode, m_nFace1);
}

bool ZRBaseEdge::IsDrawn(const ZRViewInfo* view, const ZRTransformNode* instance) const
{
    if (!view || zrdisplay::NodeDrawState::RenderMode(view) == 0)
        return true;
    if (IsInvisibleEdge())
        return false;
    return !IsProfileEdge() || IsEdgeSilhoutte(view, instance);
}

const ZRColor& ZRBaseEdge::ClassColor() const
{
    return IsInvisibleEdge() ? ZRColorValues::m_EdgeInvisible
           : IsProfileEdge() ? ZRColorValues::m_EdgeProfile
           : IsEdgeOnEdge()  ? ZRColorValues::m_EdgeOnEdge
                             : ZRColorValues::m_Foreground;
}

bool ZRBaseEdge::Extract(lumo::SegmentBase& segment, const ZRViewInfo* view,
                         const ZRTransformNode* instance) const
{
    if (!view || !IsDrawn(view, instance))
        return false;
    segment.m_Start = *m_pNode->GetVert(m_nVert1);
    segment.m_End = *m_pNode->GetVert(m_nVert2);
    return true;
}
