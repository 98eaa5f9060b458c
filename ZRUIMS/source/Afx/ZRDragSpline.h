// ZRDragSpline: the rubber band of a cubic B-spline through the points taken so far and the
// cursor.
#pragma once

#include "DragPointList.h"
#include "ZRPoint3D.h"

#include <vector>

class ZRSplineNode;
class ZRViewInfo;

// The curve is a display node of its own (degree 3). Each display removes the curve drawn
// last by drawing the node once more, then interpolates the new curve and draws it: the
// removal at the end is therefore Erase followed by DrawEnd (DrawEnd alone leaves the curve).
// The band draws only in views whose window is a ZRBaseView, for that view's state.
class ZRUIMS_API ZRDragSpline : public zr::DragPointList
{
public:
    explicit ZRDragSpline(ZRDisplayInterface* display);
    ZRDragSpline(ZRDisplayInterface* display, const ZRPoint2D& point);
    ZRDragSpline(ZRDisplayInterface* display, const ZRPoint2D* points, int count);
    ZRDragSpline(const ZRDragSpline&) = delete;
    ZRDragSpline& operator=(const ZRDragSpline&) = delete;
    ~ZRDragSpline() override;

    // Removes the last curve and draws the curve through the fixed points and the cursor; its
    // control points (interpolated in view coordinates) become world points on the view's
    // construction plane. Nothing without fixed points.
    void Display() override;
    // One pass that draws the curve once, which removes it.
    void Erase(ZRViewInfo* view) override;

    int GetNumControlPoints() const { return m_nControlPoints; }
    // World points of the last curve.
    const std::vector<ZRPoint3D>& GetControlPoints() const { return m_aControlPoints; }
    const std::vector<double>& GetKnots() const { return m_aKnots; }

private:
    // The state of the view the band draws for; null when its window is not a ZRBaseView.
    ZRViewInfo* BaseViewInfo() const;
    void DrawCurve(ZRViewInfo* view);

    ZRSplineNode* m_pCurveNode;
    int m_nControlPoints = 0;
    std::vector<ZRPoint3D> m_aControlPoints;
    std::vector<double> m_aKnots;
};
