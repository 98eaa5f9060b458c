// Spline nodes: construction, point editing and the knot vectors of the spline tool.
#include "ZRSplineNode.h"

#include "ZRModmat.h"
#include "ZRPoint3D.h"

void ZRCurveNodeBase::StorePlaced(const ZRModmat& matrix, const ZRPoint3D* points, size_t count)
{
    m_cExtents = ZRCube();
    m_aPoints.clear();
    m_aPoints.reserve(count * 3);
    for (size_t i = 0; points && i < count; ++i)
    {
        ZRPoint3D p = points[i];
        p.XForm(matrix);
        m_aPoints.push_back(static_cast<float>(p.x));
        m_aPoints.push_back(static_cast<float>(p.y));
        m_aPoints.push_back(static_cast<float>(p.z));
        m_cExtents.Update(p);
    }
}

void ZRCurveNodeBase::StoreKnots(const double* knots, size_t count)
{
    m_aKnots.clear();
    for (size_t i = 0; knots && i < count; ++i)
        m_aKnots.push_back(static_cast<float>(knots[i]));
}

ZRSplineNode::ZRSplineNode(unsigned long key, const ZRColor& color, const ZRModmat& matrix,
                           short degree, unsigned short knotCount, unsigned short pointCount,
                           const double knots[], const ZRPoint3D points[], bool flag)
    : ZRCurveNodeBase(static_cast<unsigned>(key), color), m_nDegree(degree),
      m_nPointCount(pointCount), m_bFlag(flag)
{
    StoreKnots(knots, knotCount);
    StorePlaced(matrix, points, pointCount);
}

void ZRSplineNode::SetData(unsigned short pointCount, unsigned short knotCount,
                           const ZRPoint3D points[], const double knots[])
{
    StoreKnots(knots, knotCount);
    m_aPoints.clear();
    for (unsigned short i = 0; points && i < pointCount; ++i)
    {
        m_aPoints.push_back(static_cast<float>(points[i].x));
        m_aPoints.push_back(static_cast<float>(points[i].y));
        m_aPoints.push_back(static_cast<float>(points[i].z));
        m_cExtents.Update(points[i]);
    }
    m_nPointCount = points ? pointCount : 0;
}

std::vector<float> ZRSplineNode::LogicalPoints() const
{
    std::vector<float> logical;
    const auto copyStored = [&](size_t index) {
        // Element by element: GCC 12 at -O3 takes a three-float range insert here for an
        // overflow (-Wstringop-overflow) once the function is inlined into some batches.
        if (index * 3 + 3 <= m_aPoints.size())
            for (size_t k = 0; k < 3; ++k)
                logical.push_back(m_aPoints[index * 3 + k]);
    };
    if (m_nPointCount == 1)
        copyStored(0);
    else if (m_nPointCount == 2)
    {
        copyStored(0);
        copyStored(2);
    }
    else
        for (size_t i = 0; i < m_nPointCount; ++i)
            copyStored(i);
    return logical;
}

void ZRSplineNode::StoreLogical(const std::vector<float>& logical)
{
    const size_t n = logical.size() / 3;
    static const size_t kPadded[4][4] = {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 1, 1}, {0, 1, 2, 2}};
    m_aPoints.clear();
    if (n == 0)
        return;
    if (n >= 4)
    {
        m_aPoints = logical;
        return;
    }
    for (size_t k : kPadded[n])
        m_aPoints.insert(m_aPoints.end(), logical.begin() + k * 3, logical.begin() + k * 3 + 3);
}

void ZRSplineNode::RebuildKnots()
{
    const int k = m_nDegree + 1 + m_nPointCount;
    m_aKnots.assign(static_cast<size_t>(k > 0 ? k : 0), 0.0f);
    for (int i = 0; i < k; ++i)
    {
        if (i < 4)
            m_aKnots[i] = 0.0f;
        else if (i >= k - 4)
            m_aKnots[i] = 1.0f;
        else
            m_aKnots[i] = m_aKnots[i - 1] + 1.0f / static_cast<float>(k - 7);
    }
}

void ZRSplineNode::AddPoint(const ZRPoint3D* point)
{
    if (!point)
        return;
    const unsigned short oldCount = m_nPointCount;
    std::vector<float> logical = LogicalPoints();
    logical.push_back(static_cast<float>(point->x));
    logical.push_back(static_cast<float>(point->y));
    logical.push_back(static_cast<float>(point->z));
    m_nPointCount = static_cast<unsigned short>(logical.size() / 3);
    if (oldCount <= 2)
        StoreLogical(logical);
    else
    {
        m_aPoints = logical;
        if (m_nPointCount > 4)
            RebuildKnots();
    }
}

void ZRSplineNode::RemovePoint()
{
    if (m_nPointCount == 0)
        return;
    std::vector<float> logical = LogicalPoints();
    if (logical.size() >= 3)
        logical.resize(logical.size() - 3);
    m_nPointCount = static_cast<unsigned short>(logical.size() / 3);
    if (m_nPointCount <= 4)
        m_aKnots = {0, 0, 0, 0, 1, 1, 1, 1};
    else
        RebuildKnots();
    StoreLogical(logical);
}

bool ZRSplineNode::Drawable() const
{
    const size_t order = static_cast<size_t>(m_nDegree) + 1;
    const size_t stored = m_aPoints.size() / 3;
    return m_nDegree >= 0 && stored >= order && m_aKnots.size() == stored + order;
}
