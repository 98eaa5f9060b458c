// The side picker's figure: the polyline in world coordinates and the turned arrow in pixels.
#include "ZRDragArrow.h"

#include "ZRDisplayInterface.h"
#include "ZRDrag2RadIntersection.h"

#include <epoxy/gl.h>

void ZRDragArrow::Display()
{
    if (!CanDraw() || m_nCount < 2)
        return;
    ZRDisplayInterface::GLLinesWld(m_pPoints, m_nCount, GL_LINE_STRIP, 1, 0xFFFF, 1.0f, nullptr);
    ZRPoint2D arrow[7];
    for (int i = 0; i < 7; ++i)
    {
        ZRPoint3D p(ZRDrag2RadIntersection::kArrow[i].x, ZRDrag2RadIntersection::kArrow[i].y, 0.0);
        p.XForm(m_mRotation);
        arrow[i] = ZRPoint2D(p.x, p.y);
    }
    ZRDisplayInterface::GLLinesScr(m_ptAnchor, arrow, 7, GL_LINE_LOOP, 1, 0xFFFF, 1.0f, nullptr);
}
