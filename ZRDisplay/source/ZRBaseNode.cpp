// The root of the display nodes: flags, view filter and the base behaviour of every slot.
#include "ZRBaseNode.h"

namespace
{

unsigned NodeFlagMask(long bit)
{
    // Bit numbers wrap at 32 whatever their sign, as the shift of a 32-bit word does.
    return 1u << (static_cast<unsigned long>(bit) & 31u);
}

} // namespace

ZRBaseNode::~ZRBaseNode() = default;

void ZRBaseNode::DeleteGLCallList() {}

void ZRBaseNode::Init() {}

bool ZRBaseNode::IsFlag(long bit) const
{
    return (m_nFlags & NodeFlagMask(bit)) != 0;
}

void ZRBaseNode::SetFlag(long bit, bool on)
{
    if (on)
        m_nFlags |= NodeFlagMask(bit);
    else
        m_nFlags &= ~NodeFlagMask(bit);
}

int ZRBaseNode::GetFlags() const
{
    return static_cast<int>(m_nFlags);
}

void ZRBaseNode::FadeInAutoHideWalls(ZRViewInfo*, double) {}

void ZRBaseNode::FadeOutAutoHideWalls(ZRViewInfo*, double) {}

void ZRBaseNode::GetTransparencyAlpha(double& fadeAlpha, double& opacity) const
{
    fadeAlpha = 1.0;
    opacity = 1.0;
}

bool ZRBaseNode::IsFinishedAutoHideWalls()
{
    return true;
}

void ZRBaseNode::FadeInHideUnhide(ZRViewInfo*, double) {}

void ZRBaseNode::FadeOutHideUnhide(ZRViewInfo*, double) {}

void ZRBaseNode::GetAlphaHideUnhide(double& fadeAlpha, double& opacity) const
{
    fadeAlpha = 1.0;
    opacity = 1.0;
}

bool ZRBaseNode::IsFinishedHideUnhide()
{
    return true;
}

int ZRBaseNode::ViewFilter() const
{
    return m_nViewFilter;
}

void ZRBaseNode::SetViewFilter(int filter)
{
    m_nViewFilter = filter;
}

void ZRBaseNode::SetLineColor(const ZRColor&) {}

void ZRBaseNode::SetLineWidth(float) {}
