// The stipple renderer: dashed hidden edges under solid visible ones.
#include "ZRStippleEnumerator.h"

#include "BasicRenderModes.h"
#include "RegistryInfo.h"
#include "ZRBaseNode.h"
#include "ZRDisplayInterface.h"
#include "ZRNodeList.h"
#include "ZRViewInfo.h"

#include <epoxy/gl.h>

void ZRStippleEnumerator::InitEnumeration(ZR_GLDRAW_MODE mode)
{
    ZREnumerator::InitEnumeration(mode);
    ShowCrossSection(true, true);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(static_cast<GLfloat>(ZRDisplayInterface::m_dPolygonOffset), 1.0f);
}

void ZRStippleEnumerator::CloseEnumeration(ZR_GLDRAW_MODE mode)
{
    ZREnumerator::CloseEnumeration(mode);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(0.0f, 0.0f);
}

int ZRStippleEnumerator::ReadStippleFactor()
{
    double factor = 1.0;
    RegistryInfo reg;
    reg.GetValue(zrdisplay::kDisplaySettingsKey, "StippleFactor", factor, 1.0, true);
    // GL takes repeat factors from 1 to 256.
    const int repeat = factor >= 1.0 && factor < 257.0 ? static_cast<int>(factor) : 1;
    return repeat;
}

void ZRStippleEnumerator::Enumerate()
{
    if (m_pViewInfo == nullptr)
        return;
    InitEnumeration(m_eDrawMode);
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(ReadStippleFactor(), 0xF0F0);
    glHint(GL_LINE_SMOOTH_HINT, GL_NICEST);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    m_bFacePass = 0;
    TraverseList(1); // every edge dashed, whatever lies in front

    glDisable(GL_LINE_STIPPLE);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    m_bFacePass = 1;
    TraverseList(1); // the faces into the depth buffer only

    glDisable(GL_DEPTH_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    m_bFacePass = 0;
    TraverseList(1); // the visible edges solid over their dashes

    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    CloseEnumeration(m_eDrawMode);
}

void ZRStippleEnumerator::TraverseList(ZRNodeList* list, int)
{
    if (m_pViewInfo == nullptr || list == nullptr || !list->IsVisible() || list->empty())
        return;
    // The clipped nodes in list order, from the batches where they can be; the others last,
    // without clip planes and depth test, each by itself.
    static std::vector<ZRBaseNode*> clipped;
    clipped.clear();
    for (ZRBaseNode* node : *list)
    {
        if (node == nullptr || !CheckNodeVisibility(node))
            continue;
        if (node->IsFlag(5))
            s_cNoClipNodes.push_back(node);
        else
            clipped.push_back(node);
    }
    zrdisplay::RenderModeDrawInOrder(*this, list, clipped, m_bFacePass != 0);
    clipped.clear();
    if (s_cNoClipNodes.empty())
        return;
    const bool clipPlanesOn = m_pViewInfo->IsClipPlanesEnabled();
    m_pViewInfo->DisableClipPlanes();
    glDisable(GL_DEPTH_TEST);
    for (ZRBaseNode* node : s_cNoClipNodes)
        ForEach(node);
    glEnable(GL_DEPTH_TEST);
    if (clipPlanesOn)
        m_pViewInfo->EnableClipPlanes();
    s_cNoClipNodes.clear();
}

void ZRStippleEnumerator::ForEach(ZRBaseNode* node)
{
    if (m_bFacePass)
        node->DrawFace(2, m_pViewInfo, nullptr, nullptr);
    else
        node->DrawEdge(2, m_pViewInfo, nullptr, nullptr);
}
