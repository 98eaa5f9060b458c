// ZRFrontNode: the node's key and its flags; its drawing is window code.
#include "ZRFrontNode.h"

#include "ZRFrontObject.h"

ZRFrontNode::ZRFrontNode(ZRFrontObject* front) : m_pFront(front)
{
    SetFlag(3, true);
}

ZRFrontNode::~ZRFrontNode() = default;

unsigned ZRFrontNode::Key() const
{
    return m_pFront ? m_pFront->DisplayKey() : NoKey;
}

unsigned ZRFrontNode::SetKey(unsigned)
{
    return NoKey;
}
