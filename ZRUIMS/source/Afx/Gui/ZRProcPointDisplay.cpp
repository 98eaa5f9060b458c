// ZRProcPoint, window side: the navigation control, buttons and fields of the point tool's
// dialog bar, the coordinate choice and read-only step and angle fields.
#include "CString.h"
#include "ZRProcButton.h"
#include "ZRProcEdit.h"
#include "ZRProcNaviControl.h"
#include "ZRProcPoint.h"

#include <cfloat>

#include <wx/textctrl.h>

namespace
{
// A field of the dialog bar: real values; Return and Tab send the notification and move on.
ZRProcEdit* PointToolField(UINT notifyCode, double min, double max, int supportUnit,
                           UINT silentFocus = 0)
{
    const UINT silent[] = {silentFocus};
    return new ZRProcEdit(notifyCode, min, max, IDC_ZR_INPUT_ANGLE_ENTRY, 1, 0, 1, 1, 2,
                          silentFocus != 0 ? 1 : 0, silentFocus != 0 ? silent : nullptr,
                          supportUnit);
}

void PointToolReadOnly(CWnd* field, bool readOnly)
{
    if (auto* text = dynamic_cast<wxTextCtrl*>(field != nullptr ? field->m_pWxWindow : nullptr))
        text->SetEditable(!readOnly);
}
} // namespace

void ZRProcPoint::SubClassDefButtons()
{
    const auto attach = [this](UINT id, CWnd* control)
    {
        if (!SubClass(id, control))
            delete control;
    };
    attach(IDC_ZR_INPUT_ANGLE_ENTRY, new ZRProcNaviControl(IDC_ZR_INPUT_STEP, true, true, true));
    attach(IDOK, new ZROKButton);
    attach(IDCANCEL, new ZRCancelButton);
    attach(IDC_ZR_POINT_HELP, new ZRHelpButton);
}

void ZRProcPoint::CreatePointControls()
{
    const auto attach = [this](UINT id, CWnd* control)
    {
        if (!SubClass(id, control))
        {
            delete control;
            return false;
        }
        return true;
    };
    auto* step = PointToolField(ZR_NOTIFY_STEP_ANGLE, 0.0, DBL_MAX, 1);
    if (attach(IDC_ZR_INPUT_STEP, step))
        step->EnableButton(ZRProcEdit::eDistance, 0);
    auto* angle = PointToolField(ZR_NOTIFY_STEP_ANGLE, -360.0, 360.0, 0);
    if (attach(IDC_ZR_INPUT_ANGLE, angle))
        angle->EnableButton(ZRProcEdit::eAngle, 0);
    // Moving between dx and dy sends nothing: the point is taken when the pair is complete.
    attach(IDC_ZR_POINT_DX,
           PointToolField(ZR_NOTIFY_POINT_TYPED, -DBL_MAX, DBL_MAX, 1, IDC_ZR_POINT_DY));
    attach(IDC_ZR_POINT_DY,
           PointToolField(ZR_NOTIFY_POINT_TYPED, -DBL_MAX, DBL_MAX, 1, IDC_ZR_POINT_DX));
    if (GetDlgItem(IDC_ZR_POINT_OFFSET) != nullptr)
    {
        auto* offset = PointToolField(ZR_NOTIFY_POINT_OFFSET, -DBL_MAX, DBL_MAX, 1);
        if (attach(IDC_ZR_POINT_OFFSET, offset))
            offset->EnableButton(ZRProcEdit::eDistance, 0);
    }
    SetValues(IDC_ZR_INPUT_STEP, &m_dStep, PROC_DOUBLE);
    SetValues(IDC_ZR_INPUT_ANGLE, &m_dAngle, PROC_DOUBLE);
    SetValues(IDC_ZR_INPUT_ANGLE_ENTRY, &m_dAngle, PROC_DOUBLE);

    const bool choice = GetMaskState(PROC_MASK_COORDINATE_CHOICE);
    for (int id : {IDC_ZR_INPUT_PCS_ON, IDC_ZR_INPUT_PCS_OFF, IDC_ZR_POINT_PCS_FRAME})
        ShowControl(id, choice);
    if (choice)
    {
        attach(IDC_ZR_INPUT_PCS_ON,
               new ZRProcButton(IDC_ZR_INPUT_PCS_ON, IDC_ZR_INPUT_ANGLE_ENTRY, 1, 0, 1, 1));
        attach(IDC_ZR_INPUT_PCS_OFF,
               new ZRProcButton(IDC_ZR_INPUT_PCS_OFF, IDC_ZR_INPUT_ANGLE_ENTRY, 1, 0, 1, 1));
        CheckRadioButton(IDC_ZR_INPUT_PCS_ON, IDC_ZR_INPUT_PCS_OFF,
                         m_bPCS ? IDC_ZR_INPUT_PCS_ON : IDC_ZR_INPUT_PCS_OFF);
    }
    ShowOffsetControl(m_bOffsetShown);
    SetOffset(m_dOffset);
}

void ZRProcPoint::EnableStep(bool enable)
{
    PointToolReadOnly(GetDlgItem(IDC_ZR_INPUT_STEP), !enable);
}

void ZRProcPoint::EnableAngle(bool enable)
{
    PointToolReadOnly(GetDlgItem(IDC_ZR_INPUT_ANGLE), !enable);
}
