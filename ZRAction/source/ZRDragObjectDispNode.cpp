// The rubber band of one display node.
#include "ZRDragObjectDispNode.h"

#include "ZRDisplayInterface.h"

ZRDragObjectDispNode::ZRDragObjectDispNode(ZRDisplayInterface* display, ZRBaseNode* node)
    : ZRProcDragGL(display, true), m_pNode(node)
{
    m_cFirst.Identity();
    m_cSecond.Identity();
}

ZRDragObjectDispNode::~ZRDragObjectDispNode() = default;

void ZRDragObjectDispNode::Display()
{
    if (m_pDisplay == nullptr || m_pNode == nullptr)
        return;
    if (m_bShowFirst)
        m_pDisplay->GLRender(m_pNode, &m_cFirst);
    if (m_bShowSecond)
        m_pDisplay->GLRender(m_pNode, &m_cSecond);
}
