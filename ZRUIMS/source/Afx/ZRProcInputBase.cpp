// The input tool base: life cycle, kept settings, dialog-bar controls, arrow keys and views
// the tool does not work in.
#include "ZRProcInputBase.h"

#include "AfxMessageBox.h"
#include "CString.h"
#include "InputApi.h"
#include "RegistryInfo.h"
#include "ZRBaseDocument.h"
#include "ZRBaseView.h"
#include "ZRDrawCrossCursor.h"
#include "ZRDrawDisableView.h"
#include "ZRDrawGrid.h"
#include "ZRProcManager.h"
#include "ZRSnapManager.h"
#include "ZRViewInfo.h"

#include <cmath>

namespace
{
const char kInputBaseTempKey[] = "Velmora\\Temp\\GetPoint";
const char kInputBaseInteractionKey[] = "Velmora\\Settings\\Interaction";
const char kInputBaseSnapKey[] = "Velmora\\Settings\\Snap";
// The snap mode of the grid.
constexpr DWORD kInputBaseGridSnap = 0x800;

bool InputBaseGridSnapOn(ZRSnapManager* snap)
{
    return snap != nullptr && (snap->GetSnapModes() & kInputBaseGridSnap) != 0;
}
} // namespace

ZRProcInputBase::ZRProcInputBase(int nMessages, UINT* pMessageIDs)
    : ZRProcBase(nMessages, pMessageIDs)
{
    m_dwMaskState |= 0x2F00000;
}

ZRProcInputBase::~ZRProcInputBase()
{
    if (m_pCrossCursor != nullptr)
    {
        RemoveDrawObject(static_cast<ZRDrawBase* const&>(m_pCrossCursor));
        delete m_pCrossCursor;
        m_pCrossCursor = nullptr;
    }
    if (m_pDisableView != nullptr)
    {
        RemoveDrawObject(static_cast<ZRDrawBase* const&>(m_pDisableView));
        delete m_pDisableView;
        m_pDisableView = nullptr;
    }
}

ZRBaseDocument* ZRProcInputBase::Document() const
{
    return m_pProcManager != nullptr ? m_pProcManager->ActiveDocument() : nullptr;
}

bool ZRProcInputBase::GetMessageString(CString& text, int index)
{
    if (ZRProcBase::GetMessageString(text, index))
        return true;
    for (ZRModifierBase* modifier : Modifiers(false))
    {
        if (modifier->GetMessageString(text, index))
            return true;
    }
    return false;
}

int ZRProcInputBase::Initialize()
{
    if (GetMaskState(PROC_MASK_CROSS_CURSOR) && m_pCrossCursor == nullptr)
    {
        m_pCrossCursor = new ZRDrawCrossCursor(this);
        AddDrawObject(m_pCrossCursor);
    }
    if (m_pDisableView == nullptr)
        m_pDisableView = new ZRDrawDisableView;
    AddDrawObject(m_pDisableView);
    const UINT parallel = PROC_VIEW_PLAN | PROC_VIEW_FRONT | PROC_VIEW_AXONO;
    if ((GetProcAllowedViews() & parallel) != parallel)
    {
        m_pDisableView->SetDrawAllowedViews(PROC_VIEW_ALL & ~GetProcAllowedViews());
        m_pDisableView->FadeIn(m_pViewInfo);
    }

    ZRBaseDocument* doc = Document();
    if ((m_pView == nullptr || !IsProcViewAllowed(m_pViewInfo)) && doc != nullptr)
    {
        const std::pair<UINT, ZRBaseView*> order[] = {{PROC_VIEW_PLAN, doc->PlanView()},
                                                      {PROC_VIEW_FRONT, doc->FrontView()},
                                                      {PROC_VIEW_AXONO, doc->AxonoView()},
                                                      {PROC_VIEW_PERSP, doc->PerspView()}};
        for (const auto& [bit, view] : order)
        {
            if (view != nullptr && IsProcViewAllowed(bit))
            {
                view->SetActive();
                TakeView(view->ViewInfo());
                break;
            }
        }
    }

    ZRSnapManager* snap = SnapManager();
    if (GetMaskState(PROC_MASK_SNAP_TOOLBAR) && snap != nullptr)
    {
        m_dwSavedSnapModes = snap->InitializeSnapToolBar();
        m_bSnapToolbar = true;
    }
    if (InputBaseGridSnapOn(snap) && doc != nullptr && doc->GetDrawGrid() != nullptr)
        doc->GetDrawGrid()->FadeIn(m_pViewInfo);

    LoadProcessState();
    const int result = ZRProcBase::Initialize();
    if (m_pView != nullptr)
        m_pView->SetActive();
    return result;
}

void ZRProcInputBase::Terminate()
{
    ZRSnapManager* snap = SnapManager();
    if (GetMaskState(PROC_MASK_SNAP_TOOLBAR) && m_bSnapToolbar && snap != nullptr)
    {
        snap->RestoreSnapToolBar(m_dwSavedSnapModes);
        m_bSnapToolbar = false;
    }
    ZRBaseDocument* doc = Document();
    if (!InputBaseGridSnapOn(snap) && doc != nullptr && doc->GetDrawGrid() != nullptr)
        doc->GetDrawGrid()->FadeOut(m_pViewInfo);
    SaveProcessState();
    ZRProcBase::Terminate();
}

void ZRProcInputBase::LoadProcessState()
{
    RegistryInfo registry;
    const double step = m_dStep;
    const double angle = m_dAngle;
    const bool pcs = m_bPCS;
    registry.GetValue(kInputBaseTempKey, "Step", m_dStep, step, true);
    registry.GetValue(kInputBaseTempKey, "Angle", m_dAngle, angle, true);
    registry.GetValue(kInputBaseTempKey, "PCS", m_bPCS, pcs, true);
    const double lockStep = m_dAngleLockStep;
    const double lockDistance = m_dAngleLockDistance;
    const bool lockShow = m_bAngleLockShow;
    registry.GetValue(kInputBaseInteractionKey, "AngleLockStep", m_dAngleLockStep, lockStep, true);
    registry.GetValue(kInputBaseInteractionKey, "AngleLockDistance", m_dAngleLockDistance,
                      lockDistance, true);
    registry.GetValue(kInputBaseInteractionKey, "AngleLockShow", m_bAngleLockShow, lockShow, true);
    registry.GetValue(kInputBaseSnapKey, "MouseThreshold", m_dMouseThreshold, 2.0, true);
}

void ZRProcInputBase::SaveProcessState()
{
    RegistryInfo registry;
    registry.SetValue(kInputBaseTempKey, "Step", m_dStep);
    registry.SetValue(kInputBaseTempKey, "Angle", m_dAngle);
    registry.SetValue(kInputBaseTempKey, "PCS", m_bPCS);
}

bool ZRProcInputBase::Suspend()
{
    // The cross hair leaves the list without being deleted and comes back on top.
    if (m_pCrossCursor != nullptr)
        RemoveDrawObject(static_cast<ZRDrawBase* const&>(m_pCrossCursor));
    return ZRProcBase::Suspend();
}

bool ZRProcInputBase::Resume(ZRBaseView* view)
{
    if (m_pCrossCursor != nullptr)
        AddDrawObject(m_pCrossCursor);
    return ZRProcBase::Resume(view);
}

bool ZRProcInputBase::OnEventKeyDown(const ZREventKeyDown& e)
{
    if (e.m_nChar < VK_LEFT || e.m_nChar > VK_DOWN)
        return false;
    m_ptDownScreen = m_ptCurScreen;
    m_ptDownView = m_ptCurView;
    m_ptDownWorld = m_ptCurWorld;
    zr::KeyboardStep(e.m_nChar, m_dAngle, m_dStep, e.m_nRepCnt, m_ptKeyOffset);
    m_nInputMode = 2;
    m_bLockOriginSet = false;
    if (ZRSnapManager* snap = SnapManager())
        snap->ClearSnappedPoint();
    return false;
}

bool ZRProcInputBase::FinishNotify()
{
    SetValues(IDC_ZR_INPUT_STEP, &m_dStep, PROC_DOUBLE);
    SetValues(IDC_ZR_INPUT_ANGLE, &m_dAngle, PROC_DOUBLE);
    SetFocus(IDC_ZR_INPUT_ANGLE_ENTRY, false);
    Invalidate(0);
    return true;
}

bool ZRProcInputBase::OnEventNotify(const ZREventNotify& e)
{
    switch (e.m_nCode)
    {
    case IDC_ZR_INPUT_PCS_ON:
        m_bPCS = true;
        CheckRadioButton(IDC_ZR_INPUT_PCS_ON, IDC_ZR_INPUT_PCS_OFF, IDC_ZR_INPUT_PCS_ON);
        break;
    case IDC_ZR_INPUT_PCS_OFF:
        m_bPCS = false;
        CheckRadioButton(IDC_ZR_INPUT_PCS_ON, IDC_ZR_INPUT_PCS_OFF, IDC_ZR_INPUT_PCS_OFF);
        break;
    case 53254:
        GetValues(IDC_ZR_INPUT_STEP, &m_dStep, PROC_DOUBLE);
        GetValues(IDC_ZR_INPUT_ANGLE, &m_dAngle, PROC_DOUBLE);
        SetValues(IDC_ZR_INPUT_ANGLE_ENTRY, &m_dAngle, PROC_DOUBLE);
        break;
    case 53255:
        m_dStep *= 2.0;
        break;
    case 53256:
        m_dAngle += 1.0;
        break;
    case 53257:
        if (m_dStep != 0.0)
            m_dStep *= 0.5;
        break;
    case 53258:
        if (m_dAngle != 0.0)
            m_dAngle -= 1.0;
        break;
    case 53261:
        GetValues(IDC_ZR_INPUT_ANGLE_ENTRY, &m_dAngle, PROC_DOUBLE);
        break;
    default:
        return ZRProcBase::OnEventNotify(e);
    }
    return FinishNotify();
}

bool ZRProcInputBase::OnViewChange(ZRViewInfo* vi, ZRBaseView* view)
{
    if (!ZRProcBase::OnViewChange(vi, view))
        return false;
    if (!IsProcViewAllowed(vi))
    {
        m_nState = PROC_STATE_CANCELLED;
        CString text;
        text.LoadString(m_nWrongViewMsgID == UINT(-1) ? IDS_ZR_WRONG_VIEW : m_nWrongViewMsgID);
        AfxMessageBox(text, MB_OK);
    }
    return true;
}

bool zr::KeyboardStep(UINT key, double angleDegrees, double step, UINT repeat, ZRPoint2D& offset)
{
    const double a = angleDegrees * M_PI / 180.0;
    const double s = step * double(repeat);
    const double c = std::cos(a) * s;
    const double n = std::sin(a) * s;
    switch (key)
    {
    case VK_RIGHT:
        offset = ZRPoint2D(c, n);
        return true;
    case VK_LEFT:
        offset = ZRPoint2D(-c, -n);
        return true;
    case VK_UP:
        offset = ZRPoint2D(-n, c);
        return true;
    case VK_DOWN:
        offset = ZRPoint2D(n, -c);
        return true;
    default:
        return false;
    }
}
