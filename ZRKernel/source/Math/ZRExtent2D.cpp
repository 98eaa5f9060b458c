// An accumulator that grows a plan rectangle point by point.
#include "ZRExtent2D.h"

#include "ZRCube.h"
#include "ZRModmat.h"

ZRExtent2D::ZRExtent2D(const ZRCube& b, const ZRModmat& m) : ZRRect(), m_reset(true)
{
    ZRPoint3D p[8];
    b.Points(p);
    for (const auto& corner : p)
    {
        ZRPoint2D q;
        m.XFormPnt(corner, q);
        Update(q);
    }
}

void ZRExtent2D::Update(const ZRPoint2D& p)
{
    if (m_reset)
    {
        min = max = p;
        m_reset = false;
        return;
    }
    if (p.x < min.x)
        min.x = p.x;
    else if (p.x > max.x)
        max.x = p.x;
    if (p.y < min.y)
        min.y = p.y;
    else if (p.y > max.y)
        max.y = p.y;
}

void ZRExtent2D::Update(const ZRRect& r)
{
    if (m_reset)
    {
        min = r.min;
        max = r.max;
        m_reset = false;
        return;
    }
    ZRRect::Update(r.min);
    ZRRect::Update(r.max);
}
