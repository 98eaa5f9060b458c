// The construction-plane tool's bar: OK, Cancel, Help, the zero button, the step and distance
// fields and the distance's spin button.
#include "ZRProcConstPlane.h"

#include "Gui/ZRProcButton.h"
#include "Gui/ZRProcEdit.h"
#include "Gui/ZRProcSpinButtonCtrl.h"

#include <cfloat>

void ZRProcConstPlane::CreateBarControls()
{
    if (!m_arrControls.empty())
        return;
    const auto attach = [this](UINT id, CWnd* control)
    {
        if (!SubClass(id, control))
            delete control;
    };
    attach(IDOK, new ZROKButton);
    attach(IDCANCEL, new ZRCancelButton);
    attach(IDC_ZR_POINT_HELP, new ZRHelpButton);
    attach(IDC_ZR_CONST_PLANE_RESET,
           new ZRProcButton(IDC_ZR_CONST_PLANE_RESET, IDOK, 1, 0, 1, 1));
    ShowControl(IDC_ZR_CONST_PLANE_RESET, true);
    attach(IDC_ZR_INPUT_STEP, new ZRProcEdit(ZR_NOTIFY_STEP_ANGLE, 0.0, DBL_MAX,
                                             IDC_ZR_CONST_PLANE_DISTANCE, 1, 0, 1, 1, 2, 0,
                                             nullptr, 1));
    attach(IDC_ZR_CONST_PLANE_DISTANCE,
           new ZRProcEdit(IDC_ZR_CONST_PLANE_DISTANCE, 0.0, 0.0, IDOK, 1, 0, 1, 1, 2, 0, nullptr,
                          1));
    auto* spin = new ZRProcSpinButtonCtrl;
    if (SubClass(IDC_ZR_CONST_PLANE_SPIN, spin))
        spin->SetPos(0);
    else
        delete spin;
    SetValues(IDC_ZR_INPUT_STEP, &m_dStep, PROC_DOUBLE);
    SetValues(IDC_ZR_CONST_PLANE_DISTANCE, &m_dDistance, PROC_DOUBLE);
    SetFocus(IDC_ZR_CONST_PLANE_DISTANCE, false);
}
