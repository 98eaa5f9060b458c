// Dialog-bar spin buttons.
#include "ZRProcSpinButtonCtrl.h"

#include "ZREvent.h"

BEGIN_MESSAGE_MAP(ZRProcSpinButtonCtrl, CBCGPSpinButtonCtrl)
ZR_PROC_CONTROL_MESSAGES()
ON_NOTIFY_REFLECT_EX(UDN_DELTAPOS, &ZRProcSpinButtonCtrl::OnDeltaPos)
END_MESSAGE_MAP()

ZR_IMPLEMENT_PROC_CONTROL_WIRING(ZRProcSpinButtonCtrl, CBCGPSpinButtonCtrl)

ZRProcSpinButtonCtrl::ZRProcSpinButtonCtrl() : ZRProcControlBase(this, kNone, kNone, 0, 0, 1, 1, 1)
{
}

ZRProcSpinButtonCtrl::~ZRProcSpinButtonCtrl() = default;

BOOL ZRProcSpinButtonCtrl::OnDeltaPos(NMHDR* pHeader, LRESULT* pResult)
{
    const auto* change = reinterpret_cast<const NMUPDOWN*>(pHeader);
    Post(new ZREventNotify(UINT(GetDlgCtrlID()), change->iDelta));
    if (pResult != nullptr)
        *pResult = 0;
    return TRUE;
}
