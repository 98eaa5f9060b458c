// ZRProcEditSliderCtrl, a slider that works together with an edit field over a real range.
#pragma once

#include "CBCGPSliderCtrl.h"
#include "ZRProcControlWiring.h"
#include "ZRUIMSExport.h"

// The slider half of a slider and edit pair; its keys, colours, alert and deletion are wired to
// the control base as every dialog-bar control's are. Moves send ZREventNotify (notify code,
// control id) as the plain slider's do.
class ZRUIMS_API ZRProcEditSliderCtrl : public CBCGPSliderCtrl, public ZRProcControlBase
{
public:
    ZRProcEditSliderCtrl();
    explicit ZRProcEditSliderCtrl(UINT notifyCode, UINT nextCtrlId = 0xFFFFFFFFu);
    ~ZRProcEditSliderCtrl() override;

    ZR_DECLARE_PROC_CONTROL_WIRING()
    void HScroll(UINT nSBCode, UINT nPos);

    DECLARE_MESSAGE_MAP()
};
