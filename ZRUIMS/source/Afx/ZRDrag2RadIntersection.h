// ZRDrag2RadIntersection: the rubber band of two circles of given radii whose centres are
// placed one after the other, and the choice of one of their two crossings.
#pragma once

#include "ZRPoint2D.h"
#include "ZRProcDragGL.h"

#include <vector>

// The owning tool sets the radii and raises the stage after each accepted centre, calling
// Init with it: stage 0 places the first centre, 1 the second, 2 chooses the crossing on the
// cursor's side of the line between the centres, shown by an arrow and a handle.
class ZRUIMS_API ZRDrag2RadIntersection : public ZRProcDragGL
{
public:
    explicit ZRDrag2RadIntersection(ZRDisplayInterface* display);
    ~ZRDrag2RadIntersection() override;

    // Stage 0: the first centre, its circle tessellated; stage 1: the second; later nothing.
    void Init(const ZRPoint2D& point) override;
    // The cursor moves (to the point, or by (dx, dy)); the stage is taken for the display and
    // the crossings are computed; true.
    bool Update(const ZRPoint2D& point) override;
    bool Update(double dx, double dy, double dz) override;
    // By the stage of the last update: the first circle about the cursor; then the first
    // circle, the segment from its centre to the cursor and the second circle about the
    // cursor; then both circles, the segment between the centres and, when they meet, the side
    // arrow and the handle on the chosen crossing.
    void Display() override;

    // Whether the circles about the centres meet: |r1 - r2| <= d <= r1 + r2 with d > 0.
    bool IsIntersectionOK() const;
    // From stage 2 on: the cursor's side and the crossings (kept when the circles do not
    // meet; then the intersection is marked invalid).
    void CalcCoords();

    bool IsIntersectionValid() const { return m_bValid; }
    bool IsCursorLeft() const { return m_bCursorLeft; }
    const ZRPoint2D& GetLeftIntersection() const { return m_ptLeft; }
    const ZRPoint2D& GetRightIntersection() const { return m_ptRight; }
    // The crossing the cursor chooses.
    const ZRPoint2D& GetIntersection() const { return m_bCursorLeft ? m_ptLeft : m_ptRight; }

    double m_dRadius1 = 0.0;
    double m_dRadius2 = 0.0;
    ZRPoint2D m_ptCenter1;
    ZRPoint2D m_ptCenter2;
    int m_nStage = 0;

    // The side arrow, as pixel offsets (y upwards) pointing towards -y before it is turned.
    static const ZRPoint2D kArrow[7];
    // The largest number of segments of a circle.
    static constexpr int kMaxSegments = 65536;

private:
    static void Tessellate(double radius, std::vector<ZRPoint2D>& outline);
    void DrawCircle(const ZRPoint2D& centre, const std::vector<ZRPoint2D>& outline);

    int m_nUpdateStage = 0;
    ZRPoint2D m_ptLeft;
    ZRPoint2D m_ptRight;
    bool m_bValid = false;
    bool m_bCursorLeft = false;
    std::vector<ZRPoint2D> m_aOutline1;
    std::vector<ZRPoint2D> m_aOutline2;
    ZRPoint2D m_ptCursor;
};
