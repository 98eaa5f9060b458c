// Solid nodes draw their faces, edges and points for selection, plain geometry, styled
// rendering and colour picking.
#include "ZRSolidNode.h"

#include "DisplayHandles.h"
#include "ZRBaseEdge.h"
#include "ZRBaseFace.h"
#include "ZRDisplayInterface.h"
#include "ZREnumerator.h"
#include "ZRTransformNode.h"
#include "ZRViewInfo.h"

#include <epoxy/gl.h>

namespace
{

// The 24-bit identifier as an opaque colour: red the high byte, blue the low one.
void IdColor(unsigned id)
{
    glColor3ub(static_cast<GLubyte>((id >> 16) & 0xFF), static_cast<GLubyte>((id >> 8) & 0xFF),
               static_cast<GLubyte>(id & 0xFF));
}

} // namespace

void ZRSolidNode::DrawFace(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                           ZREnumerator* renderer)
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
    if (mode == 1)
    {
        if (m_bFaceListValid && m_nFaceList)
            glCallList(m_nFaceList);
        else
            for (unsigned i = 0; i < m_nNoFaces; ++i)
                m_ppFaces[i]->Draw(view, instance);
        return;
    }
    if (renderer && renderer->DrawSolidNodeFace(this, view, instance))
        return;
    zrdisplay::FaceStyle style;
    if (!GetFaceStyle(view, instance, style))
        return;
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (style.blend)
    {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    glColor4d(style.color.r, style.color.g, style.color.b, style.alpha);
    if (style.alphaTest)
    {
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(GL_GREATER, 0.5f);
    }
    if (style.depthWritesOff)
        glDepthMask(GL_FALSE);
    DrawFaceList(view, instance);
    glPopAttrib();
}

void ZRSolidNode::DrawEdge(unsigned mode, ZRViewInfo* view, ZRTransformNode* instance,
                           ZREnumerator* renderer)
{
    if (mode == 0)
    {
        DrawNamedEdges(view, instance);
        return;
    }
    if (mode == 1)
    {
        glBegin(GL_LINES);
        for (unsigned i = 0; i < m_nNoEdges; ++i)
            m_ppEdges[i]->Draw(view, instance);
        glEnd();
        return;
    }
    if (ZRDisplayInterface::m_bHiLight)
    {
        const ZRColor& c = ZRColorValues::m_ObjectSelected;
        glColor4d(c.r, c.g, c.b, 1.0);
        DrawEdgeList(view, instance);
        return;
    }
    if (renderer && renderer->DrawSolidNodeEdge(this, view, instance))
        return;

    zrdisplay::EdgeStyle style;
    GetEdgeStyle(view, instance, style);
    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_COLOR_BUFFER_BIT);
    if (style.blend)
    {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    if (style.classColors)
    {
        glBegin(GL_LINES);
        for (unsigned i = 0; i < m_nNoEdges; ++i)
        {
            ZRBaseEdge* edge = m_ppEdges[i];
            const ZRColor& c = edge->ClassColor();
            glColor4d(c.r, c.g, c.b, style.alpha);
            edge->Draw(view, instance);
        }
        glEnd();
    }
    else
    {
        if (style.width != 0.0f)
            glLineWidth(style.width);
        glColor4d(style.color.r, style.color.g, style.color.b, style.alpha);
        DrawEdgeList(view, instance);
    }
    glPopAttrib();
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
    if (ZRDisplayInterface::m_bUseDisplayLists &&
        !ZRDisplayInterface::m_bDisplayListRecordInProgress)
    {
        ZRDisplayInterface::GLNewList(m_nFaceList, GL_COMPILE_AND_EXECUTE);
        for (unsigned i = 0; i < m_nNoFaces; ++i)
            m_ppFaces[i]->Draw(view, instance);
        ZRDisplayInterface::GLEndList();
        m_bFaceListValid = true;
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
    else if (ZRDisplayInterface::m_bUseDisplayLists &&
             !ZRDisplayInterface::m_bDisplayListRecordInProgress)
    {
        ZRDisplayInterface::GLNewList(m_nEdgeList, GL_COMPILE_AND_EXECUTE);
        m_cDynamicEdges.Empty();
        glBegin(GL_LINES);
        for (unsigned i = 0; i < m_nNoEdges; ++i)
        {
            ZRBaseEdge* edge = m_ppEdges[i];
            if (edge->IsInvisibleEdge())
                continue;
            if (edge->IsProfileEdge() || edge->IsEdgeOnEdge())
                m_cDynamicEdges.Add(edge);
            else
                edge->DrawStatic();
        }
        glEnd();
        ZRDisplayInterface::GLEndList();
        m_bEdgeListValid = true;
    }
    else
    {
        glBegin(GL_LINES);
        for (unsigned i = 0; i < m_nNoEdges; ++i)
            if (!m_ppEdges[i]->IsEdgeOnEdgeInVisible())
                m_ppEdges[i]->Draw(view, instance);
        glEnd();
    }
    if (ZRDisplayInterface::m_bDrawDynamicEdges)
        RenderDynamicEdges(view, instance);
}

void ZRSolidNode::RenderDynamicEdges(ZRViewInfo* view, ZRTransformNode* instance)
{
    if (m_cDynamicEdges.Count() == 0)
        return;
    glBegin(GL_LINES);
    for (unsigned i = 0; i < m_cDynamicEdges.Count(); ++i)
        m_cDynamicEdges[i]->DrawDynamic(view, instance);
    glEnd();
}

void ZRSolidNode::DrawEdgeListID(ZRViewInfo* view, ZRTransformNode* instance)
{
    DrawEdgesInIdColours(IdBase(), view, instance);
}

void ZRSolidNode::DrawFaceListID(ZRViewInfo* view, ZRTransformNode* instance)
{
    // The placement's identifier comes from the same table as the edges', so face and edge
    // colours never coincide; a node drawn by itself uses an identifier of its own.
    const void* owner = instance ? static_cast<const void*>(instance) : &m_cDynamicEdges;
    unsigned id = zrdisplay::DisplayHandles::AcquireIdBlock(owner, 1);
    IdColor(id & 0xFFFFFFu);
    for (unsigned i = 0; i < m_nNoFaces; ++i)
        m_ppFaces[i]->Draw(view, instance);
}
