// Hidden-line extraction of edge arrays.
#include "EdgeExtraction.h"

#include "HLRSegment.h"
#include "ZRBaseEdge.h"

namespace zrdisplay
{

void EdgeExtraction::Extract(ZRBaseEdge* const* edges, unsigned count, unsigned base,
                             std::vector<lumo::SegmentBase>& segments, const ZRViewInfo* view,
                             const ZRTransformNode* instance)
{
    for (unsigned i = 0; i < count; ++i)
    {
        if (edges[i]->IsEdgeOnEdgeInVisible())
            continue;
        lumo::SegmentBase segment;
        if (!edges[i]->Extract(segment, view, instance))
            continue;
        segment.m_nId = (base + i) & 0xFFFFFFu;
        segments.push_back(segment);
    }
}

void EdgeExtraction::Extract(ZRBaseEdge* const* edges, unsigned count, unsigned base,
                             std::vector<lumo::HLRSegment>& segments, const ZRViewInfo* view,
                             ZRTransformNode* instance)
{
    for (unsigned i = 0; i < count; ++i)
    {
        if (edges[i]->IsEdgeOnEdgeInVisible())
            continue;
        lumo::HLRSegment segment;
        if (!edges[i]->Extract(segment, view, instance))
            continue;
        segment.m_nId = (base + i) & 0xFFFFFFu;
        segment.m_nFlags = lumo::HLRSegment::Active;
        segment.m_pNode = instance;
        segments.push_back(segment);
    }
}

} // namespace zrdisplay
