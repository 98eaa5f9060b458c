// A grid of points drawn as quad strips and grid lines, or a four-corner face whose edges
// are shown one by one (see ZRSplineNode.h for the family).
#pragma once

#include "ZRSplineNode.h"

#include <array>

class ZRDISPLAY_API ZRPlanarSurfaceNode : public ZRCurveNodeBase
{
public:
    // closure: 1 the last row joins the first, 2 the last column joins the first, 3 both.
    // edgeVisibility (four ints, or null) marks the four-corner face's edges shown by 1.
    // Order, knots and counts are kept but not used by drawing; rows times columns points.
    ZRPlanarSurfaceNode(unsigned key, const ZRColor& color, const ZRModmat& matrix, short order,
                        short closure, const int edgeVisibility[4], short rows, short columns,
                        unsigned short knotCount, unsigned short pointCount, const double knots[],
                        const ZRPoint3D points[]);

    // One quad strip over the neighbouring rows, then the closing pairs.
    void DrawFace(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                  ZREnumerator* renderer) override;
    // Grid lines along rows and columns and the closing lines; with edge visibility the
    // four-corner face.
    void DrawEdge(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                  ZREnumerator* renderer) override;
    // The edges of a 2 by 2 grid whose visibility int is 1; not plain picks the edge colour.
    void DrawEdge3dFace(bool plain, ZRViewInfo* view);

    short Closure() const { return m_nClosure; }
    bool HasEdgeVisibility() const { return m_bHasVisibility; }

private:
    const float* At(int row, int column) const;

    unsigned char m_bGridLines = 1;
    short m_nOrder = 0;
    short m_nClosure = 0;
    short m_nRows = 0;
    short m_nColumns = 0;
    unsigned short m_nKnotCount = 0;
    unsigned short m_nPointCount = 0;
    bool m_bHasVisibility = false;
    std::array<int, 4> m_aVisibility{};
};
