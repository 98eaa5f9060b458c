// ZRFrontNode's drawing: the front's box in black with the elevation's triangle or the
// section's line and end triangles, in the front's own frame.
#include "ZRFrontNode.h"

#include "AnnotationDrawGL.h"
#include "ZRFrontObject.h"
#include "ZRViewInfo.h"

#include <algorithm>
#include <cmath>

namespace
{
void FilledTriangle(double x0, double y0, double x1, double y1, double x2, double y2)
{
    glBegin(GL_TRIANGLES);
    glVertex3d(x0, y0, 0.0);
    glVertex3d(x1, y1, 0.0);
    glVertex3d(x2, y2, 0.0);
    glEnd();
}
} // namespace

void ZRFrontNode::DrawEdge(unsigned, ZRViewInfo* view, ZRTransformNode*, ZREnumerator*)
{
    if (!m_pFront || !view || view->GetViewType() == ZRViewInfo::VIEW_AXONO ||
        view->GetViewType() == ZRViewInfo::VIEW_PERSP)
        return;
    const bool clipOn = view->IsClipPlanesEnabled();
    view->DisableClipPlanes();
    zranno::PushPlacement(m_pFront->GetTransform());
    glColor4d(0.0, 0.0, 0.0, 1.0);
    const ZRPoint3D& size = m_pFront->FrontSize();
    const double w = size.x;
    const double d = size.y;
    zranno::DrawBoxEdges(size);
    if (m_pFront->FrontType() == FRONT_ELEVATION)
    {
        const double s = std::min({w / 100.0, 1.0, d / 25.0});
        FilledTriangle(w / 2 - 50.0 * s, 0.0, w / 2 + 50.0 * s, 0.0, w / 2, 25.0 * s);
    }
    else if (m_pFront->FrontType() == FRONT_SECTION)
    {
        glBegin(GL_LINES);
        glVertex3d(-50.0, d, 0.0);
        glVertex3d(w + 50.0, d, 0.0);
        glEnd();
        const double nearCorner = 25.0 * (1.5 - 0.5 / std::sqrt(3.0));
        const double farCorner = 25.0 * (1.5 + 0.5 / std::sqrt(3.0));
        FilledTriangle(-37.5, d, -nearCorner, d + 12.5, -farCorner, d + 12.5);
        // Both counter-clockwise seen from above, so that culling keeps them.
        FilledTriangle(w + 37.5, d, w + farCorner, d + 12.5, w + nearCorner, d + 12.5);
    }
    glPopMatrix();
    if (clipOn)
        view->EnableClipPlanes();
}
