// Accelerator tables: key strokes that stand for commands, and their translation into
// WM_COMMAND for a window.
#pragma once

#include "MsgTypes.h"
#include "PlatformMsgExport.h"

// fVirt flags of an entry: key is a virtual-key code (else a character), and the modifiers
// that must be held (for a virtual key exactly these; a character is matched as typed, with
// FALT for one typed with Alt).
#define FVIRTKEY 0x01
#define FNOINVERT 0x02
#define FSHIFT 0x04
#define FCONTROL 0x08
#define FALT 0x10

typedef struct tagACCEL
{
    BYTE fVirt;
    WORD key;
    WORD cmd;
} ACCEL, *LPACCEL;

typedef struct HACCEL__* HACCEL;

// A table holding a copy of the entries; null for no entries or a negative count.
PLATFORM_MSG_API HACCEL CreateAcceleratorTable(const ACCEL* paccel, int cAccel);
// FALSE for a table that is not (or no longer) one.
PLATFORM_MSG_API BOOL DestroyAcceleratorTable(HACCEL hAccel);
// With a null destination the number of entries; otherwise copies up to cAccelEntries of them
// and gives how many. 0 for an unknown table.
PLATFORM_MSG_API int CopyAcceleratorTable(HACCEL hAccelSrc, ACCEL* lpAccelDst, int cAccelEntries);
// A key-down (WM_KEYDOWN, WM_SYSKEYDOWN) or character (WM_CHAR, WM_SYSCHAR) message that
// matches an entry of the table sends the entry's command to the window as WM_COMMAND with
// code 1 and answers 1; anything else answers 0. Entries are tried in table order.
PLATFORM_MSG_API int TranslateAccelerator(HWND hWnd, HACCEL hAccTable, const MSG* lpMsg);
