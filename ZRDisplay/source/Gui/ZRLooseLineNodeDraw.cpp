// Loose lines drawn as named lines for picking, as styled lines and in identifier colours.
#include "ZRLooseLineNode.h"

#include "DisplayHandles.h"
#include "NodeDrawState.h"
#include "ZRBaseEdge.h"
#include "ZRDisplayInterface.h"
#include "ZREnumerator.h"
#include "ZRTransformNode.h"

#include <epoxy/gl.h>

#include <algorithm>

using zrdisplay::NodeDrawState;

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

    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_COLOR_BUFFER_BIT);
    if (m_nStippleFactor != 0 && m_nStipplePattern != 0)
    {
        glLineStipple(m_nStippleFactor, m_nStipplePattern);
        glEnable(GL_LINE_STIPPLE);
    }
    if (m_fLineWidth != 1.0f)
        glLineWidth(m_fLineWidth);

    ZRColor c = ZRColorValues::m_Foreground;
    if (ZRDisplayInterface::m_bHiLight)
        c = ZRColorValues::m_ObjectSelected;
    else if (ZRDisplayInterface::m_bUseSelfColor)
        c = NodeDrawState::Contrasting(m_cColor);
    else if (IsFlag(18))
        c = m_cLineColor;

    double a1 = 1.0, a2 = 1.0;
    if (NodeDrawState::AutoHideFadeRuns(view, instance) ||
        NodeDrawState::HideUnhideFadeRuns(instance))
    {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        double opacity = 1.0;
        instance->GetTransparencyAlpha(a1, opacity);
        instance->GetAlphaHideUnhide(a2, opacity);
    }
    glColor4d(c.r, c.g, c.b, std::min(a1, a2));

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
