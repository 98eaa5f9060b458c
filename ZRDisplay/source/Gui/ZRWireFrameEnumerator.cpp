// The wire-frame renderer: edges only, without lighting or depth test.
#include "ZRWireFrameEnumerator.h"

#include "BasicRenderModes.h"
#include "ZRBaseNode.h"
#include "ZRDisplayInterface.h"
#include "ZRNodeList.h"
#include "ZRViewInfo.h"

#include <epoxy/gl.h>

void ZRWireFrameEnumerator::InitEnumeration(ZR_GLDRAW_MODE mode)
{
    ZREnumerator::InitEnumeration(mode);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
}

void ZRWireFrameEnumerator::TraverseList(ZRNodeList* list, int)
{
    if (m_pViewInfo == nullptr || list == nullptr || !list->IsVisible() || list->empty())
        return;
    if (ZRDisplayInterface::m_bHiLight)
    {
        // The newest pick is the last node; a single node is no multiple selection.
        const size_t count = list->size();
        size_t i = 0;
        for (ZRBaseNode* node : *list)
        {
            ++i;
            if (node != nullptr)
                node->SetFlag(12, count > 1 && i == count);
        }
    }
    // The clipped nodes in list order, from the batches where they can be.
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
    zrdisplay::RenderModeDrawInOrder(*this, list, clipped, false);
    clipped.clear();
    if (s_cNoClipNodes.empty())
        return;
    const bool clipPlanesOn = m_pViewInfo->IsClipPlanesEnabled();
    m_pViewInfo->DisableClipPlanes();
    for (ZRBaseNode* node : s_cNoClipNodes)
        ForEach(node);
    if (clipPlanesOn)
        m_pViewInfo->EnableClipPlanes();
    s_cNoClipNodes.clear();
}

void ZRWireFrameEnumerator::ForEach(ZRBaseNode* node)
{
    node->DrawEdge(2, m_pViewInfo, nullptr, nullptr);
}
