// ZRDragRectangle: the rubber band of an axis-parallel rectangle from the first point taken
// to the cursor.
#pragma once

#include "DragPointList.h"

class ZRUIMS_API ZRDragRectangle : public zr::DragPointList
{
public:
    explicit ZRDragRectangle(ZRDisplayInterface* display);
    ZRDragRectangle(ZRDisplayInterface* display, const ZRPoint2D& point);
    ZRDragRectangle(ZRDisplayInterface* display, const ZRPoint2D* points, int count);
    ~ZRDragRectangle() override;

    // The corners from the first fixed point and the cursor, and the four sides; nothing
    // without fixed points.
    void Display() override;
    // One pass that draws the four sides drawn last again, without new corners.
    void Erase(ZRViewInfo* view) override;

    // The extent along the view's x axis, and the one along its y axis, of the last display
    // (so named: GetHeight is the x extent).
    double GetHeight() const { return m_dExtentX; }
    double GetWidth() const { return m_dExtentY; }

private:
    void DrawSides();

    // The first fixed point, (cursor x, first y), the cursor, (first x, cursor y).
    ZRPoint2D m_aCorners[4];
    double m_dExtentX = 0.0;
    double m_dExtentY = 0.0;
};
