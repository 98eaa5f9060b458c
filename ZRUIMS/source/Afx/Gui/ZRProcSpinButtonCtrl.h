// ZRProcSpinButtonCtrl, a dialog-bar spin button that tells the tool of every step.
#pragma once

#include "CBCGPSpinButtonCtrl.h"
#include "ZRProcControlWiring.h"
#include "ZRUIMSExport.h"

// Every step (the reflected UDN_DELTAPOS) sends ZREventNotify (its own control id, the
// step's delta) and lets the position change go ahead.
class ZRUIMS_API ZRProcSpinButtonCtrl : public CBCGPSpinButtonCtrl, public ZRProcControlBase
{
public:
    ZRProcSpinButtonCtrl();
    ~ZRProcSpinButtonCtrl() override;

    ZR_DECLARE_PROC_CONTROL_WIRING()
    BOOL OnDeltaPos(NMHDR* pHeader, LRESULT* pResult);

    DECLARE_MESSAGE_MAP()
};
