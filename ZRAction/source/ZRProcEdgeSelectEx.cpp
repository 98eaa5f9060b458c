// The tool that picks one edge under the cursor.
#include "ZRProcEdgeSelectEx.h"

#include "ZRDispListMap.h"
#include "ZRDisplayInterface.h"
#include "ZRViewInfo.h"

ZRProcEdgeSelectEx::ZRProcEdgeSelectEx(int count, UINT* ids) : ZRProcInputBase(count, ids) {}

ZRProcEdgeSelectEx::~ZRProcEdgeSelectEx() = default;

bool ZRProcEdgeSelectEx::PickEdge()
{
    ZRDisplayInterface* display =
        m_pViewInfo != nullptr ? m_pViewInfo->GetDisplayInterface() : nullptr;
    if (display == nullptr)
        return false;
    m_pNode = nullptr;
    m_pEdge = nullptr;
    const SELECTION_MODE previous = display->SetSelectionMode(6);
    display->DoSelection(m_ptCurScreen, m_ptCurView, m_pViewInfo, this,
                         ZRDispListMap::DEFLAYER_NAME, false);
    display->SetSelectionMode(previous);
    return true;
}

bool ZRProcEdgeSelectEx::OnEventLBDown(const ZREventLBDown& e)
{
    ZRProcInputBase::OnEventLBDown(e);
    PickEdge();
    return true;
}

bool ZRProcEdgeSelectEx::OnEventLBUp(const ZREventLBUp& e)
{
    ZRProcInputBase::OnEventLBUp(e);
    PickEdge();
    return true;
}

bool ZRProcEdgeSelectEx::Execute()
{
    const bool result = ZRProcInputBase::Execute();
    return m_pEdge != nullptr ? result : false;
}

ZRBaseNode* ZRProcEdgeSelectEx::CreateObjectNode(ZRBaseNode*, bool)
{
    return nullptr;
}

ZRBaseNode* ZRProcEdgeSelectEx::CreatePointNode(ZRBaseNode*, ZRPoint3D*, bool)
{
    return nullptr;
}

ZRBaseNode* ZRProcEdgeSelectEx::CreateEdgeNode(ZRBaseNode* node, ZRBaseEdge* edge, bool)
{
    m_pNode = node;
    m_pEdge = edge;
    return nullptr;
}

ZRBaseNode* ZRProcEdgeSelectEx::CreateFaceNode(ZRBaseNode*, ZRBaseFace*, bool)
{
    return nullptr;
}
