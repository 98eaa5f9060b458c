// The message handlers every dialog-bar control wires to its control base (folder-internal):
// characters and keys go through the routing of the base and reach the framework control's
// own handling only when the base leaves them to it; system keys go straight to the tool; the
// reflected colour request, the dialog code, the alert message and the self-deletion after the
// window is gone.
#pragma once

#include "CDC.h"
#include "ControlTypes.h"
#include "ZRProcControlBase.h"

// In the class declaration (leaves the access protected).
#define ZR_DECLARE_PROC_CONTROL_WIRING()                                                           \
public:                                                                                            \
    BOOL PreTranslateMessage(MSG* msg) { return BasePreTranslateMessage(msg); }                    \
                                                                                                   \
protected:                                                                                         \
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);                                            \
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);                                         \
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);                                           \
    void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)                                       \
    {                                                                                              \
        BaseOnSysKeyDown(nChar, nRepCnt, nFlags);                                                  \
    }                                                                                              \
    void OnSysKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)                                         \
    {                                                                                              \
        BaseOnSysKeyUp(nChar, nRepCnt, nFlags);                                                    \
    }                                                                                              \
    HBRUSH CtlColor(CDC* pDC, UINT nCtlColor) { return BaseCtlColor(pDC, nCtlColor); }             \
    LRESULT OnSetControlAlert(WPARAM wParam, LPARAM lParam)                                        \
    {                                                                                              \
        return BaseOnSetControlAlert(static_cast<unsigned long>(wParam), long(lParam));            \
    }                                                                                              \
    UINT OnGetDlgCode() { return GetDlgCode(); }                                                   \
    void PostNcDestroy() override;

// In the class's source: the handlers that call the framework control's own (baseClass).
#define ZR_IMPLEMENT_PROC_CONTROL_WIRING(theClass, baseClass)                                      \
    void theClass::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)                                   \
    {                                                                                              \
        if (!BaseOnChar(nChar, nRepCnt, nFlags))                                                   \
            baseClass::OnChar(nChar, nRepCnt, nFlags);                                             \
    }                                                                                              \
    void theClass::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)                                \
    {                                                                                              \
        if (!BaseOnKeyDown(nChar, nRepCnt, nFlags))                                                \
            baseClass::OnKeyDown(nChar, nRepCnt, nFlags);                                          \
    }                                                                                              \
    void theClass::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags)                                  \
    {                                                                                              \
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
