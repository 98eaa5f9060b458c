// The set-pivot tool.
#include "ZRProcSetPivot.h"

#include "ZRDrawPivot.h"

namespace
{
UINT g_setPivotPrompt[1] = {ZRProcSetPivot::PromptId};
}

ZRProcSetPivot::ZRProcSetPivot(const ZRPoint3D& currentPivot)
    : ZRProcPointBase(1), m_pMarker(new ZRDrawPivotPassive(this, currentPivot))
{
    SetMessageList(1, g_setPivotPrompt, false);
    SetCaption(CaptionId);
    AddDrawObject(m_pMarker);
}

ZRProcSetPivot::~ZRProcSetPivot()
{
    ZRDrawBase* const marker = m_pMarker;
    RemoveDrawObject(marker);
    delete m_pMarker;
}

bool ZRProcSetPivot::Execute()
{
    return ZRProcPointBase::Execute() && GetState() == PROC_STATE_CONFIRMED && Count() == 1;
}

void ZRProcSetPivot::ActivePointChanged()
{
    ZRProcPointBase::ActivePointChanged();
    if (CountRemaining() != 1)
        return;
    m_pMarker->Update(GetActiveViewPoint(), GetActiveWorldPoint());
    Invalidate(0);
}

bool ZRProcSetPivot::AddActivePoint()
{
    m_pMarker->Update(GetActiveViewPoint(), GetActiveWorldPoint());
    m_ptActiveWorld = m_pMarker->GetPivot();
    return ZRProcPointBase::AddActivePoint();
}

ZRPoint3D ZRProcSetPivot::GetPivot() const
{
    return m_pMarker->GetPivot();
}
