// ZRProcSliderCtrl, a dialog-bar slider that tells the tool of every move.
#pragma once

#include "CBCGPSliderCtrl.h"
#include "ZRProcControlWiring.h"
#include "ZRUIMSExport.h"

// Every move of the slider (the reflected WM_HSCROLL) sends ZREventNotify (notify code,
// control id).
class ZRUIMS_API ZRProcSliderCtrl : public CBCGPSliderCtrl, public ZRProcControlBase
{
public:
    ZRProcSliderCtrl();
    // The sixth value is not used.
    ZRProcSliderCtrl(UINT notifyCode, UINT nextCtrlId, int wantChar, int wantKey, int wantReturn,
                     int unused);
    ~ZRProcSliderCtrl() override;

    ZR_DECLARE_PROC_CONTROL_WIRING()
    void HScroll(UINT nSBCode, UINT nPos);

    DECLARE_MESSAGE_MAP()
};
