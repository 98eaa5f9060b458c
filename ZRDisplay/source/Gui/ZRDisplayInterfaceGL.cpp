// The GL side of the display interface: state set-up and the tessellator.
#include "ZRDisplayInterface.h"

// libepoxy first: it replaces the system GL header that GLU includes.
#include <epoxy/gl.h>

#include <GL/glu.h>

void ZRDisplayInterface::GLInitInterface()
{
    GLint planes = 0;
    glGetIntegerv(GL_MAX_CLIP_PLANES, &planes);
    m_nGLClipPlanes = planes > 0 ? planes : 6;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
}

void ZRDisplayInterface::DeleteTessellator()
{
    if (s_pTessallationObj != nullptr)
    {
        gluDeleteTess(static_cast<GLUtesselator*>(s_pTessallationObj));
        s_pTessallationObj = nullptr;
    }
}
