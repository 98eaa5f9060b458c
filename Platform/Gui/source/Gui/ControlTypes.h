// Styles, messages, notifications and message-map entries of the basic controls (edit, combo
// box, list box, buttons, slider, scroll bar, spin button), the window-class names by which
// code tells them apart, and the attaching of a control object to a control of a layout.
#pragma once

#include "GuiTypes.h"
#include "InputApi.h"
#include "ListViewTypes.h"

#define WM_GETDLGCODE 0x0087
#define WM_VSCROLL 0x0115

// Answers of WM_GETDLGCODE.
#define DLGC_WANTARROWS 0x0001
#define DLGC_WANTTAB 0x0002
#define DLGC_WANTALLKEYS 0x0004
#define DLGC_WANTCHARS 0x0080

// Button styles (the low four bits are the kind) and check states.
#define BS_PUSHBUTTON 0x0u
#define BS_DEFPUSHBUTTON 0x1u
#define BS_CHECKBOX 0x2u
#define BS_AUTOCHECKBOX 0x3u
#define BS_RADIOBUTTON 0x4u
#define BS_3STATE 0x5u
#define BS_AUTO3STATE 0x6u
#define BS_AUTORADIOBUTTON 0x9u
#define BS_OWNERDRAW 0xBu
#define BS_TYPEMASK 0xFu
#define BST_UNCHECKED 0x0
#define BST_CHECKED 0x1
#define BST_INDETERMINATE 0x2
#define BST_PUSHED 0x4
#define BST_FOCUS 0x8

// Edit and combo-box styles.
#define ES_AUTOHSCROLL 0x0080u
#define CBS_DROPDOWN 0x0002u
#define CBS_DROPDOWNLIST 0x0003u

// A window's style has changed (wParam GWL_STYLE, lParam the STYLESTRUCT with both styles).
#define WM_STYLECHANGED 0x007D
#define GWL_STYLE (-16)
struct STYLESTRUCT
{
    DWORD styleOld;
    DWORD styleNew;
};
typedef STYLESTRUCT* LPSTYLESTRUCT;

// Results of list and combo operations.
#define CB_ERR (-1)
#define CB_ERRSPACE (-2)
#define LB_ERR (-1)
#define LB_ERRSPACE (-2)

// WM_COMMAND notification codes.
#define EN_SETFOCUS 0x0100
#define EN_KILLFOCUS 0x0200
#define EN_CHANGE 0x0300
#define CBN_SELCHANGE 1
#define CBN_SETFOCUS 3
#define CBN_KILLFOCUS 4
#define CBN_EDITCHANGE 5
#define CBN_EDITUPDATE 6
#define CBN_SELENDOK 9
#define LBN_SELCHANGE 1

// Scroll codes of WM_HSCROLL and WM_VSCROLL.
#define SB_LINELEFT 0
#define SB_LINERIGHT 1
#define SB_PAGELEFT 2
#define SB_PAGERIGHT 3
#define SB_THUMBPOSITION 4
#define SB_THUMBTRACK 5
#define SB_ENDSCROLL 8
#define SB_CTL 2

// The spin button's position change (WM_NOTIFY), before it happens: a non-zero result keeps
// the position.
#define UDN_DELTAPOS (-722)
struct NMUPDOWN
{
    NMHDR hdr;
    int iPos;
    int iDelta;
};

// The input messages of a window with their usual handlers (void OnChar (UINT nChar, UINT
// nRepCnt, UINT nFlags) and so on; the base class's handler gives the default handling).
#define ZR_ON_KEY_MESSAGE(message, handler)                                                        \
    {(message), 0, 0, 0,                                                                           \
     [](CCmdTarget* target, WPARAM wParam, LPARAM lParam) -> LRESULT                               \
     {                                                                                             \
         static_cast<ThisClass*>(target)->handler(static_cast<UINT>(wParam), LOWORD(lParam),       \
                                                  HIWORD(lParam));                                 \
         return 0;                                                                                 \
     }},
#define ON_WM_CHAR() ZR_ON_KEY_MESSAGE(WM_CHAR, OnChar)
#define ON_WM_KEYDOWN() ZR_ON_KEY_MESSAGE(WM_KEYDOWN, OnKeyDown)
#define ON_WM_KEYUP() ZR_ON_KEY_MESSAGE(WM_KEYUP, OnKeyUp)
#define ON_WM_SYSKEYDOWN() ZR_ON_KEY_MESSAGE(WM_SYSKEYDOWN, OnSysKeyDown)
#define ON_WM_SYSKEYUP() ZR_ON_KEY_MESSAGE(WM_SYSKEYUP, OnSysKeyUp)

// void OnLButtonUp (UINT nFlags, CPoint point).
#define ON_WM_LBUTTONUP()                                                                          \
    {WM_LBUTTONUP, 0, 0, 0,                                                                        \
     [](CCmdTarget* target, WPARAM wParam, LPARAM lParam) -> LRESULT                               \
     {                                                                                             \
         static_cast<ThisClass*>(target)->OnLButtonUp(                                             \
             static_cast<UINT>(wParam),                                                            \
             CPoint(short(lParam & 0xFFFF), short((lParam >> 16) & 0xFFFF)));                      \
         return 0;                                                                                 \
     }},

// void OnSetFocus (CWnd* pOldWnd), void OnKillFocus (CWnd* pNewWnd).
#define ON_WM_SETFOCUS()                                                                           \
    {WM_SETFOCUS, 0, 0, 0,                                                                         \
     [](CCmdTarget* target, WPARAM wParam, LPARAM) -> LRESULT                                      \
     {                                                                                             \
         static_cast<ThisClass*>(target)->OnSetFocus(                                              \
             CWnd::FromHandle(reinterpret_cast<HWND>(wParam)));                                    \
         return 0;                                                                                 \
     }},
#define ON_WM_KILLFOCUS()                                                                          \
    {WM_KILLFOCUS, 0, 0, 0,                                                                        \
     [](CCmdTarget* target, WPARAM wParam, LPARAM) -> LRESULT                                      \
     {                                                                                             \
         static_cast<ThisClass*>(target)->OnKillFocus(                                             \
             CWnd::FromHandle(reinterpret_cast<HWND>(wParam)));                                    \
         return 0;                                                                                 \
     }},

// void OnStyleChanged (int nStyleType, LPSTYLESTRUCT lpStyleStruct).
#define ON_WM_STYLECHANGED()                                                                       \
    {WM_STYLECHANGED, 0, 0, 0,                                                                     \
     [](CCmdTarget* target, WPARAM wParam, LPARAM lParam) -> LRESULT                               \
     {                                                                                             \
         static_cast<ThisClass*>(target)->OnStyleChanged(int(wParam),                              \
                                                         reinterpret_cast<LPSTYLESTRUCT>(lParam)); \
         return 0;                                                                                 \
     }},

// UINT OnGetDlgCode ().
#define ON_WM_GETDLGCODE()                                                                         \
    {WM_GETDLGCODE, 0, 0, 0, [](CCmdTarget* target, WPARAM, LPARAM) -> LRESULT                     \
     { return static_cast<ThisClass*>(target)->OnGetDlgCode(); }},

// Notifications the parent hands back to the control that sent them (reflected):
// void memberFxn () of a WM_COMMAND notification code (wParam: control id and code as in
// WM_COMMAND; one reflected command entry per class);
#define ON_CONTROL_REFLECT(code, memberFxn)                                                        \
    {WM_REFLECT_BASE + 0x0111, (code), 0, 0xFFFF,                                                  \
     [](CCmdTarget* target, WPARAM wParam, LPARAM) -> LRESULT                                      \
     {                                                                                             \
         if (HIWORD(wParam) != WORD(code))                                                         \
             return 0;                                                                             \
         (static_cast<ThisClass*>(target)->*(memberFxn))();                                        \
         return 1;                                                                                 \
     }},
// BOOL memberFxn (NMHDR*, LRESULT*) of a WM_NOTIFY code (wParam points at the result; TRUE:
// handled, the parent does not see it; one reflected notify entry per class);
#define ON_NOTIFY_REFLECT_EX(notifyCode, memberFxn)                                                \
    {WM_REFLECT_BASE + WM_NOTIFY, UINT(notifyCode), 0, 0xFFFF,                                     \
     [](CCmdTarget* target, WPARAM wParam, LPARAM lParam) -> LRESULT                               \
     {                                                                                             \
         if (reinterpret_cast<NMHDR*>(lParam)->code != UINT(notifyCode))                           \
             return 0;                                                                             \
         return (static_cast<ThisClass*>(target)->*(memberFxn))(                                   \
             reinterpret_cast<NMHDR*>(lParam), reinterpret_cast<LRESULT*>(wParam));                \
     }},
// void memberFxn (NMHDR*, LRESULT*) of a WM_NOTIFY that the control id sends with the code;
// the handler's result word is the answer of the notification (0 unless it sets one).
#define ON_NOTIFY(notifyCode, id, memberFxn)                                                       \
    {WM_NOTIFY, UINT(notifyCode), UINT(id), UINT(id),                                              \
     [](CCmdTarget* target, WPARAM, LPARAM lParam) -> LRESULT                                      \
     {                                                                                             \
         LRESULT result = 0;                                                                       \
         (static_cast<ThisClass*>(target)->*(memberFxn))(reinterpret_cast<NMHDR*>(lParam),         \
                                                         &result);                                 \
         return result;                                                                            \
     }},
// void HScroll (UINT nSBCode, UINT nPos) of WM_HSCROLL.
#define ON_WM_HSCROLL_REFLECT()                                                                    \
    {WM_REFLECT_BASE + WM_HSCROLL, 0, 0, 0,                                                        \
     [](CCmdTarget* target, WPARAM wParam, LPARAM) -> LRESULT                                      \
     {                                                                                             \
         static_cast<ThisClass*>(target)->HScroll(LOWORD(wParam), HIWORD(wParam));                 \
         return 0;                                                                                 \
     }},

// The window-class name of a window: "EDIT", "COMBOBOX", "ComboBoxEx32", "LISTBOX", "BUTTON",
// "msctls_trackbar32", "SCROLLBAR", "msctls_updown32", "STATIC", "#32770" for dialogs and
// panels, else the toolkit's class name. The length copied (without the terminator); 0 for an
// unknown window or no room.
PLATFORM_GUI_API int GetClassName(HWND hWnd, LPSTR lpClassName, int nMaxCount);

namespace zr
{
// Makes the control of that id of the parent's window (a layout's control) the window of the
// control object; a static control object, a tab control and a slider drawn by us get a window
// of their own in its place. FALSE without a parent window or such a control.
PLATFORM_GUI_API BOOL SubclassDlgItem(CWnd* control, UINT nID, CWnd* pParent);
// The next (bPrevious: previous) window after ctl in the tab order of its parent's children
// that can take the focus (visible and enabled), wrapping round; ctl itself when it is the only
// one; null without a parent.
PLATFORM_GUI_API CWnd* GetNextDlgTabItem(CWnd* ctl, bool bPrevious);
// The next (previous) control of ctl's group among its parent's children, wrapping round
// within the group (a group ends before a radio button that starts a new group or a control of
// another kind).
PLATFORM_GUI_API CWnd* GetNextDlgGroupItem(CWnd* ctl, bool bPrevious);
// The window's rectangle in desktop coordinates.
PLATFORM_GUI_API BOOL GetWindowRect(CWnd* wnd, RECT* rect);
} // namespace zr
