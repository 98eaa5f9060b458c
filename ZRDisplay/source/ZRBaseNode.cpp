// The root of the display nodes: flags, view filter, change stamps and the base behaviour of
// every slot.
#include "ZRBaseNode.h"

#include <atomic>

namespace
{

unsigned NodeFlagMask(long bit)
{
    // Bit numbers wrap at 32 whatever their sign, as the shift of a 32-bit word does.
    return 1u << (static_cast<unsigned long>(bit) & 31u);
}

} // namespace

ZRBaseNode::ZRBaseNode(const ZRBaseNode& other)
    : m_nViewFilter(other.m_nViewFilter), m_nFlags(other.m_nFlags)
{
}

ZRBaseNode& ZRBaseNode::operator=(const ZRBaseNode& other)
{
    m_nViewFilter = other.m_nViewFilter;
    m_nFlags = other.m_nFlags;
    MarkChanged();
    return *this;
}

ZRBaseNode::~ZRBaseNode() = default;

std::uint64_t ZRBaseNode::NewChangeStamp()
{
    // Atomic, so that a node made away from the drawing thread still gets a stamp of its own.
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

void ZRBaseNode::MarkChanged()
{
    m_nChangeStamp = NewChangeStamp();
}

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
