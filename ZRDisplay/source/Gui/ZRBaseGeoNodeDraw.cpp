// Geometry nodes draw their vertices as named points for point picking, and their edges as
// named lines for edge picking.
#include "ZRBaseGeoNode.h"

#include "DisplayHandles.h"
#include "ZRBaseEdge.h"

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

void ZRBaseGeoNode::DrawNamedEdges(ZRViewInfo* view, ZRTransformNode* instance)
{
    for (unsigned i = 0; i < m_nNoEdges; ++i)
    {
        ZRBaseEdge* edge = m_ppEdges[i];
        glPushName(zrdisplay::DisplayHandles::Acquire(edge));
        if (edge->IsDrawn(view, instance))
        {
            glBegin(GL_LINES);
            edge->DrawStatic();
            glEnd();
        }
        glPopName();
    }
}

void ZRBaseGeoNode::DrawEdgesInIdColours(unsigned base, ZRViewInfo* view,
                                         ZRTransformNode* instance)
{
    glBegin(GL_LINES);
    for (unsigned i = 0; i < m_nNoEdges; ++i)
    {
        ZRBaseEdge* edge = m_ppEdges[i];
        if (edge->IsEdgeOnEdgeInVisible())
            continue;
        unsigned id = (base + i) & 0xFFFFFFu;
        glColor3ub(static_cast<GLubyte>((id >> 16) & 0xFF), static_cast<GLubyte>((id >> 8) & 0xFF),
                   static_cast<GLubyte>(id & 0xFF));
        edge->Draw(view, instance);
    }
    glEnd();
}
