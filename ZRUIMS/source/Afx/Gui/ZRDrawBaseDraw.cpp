// The overlay base's drawing pass and its GL primitives (immediate mode, compatibility
// context): Show, SetCoordinateMode, lines, arcs, rectangles, arrows, dimensions and texts.
#include "ZRDrawBase.h"

#include "GMath.h"
#include "ZRAngle.h"
#include "ZRCube.h"
#include "ZRDisplayInterface.h"
#include "ZRLine2D.h"
#include "ZRLine3D.h"
#include "ZRModmat.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "ZRRandom.h"
#include "ZRRect.h"
#include "ZRString.h"
#include "ZRUnits.h"
#include "ZRViewInfo.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace
{

void DrawBaseColor(const ZRColor& c)
{
    glColor4d(c.r, c.g, c.b, c.a);
}

void DrawBaseVertex(const ZRPoint2D& p)
{
    glVertex2d(p.x, p.y);
}

void DrawBaseVertex(const ZRPoint3D& p)
{
    glVertex3d(p.x, p.y, p.z);
}

// One primitive of the given points in the colour.
template <class Point>
void DrawBasePrimitive(GLenum mode, const ZRColor& c, std::initializer_list<Point> points)
{
    DrawBaseColor(c);
    glBegin(mode);
    for (const Point& p : points)
        DrawBaseVertex(p);
    glEnd();
}

// The shorter arc from the direction c->p1 to the direction c->p2, in degrees: start <= end,
// end - start <= 180.
void DrawBaseShorterArc(const ZRPoint2D& c, const ZRPoint2D& p1, const ZRPoint2D& p2, double& start,
                        double& end)
{
    ZRAngle a;
    double a1 = a.GetAng(ZRLine2D(c, p1).UnitVec()).Deg();
    double a2 = a.GetAng(ZRLine2D(c, p2).UnitVec()).Deg();
    if (a1 > a2)
        std::swap(a1, a2);
    if (a2 - a1 > 180.0)
    {
        start = a2;
        end = a1 + 360.0;
    }
    else
    {
        start = a1;
        end = a2;
    }
}

// The points of the arc from start to end (degrees) at steps of one segment, end included.
void DrawBaseArcVertices(const ZRPoint2D& c, double r, double start, double end, int segments)
{
    const double step = 360.0 / segments;
    for (double t = start; t < end; t += step)
        glVertex2d(c.x + r * std::cos(t * M_PI / 180.0), c.y + r * std::sin(t * M_PI / 180.0));
    glVertex2d(c.x + r * std::cos(end * M_PI / 180.0), c.y + r * std::sin(end * M_PI / 180.0));
}

ZRPoint2D DrawBaseArcPoint(const ZRPoint2D& c, double r, double deg)
{
    return ZRPoint2D(c.x + r * std::cos(deg * M_PI / 180.0),
                     c.y + r * std::sin(deg * M_PI / 180.0));
}

// The text's box (W, H) at height h in the current font; zero without a font or text.
void DrawBaseTextBox(const ZRString& text, double h, double& w, double& hh)
{
    w = 0.0;
    hh = 0.0;
    ZRRect rect;
    if (ZRViewInfo::s_pCurrentFont != nullptr && !text.IsEmpty() &&
        ZRViewInfo::s_pCurrentFont->GLGetTextRect(rect, text, h, 0.0, 0.0, 0.0))
    {
        w = rect.Width();
        hh = rect.Height();
    }
}

} // namespace

bool ZRDrawBase::Show(ZRViewInfo* vi)
{
    if (vi == nullptr)
        return false;
    const bool clipSwitch = ZRDisplayInterface::m_bEnableClipPlanes;
    const bool clipOn = vi->IsClipPlanesEnabled();
    ZRDisplayInterface::m_bEnableClipPlanes = false;
    vi->DisableClipPlanes();

    const double f = ZRDisplayInterface::m_dDragDimFontSize;
    m_dArrowSize = f * 10.0 * 0.25;
    m_dGapSize = f * 5.0 * 0.25;
    m_dTextSize = f * 10.0 * 0.25;
    m_dArrowSizeView = vi->CalcSizeScreen2View(m_dArrowSize);
    m_dGapSizeView = vi->CalcSizeScreen2View(m_dGapSize);
    m_dTextSizeView = vi->CalcSizeScreen2View(m_dTextSize);

    vi->InitGLViewport();
    vi->InitGLProjectionMatrix(0.0);
    vi->InitGLViewMatrix();

    m_eCoordinateMode = COORDINATES_WORLD;
    SetCoordinateMode(COORDINATES_VIEW);

    Draw(vi);

    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    if (m_eCoordinateMode == COORDINATES_VIEW)
    {
        glMatrixMode(GL_MODELVIEW);
        glPopMatrix();
    }

    ZRDisplayInterface::m_bEnableClipPlanes = clipSwitch;
    if (clipOn)
        vi->EnableClipPlanes();
    return true;
}

void ZRDrawBase::SetCoordinateMode(ECoordinateMode mode)
{
    if (mode == m_eCoordinateMode)
        return;
    glMatrixMode(GL_MODELVIEW);
    if (mode == COORDINATES_WORLD)
        glPopMatrix();
    else
    {
        glPushMatrix();
        glLoadIdentity();
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
    }
    m_eCoordinateMode = mode;
}

void ZRDrawBase::DrawHandle(const ZRPoint2D& p, double s)
{
    DrawFilledRect(ZRRect(p.x - s, p.y - s, p.x + s, p.y + s));
}

void ZRDrawBase::DrawLine(const ZRLine2D& l)
{
    DrawLine(l.start, l.end);
}

void ZRDrawBase::DrawLine(const ZRPoint2D& p1, const ZRPoint2D& p2)
{
    DrawBasePrimitive(GL_LINES, m_cLineColor, {p1, p2});
}

void ZRDrawBase::DrawLine(const ZRLine3D& l)
{
    DrawLine(l.start, l.end);
}

void ZRDrawBase::DrawLine(const ZRPoint3D& p1, const ZRPoint3D& p2)
{
    DrawBasePrimitive(GL_LINES, m_cLineColor, {p1, p2});
}

void ZRDrawBase::DrawInfiniteLine(ZRViewInfo* vi, const ZRLine2D& l)
{
    DrawInfiniteLine(vi, l.start, l.end);
}

void ZRDrawBase::DrawInfiniteLine(ZRViewInfo* vi, const ZRPoint2D& p1, const ZRPoint2D& p2)
{
    if (vi == nullptr)
        return;
    ZRPoint2D a;
    ZRPoint2D b;
    if (GMath::Intersect(ZRLine2D(p1, p2), vi->GetViewArea(), a, b, false, GMath::Tight) >= 2)
        DrawLine(a, b);
}

void ZRDrawBase::DrawArc(const ZRPoint2D& c, double r)
{
    DrawBaseColor(m_cLineColor);
    glBegin(GL_LINE_LOOP);
    const double step = 2.0 * M_PI / m_nSegments;
    for (int i = 0; i < m_nSegments; ++i)
    {
        const double t = i * step;
        glVertex2d(c.x + r * std::sin(t), c.y + r * std::cos(t));
    }
    glEnd();
}

void ZRDrawBase::DrawFilledArc(const ZRPoint2D& c, double r)
{
    DrawBaseColor(m_cFillColor);
    glBegin(GL_TRIANGLE_FAN);
    DrawBaseVertex(c);
    const double step = 2.0 * M_PI / m_nSegments;
    for (int i = 0; i < m_nSegments; ++i)
    {
        const double t = i * step;
        glVertex2d(c.x + r * std::sin(t), c.y + r * std::cos(t));
    }
    glVertex2d(c.x, c.y + r); // closes the fan
    glEnd();
}

void ZRDrawBase::DrawArc(const ZRPoint2D& c, double r, const ZRPoint2D& p1, const ZRPoint2D& p2)
{
    double start = 0.0;
    double end = 0.0;
    DrawBaseShorterArc(c, p1, p2, start, end);
    DrawBaseColor(m_cLineColor);
    glBegin(GL_LINE_STRIP);
    DrawBaseArcVertices(c, r, start, end, m_nSegments);
    glEnd();
}

void ZRDrawBase::DrawFilledArc(const ZRPoint2D& c, double r, const ZRPoint2D& p1,
                               const ZRPoint2D& p2)
{
    double start = 0.0;
    double end = 0.0;
    DrawBaseShorterArc(c, p1, p2, start, end);
    DrawBaseColor(m_cFillColor);
    glBegin(GL_TRIANGLE_FAN);
    DrawBaseVertex(c);
    DrawBaseArcVertices(c, r, start, end, m_nSegments);
    glEnd();
}

void ZRDrawBase::DrawArc(const ZRModmat& m, double r, const ZRAngle& from, const ZRAngle& to)
{
    DrawBaseColor(m_cLineColor);
    glBegin(GL_LINE_STRIP);
    const double step = 2.0 * M_PI / m_nSegments;
    for (double t = from.Rad(); t < to.Rad(); t += step)
        DrawBaseVertex(ZRPoint3D(r * std::cos(t), r * std::sin(t), 0.0).XForm(m));
    DrawBaseVertex(ZRPoint3D(r * std::cos(to.Rad()), r * std::sin(to.Rad()), 0.0).XForm(m));
    glEnd();
}

void ZRDrawBase::DrawRect(const ZRRect& r)
{
    DrawQuad(ZRPoint2D(r.min.x, r.min.y), ZRPoint2D(r.min.x, r.max.y), ZRPoint2D(r.max.x, r.max.y),
             ZRPoint2D(r.max.x, r.min.y));
}

void ZRDrawBase::DrawFilledRect(const ZRRect& r)
{
    DrawFilledQuad(ZRPoint2D(r.min.x, r.min.y), ZRPoint2D(r.min.x, r.max.y),
                   ZRPoint2D(r.max.x, r.max.y), ZRPoint2D(r.max.x, r.min.y));
}

void ZRDrawBase::DrawQuad(const ZRPoint2D& p1, const ZRPoint2D& p2, const ZRPoint2D& p3,
                          const ZRPoint2D& p4)
{
    DrawBasePrimitive(GL_LINE_LOOP, m_cLineColor, {p1, p2, p3, p4});
}

void ZRDrawBase::DrawFilledQuad(const ZRPoint2D& p1, const ZRPoint2D& p2, const ZRPoint2D& p3,
                                const ZRPoint2D& p4)
{
    DrawBasePrimitive(GL_QUADS, m_cFillColor, {p1, p2, p3, p4});
}

void ZRDrawBase::DrawRectRing(const ZRRect& r, double w)
{
    DrawRect(r);
    DrawRect(ZRRect(r.min.x - w, r.min.y - w, r.max.x + w, r.max.y + w));
}

void ZRDrawBase::DrawFilledRectRing(const ZRRect& r, double w)
{
    const ZRPoint2D inner[4] = {ZRPoint2D(r.min.x, r.min.y), ZRPoint2D(r.min.x, r.max.y),
                                ZRPoint2D(r.max.x, r.max.y), ZRPoint2D(r.max.x, r.min.y)};
    const ZRPoint2D outer[4] = {
        ZRPoint2D(r.min.x - w, r.min.y - w), ZRPoint2D(r.min.x - w, r.max.y + w),
        ZRPoint2D(r.max.x + w, r.max.y + w), ZRPoint2D(r.max.x + w, r.min.y - w)};
    DrawBaseColor(m_cFillColor);
    glBegin(GL_QUAD_STRIP);
    for (int i = 0; i <= 4; ++i)
    {
        DrawBaseVertex(inner[i % 4]);
        DrawBaseVertex(outer[i % 4]);
    }
    glEnd();
}

void ZRDrawBase::DrawTriangle(const ZRPoint2D& p1, const ZRPoint2D& p2, const ZRPoint2D& p3)
{
    DrawBasePrimitive(GL_LINE_LOOP, m_cLineColor, {p1, p2, p3});
}

void ZRDrawBase::DrawFilledTriangle(const ZRPoint2D& p1, const ZRPoint2D& p2, const ZRPoint2D& p3)
{
    DrawBasePrimitive(GL_TRIANGLES, m_cFillColor, {p1, p2, p3});
}

void ZRDrawBase::DrawTriangle(const ZRPoint3D& p1, const ZRPoint3D& p2, const ZRPoint3D& p3)
{
    DrawBasePrimitive(GL_LINE_LOOP, m_cLineColor, {p1, p2, p3});
}

void ZRDrawBase::DrawFilledTriangle(const ZRPoint3D& p1, const ZRPoint3D& p2, const ZRPoint3D& p3)
{
    DrawBasePrimitive(GL_TRIANGLES, m_cFillColor, {p1, p2, p3});
}

void ZRDrawBase::DrawCube(const ZRCube& c)
{
    DrawCube(c.min, c.max);
}

void ZRDrawBase::DrawCube(const ZRPoint3D& a, const ZRPoint3D& b)
{
    const ZRPoint3D p[8] = {ZRPoint3D(a.x, a.y, a.z), ZRPoint3D(b.x, a.y, a.z),
                            ZRPoint3D(b.x, b.y, a.z), ZRPoint3D(a.x, b.y, a.z),
                            ZRPoint3D(a.x, a.y, b.z), ZRPoint3D(b.x, a.y, b.z),
                            ZRPoint3D(b.x, b.y, b.z), ZRPoint3D(a.x, b.y, b.z)};
    DrawBaseColor(m_cLineColor);
    for (int face = 0; face < 2; ++face)
    {
        glBegin(GL_LINE_LOOP);
        for (int i = 0; i < 4; ++i)
            DrawBaseVertex(p[face * 4 + i]);
        glEnd();
    }
    glBegin(GL_LINES);
    for (int i = 0; i < 4; ++i)
    {
        DrawBaseVertex(p[i]);
        DrawBaseVertex(p[i + 4]);
    }
    glEnd();
}

void ZRDrawBase::DrawLineArrow(const ZRLine2D& l, EArrowType start, EArrowType end)
{
    DrawLineArrow(l.start, l.end, start, end);
}

void ZRDrawBase::DrawLineArrow(const ZRPoint2D& p1, const ZRPoint2D& p2, EArrowType start,
                               EArrowType end)
{
    const ZRLine2D line(p1, p2);
    const ZRPoint2D u = line.UnitVec();
    const ZRPoint2D n = line.Normal();
    const double l = m_dArrowSizeView;
    const double w = 0.35 * l;
    DrawLine(start == ARROW_NONE ? p1 : p1 + u * l, end == ARROW_NONE ? p2 : p2 - u * l);
    const auto head = [&](EArrowType type, const ZRPoint2D& tip, const ZRPoint2D& back)
    {
        if (type != ARROW_OPEN && type != ARROW_FILLED)
            return;
        glBegin(type == ARROW_OPEN ? GL_LINE_STRIP : GL_TRIANGLES);
        DrawBaseVertex(tip - n * w + back);
        DrawBaseVertex(tip);
        DrawBaseVertex(tip + n * w + back);
        glEnd();
    };
    DrawBaseColor(m_cLineColor);
    head(start, p1, u * l);
    head(end, p2, -u * l);
}

void ZRDrawBase::DrawArcArrow(const ZRPoint2D& c, double r, const ZRPoint2D& p1,
                              const ZRPoint2D& p2, EArrowType start, EArrowType end)
{
    double a1 = 0.0;
    double a2 = 0.0;
    DrawBaseShorterArc(c, p1, p2, a1, a2);
    const double l = m_dArrowSizeView;
    const double w = 0.35 * l;
    const auto head = [&](EArrowType type, double deg, double along)
    {
        if (type != ARROW_OPEN && type != ARROW_FILLED)
            return;
        const ZRPoint2D tip = DrawBaseArcPoint(c, r, deg);
        const double rad = deg * M_PI / 180.0;
        // The tangent in the direction of growing angle, turned to run along the arc.
        const ZRPoint2D u = ZRPoint2D(-std::sin(rad), std::cos(rad)) * along;
        const ZRPoint2D n(u.y, -u.x);
        glBegin(type == ARROW_OPEN ? GL_LINE_STRIP : GL_TRIANGLES);
        DrawBaseVertex(tip - n * w + u * l);
        DrawBaseVertex(tip);
        DrawBaseVertex(tip + n * w + u * l);
        glEnd();
    };
    DrawBaseColor(m_cLineColor);
    head(start, a1, 1.0);
    head(end, a2, -1.0);
    const double delta = r > 0.0 ? l * 360.0 / (2.0 * M_PI * r) : 0.0;
    if (start != ARROW_NONE)
        a1 += delta;
    if (end != ARROW_NONE)
        a2 -= delta;
    if (a2 <= a1)
        return;
    DrawBaseColor(m_cLineColor);
    glBegin(GL_LINE_STRIP);
    DrawBaseArcVertices(c, r, a1, a2, m_nSegments);
    glEnd();
}

void ZRDrawBase::DrawChoiceArrow(ZRViewInfo* vi, const ZRPoint2D& o, const ZRPoint2D& d,
                                 double sizePixels)
{
    if (vi == nullptr)
        return;
    const double s = vi->CalcSizeScreen2View(sizePixels);
    const ZRLine2D line(o, o + d);
    const ZRPoint2D u = line.UnitVec();
    const ZRPoint2D n = line.Normal();
    const auto at = [&](double a, double b) { return o + n * (a * s) + u * (b * s); };
    DrawBaseColor(m_cLineColor);
    glBegin(GL_LINE_LOOP);
    DrawBaseVertex(at(0.2, 0));
    DrawBaseVertex(at(0.2, 0.6));
    DrawBaseVertex(at(0.4, 0.6));
    DrawBaseVertex(at(0, 1));
    DrawBaseVertex(at(-0.4, 0.6));
    DrawBaseVertex(at(-0.2, 0.6));
    DrawBaseVertex(at(-0.2, 0));
    glEnd();
    DrawFilledTriangle(at(0.4, 0.6), at(0, 1), at(-0.4, 0.6));
    DrawFilledQuad(at(0.2, 0), at(0.2, 0.6), at(-0.2, 0.6), at(-0.2, 0));
}

void ZRDrawBase::DrawLengthDimension(ZRViewInfo* vi, const ZRPoint2D& p1, const ZRPoint2D& p2,
                                     ELengthDimensionType type, double pixels, const ZRString& text,
                                     bool textAtStart)
{
    if (vi == nullptr || !ZRDisplayInterface::m_bDragDimDisplay)
        return;
    if (type < LENGTH_PLAIN || type > LENGTH_EXTENSION)
        return;
    const double length = (p2 - p1).Length();
    if (length < GMath::Loose)
        return;
    ZRString label = text;
    if (label.IsEmpty())
        label = ZRString(ZRConvertToUnit(length, false));
    double w = 0.0;
    double h = 0.0;
    DrawBaseTextBox(label, m_dTextSizeView, w, h);
    const double a = m_dArrowSizeView;
    const double g = m_dGapSizeView;
    const bool fits = a <= (length - w) / 2.0;
    const ZRLine2D line(p1, p2);
    const ZRPoint2D u = line.UnitVec();
    const ZRPoint2D n = line.Normal();

    double d = 0.0;
    const bool offset = type == LENGTH_OFFSET || type == LENGTH_EXTENSION;
    if (type == LENGTH_OFFSET)
        d = vi->CalcSizeScreen2View(pixels);
    if (offset)
    {
        DrawLine(p1 + n * std::min(d - g, 0.0), p1 + n * (d + g));
        DrawLine(p2 + n * std::min(d - g, 0.0), p2 + n * (d + g));
    }
    if (type == LENGTH_HANDLES)
    {
        const double s = vi->CalcSizeScreen2View(pixels);
        DrawHandle(p1, s);
        DrawHandle(p2, s);
    }
    const ZRPoint2D q1 = p1 + n * d;
    const ZRPoint2D q2 = p2 + n * d;
    const ZRPoint2D across = n * (0.8 * h + d);
    if (fits)
    {
        DrawLineArrow(q1, q2, ARROW_FILLED, ARROW_FILLED);
        DrawTextA(vi, label, q1 + n * (0.8 * h), q2 + n * (0.8 * h), m_dTextSize, ALIGN_CENTRE,
                  ALIGN_HALF);
        return;
    }
    DrawLine(q1, q2);
    const bool textAtSecond = offset && !textAtStart;
    const double longShaft = 2.0 * a + w;
    const double shortShaft = 2.0 * a;
    DrawLineArrow(q1, q1 - u * (textAtSecond ? shortShaft : longShaft), ARROW_FILLED, ARROW_NONE);
    DrawLineArrow(q2, q2 + u * (textAtSecond ? longShaft : shortShaft), ARROW_FILLED, ARROW_NONE);
    if (textAtSecond)
        DrawTextA(vi, label, p2 + across + u * shortShaft, p2 + across + u * longShaft, m_dTextSize,
                  ALIGN_CENTRE, ALIGN_HALF);
    else
        DrawTextA(vi, label, p1 + across - u * longShaft, p1 + across - u * shortShaft, m_dTextSize,
                  ALIGN_CENTRE, ALIGN_HALF);
}

void ZRDrawBase::DrawAngleDimension(ZRViewInfo* vi, const ZRPoint2D& c, const ZRPoint2D& p1,
                                    const ZRPoint2D& p2, double radiusPixels, const ZRString& text)
{
    if (vi == nullptr || !ZRDisplayInterface::m_bDragDimDisplay)
        return;
    if ((p1 - c).Length() < GMath::Loose || (p2 - c).Length() < GMath::Loose)
        return;
    const ZRPoint2D u1 = ZRLine2D(c, p1).UnitVec();
    const ZRPoint2D u2 = ZRLine2D(c, p2).UnitVec();
    ZRAngle ang;
    const double a1 = ang.GetAng(u1).Rad();
    const double a2 = ang.GetAng(u2).Rad();
    double diff = std::fabs(a1 - a2);
    diff = std::min(diff, 2.0 * M_PI - diff);
    if (diff < GMath::Loose)
        return;
    const double r = vi->CalcSizeScreen2View(radiusPixels);
    double start = 0.0;
    double end = 0.0;
    DrawBaseShorterArc(c, p1, p2, start, end);
    ZRString label = text;
    if (label.IsEmpty())
    {
        double delta = std::fmod((a2 - a1) * 180.0 / M_PI, 360.0);
        if (delta < 0.0)
            delta += 360.0;
        if (delta >= 180.0)
            delta -= 360.0;
        label = ZRString(ZRConvertToAngle(delta, true));
    }
    double w = 0.0;
    double h = 0.0;
    DrawBaseTextBox(label, m_dTextSizeView, w, h);
    const double a = m_dArrowSizeView;
    const double g = m_dGapSizeView;

    DrawLine(c, c + u1 * (r + g));
    DrawLine(c, c + u2 * (r + g));

    const double mid = (start + end) / 2.0 * M_PI / 180.0;
    const ZRPoint2D ub(std::cos(mid), std::sin(mid));
    const ZRPoint2D nb = ZRLine2D(c, c + ub).Normal();
    const bool fits = a <= (end - start) / 360.0 * 2.0 * M_PI * r - w;
    if (fits)
    {
        const ZRPoint2D m = c + ub * (0.8 * h + r);
        DrawArcArrow(c, r, p1, p2, ARROW_FILLED, ARROW_FILLED);
        DrawTextA(vi, label, m + nb * (w / 2.0), m - nb * (w / 2.0), m_dTextSize, ALIGN_CENTRE,
                  ALIGN_HALF);
        return;
    }
    DrawArc(c, r, p1, p2);
    // Arc ends: the one at p1's direction and the one at p2's.
    const double deg1 = ang.GetAng(u1).Deg();
    const double deg2 = ang.GetAng(u2).Deg();
    const ZRPoint2D e1 = DrawBaseArcPoint(c, r, deg1);
    const ZRPoint2D e2 = DrawBaseArcPoint(c, r, deg2);
    // Outward tangents: away from the other end of the arc.
    const auto outward = [&](double deg, const ZRPoint2D& other, const ZRPoint2D& at)
    {
        const double rad = deg * M_PI / 180.0;
        ZRPoint2D t(-std::sin(rad), std::cos(rad));
        if (t * (other - at) > 0.0)
            t = -t;
        return t;
    };
    const ZRPoint2D t1 = outward(deg1, e2, e1);
    const ZRPoint2D t2 = outward(deg2, e1, e2);
    DrawLineArrow(e1, e1 + t1 * (2.0 * a), ARROW_FILLED, ARROW_NONE);
    DrawLineArrow(e2, e2 + t2 * (2.0 * a + w), ARROW_FILLED, ARROW_NONE);
    ZRPoint2D across = ZRLine2D(e2, e2 + t2).Normal();
    if (across * (e2 - c) < 0.0)
        across = -across;
    DrawTextA(vi, label, e2 + t2 * (2.0 * a) + across * (0.8 * h),
              e2 + t2 * (2.0 * a + w) + across * (0.8 * h), m_dTextSize, ALIGN_CENTRE, ALIGN_HALF);
}

void ZRDrawBase::DrawRadiusDimension(ZRViewInfo* vi, const ZRPoint2D& c, const ZRPoint2D& p,
                                     const ZRString& text)
{
    if (vi == nullptr || !ZRDisplayInterface::m_bDragDimDisplay)
        return;
    const double radius = (p - c).Length();
    if (radius < GMath::Loose)
        return;
    ZRString label = text;
    if (label.IsEmpty())
    {
        label = ZRString("R");
        label += ZRConvertToUnit(radius, false);
    }
    double w = 0.0;
    double h = 0.0;
    DrawBaseTextBox(label, m_dTextSizeView, w, h);
    const double a = m_dArrowSizeView;
    const ZRLine2D line(c, p);
    const ZRPoint2D u = line.UnitVec();
    const ZRPoint2D n = line.Normal();
    DrawHandle(c, vi->CalcSizeScreen2View(ZRDisplayInterface::m_nHandleSize));
    DrawLine(c, p - u * a);
    DrawBaseColor(m_cLineColor);
    glBegin(GL_TRIANGLES);
    DrawBaseVertex(p - n * (0.35 * a) - u * a);
    DrawBaseVertex(p);
    DrawBaseVertex(p + n * (0.35 * a) - u * a);
    glEnd();
    DrawTextA(vi, label, p + n * (0.8 * h) - u * (a + w), p + n * (0.8 * h) - u * a, m_dTextSize,
              ALIGN_CENTRE, ALIGN_HALF);
}

void ZRDrawBase::DrawTextA(ZRViewInfo* vi, const ZRString& text, const ZRPoint2D& q1,
                           const ZRPoint2D& q2, double heightPixels,
                           EAlignmentModeHorizontal horizontal, EAlignmentModeVertical vertical)
{
    if (vi == nullptr || ZRViewInfo::s_pCurrentFont == nullptr || text.IsEmpty())
        return;
    glColor4d(m_cLineColor.r, m_cLineColor.g, m_cLineColor.b, m_cLineColor.a * 0.125 * 1.2);
    const double h = vi->CalcSizeScreen2View(heightPixels);
    double w = 0.0;
    double hh = 0.0;
    DrawBaseTextBox(text, h, w, hh);
    ZRPoint2D p1 = q1;
    ZRPoint2D p2 = q2;
    if (p1.x > p2.x)
        std::swap(p1, p2);
    const double l = (p2 - p1).Length();
    double along = 0.0;
    if (horizontal == ALIGN_CENTRE)
        along = (l - w) / 2.0;
    else if (horizontal == ALIGN_END)
        along = l - w;
    double across = 0.0;
    if (vertical == ALIGN_HALF)
        across = hh / 2.0;
    else if (vertical == ALIGN_FULL)
        across = hh;
    ZRModmat placement;
    placement.Translate(along, across, 0.0, false);
    placement.Rotate(ZRAngle(p1, p2), 2, true);
    placement.Translate(p1.x, p1.y, 0.0, true);

    // A generator of its own, seeded the same on every frame: the jitter does not flicker and
    // the process-wide sequence is left alone.
    zr::RandGenerator random(123);
    const ZRRect& va = vi->GetViewArea();
    const ZRRect& sa = vi->GetScreenArea();
    const double sx = sa.Width() > 0.0 ? 0.7 * va.Width() / sa.Width() : 0.0;
    const double sy = sa.Height() > 0.0 ? 0.7 * va.Height() / sa.Height() : 0.0;
    for (int pass = 0; pass < 8; ++pass)
    {
        const double dx = (random.Next() / 32767.0 - 0.5) * sx;
        const double dy = (random.Next() / 32767.0 - 0.5) * sy;
        glMatrixMode(GL_PROJECTION);
        glPushMatrix();
        glTranslated(dx, dy, 0.0);
        glMatrixMode(GL_MODELVIEW);
        ZRViewInfo::s_pCurrentFont->GLDrawText(text, placement, h, 0.0, 0.0, 0.0);
        glMatrixMode(GL_PROJECTION);
        glPopMatrix();
        glMatrixMode(GL_MODELVIEW);
    }
}

void ZRDrawBase::DrawBitmap(const ZRRect& r, unsigned int texture, bool white)
{
    if (white)
        glColor4d(1.0, 1.0, 1.0, 1.0);
    else
        DrawBaseColor(m_cFillColor);
    glBindTexture(GL_TEXTURE_2D, texture);
    glEnable(GL_TEXTURE_2D);
    glBegin(GL_QUADS);
    glTexCoord2d(0, 0);
    glVertex2d(r.min.x, r.min.y);
    glTexCoord2d(0, 1);
    glVertex2d(r.min.x, r.max.y);
    glTexCoord2d(1, 1);
    glVertex2d(r.max.x, r.max.y);
    glTexCoord2d(1, 0);
    glVertex2d(r.max.x, r.min.y);
    glEnd();
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
}
