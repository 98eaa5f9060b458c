// Solid nodes draw their faces, edges and points for selection, plain geometry, styled
// rendering and colour picking.
#include "ZRSolidNode.h"

#include "DisplayHandles.h"
#include "NodeDrawState.h"
#include "ZRBaseEdge.h"
#include "ZRBaseFace.h"
#include "ZRDisplayInterface.h"
#include "ZREnumerator.h"
#include "ZRMaterial.h"
#include "ZRTransformNode.h"
#include "ZRViewInfo.h"

#include <epoxy/gl.h>

#include <algorithm>

using zrdisplay::NodeDrawState;

namespace
{

// The 24-bit identifier as an opaque colour: red the high byte, blue the low one.
void IdColor(unsigned id)
{
    glColor3ub(static_cast<GLubyte>((id >> 16) & 0xFF), static_cast<GLubyte>((id >> 8) & 0xFF),
               static_cast<GLubyte>(id & 0xFF));
}

// The smaller of the two fade alphas of the placement while its fades run (1 otherwise), each
// capped at cap when the placement is transparent; blending is switched on when one runs.
double FadeAlpha(ZRViewInfo* view, ZRTransformNode* instance, double cap, bool capped, bool& blend)
{
    double a1 = cap;
    double a2 = cap;
    if (NodeDrawState::AutoHideFadeRuns(view, instance))
    {
        double fade = 1.0, opacity = 1.0;
        instance->GetTransparencyAlpha(fade, opacity);
        a1 = capped ? std::min(fade, cap) : fade;
        blend = true;
    }
    if (NodeDrawState::HideUnhideFadeRuns(instance))
    {
        double fade = 1.0, opacity = 1.0;
        instance->GetAlphaHideUnhide(fade, opacity);
        a2 = capped ? std::min(fade, cap) : fade;
        blend = true;
    }
    return std::min(a1, a2);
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
    const int renderMode = NodeDrawState::RenderMode(view);
    const bool transparent = instance && instance->IsTransparent();
    ZRMaterial* material = NodeDrawState::Material(instance);
    if (transparent && (renderMode == 2 || renderMode == 5 || !material))
        return;

    ZRColor color = instance ? instance->GetColor() : ZRColorValues::m_Foreground;
    bool blend = false, depthWritesOff = false, alphaTest = false, metallic = false;
    double t = 0.0, reflect = 0.0;
    if (ZRDisplayInterface::m_bHiLight)
        color = ZRColorValues::m_ObjectSelected;
    else if (renderMode == 2 || renderMode == 5)
        color = ZRColorValues::m_Background; // faces only hide what lies behind them
    else if (material)
    {
        // The material server gives no GL texture names yet: textured materials show their
        // texture colour.
        color = ZRDisplayInterface::m_bTextureOn ? material->GetTextureColor() : color;
        if (material->GetTransparency() > 0.0)
        {
            t = material->GetTransparency();
            blend = true;
            depthWritesOff = !material->IsBluescreenOn();
        }
        alphaTest = material->IsBluescreenOn();
        reflect = material->GetReflect();
        metallic = material->IsMetallicReflectionOn();
    }
    else if (color.a > 0.0f)
    {
        t = color.a;
        blend = true;
        depthWritesOff = true;
    }

    double alpha = FadeAlpha(view, instance, 1.0 - t, transparent, blend);
    if (reflect > 0.0)
    {
        ZRColor grey(0.95f, 0.95f, 0.95f, 0.0f);
        if (metallic)
        {
            ZRColor tint = color;
            tint.Stretch();
            grey.r *= tint.r;
            grey.g *= tint.g;
            grey.b *= tint.b;
        }
        color.r = static_cast<float>(color.r * (1.0 - reflect) + grey.r * reflect);
        color.g = static_cast<float>(color.g * (1.0 - reflect) + grey.g * reflect);
        color.b = static_cast<float>(color.b * (1.0 - reflect) + grey.b * reflect);
    }

    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (blend)
    {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    glColor4d(color.r, color.g, color.b, alpha);
    if (alphaTest)
    {
        glEnable(GL_ALPHA_TEST);
        glAlphaFunc(GL_GREATER, 0.5f);
    }
    if (depthWritesOff)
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

    glPushAttrib(GL_ENABLE_BIT | GL_LINE_BIT | GL_COLOR_BUFFER_BIT);
    // Edges read both fade alphas as soon as one fade runs.
    double alpha = 1.0;
    if (NodeDrawState::AutoHideFadeRuns(view, instance) ||
        NodeDrawState::HideUnhideFadeRuns(instance))
    {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        double a1 = 1.0, a2 = 1.0, opacity = 1.0;
        instance->GetTransparencyAlpha(a1, opacity);
        instance->GetAlphaHideUnhide(a2, opacity);
        alpha = std::min(a1, a2);
    }
    if (NodeDrawState::RenderMode(view) == 0)
    {
        glBegin(GL_LINES);
        for (unsigned i = 0; i < m_nNoEdges; ++i)
        {
            ZRBaseEdge* edge = m_ppEdges[i];
            const ZRColor& c = edge->IsInvisibleEdge() ? ZRColorValues::m_EdgeInvisible
                               : edge->IsProfileEdge() ? ZRColorValues::m_EdgeProfile
                               : edge->IsEdgeOnEdge()  ? ZRColorValues::m_EdgeOnEdge
                                                       : ZRColorValues::m_Foreground;
            glColor4d(c.r, c.g, c.b, alpha);
            edge->Draw(view, instance);
        }
        glEnd();
    }
    else
    {
        ZRColor c = ZRColorValues::m_Foreground;
        if (IsFlag(18))
            c = m_cLineColor;
        else if (ZRDisplayInterface::m_bUseSelfColor && instance)
            c = NodeDrawState::Contrasting(instance->GetColor());
        if (IsFlag(19))
            glLineWidth(m_fLineWidth);
        glColor4d(c.r, c.g, c.b, alpha);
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
