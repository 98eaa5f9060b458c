// Dialog-bar sliders.
#include "ZRProcSliderCtrl.h"

#include "ZREvent.h"

BEGIN_MESSAGE_MAP(ZRProcSliderCtrl, CBCGPSliderCtrl)
ZR_PROC_CONTROL_MESSAGES()
ON_WM_HSCROLL_REFLECT()
END_MESSAGE_MAP()

ZR_IMPLEMENT_PROC_CONTROL_WIRING(ZRProcSliderCtrl, CBCGPSliderCtrl)

ZRProcSliderCtrl::ZRProcSliderCtrl() : ZRProcSliderCtrl(kNone, kNone, 1, 0, 1, 0) {}

ZRProcSliderCtrl::ZRProcSliderCtrl(UINT notifyCode, UINT nextCtrlId, int wantChar, int wantKey,
                                   int wantReturn, int)
    : ZRProcControlBase(this, notifyCode, nextCtrlId, wantChar, wantKey, 0, wantReturn, 1)
{
}

ZRProcSliderCtrl::~ZRProcSliderCtrl() = default;

void ZRProcSliderCtrl::HScroll(UINT, UINT)
{
    Post(new ZREventNotify(m_nNotifyCode, GetDlgCtrlID()));
}
