// ZRDragEllipse: the rubber band of an ellipse in its bounding box, or by one axis and a
// point on it.
#pragma once

#include "DragPointList.h"

#include <vector>

// Click mode 2: two opposite corners of the axis-parallel bounding box (the first fixed point
// and the cursor); mode 3: both ends of the first axis and a point on the ellipse. "Major"
// and "minor" only name the order of the axes: either may be the longer.
class ZRUIMS_API ZRDragEllipse : public zr::DragPointList
{
public:
    explicit ZRDragEllipse(ZRDisplayInterface* display);
    ZRDragEllipse(ZRDisplayInterface* display, const ZRPoint2D& point);
    ZRDragEllipse(ZRDisplayInterface* display, const ZRPoint2D* points, int count);
    ~ZRDragEllipse() override;

    // The outline is set to zero, computed by the click mode and its segments drawn; mode 3
    // with one fixed point draws the segment to the cursor. No ellipse passes through a
    // cursor beyond the first axis's ends or on one of them: the outline stays zero. Nothing
    // without fixed points.
    void Display() override;
    // One pass that draws the outline drawn last again.
    void Erase(ZRViewInfo* view) override;

    void SetNumClicks(int mode) { m_nNumClicks = mode; }
    // Full lengths of the first and the second axis of the last display.
    double GetMajorAxis() const { return m_dMajorAxis; }
    double GetMinorAxis() const { return m_dMinorAxis; }

    static constexpr int kSegments = 36;

private:
    // The ellipse of the axes (full lengths) about the origin, turned by angle (radians) and
    // moved by the centre.
    void Tessellate(double first, double second, double angle, const ZRPoint2D& centre);

    int m_nSegments = kSegments;
    std::vector<ZRPoint2D> m_aOutline;
    double m_dMajorAxis = 0.0;
    double m_dMinorAxis = 0.0;
    int m_nNumClicks = 0;
};
