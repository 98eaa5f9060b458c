// The grouping and the shaded group drawing of the everyday renderers.
#include "BasicRenderModes.h"

#include "PlacementBatches.h"
#include "ZRBaseNode.h"
#include "ZRDisplayInterface.h"
#include "ZREnumerator.h"
#include "ZRNodeList.h"
#include "ZRTextNode.h"
#include "ZRTransformNode.h"
#include "ZRViewInfo.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace zrdisplay
{

bool RenderModeIsTransparent(ZRBaseNode* node, const ZRViewInfo* view)
{
    if (node->IsFlag(4) || !node->IsFinishedHideUnhide())
        return true;
    return view != nullptr && view->IsAxono() && ZRDisplayInterface::m_bAutoHideWalls &&
           !node->IsFinishedAutoHideWalls();
}

bool RenderModeGroupNodes(ZRNodeList* list, const ZRViewInfo* view,
                          const std::function<bool(ZRBaseNode*)>& visible, bool hle)
{
    if (view == nullptr || list == nullptr || !list->IsVisible() || list->empty())
        return false;
    for (ZRBaseNode* node : *list)
    {
        if (node == nullptr || !visible(node))
            continue;
        if (RenderModeIsTransparent(node, view))
            ZREnumerator::s_cTransparentNodes.push_back(node);
        else if (node->IsFlag(5))
            ZREnumerator::s_cNoClipNodes.push_back(node);
        else
            ZREnumerator::s_cSolidNodes.push_back(node);
        if (hle && node->IsFlag(10))
            ZREnumerator::s_cNoHleNodes.push_back(node);
    }
    return true;
}

void RenderModeWithoutClipping(ZRViewInfo* view, const std::function<void()>& draw)
{
    const bool clipPlanesOn = view->IsClipPlanesEnabled();
    view->DisableClipPlanes();
    glDisable(GL_DEPTH_TEST);
    draw();
    glEnable(GL_DEPTH_TEST);
    if (clipPlanesOn)
        view->EnableClipPlanes();
}

namespace
{

void RenderModeCulling(ZRBaseNode* node)
{
    // Two-sided geometry is lit from both sides and never culled.
    if (node->IsFlag(16))
    {
        glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
        glDisable(GL_CULL_FACE);
    }
    else
    {
        glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
        glEnable(GL_CULL_FACE);
    }
}

bool RenderModeDraws(ZRBaseNode* node, bool fontsOnly)
{
    return !fontsOnly || dynamic_cast<ZRTextNode*>(node) != nullptr;
}

// A transform node held back to be drawn after the others, nearer to the eye.
ZRTransformNode* RenderModeLamina(ZRBaseNode* node)
{
    auto* placed = dynamic_cast<ZRTransformNode*>(node);
    return placed != nullptr && placed->GetPolygonOffset() > 0.0 && placed->IsFlag(21) ? placed
                                                                                       : nullptr;
}

} // namespace

void RenderModeDrawShadedGroup(ZREnumerator& renderer, std::vector<ZRBaseNode*>& group,
                               bool fontsOnly)
{
    ZRViewInfo* view = renderer.GetViewInfo();
    glEnable(GL_LIGHTING);
    glDepthMask(GL_TRUE);
    view->InitGLProjectionMatrix(0.0);
    auto& lamina = ZREnumerator::s_cLaminaOffsetNodes;
    const auto drawNode = [&](ZRBaseNode* node, ZRBaseNode* top)
    {
        if (node == top)
        {
            if (ZRTransformNode* placed = RenderModeLamina(node))
            {
                lamina.push_back(placed);
                return;
            }
        }
        RenderModeCulling(top);
        // Transparent faces must not hide what lies behind them.
        glDepthMask(RenderModeIsTransparent(top, view) ? GL_FALSE : GL_TRUE);
        if (RenderModeDraws(node, fontsOnly))
            node->DrawFace(2, view, nullptr, nullptr);
    };
    if (fontsOnly)
    {
        for (ZRBaseNode* node : group)
            drawNode(node, node);
    }
    else
    {
        // Lit faces in the colour of their material or placement; the batch shares the state
        // of an opaque, one-sided node.
        zrdisplay::BatchPass pass;
        pass.geometry = zrdisplay::BatchGeometry::Faces;
        pass.normals = true;
        pass.colors = zrdisplay::BatchPass::Colors::PerVertex;
        pass.canBatch = [view](ZRBaseNode* node)
        {
            return RenderModeLamina(node) == nullptr && !node->IsFlag(16) &&
                   !RenderModeIsTransparent(node, view);
        };
        const auto plainState = []
        {
            glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);
            glEnable(GL_CULL_FACE);
            glDepthMask(GL_TRUE);
        };
        renderer.DrawBatched(renderer.GetBatchList(), group, pass, plainState, drawNode);
    }
    glDepthMask(GL_TRUE);
    if (lamina.empty())
        return;
    // Faces lying on other faces: after all others, in the order of their offsets, each drawn
    // slightly nearer to the eye so that it shows on the face below.
    std::stable_sort(lamina.begin(), lamina.end(),
                     [](const ZRTransformNode* a, const ZRTransformNode* b)
                     { return a->GetPolygonOffset() < b->GetPolygonOffset(); });
    glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    view->InitGLProjectionMatrix(ZRDisplayInterface::m_dLaminaOffset);
    for (ZRTransformNode* node : lamina)
        if (RenderModeDraws(node, fontsOnly))
            node->DrawFace(2, view, nullptr, nullptr);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glDepthMask(GL_TRUE);
    lamina.clear();
}

void RenderModeDrawEdges(ZREnumerator& renderer, std::vector<ZRBaseNode*>& group)
{
    ZRViewInfo* view = renderer.GetViewInfo();
    zrdisplay::BatchPass pass;
    pass.geometry = renderer.EdgeGeometry();
    pass.colors = zrdisplay::BatchPass::Colors::PerVertex;
    pass.reverse = true;
    renderer.DrawBatched(renderer.GetBatchList(), group, pass, nullptr,
                         [view](ZRBaseNode* node, ZRBaseNode*)
                         { node->DrawEdge(2, view, nullptr, nullptr); });
}

void RenderModeDrawInOrder(ZREnumerator& renderer, ZRNodeList* list,
                           std::vector<ZRBaseNode*>& nodes, bool faces)
{
    ZRViewInfo* view = renderer.GetViewInfo();
    zrdisplay::BatchPass pass;
    if (faces)
    {
        // Faces here only fill the depth buffer.
        pass.geometry = zrdisplay::BatchGeometry::Faces;
        pass.colors = zrdisplay::BatchPass::Colors::None;
    }
    else
    {
        pass.geometry = renderer.EdgeGeometry();
        pass.colors = zrdisplay::BatchPass::Colors::PerVertex;
    }
    renderer.DrawBatched(list, nodes, pass, nullptr,
                         [&renderer, view, faces](ZRBaseNode* node, ZRBaseNode* top)
                         {
                             if (node == top)
                                 renderer.ForEach(node);
                             else if (faces)
                                 node->DrawFace(2, view, nullptr, nullptr);
                             else
                                 node->DrawEdge(2, view, nullptr, nullptr);
                         });
}

void RenderModeHiddenLinePass(ZREnumerator& renderer, ZRNodeList* list,
                              const std::function<bool(ZRBaseNode*)>& visible)
{
    ZRViewInfo* view = renderer.GetViewInfo();
    if (!RenderModeGroupNodes(list, view, visible, true))
        return;
    renderer.SetBatchList(list);
    renderer.ForEachFace(ZREnumerator::s_cSolidNodes);
    renderer.ForEachEdge(ZREnumerator::s_cSolidNodes);
    if (!ZREnumerator::s_cTransparentNodes.empty())
        renderer.ForEachEdge(ZREnumerator::s_cTransparentNodes);
    if (!ZREnumerator::s_cNoClipNodes.empty())
        RenderModeWithoutClipping(view,
                                  [&renderer]
                                  {
                                      renderer.ForEachFace(ZREnumerator::s_cNoClipNodes);
                                      renderer.ForEachEdge(ZREnumerator::s_cNoClipNodes);
                                  });
    if (!ZREnumerator::s_cNoHleNodes.empty())
    {
        glDisable(GL_DEPTH_TEST);
        renderer.ForEachEdge(ZREnumerator::s_cNoHleNodes);
        glEnable(GL_DEPTH_TEST);
    }
    ZREnumerator::s_cTransparentNodes.clear();
    ZREnumerator::s_cNoClipNodes.clear();
    ZREnumerator::s_cSolidNodes.clear();
    ZREnumerator::s_cNoHleNodes.clear();
    renderer.SetBatchList(nullptr);
}

} // namespace zrdisplay
