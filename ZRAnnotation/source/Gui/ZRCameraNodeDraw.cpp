// ZRCameraNode's drawing: the pyramid from the eye to a rectangle 50 in front of it, with the
// aspect of the work space's perspective view.
#include "ZRCameraNode.h"

#include "ZRBaseView.h"
#include "ZRCameraObject.h"
#include "ZRViewInfo.h"
#include "ZRWorkSpaceObject.h"

#include <epoxy/gl.h>

#include <cmath>

void ZRCameraNode::DrawEdge(unsigned, ZRViewInfo* view, ZRTransformNode*, ZREnumerator*)
{
    if (!m_pCamera || !view || view->GetViewType() == ZRViewInfo::VIEW_PERSP)
        return;
    const bool clipOn = view->IsClipPlanesEnabled();
    view->DisableClipPlanes();
    const ZRPoint3D e = m_pCamera->GetEyePoint();
    const ZRPoint3D d =
        ZRCameraObject::SightDirection(m_pCamera->GetAlphaAngle(), m_pCamera->GetTiltAngle());
    const ZRPoint3D r = m_pCamera->GetRightVector().UnitVec();
    const ZRPoint3D back = d * -1.0;
    const ZRPoint3D u = ZRPoint3D(back.y * r.z - back.z * r.y, back.z * r.x - back.x * r.z,
                                  back.x * r.y - back.y * r.x)
                            .UnitVec();
    const double w = std::tan(m_pCamera->GetFovAngle().Rad() / 2) * 50.0;
    double aspect = 0.75;
    ZRWorkSpaceObject* workSpace = m_pCamera->WorkSpace();
    ZRBaseView* persp = workSpace ? workSpace->PerspView() : nullptr;
    if (persp && persp->ViewInfo())
    {
        const ZRRect& area = persp->ViewInfo()->GetViewArea();
        const double width = std::fabs(area.max.x - area.min.x);
        if (width > 0.0)
            aspect = std::fabs(area.max.y - area.min.y) / width;
    }
    const double h = w * aspect;
    const ZRPoint3D mid = e + d * 50.0;
    const ZRPoint3D corners[4] = {mid - r * w - u * h, mid + r * w - u * h, mid + r * w + u * h,
                                  mid - r * w + u * h};
    glColor4d(0.0, 0.0, 0.0, 1.0);
    glBegin(GL_LINE_LOOP);
    for (const ZRPoint3D& c : corners)
        glVertex3d(c.x, c.y, c.z);
    glEnd();
    glBegin(GL_LINES);
    for (const ZRPoint3D& c : corners)
    {
        glVertex3d(e.x, e.y, e.z);
        glVertex3d(c.x, c.y, c.z);
    }
    glEnd();
    if (clipOn)
        view->EnableClipPlanes();
}
