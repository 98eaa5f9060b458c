// zr::DragPointList: the fixed points and the cursor that the point-list rubber bands (line,
// rectangle, circle, arc, ellipse, spline) share, with their construction and updates.
#pragma once

#include "ZRPoint2D.h"
#include "ZRPointArray.h"
#include "ZRProcDragGL.h"
#include "ZRUIMSExport.h"

namespace zr
{

// A band of points taken so far (the fixed points, view coordinates) and the cursor.
class ZRUIMS_API DragPointList : public ZRProcDragGL
{
public:
    // No fixed points, the cursor at zero.
    explicit DragPointList(ZRDisplayInterface* display);
    // The point twice as fixed points, the cursor on it.
    DragPointList(ZRDisplayInterface* display, const ZRPoint2D& point);
    // The count points as fixed points, the cursor on the last of them.
    DragPointList(ZRDisplayInterface* display, const ZRPoint2D* points, int count);
    DragPointList(const DragPointList&) = default;
    DragPointList& operator=(const DragPointList&) = default;
    ~DragPointList() override;

    // Appends the point to the fixed points and puts the cursor on it.
    void Init(const ZRPoint2D& point) override;
    // The cursor moves to the point; true.
    bool Update(const ZRPoint2D& point) override;
    // The cursor moves by (dx, dy) when it stays within the view's visible rectangle (on its
    // border included; without a view it always moves); true.
    bool Update(double dx, double dy, double dz) override;

    int GetNumPoints() const { return int(m_aPoints.GetSize()); }
    const ZRPoint2D& GetPoint(int i) const { return m_aPoints[i]; }
    const ZRPoint2D& GetCurrentPoint() const { return m_ptCurrent; }

protected:
    // One drawing pass that draws the segments between consecutive outline points (segments
    // of them): the outline erase of the circle, the arc and the ellipse. Nothing while idle
    // or without fixed points.
    void EraseOutline(const ZRPoint2D* outline, int segments);
    // The segments between consecutive outline points, one by one.
    void DrawOutline(const ZRPoint2D* outline, int segments);

    // The points taken so far; room for 5 at first, growing by 5.
    ZRPointArray<ZRPoint2D> m_aPoints;
    // The cursor.
    ZRPoint2D m_ptCurrent;
};

} // namespace zr
