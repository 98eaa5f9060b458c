// The move tool.
#include "ZRProcMove.h"

#include "DragCorrections.h"
#include "InputApi.h"
#include "RegistryInfo.h"
#include "ZRCube.h"
#include "ZRDrawObjectMove.h"
#include "ZREvent.h"
#include "ZRSelectList.h"
#include "ZRViewInfo.h"

namespace
{
UINT g_movePrompts[2] = {ZRProcMove::PromptIds[0], ZRProcMove::PromptIds[1]};
}

ZRProcMove::ZRProcMove(ZRSelectList* list) : ZRProcPointBase(2), m_pSelList(list)
{
    m_dStep = 100.0;
    m_dAngle = 0.0;
    SetHelpID(HelpId);
    SetMessageList(2, g_movePrompts, false);
    SetCaption(CaptionId);
    if (IsPartSystemOffered())
        EnableMaskState(PROC_MASK_COORDINATE_CHOICE);
    else
    {
        DisableMaskState(PROC_MASK_COORDINATE_CHOICE);
        m_bPCS = false;
    }
    m_pDraw = new ZRDrawObjectMove(this, list, m_bPCS, false, false);
    AddDrawObject(m_pDraw);

    ZRPoint3D centre(0, 0, 0);
    if (list != nullptr && !list->empty())
    {
        const ZRCube& box = list->CalcExtents();
        centre = (box.min + box.max) * 0.5;
    }
    m_ptActiveWorld = centre;
    SetActivePoint(centre);
    m_pDraw->Init(m_ptActiveView, m_ptActiveWorld);
    SetAllowDuplicatePnts(true);
    DisableMaskState(PROC_MASK_RESET_INPUT_MODE);
    // The start state: the base point stays at the centre until the first press.
    m_nInputMode = 2;
}

ZRProcMove::~ZRProcMove()
{
    ZRDrawBase* const draw = m_pDraw;
    RemoveDrawObject(draw);
    delete m_pDraw;
}

bool ZRProcMove::IsPartSystemOffered() const
{
    return m_pSelList == nullptr || zr::action::DraggedObjects(*m_pSelList).size() < 2;
}

bool ZRProcMove::IsSingleObject() const
{
    return m_pSelList != nullptr && zr::action::DraggedObjects(*m_pSelList).size() == 1;
}

bool ZRProcMove::Execute()
{
    return ZRProcPointBase::Execute() && GetState() == PROC_STATE_CONFIRMED && Count() == 2;
}

ZRPoint3D ZRProcMove::GetMoveVector() const
{
    return m_pDraw->GetMoveVector();
}

bool ZRProcMove::OnEventLBDown(const ZREventLBDown& e)
{
    if (!IsInStartState())
        return ZRProcPointBase::OnEventLBDown(e);
    if (Count() > 0)
        RemoveLastPoint();
    ZRProcPointBase::OnEventLBDown(e);
    m_pDraw->Init(m_ptActiveView, m_ptActiveWorld);
    return true;
}

bool ZRProcMove::OnEventMouseMove(const ZREventMouseMove& e)
{
    ZRProcPointBase::OnEventMouseMove(e);
    if (!IsInStartState() && m_nInputMode == 0 && m_bMoved && Count() > 0)
        m_pDraw->Update(m_ptActiveView, m_ptActiveWorld);
    return true;
}

bool ZRProcMove::OnEventKeyDown(const ZREventKeyDown& e)
{
    if (m_pViewInfo == nullptr)
        return false;
    if (e.m_nChar < VK_LEFT || e.m_nChar > VK_DOWN)
        return ZRProcPointBase::OnEventKeyDown(e);
    if (Count() == 0)
        AddActivePoint();
    if (Count() == 1 && !IsInStartState() && m_nInputMode == 0)
        m_pDraw->Update(GetPointsView(0), GetPointsWorld(0));
    const ZRPoint2D before = m_ptActiveView;
    const bool result = ZRProcPointBase::OnEventKeyDown(e);
    const ZRPoint2D offset = m_ptActiveView - before;
    m_pDraw->Update(offset.x, offset.y, 0.0);
    return result;
}

bool ZRProcMove::SelectPoint(const ZREventNotify& e)
{
    if (Count() == 0)
        AddActivePoint();
    m_pDraw->Init(GetPointsView(Count() - 1), GetPointsWorld(Count() - 1));
    const ZRPoint2D before = m_ptActiveView;
    const bool result = ZRProcPointBase::SelectPoint(e);
    const ZRPoint2D offset = m_ptActiveView - before;
    m_pDraw->Update(offset.x, offset.y, 0.0);
    Invalidate(0);
    return result;
}

bool ZRProcMove::OnEventPoint(const ZREventPoint& e)
{
    if (IsInStartState() && Count() > 0)
        RemoveLastPoint();
    const bool result = ZRProcPointBase::OnEventPoint(e);
    if (Count() == 1)
        m_pDraw->Init(GetPointsView(0), GetPointsWorld(0));
    else if (Count() == 2)
        m_pDraw->Update(GetPointsView(1), GetPointsWorld(1));
    m_nInputMode = 0;
    Invalidate(0);
    return result;
}

bool ZRProcMove::OnEventNotify(const ZREventNotify& e)
{
    const bool result = ZRProcPointBase::OnEventNotify(e);
    if (e.m_nCode == IDC_ZR_INPUT_PCS_ON || e.m_nCode == IDC_ZR_INPUT_PCS_OFF)
        m_pDraw->EnablePartSystem(m_bPCS);
    return result;
}

void ZRProcMove::LoadProcessState()
{
    const double step = m_dStep;
    const double angle = m_dAngle;
    const bool pcs = m_bPCS;
    ZRProcPointBase::LoadProcessState();
    RegistryInfo registry;
    registry.GetValue(SettingsKey, "Step", m_dStep, step, true);
    registry.GetValue(SettingsKey, "Angle", m_dAngle, angle, true);
    if (IsSingleObject())
        registry.GetValue(SettingsKey, "PCS", m_bPCS, pcs, true);
    else
        m_bPCS = pcs;
    if (!IsPartSystemOffered())
        m_bPCS = false;
    m_pDraw->EnablePartSystem(m_bPCS);
}

void ZRProcMove::SaveProcessState()
{
    RegistryInfo registry;
    registry.SetValue(SettingsKey, "Step", m_dStep);
    registry.SetValue(SettingsKey, "Angle", m_dAngle);
    if (IsSingleObject())
        registry.SetValue(SettingsKey, "PCS", m_bPCS);
}
