// ZRProcComboCtrl, a dialog-bar combo box that tells the tool of every choice.
#pragma once

#include "CBCGPComboBox.h"
#include "ZRProcControlWiring.h"
#include "ZRUIMSExport.h"

// A choice (the reflected CBN_SELENDOK) sends ZREventNotify (notify code, control id).
class ZRUIMS_API ZRProcComboCtrl : public CBCGPComboBox, public ZRProcControlBase
{
public:
    ZRProcComboCtrl();
    // The sixth value is not used.
    ZRProcComboCtrl(UINT notifyCode, UINT nextCtrlId, int wantChar, int wantKey, int wantReturn,
                    int unused);
    ~ZRProcComboCtrl() override;

    ZR_DECLARE_PROC_CONTROL_WIRING()
    void OnSelEndOk();

    DECLARE_MESSAGE_MAP()
};
