// The shaded renderer: lit faces by group, transparent ones after the opaque ones.
#include "ZRShadeEnumerator.h"

#include "BasicRenderModes.h"
#include "ZRBaseNode.h"
#include "ZRDisplayInterface.h"
#include "ZRViewInfo.h"

#include <epoxy/gl.h>

void ZRShadeEnumerator::InitEnumeration(ZR_GLDRAW_MODE mode)
{
    ZREnumerator::InitEnumeration(mode);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_LIGHTING);
    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    ApplyLight();
    if (!ZRDisplayInterface::m_bDrawOnlyFonts)
        ShowCrossSection(true, false);
}

void ZRShadeEnumerator::CloseEnumeration(ZR_GLDRAW_MODE mode)
{
    ZREnumerator::CloseEnumeration(mode);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    TurnOffLight();
}

void ZRShadeEnumerator::TraverseList(ZRNodeList* list, int)
{
    if (!zrdisplay::RenderModeGroupNodes(
            list, m_pViewInfo, [this](ZRBaseNode* n) { return CheckNodeVisibility(n); }, false))
        return;
    SetBatchList(list);
    ForEachFace(s_cSolidNodes);
    if (!s_cTransparentNodes.empty())
        ForEachFace(s_cTransparentNodes);
    if (!s_cNoClipNodes.empty())
        zrdisplay::RenderModeWithoutClipping(m_pViewInfo, [this] { ForEachFace(s_cNoClipNodes); });
    s_cSolidNodes.clear();
    s_cTransparentNodes.clear();
    s_cNoClipNodes.clear();
    SetBatchList(nullptr);
}

void ZRShadeEnumerator::ForEachFace(std::vector<ZRBaseNode*>& group)
{
    zrdisplay::RenderModeDrawShadedGroup(*this, group, ZRDisplayInterface::m_bDrawOnlyFonts);
}

bool ZRShadeEnumerator::IsDrawBackground()
{
    return !ZRDisplayInterface::m_bDrawOnlyFonts;
}
