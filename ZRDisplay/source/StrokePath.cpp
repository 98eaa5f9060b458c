// Measuring pen-stroke paths.
#include "StrokePath.h"

#include <cfloat>
#include <cmath>

StrokePath::StrokePath()
    : m_Box(ZRPoint3D(DBL_MAX, DBL_MAX, 0.0), ZRPoint3D(-DBL_MAX, -DBL_MAX, 0.0))
{
}

double StrokePath::Length(const double scale[2]) const
{
    double length = 0.0;
    for (std::size_t i = 1; i < m_Points.size(); ++i)
    {
        const double dx = (m_Points[i].x - m_Points[i - 1].x) / scale[0];
        const double dy = (m_Points[i].y - m_Points[i - 1].y) / scale[1];
        length += std::sqrt(dx * dx + dy * dy);
    }
    return length;
}

bool StrokePath::IsNear(double tolerance, const ZRPoint2D& p, const double scale[2]) const
{
    if ((p.x - m_Box.min.x) / scale[0] < -tolerance || (p.x - m_Box.max.x) / scale[0] > tolerance ||
        (p.y - m_Box.min.y) / scale[1] < -tolerance || (p.y - m_Box.max.y) / scale[1] > tolerance)
        return false;
    for (const ZRPoint2D& q : m_Points)
    {
        const double dx = (p.x - q.x) / scale[0];
        const double dy = (p.y - q.y) / scale[1];
        if (std::abs(dx) < tolerance && std::abs(dy) < tolerance &&
            std::sqrt(dx * dx + dy * dy) < tolerance)
            return true;
    }
    return false;
}
