// Window messages, styles and message-map entries of the window stand-ins.
#pragma once

#include "CPoint.h"
#include "CWnd.h"
#include "GdiObjects.h"
#include "PlatformGuiExport.h"

#define WM_SIZE 0x0005
#define WM_MOUSEACTIVATE 0x0021
// The framework's message that gives a view its first update (OnInitialUpdate).
#define WM_INITIALUPDATE 0x0364
#define WM_SETFOCUS 0x0007
#define WM_ENABLE 0x000A
#define WM_ERASEBKGND 0x0014
#define WM_SETCURSOR 0x0020
#define WM_CTLCOLOR 0x0019
#define WM_INITDIALOG 0x0110
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_CTLCOLORSTATIC 0x0138
// A notification that the parent hands back to the control that sent it.
#define WM_REFLECT_BASE 0xBC00

#define CTLCOLOR_EDIT 1
#define CTLCOLOR_LISTBOX 2
#define CTLCOLOR_STATIC 6

// What a control's colour request (WM_CTLCOLOR to its parent or owner) names: the control's
// window, its drawing context and its kind (CTLCOLOR_).
struct AFX_CTLCOLOR
{
    HWND hWnd;
    HDC hDC;
    UINT nCtlType;
};

// Commands and notification codes.
#define IDOK 1
#define IDCANCEL 2
#define BN_CLICKED 0
#define STN_CLICKED 0

// Window styles (WS_), static styles (SS_) and extended styles (WS_EX_).
#define WS_CHILD 0x40000000u
#define WS_VISIBLE 0x10000000u
#define WS_DISABLED 0x08000000u
#define WS_BORDER 0x00800000u
// A frame that the user can drag to resize the window.
#define WS_THICKFRAME 0x00040000u
#define SS_LEFT 0x00000000u
#define SS_CENTER 0x00000001u
#define SS_RIGHT 0x00000002u
#define SS_NOTIFY 0x00000100u
#define WS_EX_STATICEDGE 0x00020000u
#define WS_EX_LAYERED 0x00080000u

// ShowWindow commands.
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_SHOWNOACTIVATE 4
#define SW_SHOW 5

// SetWindowPos and RedrawWindow flags.
#define SWP_FRAMECHANGED 0x0020
#define RDW_INVALIDATE 0x0001
#define RDW_ERASE 0x0004
#define RDW_UPDATENOW 0x0100

// Hit-test code of a window's client area.
#define HTCLIENT 1

// Answers to WM_MOUSEACTIVATE: activate, activate and drop the mouse message, do not
// activate, neither activate nor keep the mouse message.
#define MA_ACTIVATE 1
#define MA_ACTIVATEANDEAT 2
#define MA_NOACTIVATE 3
#define MA_NOACTIVATEANDEAT 4

// WM_SIZE's kind of change.
#define SIZE_RESTORED 0

#ifndef MAKELPARAM
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)(((WORD)(l)) | (((DWORD)(WORD)(h)) << 16)))
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)(((WORD)(l)) | (((DWORD)(WORD)(h)) << 16)))
#define LOWORD(l) ((WORD)(((DWORD_PTR)(l)) & 0xffff))
#define HIWORD(l) ((WORD)((((DWORD_PTR)(l)) >> 16) & 0xffff))
typedef UINT_PTR DWORD_PTR;
#endif

class CDC;

// Shows the cursor over the window whose WM_SETCURSOR is being handled; gives the cursor that
// was set before.
PLATFORM_GUI_API HCURSOR SetCursor(HCURSOR hCursor);

// Message-map entries of window messages; each calls the class's handler of the usual name.
#define ON_WM_TIMER()                                                                              \
    {WM_TIMER, 0, 0, 0,                                                                            \
     [](CCmdTarget* target, WPARAM wParam, LPARAM) -> LRESULT                                      \
     {                                                                                             \
         static_cast<ThisClass*>(target)->OnTimer(static_cast<UINT_PTR>(wParam));                  \
         return 0;                                                                                 \
     }},

#define ON_WM_PAINT()                                                                              \
    {WM_PAINT, 0, 0, 0,                                                                            \
     [](CCmdTarget* target, WPARAM, LPARAM) -> LRESULT                                             \
     {                                                                                             \
         static_cast<ThisClass*>(target)->OnPaint();                                               \
         return 0;                                                                                 \
     }},

#define ON_WM_LBUTTONDOWN()                                                                        \
    {WM_LBUTTONDOWN, 0, 0, 0,                                                                      \
     [](CCmdTarget* target, WPARAM wParam, LPARAM lParam) -> LRESULT                               \
     {                                                                                             \
         static_cast<ThisClass*>(target)->OnLButtonDown(                                           \
             static_cast<UINT>(wParam),                                                            \
             CPoint(short(lParam & 0xFFFF), short((lParam >> 16) & 0xFFFF)));                      \
         return 0;                                                                                 \
     }},

// void OnInitialUpdate (), the view's first update (WM_INITIALUPDATE).
#define ON_WM_INITIALUPDATE()                                                                      \
    {WM_INITIALUPDATE, 0, 0, 0,                                                                    \
     [](CCmdTarget* target, WPARAM, LPARAM) -> LRESULT                                             \
     {                                                                                             \
         static_cast<ThisClass*>(target)->OnInitialUpdate();                                       \
         return 0;                                                                                 \
     }},

// void OnDestroy ().
#define ON_WM_DESTROY()                                                                            \
    {0x0002, 0, 0, 0,                                                                              \
     [](CCmdTarget* target, WPARAM, LPARAM) -> LRESULT                                             \
     {                                                                                             \
         static_cast<ThisClass*>(target)->OnDestroy();                                             \
         return 0;                                                                                 \
     }},

// void OnSize (UINT nType, int cx, int cy): the new client size.
#define ON_WM_SIZE()                                                                               \
    {WM_SIZE, 0, 0, 0,                                                                             \
     [](CCmdTarget* target, WPARAM wParam, LPARAM lParam) -> LRESULT                               \
     {                                                                                             \
         static_cast<ThisClass*>(target)->OnSize(static_cast<UINT>(wParam), int(lParam & 0xFFFF),  \
                                                 int((lParam >> 16) & 0xFFFF));                    \
         return 0;                                                                                 \
     }},

// BOOL OnEraseBkgnd (CDC* pDC): non-zero when the background counts as erased.
#define ON_WM_ERASEBKGND()                                                                         \
    {WM_ERASEBKGND, 0, 0, 0, [](CCmdTarget* target, WPARAM wParam, LPARAM) -> LRESULT {            \
         return static_cast<ThisClass*>(target)->OnEraseBkgnd(reinterpret_cast<CDC*>(wParam));     \
     }},

// int OnMouseActivate (CWnd* pDesktopWnd, UINT nHitTest, UINT message): an MA_ answer.
#define ON_WM_MOUSEACTIVATE()                                                                      \
    {WM_MOUSEACTIVATE, 0, 0, 0,                                                                    \
     [](CCmdTarget* target, WPARAM wParam, LPARAM lParam) -> LRESULT                               \
     {                                                                                             \
         return static_cast<ThisClass*>(target)->OnMouseActivate(                                  \
             CWnd::FromHandle(reinterpret_cast<HWND>(wParam)), UINT(lParam & 0xFFFF),              \
             UINT((lParam >> 16) & 0xFFFF));                                                       \
     }},

// Mouse messages with their usual handlers: void OnMouseMove (UINT nFlags, CPoint point) and
// so on, the point in client pixels.
#define ZR_ON_MOUSE_MESSAGE(message, handler)                                                      \
    {(message), 0, 0, 0,                                                                           \
     [](CCmdTarget* target, WPARAM wParam, LPARAM lParam) -> LRESULT                               \
     {                                                                                             \
         static_cast<ThisClass*>(target)->handler(                                                 \
             static_cast<UINT>(wParam),                                                            \
             CPoint(short(lParam & 0xFFFF), short((lParam >> 16) & 0xFFFF)));                      \
         return 0;                                                                                 \
     }},
#define ON_WM_MOUSEMOVE() ZR_ON_MOUSE_MESSAGE(0x0200, OnMouseMove)
#define ON_WM_RBUTTONDOWN() ZR_ON_MOUSE_MESSAGE(0x0204, OnRButtonDown)
#define ON_WM_MBUTTONDOWN() ZR_ON_MOUSE_MESSAGE(0x0207, OnMButtonDown)
#define ON_WM_MBUTTONUP() ZR_ON_MOUSE_MESSAGE(0x0208, OnMButtonUp)
#define ON_WM_MBUTTONDBLCLK() ZR_ON_MOUSE_MESSAGE(0x0209, OnMButtonDblClk)
#define ON_WM_LBUTTONDBLCLK() ZR_ON_MOUSE_MESSAGE(0x0203, OnLButtonDblClk)

// BOOL OnMouseWheel (UINT nFlags, short zDelta, CPoint pt): the point in desktop pixels;
// non-zero when handled.
#define ON_WM_MOUSEWHEEL()                                                                         \
    {0x020A, 0, 0, 0,                                                                              \
     [](CCmdTarget* target, WPARAM wParam, LPARAM lParam) -> LRESULT                               \
     {                                                                                             \
         return static_cast<ThisClass*>(target)->OnMouseWheel(                                     \
             UINT(wParam & 0xFFFF), short((wParam >> 16) & 0xFFFF),                                \
             CPoint(short(lParam & 0xFFFF), short((lParam >> 16) & 0xFFFF)));                      \
     }},

#define ON_WM_SETCURSOR()                                                                          \
    {WM_SETCURSOR, 0, 0, 0,                                                                        \
     [](CCmdTarget* target, WPARAM wParam, LPARAM lParam) -> LRESULT                               \
     {                                                                                             \
         return static_cast<ThisClass*>(target)->OnSetCursor(                                      \
             CWnd::FromHandle(reinterpret_cast<HWND>(wParam)), UINT(lParam & 0xFFFF),              \
             UINT((lParam >> 16) & 0xFFFF));                                                       \
     }},

// The colour request of a control, reflected back to the control by its parent:
// HBRUSH CtlColor(CDC* pDC, UINT nCtlColor).
#define ON_WM_CTLCOLOR_REFLECT()                                                                   \
    {WM_REFLECT_BASE + WM_CTLCOLOR, 0, 0, 0,                                                       \
     [](CCmdTarget* target, WPARAM wParam, LPARAM lParam) -> LRESULT                               \
     {                                                                                             \
         return reinterpret_cast<LRESULT>(static_cast<ThisClass*>(target)->CtlColor(               \
             reinterpret_cast<CDC*>(wParam), static_cast<UINT>(lParam)));                          \
     }},

// The colour request of a control part (wParam the CDC or null, lParam the AFX_CTLCOLOR):
// HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor).
#define ON_WM_CTLCOLOR()                                                                           \
    {WM_CTLCOLOR, 0, 0, 0,                                                                         \
     [](CCmdTarget* target, WPARAM wParam, LPARAM lParam) -> LRESULT                               \
     {                                                                                             \
         const auto* request = reinterpret_cast<const AFX_CTLCOLOR*>(lParam);                      \
         return reinterpret_cast<LRESULT>(static_cast<ThisClass*>(target)->OnCtlColor(             \
             reinterpret_cast<CDC*>(wParam), CWnd::FromHandle(request->hWnd), request->nCtlType)); \
     }},

#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
