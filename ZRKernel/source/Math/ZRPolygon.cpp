// The 3D polygon.
#include "ZRPolygon.h"

#include "GMath.h"
#include "ZRPlane.h"

ZRPolygon::~ZRPolygon() = default;

bool ZRPolygon::QueryPlane(ZRPlane& plane) const
{
    ZRPoint3D n;
    for (unsigned short i = 0; i < m_count; ++i)
    {
        const ZRPoint3D& a = m_points[i];
        const ZRPoint3D& b = m_points[(i + 1) % m_count];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    n *= 0.5;
    const double d = m_count ? -(n * m_points[m_count - 1]) : 0.0;
    plane.Set(n.x, n.y, n.z, d);
    const double len = n.Length();
    if (len <= GMath::Tight)
        return false;
    plane.Set(n.x / len, n.y / len, n.z / len, d / len);
    return true;
}
