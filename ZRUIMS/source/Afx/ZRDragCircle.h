// ZRDragCircle: the rubber band of a circle, by centre and radius or through three points.
#pragma once

#include "DragPointList.h"

#include <vector>

class ZRUIMS_API ZRDragCircle : public zr::DragPointList
{
public:
    explicit ZRDragCircle(ZRDisplayInterface* display);
    ZRDragCircle(ZRDisplayInterface* display, const ZRPoint2D& point);
    ZRDragCircle(ZRDisplayInterface* display, const ZRPoint2D* points, int count);
    ~ZRDragCircle() override;

    // Click mode 2: the first fixed point is the centre, the cursor gives the radius. Mode 3:
    // with one fixed point the segment to the cursor; with two the circle through them and
    // the cursor (kept as it was, and nothing drawn, when they give none); with three or more
    // the outline stays. Then the segments of the outline. Nothing without fixed points.
    void Display() override;
    // One pass that draws the outline drawn last again.
    void Erase(ZRViewInfo* view) override;

    void SetNumClicks(int mode) { m_nNumClicks = mode; }
    double GetRadius() const { return m_dRadius; }

    static constexpr int kSegments = 36;

private:
    // The circle of that radius, tessellated into the outline about the centre.
    void Tessellate(const ZRPoint2D& centre, double radius);

    int m_nSegments = kSegments;
    // Segment count + 1 points: the circle drawn last.
    std::vector<ZRPoint2D> m_aOutline;
    double m_dRadius = 0.0;
    int m_nNumClicks = 0;
};
