// The renderer base without GL: enumeration guard, node visibility, pools and accessors.
#include "ZREnumerator.h"

#include "NodeDrawState.h"
#include "PlacementBatches.h"
#include "ZRBaseNode.h"
#include "ZRDisplayInterface.h"
#include "ZRNodeList.h"
#include "ZRViewInfo.h"

std::vector<ZRBaseNode*> ZREnumerator::s_cSolidNodes;
std::vector<ZRBaseNode*> ZREnumerator::s_cTransparentNodes;
std::vector<ZRBaseNode*> ZREnumerator::s_cNoClipNodes;
std::vector<ZRBaseNode*> ZREnumerator::s_cNoHleNodes;
std::vector<ZRTransformNode*> ZREnumerator::s_cLaminaOffsetNodes;
bool ZREnumerator::s_bBatchedDrawing = true;
unsigned ZREnumerator::s_nFrameCount = 0;

namespace
{
template <class T> void Reserve(std::vector<T>& pool, size_t n)
{
    if (pool.capacity() < n)
        pool.reserve(n);
}
} // namespace

zrdisplay::BatchGeometry ZREnumerator::EdgeGeometry() const
{
    return zrdisplay::NodeDrawState::RenderMode(m_pViewInfo) == 0
               ? zrdisplay::BatchGeometry::WireEdges
               : zrdisplay::BatchGeometry::Edges;
}

ZRColor ZREnumerator::GetBackgroundColor()
{
    return ZRColorValues::m_Background;
}

void ZREnumerator::Enumerate(ZRNodeList* list, ZR_GLDRAW_MODE mode)
{
    if (list == nullptr || m_bEnumerating)
        return;
    m_pNodeList = list;
    m_eDrawMode = mode;
    m_bEnumerating = true;
    Enumerate();
    m_bEnumerating = false;
    m_pNodeList = nullptr;
    m_eDrawMode = 3;
}

void ZREnumerator::Enumerate()
{
    InitEnumeration(m_eDrawMode);
    TraverseList(1);
    CloseEnumeration(m_eDrawMode);
}

void ZREnumerator::TraverseList(ZRBaseNode* node)
{
    if (node != nullptr && CheckNodeVisibility(node))
        ForEach(node);
}

void ZREnumerator::InitDataPool()
{
    Reserve(s_cSolidNodes, 10000);
    Reserve(s_cTransparentNodes, 10000);
    Reserve(s_cLaminaOffsetNodes, 10000);
    Reserve(s_cNoClipNodes, 1000);
    Reserve(s_cNoHleNodes, 1000);
}

void ZREnumerator::ClearDataPool()
{
    s_cSolidNodes.clear();
    s_cTransparentNodes.clear();
    s_cNoClipNodes.clear();
    s_cNoHleNodes.clear();
    s_cLaminaOffsetNodes.clear();
}

bool ZREnumerator::CheckNodeVisibility(ZRBaseNode* node)
{
    // A hidden node stays visible until its fade-out has finished; the fade is asked in every
    // case, because asking finishes a fade that reached its end.
    const bool hidden = node->IsFlag(0) && node->IsFinishedHideUnhide();
    if (!m_bVisibilityCheck)
        return true;
    if (hidden)
        return false;
    if (m_pViewInfo != nullptr)
    {
        const int filter = node->ViewFilter();
        if (filter != 0 && filter != static_cast<int>(m_pViewInfo->GetViewID()))
            return false;
    }
    if (ZRDisplayInterface::m_bAutoHideWalls && node->IsFlag(14) && m_pViewInfo != nullptr &&
        m_pViewInfo->IsAxono() && node->IsFinishedAutoHideWalls())
        return false;
    return true;
}
