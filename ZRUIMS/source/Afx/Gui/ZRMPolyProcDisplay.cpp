// ZRMPolyProc, window side: the polyline tool's buttons, close check box, mode combo box,
// sliders and fields on its dialog bar, the parameter field of each mode and the circle's
// leaving the combo box.
#include "CComboBox.h"
#include "CString.h"
#include "PolylineElements.h"
#include "ZRMPolyProc.h"
#include "ZRProcButton.h"
#include "ZRProcComboCtrl.h"
#include "ZRProcEdit.h"
#include "ZRProcSliderCtrl.h"

#include <cfloat>

namespace
{
// Buttons, boxes and sliders move the focus to the navigation control after Return.
ZRProcButton* PolyButton(UINT notifyCode)
{
    return new ZRProcButton(notifyCode, IDC_ZR_INPUT_ANGLE_ENTRY, 1, 0, 1, 0);
}

ZRProcEdit* PolyField(UINT notifyCode, double min, double max, UINT dataType, int supportUnit)
{
    return new ZRProcEdit(notifyCode, min, max, IDC_ZR_INPUT_ANGLE_ENTRY, 1, 0, 1, 1, dataType, 0,
                          nullptr, supportUnit);
}
} // namespace

void ZRMPolyProc::CreatePolyControls()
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
    attach(IDC_ZR_POLY_UNDO, PolyButton(IDC_ZR_POLY_UNDO));
    attach(IDC_ZR_POLY_PICK_FACE, PolyButton(IDC_ZR_POLY_PICK_FACE));
    auto* close = PolyButton(ZR_NOTIFY_POLY_CLOSE);
    m_pCloseCheck = attach(IDC_ZR_POLY_CLOSE, close) ? close : nullptr;

    auto* stiffSlider =
        new ZRProcSliderCtrl(IDC_ZR_POLY_STIFF_SLIDER, IDC_ZR_INPUT_ANGLE_ENTRY, 1, 0, 1, 0);
    if (attach(IDC_ZR_POLY_STIFF_SLIDER, stiffSlider))
        stiffSlider->SetRange(0, 20);
    auto* segmentSlider =
        new ZRProcSliderCtrl(IDC_ZR_POLY_NSEG_SLIDER, IDC_ZR_INPUT_ANGLE_ENTRY, 1, 0, 1, 0);
    if (attach(IDC_ZR_POLY_NSEG_SLIDER, segmentSlider))
        segmentSlider->SetRange(10, 300);
    attach(IDC_ZR_POLY_MODE,
           new ZRProcComboCtrl(IDC_ZR_POLY_MODE, IDC_ZR_INPUT_ANGLE_ENTRY, 1, 0, 1, 0));

    auto* parameter = PolyField(IDC_ZR_POLY_PARAMETER, -DBL_MAX, DBL_MAX, 2, 1);
    m_pParameterEdit = attach(IDC_ZR_POLY_PARAMETER, parameter) ? parameter : nullptr;
    if (m_pParameterEdit != nullptr)
        m_pParameterEdit->EnableButton(ZRProcEdit::eDistance, 0);
    attach(IDC_ZR_POLY_STIFF, PolyField(ZR_NOTIFY_POLY_STIFF, 0.0, 2.0, 2, 0));
    auto* segments = PolyField(ZR_NOTIFY_POLY_NSEG, 1.0, 1000.0, 1, 0);
    m_pNSegEdit = attach(IDC_ZR_POLY_NSEG, segments) ? segments : nullptr;
}

void ZRMPolyProc::ShowParameterField(int m)
{
    const bool shown = m == zr::POLYMODE_RADIUS_ARC || m == zr::POLYMODE_OFFSET_ARC ||
                       m == zr::POLYMODE_START_ANGLE_ARC || m == zr::POLYMODE_CIRCLE;
    ShowControl(IDC_ZR_POLY_PARAMETER, shown);
    ShowControl(IDC_ZR_POLY_PARAMETER_LABEL, shown);
    auto* edit = dynamic_cast<ZRProcEdit*>(GetDlgItem(IDC_ZR_POLY_PARAMETER));
    if (!shown || edit == nullptr)
        return;
    UINT label = IDS_ZR_POLY_RADIUS;
    double value = m_dCircleRadius;
    double minimum = 0.0;
    bool length = true;
    switch (m)
    {
    case zr::POLYMODE_RADIUS_ARC:
        value = m_dRadius;
        minimum = 0.0001;
        break;
    case zr::POLYMODE_OFFSET_ARC:
        label = IDS_ZR_POLY_OFFSET;
        value = m_dArcOffset;
        minimum = -DBL_MAX;
        break;
    case zr::POLYMODE_START_ANGLE_ARC:
        // Degrees, as typed.
        label = IDS_ZR_POLY_START_ANGLE;
        value = m_dStartAngle;
        minimum = -DBL_MAX;
        length = false;
        break;
    default:
        break;
    }
    edit->SupportUnit(length ? 1 : 0);
    edit->EnableButton(length ? ZRProcEdit::eDistance : ZRProcEdit::eNoButton, 0);
    edit->SetMinValue(minimum);
    if (CWnd* caption = GetDlgItem(IDC_ZR_POLY_PARAMETER_LABEL))
    {
        CString text;
        text.LoadString(label);
        caption->SetWindowText(text);
    }
    SetValues(IDC_ZR_POLY_PARAMETER, &value, PROC_DOUBLE);
}

void ZRMPolyProc::RemoceCircleMode()
{
    // The circle is the last entry while the box still holds it.
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_ZR_POLY_MODE));
    if (combo != nullptr && combo->GetCount() > zr::POLYMODE_CIRCLE)
        combo->DeleteString(UINT(zr::POLYMODE_CIRCLE));
}
