// ZRWorkSpaceNode: the node's key and its flags; its drawing is window code.
#include "ZRWorkSpaceNode.h"

#include "ZRWorkSpaceObject.h"

ZRWorkSpaceNode::ZRWorkSpaceNode(ZRWorkSpaceObject* workSpace) : m_pWorkSpace(workSpace)
{
    SetFlag(3, true);
}

ZRWorkSpaceNode::~ZRWorkSpaceNode() = default;

unsigned ZRWorkSpaceNode::Key() const
{
    return m_pWorkSpace ? m_pWorkSpace->DisplayKey() : NoKey;
}

unsigned ZRWorkSpaceNode::SetKey(unsigned)
{
    return NoKey;
}
