// ZRProc2EdgeSelectEx: the holder of two picked edges on the single-edge tool.
#pragma once

#include "ZRProcEdgeSelectEx.h"

class ZRDrawBase;

// A press picks like the single-edge tool (into its one held pair); the release confirms the
// tool. The two pairs and the two overlay slots are the derived tool's to fill: nothing here
// writes them. Overlays left in the slots are removed and deleted with the tool.
class ZRACTION_API ZRProc2EdgeSelectEx : public ZRProcEdgeSelectEx
{
public:
    ZRProc2EdgeSelectEx(int count, UINT* ids);
    ~ZRProc2EdgeSelectEx() override;

    // Index 0 or 1; null for any other index. Without an index: the single-edge tool's pair.
    using ZRProcEdgeSelectEx::SelEdge;
    using ZRProcEdgeSelectEx::SelNode;
    ZRBaseEdge* SelEdge(int index) const;
    ZRBaseNode* SelNode(int index) const;

    bool OnEventLBDown(const ZREventLBDown& e) override;
    bool OnEventLBUp(const ZREventLBUp& e) override;
    // The single-edge tool's run: false unless its pair holds an edge.
    bool Execute() override;

protected:
    ZRBaseNode* m_pNodes[2] = {nullptr, nullptr};
    ZRBaseEdge* m_pEdges[2] = {nullptr, nullptr};
    ZRDrawBase* m_pDraws[2] = {nullptr, nullptr};
};
