// The point list of the rubber bands: construction, Init, the updates and the outline erase.
#include "DragPointList.h"

#include "GMath.h"
#include "ZRRect.h"
#include "ZRViewInfo.h"

namespace zr
{

namespace
{
constexpr std::ptrdiff_t kDragPointGrowth = 5;
}

DragPointList::DragPointList(ZRDisplayInterface* display) : ZRProcDragGL(display, false)
{
    m_aPoints.SetSize(kDragPointGrowth, kDragPointGrowth);
    m_aPoints.SetSize(0);
}

DragPointList::DragPointList(ZRDisplayInterface* display, const ZRPoint2D& point)
    : DragPointList(display)
{
    m_aPoints.Add(point);
    m_aPoints.Add(point);
    m_ptCurrent = point;
}

DragPointList::DragPointList(ZRDisplayInterface* display, const ZRPoint2D* points, int count)
    : ZRProcDragGL(display, false)
{
    const std::ptrdiff_t n = points != nullptr && count > 0 ? count : 0;
    m_aPoints.SetSize(n + kDragPointGrowth, kDragPointGrowth);
    m_aPoints.SetSize(0);
    for (std::ptrdiff_t i = 0; i < n; ++i)
        m_aPoints.Add(points[i]);
    if (n > 0)
        m_ptCurrent = points[n - 1];
}

DragPointList::~DragPointList() = default;

void DragPointList::Init(const ZRPoint2D& point)
{
    m_aPoints.Add(point);
    m_ptCurrent = point;
}

bool DragPointList::Update(const ZRPoint2D& point)
{
    m_ptCurrent = point;
    return true;
}

bool DragPointList::Update(double dx, double dy, double)
{
    const ZRPoint2D moved(m_ptCurrent.x + dx, m_ptCurrent.y + dy);
    if (m_pView == nullptr || m_pView->GetViewArea().Contain(moved, GMath::Tight) >= 0)
        m_ptCurrent = moved;
    return true;
}

void DragPointList::EraseOutline(const ZRPoint2D* outline, int segments)
{
    if (m_eStatus == DRAG_IDLE || m_aPoints.IsEmpty() || !OpenPass())
        return;
    DrawOutline(outline, segments);
    ClosePass();
}

void DragPointList::DrawOutline(const ZRPoint2D* outline, int segments)
{
    for (int i = 0; i < segments; ++i)
        DrawLineViw(outline[i], outline[i + 1], 1, 0xFFFF);
}

} // namespace zr
