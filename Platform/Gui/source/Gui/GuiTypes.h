// Window messages, styles and message-map entries of the window stand-ins.
#pragma once

#include "CPoint.h"
#include "CWnd.h"
#include "GdiObjects.h"
#include "PlatformGuiExport.h"

#define WM_SIZE 0x0005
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

#define CTLCOLOR_STATIC 6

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
#define SS_LEFT 0x00000000u
#define SS_CENTER 0x00000001u
#define SS_RIGHT 0x00000002u
#define SS_NOTIFY 0x00000100u
#define WS_EX_STATICEDGE 0x00020000u
#define WS_EX_LAYERED 0x00080000u

// ShowWindow commands.
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_SHOW 5

// SetWindowPos and RedrawWindow flags.
#define SWP_FRAMECHANGED 0x0020
#define RDW_INVALIDATE 0x0001
#define RDW_ERASE 0x0004
#define RDW_UPDATENOW 0x0100

// Hit-test code of a window's client area.
#define HTCLIENT 1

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

#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
