// Spline-surface nodes: construction and the check of the control net against the knots.
#include "ZRSplineSurfaceNode.h"

ZRSplineSurfaceNode::ZRSplineSurfaceNode(unsigned long key, const ZRColor& color,
                                         const ZRModmat& matrix, short degree, short rows,
                                         short columns, unsigned short knotCount,
                                         unsigned short pointCount, const double knots[],
                                         const ZRPoint3D points[])
    : ZRCurveNodeBase(static_cast<unsigned>(key), color), m_nDegree(degree), m_nRows(rows),
      m_nColumns(columns), m_nPointCount(pointCount)
{
    StoreKnots(knots, knotCount);
    const size_t count = rows > 0 && columns > 0 ? size_t(rows) * size_t(columns) : 0;
    StorePlaced(matrix, points, count);
}

bool ZRSplineSurfaceNode::Drawable() const
{
    const long order = long(m_nDegree) + 1;
    const long net = long(m_aKnots.size()) - order;
    return m_nDegree >= 0 && net > 0 && m_nRows == net && m_nColumns == net &&
           m_aPoints.size() == size_t(m_nRows) * size_t(m_nColumns) * 3;
}
