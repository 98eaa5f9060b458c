// The message handlers every dialog-bar control wires to its control base (folder-internal):
// characters and keys go through the routing of the base and reach the framework control's
// own handling only when the base leaves them to it; system keys go straight to the tool; the
// reflected colour request, the dialog code, the alert message and the self-deletion after the
// window is gone.
//
// Every key and character message passes the control's PreTranslateMessage first, as the
// messages of a pump do before they are dispatched: when it takes the message (it dispatched
// the message to the control itself), the handler stops there; the dispatched message reaches
// the handler again and takes the normal way.
#pragma once

#include "CDC.h"
#include "ControlTypes.h"
#include "ZRProcControlBase.h"

namespace zr
{
// The control whose message is being pre-translated: its own dispatch of that message must not
// be pre-translated again.
inline const CWnd*& ProcControlPreTranslating()
{
    static const CWnd* control = nullptr;
    return control;
}

// Offers a key or character message to the control's pre-translation; true when it took it
// (and dispatched it to the control itself).
template <class Control>
bool ProcControlPreTranslated(Control* control, UINT message, UINT nChar, UINT nRepCnt, UINT nFlags)
{
    const CWnd*& inside = ProcControlPreTranslating();
    if (inside == control)
        return false;
    const CWnd* outer = inside;
    inside = control;
    MSG msg{control->GetSafeHwnd(),
            message,
            WPARAM(nChar),
            LPARAM(MAKELPARAM(nRepCnt, nFlags)),
            0,
            POINT{0, 0}};
    const BOOL taken = control->PreTranslateMessage(&msg);
    inside = outer;
    return taken != FALSE;
}
} // namespace zr

// In the class declaration (leaves the access protected).
#define ZR_DECLARE_PROC_CONTROL_WIRING()                                                           \
public:                                                                                            \
    BOOL PreTranslateMessage(MSG* msg)                                                             \
    {                                                                                              \
        return BasePreTranslateMessage(msg);                                                       \
    }                                                                                              \
    ZR_DECLARE_PROC_CONTROL_HANDLERS()

// The handlers alone, for a control with a pre-translation of its own (which ends with the
// control base's BasePreTranslateMessage).
#define ZR_DECLARE_PROC_CONTROL_HANDLERS()                                                         \
protected:                                                                                         \
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);                                            \
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);                                         \
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);                                           \
    void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)                                       \
    {                                                                                              \
        if (!zr::ProcControlPreTranslated(this, WM_SYSKEYDOWN, nChar, nRepCnt, nFlags))            \
            BaseOnSysKeyDown(nChar, nRepCnt, nFlags);                                              \
    }                                                                                              \
    void OnSysKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)                                         \
    {                                                                                              \
        if (!zr::ProcControlPreTranslated(this, WM_SYSKEYUP, nChar, nRepCnt, nFlags))              \
            BaseOnSysKeyUp(nChar, nRepCnt, nFlags);                                                \
    }                                                                                              \
    HBRUSH CtlColor(CDC* pDC, UINT nCtlColor)                                                      \
    {                                                                                              \
        return BaseCtlColor(pDC, nCtlColor);                                                       \
    }                                                                                              \
    LRESULT OnSetControlAlert(WPARAM wParam, LPARAM lParam)                                        \
    {                                                                                              \
        return BaseOnSetControlAlert(static_cast<unsigned long>(wParam), long(lParam));            \
    }                                                                                              \
    UINT OnGetDlgCode()                                                                            \
    {                                                                                              \
        return GetDlgCode();                                                                       \
    }                                                                                              \
    void PostNcDestroy() override;

// In the class's source: the handlers that call the framework control's own (baseClass).
#define ZR_IMPLEMENT_PROC_CONTROL_WIRING(theClass, baseClass)                                      \
    void theClass::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)                                   \
    {                                                                                              \
        if (zr::ProcControlPreTranslated(this, WM_CHAR, nChar, nRepCnt, nFlags))                   \
            return;                                                                                \
        if (!BaseOnChar(nChar, nRepCnt, nFlags))                                                   \
            baseClass::OnChar(nChar, nRepCnt, nFlags);                                             \
    }                                                                                              \
    void theClass::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)                                \
    {                                                                                              \
        if (zr::ProcControlPreTranslated(this, WM_KEYDOWN, nChar, nRepCnt, nFlags))                \
            return;                                                                                \
        if (!BaseOnKeyDown(nChar, nRepCnt, nFlags))                                                \
            baseClass::OnKeyDown(nChar, nRepCnt, nFlags);                                          \
    }                                                                                              \
    void theClass::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)                                  \
    {                                                                                              \
        if (zr::ProcControlPreTranslated(this, WM_KEYUP, nChar, nRepCnt, nFlags))                  \
            return;                                                                                \
        if (!BaseOnKeyUp(nChar, nRepCnt, nFlags))                                                  \
            baseClass::OnKeyUp(nChar, nRepCnt, nFlags);                                            \
    }                                                                                              \
    void theClass::PostNcDestroy()                                                                 \
    {                                                                                              \
        if (BasePostNcDestroy())                                                                   \
            delete this;                                                                           \
        else                                                                                       \
            baseClass::PostNcDestroy();                                                            \
    }

// The message-map entries of the wiring.
#define ZR_PROC_CONTROL_MESSAGES()                                                                 \
    ON_WM_CHAR()                                                                                   \
    ON_WM_KEYDOWN()                                                                                \
    ON_WM_KEYUP()                                                                                  \
    ON_WM_SYSKEYDOWN()                                                                             \
    ON_WM_SYSKEYUP()                                                                               \
    ON_WM_CTLCOLOR_REFLECT()                                                                       \
    ON_WM_GETDLGCODE()                                                                             \
    ON_MESSAGE(kControlAlertMessage, &ThisClass::OnSetControlAlert)
