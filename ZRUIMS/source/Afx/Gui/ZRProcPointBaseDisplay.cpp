// ZRProcPointBase, window side: the controls of the point tool's dialog bar, the navigation
// control's target field and read-only step and angle fields.
#include "CString.h"
#include "ZRProcButton.h"
#include "ZRProcEdit.h"
#include "ZRProcNaviControl.h"
#include "ZRProcManager.h"
#include "ZRProcPointBase.h"

#include <cfloat>

#include <wx/textctrl.h>

namespace
{
ZRProcEdit* PointBaseField(UINT notifyCode, double min, double max, UINT next)
{
    return new ZRProcEdit(notifyCode, min, max, next, 1, 0, 1, 1, 2, 0, nullptr, 1);
}

void PointBaseReadOnly(CWnd* field, bool readOnly)
{
    if (auto* text = dynamic_cast<wxTextCtrl*>(field != nullptr ? field->m_pWxWindow : nullptr))
        text->SetEditable(!readOnly);
}
} // namespace

void ZRProcPointBase::CreatePointControls()
{
    if (!m_arrControls.empty())
        return;
    const auto attach = [this](UINT id, CWnd* control)
    {
        if (!SubClass(id, control))
            delete control;
    };
    // The outline tools' template carries the same point fields.
    const bool pointFields =
        m_nDisplayID == IDD_ZR_POINT_TOOL || m_nDisplayID == IDD_ZR_OUTLINE_TOOL;
    if (pointFields)
    {
        attach(IDC_ZR_INPUT_ANGLE_ENTRY,
               new ZRProcNaviControl(IDC_ZR_INPUT_STEP, true, true, true));
        attach(IDC_ZR_INPUT_STEP,
               PointBaseField(ZR_NOTIFY_STEP_ANGLE, 0.0, DBL_MAX, IDC_ZR_INPUT_ANGLE_ENTRY));
        auto* angle = PointBaseField(ZR_NOTIFY_STEP_ANGLE, -360.0, 360.0, IDC_ZR_INPUT_ANGLE_ENTRY);
        angle->SupportUnit(0);
        attach(IDC_ZR_INPUT_ANGLE, angle);
        attach(IDC_ZR_POINT_DX, PointBaseField(ZR_NOTIFY_POINT_TYPED, 0.0, 0.0, IDC_ZR_POINT_DY));
        attach(IDC_ZR_POINT_DY,
               PointBaseField(ZR_NOTIFY_POINT_TYPED, 0.0, 0.0, IDC_ZR_INPUT_ANGLE_ENTRY));
        if (GetDlgItem(IDC_ZR_POINT_OFFSET) != nullptr)
            attach(IDC_ZR_POINT_OFFSET,
                   PointBaseField(ZR_NOTIFY_POINT_OFFSET, 0.0, 0.0, IDC_ZR_INPUT_ANGLE_ENTRY));
        attach(IDC_ZR_INPUT_PCS_ON,
               new ZRProcButton(IDC_ZR_INPUT_PCS_ON, IDC_ZR_INPUT_ANGLE_ENTRY, 1, 0, 1, 1));
        attach(IDC_ZR_INPUT_PCS_OFF,
               new ZRProcButton(IDC_ZR_INPUT_PCS_OFF, IDC_ZR_INPUT_ANGLE_ENTRY, 1, 0, 1, 1));
    }
    else if (m_nDisplayID != IDD_ZR_DISTANCE_ANGLE)
        return;
    attach(IDOK, new ZROKButton);
    attach(IDCANCEL, new ZRCancelButton);
    attach(IDC_ZR_POINT_HELP, new ZRHelpButton);
    if (!pointFields)
        return;

    SetValues(IDC_ZR_INPUT_STEP, &m_dStep, PROC_DOUBLE);
    SetValues(IDC_ZR_INPUT_ANGLE, &m_dAngle, PROC_DOUBLE);
    SetValues(IDC_ZR_INPUT_ANGLE_ENTRY, &m_dAngle, PROC_DOUBLE);
    SetValues(IDC_ZR_POINT_DX, &m_ptTypedOffset.x, PROC_DOUBLE);
    SetValues(IDC_ZR_POINT_DY, &m_ptTypedOffset.y, PROC_DOUBLE);
    if (GetDlgItem(IDC_ZR_POINT_OFFSET) != nullptr)
    {
        SetValues(IDC_ZR_POINT_OFFSET, &m_dOffset, PROC_DOUBLE);
        ShowControl(IDC_ZR_POINT_OFFSET, m_bOffsetEnabled);
        ShowControl(IDC_ZR_POINT_OFFSET_LABEL, m_bOffsetEnabled);
    }
    const bool choice = GetMaskState(PROC_MASK_COORDINATE_CHOICE);
    for (int id : {IDC_ZR_INPUT_PCS_ON, IDC_ZR_INPUT_PCS_OFF, IDC_ZR_POINT_PCS_FRAME})
        ShowControl(id, choice);
    if (choice)
        CheckRadioButton(IDC_ZR_INPUT_PCS_ON, IDC_ZR_INPUT_PCS_OFF,
                         m_bPCS ? IDC_ZR_INPUT_PCS_ON : IDC_ZR_INPUT_PCS_OFF);
    FocusNavigation();
    if (m_pProcManager != nullptr)
        m_pProcManager->CreateEvent(new ZREventNotify(ZR_NOTIFY_STEP_ANGLE, 0));
}

void ZRProcPointBase::SetNumericInputToOffset(bool toOffset)
{
    if (auto* navi = dynamic_cast<ZRProcNaviControl*>(GetDlgItem(IDC_ZR_INPUT_ANGLE_ENTRY)))
        navi->SetNumericInputFocusCtrl(toOffset ? IDC_ZR_POINT_OFFSET : IDC_ZR_INPUT_STEP);
}

void ZRProcPointBase::EnableStep(bool enable)
{
    PointBaseReadOnly(GetDlgItem(IDC_ZR_INPUT_STEP), !enable);
}

void ZRProcPointBase::EnableAngle(bool enable)
{
    PointBaseReadOnly(GetDlgItem(IDC_ZR_INPUT_ANGLE), !enable);
}
