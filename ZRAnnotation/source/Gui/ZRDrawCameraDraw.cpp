// The camera overlays' drawing: the active camera's pyramid to its target rectangle with the
// near rectangle and lines of sight, and the other cameras' small pyramids.
#include "ZRDrawCamera.h"

#include "ZRBaseDocument.h"
#include "ZRBaseView.h"
#include "ZRCameraObject.h"
#include "ZRFastList.h"
#include "ZRRect.h"
#include "ZRViewInfo.h"
#include "ZRWorkSpaceObject.h"

#include <epoxy/gl.h>

#include <array>
#include <cmath>

namespace
{
constexpr double kCameraOrange[3] = {242.0 / 255.0, 148.0 / 255.0, 0.0};
constexpr double kCameraDarkOrange[3] = {178.0 / 255.0, 89.0 / 255.0, 0.0};
constexpr double kCameraRed[3] = {1.0, 0.0, 0.0};
constexpr GLushort kSightPattern = 0xCCCC;

using Corners = std::array<ZRPoint3D, 4>;

struct Sight
{
    ZRPoint3D eye;
    ZRPoint3D dir;
    ZRPoint3D right;
    ZRPoint3D up;
    double halfTan = 0.0;
    double aspect = 0.75;
};

Sight SightOf(const ZRCameraObject* camera)
{
    Sight s;
    s.eye = camera->GetEyePoint();
    s.dir = ZRCameraObject::SightDirection(camera->GetAlphaAngle(), camera->GetTiltAngle());
    s.right = camera->GetRightVector().UnitVec();
    const ZRPoint3D back = s.dir * -1.0;
    s.up =
        ZRPoint3D(back.y * s.right.z - back.z * s.right.y, back.z * s.right.x - back.x * s.right.z,
                  back.x * s.right.y - back.y * s.right.x)
            .UnitVec();
    s.halfTan = std::tan(camera->GetFovAngle().Rad() / 2);
    ZRWorkSpaceObject* workSpace = camera->WorkSpace();
    ZRBaseView* persp = workSpace ? workSpace->PerspView() : nullptr;
    if (persp && persp->ViewInfo())
    {
        const ZRRect& area = persp->ViewInfo()->GetViewArea();
        const double width = std::fabs(area.max.x - area.min.x);
        if (width > 0.0)
            s.aspect = std::fabs(area.max.y - area.min.y) / width;
    }
    return s;
}

// The rectangle across the sight at distance d from the eye.
Corners RectangleAt(const Sight& s, double d)
{
    const double w = s.halfTan * d;
    const double h = w * s.aspect;
    const ZRPoint3D c = s.eye + s.dir * d;
    return {c - s.right * w - s.up * h, c + s.right * w - s.up * h, c + s.right * w + s.up * h,
            c - s.right * w + s.up * h};
}

void Colour(const double rgb[3], double alpha)
{
    glColor4d(rgb[0], rgb[1], rgb[2], alpha);
}

void Vertex(const ZRPoint3D& p)
{
    glVertex3d(p.x, p.y, p.z);
}

void Outline(const Corners& c)
{
    glBegin(GL_LINE_LOOP);
    for (const ZRPoint3D& p : c)
        Vertex(p);
    glEnd();
}

// The pyramid from the eye over the base, its sides filled with polygon offset, then the base
// without writing depth.
void FilledPyramid(const ZRPoint3D& eye, const Corners& base)
{
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.0f, 1.0f);
    glBegin(GL_TRIANGLE_FAN);
    Vertex(eye);
    for (const ZRPoint3D& p : base)
        Vertex(p);
    Vertex(base[0]);
    glEnd();
    glDepthMask(GL_FALSE);
    glBegin(GL_QUADS);
    for (const ZRPoint3D& p : base)
        Vertex(p);
    glEnd();
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void DrawActiveCamera(double a, ZRCameraObject* camera)
{
    if (!camera)
        return;
    const Sight s = SightOf(camera);
    const Corners nearRect = RectangleAt(s, camera->GetNearPlane());
    const Corners target = RectangleAt(s, camera->GetTargetDistance());
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    Colour(kCameraOrange, a * 0.5);
    FilledPyramid(s.eye, target);
    glDisable(GL_CULL_FACE);

    glDepthMask(GL_FALSE);
    Colour(kCameraRed, a * 0.8);
    Outline(nearRect);
    Colour(kCameraRed, a);
    glLineWidth(2.0f);
    Outline(target);
    glLineWidth(1.0f);
    Colour(kCameraRed, a * 0.8);
    glLineStipple(1, kSightPattern);
    glEnable(GL_LINE_STIPPLE);
    glBegin(GL_LINES);
    for (const ZRPoint3D& p : nearRect)
    {
        Vertex(s.eye);
        Vertex(p);
    }
    glEnd();
    glDisable(GL_LINE_STIPPLE);
    glBegin(GL_LINES);
    for (size_t i = 0; i < 4; ++i)
    {
        Vertex(nearRect[i]);
        Vertex(target[i]);
    }
    glEnd();
    glEnable(GL_LINE_STIPPLE);
    glBegin(GL_LINES);
    Vertex(s.eye);
    Vertex(s.eye + s.dir * camera->GetTargetDistance());
    glEnd();
    glDisable(GL_LINE_STIPPLE);
    glDepthMask(GL_TRUE);

    glPointSize(5.0f);
    glBegin(GL_POINTS);
    Vertex(camera->GetTargetPoint());
    glEnd();
    glPointSize(1.0f);
}

ZRCameraObject* FirstCamera(ZRWorkSpaceObject* workSpace)
{
    return static_cast<ZRCameraObject*>(workSpace->ActiveAnnotation(ZRWorkSpaceObject::CameraList));
}

// World coordinates with a cleared depth buffer.
void BeginCameraDrawing(ZRDrawBase& overlay)
{
    overlay.SetCoordinateMode(ZRDrawBase::COORDINATES_WORLD);
    glClear(GL_DEPTH_BUFFER_BIT);
}
} // namespace

void ZRDrawCamera::Draw(ZRViewInfo* view)
{
    ZRWorkSpaceObject* workSpace = m_pDocument ? m_pDocument->WorkSpace() : nullptr;
    if (!view || !workSpace)
        return;
    BeginCameraDrawing(*this);
    if (m_bActiveCamera)
        DrawActive(view, FirstCamera(workSpace));
}

void ZRDrawCamera::DrawActive(ZRViewInfo*, ZRCameraObject* camera)
{
    DrawActiveCamera(GetAlpha(), camera);
}

void ZRDrawCameraHighlighted::Draw(ZRViewInfo* view)
{
    ZRWorkSpaceObject* workSpace = m_pDocument ? m_pDocument->WorkSpace() : nullptr;
    if (!view || !workSpace)
        return;
    BeginCameraDrawing(*this);
    ZRCameraObject* active = FirstCamera(workSpace);
    if (ZRFastList* cameras = workSpace->GetAnnotationList(ZRWorkSpaceObject::CameraList))
        for (ZREntity* e = cameras->Head(); e; e = e->next)
        {
            auto* camera = static_cast<ZRCameraObject*>(static_cast<ZRObject*>(e));
            if (camera != active)
                DrawInactive(view, camera);
        }
    DrawActive(view, active);
}

void ZRDrawCameraHighlighted::DrawActive(ZRViewInfo*, ZRCameraObject* camera)
{
    DrawActiveCamera(GetAlpha(), camera);
}

void ZRDrawCameraHighlighted::DrawInactive(ZRViewInfo*, ZRCameraObject* camera)
{
    if (!camera)
        return;
    const double a = GetAlpha();
    const Sight s = SightOf(camera);
    const Corners base = RectangleAt(s, 50.0);
    Colour(kCameraOrange, a * 0.7);
    FilledPyramid(s.eye, base);
    glDepthMask(GL_FALSE);
    Colour(kCameraDarkOrange, a);
    glLineWidth(2.0f);
    Outline(base);
    glLineWidth(1.0f);
    Colour(kCameraDarkOrange, a * 0.8);
    glBegin(GL_LINES);
    for (const ZRPoint3D& p : base)
    {
        Vertex(s.eye);
        Vertex(p);
    }
    glEnd();
    glDepthMask(GL_TRUE);
}
