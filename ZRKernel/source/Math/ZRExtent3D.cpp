// An accumulator that grows a box point by point.
#include "ZRExtent3D.h"

#include "ZRPoint2D.h"

void ZRExtent3D::Update(const ZRPoint3D& p)
{
    if (m_reset)
    {
        min = max = p;
        m_reset = false;
        return;
    }
    for (short i = 0; i < 3; ++i)
    {
        if (p[i] < min[i])
            min[i] = p[i];
        else if (p[i] > max[i])
            max[i] = p[i];
    }
}

void ZRExtent3D::Update(const ZRPoint2D& p)
{
    if (m_reset)
    {
        min.Set(p.x, p.y, 0.0);
        max = min;
        m_reset = false;
        return;
    }
    for (short i = 0; i < 2; ++i)
    {
        if (p[i] < min[i])
            min[i] = p[i];
        else if (p[i] > max[i])
            max[i] = p[i];
    }
}

void ZRExtent3D::Update(const ZRCube& b)
{
    if (m_reset)
    {
        min = b.min;
        max = b.max;
        m_reset = false;
        return;
    }
    ZRCube::Update(b.min);
    ZRCube::Update(b.max);
}
