// The bounding box of a group drawn as twelve lines.
#include "ZRGroupNode.h"

#include "ZRColor.h"
#include "ZRPoint3D.h"

#include <epoxy/gl.h>

void ZRGroupNode::DrawBBox(const ZRPoint3D* corners, ZRViewInfo*, bool thick)
{
    if (corners == nullptr)
        return;
    const ZRColor& c = ZRColorValues::m_BoundingBox;
    glColor3f(c.r, c.g, c.b);
    if (thick)
    {
        glPushAttrib(GL_LINE_BIT);
        glLineWidth(2.0f);
    }
    double xyz[24];
    for (int i = 0; i < 8; ++i)
    {
        xyz[3 * i] = corners[i].x;
        xyz[3 * i + 1] = corners[i].y;
        xyz[3 * i + 2] = corners[i].z;
    }
    // One strip round both faces, then the three side edges it did not pass.
    static const GLubyte strip[10] = {0, 1, 2, 3, 0, 4, 5, 6, 7, 4};
    static const GLubyte sides[6] = {1, 5, 2, 6, 3, 7};
    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_DOUBLE, 0, xyz);
    glDrawElements(GL_LINE_STRIP, 10, GL_UNSIGNED_BYTE, strip);
    glDrawElements(GL_LINES, 6, GL_UNSIGNED_BYTE, sides);
    glDisableClientState(GL_VERTEX_ARRAY);
    if (thick)
        glPopAttrib();
}
