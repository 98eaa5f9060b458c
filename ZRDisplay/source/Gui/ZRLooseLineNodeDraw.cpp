// Loose lines drawn as named lines for picking, as styled lines and in identifier colours.
#include "ZRLooseLineNode.h"

#include "DisplayHandles.h"
#include "ZRBaseEdge.h"
#include "ZRDisplayInterface.h"
#include "ZREnumerator.h"
#include "ZRTransformNode.h"

#include <epoxy/gl.h>

void ZRLooseLineNode::DrawEdge(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                               ZREnumerator* renderer)
{
    if (mode == 0)
    {
        DrawNamedEdges(view, instance);
        return;
    }
    if (renderer && renderer->DrawLooseLineNodeEdge(this, view, instance))
        return;

    zrdisplay::EdgeStyle style;
    GetEdgeStyle(view, instance, style);
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_COLOR_BUFFER_BIT);
    if (style.HasStipple())
    {
        glLineStipple(style.stippleFactor, style.stipplePattern);
        glEnable(GL_LINE_STIPPLE);
    }
    if (style.width != 0.0f)
        glLineWidth(style.width);
    if (style.blend)
    {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    glColor4d(style.color.r, style.color.g, style.color.b, style.alpha);

    if (m_bEdgeListValid && m_nEdgeList)
    {
        glCallList(m_nEdgeList);
    }
    else if (!ZRDisplayInterface::m_bUseDisplayLists ||
             ZRDisplayInterface::m_bDisplayListRecordInProgress)
    {
        glBegin(GL_LINES);
        for (unsigned i = 0; i < m_nNoEdges; ++i)
            m_ppEdges[i]->Draw(view, instance);
        glEnd();
    }
    else
    {
        // The list holds every line: it is reused in views of other render modes.
        ZRDisplayInterface::GLNewList(m_nEdgeList, GL_COMPILE_AND_EXECUTE);
        glBegin(GL_LINES);
        for (unsigned i = 0; i < m_nNoEdges; ++i)
            m_ppEdges[i]->DrawStatic();
        glEnd();
        ZRDisplayInterface::GLEndList();
        m_bEdgeListValid = true;
    }
    glPopAttrib();
}

void ZRLooseLineNode::DrawEdgeListID(ZRViewInfo* view, ZRTransformNode* instance)
{
    DrawEdgesInIdColours(IdBase(), view, instance);
}
