// ZRProcEdgeSelectEx: the tool that picks one edge of a solid under the cursor.
#pragma once

#include "ZRActionExport.h"
#include "ZRProcInputBase.h"
#include "ZRSelectionEnumerator.h"

// Every press and every release picks the edges at the cursor anew; the last edge reported is
// held. The tool does not end by itself: derived tools decide when it is done.
class ZRACTION_API ZRProcEdgeSelectEx : public ZRProcInputBase, public ZRBaseSelFactory
{
public:
    ZRProcEdgeSelectEx(int count, UINT* ids);
    ~ZRProcEdgeSelectEx() override;

    ZRBaseEdge* SelEdge() const { return m_pEdge; }
    ZRBaseNode* SelNode() const { return m_pNode; }

    bool OnEventLBDown(const ZREventLBDown& e) override;
    bool OnEventLBUp(const ZREventLBUp& e) override;
    // The modal run; false unless an edge is held at its end.
    bool Execute() override;

    ZRBaseNode* CreateObjectNode(ZRBaseNode* node, bool all) override;
    ZRBaseNode* CreatePointNode(ZRBaseNode* node, ZRPoint3D* point, bool all) override;
    // Holds the node and the edge.
    ZRBaseNode* CreateEdgeNode(ZRBaseNode* node, ZRBaseEdge* edge, bool all) override;
    ZRBaseNode* CreateFaceNode(ZRBaseNode* node, ZRBaseFace* face, bool all) override;

protected:
    // Forgets the held edge and picks edges (selection mode 6) at the current position; false
    // without a view information or display interface.
    bool PickEdge();

    ZRBaseNode* m_pNode = nullptr;
    ZRBaseEdge* m_pEdge = nullptr;
};
