// ZRPolyProcBase, window side: the buttons, close button, mode combo box, sliders and fields of
// the outline tools' dialog bar, and the value field of each mode.
#include "CString.h"
#include "ZRPolyProcBase.h"
#include "ZRProcButton.h"
#include "ZRProcComboCtrl.h"
#include "ZRProcEdit.h"
#include "ZRProcNaviControl.h"
#include "ZRProcSliderCtrl.h"

#include <cfloat>

#include <wx/button.h>

namespace
{
// Buttons, boxes and sliders move the focus to the navigation control after Return.
ZRProcButton* OutlineButton(UINT notifyCode, UINT next = IDC_ZR_INPUT_ANGLE_ENTRY)
{
    return new ZRProcButton(notifyCode, next, 1, 0, 1, 0);
}

ZRProcEdit* OutlineField(UINT notifyCode, double min, double max, UINT dataType, int supportUnit)
{
    return new ZRProcEdit(notifyCode, min, max, IDC_ZR_INPUT_ANGLE_ENTRY, 1, 0, 1, 1, dataType, 0,
                          nullptr, supportUnit);
}

void OutlineTooltip(CWnd* control, UINT id)
{
    if (control == nullptr || control->m_pWxWindow == nullptr)
        return;
    CString text;
    if (text.LoadString(id))
        control->m_pWxWindow->SetToolTip(wxString::FromUTF8(text.GetString()));
}
} // namespace

void ZRPolyProcBase::CreateOutlineControls()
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
    m_pNaviControl = dynamic_cast<ZRProcNaviControl*>(GetDlgItem(IDC_ZR_INPUT_ANGLE_ENTRY));
    attach(IDC_ZR_OUTLINE_UNDO, OutlineButton(IDC_ZR_OUTLINE_UNDO));
    if (attach(IDC_ZR_OUTLINE_PICK_FACE, OutlineButton(IDC_ZR_OUTLINE_PICK_FACE)))
        OutlineTooltip(GetDlgItem(IDC_ZR_OUTLINE_PICK_FACE), IDS_ZR_OUTLINE_PICK_FACE_TIP);
    if (attach(IDC_ZR_OUTLINE_PICK_PLANE, OutlineButton(IDC_ZR_OUTLINE_PICK_PLANE)))
        OutlineTooltip(GetDlgItem(IDC_ZR_OUTLINE_PICK_PLANE), IDS_ZR_OUTLINE_PICK_PLANE_TIP);
    auto* close = OutlineButton(ZR_NOTIFY_OUTLINE_CLOSE, IDC_ZR_OUTLINE_STIFF);
    m_pCloseButton = attach(IDC_ZR_OUTLINE_CLOSE, close) ? close : nullptr;
    attach(IDC_ZR_OUTLINE_MODE,
           new ZRProcComboCtrl(IDC_ZR_OUTLINE_MODE, IDC_ZR_INPUT_ANGLE_ENTRY, 1, 0, 1, 0));

    auto* stiffSlider =
        new ZRProcSliderCtrl(IDC_ZR_OUTLINE_STIFF_SLIDER, IDC_ZR_INPUT_ANGLE_ENTRY, 1, 0, 1, 0);
    if (attach(IDC_ZR_OUTLINE_STIFF_SLIDER, stiffSlider))
        stiffSlider->SetRange(0, 20);
    auto* segmentSlider =
        new ZRProcSliderCtrl(IDC_ZR_OUTLINE_NSEG_SLIDER, IDC_ZR_INPUT_ANGLE_ENTRY, 1, 0, 1, 0);
    if (attach(IDC_ZR_OUTLINE_NSEG_SLIDER, segmentSlider))
        segmentSlider->SetRange(10, 300);

    attach(IDC_ZR_OUTLINE_VALUE, OutlineField(IDC_ZR_OUTLINE_VALUE, -DBL_MAX, DBL_MAX, 2, 0));
    attach(IDC_ZR_OUTLINE_STIFF, OutlineField(ZR_NOTIFY_OUTLINE_STIFF, 0.0, 2.0, 2, 0));
    attach(IDC_ZR_OUTLINE_NSEG, OutlineField(ZR_NOTIFY_OUTLINE_NSEG, 1.0, 1000.0, 1, 0));
}

void ZRPolyProcBase::ShowValueField(bool length, double minimum, UINT label, double value)
{
    auto* edit = dynamic_cast<ZRProcEdit*>(GetDlgItem(IDC_ZR_OUTLINE_VALUE));
    if (edit == nullptr)
        return;
    edit->SupportUnit(length ? 1 : 0);
    edit->EnableButton(length ? ZRProcEdit::eDistance : ZRProcEdit::eNoButton, 0);
    edit->SetMinValue(minimum);
    if (CWnd* caption = GetDlgItem(IDC_ZR_OUTLINE_VALUE_LABEL))
    {
        CString text;
        text.LoadString(label);
        caption->SetWindowText(text);
    }
    SetValues(IDC_ZR_OUTLINE_VALUE, &value, PROC_DOUBLE);
}
