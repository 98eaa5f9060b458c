// ZRProcComboCtrlEx, a dialog-bar combo box with item images.
#pragma once

#include "CComboBoxEx.h"
#include "ZRProcControlWiring.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

// A choice (the reflected CBN_SELENDOK) sends ZREventNotify (notify code, control id); items
// are added with an image each.
class ZRUIMS_API ZRProcComboCtrlEx : public CComboBoxEx, public ZRProcControlBase
{
public:
    ZRProcComboCtrlEx();
    // The sixth value is not used.
    ZRProcComboCtrlEx(UINT notifyCode, UINT nextCtrlId, int wantChar, int wantKey,
                      int wantReturn, int unused);
    ~ZRProcComboCtrlEx() override;

    // Appends the item with the image as image and selected image (image -1: the text only);
    // the index the combo gives.
    int AddString(const ZRString& text, int image);
    // Adds the items of the string resource: entries separated by ";", each a text with an
    // optional ":" and image number. True when at least one item was added.
    bool AddStrings(UINT resourceId);

    ZR_DECLARE_PROC_CONTROL_WIRING()
    void OnSelEndOk();

    DECLARE_MESSAGE_MAP()
};
