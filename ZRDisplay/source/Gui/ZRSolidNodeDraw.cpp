// Solid nodes draw their faces, edges and points through the face and edge records.
#include "ZRSolidNode.h"

#include "DisplayHandles.h"
#include "ZRBaseEdge.h"
#include "ZRBaseFace.h"

#include <epoxy/gl.h>

void ZRSolidNode::DrawFace(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                           ZREnumerator*)
{
    if (mode == 0)
    {
        for (unsigned i = 0; i < m_nNoFaces; ++i)
        {
            glPushName(zrdisplay::DisplayHandles::Acquire(m_ppFaces[i]));
            m_ppFaces[i]->Draw(nullptr, nullptr);
            glPopName();
        }
        return;
    }
    DrawFaceList(view, instance);
}

void ZRSolidNode::DrawEdge(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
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
    DrawEdgeList(view, instance);
}

void ZRSolidNode::DrawPoint(unsigned mode, ZRViewInfo*, ZRTransformNode*, ZREnumerator*)
{
    if (mode != 0)
        return;
    for (int end = 0; end < 2; ++end)
    {
        for (unsigned i = 0; i < m_nNoEdges; ++i)
        {
            unsigned index = end == 0 ? m_ppEdges[i]->Vert1Idx() : m_ppEdges[i]->Vert2Idx();
            if (index >= m_nNoVerts)
                continue;
            glPushName(zrdisplay::DisplayHandles::Acquire(m_pVerts + index));
            glBegin(GL_POINTS);
            glVertex3dv(&m_pVerts[index].x);
            glEnd();
            glPopName();
        }
    }
}

void ZRSolidNode::DrawFaceList(ZRViewInfo* view, ZRTransformNode* instance)
{
    if (m_bFaceListValid && m_nFaceList)
    {
        glCallList(m_nFaceList);
        return;
    }
    for (unsigned i = 0; i < m_nNoFaces; ++i)
        m_ppFaces[i]->Draw(view, instance);
}

void ZRSolidNode::DrawEdgeList(ZRViewInfo* view, ZRTransformNode* instance)
{
    if (m_bEdgeListValid && m_nEdgeList)
    {
        glCallList(m_nEdgeList);
    }
    else
    {
        glBegin(GL_LINES);
        for (unsigned i = 0; i < m_nNoEdges; ++i)
            if (!m_ppEdges[i]->IsEdgeOnEdgeInVisible())
                m_ppEdges[i]->Draw(view, instance);
        glEnd();
    }
    if (m_cDynamicEdges.Count())
        RenderDynamicEdges(view, instance);
}

void ZRSolidNode::RenderDynamicEdges(ZRViewInfo* view, ZRTransformNode* instance)
{
    glBegin(GL_LINES);
    for (unsigned i = 0; i < m_cDynamicEdges.Count(); ++i)
        m_cDynamicEdges[i]->DrawDynamic(view, instance);
    glEnd();
}
