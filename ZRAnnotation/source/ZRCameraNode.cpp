// ZRCameraNode: the node's key and its flags; its drawing is window code.
#include "ZRCameraNode.h"

#include "ZRCameraObject.h"

ZRCameraNode::ZRCameraNode(ZRCameraObject* camera) : m_pCamera(camera)
{
    SetFlag(3, true);
}

ZRCameraNode::~ZRCameraNode() = default;

unsigned ZRCameraNode::Key() const
{
    return m_pCamera ? m_pCamera->DisplayKey() : NoKey;
}

unsigned ZRCameraNode::SetKey(unsigned)
{
    return NoKey;
}
