// GL helpers shared by the annotation nodes and overlays: a box's edges in its own frame and
// an object's placement pushed onto the model-view matrix.
#pragma once

#include "ZRModmat.h"
#include "ZRPoint3D.h"

#include <epoxy/gl.h>

#include <initializer_list>

namespace zranno
{
// Multiplies the matrix onto a pushed model-view matrix; pop with glPopMatrix.
inline void PushPlacement(const ZRModmat& m)
{
    double values[16];
    m.Doubles(values);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glMultMatrixd(values);
}

// The box from the origin to size: the faces y = size.y and y = 0 as closed loops, and the four
// edges joining them.
inline void DrawBoxEdges(const ZRPoint3D& size)
{
    for (double y : {size.y, 0.0})
    {
        glBegin(GL_LINE_LOOP);
        glVertex3d(0.0, y, 0.0);
        glVertex3d(size.x, y, 0.0);
        glVertex3d(size.x, y, size.z);
        glVertex3d(0.0, y, size.z);
        glEnd();
    }
    glBegin(GL_LINES);
    for (double x : {0.0, size.x})
        for (double z : {0.0, size.z})
        {
            glVertex3d(x, 0.0, z);
            glVertex3d(x, size.y, z);
        }
    glEnd();
}
} // namespace zranno
