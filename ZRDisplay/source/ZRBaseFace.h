// Faces of solid geometry nodes: loops of vertex indices with a normal, tessellated into
// triangles once while they are built, and the automatic texture mapping.
#pragma once

#include "ZRDisplayExport.h"
#include "ZRPoint3D.h"

class ZRBaseFacet;
class ZRBaseFacetVert;
class ZRBaseGeoNode;
class ZRCube;
class ZRMaterial;
class ZRPoint2D;
class ZRPolygon;
class ZRTransformNode;
class ZRViewInfo;
struct ZRFaceInfo;
struct ZRFacetVertInfo;

// Building: BeginFace, then per loop BeginLoop, AddVert for each vertex index, EndLoop, and
// EndFace, which runs the tessellator (odd winding rule: inner loops are holes whatever their
// orientation) into independent triangles. One face is built at a time in the process; the
// vertices must already be in the node's vertex buffer. Tessellator errors are ignored: the
// face keeps the facets completed.
class ZRDISPLAY_API ZRBaseFace
{
public:
    // Zero normal, no node.
    ZRBaseFace();
    // Key, info word and normal from the record; no facets yet.
    ZRBaseFace(ZRBaseGeoNode* node, const ZRFaceInfo* info);
    // Deep copy bound to node: facets and facet vertices copied, the loop index list up to
    // its first -1 (the first loop only).
    ZRBaseFace(ZRBaseGeoNode* node, const ZRBaseFace& other);
    ZRBaseFace(const ZRBaseFace&) = delete;
    ZRBaseFace& operator=(const ZRBaseFace&) = delete;
    virtual ~ZRBaseFace();

    virtual void BeginFace();
    virtual void EndFace();
    virtual void BeginLoop();
    virtual void EndLoop();
    // index addresses the node's vertex buffer; info may be null.
    virtual void AddVert(unsigned index, const ZRFacetVertInfo* info);
    // A new empty facet becomes the current facet and joins the face's facets.
    virtual void AddFacet();
    // The facets as GL primitives: normals, texture coordinates (automatic mapping unless the
    // instance keeps its own) and vertices.
    virtual void Draw(ZRViewInfo* view, ZRTransformNode* instance);

    unsigned Key() const { return m_nKey; }
    unsigned Info() const { return m_nInfo; }
    const ZRPoint3D& GetNormal() const { return m_cNormal; }
    // The vertex of the first facet's first facet vertex, or the zero point.
    ZRPoint3D GetOrigin() const;
    // Area of the polygon of the first loop's vertices (holes not subtracted).
    double GetArea() const;
    void GetExtents(ZRCube& extents) const;
    ZRCube GetExtents() const;

    int GetNoFacets() const { return m_nNoFacets; }
    ZRBaseFacet* GetFacet(int i) const { return m_ppFacets[i]; }
    int GetNoFacetVerts() const { return m_nNoFacetVerts; }
    ZRBaseFacetVert* GetFacetVert(int i) const { return m_ppFacetVerts[i]; }
    // The vertex indices of the loops, each loop ended by -1, then one more -1.
    const int* GetLoopIndices() const { return m_pLoopIndices; }
    ZRBaseGeoNode* Node() const { return m_pNode; }

    // The point projected by dropping the normal's dominant axis (x, y or z, ties as
    // ZRPoint3D::DropMaxCoord), the other two kept in axis order; with a material that fits
    // to extents, u is divided by sizeU (and negated for a mirrored material) and v by sizeV.
    static void ComputeAutomaticMapping(ZRPoint2D& uv, const ZRPoint3D& point,
                                        const ZRPoint3D& normal, const ZRMaterial* material,
                                        double sizeU, double sizeV);
    // The two largest edge lengths of the box in axis order (the smallest is dropped).
    static void ComputeAutomaticMappingFactors(const ZRCube& extents, double& sizeU, double& sizeV);

    // The face being built and its current facet (null outside building).
    static ZRBaseFace* m_pCurrentFace;
    static ZRBaseFacet* m_pCurrentFacet;

private:
    // Coordinates of vertex i: from the node once it holds its vertices, else from the
    // build buffer.
    ZRPoint3D VertexAt(unsigned i) const;
    void FirstLoop(ZRPolygon& polygon) const;
    void FreeAll();

    unsigned m_nKey = 0xFFFFFFFFu;
    ZRPoint3D m_cNormal;
    int m_nNoFacetVerts = 0;
    int m_nNoFacets = 0;
    ZRBaseFacet** m_ppFacets = nullptr;
    ZRBaseFacetVert** m_ppFacetVerts = nullptr;
    ZRBaseGeoNode* m_pNode = nullptr;
    int* m_pLoopIndices = nullptr;
    unsigned m_nInfo = 0xFFFFFFFFu;
};
