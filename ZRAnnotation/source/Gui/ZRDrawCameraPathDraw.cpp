// ZRDrawCameraPath's drawing: the sampled curve in world coordinates, then in view coordinates
// an arrow head per segment and the cameras' numbers.
#include "ZRDrawCameraPath.h"

#include "GMath.h"
#include "ZRColor.h"
#include "ZRPoint2D.h"
#include "ZRString.h"
#include "ZRViewInfo.h"

#include <epoxy/gl.h>

#include <cstdio>

namespace
{
constexpr double kPathOrange[3] = {242.0 / 255.0, 148.0 / 255.0, 0.0};

ZRPoint2D PlanDirection(const ZRPoint3D& p)
{
    return ZRPoint2D(p.x, p.y);
}
} // namespace

void ZRDrawCameraPath::Draw(ZRViewInfo* view)
{
    if (!view)
        return;
    const double s = view->CalcSizeScreen2View(15.0);
    if (!m_vCurve.empty())
    {
        SetCoordinateMode(COORDINATES_WORLD);
        glColor4d(kPathOrange[0], kPathOrange[1], kPathOrange[2], 1.0);
        glLineWidth(3.0f);
        glBegin(GL_LINE_STRIP);
        for (const ZRPoint3D& p : m_vCurve)
            glVertex3d(p.x, p.y, p.z);
        glEnd();
        glLineWidth(1.0f);
    }
    SetCoordinateMode(COORDINATES_VIEW);
    // The mid tangent's x and y are read as they are: a direction in the plan.
    glBegin(GL_TRIANGLES);
    for (size_t i = 0; i < m_vMidPoints.size(); ++i)
    {
        const ZRPoint2D m = view->XFormPointWorld2View(m_vMidPoints[i]);
        const ZRPoint2D t = PlanDirection(m_vMidTangents[i]);
        const ZRPoint2D p = GMath::Cross(t);
        const ZRPoint2D corners[3] = {m + t * s, m + p * (s / 2), m - p * (s / 2)};
        for (const ZRPoint2D& c : corners)
            glVertex2d(c.x, c.y);
    }
    glEnd();
    SetLineColor(ZRColor(0.0f, 0.0f, 0.0f, 1.0f));
    for (size_t i = 0; i < m_vCameraPoints.size(); ++i)
    {
        ZRPoint2D t = PlanDirection(m_vCameraTangents[i]);
        const double length = t.Length();
        if (length > GMath::Tight)
            t = t * (1.0 / length);
        const ZRPoint2D at = view->XFormPointWorld2View(m_vCameraPoints[i]) + GMath::Cross(t) * s;
        char label[16];
        std::snprintf(label, sizeof label, "%d", int(i + 1));
        DrawTextA(view, ZRString(label), at, at, 14.0, ALIGN_CENTRE, ALIGN_HALF);
    }
}
