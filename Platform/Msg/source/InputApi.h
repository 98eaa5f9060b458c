// The input half of the message layer: mouse and key message numbers, virtual-key and
// mouse-key codes, key state, cursor position, mouse capture, focus and window geometry.
#pragma once

#include "MsgTypes.h"
#include "PlatformMsgExport.h"

// Message numbers of focus, cursor, keyboard and mouse input.
#define WM_SETFOCUS 0x0007
#define WM_KILLFOCUS 0x0008
#define WM_SETCURSOR 0x0020
#define WM_SYSKEYDOWN 0x0104
#define WM_SYSKEYUP 0x0105
#define WM_SYSCHAR 0x0106
#define WM_LBUTTONDOWN 0x0201
#define WM_LBUTTONUP 0x0202
#define WM_LBUTTONDBLCLK 0x0203
#define WM_RBUTTONDOWN 0x0204
#define WM_RBUTTONUP 0x0205
#define WM_RBUTTONDBLCLK 0x0206
#define WM_MBUTTONDOWN 0x0207
#define WM_MBUTTONUP 0x0208
#define WM_MBUTTONDBLCLK 0x0209
#define WM_XBUTTONDOWN 0x020B
#define WM_XBUTTONUP 0x020C
#define WM_XBUTTONDBLCLK 0x020D
#define WM_MOUSEHWHEEL 0x020E
#define WM_CAPTURECHANGED 0x0215

// The mouse key-state word of mouse messages (wParam; the wheel: its low word).
#define MK_LBUTTON 0x0001
#define MK_RBUTTON 0x0002
#define MK_SHIFT 0x0004
#define MK_CONTROL 0x0008
#define MK_MBUTTON 0x0010
#define MK_XBUTTON1 0x0020
#define MK_XBUTTON2 0x0040

// The wheel distance of one notch.
#define WHEEL_DELTA 120

// Bits of the high word of a key message's lParam: extended key, Alt held, key was down before
// (auto-repeat), key is being released.
#define KF_EXTENDED 0x0100
#define KF_ALTDOWN 0x2000
#define KF_REPEAT 0x4000
#define KF_UP 0x8000

// Virtual-key codes, in the platform's numbering (letters and digits are their capital ASCII
// codes).
#define VK_LBUTTON 0x01
#define VK_RBUTTON 0x02
#define VK_CANCEL 0x03
#define VK_MBUTTON 0x04
#define VK_BACK 0x08
#define VK_TAB 0x09
#define VK_CLEAR 0x0C
#define VK_RETURN 0x0D
#define VK_SHIFT 0x10
#define VK_CONTROL 0x11
#define VK_MENU 0x12
#define VK_PAUSE 0x13
#define VK_CAPITAL 0x14
#define VK_ESCAPE 0x1B
#define VK_SPACE 0x20
#define VK_PRIOR 0x21
#define VK_NEXT 0x22
#define VK_END 0x23
#define VK_HOME 0x24
#define VK_LEFT 0x25
#define VK_UP 0x26
#define VK_RIGHT 0x27
#define VK_DOWN 0x28
#define VK_SNAPSHOT 0x2C
#define VK_INSERT 0x2D
#define VK_DELETE 0x2E
#define VK_HELP 0x2F
#define VK_NUMPAD0 0x60
#define VK_NUMPAD9 0x69
#define VK_MULTIPLY 0x6A
#define VK_ADD 0x6B
#define VK_SEPARATOR 0x6C
#define VK_SUBTRACT 0x6D
#define VK_DECIMAL 0x6E
#define VK_DIVIDE 0x6F
#define VK_F1 0x70
#define VK_F12 0x7B
#define VK_NUMLOCK 0x90
#define VK_SCROLL 0x91
#define VK_LSHIFT 0xA0
#define VK_RSHIFT 0xA1
#define VK_LCONTROL 0xA2
#define VK_RCONTROL 0xA3
#define VK_LMENU 0xA4
#define VK_RMENU 0xA5
#define VK_OEM_PLUS 0xBB
#define VK_OEM_COMMA 0xBC
#define VK_OEM_MINUS 0xBD
#define VK_OEM_PERIOD 0xBE

// The same block as the window layer's, so either header may come first.
#ifndef MAKELPARAM
#define MAKELPARAM(l, h) ((LPARAM)(DWORD)(((WORD)(l)) | (((DWORD)(WORD)(h)) << 16)))
#define MAKEWPARAM(l, h) ((WPARAM)(DWORD)(((WORD)(l)) | (((DWORD)(WORD)(h)) << 16)))
#define LOWORD(l) ((WORD)(((DWORD_PTR)(l)) & 0xffff))
#define HIWORD(l) ((WORD)((((DWORD_PTR)(l)) >> 16) & 0xffff))
typedef UINT_PTR DWORD_PTR;
#endif
#ifndef GET_X_LPARAM
#define GET_X_LPARAM(lp) ((int)(short)LOWORD(lp))
#define GET_Y_LPARAM(lp) ((int)(short)HIWORD(lp))
#endif

// The state of a key: bit 15 (a negative value) while it is down, bit 0 toggled on each press
// (Caps Lock and Num Lock: on).
PLATFORM_MSG_API short GetKeyState(int nVirtKey);
// As GetKeyState, asked of the device at this moment.
PLATFORM_MSG_API short GetAsyncKeyState(int vKey);

// The cursor position in desktop (screen) pixels.
PLATFORM_MSG_API BOOL GetCursorPos(POINT* lpPoint);
PLATFORM_MSG_API BOOL SetCursorPos(int x, int y);

// Sends the mouse to the window until ReleaseCapture; the window that had the capture gets
// WM_CAPTURECHANGED with the new window in lParam. Returns the window that had it.
PLATFORM_MSG_API HWND SetCapture(HWND hWnd);
// Ends the capture; its window gets WM_CAPTURECHANGED with lParam 0.
PLATFORM_MSG_API BOOL ReleaseCapture();
PLATFORM_MSG_API HWND GetCapture();

// Gives the keyboard focus to the window and returns the window that had it.
PLATFORM_MSG_API HWND SetFocus(HWND hWnd);
PLATFORM_MSG_API HWND GetFocus();

// The innermost window whose area holds the desktop point; null when none.
PLATFORM_MSG_API HWND WindowFromPoint(POINT point);
// Client coordinates of the window to desktop coordinates and back; FALSE for a window the
// layer does not know.
PLATFORM_MSG_API BOOL ClientToScreen(HWND hWnd, POINT* lpPoint);
PLATFORM_MSG_API BOOL ScreenToClient(HWND hWnd, POINT* lpPoint);
// Whether child is parent's child or a descendant of it.
PLATFORM_MSG_API BOOL IsChild(HWND hWndParent, HWND hWnd);
