// The hidden-line renderer with shading: shaded faces with the visible edges on top.
#include "ZRHleShadeEnumerator.h"

#include "BasicRenderModes.h"
#include "RegistryInfo.h"
#include "ZRBaseNode.h"
#include "ZRDisplayInterface.h"
#include "ZRRandom.h"
#include "ZRViewInfo.h"

#include <epoxy/gl.h>

#include <ctime>

void ZRHleShadeEnumerator::InitEnumeration(ZR_GLDRAW_MODE mode)
{
    ZREnumerator::InitEnumeration(mode);
    ShowCrossSection(true, true);
    ApplyLight();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_LIGHTING);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(static_cast<GLfloat>(ZRDisplayInterface::m_dPolygonOffset), 1.0f);
    ZRDisplayInterface::m_bUseSelfColor = false;
}

void ZRHleShadeEnumerator::CloseEnumeration(ZR_GLDRAW_MODE mode)
{
    ZREnumerator::CloseEnumeration(mode);
    TurnOffLight();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(0.0f, 0.0f);
    zr::SRand(static_cast<unsigned>(std::time(nullptr)));
    bool selfColor = ZRDisplayInterface::m_bUseSelfColor;
    RegistryInfo reg;
    reg.GetValue(zrdisplay::kDisplaySettingsKey, "HLEUseSelfColor", selfColor, selfColor, true);
    ZRDisplayInterface::m_bUseSelfColor = selfColor;
}

void ZRHleShadeEnumerator::TraverseList(ZRNodeList* list, int)
{
    zrdisplay::RenderModeHiddenLinePass(*this, list,
                                        [this](ZRBaseNode* n) { return CheckNodeVisibility(n); });
}

void ZRHleShadeEnumerator::ForEachFace(std::vector<ZRBaseNode*>& group)
{
    zrdisplay::RenderModeDrawShadedGroup(*this, group, false);
}

void ZRHleShadeEnumerator::ForEachEdge(std::vector<ZRBaseNode*>& group)
{
    glDisable(GL_LIGHTING);
    glDepthMask(GL_FALSE);
    zrdisplay::RenderModeDrawEdges(*this, group);
    glDepthMask(GL_TRUE);
}
