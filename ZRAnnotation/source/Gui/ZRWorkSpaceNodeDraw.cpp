// ZRWorkSpaceNode's drawing: the work space's box in black.
#include "ZRWorkSpaceNode.h"

#include "AnnotationDrawGL.h"
#include "ZRViewInfo.h"
#include "ZRWorkSpaceObject.h"

void ZRWorkSpaceNode::DrawEdge(unsigned, ZRViewInfo* view, ZRTransformNode*, ZREnumerator*)
{
    if (!m_pWorkSpace || !view || view->GetViewType() == ZRViewInfo::VIEW_PERSP)
        return;
    zranno::PushPlacement(m_pWorkSpace->GetTransform());
    glColor4d(0.0, 0.0, 0.0, 1.0);
    zranno::DrawBoxEdges(m_pWorkSpace->WorkSize());
    glPopMatrix();
}
