// The scale tool.
#include "ZRProcScale.h"

#include "DragCorrections.h"
#include "GMath.h"
#include "InputApi.h"
#include "RegistryInfo.h"
#include "ZRDisplayInterface.h"
#include "ZRDrawPivot.h"
#include "ZREvent.h"
#include "ZRModmat.h"
#include "ZRObject.h"
#include "ZRProcSetPivot.h"
#include "ZRSelectList.h"
#include "ZRViewInfo.h"

#include <cmath>

bool ZRProcScale::m_bProportional = false;

namespace
{
UINT g_scalePrompt[1] = {ZRProcScale::PromptId};

double& Axis(ZRPoint3D& p, int axis)
{
    return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
}
} // namespace

ZRProcScale::ZRProcScale(ZRSelectList* list)
    : ZRDrawHighlightObject(list, false, false, false), m_pList(list)
{
    m_dStep = 10.0;
    const std::vector<ZRObject*> objects =
        list != nullptr ? zr::action::DraggedObjects(*list) : std::vector<ZRObject*>();
    ZRPoint3D pivot(0, 0, 0);
    if (objects.size() == 1)
    {
        m_pSingle = objects.front();
        pivot = m_pSingle->GetScalePoint(true);
        if (!m_pSingle->ExtentsPCS(m_cBox))
            m_cBox = ZRCube(ZRPoint3D(0, 0, 0), ZRPoint3D(0, 0, 0));
    }
    else if (!objects.empty())
    {
        pivot = zr::action::MeanWorldLocation(objects);
        m_cBox = list->CalcExtents();
    }
    if (!objects.empty())
    {
        m_dStart[0] = m_cBox.SizeX();
        m_dStart[1] = m_cBox.SizeY();
        m_dStart[2] = m_cBox.SizeZ();
    }
    m_ptNewSizes = ZRPoint3D(m_dStart[0], m_dStart[1], m_dStart[2]);
    for (int i = 0; i < 3; ++i)
        m_dSizeEdit[i] = m_dStart[i];

    RegistryInfo registry;
    registry.GetValue(InteractionKey, "ScaleUseFactor", m_bUseFactor, true, true);
    m_dFactorEdit = FactorDefault();
    m_pMarker = new ZRDrawPivot(this, pivot);
    AddDrawObject(m_pMarker);
    SetMessageList(1, g_scalePrompt, false);
    SetDisplay(IDD_ZR_SCALE_TOOL, 0);
    SetCaption(CaptionId);
    SetHelpID(HelpId);
    AddDrawObject(static_cast<ZRDrawBase*>(this));
    UpdateTransform();
}

ZRProcScale::~ZRProcScale()
{
    ZRDrawBase* const self = this;
    RemoveDrawObject(self);
    ZRDrawBase* const marker = m_pMarker;
    RemoveDrawObject(marker);
    delete m_pMarker;
}

bool ZRProcScale::Execute()
{
    return ZRProcInputBase::Execute() && GetState() == PROC_STATE_CONFIRMED;
}

ZRPoint3D ZRProcScale::GetPivot() const
{
    return m_pMarker->GetPivot();
}

void ZRProcScale::TypeValue(UINT id, double value)
{
    if (id == IDC_ZR_SCALE_FACTOR)
        m_dFactorEdit = value;
    else if (id >= IDC_ZR_SCALE_SIZE_X && id <= IDC_ZR_SCALE_SIZE_Z)
        m_dSizeEdit[id - IDC_ZR_SCALE_SIZE_X] = value;
    else
        return;
    SetValues(int(id), &value, PROC_DOUBLE);
}

void ZRProcScale::ApplyScale(ZRPoint3D& sizes)
{
    for (int i = 0; i < 3; ++i)
    {
        double& size = Axis(sizes, i);
        if (size <= MinSize)
            size = MinSize;
        m_dFactor[i] = m_dStart[i] <= MinSize ? 1.0 : size / m_dStart[i];
    }
    m_ptNewSizes = sizes;
    for (int i = 0; i < 3; ++i)
    {
        m_dSizeEdit[i] = Axis(m_ptNewSizes, i);
        SetValues(int(IDC_ZR_SCALE_SIZE_X + i), &m_dSizeEdit[i], PROC_DOUBLE);
    }
    UpdateTransform();
}

void ZRProcScale::UpdateTransform()
{
    const ZRPoint3D factors = GetScale();
    if (m_pSingle != nullptr)
    {
        const ZRModmat t = m_pSingle->GetTotalTransform();
        const ZRModmat inverse = !t;
        ZRPoint3D local = GetPivot();
        local.XForm(inverse);
        ZRModmat s;
        s.Identity();
        s.Scale(local, factors, false);
        m_cMat = ZRModmat(inverse * s * t);
    }
    else
    {
        m_cMat.Identity();
        m_cMat.Scale(GetPivot(), factors, false);
    }
}

bool ZRProcScale::OnEventKeyDown(const ZREventKeyDown& e)
{
    if (m_pViewInfo == nullptr)
        return false;
    if (e.m_nChar < VK_LEFT || e.m_nChar > VK_DOWN)
        return true;
    ZRPoint3D right, up, depth;
    m_pViewInfo->GetBestViewNormalCorrelation(right, up, depth, nullptr);
    ZRPoint3D change(0, 0, 0);
    switch (e.m_nChar)
    {
    case VK_LEFT:
        change = right * -m_dStep;
        break;
    case VK_RIGHT:
        change = right * m_dStep;
        break;
    case VK_UP:
        change = up * m_dStep;
        break;
    default:
        change = up * -m_dStep;
        break;
    }
    ZRPoint3D sizes = m_ptNewSizes;
    if (!m_bProportional)
        sizes = sizes + change;
    else
    {
        const double ax = std::fabs(change.x), ay = std::fabs(change.y), az = std::fabs(change.z);
        int axis = -1;
        if (ax > ay && ax > az)
            axis = 0;
        else if (ay > ax && ay > az)
            axis = 1;
        else if (az > ax && az > ay)
            axis = 2;
        double factor = 1.0;
        if (axis >= 0)
        {
            const double size = Axis(sizes, axis);
            if (size >= GMath::Tight)
                factor = (size + Axis(change, axis)) / size;
        }
        sizes = sizes * factor;
    }
    ApplyScale(sizes);
    SetFocus(IDC_ZR_INPUT_ANGLE_ENTRY, false);
    Invalidate(0);
    return true;
}

bool ZRProcScale::OnEventNotify(const ZREventNotify& e)
{
    ZRPoint3D sizes = m_ptNewSizes;
    switch (e.m_nCode)
    {
    case 66:
        m_nState = PROC_STATE_CONFIRMED;
        return true;
    case 67:
        // The framework knows no state of its own for the right button's cancel.
        Cancel();
        return true;
    case IDC_ZR_INPUT_STEP:
        GetValues(IDC_ZR_INPUT_STEP, &m_dStep, PROC_DOUBLE);
        break;
    case IDC_ZR_SCALE_SET_PIVOT:
    {
        ZRProcSetPivot setPivot(GetPivot());
        if (setPivot.Execute())
            m_pMarker->SetPivot(setPivot.GetPivot());
        break;
    }
    case IDC_ZR_SCALE_FACTOR:
    {
        GetValues(IDC_ZR_SCALE_FACTOR, &m_dFactorEdit, PROC_DOUBLE);
        if (m_dFactorEdit > 0.0)
            sizes = sizes * (m_bUseFactor ? m_dFactorEdit : m_dFactorEdit / 100.0);
        else
        {
            m_dFactorEdit = FactorDefault();
            SetValues(IDC_ZR_SCALE_FACTOR, &m_dFactorEdit, PROC_DOUBLE);
        }
        break;
    }
    case IDC_ZR_SCALE_SIZE_X:
    case IDC_ZR_SCALE_SIZE_Y:
    case IDC_ZR_SCALE_SIZE_Z:
    {
        const int axis = int(e.m_nCode - IDC_ZR_SCALE_SIZE_X);
        GetValues(int(e.m_nCode), &m_dSizeEdit[axis], PROC_DOUBLE);
        const double typed = m_dSizeEdit[axis];
        const double current = Axis(sizes, axis);
        if (m_bProportional && current >= GMath::Tight)
            sizes = sizes * (typed / current);
        else
            Axis(sizes, axis) = typed;
        break;
    }
    case IDC_ZR_SCALE_PROPORTIONAL:
    {
        UINT checked = IsDlgButtonChecked(IDC_ZR_SCALE_PROPORTIONAL);
        if (checked != UINT(-1))
            m_bProportional = checked != 0;
        break;
    }
    case ZR_NOTIFY_PIVOT_MOVED:
        break;
    default:
        return ZRProcInputBase::OnEventNotify(e);
    }
    ApplyScale(sizes);
    Invalidate(0);
    return true;
}

void ZRProcScale::Draw(ZRViewInfo* vi)
{
    UpdateTransform();
    ZRDisplayInterface::s_cBBScale = GetScale();
    ZRDrawHighlightObject::Draw(vi);
    ZRDisplayInterface::s_cBBScale = ZRPoint3D(1, 1, 1);
}

void ZRProcScale::LoadProcessState()
{
    const double step = m_dStep;
    ZRProcInputBase::LoadProcessState();
    RegistryInfo registry;
    registry.GetValue(SettingsKey, "Step", m_dStep, step, true);
    registry.GetValue(InteractionKey, "ScaleUseFactor", m_bUseFactor, m_bUseFactor, true);
}

void ZRProcScale::SaveProcessState()
{
    RegistryInfo registry;
    registry.SetValue(SettingsKey, "Step", m_dStep);
}
