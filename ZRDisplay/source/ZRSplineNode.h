// Nodes that draw curved or grid geometry straight through GLU, without the face and edge
// records of a solid: the NURBS curve (ZRSplineNode, which also grows and shrinks by one
// control point for the interactive spline tool), the NURBS surface (ZRSplineSurfaceNode)
// and the point grid or four-corner face (ZRPlanarSurfaceNode). Placements share them
// through the reference count of ZRBaseReferencedNode. Control points are kept as floats,
// three per point, each node owning its arrays, so copies are deep.
#pragma once

#include "ZRBaseReferencedNode.h"
#include "ZRColor.h"
#include "ZRCube.h"

#include <vector>

class ZRModmat;
class ZRPoint3D;

// The answers shared by the three curve and grid nodes: no faces, no plane queries, no
// materials or line attributes, a key that SetKey does not change.
class ZRDISPLAY_API ZRCurveNodeBase : public ZRBaseReferencedNode
{
public:
    unsigned Key() const override { return m_nKey; }
    // Stores nothing: the key is fixed at construction.
    unsigned SetKey(unsigned) override { return 0; }
    ZRCube Extents() const override { return m_cExtents; }
    void DrawPoint(unsigned, ZRViewInfo*, ZRTransformNode*, ZREnumerator*) override {}
    void SetMaterial(ZRMaterial*) override {}
    void SetColor(const ZRColor&) override {}
    void SetLineColor(const ZRColor&) override {}
    void SetLineWidth(float) override {}
    int Contain(const ZRPlane&) const override { return 0; }
    double GetMaxDist(const ZRPlane&, ZRPoint3D&, bool) const override { return 0.0; }
    double GetMinDist(const ZRPlane&, ZRPoint3D&, bool) const override { return 0.0; }
    unsigned GetNoFaces() const override { return 0; }
    virtual void Update(const ZRModmat*) {}

    const ZRColor& GetColor() const { return m_cColor; }
    const std::vector<float>& GetKnots() const { return m_aKnots; }
    // Stored points, x, y, z each.
    const std::vector<float>& GetPoints() const { return m_aPoints; }

protected:
    ZRCurveNodeBase(unsigned key, const ZRColor& color) : m_nKey(key), m_cColor(color) {}
    // Each point placed by matrix, stored and added to the extents (emptied first).
    void StorePlaced(const ZRModmat& matrix, const ZRPoint3D* points, size_t count);
    void StoreKnots(const double* knots, size_t count);
    // The colour of edges of draw kind 2 and above: highlight, black in render mode 4, the
    // own colour with own colours on, else the foreground.
    ZRColor EdgeColor(const ZRViewInfo* view) const;

    unsigned m_nKey = 0;
    ZRColor m_cColor;
    ZRCube m_cExtents;
    std::vector<float> m_aKnots;
    std::vector<float> m_aPoints;
};

class ZRDISPLAY_API ZRSplineNode : public ZRCurveNodeBase
{
public:
    // Knots copied as floats; each point placed by matrix. The spline tool passes degree 3,
    // no knots and no points, and fills the node with SetData.
    ZRSplineNode(unsigned long key, const ZRColor& color, const ZRModmat& matrix, short degree,
                 unsigned short knotCount, unsigned short pointCount, const double knots[],
                 const ZRPoint3D points[], bool flag);

    void DrawFace(unsigned, ZRViewInfo*, ZRTransformNode*, ZREnumerator*) override {}
    // The curve; draw kinds 2 and above set the edge colour first.
    void DrawEdge(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                  ZREnumerator* renderer) override;
    // The curve in the current colour (the caller sets the erase colour).
    void DrawEdgeErase();

    // Replaces both arrays as given (no matrix) and grows the extents by every point.
    void SetData(unsigned short pointCount, unsigned short knotCount, const ZRPoint3D points[],
                 const double knots[]);
    // Appends one logical point; fewer than four are stored padded to four (the cubic curve
    // needs four control points) with the knots 0,0,0,0,1,1,1,1; more than four get evenly
    // spaced inner knots. The extents stay.
    void AddPoint(const ZRPoint3D* point);
    // Drops the last logical point; nothing without points.
    void RemovePoint();

    short Degree() const { return m_nDegree; }
    unsigned short PointCount() const { return m_nPointCount; }
    unsigned short KnotCount() const { return static_cast<unsigned short>(m_aKnots.size()); }
    bool Flag() const { return m_bFlag; }

private:
    std::vector<float> LogicalPoints() const;
    void StoreLogical(const std::vector<float>& logical);
    void RebuildKnots();
    // Whether the arrays hold what the curve of this order needs.
    bool Drawable() const;
    void DrawCurve() const;

    short m_nDegree = 3;
    unsigned short m_nPointCount = 0;
    bool m_bFlag = false;
};
