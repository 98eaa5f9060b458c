// The construction-plane tool: its base line and distance, notifications, settings and the
// storing of the distance; its overlay's drawing is in Gui/ZRProcConstPlaneDraw.cpp.
#include "ZRProcConstPlane.h"

#include "CString.h"
#include "CWnd.h"
#include "RegistryInfo.h"
#include "ZRAngle.h"
#include "ZRBaseDocument.h"
#include "ZRDrawConstPlane.h"
#include "ZREvent.h"
#include "ZRFrontObject.h"
#include "ZRLine3D.h"
#include "ZRViewInfo.h"
#include "ZRWorkSpaceObject.h"

#include <cfloat>

namespace
{
UINT g_constPlanePrompt[1] = {IDS_ZR_CONST_PLANE_PROMPT};

ZRFrontObject* ToolFront(ZRWorkSpaceObject* workSpace)
{
    return workSpace != nullptr ? static_cast<ZRFrontObject*>(
                                      workSpace->ActiveAnnotation(ZRWorkSpaceObject::FrontList))
                                : nullptr;
}
} // namespace

ZRProcConstPlane::ZRProcConstPlane(ZRWorkSpaceObject* workSpace)
    : ZRProcPointBase(1), m_pWorkSpace(workSpace)
{
    SetMessageList(1, g_constPlanePrompt, false);
    SetHelpID(ZR_CONST_PLANE_HELP_ID);
    SetDisplay(IDD_ZR_CONST_PLANE_TOOL, 0);
    SetCaption(IDS_ZR_CONST_PLANE_COMMAND);
    SetProcAllowedViews(PROC_VIEW_PLAN | PROC_VIEW_FRONT);
    // A pointer move does not switch keyboard input back to the pointer.
    DisableMaskState(PROC_MASK_RESET_INPUT_MODE);
    // The overlay: drawn in the tool's active view only.
    m_nViewFlags = PROC_VIEW_ACTIVE;
    SetLineColor(ZRColor(0.0, 135.0 / 255.0, 170.0 / 255.0, 1.0));
    ZRProcBase::AddDrawObject(static_cast<ZRDrawBase*>(this));
}

ZRProcConstPlane::~ZRProcConstPlane()
{
    ZRDrawBase* const self = static_cast<ZRDrawBase*>(this);
    ZRProcBase::RemoveDrawObject(self);
}

bool ZRProcConstPlane::GetMessageString(CString& text, int index)
{
    return ZRProcPointBase::GetMessageString(text, index);
}

int ZRProcConstPlane::Initialize()
{
    const int result = ZRProcPointBase::Initialize();
    if (m_nDisplayID == IDD_ZR_CONST_PLANE_TOOL && m_pDisplay != nullptr &&
        m_pDisplay->GetSafeHwnd() != nullptr)
        CreateBarControls();
    InitData();
    return result;
}

void ZRProcConstPlane::LoadProcessState()
{
    ZRProcPointBase::LoadProcessState();
    RegistryInfo registry;
    const double step = m_dStep;
    registry.GetValue(SettingsKey, "Step", m_dStep, step, true);
}

void ZRProcConstPlane::SaveProcessState()
{
    RegistryInfo registry;
    registry.SetValue(SettingsKey, "Step", m_dStep);
}

bool ZRProcConstPlane::IsPlanView() const
{
    return m_pViewInfo != nullptr && m_pViewInfo->GetViewType() == ZRViewInfo::VIEW_PLAN;
}

void ZRProcConstPlane::InitData()
{
    if (m_pViewInfo == nullptr || m_pWorkSpace == nullptr)
        return;
    ZRLine3D base;
    if (m_pWorkSpace->GetBaseLine(base, m_pWorkSpace->FrontView()))
    {
        m_cBaseLine = ZRLine2D(m_pViewInfo->XFormPointWorld2View(base.start),
                               m_pViewInfo->XFormPointWorld2View(base.end));
        if (m_pViewInfo->GetViewType() == ZRViewInfo::VIEW_FRONT)
            std::swap(m_cBaseLine.start, m_cBaseLine.end);
    }
    ZRFrontObject* front = ToolFront(m_pWorkSpace);
    const bool plan = IsPlanView();
    if (plan)
        m_dDistance = front != nullptr ? front->CPlaneDist() : 0.0;
    else
        m_dDistance = m_pWorkSpace->CPlaneDist();
    ShowDistance();
    ZRAngle direction;
    direction.SetDeg(plan && front != nullptr ? front->FrontAngle().Deg() + 180.0 : 0.0, true);
    SetAngle(direction);
}

void ZRProcConstPlane::ShowDistance()
{
    SetValues(IDC_ZR_CONST_PLANE_DISTANCE, &m_dDistance, PROC_DOUBLE);
}

double ZRProcConstPlane::ReadDistance()
{
    double value = m_dDistance;
    if (!GetValues(IDC_ZR_CONST_PLANE_DISTANCE, &value, PROC_DOUBLE))
        value = m_dDistance;
    return value;
}

void ZRProcConstPlane::ActivePointChanged()
{
    ZRProcPointBase::ActivePointChanged();
    m_dDistance = ZRDrawConstPlane::SignedDistance(m_cBaseLine, GetActiveViewPoint());
    if (Count() == 1)
        ShowDistance();
}

bool ZRProcConstPlane::AddActivePoint()
{
    return ZRProcPointBase::AddActivePoint();
}

bool ZRProcConstPlane::OnEventKeyDown(const ZREventKeyDown& e)
{
    return ZRProcPointBase::OnEventKeyDown(e);
}

bool ZRProcConstPlane::OnEventNotify(const ZREventNotify& e)
{
    switch (e.m_nCode)
    {
    case IDC_ZR_CONST_PLANE_DISTANCE:
        m_dDistance = ReadDistance();
        Return();
        return true;
    case IDC_ZR_CONST_PLANE_RESET:
        m_dDistance = 0.0;
        ShowDistance();
        Return();
        return true;
    case IDC_ZR_CONST_PLANE_SPIN:
        m_dDistance = ReadDistance() - double(e.m_nValue) * m_dStep;
        ShowDistance();
        Invalidate(0);
        return true;
    case ZR_NOTIFY_STEP_ANGLE:
    {
        double step = m_dStep;
        if (GetValues(IDC_ZR_INPUT_STEP, &step, PROC_DOUBLE))
            m_dStep = step;
        return true;
    }
    default:
        return ZRProcPointBase::OnEventNotify(e);
    }
}

bool ZRProcConstPlane::OnViewChange(ZRViewInfo* vi, ZRBaseView* view)
{
    if (!ZRProcPointBase::OnViewChange(vi, view))
        return false;
    InitData();
    return true;
}

bool ZRProcConstPlane::Execute()
{
    return ZRProcPointBase::Execute() && StoreDistance();
}

bool ZRProcConstPlane::StoreDistance()
{
    if (GetState() >= 0x100 || Count() != 1 || m_pViewInfo == nullptr || m_pWorkSpace == nullptr)
        return false;
    if (IsPlanView())
        m_pWorkSpace->SetCPlaneDist(m_pWorkSpace->FrontView(), m_dDistance);
    else
        m_pWorkSpace->SetCPlaneDist(m_pWorkSpace->PlanView(), m_dDistance);
    if (ZRBaseDocument* doc = m_pWorkSpace->Doc())
        doc->SetModifiedFlag(TRUE);
    Invalidate(PROC_VIEW_PLAN | PROC_VIEW_FRONT);
    return true;
}
