// ZRCheckBox: the pack's button that keeps its check-box account in step with the window style.
#pragma once

#include "CBCGPButton.h"
#include "ZRUIMSExport.h"

// When the button's style changes, a three-state check box (BS_3STATE, BS_AUTO3STATE) makes
// the pack draw a check box with the window's check state, indeterminate included; any other
// kind drops the check-box account and the indeterminate look. The button is redrawn at once.
class ZRUIMS_API ZRCheckBox : public CBCGPButton
{
    DECLARE_DYNCREATE(ZRCheckBox)

public:
    ZRCheckBox();
    ~ZRCheckBox() override;

    void OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct);

    DECLARE_MESSAGE_MAP()
};
