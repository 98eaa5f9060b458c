// Geometry nodes: a vertex array with normals and texture coordinates, edges and faces, the
// building protocol over the process-wide build buffers, and distances to planes.
#pragma once

#include "ZRBaseReferencedNode.h"
#include "ZRColor.h"
#include "ZRCube.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "ZRPoint3Df.h"

class ZRBaseEdge;
class ZRBaseFace;
class ZRModmat;
struct ZRNodeInfo;

// Building runs BeginNode, AddVert for every vertex, EndVertList, for solids the face list
// (AddFace) and EndFaceList, the edge list (AddEdge) and EndEdgeList, then EndNode. No other
// geometry node may be built in between: the buffers are shared by the whole process.
// The node's arrays are valid after EndNode (faces after EndFaceList, edges after
// EndEdgeList).
class ZRDISPLAY_API ZRBaseGeoNode : public ZRBaseReferencedNode
{
public:
    // Key 0xFFFFFFFF.
    ZRBaseGeoNode();
    // Key from the record.
    explicit ZRBaseGeoNode(const ZRNodeInfo* info);
    // Copy of the source's geometry: key, view filter, line colour and width, extents and
    // fresh copies of the vertex, normal and texture-coordinate arrays; flags and count 0; no
    // faces, edges or display lists.
    explicit ZRBaseGeoNode(const ZRBaseGeoNode* source);
    // Flags, view filter and count as well, with fresh copies of the arrays (never shared, so
    // either node may be destroyed first); faces, edges and display lists are not copied.
    ZRBaseGeoNode(const ZRBaseGeoNode& other);
    ZRBaseGeoNode& operator=(const ZRBaseGeoNode& other);
    ~ZRBaseGeoNode() override;

    unsigned Key() const override { return m_nKey; }
    unsigned SetKey(unsigned key) override;
    ZRCube Extents() const override { return m_cExtents; }
    void DrawFace(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                  ZREnumerator* renderer) override;
    void DrawEdge(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                  ZREnumerator* renderer) override;
    // Modes 0 and 1: every vertex as one point under the selection name of its address
    // (zrdisplay::DisplayHandles).
    void DrawPoint(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                   ZREnumerator* renderer) override;
    void SetLineColor(const ZRColor& color) override { m_cLineColor = color; }
    void SetLineWidth(float width) override { m_fLineWidth = width; }
    // Vertices within 1e-11 of the plane are ignored; 0 when none is left or both sides
    // occur.
    int Contain(const ZRPlane& plane) const override;
    // 0 with flag 3 or without vertices (point unchanged then).
    double GetMaxDist(const ZRPlane& plane, ZRPoint3D& point, bool absolute) const override;
    // 1.7976931348623157e308 with flag 3 or without vertices (point unchanged then).
    double GetMinDist(const ZRPlane& plane, ZRPoint3D& point, bool absolute) const override;
    unsigned GetNoFaces() const override { return m_nNoFaces; }

    virtual void SetExtents(const ZRCube& extents);
    virtual void ResetExtents();
    // Empties the vertex buffer and resets the extents.
    virtual void BeginNode();
    // Moves the buffered vertices into the node and empties the buffer.
    virtual void EndNode();
    virtual void BeginVertList();
    // Grows the extents by every buffered vertex.
    virtual void EndVertList();
    virtual void BeginEdgeList() = 0;
    virtual void EndEdgeList() = 0;
    virtual void BeginFaceList() = 0;
    virtual void EndFaceList() = 0;
    virtual void Update(const ZRModmat* matrix);
    // False for the face index 0xFFFFFFFF.
    virtual bool GetFaceNormal(unsigned face, ZRPoint3D& normal) const = 0;
    virtual bool GetFaceOrigin(unsigned face, ZRPoint3D& origin) const = 0;
    // Null when face is not below the face count.
    virtual ZRBaseFace* GetFace(unsigned face) const;

    // Appends to the vertex buffer; answers the number of buffered vertices afterwards.
    unsigned AddVert(const ZRPoint3D& point);
    // 0xFFFFFFFF when index is not below the buffered count; else index, with the buffered
    // vertex's address in *vertex when vertex is given.
    unsigned GetVertIndex(unsigned index, ZRPoint3D** vertex) const;
    void AddEdge(ZRBaseEdge* edge);
    void AddFace(ZRBaseFace* face);

    // No range check.
    const ZRPoint3D* GetVert(unsigned i) const { return m_pVerts + i; }
    const ZRPoint3D* GetVertArr() const { return m_pVerts; }
    unsigned GetNoVerts() const { return m_nNoVerts; }
    const ZRPoint3Df* GetNormArr() const { return m_pNormals; }
    unsigned GetNoNormals() const { return m_nNoNormals; }
    const ZRPoint2D* GetTexCoordArr() const { return m_pTexCoords; }
    unsigned GetNoTexCoords() const { return m_nNoTexCoords; }
    const ZRColor& GetLineColor() const { return m_cLineColor; }
    float GetLineWidth() const { return m_fLineWidth; }
    // Whether the styled edge drawing goes through the edge display list: it is recorded, or
    // display lists are on and none is being recorded (the next drawing records it).
    bool DrawsFromEdgeList() const;

protected:
    // Selection drawing of the edges: each edge that the view and placement show, as one line
    // under the selection name of its address (zrdisplay::DisplayHandles).
    void DrawNamedEdges(ZRViewInfo* view, ZRTransformNode* instance);
    // Colour-picking drawing of the edges: each edge not hidden under another edge as one line
    // in the colour of identifier base + i (red the high byte, blue the low one).
    void DrawEdgesInIdColours(unsigned base, ZRViewInfo* view, ZRTransformNode* instance);

    ZRCube m_cExtents;
    unsigned m_nKey = 0xFFFFFFFFu;
    ZRBaseFace** m_ppFaces = nullptr;
    unsigned m_nNoFaces = 0;
    ZRBaseEdge** m_ppEdges = nullptr;
    unsigned m_nNoEdges = 0;
    ZRPoint3D* m_pVerts = nullptr;
    unsigned m_nNoVerts = 0;
    ZRPoint3Df* m_pNormals = nullptr;
    unsigned m_nNoNormals = 0;
    ZRPoint2D* m_pTexCoords = nullptr;
    unsigned m_nNoTexCoords = 0;
    ZRColor m_cLineColor;
    float m_fLineWidth = 1.0f;
    // GL display-list names, 0 for none, and whether they hold the current drawing.
    unsigned m_nFaceList = 0;
    unsigned m_nEdgeList = 0;
    bool m_bFaceListValid = false;
    bool m_bEdgeListValid = false;

private:
    void CopyArraysFrom(const ZRBaseGeoNode& source);
    void FreeArrays();
};
