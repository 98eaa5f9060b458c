// The polyline rubber band: its segments, the erase of its moving segment and RemoveLast.
#include "ZRDragLine.h"

ZRDragLine::ZRDragLine(ZRDisplayInterface* display) : zr::DragPointList(display) {}

ZRDragLine::ZRDragLine(ZRDisplayInterface* display, const ZRPoint2D& point)
    : zr::DragPointList(display, point)
{
}

ZRDragLine::ZRDragLine(ZRDisplayInterface* display, const ZRPoint2D* points, int count)
    : zr::DragPointList(display, points, count)
{
}

ZRDragLine::~ZRDragLine() = default;

bool ZRDragLine::Update(double dx, double dy, double)
{
    m_ptCurrent.x += dx;
    m_ptCurrent.y += dy;
    return true;
}

void ZRDragLine::Display()
{
    const int n = GetNumPoints();
    for (int i = 0; i + 1 < n; ++i)
        DrawLineViw(m_aPoints[i], m_aPoints[i + 1], 1, 0xFFFF);
    if (n >= 1)
        DrawLineViw(m_aPoints[n - 1], m_ptCurrent, 1, 0xFFFF);
}

void ZRDragLine::Erase(ZRViewInfo*)
{
    if (m_eStatus == DRAG_IDLE || m_aPoints.IsEmpty() || !OpenPass())
        return;
    DrawLineViw(m_aPoints[GetNumPoints() - 1], m_ptCurrent, 1, 0xFFFF);
    ClosePass();
}

bool ZRDragLine::RemoveLast()
{
    if (GetNumPoints() < 2)
        return false;
    m_aPoints.RemoveAt(GetNumPoints() - 1);
    return true;
}
