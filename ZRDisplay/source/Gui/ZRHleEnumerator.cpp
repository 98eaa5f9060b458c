// The hidden-line renderer: faces hide the edges behind them.
#include "ZRHleEnumerator.h"

#include "BasicRenderModes.h"
#include "PlacementBatches.h"
#include "ZRBaseNode.h"
#include "ZRDisplayInterface.h"
#include "ZRViewInfo.h"

#include <epoxy/gl.h>

void ZRHleEnumerator::InitEnumeration(ZR_GLDRAW_MODE mode)
{
    ZREnumerator::InitEnumeration(mode);
    ShowCrossSection(true, true);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_LIGHTING);
    glCullFace(GL_BACK);
    glEnable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(static_cast<GLfloat>(ZRDisplayInterface::m_dPolygonOffset), 1.0f);
}

void ZRHleEnumerator::CloseEnumeration(ZR_GLDRAW_MODE mode)
{
    ZREnumerator::CloseEnumeration(mode);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_COLOR_MATERIAL);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(0.0f, 0.0f);
}

void ZRHleEnumerator::TraverseList(ZRNodeList* list, int)
{
    zrdisplay::RenderModeHiddenLinePass(*this, list,
                                        [this](ZRBaseNode* n) { return CheckNodeVisibility(n); });
}

void ZRHleEnumerator::ForEachFace(std::vector<ZRBaseNode*>& group)
{
    // Faces in the background colour only hide what lies behind them: one colour for all.
    zrdisplay::BatchPass pass;
    pass.geometry = zrdisplay::BatchGeometry::Faces;
    pass.colors = zrdisplay::BatchPass::Colors::Uniform;
    pass.canBatch = [](ZRBaseNode* node) { return !node->IsFlag(16); };
    DrawBatched(
        GetBatchList(), group, pass, [] { glEnable(GL_CULL_FACE); },
        [this](ZRBaseNode* node, ZRBaseNode* top)
        {
            if (top->IsFlag(16))
                glDisable(GL_CULL_FACE);
            else
                glEnable(GL_CULL_FACE);
            node->DrawFace(2, m_pViewInfo, nullptr, nullptr);
        });
}

void ZRHleEnumerator::ForEachEdge(std::vector<ZRBaseNode*>& group)
{
    glDepthMask(GL_FALSE);
    zrdisplay::RenderModeDrawEdges(*this, group);
    glDepthMask(GL_TRUE);
}
