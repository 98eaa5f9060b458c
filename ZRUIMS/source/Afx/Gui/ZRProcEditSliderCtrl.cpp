// The slider half of slider and edit pairs.
#include "ZRProcEditSliderCtrl.h"

#include "ZREvent.h"

BEGIN_MESSAGE_MAP(ZRProcEditSliderCtrl, CBCGPSliderCtrl)
ZR_PROC_CONTROL_MESSAGES()
ON_WM_HSCROLL_REFLECT()
END_MESSAGE_MAP()

ZR_IMPLEMENT_PROC_CONTROL_WIRING(ZRProcEditSliderCtrl, CBCGPSliderCtrl)

ZRProcEditSliderCtrl::ZRProcEditSliderCtrl() : ZRProcEditSliderCtrl(kNone, kNone) {}

ZRProcEditSliderCtrl::ZRProcEditSliderCtrl(UINT notifyCode, UINT nextCtrlId)
    : ZRProcControlBase(this, notifyCode, nextCtrlId, 1, 0, 0, 1, 1)
{
}

ZRProcEditSliderCtrl::~ZRProcEditSliderCtrl() = default;

void ZRProcEditSliderCtrl::HScroll(UINT, UINT)
{
    if (m_nNotifyCode != kNone)
        Post(new ZREventNotify(m_nNotifyCode, GetDlgCtrlID()));
}
