// The rubber-band base's drawing operations: lines in view and screen units, texts and
// colours, issued as immediate-mode GL through the display interface inside a drawing pass.
#include "ZRProcDragGL.h"

#include "ZRAngle.h"
#include "ZRDisplayInterface.h"
#include "ZRPoint2D.h"
#include "ZRPoint3D.h"
#include "ZRString.h"
#include "ZRViewInfo.h"

#include <epoxy/gl.h>

#include <vector>

void ZRProcDragGL::ClearStencil()
{
    if (CanDraw())
        glClear(GL_STENCIL_BUFFER_BIT);
}

void ZRProcDragGL::DrawLineViw(const ZRPoint2D& a, const ZRPoint2D& b, int factor,
                               unsigned short pattern)
{
    // A segment of no length leaves no pixel; skipping it keeps both passes alike.
    if (!CanDraw() || (a.x == b.x && a.y == b.y))
        return;
    ZRPoint3D ends[2] = {World(a), World(b)};
    ZRDisplayInterface::GLLinesWld(ends, 1, GL_LINES, factor, pattern, 1.0f, nullptr);
}

void ZRProcDragGL::DrawLineViw(const ZRPoint2D* points, int count)
{
    if (!CanDraw() || points == nullptr || count < 2)
        return;
    std::vector<ZRPoint3D> loop(size_t(count - 1));
    for (int i = 0; i + 1 < count; ++i)
        loop[size_t(i)] = World(points[i]);
    ZRDisplayInterface::GLLinesWld(loop.data(), count - 1, GL_LINE_LOOP, 1, 0xFFFF, 1.0f, nullptr);
}

void ZRProcDragGL::DrawLineViw(const ZRPoint2D& origin, const ZRPoint2D* offsets, int count)
{
    if (!CanDraw() || offsets == nullptr || count < 2)
        return;
    std::vector<ZRPoint3D> loop(size_t(count - 1));
    for (int i = 0; i + 1 < count; ++i)
        loop[size_t(i)] = World(origin + offsets[i]);
    ZRDisplayInterface::GLLinesWld(loop.data(), count - 1, GL_LINE_LOOP, 1, 0xFFFF, 1.0f, nullptr);
}

void ZRProcDragGL::DrawLineScr(const ZRPoint2D& origin, const ZRPoint2D& a, const ZRPoint2D& b)
{
    if (!CanDraw())
        return;
    ZRPoint2D ends[2] = {a, b};
    ZRDisplayInterface::GLLinesScr(World(origin), ends, 1, GL_LINES, 1, 0xFFFF, 1.0f, nullptr);
}

void ZRProcDragGL::DrawLineScr(const ZRPoint2D& origin, const ZRPoint2D* offsets, int count)
{
    if (!CanDraw() || offsets == nullptr || count < 2)
        return;
    std::vector<ZRPoint2D> loop(offsets, offsets + count - 1);
    ZRDisplayInterface::GLLinesScr(World(origin), loop.data(), count - 1, GL_LINE_LOOP, 1, 0xFFFF,
                                   1.0f, nullptr);
}

void ZRProcDragGL::DrawTextViw(const ZRString& text, const ZRPoint2D& position, double height,
                               const ZRAngle& angle)
{
    if (!CanDraw())
        return;
    // Screen text whose pixel height is the scene height on this view's scale.
    ZRDisplayInterface::GLTextScr(text, World(position), m_pView->CalcSizeView2Screen(height),
                                  angle, ZRPoint3D(0, 0, 0));
}

bool ZRProcDragGL::GetTextExtentViw(const ZRString& text, ZRPoint3D& min, ZRPoint3D& max,
                                    double height)
{
    ZRPoint3D origin, size;
    if (!CanDraw() || !ZRDisplayInterface::GLGetTextExtentWld(text, origin, size,
                                                              ZRPoint3D(height, height, height)))
        return false;
    min = origin;
    max = origin + size;
    return true;
}

void ZRProcDragGL::DrawTextScr(const ZRString& text, const ZRPoint2D& position, double height,
                               const ZRAngle& angle)
{
    if (CanDraw())
        ZRDisplayInterface::GLTextScr(text, World(position), height, angle, ZRPoint3D(0, 0, 0));
}

bool ZRProcDragGL::GetTextExtentScr(const ZRString& text, ZRPoint3D& min, ZRPoint3D& max,
                                    double height)
{
    ZRPoint3D origin, size;
    if (!CanDraw() || !ZRDisplayInterface::GLGetTextExtentScr(text, origin, size, height))
        return false;
    min = origin;
    max = origin + size;
    return true;
}

void ZRProcDragGL::SetUserColor(const ZRColor& colour)
{
    if (ZRViewInfo::s_hCurrentRC != nullptr)
        ZRDisplayInterface::GLSetUserColor(colour);
}

ZRColor ZRProcDragGL::GetUserColor() const
{
    if (ZRViewInfo::s_hCurrentRC == nullptr)
        return ZRColor();
    return ZRDisplayInterface::GLGetUserColor();
}
