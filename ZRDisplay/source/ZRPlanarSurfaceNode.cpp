// Spline-surface and planar-surface nodes: construction and the grid's point lookup.
#include "ZRPlanarSurfaceNode.h"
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
