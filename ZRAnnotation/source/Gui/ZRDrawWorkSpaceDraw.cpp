// The work-space overlays' drawing: the active work space's box, and in the highlighted form
// the other work spaces and the filled bottom, in world coordinates.
#include "ZRDrawWorkSpace.h"

#include "AnnotationDrawGL.h"
#include "ZRBaseDocument.h"
#include "ZRDisplayInterface.h"
#include "ZRLayer.h"
#include "ZRModel.h"
#include "ZRViewInfo.h"
#include "ZRWorkSpaceObject.h"

namespace
{
constexpr double kOrange[3] = {242.0 / 255.0, 148.0 / 255.0, 0.0};
constexpr double kDarkOrange[3] = {178.0 / 255.0, 89.0 / 255.0, 0.0};

// World coordinates, no culling, no depth test and no depth writes while the body runs.
template <class F> void InWorld(ZRDrawBase& overlay, F body)
{
    overlay.SetCoordinateMode(ZRDrawBase::COORDINATES_WORLD);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    body();
    glDepthMask(GL_TRUE);
}

void DrawBox(ZRWorkSpaceObject* workSpace, const double rgb[3], double alpha)
{
    zranno::PushPlacement(workSpace->GetTransform());
    glColor4d(rgb[0], rgb[1], rgb[2], alpha);
    zranno::DrawBoxEdges(workSpace->WorkSize());
    glPopMatrix();
}
} // namespace

void ZRDrawWorkSpace::Draw(ZRViewInfo* view)
{
    ZRWorkSpaceObject* workSpace = m_pDocument ? m_pDocument->WorkSpace() : nullptr;
    if (!workSpace || !view)
        return;
    const bool plan = view->GetViewType() == ZRViewInfo::VIEW_PLAN;
    const bool axono = view->GetViewType() == ZRViewInfo::VIEW_AXONO &&
                       ZRDisplayInterface::m_bDrawWorkSpaceInAxono;
    if (!plan && !axono)
        return;
    InWorld(*this, [&] { DrawBox(workSpace, kOrange, 0.8 * GetAlpha()); });
}

void ZRDrawWorkSpaceHighlighted::Draw(ZRViewInfo* view)
{
    ZRWorkSpaceObject* workSpace = m_pDocument ? m_pDocument->WorkSpace() : nullptr;
    if (!workSpace || !view)
        return;
    const double alpha = GetAlpha();
    InWorld(*this,
            [&]
            {
                const ZRViewInfo::EViewType type = view->GetViewType();
                ZRModel* model = m_pDocument->Model();
                ZRLayer* layer = model ? model->FindLayer(ZRWorkSpaceObject::LayerName) : nullptr;
                if (layer && (type == ZRViewInfo::VIEW_PLAN || type == ZRViewInfo::VIEW_AXONO))
                    for (ZRObject* o = layer->FirstObj(); o; o = o->NextObj())
                        if (auto* other = dynamic_cast<ZRWorkSpaceObject*>(o);
                            other && other != workSpace)
                            DrawBox(other, kOrange, 0.8 * alpha);
                DrawBox(workSpace, kDarkOrange, alpha);
                const ZRPoint3D& size = workSpace->WorkSize();
                zranno::PushPlacement(workSpace->GetTransform());
                glColor4d(kOrange[0], kOrange[1], kOrange[2], 0.5 * alpha);
                glBegin(GL_QUADS);
                glVertex3d(0.0, 0.0, 0.0);
                glVertex3d(size.x, 0.0, 0.0);
                glVertex3d(size.x, size.y, 0.0);
                glVertex3d(0.0, size.y, 0.0);
                glEnd();
                glPopMatrix();
            });
}
