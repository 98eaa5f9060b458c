// Immediate drawing into the current view: handle squares, rubber-band lines, transparent
// planes and text in world and screen coordinates, projections and the GL error check.
#include "ZRDisplayInterface.h"

#include "ZRGLFont.h"
#include "ZRModmat.h"
#include "ZRPoint2D.h"
#include "ZRViewInfo.h"

#include <epoxy/gl.h>

#include <GL/glu.h>

#include <cmath>

namespace
{
struct ImmediateMatrices
{
    GLdouble modelview[16];
    GLdouble projection[16];
    GLint viewport[4];

    ImmediateMatrices()
    {
        glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glGetIntegerv(GL_VIEWPORT, viewport);
    }
    ZRPoint3D Project(const ZRPoint3D& p) const
    {
        ZRPoint3D w;
        gluProject(p.x, p.y, p.z, modelview, projection, viewport, &w.x, &w.y, &w.z);
        return w;
    }
    ZRPoint3D UnProject(double x, double y, double z) const
    {
        ZRPoint3D p;
        gluUnProject(x, y, z, modelview, projection, viewport, &p.x, &p.y, &p.z);
        return p;
    }
};

// The state changes of a line drawing and their undoing.
class ImmediateLineState
{
public:
    ImmediateLineState(int factor, unsigned short pattern, float width, const ZRColor* colour)
    {
        m_bStipple = factor != 1 || pattern != 0xFFFF;
        m_bWidth = width != 1.0f;
        m_bColour = colour != nullptr;
        if (m_bStipple)
        {
            glLineStipple(factor, pattern);
            glEnable(GL_LINE_STIPPLE);
        }
        if (m_bWidth)
            glLineWidth(width);
        if (m_bColour)
        {
            glPushAttrib(GL_CURRENT_BIT);
            glColor3d(colour->r, colour->g, colour->b);
        }
    }
    ~ImmediateLineState()
    {
        if (m_bStipple)
            glDisable(GL_LINE_STIPPLE);
        if (m_bWidth)
            glLineWidth(1.0f);
        if (m_bColour)
            glPopAttrib();
    }
    ImmediateLineState(const ImmediateLineState&) = delete;
    ImmediateLineState& operator=(const ImmediateLineState&) = delete;

private:
    bool m_bStipple = false;
    bool m_bWidth = false;
    bool m_bColour = false;
};

int ImmediateVertexCount(int count, int primitive)
{
    return primitive == GL_LINES ? 2 * count : count;
}

// The four corners in the stored order (x - h, y - h), (x - h, y + h), (x + h, y + h),
// (x + h, y - h).
void ImmediateSquareCorners(const ZRPoint3D& centre, unsigned half, ZRPoint3D* out)
{
    const ImmediateMatrices m;
    const ZRPoint3D w = m.Project(centre);
    const double h = half;
    out[0] = m.UnProject(w.x - h, w.y - h, w.z);
    out[1] = m.UnProject(w.x - h, w.y + h, w.z);
    out[2] = m.UnProject(w.x + h, w.y + h, w.z);
    out[3] = m.UnProject(w.x + h, w.y - h, w.z);
}

void ImmediateLoop(const ZRPoint3D* corners)
{
    glBegin(GL_LINE_LOOP);
    for (int i = 0; i < 4; ++i)
        glVertex3d(corners[i].x, corners[i].y, corners[i].z);
    glEnd();
}
} // namespace

void ZRDisplayInterface::GLRectScr(const ZRPoint3D& centre, unsigned half)
{
    ZRPoint3D c[4];
    ImmediateSquareCorners(centre, half, c);
    const ZRPoint3D loop[4] = {c[0], c[3], c[2], c[1]};
    ImmediateLoop(loop);
}

void ZRDisplayInterface::GLRectScr(const ZRPoint3D& centre, ZRPoint3D* corners, unsigned half,
                                   int first, int again)
{
    if (corners == nullptr || first < 0)
        return;
    ImmediateSquareCorners(centre, half, corners + first);
    ImmediateLoop(corners + first);
    if (again >= 0)
        ImmediateLoop(corners + again);
}

void ZRDisplayInterface::GLLinesWld(ZRPoint3D* points, int count, int primitive, int factor,
                                    unsigned short pattern, float width, const ZRColor* colour)
{
    const int n = ImmediateVertexCount(count, primitive);
    if (points == nullptr || n <= 0)
        return;
    const ImmediateLineState state(factor, pattern, width, colour);
    glBegin(GLenum(primitive));
    for (int i = n - 1; i >= 0; --i)
        glVertex3d(points[i].x, points[i].y, points[i].z);
    glEnd();
}

void ZRDisplayInterface::GLLinesScr(const ZRPoint3D& anchor, ZRPoint2D* offsets, int count,
                                    int primitive, int factor, unsigned short pattern, float width,
                                    const ZRColor* colour)
{
    const int n = ImmediateVertexCount(count, primitive);
    if (offsets == nullptr || n <= 0)
        return;
    const ImmediateMatrices m;
    const ZRPoint3D a = m.Project(anchor);
    const ImmediateLineState state(factor, pattern, width, colour);
    glBegin(GLenum(primitive));
    for (int i = n - 1; i >= 0; --i)
    {
        const ZRPoint3D p = m.UnProject(a.x + offsets[i].x, a.y + offsets[i].y, a.z);
        glVertex3d(p.x, p.y, p.z);
    }
    glEnd();
}

void ZRDisplayInterface::GLPlanesWld(ZRPoint3D* points, float alpha, int count, bool strip)
{
    if (points == nullptr || count <= 0)
        return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glColor4f(1.0f, 0.0f, 0.0f, alpha);
    glBegin(strip ? GL_QUAD_STRIP : GL_QUADS);
    for (int i = count - 1; i >= 0; --i)
        glVertex3d(points[i].x, points[i].y, points[i].z);
    glEnd();
}

void ZRDisplayInterface::GLTextWld(const char* text, const ZRPoint3D& position,
                                   const ZRPoint3D& scale, const ZRAngle& ax, const ZRAngle& ay,
                                   const ZRAngle& az)
{
    if (ZRViewInfo::s_pCurrentFont != nullptr)
        ZRViewInfo::s_pCurrentFont->GLDrawText(text, position, scale, ax, ay, az);
}

void ZRDisplayInterface::GLTextScr(const char* text, const ZRPoint3D& anchor, double size,
                                   const ZRAngle& angle, const ZRPoint3D& offset)
{
    if (ZRViewInfo::s_pCurrentFont == nullptr)
        return;
    ZRModmat turn;
    turn.Rotate(ZRAngle(0.0), ZRAngle(0.0), angle, false);
    // Only the turned x axis sets the text's direction and scale; the turned y axis follows
    // from it in the frame.
    ZRPoint3D ux;
    turn.XFormVector(ZRPoint3D(1, 0, 0), ux);
    const ImmediateMatrices m;
    const ZRPoint3D o = m.UnProject(0, 0, 0);
    const ZRPoint3D px = m.UnProject(ux.x, ux.y, ux.z);
    const ZRPoint3D pz = m.UnProject(0, 0, -1);
    ZRPoint3D xDir = px - o;
    const double u = xDir.Length();
    if (u <= 0.0)
        return;
    const double h = u * size;
    ZRPoint3D viewer = pz - o;
    xDir.Unitize();
    viewer.Unitize();
    ZRModmat frame;
    const ZRPoint3D origin(0, 0, 0);
    frame.SetZx(viewer, origin, xDir);
    const ZRModmat inverse(!frame);
    ZRAngle ax, ay, az;
    inverse.GetRotateInfo(ax, ay, az);
    const ZRPoint3D position = anchor + offset * u;
    ZRViewInfo::s_pCurrentFont->GLDrawText(text, position, ZRPoint3D(h, h, h), ZRAngle(-ax.Rad()),
                                           ZRAngle(-ay.Rad()), ZRAngle(-az.Rad()));
}

bool ZRDisplayInterface::GLGetTextExtentWld(const char* text, ZRPoint3D& origin, ZRPoint3D& size,
                                            const ZRPoint3D& scale)
{
    origin = ZRPoint3D(0, 0, 0);
    double width = 0.0, height = 0.0;
    if (ZRViewInfo::s_pCurrentFont == nullptr ||
        !ZRViewInfo::s_pCurrentFont->GLGetTextExtent(text, width, height))
        return false;
    size = ZRPoint3D(scale.x * width, scale.y * height, 0.0);
    return true;
}

bool ZRDisplayInterface::GLGetTextExtentScr(const char* text, ZRPoint3D& origin, ZRPoint3D& size,
                                            double pixels)
{
    const ImmediateMatrices m;
    const double unit = (m.UnProject(1, 0, 0) - m.UnProject(0, 0, 0)).Length();
    const double f = pixels * unit;
    return GLGetTextExtentWld(text, origin, size, ZRPoint3D(f, f, f));
}

void ZRDisplayInterface::GLProject(ZRPoint3D world, ZRPoint3D& window)
{
    window = ImmediateMatrices().Project(world);
}

int ZRDisplayInterface::GLUnProject(ZRPoint3D window, ZRPoint3D& world)
{
    const ImmediateMatrices m;
    return gluUnProject(window.x, window.y, window.z, m.modelview, m.projection, m.viewport,
                        &world.x, &world.y, &world.z);
}

void ZRDisplayInterface::GLCheckError(const char*, int)
{
    if (ZRViewInfo::s_hCurrentRC == nullptr)
        return;
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR)
    {
        // The text is formed for a debugger's eye; the flag is read once more to clear it.
        const GLubyte* text = gluErrorString(error);
        (void)text;
        glGetError();
    }
}
