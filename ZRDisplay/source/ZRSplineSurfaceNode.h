// A NURBS surface drawn through GLU (see ZRSplineNode.h for the family).
#pragma once

#include "ZRSplineNode.h"

class ZRDISPLAY_API ZRSplineSurfaceNode : public ZRCurveNodeBase
{
public:
    // rows times columns points, row after row, each placed by matrix; one knot vector serves
    // both directions.
    ZRSplineSurfaceNode(unsigned long key, const ZRColor& color, const ZRModmat& matrix,
                        short degree, short rows, short columns, unsigned short knotCount,
                        unsigned short pointCount, const double knots[], const ZRPoint3D points[]);

    // Filled surface / patch outline in the own colour, every draw kind alike. A control net
    // that does not match the knots (knot count minus order in each direction) draws nothing.
    void DrawFace(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                  ZREnumerator* renderer) override;
    void DrawEdge(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                  ZREnumerator* renderer) override;

    short Degree() const { return m_nDegree; }
    short Rows() const { return m_nRows; }
    short Columns() const { return m_nColumns; }

private:
    bool Drawable() const;
    void DrawSurface(bool filled) const;

    short m_nDegree = 3;
    short m_nRows = 0;
    short m_nColumns = 0;
    unsigned short m_nPointCount = 0;
};
