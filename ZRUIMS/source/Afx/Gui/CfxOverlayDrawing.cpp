// The fixed-size overlay glyphs: pivot, window-space arrow and coordinate-system glyph.
#include "CfxOverlayDrawing.h"

#include "GMath.h"
#include "ZRColor.h"
#include "ZRDisplayInterface.h"
#include "ZRModmat.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

namespace
{

void CfxOverlayColor(const ZRColor& c)
{
    glColor4f(c.r, c.g, c.b, c.a);
}

// A world point on the near plane under the window point.
ZRPoint3D CfxOverlayNear(const ZRPoint2D& p)
{
    ZRPoint3D world;
    ZRDisplayInterface::GLUnProject(ZRPoint3D(p.x, p.y, 0.0), world);
    return world;
}

// Lines given as pairs of pixel offsets around a world anchor.
void CfxOverlayScreenLines(const ZRPoint3D& anchor, ZRPoint2D* offsets, int segments)
{
    ZRDisplayInterface::GLLinesScr(anchor, offsets, segments, GL_LINES, 1, 0xFFFF, 1.0f, nullptr);
}

} // namespace

void CfxDrawPivot(const ZRPoint3D& point, int radius, bool cross, int crossSize)
{
    CfxOverlayColor(ZRColorValues::m_Pivot_deprecated);
    if (cross)
    {
        const double c = crossSize;
        ZRPoint2D lines[4] = {ZRPoint2D(-c, 0), ZRPoint2D(c, 0), ZRPoint2D(0, c), ZRPoint2D(0, -c)};
        CfxOverlayScreenLines(point, lines, 2);
    }
    const double r = radius;
    const double d = 0.7 * r;
    ZRPoint2D octagon[8] = {ZRPoint2D(-r, 0), ZRPoint2D(-d, d), ZRPoint2D(0, r),
                            ZRPoint2D(d, d),  ZRPoint2D(r, 0),  ZRPoint2D(d, -d),
                            ZRPoint2D(0, -r), ZRPoint2D(-d, -d)};
    ZRDisplayInterface::GLLinesScr(point, octagon, 8, GL_LINE_LOOP, 1, 0xFFFF, 1.0f, nullptr);
}

void CfxDrawLineWithArrow(ZRPoint2D from, ZRPoint2D to, int headLength, int headHalfWidth)
{
    ZRPoint3D shaft[2] = {CfxOverlayNear(from), CfxOverlayNear(to)};
    ZRDisplayInterface::GLLinesWld(shaft, 1, GL_LINES, 1, 0xFFFF, 1.0f, nullptr);
    // The head's sides reach headHalfWidth to either side only when they are at least that
    // long; a shorter head has no shape (and its base distance no real value).
    if (headLength < headHalfWidth)
        return;
    const ZRPoint2D v = to - from;
    const double l = v.Length();
    const double hw = headHalfWidth;
    const double f = std::sqrt(double(headLength) * headLength - hw * hw);
    // The base corners lie at the angle atan(hw / (l - f)) to either side of the shaft's
    // direction, seen from `from`, sqrt((l - f)^2 + hw^2) away: the points (l - f) along the
    // shaft and hw across it. Built that way the head stays right also when it is longer
    // than the arrow (l < f).
    const double theta = GMath::Atan2pi(v.y, v.x);
    const ZRPoint2D u(std::cos(theta), std::sin(theta));
    const ZRPoint2D n(-u.y, u.x);
    const ZRPoint2D base = from + u * (l - f);
    ZRPoint3D head[4] = {CfxOverlayNear(base - n * hw), shaft[1], CfxOverlayNear(base + n * hw),
                         shaft[1]};
    ZRDisplayInterface::GLLinesWld(head, 2, GL_LINES, 1, 0xFFFF, 1.0f, nullptr);
}

void CfxDrawCoordinateSystem(const ZRModmat& transform, int axisLength, int headLength,
                             int headHalfWidth, int labelGap)
{
    CfxOverlayColor(ZRColorValues::m_Axis_deprecated);
    ZRPoint3D origin;
    ZRDisplayInterface::GLProject(ZRPoint3D(0, 0, 0).XForm(transform), origin);
    ZRPoint3D ends[3];
    ZRDisplayInterface::GLProject(ZRPoint3D(5, 0, 0).XForm(transform), ends[0]);
    ZRDisplayInterface::GLProject(ZRPoint3D(0, 5, 0).XForm(transform), ends[1]);
    ZRDisplayInterface::GLProject(ZRPoint3D(0, 0, 5).XForm(transform), ends[2]);
    double longest = 0.0;
    for (const ZRPoint3D& e : ends)
        longest = std::max(longest, (e - origin).Length());
    if (longest <= 0.0 || axisLength <= 0)
        return;
    const double scale = axisLength / longest;
    const double labelScale = double(axisLength + labelGap) / axisLength;
    const ZRPoint2D o(origin.x, origin.y);
    // The letters X, Y and Z as line pairs in a 10 x 10 pixel box.
    ZRPoint2D letterX[4] = {ZRPoint2D(-5, -5), ZRPoint2D(5, 5), ZRPoint2D(-5, 5), ZRPoint2D(5, -5)};
    ZRPoint2D letterY[6] = {ZRPoint2D(-5, 5), ZRPoint2D(0, 0),  ZRPoint2D(5, 5),
                            ZRPoint2D(0, 0),  ZRPoint2D(0, -5), ZRPoint2D(0, 0)};
    ZRPoint2D letterZ[6] = {ZRPoint2D(-5, 5),  ZRPoint2D(5, 5),   ZRPoint2D(5, 5),
                            ZRPoint2D(-5, -5), ZRPoint2D(-5, -5), ZRPoint2D(5, -5)};
    ZRPoint2D* letters[3] = {letterX, letterY, letterZ};
    const int segments[3] = {2, 3, 3};
    for (int i = 0; i < 3; ++i)
    {
        const ZRPoint3D axis = (ends[i] - origin) * scale;
        const ZRPoint3D end = origin + axis;
        CfxDrawLineWithArrow(o, ZRPoint2D(end.x, end.y), headLength, headHalfWidth);
        ZRPoint3D label;
        ZRDisplayInterface::GLUnProject(origin + axis * labelScale, label);
        CfxOverlayScreenLines(label, letters[i], segments[i]);
    }
}
