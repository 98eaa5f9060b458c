// The holder of two picked edges.
#include "ZRProc2EdgeSelectEx.h"

#include "ZRDrawBase.h"

ZRProc2EdgeSelectEx::ZRProc2EdgeSelectEx(int count, UINT* ids) : ZRProcEdgeSelectEx(count, ids) {}

ZRProc2EdgeSelectEx::~ZRProc2EdgeSelectEx()
{
    for (ZRDrawBase*& draw : m_pDraws)
    {
        if (draw == nullptr)
            continue;
        ZRDrawBase* owned = draw;
        draw = nullptr;
        RemoveDrawObject(owned);
        delete owned;
    }
}

ZRBaseEdge* ZRProc2EdgeSelectEx::SelEdge(int index) const
{
    return index == 0 || index == 1 ? m_pEdges[index] : nullptr;
}

ZRBaseNode* ZRProc2EdgeSelectEx::SelNode(int index) const
{
    return index == 0 || index == 1 ? m_pNodes[index] : nullptr;
}

bool ZRProc2EdgeSelectEx::OnEventLBDown(const ZREventLBDown& e)
{
    return ZRProcEdgeSelectEx::OnEventLBDown(e);
}

bool ZRProc2EdgeSelectEx::OnEventLBUp(const ZREventLBUp& e)
{
    ZRProcInputBase::OnEventLBUp(e);
    if (GetState(PROC_STATE_RUNNING))
        m_nState = PROC_STATE_CONFIRMED;
    return true;
}

bool ZRProc2EdgeSelectEx::Execute()
{
    return ZRProcEdgeSelectEx::Execute();
}
