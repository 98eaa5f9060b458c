// ZRProcRotate, window side: the controls of the rotate tool's dialog bar.
#include "Gui/ZRProcButton.h"
#include "Gui/ZRProcEdit.h"
#include "Gui/ZRProcNaviControl.h"
#include "ZRProcRotate.h"

#include <cfloat>

namespace
{
// A degrees field without unit conversion that posts notifyCode on a change.
ZRProcEdit* RotateField(UINT notifyCode, double min, double max)
{
    return new ZRProcEdit(notifyCode, min, max, IDC_ZR_INPUT_ANGLE_ENTRY, 1, 0, 1, 1, 2, 0, nullptr,
                          0);
}
} // namespace

int ZRProcRotate::Initialize()
{
    // The point base builds controls only for its own templates; this bar is built here.
    const int result = ZRProcPointBase::Initialize();
    if (m_pDisplay == nullptr || m_pDisplay->GetSafeHwnd() == nullptr || !m_arrControls.empty())
        return result;
    const auto attach = [this](UINT id, CWnd* control)
    {
        if (!SubClass(id, control))
            delete control;
    };
    attach(IDC_ZR_INPUT_ANGLE_ENTRY, new ZRProcNaviControl(IDC_ZR_INPUT_STEP, true, true, true));
    attach(IDOK, new ZROKButton);
    attach(IDCANCEL, new ZRCancelButton);
    attach(IDC_ZR_POINT_HELP,
           new ZRProcButton(IDC_ZR_POINT_HELP, IDC_ZR_INPUT_ANGLE_ENTRY, 1, 0, 1, 1));
    attach(IDC_ZR_INPUT_STEP, RotateField(ZR_NOTIFY_STEP_ANGLE, 0.0, DBL_MAX));
    attach(IDC_ZR_ROTATE_ABSOLUTE, RotateField(IDC_ZR_ROTATE_ABSOLUTE, -360.0, 360.0));
    attach(IDC_ZR_ROTATE_RELATIVE, RotateField(IDC_ZR_ROTATE_RELATIVE, -360.0, 360.0));
    attach(IDC_ZR_ROTATE_SET_PIVOT,
           new ZRProcButton(IDC_ZR_ROTATE_SET_PIVOT, IDC_ZR_INPUT_ANGLE_ENTRY, 1, 0, 1, 1));

    SetValues(IDC_ZR_INPUT_STEP, &m_dStep, PROC_DOUBLE);
    if (m_bSingle)
        SetValues(IDC_ZR_ROTATE_ABSOLUTE, &m_dAbsEdit, PROC_DOUBLE);
    else
        EnableControl(IDC_ZR_ROTATE_ABSOLUTE, false);
    SetValues(IDC_ZR_ROTATE_RELATIVE, &m_dRelEdit, PROC_DOUBLE);
    ShowControl(IDC_ZR_INPUT_PCS_ON, false);
    ShowControl(IDC_ZR_INPUT_PCS_OFF, false);
    FocusNavigation();
    return result;
}
