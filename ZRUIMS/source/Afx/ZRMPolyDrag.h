// ZRMPolyDrag: the rubber band of the polyline tool, which owns the outline being drawn, turns
// every taken point into an element of the tool's mode and shows the outline with the element
// the next click would add, guide circles, the closing line and a live length.
#pragma once

#include "ZRArc.h"
#include "ZRDragLine.h"
#include "ZRMPolyline.h"
#include "ZRPoint2D.h"

#include <vector>

class ZRMPolyProc;
class ZRPoint3D;
class ZRPolyline;

// The outline is a ZRMPolyline in view coordinates. Init, called by the tool for every taken
// point, makes the first point the outline's start point; in the modes 6 and 7 every other
// point is the auxiliary point (the point on the arc, the centre); every other point adds an
// element. Display (twice per mouse move: the band erases by drawing again) draws the outline,
// the preview of the next element and its guides, all offset sideways by the point tool's
// offset (GetOffset). The preview's geometry (the current arc, the straight fallback of a
// degenerate arc, the radius of modes 7 and 9) is worked out for every cursor point, also when
// nothing can be drawn, so that a click adds the element it previewed.
class ZRUIMS_API ZRMPolyDrag : public ZRDragLine
{
public:
    // Sets the tool's PROC_MASK_POINT_DRAG_RESTART: the band restarts at every taken point.
    ZRMPolyDrag(ZRDisplayInterface* display, ZRMPolyProc* tool);
    ~ZRMPolyDrag() override;

    // A taken point: recorded among the tool's alignment points, then the start point, the
    // auxiliary point or a new element (ClickService); a repetition of the last point is
    // neither. The prompt is renewed and the band taken off the application's active view.
    void Init(const ZRPoint2D& p) override;
    // Invalidates the view's window: the band is drawn again after the repaint. Nothing without
    // a view.
    void Erase(ZRViewInfo* view) override;
    void Display() override;
    using ZRDragLine::Update;
    // The world point of a view point on the construction plane of the band's view; false
    // without a view.
    virtual bool XFormPointView2World(const ZRPoint2D& view, ZRPoint3D& world) const;

    // The element a click at p adds in the tool's mode (a straight line while the preview
    // degenerated); mode 9 builds the whole circle about the start point and confirms the tool.
    void ClickService(const ZRPoint2D& p);
    // The tool's prompt by its mode and the state of the outline.
    void UpdateMessage();

    ZRMPolyline& GetOutline() { return m_Outline; }
    const ZRMPolyline& GetOutline() const { return m_Outline; }
    std::vector<ZRMPolyline>& GetPickedOutlines() { return m_arrPicked; }
    // No start point yet.
    bool IsEmpty() const { return m_bEmpty; }
    // Forgets the outline (start point included).
    void Clear();
    // Takes the outline of a picked face: its start point and knots at z 0, closed.
    void TakePicked(const ZRMPolyline& outline);
    bool IsWaitingForAux() const { return m_bWaitAux; }
    void WaitForAux(bool wait) { m_bWaitAux = wait; }
    bool IsStraightFallback() const { return m_bStraightFallback; }
    const ZRArc& GetCurrentArc() const { return m_CurArc; }
    const ZRPoint2D& GetAuxPoint() const { return m_ptAux; }
    double GetRadius() const { return m_dRadius; }
    void SetRadius(double radius) { m_dRadius = radius; }

    // Distance of the length text from its segment (view units) and its height (pixels).
    static constexpr double kLabelOffset = 10.0;
    static constexpr double kLabelHeight = 24.0;
    // Radius of the marker circles (pixels, see DisplayCircle).
    static constexpr double kMarkerRadius = 150.0;

private:
    // The last point of the outline: its last knot, or the start point without one.
    ZRPoint2D LastPoint() const;
    // The preview for the cursor C: works out the current arc, the fallback and the radii;
    // with a display polyline it also appends the preview's points to it and draws the guides.
    void DisplayCurrent(const ZRPoint2D& C, ZRPolyline* a);
    // Breaks the outline (with a spline piece to the cursor in mode 2) into the points of a.
    void DrawElements(ZRPolyline& a);
    // The arc about the centre from the direction of `from` to that of `to` (counter-clockwise),
    // reversed while the cursor crossed the start direction (see the arc-turned flag).
    ZRArc TurningArc(const ZRPoint2D& centre, double radius, const ZRPoint2D& from,
                     const ZRPoint2D& to, bool firstElement);
    // The first tangent arc of mode 3: the shorter way round, and at a quarter or three-quarter
    // turn the sense of the arc before.
    void SettleFirstTangentArc(ZRArc& arc);
    // Appends the current arc in the tool's segment count.
    void AppendArc(ZRPolyline& a) const;
    // The world length of from-to as text beside the segment.
    void DimLine(const ZRPoint2D& from, const ZRPoint2D& to);
    // A circle in the colour, tessellated; inPixels: the radius is a screen size; dashed:
    // every second segment left out.
    void DisplayCircle(const ZRPoint2D& centre, double radius, double red, double green,
                       double blue, bool inPixels, bool dashed);

    ZRMPolyline m_Outline;
    std::vector<ZRMPolyline> m_arrPicked;
    bool m_bStraightFallback = false;
    bool m_bWaitAux = false;
    bool m_bEmpty = true;
    bool m_bArcTurned = false;
    double m_dLastAngle = 0.0;
    ZRArc m_CurArc;
    int m_nLastCount = 0;
    ZRPoint2D m_ptAux;
    double m_dRadius = 0.0;
    ZRMPolyProc* m_pTool;
};
