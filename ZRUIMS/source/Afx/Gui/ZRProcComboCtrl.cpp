// Dialog-bar combo boxes.
#include "ZRProcComboCtrl.h"

#include "ZREvent.h"

BEGIN_MESSAGE_MAP(ZRProcComboCtrl, CBCGPComboBox)
ZR_PROC_CONTROL_MESSAGES()
ON_CONTROL_REFLECT(CBN_SELENDOK, &ZRProcComboCtrl::OnSelEndOk)
END_MESSAGE_MAP()

ZR_IMPLEMENT_PROC_CONTROL_WIRING(ZRProcComboCtrl, CBCGPComboBox)

ZRProcComboCtrl::ZRProcComboCtrl() : ZRProcComboCtrl(kNone, kNone, 1, 0, 1, 0) {}

ZRProcComboCtrl::ZRProcComboCtrl(UINT notifyCode, UINT nextCtrlId, int wantChar, int wantKey,
                                 int wantReturn, int)
    : ZRProcControlBase(this, notifyCode, nextCtrlId, wantChar, wantKey, 0, wantReturn, 1)
{
}

ZRProcComboCtrl::~ZRProcComboCtrl() = default;

void ZRProcComboCtrl::OnSelEndOk()
{
    Post(new ZREventNotify(m_nNotifyCode, GetDlgCtrlID()));
}
