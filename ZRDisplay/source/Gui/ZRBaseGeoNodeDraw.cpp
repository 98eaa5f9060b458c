// Geometry nodes draw their vertices as named points for point picking.
#include "ZRBaseGeoNode.h"

#include "DisplayHandles.h"

#include <epoxy/gl.h>

void ZRBaseGeoNode::DrawPoint(unsigned mode, ZRViewInfo*, ZRTransformNode*, ZREnumerator*)
{
    if (mode > 1)
        return;
    for (unsigned i = 0; i < m_nNoVerts; ++i)
    {
        // Selection names are 32 bits: the vertex is named through the handle table.
        glPushName(zrdisplay::DisplayHandles::Acquire(m_pVerts + i));
        glBegin(GL_POINTS);
        glVertex3dv(&m_pVerts[i].x);
        glEnd();
        glPopName();
    }
}
