// The front overlays' drawing: the fronts' edges, base lines and symbols in their own frames,
// the side view's chevron, and for a section the darkened parts outside it.
#include "ZRDrawFront.h"

#include "AnnotationDrawGL.h"
#include "ZRBaseDocument.h"
#include "ZRBaseView.h"
#include "ZRFastList.h"
#include "ZRFrontObject.h"
#include "ZRPoint2D.h"
#include "ZRRect.h"
#include "ZRViewInfo.h"
#include "ZRWorkSpaceObject.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kFrontBlue[3] = {0.0, 135.0 / 255.0, 170.0 / 255.0};
constexpr double kFrontHighlight[3] = {0.0, 112.0 / 255.0, 140.0 / 255.0};
constexpr GLushort kDashPattern = 0xCCCC;

void FrontColour(const double rgb[3], double alpha)
{
    glColor4d(rgb[0], rgb[1], rgb[2], alpha);
}

void Dashed(bool on)
{
    if (on)
    {
        glLineStipple(1, kDashPattern);
        glEnable(GL_LINE_STIPPLE);
    }
    else
        glDisable(GL_LINE_STIPPLE);
}

void Line(const ZRPoint3D& a, const ZRPoint3D& b)
{
    glBegin(GL_LINES);
    glVertex3d(a.x, a.y, a.z);
    glVertex3d(b.x, b.y, b.z);
    glEnd();
}

// A triangle filled, then outlined, in the current colour.
void SymbolTriangle(const ZRPoint3D& a, const ZRPoint3D& b, const ZRPoint3D& c)
{
    for (GLenum mode : {GLenum(GL_TRIANGLES), GLenum(GL_LINE_LOOP)})
    {
        glBegin(mode);
        glVertex3d(a.x, a.y, a.z);
        glVertex3d(b.x, b.y, b.z);
        glVertex3d(c.x, c.y, c.z);
        glEnd();
    }
}

// The line at the cross-section top with a downward arrow at both ends; along runs from
// `from` to `to` at height top, the arrows' bases lie across in the plane of `across`.
void SectionTopLine(const ZRPoint3D& from, const ZRPoint3D& to, double alpha)
{
    const ZRPoint3D dir = (to - from).UnitVec();
    FrontColour(kFrontBlue, 0.8 * alpha);
    glLineWidth(2.0f);
    Line(from - dir * 50.0, to + dir * 50.0);
    glLineWidth(1.0f);
    FrontColour(kFrontBlue, 0.5 * alpha);
    const ZRPoint3D up(0.0, 0.0, 12.5);
    const double half = 12.5 / std::sqrt(3.0);
    for (const auto& [end, out] : {std::pair{from, dir * -1.0}, std::pair{to, dir}})
    {
        const ZRPoint3D tip = end + out * 37.5;
        SymbolTriangle(tip, tip + up + out * half, tip + up - out * half);
    }
}

ZRFrontObject* ActiveFront(ZRWorkSpaceObject* workSpace)
{
    return workSpace ? static_cast<ZRFrontObject*>(
                           workSpace->ActiveAnnotation(ZRWorkSpaceObject::FrontList))
                     : nullptr;
}

// View coordinates, colour writes on, black at 0.1 over the rectangle.
void Darken(const ZRRect& r)
{
    glColor4d(0.0, 0.0, 0.0, 0.1);
    glBegin(GL_QUADS);
    glVertex2d(r.min.x, r.min.y);
    glVertex2d(r.max.x, r.min.y);
    glVertex2d(r.max.x, r.max.y);
    glVertex2d(r.min.x, r.max.y);
    glEnd();
}
} // namespace

void ZRDrawFront::DrawFrontAnnotation(ZRViewInfo* view, ZRFrontObject* front, bool highlighted)
{
    ZRWorkSpaceObject* workSpace = m_pDocument ? m_pDocument->WorkSpace() : nullptr;
    if (!front || !view || !workSpace)
        return;
    const double a = GetAlpha();
    const ZRPoint3D& size = front->FrontSize();
    const double w = size.x;
    const double d = size.y;
    const double h = size.z;
    const bool section = front->FrontType() == FRONT_SECTION;
    zranno::PushPlacement(front->GetTransform());
    if (view->IsPlan())
    {
        if (highlighted)
            FrontColour(kFrontHighlight, a);
        else
            FrontColour(kFrontBlue, 0.8 * a);
        Dashed(true);
        glBegin(GL_LINE_STRIP);
        glVertex3d(0.0, d, 0.0);
        glVertex3d(0.0, 0.0, 0.0);
        glVertex3d(w, 0.0, 0.0);
        glVertex3d(w, d, 0.0);
        glEnd();
        Dashed(false);
        if (highlighted)
        {
            FrontColour(kFrontBlue, 0.45 * a);
            glBegin(GL_QUADS);
            glVertex3d(0.0, 0.0, 0.0);
            glVertex3d(w, 0.0, 0.0);
            glVertex3d(w, d, 0.0);
            glVertex3d(0.0, d, 0.0);
            glEnd();
        }
        if (front->FrontType() == FRONT_ELEVATION)
        {
            FrontColour(kFrontBlue, 0.8 * a);
            glLineWidth(2.0f);
            Line(ZRPoint3D(0.0, d, 0.0), ZRPoint3D(w, d, 0.0));
            glLineWidth(1.0f);
            const double s = std::min({w / 100.0, 1.0, d / 25.0});
            FrontColour(kFrontBlue, 0.5 * a);
            SymbolTriangle(ZRPoint3D(w / 2 - 50.0 * s, 0.0, 0.0),
                           ZRPoint3D(w / 2 + 50.0 * s, 0.0, 0.0), ZRPoint3D(w / 2, 25.0 * s, 0.0));
        }
        else if (section)
        {
            FrontColour(kFrontBlue, 0.8 * a);
            glLineWidth(2.0f);
            Line(ZRPoint3D(-50.0, d, 0.0), ZRPoint3D(w + 50.0, d, 0.0));
            glLineWidth(1.0f);
            // The node symbol's end triangles, counter-clockwise seen from above.
            const double nearCorner = 25.0 * (1.5 - 0.5 / std::sqrt(3.0));
            const double farCorner = 25.0 * (1.5 + 0.5 / std::sqrt(3.0));
            FrontColour(kFrontBlue, 0.5 * a);
            SymbolTriangle(ZRPoint3D(-37.5, d, 0.0), ZRPoint3D(-nearCorner, d + 12.5, 0.0),
                           ZRPoint3D(-farCorner, d + 12.5, 0.0));
            SymbolTriangle(ZRPoint3D(w + 37.5, d, 0.0), ZRPoint3D(w + farCorner, d + 12.5, 0.0),
                           ZRPoint3D(w + nearCorner, d + 12.5, 0.0));
        }
        ZRBaseView* side = workSpace->SideView();
        if ((front->FrontType() == FRONT_ELEVATION || section) && side && side->GetSafeHwnd() &&
            side->IsWindowVisible())
        {
            const double t = std::min({d / 100.0, 1.0, w / 25.0});
            const bool left = ZRFrontObject::IsSideViewFromLeft() != section;
            const double e = left ? 0.0 : w;
            const double into = left ? 25.0 * t : -25.0 * t;
            FrontColour(kFrontBlue, 0.8 * a);
            glBegin(GL_LINE_STRIP);
            glVertex3d(e, d / 2 + 50.0 * t, 0.0);
            glVertex3d(e + into, d / 2, 0.0);
            glVertex3d(e, d / 2 - 50.0 * t, 0.0);
            glEnd();
        }
    }
    else if (view->IsFront())
    {
        ZRBaseView* sideView = workSpace->SideView();
        const bool inSide = sideView && sideView->ViewInfo() == view;
        if (inSide)
        {
            FrontColour(kFrontBlue, 0.8 * a);
            Dashed(section);
            glLineWidth(section ? 1.0f : 2.0f);
            Line(ZRPoint3D(0.0, d, 0.0), ZRPoint3D(0.0, d, h));
            glLineWidth(1.0f);
            Dashed(true);
            glBegin(GL_LINE_STRIP);
            glVertex3d(0.0, d, 0.0);
            glVertex3d(0.0, 0.0, 0.0);
            glVertex3d(0.0, 0.0, h);
            glVertex3d(0.0, d, h);
            glEnd();
            Dashed(false);
            if (section)
            {
                const double top = front->CrossSectionTop();
                SectionTopLine(ZRPoint3D(0.0, 0.0, top), ZRPoint3D(0.0, d, top), a);
            }
        }
        else
        {
            FrontColour(kFrontBlue, 0.8 * a);
            Dashed(section);
            glLineWidth(section ? 1.0f : 2.0f);
            glBegin(GL_LINE_LOOP);
            glVertex3d(0.0, 0.0, 0.0);
            glVertex3d(w, 0.0, 0.0);
            glVertex3d(w, 0.0, h);
            glVertex3d(0.0, 0.0, h);
            glEnd();
            glLineWidth(1.0f);
            Dashed(false);
            if (section)
            {
                const double top = front->CrossSectionTop();
                SectionTopLine(ZRPoint3D(0.0, 0.0, top), ZRPoint3D(w, 0.0, top), a);
            }
        }
    }
    glPopMatrix();
}

void ZRDrawFront::Draw(ZRViewInfo* view)
{
    ZRWorkSpaceObject* workSpace = m_pDocument ? m_pDocument->WorkSpace() : nullptr;
    ZRFrontObject* front = ActiveFront(workSpace);
    if (!view || !front)
        return;
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    if (front->FrontType() == FRONT_SECTION && view->IsPlan())
    {
        SetCoordinateMode(COORDINATES_VIEW);
        ZRPoint3D corners[4];
        front->QuadPoints(corners);
        glClearStencil(0);
        glClear(GL_STENCIL_BUFFER_BIT);
        glEnable(GL_STENCIL_TEST);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        glStencilFunc(GL_ALWAYS, 1, 0xFF);
        glStencilOp(GL_REPLACE, GL_REPLACE, GL_REPLACE);
        glBegin(GL_QUADS);
        for (const ZRPoint3D& c : corners)
        {
            const ZRPoint2D p = view->XFormPointWorld2View(c);
            glVertex2d(p.x, p.y);
        }
        glEnd();
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        Darken(view->GetViewArea());
        glDisable(GL_STENCIL_TEST);
    }
    else if (front->FrontType() == FRONT_SECTION && view->IsFront())
    {
        SetCoordinateMode(COORDINATES_VIEW);
        const ZRRect& area = view->GetViewArea();
        ZRPoint3D at = front->GetLocation();
        const double z = workSpace->GetLocation().z;
        at.z = z + front->CrossSectionBottom();
        const double bottom = view->XFormPointWorld2View(at).y;
        at.z = z + front->CrossSectionTop();
        const double top = view->XFormPointWorld2View(at).y;
        Darken(ZRRect(area.min.x, area.min.y, area.max.x, std::min(bottom, top)));
        Darken(ZRRect(area.min.x, std::max(bottom, top), area.max.x, area.max.y));
    }
    SetCoordinateMode(COORDINATES_WORLD);
    DrawFrontAnnotation(view, front, false);
    glDepthMask(GL_TRUE);
}

void ZRDrawFrontHighlighted::Draw(ZRViewInfo* view)
{
    ZRWorkSpaceObject* workSpace = m_pDocument ? m_pDocument->WorkSpace() : nullptr;
    if (!view || !workSpace)
        return;
    SetCoordinateMode(COORDINATES_WORLD);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    ZRFrontObject* active = ActiveFront(workSpace);
    if (view->IsPlan())
        if (ZRFastList* fronts = workSpace->GetAnnotationList(ZRWorkSpaceObject::FrontList))
            for (ZREntity* e = fronts->Head(); e; e = e->next)
            {
                auto* front = static_cast<ZRFrontObject*>(static_cast<ZRObject*>(e));
                if (front != active)
                    DrawFrontAnnotation(view, front, false);
            }
    DrawFrontAnnotation(view, active, true);
    glDepthMask(GL_TRUE);
}
