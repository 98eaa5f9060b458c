// Solid geometry nodes: faces and classified edges, their display lists and the dynamic
// edges whose visibility depends on the eye point or on other solids.
#pragma once

#include "ZRBaseGeoNode.h"
#include "ZRFastArray.h"

class ZRDISPLAY_API ZRSolidNode : public ZRBaseGeoNode
{
public:
    ZRSolidNode();
    // Only the key is taken from the record.
    explicit ZRSolidNode(const ZRNodeInfo* info);
    // The geometry of the source with copies of its faces and edges bound to this node; no
    // dynamic edges and no display lists.
    explicit ZRSolidNode(const ZRSolidNode* source);
    // Faces and edges belong to one node: solids are copied through the constructor above.
    ZRSolidNode(const ZRSolidNode&) = delete;
    ZRSolidNode& operator=(const ZRSolidNode&) = delete;
    // Deletes the faces and the edges.
    ~ZRSolidNode() override;

    // Queues the face and edge display lists for deletion (ZRGLAddListToGarbageCollector)
    // and marks them invalid.
    void DeleteGLCallList() override;
    // Mode 0: each face under the selection name of its address; otherwise the face list.
    void DrawFace(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                  ZREnumerator* renderer) override;
    // Mode 0: each edge that passes the visibility rule under its selection name; otherwise
    // one line batch of the edges and the dynamic edges.
    void DrawEdge(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                  ZREnumerator* renderer) override;
    // Mode 0 only: the first then the second vertex of every edge under their names.
    void DrawPoint(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                   ZREnumerator* renderer) override;
    // Moves the buffered normals and texture coordinates into the node, then the vertices.
    void EndNode() override;
    // Both empty the builder's pending faces or edges.
    void BeginEdgeList() override;
    void BeginFaceList() override;
    // The edges collected since BeginEdgeList become the node's; the edge buffer is freed.
    void EndEdgeList() override;
    // The faces collected since BeginFaceList become the node's.
    void EndFaceList() override;
    bool GetFaceNormal(unsigned face, ZRPoint3D& normal) const override;
    // The face's origin (true even when it is the zero point).
    bool GetFaceOrigin(unsigned face, ZRPoint3D& origin) const override;

    // Marks (on) or clears every edge-on-edge edge of this node, placed by own, that meets an
    // edge-on-edge edge of other, placed by otherPlacement, end to end in either direction
    // within GMath::Loose; the mark is set on both edges.
    virtual void UpdateEdgeOnEdge(ZRTransformNode* own, ZRSolidNode* other,
                                  ZRTransformNode* otherPlacement, bool on);
    virtual ZRBaseFace** GetFaceArray(unsigned& count) const;
    virtual ZRBaseEdge** GetEdgeArray(unsigned& count) const;

    // One GL_LINES batch over the dynamic edges: a profile edge where it is a silhouette of
    // the instance (always without one), any other unless it is edge-on-edge invisible.
    void RenderDynamicEdges(ZRViewInfo* view, ZRTransformNode* instance);
    // The faces: the recorded display list, else every face drawn.
    void DrawFaceList(ZRViewInfo* view, ZRTransformNode* instance);
    // The edges in one line batch: the recorded display list, else every edge without the
    // coincidence mark; then the dynamic edges.
    void DrawEdgeList(ZRViewInfo* view, ZRTransformNode* instance);
    const ZRFastArray<ZRBaseEdge*>& DynamicEdges() const { return m_cDynamicEdges; }

protected:
    // Edges that cannot go into the edge display list (not owned).
    ZRFastArray<ZRBaseEdge*> m_cDynamicEdges;

private:
    void DeleteFacesAndEdges();
};
