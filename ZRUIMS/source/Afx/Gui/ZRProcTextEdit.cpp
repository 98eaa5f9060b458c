// Dialog-bar text fields.
#include "ZRProcTextEdit.h"

#include "CString.h"
#include "ZREvent.h"

BEGIN_MESSAGE_MAP(ZRProcTextEdit, CBCGPEdit)
ZR_PROC_CONTROL_MESSAGES()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

ZR_IMPLEMENT_PROC_CONTROL_WIRING(ZRProcTextEdit, CBCGPEdit)

ZRProcTextEdit::ZRProcTextEdit() : ZRProcTextEdit(kNone, kNone, 1, 0, 1, 0) {}

ZRProcTextEdit::ZRProcTextEdit(UINT notifyCode, UINT nextCtrlId, int wantChar, int wantKey,
                               int wantReturn, int)
    : ZRProcControlBase(this, notifyCode, nextCtrlId, wantChar, wantKey, 0, wantReturn, 1)
{
}

ZRProcTextEdit::~ZRProcTextEdit() = default;

void ZRProcTextEdit::OnSetFocus(CWnd* pOldWnd)
{
    CBCGPEdit::OnSetFocus(pOldWnd);
    CString text;
    GetWindowText(text);
    m_strTextAtFocus = text;
}

void ZRProcTextEdit::OnKillFocus(CWnd* pNewWnd)
{
    CString text;
    GetWindowText(text);
    if (m_bEventOnKillFocus && m_nNotifyCode != kNone && text.Compare(m_strTextAtFocus) != 0)
        Post(new ZREventNotify(m_nNotifyCode, GetDlgCtrlID()));
    CBCGPEdit::OnKillFocus(pNewWnd);
}
