// Planar-surface nodes: construction and the grid's point lookup.
#include "ZRPlanarSurfaceNode.h"

ZRPlanarSurfaceNode::ZRPlanarSurfaceNode(unsigned key, const ZRColor& color,
                                         const ZRModmat& matrix, short order, short closure,
                                         const int edgeVisibility[4], short rows, short columns,
                                         unsigned short knotCount, unsigned short pointCount,
                                         const double knots[], const ZRPoint3D points[])
    : ZRCurveNodeBase(key, color), m_nOrder(order), m_nClosure(closure), m_nRows(rows),
      m_nColumns(columns), m_nKnotCount(knotCount), m_nPointCount(pointCount)
{
    if (edgeVisibility)
    {
        m_bHasVisibility = true;
        for (int i = 0; i < 4; ++i)
            m_aVisibility[i] = edgeVisibility[i];
    }
    StoreKnots(knots, knotCount);
    if (m_nRows < 0)
        m_nRows = 0;
    if (m_nColumns < 0)
        m_nColumns = 0;
    StorePlaced(matrix, points, size_t(m_nRows) * size_t(m_nColumns));
}

const float* ZRPlanarSurfaceNode::At(int row, int column) const
{
    return &m_aPoints[(size_t(row) * size_t(m_nColumns) + size_t(column)) * 3];
}
