// ZRDragArc: the rubber band of an arc through three points, or by centre, start and end.
#pragma once

#include "DragPointList.h"

#include <vector>

// Click mode 1: start point, a point on the arc, end point (the cursor); mode 2: centre,
// start point, end point. Angles are degrees in (0, 360]: a direction of exactly 0 reads 360.
class ZRUIMS_API ZRDragArc : public zr::DragPointList
{
public:
    explicit ZRDragArc(ZRDisplayInterface* display);
    ZRDragArc(ZRDisplayInterface* display, const ZRPoint2D& point);
    ZRDragArc(ZRDisplayInterface* display, const ZRPoint2D* points, int count);
    ~ZRDragArc() override;

    // The outline is set to zero, then computed by the click mode, then its segments drawn
    // (an outline left at zero shows nothing). With one fixed point the segment from it to
    // the cursor is drawn as well. Nothing without fixed points.
    void Display() override;
    // One pass that draws the outline drawn last again.
    void Erase(ZRViewInfo* view) override;

    void SetNumClicks(int mode) { m_nNumClicks = mode; }
    double GetRadius() const { return m_dRadius; }
    double GetStartAngle() const { return m_dStartAngle; }
    double GetEndAngle() const { return m_dEndAngle; }

    // The direction of the vector in degrees, in (0, 360].
    static double DirectionDegrees(const ZRPoint2D& v);

    static constexpr int kSegments = 36;

private:
    // The arc about the centre from the start angle counter-clockwise to the end angle.
    void Tessellate(const ZRPoint2D& centre);

    int m_nSegments = kSegments;
    std::vector<ZRPoint2D> m_aOutline;
    double m_dRadius = 0.0;
    double m_dStartAngle = 0.0;
    double m_dEndAngle = 0.0;
    int m_nNumClicks = 0;
};
