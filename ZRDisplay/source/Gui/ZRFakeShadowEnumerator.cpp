// The fake-shadow renderer: the scene's faces in black, a flat silhouette.
#include "ZRFakeShadowEnumerator.h"

#include "ZRBaseNode.h"
#include "ZRNodeList.h"
#include "ZRSolidNode.h"

#include <epoxy/gl.h>

void ZRFakeShadowEnumerator::InitEnumeration(ZR_GLDRAW_MODE mode)
{
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glEnable(GL_CULL_FACE);
    ZREnumerator::InitEnumeration(mode);
}

void ZRFakeShadowEnumerator::CloseEnumeration(ZR_GLDRAW_MODE mode)
{
    glDisable(GL_CULL_FACE);
    ZREnumerator::CloseEnumeration(mode);
}

void ZRFakeShadowEnumerator::TraverseList(ZRNodeList* list, int)
{
    if (m_pViewInfo == nullptr || list == nullptr || !list->IsVisible() || list->empty())
        return;
    for (ZRBaseNode* node : *list)
        if (node != nullptr && CheckNodeVisibility(node))
            ForEach(node);
}

void ZRFakeShadowEnumerator::ForEach(ZRBaseNode* node)
{
    if (node->IsFlag(16))
        glDisable(GL_CULL_FACE);
    else
        glEnable(GL_CULL_FACE);
    node->DrawFace(2, m_pViewInfo, nullptr, this);
}

bool ZRFakeShadowEnumerator::DrawSolidNodeFace(ZRSolidNode* solid, ZRViewInfo* view,
                                               ZRTransformNode* instance)
{
    glColor3d(0.0, 0.0, 0.0);
    solid->DrawFaceList(view, instance);
    return true;
}
