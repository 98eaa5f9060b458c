// ZRDragArrow: the side picker, an arrow on the side of a 3D polyline's last segment where the
// cursor is.
#pragma once

#include "ZRModmat.h"
#include "ZRPlane.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "ZRProcDragGL.h"

// Built for one polyline and one view; it needs only DrawBeg, Draw and DrawEnd. The side
// plane holds the last segment and the viewing direction; the arrow is redrawn only when the
// cursor changes side.
class ZRUIMS_API ZRDragArrow : public ZRProcDragGL
{
public:
    // The points (world coordinates) are the caller's; they must live as long as the band. A
    // polyline of fewer than two points has no last segment: the band then draws nothing.
    ZRDragArrow(ZRDisplayInterface* display, ZRPoint3D* points, int count, ZRViewInfo* view);
    ZRDragArrow(const ZRDragArrow&) = default;
    ZRDragArrow& operator=(const ZRDragArrow&) = default;
    ~ZRDragArrow() override;

    using ZRProcDragGL::Draw;
    // The cursor moves (to the point, or by (dx, dy)); when it has changed side (or no arrow is
    // drawn yet) the old arrow is removed and the arrow turned towards its side drawn: true.
    // False when nothing was drawn.
    bool Draw(ZRViewInfo* view, const ZRPoint2D& point) override;
    bool Draw(ZRViewInfo* view, double dx, double dy, double dz) override;
    // The polyline, then the arrow turned by the rotation about the last segment's midpoint.
    void Display() override;

    // -1, 0 or +1: the side of the side plane on which the cursor was at the last drawing.
    int GetSide() const { return m_cSide; }
    const ZRModmat& GetRotation() const { return m_mRotation; }

private:
    bool DrawSide(ZRViewInfo* view);

    ZRModmat m_mRotation;
    ZRPlane m_cSidePlane;
    ZRPoint2D m_ptScreenLast;
    ZRPoint2D m_ptScreenPrevious;
    ZRPoint2D m_ptCursor;
    ZRPoint3D m_ptAnchor;
    int m_nCount;
    ZRPoint3D* m_pPoints;
    char m_cSide = 0;
};
