// The edge record of a geometry node: two vertex indices, the adjacent faces and the
// attribute bits that decide when the edge is drawn.
#pragma once

#include "ZRDisplayExport.h"
#include "ZRPoint3D.h"

class ZRBaseGeoNode;
class ZRColor;
class ZRTransformNode;
namespace lumo
{
struct SegmentBase;
}
class ZRViewInfo;
struct ZREdgeInfo;

// Attribute bits: 1 invisible, 2 profile (visible only as a silhouette), 4 edge-on-edge (lies
// on an edge of another solid). A hard edge is one without the profile bit.
class ZRDISPLAY_API ZRBaseEdge
{
public:
    static constexpr int Invisible = 1;
    static constexpr int Profile = 2;
    static constexpr int EdgeOnEdge = 4;
    static constexpr unsigned NoFace = 0xFFFFFFFFu;

    ZRBaseEdge() = default;
    // From the record; an edge-on-edge edge sets flag 17 of the node.
    ZRBaseEdge(ZRBaseGeoNode* node, const ZREdgeInfo* info);
    // A copy of other bound to node.
    ZRBaseEdge(ZRBaseGeoNode* node, const ZRBaseEdge& other);
    virtual ~ZRBaseEdge();
    // Null: edges of the base kind are copied through the constructor above.
    virtual ZRBaseEdge* Duplicate() const;

    // Stores the bits; bit 2 sets flag 17 of the node.
    void SetEdgeAttribs(int attribs);
    int EdgeAttribs() const { return m_nAttribs; }

    // The vertex, placed by the instance's matrix when an instance is given.
    ZRPoint3D Vert1(const ZRTransformNode* instance = nullptr) const;
    ZRPoint3D Vert2(const ZRTransformNode* instance = nullptr) const;
    unsigned Vert1Idx() const { return m_nVert1; }
    unsigned Vert2Idx() const { return m_nVert2; }
    unsigned Face1Idx() const { return m_nFace1; }
    unsigned Face2Idx() const { return m_nFace2; }
    unsigned Key() const { return m_nKey; }
    ZRBaseGeoNode* Node() const { return m_pNode; }
    bool BelongsToFace(unsigned face) const { return face == m_nFace1 || face == m_nFace2; }

    bool IsVisibleEdge() const { return !(m_nAttribs & Invisible); }
    bool IsInvisibleEdge() const { return (m_nAttribs & Invisible) != 0; }
    bool IsHardEdge() const { return !(m_nAttribs & Profile); }
    bool IsProfileEdge() const { return (m_nAttribs & Profile) != 0; }
    bool IsEdgeOnEdge() const { return (m_nAttribs & EdgeOnEdge) != 0; }
    void SetInVisibleEdge() { SetEdgeAttribs(m_nAttribs | Invisible); }
    void ClearInVisibleEdge() { SetEdgeAttribs(m_nAttribs & ~Invisible); }
    void SetProfileEdge() { SetEdgeAttribs(m_nAttribs | Profile); }
    void ClearProfileEdge() { SetEdgeAttribs(m_nAttribs & ~Profile); }
    void SetEdgeOnEdge() { SetEdgeAttribs(m_nAttribs | EdgeOnEdge); }
    void ClearEdgeOnEdge() { SetEdgeAttribs(m_nAttribs & ~EdgeOnEdge); }
    bool IsEdgeOnEdgeInVisible() const { return m_bEdgeOnEdgeInvisible; }
    void SetEdgeOnEdgeInVisible(bool on) { m_bEdgeOnEdgeInvisible = on; }

    // True without an instance; otherwise true exactly when the instance shows one adjacent
    // face from the front and the other from the back.
    bool IsEdgeSilhoutte(const ZRViewInfo* view, const ZRTransformNode* instance) const;
    // Whether Draw emits the edge: always without a view or in render mode 0; otherwise not
    // for an invisible edge nor for a profile edge that is no silhouette.
    bool IsDrawn(const ZRViewInfo* view, const ZRTransformNode* instance) const;

    // The colour of the edge's class in render mode 0: invisible, profile, edge-on-edge, else
    // the foreground (ZRColorValues).
    const ZRColor& ClassColor() const;

    // The two vertices, inside the caller's GL_LINES batch.
    void DrawStatic() const;
    // A profile edge when there is no instance or it is a silhouette; any other edge unless
    // it is edge-on-edge invisible.
    void DrawDynamic(const ZRViewInfo* view, const ZRTransformNode* instance) const;
    // Fills the segment's ends with the two vertices (node coordinates) when there is a view
    // and IsDrawn; false (segment untouched) otherwise.
    bool Extract(lumo::SegmentBase& segment, const ZRViewInfo* view,
                 const ZRTransformNode* instance) const;
    // The two vertices when IsDrawn.
    void Draw(const ZRViewInfo* view, const ZRTransformNode* instance) const;

private:
    unsigned m_nKey = 0xFFFFFFFFu;
    int m_nAttribs = 0;
    unsigned m_nVert1 = 0;
    unsigned m_nVert2 = 0;
    bool m_bEdgeOnEdgeInvisible = false;
    unsigned m_nFace1 = NoFace;
    unsigned m_nFace2 = NoFace;
    ZRBaseGeoNode* m_pNode = nullptr;
};
