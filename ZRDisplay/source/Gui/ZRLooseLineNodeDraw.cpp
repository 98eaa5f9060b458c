// Loose lines drawn as named lines for picking and as styled lines otherwise.
#include "ZRLooseLineNode.h"

#include "DisplayHandles.h"
#include "ZRBaseEdge.h"

#include <epoxy/gl.h>

void ZRLooseLineNode::DrawEdge(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                               ZREnumerator*)
{
    if (mode == 0)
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
        return;
    }
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_CURRENT_BIT);
    if (m_nStippleFactor != 0 && m_nStipplePattern != 0)
    {
        glLineStipple(m_nStippleFactor, m_nStipplePattern);
        glEnable(GL_LINE_STIPPLE);
    }
    if (m_fLineWidth != 1.0f)
        glLineWidth(m_fLineWidth);
    glColor3f(m_cColor.r, m_cColor.g, m_cColor.b);
    glBegin(GL_LINES);
    for (unsigned i = 0; i < m_nNoEdges; ++i)
        m_ppEdges[i]->Draw(view, instance);
    glEnd();
    glPopAttrib();
}
