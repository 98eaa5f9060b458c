// Point nodes draw their point as one GL point.
#include "ZRPointNode.h"

#include "NodeDrawState.h"
#include "ZRDisplayInterface.h"

#include <epoxy/gl.h>

void ZRPointNode::DrawEdge(unsigned mode, ZRViewInfo* view, ZRTransformNode*, ZREnumerator*)
{
    if (mode > 1)
    {
        ZRColor c = ZRColorValues::m_Foreground;
        if (ZRDisplayInterface::m_bHiLight)
            c = ZRColorValues::m_ObjectSelected;
        else if (zrdisplay::NodeDrawState::RenderMode(view) == 4)
            c = ZRColor(0.0f, 0.0f, 0.0f, 0.0f);
        else if (ZRDisplayInterface::m_bUseSelfColor)
            c = m_cColor;
        glColor3f(c.r, c.g, c.b);
    }
    glPointSize(2.0f);
    glBegin(GL_POINTS);
    glVertex3dv(&m_cPoint.x);
    glEnd();
}
