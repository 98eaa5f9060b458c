// The rotate tool.
#include "ZRProcRotate.h"

#include "DragCorrections.h"
#include "GMath.h"
#include "InputApi.h"
#include "RegistryInfo.h"
#include "ZRCube.h"
#include "ZRDrawObjectRotate.h"
#include "ZRDrawPivot.h"
#include "ZREvent.h"
#include "ZRModmat.h"
#include "ZRObject.h"
#include "ZRPlane.h"
#include "ZRProcSetPivot.h"
#include "ZRSelectList.h"
#include "ZRViewInfo.h"

#include <algorithm>
#include <cmath>

namespace
{
UINT g_rotatePrompts[2] = {ZRProcRotate::PromptIds[0], ZRProcRotate::PromptIds[1]};

constexpr double kDegrees = 180.0 / M_PI;

// The pivot: a single object's rotation point, else the mean of the objects' world locations.
ZRPoint3D RotatePivot(const std::vector<ZRObject*>& objects)
{
    if (objects.size() == 1)
        return objects.front()->GetRotationPoint(true);
    return zr::action::MeanWorldLocation(objects);
}
} // namespace

ZRProcRotate::ZRProcRotate(ZRSelectList* list) : ZRProcPointBase(2), m_pSelList(list)
{
    m_dStep = 45.0;
    const std::vector<ZRObject*> objects =
        list != nullptr ? zr::action::DraggedObjects(*list) : std::vector<ZRObject*>();
    m_bSingle = objects.size() == 1;
    m_pSingle = m_bSingle ? objects.front() : nullptr;
    // Alt rounds the mouse angle here instead of locking the point's direction.
    DisableMaskState(PROC_MASK_ANGLE_LOCK);
    DisableMaskState(PROC_MASK_RESET_INPUT_MODE);
    SetAllowDuplicatePnts(true);
    SetHelpID(HelpId);
    SetMessageList(2, g_rotatePrompts, false);
    SetDisplay(IDD_ZR_ROTATE_TOOL, 0);
    SetCaption(CaptionId);

    const ZRPoint3D pivot = RotatePivot(objects);
    m_pDraw = new ZRDrawObjectRotate(this, list, pivot);
    m_pMarker = new ZRDrawPivot(this, pivot);
    AddDrawObject(m_pDraw);
    AddDrawObject(m_pMarker);
    if (m_pViewInfo != nullptr)
        m_pDraw->SetAxis(ViewAxis());

    ZRPoint3D centre(0, 0, 0);
    if (list != nullptr && !list->empty())
    {
        const ZRCube& box = list->CalcExtents();
        centre = (box.min + box.max) * 0.5;
    }
    m_ptActiveWorld = centre;
    SetActivePoint(centre);
    InitAtPivot();
    if (m_bSingle)
        CalcAbsAngle();
    m_dAbsEdit = m_dAbsAngle;
    // The start state: the mouse moves nothing until the first press.
    m_nInputMode = 2;
}

ZRProcRotate::~ZRProcRotate()
{
    ZRDrawBase* const draw = m_pDraw;
    RemoveDrawObject(draw);
    ZRDrawBase* const marker = m_pMarker;
    RemoveDrawObject(marker);
    delete m_pDraw;
    delete m_pMarker;
}

bool ZRProcRotate::Execute()
{
    return ZRProcPointBase::Execute() && GetState() == PROC_STATE_CONFIRMED && Count() == 2;
}

ZRPoint3D ZRProcRotate::GetPivot() const
{
    return m_pDraw->GetPivot();
}

ZRPoint3D ZRProcRotate::GetAxis() const
{
    return m_pDraw->GetAxis();
}

ZRAngle ZRProcRotate::GetRotAngle() const
{
    return m_pDraw->GetRotAngle();
}

ZRPoint3D ZRProcRotate::ViewAxis() const
{
    ZRPlane plane;
    if (m_pViewInfo != nullptr && m_pViewInfo->GetCPlane(plane))
        return plane.Normal();
    return ZRPoint3D(0, 0, 1);
}

void ZRProcRotate::InitAtPivot()
{
    if (m_pViewInfo == nullptr)
        return;
    const ZRPoint2D view =
        m_pViewInfo->XFormPointWorld2View(m_pMarker->GetPivot()) + ZRPoint2D(1, 0);
    m_pDraw->Init(view, m_pViewInfo->XFormPointView2World(view, ZRViewInfo::PROJECT_CPLANE));
}

void ZRProcRotate::CalcAbsAngle()
{
    if (m_pViewInfo == nullptr || m_pSingle == nullptr)
        return;
    ZRPoint3D v;
    m_pSingle->GetTotalTransform().XFormVector(ZRPoint3D(1, 0, 0), v);
    if (!v.Unitize())
        return;
    const ZRPoint3D n = m_pViewInfo->GetViewVector();
    const double c = std::clamp(std::fabs(n.z) > GMath::Tight ? v.y : v.z, -1.0, 1.0);
    const double a = std::acos(c) * kDegrees;
    m_dAbsAngle = v.x > 0 ? 90.0 - a : 90.0 + a;
}

void ZRProcRotate::ShowAngles()
{
    m_dRelEdit = m_pDraw->GetRotAngle().Deg180();
    m_dAbsEdit = m_dAbsAngle + m_dRelEdit;
    SetValues(IDC_ZR_ROTATE_RELATIVE, &m_dRelEdit, PROC_DOUBLE);
    SetValues(IDC_ZR_ROTATE_ABSOLUTE, &m_dAbsEdit, PROC_DOUBLE);
}

void ZRProcRotate::MovePivot(const ZRPoint3D& pivot)
{
    m_pMarker->SetPivot(pivot);
    m_pDraw->SetPivot(pivot);
    ShowAngles();
}

void ZRProcRotate::TypeAngle(UINT id, double degrees)
{
    if (id == IDC_ZR_ROTATE_ABSOLUTE)
        m_dAbsEdit = degrees;
    else if (id == IDC_ZR_ROTATE_RELATIVE)
        m_dRelEdit = degrees;
    else
        return;
    SetValues(int(id), &degrees, PROC_DOUBLE);
}

bool ZRProcRotate::OnEventLBDown(const ZREventLBDown& e)
{
    // A press on the pivot marker drags it and leaves the points and the state as they are.
    const bool onMarker =
        m_pViewInfo != nullptr &&
        zr::action::WithinMarker(
            m_pViewInfo, m_pMarker->GetPivot(),
            m_pViewInfo->XFormPointScreen2View(ZRPoint2D(double(e.m_point.x), double(e.m_point.y))),
            10.0);
    if (!IsInStartState() || onMarker)
        return ZRProcPointBase::OnEventLBDown(e);
    if (Count() > 0)
        RemoveLastPoint();
    ZRProcPointBase::OnEventLBDown(e);
    m_pDraw->Init(m_ptActiveView, m_ptActiveWorld);
    return true;
}

bool ZRProcRotate::OnEventMouseMove(const ZREventMouseMove& e)
{
    const bool result = ZRProcPointBase::OnEventMouseMove(e);
    if (m_pViewInfo == nullptr)
        return result;
    // A keyed or typed angle stays until the next press.
    if (IsInStartState() || m_nInputMode != 0 || Count() == 0)
        return true;
    m_pDraw->Update(m_ptActiveView, m_ptActiveWorld);
    if (::GetKeyState(VK_MENU) < 0)
    {
        double degrees = ZRAngle(m_pDraw->GetRotAngle()).Normalize().Deg();
        degrees = std::floor(degrees / AltStepDegrees + GMath::Tight) * AltStepDegrees;
        m_pDraw->SetRotAngle(degrees / kDegrees, false);
    }
    ShowAngles();
    return true;
}

bool ZRProcRotate::OnEventKeyDown(const ZREventKeyDown& e)
{
    if (m_pViewInfo == nullptr)
        return false;
    if (e.m_nChar < VK_LEFT || e.m_nChar > VK_DOWN)
        return ZRProcPointBase::OnEventKeyDown(e);
    if (Count() == 0)
        AddActivePoint();
    if (Count() == 1 && !IsInStartState() && m_nInputMode == 0)
    {
        m_pDraw->SetRotAngle(0.0, false);
        InitAtPivot();
    }
    const double step = (e.m_nChar == VK_LEFT || e.m_nChar == VK_UP) ? m_dStep : -m_dStep;
    if (step != 0.0)
        m_pDraw->Update(0.0, step, 0.0);
    m_nInputMode = 2;
    ShowAngles();
    Invalidate(0);
    return true;
}

bool ZRProcRotate::SelectPoint(const ZREventNotify& e)
{
    if (e.m_nCode != IDC_ZR_ROTATE_ABSOLUTE && e.m_nCode != IDC_ZR_ROTATE_RELATIVE)
        return false;
    if (Count() == 0)
        AddActivePoint();
    if (e.m_nCode == IDC_ZR_ROTATE_ABSOLUTE)
    {
        GetValues(IDC_ZR_ROTATE_ABSOLUTE, &m_dAbsEdit, PROC_DOUBLE);
        m_pDraw->SetRotAngle((m_dAbsEdit - m_dAbsAngle) / kDegrees, true);
        m_dRelEdit = m_pDraw->GetRotAngle().Deg180();
        SetValues(IDC_ZR_ROTATE_RELATIVE, &m_dRelEdit, PROC_DOUBLE);
    }
    else
    {
        GetValues(IDC_ZR_ROTATE_RELATIVE, &m_dRelEdit, PROC_DOUBLE);
        m_pDraw->SetRotAngle(m_pDraw->GetRotAngle().Rad() + m_dRelEdit / kDegrees, true);
        m_dAbsEdit = m_dAbsAngle + m_pDraw->GetRotAngle().Deg180();
        SetValues(IDC_ZR_ROTATE_ABSOLUTE, &m_dAbsEdit, PROC_DOUBLE);
        m_dRelEdit = 0.0;
        SetValues(IDC_ZR_ROTATE_RELATIVE, &m_dRelEdit, PROC_DOUBLE);
    }
    m_nInputMode = 2;
    Invalidate(0);
    return true;
}

bool ZRProcRotate::OnEventPoint(const ZREventPoint& e)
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

bool ZRProcRotate::OnEventNotify(const ZREventNotify& e)
{
    switch (e.m_nCode)
    {
    case IDC_ZR_ROTATE_SET_PIVOT:
    {
        ZRProcSetPivot setPivot(GetPivot());
        if (setPivot.Execute())
            MovePivot(setPivot.GetPivot());
        break;
    }
    case IDC_ZR_INPUT_STEP:
        GetValues(IDC_ZR_INPUT_STEP, &m_dStep, PROC_DOUBLE);
        break;
    case IDC_ZR_ROTATE_ABSOLUTE:
    case IDC_ZR_ROTATE_RELATIVE:
        SelectPoint(e);
        break;
    case ZR_NOTIFY_PIVOT_MOVED:
        m_pDraw->SetPivot(m_pMarker->GetPivot());
        ShowAngles();
        break;
    default:
    {
        const bool result = ZRProcPointBase::OnEventNotify(e);
        FocusNavigation();
        Invalidate(0);
        return result;
    }
    }
    FocusNavigation();
    Invalidate(0);
    return true;
}

bool ZRProcRotate::OnViewChange(ZRViewInfo* vi, ZRBaseView* view)
{
    if (!ZRProcPointBase::OnViewChange(vi, view))
        return false;
    m_pDraw->SetRotAngle(0.0, false);
    m_dAbsEdit = 0.0;
    SetValues(IDC_ZR_ROTATE_ABSOLUTE, &m_dAbsEdit, PROC_DOUBLE);
    m_pDraw->SetAxis(ViewAxis());
    Invalidate(0);
    return true;
}

void ZRProcRotate::LoadProcessState()
{
    const double step = m_dStep;
    ZRProcPointBase::LoadProcessState();
    RegistryInfo registry;
    registry.GetValue(SettingsKey, "Step", m_dStep, step, true);
}

void ZRProcRotate::SaveProcessState()
{
    RegistryInfo registry;
    registry.SetValue(SettingsKey, "Step", m_dStep);
}
