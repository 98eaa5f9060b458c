// Solid geometry nodes: faces and classified edges, their display lists and the dynamic
// edges whose visibility depends on the eye point or on other solids.
#pragma once

#include "ZRBaseGeoNode.h"
#include "ZRFastArray.h"

#include "DrawStyle.h"

#include <vector>

namespace lumo
{
struct SegmentBase;
struct HLRSegment;
} // namespace lumo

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
    // Mode 0: each face under the selection name of its address. Mode 1: the recorded face
    // list or every face. Mode 2 and above (unless the renderer's hook draws the node): the
    // styled faces in the placement's colour or material, with its transparency,
    // reflectivity and running fades; a transparent placement draws nothing in render modes
    // 2 and 5, nor without a material.
    void DrawFace(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                  ZREnumerator* renderer) override;
    // Mode 0: each edge under its selection name, drawn when it passes the visibility rule.
    // Mode 1: one line batch of the edges. Mode 2 and above: highlighted, or (unless the
    // renderer's hook draws the node) coloured by class in render mode 0 and else in the
    // line colour (flag 18), the placement's own colour kept visible on the background, or
    // the foreground; the line width with flag 19.
    void DrawEdge(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                  ZREnumerator* renderer) override;
    // The style of the faces in mode 2 and above (after the renderer's hook): false when the
    // placement draws no faces in the view (transparent in render modes 2 and 5, or without a
    // material); else the highlight, background (render modes 2 and 5), material or placement
    // colour mixed with grey by the reflectivity, with the transparency and running fades.
    bool GetFaceStyle(ZRViewInfo* view, ZRTransformNode* instance,
                      zrdisplay::FaceStyle& style) const;
    // The style of the edges in mode 2 and above without highlighting: colours by edge class
    // in render mode 0, else the line colour (flag 18), the placement's own colour kept
    // visible on the background (own colours on) or the foreground, and the line width with
    // flag 19; alpha from the running fades.
    void GetEdgeStyle(ZRViewInfo* view, ZRTransformNode* instance,
                      zrdisplay::EdgeStyle& style) const;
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
    // The faces: the recorded display list; else, with display lists on and none being
    // recorded, a new list recorded while drawing; else every face drawn.
    void DrawFaceList(ZRViewInfo* view, ZRTransformNode* instance);
    // The edges: the recorded display list; else, with display lists on and none being
    // recorded, a new list of the static edges while the profile and edge-on-edge edges are
    // collected as dynamic edges; else every edge without the coincidence mark. Then the
    // dynamic edges when they are drawn at all.
    void DrawEdgeList(ZRViewInfo* view, ZRTransformNode* instance);
    // Colour picking: each edge i without the coincidence mark that passes the visibility
    // rule in the colour of identifier IdBase() + i (red the high byte).
    void DrawEdgeListID(ZRViewInfo* view, ZRTransformNode* instance);
    // Every face in the colour of the placement's identifier.
    void DrawFaceListID(ZRViewInfo* view, ZRTransformNode* instance);
    // Appends a segment for each edge i without the coincidence mark that the view shows,
    // in node coordinates, with identifier IdBase() + i; HLR segments take part in the
    // visibility test, not yet visible, with the placement.
    void ExtractEdgeList(std::vector<lumo::SegmentBase>& segments, ZRViewInfo* view,
                         ZRTransformNode* instance);
    void ExtractEdgeList(std::vector<lumo::HLRSegment>& segments, ZRViewInfo* view,
                         ZRTransformNode* instance);
    // The first of the node's edge identifiers (one per edge, 24 bits, never 0).
    unsigned IdBase() const;
    // Per facet vertex of every face: its position (and for GetVNArrays its normal and a
    // running index); three entries make one triangle.
    void GetVNArrays(std::vector<unsigned>& indices, std::vector<float>& vertices,
                     std::vector<float>& normals) const;
    void GetVArray(std::vector<float>& vertices) const;
    const ZRFastArray<ZRBaseEdge*>& DynamicEdges() const { return m_cDynamicEdges; }

protected:
    // Edges that cannot go into the edge display list (not owned).
    ZRFastArray<ZRBaseEdge*> m_cDynamicEdges;

private:
    void DeleteFacesAndEdges();
};
