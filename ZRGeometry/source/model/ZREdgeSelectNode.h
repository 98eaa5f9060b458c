// ZREdgeSelectNode, the selection of edges of an object's solid: the display edges picked,
// with the attribute and rounding operations on their solid edges.
#pragma once

#include "ZRSelectNode.h"

#include <vector>

class ZRBaseEdge;
enum ZREdgeFlags : int;

class ZRGEOMETRY_API ZREdgeSelectNode : public ZRSelectNode
{
public:
    ZREdgeSelectNode() = default;
    // The edge is listed unless it is null.
    ZREdgeSelectNode(ZRObject* object, ZRBaseEdge* edge);
    ZREdgeSelectNode(const ZREdgeSelectNode& other) = default;
    ZREdgeSelectNode& operator=(const ZREdgeSelectNode& other) = default;

    // Appends (duplicates allowed).
    void Insert(ZRBaseEdge* edge);
    // Removes the first occurrence.
    void Erase(ZRBaseEdge* edge);
    bool Find(ZRBaseEdge* edge) const;
    // Each edge of this node is appended to other's list when missing there, and with toggle
    // taken out of it when present; this node's list does not change.
    void InsertEdges(ZREdgeSelectNode* other, bool toggle);
    const std::vector<ZRBaseEdge*>& Edges() const { return m_edges; }

    // The single attribute bit all listed edges share: -1 none, -2 mixed or combined.
    ZREdgeFlags AttribFlag() const;
    // Gives the listed edges the attribute (edit 44, recorded); nothing when refused.
    void SetAttribFlag(ZREdgeFlags flag);
    // Bevels or rounds the listed edges (edit 45, recorded); false when refused.
    bool ChamferEdges(double distance1, double distance2, bool wholeFace);
    bool FilletEdges(double value1, double value2, int int1, int int2);

    // The listed edges, drawn thick in the selection colour.
    void DrawEdge(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                  ZREnumerator* renderer) override;
    void DrawFace(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                  ZREnumerator* renderer) override;
    int Count() const override;

private:
    // PreEdit, PreNotifyParent and PreNotifyChild of the object with the edit; false at the
    // first refusal.
    bool AnnounceEdit(int operation);
    std::vector<unsigned> Keys() const;

    std::vector<ZRBaseEdge*> m_edges;
};
