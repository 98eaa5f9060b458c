// ZRProcScale, window side: the controls of the scale tool's dialog bar.
#include "CString.h"
#include "Gui/ZRProcButton.h"
#include "Gui/ZRProcEdit.h"
#include "Gui/ZRProcNaviControl.h"
#include "ZRProcScale.h"

#include <cfloat>

namespace
{
ZRProcEdit* ScaleField(UINT notifyCode, double min, double max, int supportUnit)
{
    return new ZRProcEdit(notifyCode, min, max, IDC_ZR_INPUT_ANGLE_ENTRY, 1, 0, 1, 1, 2, 0, nullptr,
                          supportUnit);
}
} // namespace

int ZRProcScale::Initialize()
{
    const int result = ZRProcInputBase::Initialize();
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
    attach(9, new ZRProcButton(9, IDC_ZR_INPUT_ANGLE_ENTRY, 1, 0, 1, 1));
    // The pack's edit stand-in draws no edit button, so the size edits are plain fields.
    for (UINT id = IDC_ZR_SCALE_SIZE_X; id <= IDC_ZR_SCALE_SIZE_Z; ++id)
        attach(id, ScaleField(id, 0.0, 0.0, 1));
    attach(IDC_ZR_SCALE_PROPORTIONAL,
           new ZRProcButton(IDC_ZR_SCALE_PROPORTIONAL, IDC_ZR_INPUT_ANGLE_ENTRY, 1, 0, 1, 1));
    attach(IDC_ZR_INPUT_STEP, ScaleField(IDC_ZR_INPUT_STEP, 0.0, DBL_MAX, 1));
    auto* factor = ScaleField(IDC_ZR_SCALE_FACTOR, 0.0, 0.0, 0);
    if (m_bUseFactor)
        factor->SetCustomPrecision(1, 2);
    attach(IDC_ZR_SCALE_FACTOR, factor);
    attach(IDC_ZR_SCALE_SET_PIVOT,
           new ZRProcButton(IDC_ZR_SCALE_SET_PIVOT, IDC_ZR_INPUT_ANGLE_ENTRY, 1, 0, 1, 1));

    for (int i = 0; i < 3; ++i)
    {
        SetValues(int(IDC_ZR_SCALE_SIZE_X + i), &m_dSizeEdit[i], PROC_DOUBLE);
        if (!IsSizeEditable(i))
            EnableControl(int(IDC_ZR_SCALE_SIZE_X + i), false);
    }
    CheckDlgButton(IDC_ZR_SCALE_PROPORTIONAL, m_bProportional ? 1 : 0);
    SetValues(IDC_ZR_INPUT_STEP, &m_dStep, PROC_DOUBLE);
    m_dFactorEdit = FactorDefault();
    SetValues(IDC_ZR_SCALE_FACTOR, &m_dFactorEdit, PROC_DOUBLE);
    if (m_bUseFactor)
    {
        CString label;
        label.LoadString(IDS_ZR_SCALE_FACTOR);
        if (CWnd* text = GetDlgItem(IDC_ZR_SCALE_FACTOR_LABEL))
            text->SetWindowText(label);
        if (CWnd* unit = GetDlgItem(IDC_ZR_SCALE_FACTOR_UNIT))
            unit->SetWindowText("X");
    }
    SetFocus(IDC_ZR_INPUT_ANGLE_ENTRY, false);
    return result;
}
