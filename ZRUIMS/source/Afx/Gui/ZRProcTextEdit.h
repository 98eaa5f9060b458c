// ZRProcTextEdit, a dialog-bar text field that tells the tool when the user changed its text.
#pragma once

#include "CBCGPEdit.h"
#include "ZRProcControlWiring.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

// Keeps the text it had when it got the focus; losing the focus with a different text (case
// counts) sends ZREventNotify (notify code, control id) when events on kill focus are wanted.
class ZRUIMS_API ZRProcTextEdit : public CBCGPEdit, public ZRProcControlBase
{
public:
    ZRProcTextEdit();
    // The sixth value is not used.
    ZRProcTextEdit(UINT notifyCode, UINT nextCtrlId, int wantChar, int wantKey, int wantReturn,
                   int unused);
    ~ZRProcTextEdit() override;

    const ZRString& GetTextAtFocus() const { return m_strTextAtFocus; }

    ZR_DECLARE_PROC_CONTROL_WIRING()
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);

    ZRString m_strTextAtFocus;

    DECLARE_MESSAGE_MAP()
};
