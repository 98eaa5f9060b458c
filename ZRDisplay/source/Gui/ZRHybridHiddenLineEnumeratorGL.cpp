// The hybrid hidden-line renderer's edge hooks: the node's own drawing, identification colours,
// or the edges handed over as segments.
#include "ZRHybridHiddenLineEnumerator.h"

#include "ZRLooseLineNode.h"
#include "ZRSolidNode.h"

#include <epoxy/gl.h>

bool ZRHybridHiddenLineEnumerator::DrawSolidNodeEdge(ZRSolidNode* solid, ZRViewInfo* view,
                                                     ZRTransformNode* placement)
{
    if (solid == nullptr)
        return true;
    switch (m_nEdgePass)
    {
    case EdgesExtract:
        m_WorkSegments.clear();
        solid->ExtractEdgeList(m_WorkSegments, view, placement);
        AddExtractedSegments(placement);
        break;
    case EdgesIds:
        glLineWidth(1.0f);
        solid->DrawEdgeListID(view, placement);
        glLineWidth(1.0f);
        break;
    default:
        // Without this renderer as hook the node draws its edges its own way.
        solid->DrawEdge(2, view, placement, nullptr);
        break;
    }
    return true;
}

bool ZRHybridHiddenLineEnumerator::DrawLooseLineNodeEdge(ZRLooseLineNode* lines, ZRViewInfo* view,
                                                         ZRTransformNode* placement)
{
    if (lines == nullptr)
        return true;
    switch (m_nEdgePass)
    {
    case EdgesExtract:
        m_WorkSegments.clear();
        lines->ExtractEdgeList(m_WorkSegments, view, placement);
        AddExtractedSegments(placement);
        break;
    case EdgesIds:
        glLineWidth(1.0f);
        lines->DrawEdgeListID(view, placement);
        glLineWidth(1.0f);
        break;
    default:
        lines->DrawEdge(2, view, placement, nullptr);
        break;
    }
    return true;
}
