// The rectangle rubber band: corners, extents and the erase of the sides drawn last.
#include "ZRDragRectangle.h"

#include <cmath>

ZRDragRectangle::ZRDragRectangle(ZRDisplayInterface* display) : zr::DragPointList(display) {}

ZRDragRectangle::ZRDragRectangle(ZRDisplayInterface* display, const ZRPoint2D& point)
    : zr::DragPointList(display, point)
{
}

ZRDragRectangle::ZRDragRectangle(ZRDisplayInterface* display, const ZRPoint2D* points, int count)
    : zr::DragPointList(display, points, count)
{
}

ZRDragRectangle::~ZRDragRectangle() = default;

void ZRDragRectangle::Display()
{
    if (m_aPoints.IsEmpty())
        return;
    const ZRPoint2D& p = m_aPoints[0];
    const ZRPoint2D& c = m_ptCurrent;
    m_dExtentX = std::fabs(p.x - c.x);
    m_dExtentY = std::fabs(p.y - c.y);
    m_aCorners[0] = p;
    m_aCorners[1] = ZRPoint2D(c.x, p.y);
    m_aCorners[2] = c;
    m_aCorners[3] = ZRPoint2D(p.x, c.y);
    DrawSides();
}

void ZRDragRectangle::Erase(ZRViewInfo*)
{
    if (m_eStatus == DRAG_IDLE || m_aPoints.IsEmpty() || !OpenPass())
        return;
    DrawSides();
    ClosePass();
}

void ZRDragRectangle::DrawSides()
{
    for (int i = 0; i < 4; ++i)
        DrawLineViw(m_aCorners[i], m_aCorners[(i + 1) % 4], 1, 0xFFFF);
}
