// The circle rubber band: its two click modes and its outline.
#include "ZRDragCircle.h"

#include "DragConstruction.h"
#include "ZRCircle.h"

ZRDragCircle::ZRDragCircle(ZRDisplayInterface* display)
    : zr::DragPointList(display), m_aOutline(kSegments + 1)
{
}

ZRDragCircle::ZRDragCircle(ZRDisplayInterface* display, const ZRPoint2D& point)
    : zr::DragPointList(display, point), m_aOutline(kSegments + 1)
{
}

ZRDragCircle::ZRDragCircle(ZRDisplayInterface* display, const ZRPoint2D* points, int count)
    : zr::DragPointList(display, points, count), m_aOutline(kSegments + 1)
{
}

ZRDragCircle::~ZRDragCircle() = default;

void ZRDragCircle::Tessellate(const ZRPoint2D& centre, double radius)
{
    ZRCircle(radius, ZRPoint2D()).Tessellate(m_nSegments / 2, m_aOutline.data());
    for (int i = 0; i <= m_nSegments; ++i)
        m_aOutline[size_t(i)] = m_aOutline[size_t(i)] + centre;
}

void ZRDragCircle::Display()
{
    const int n = GetNumPoints();
    if (n == 0)
        return;
    if (m_nNumClicks == 2)
    {
        const ZRPoint2D& centre = m_aPoints[0];
        m_dRadius = centre.Dist(m_ptCurrent);
        Tessellate(centre, m_dRadius);
    }
    else if (m_nNumClicks == 3 && n == 1)
    {
        DrawLineViw(m_aPoints[0], m_ptCurrent, 1, 0xFFFF);
        return;
    }
    else if (m_nNumClicks == 3 && n == 2)
    {
        ZRPoint2D centre;
        if (!zr::DragCircumCentre(m_aPoints[0], m_aPoints[1], m_ptCurrent, centre))
            return;
        m_dRadius = centre.Dist(m_ptCurrent);
        Tessellate(centre, m_dRadius);
    }
    DrawOutline(m_aOutline.data(), m_nSegments);
}

void ZRDragCircle::Erase(ZRViewInfo*)
{
    EraseOutline(m_aOutline.data(), m_nSegments);
}
