// The message functions: posting, sending, getting and peeking, dispatching, window timers and
// registered message numbers.
//
// Every thread has one ordered queue, made on first use. A window belongs to the thread that
// made its handle; its messages are queued on that thread and its procedure runs there.
#pragma once

#include "MsgTypes.h"
#include "PlatformMsgExport.h"

// Queues a message for a window's thread and returns at once; a null window queues it for
// the calling thread. FALSE when the window is gone or its thread has ended.
PLATFORM_MSG_API BOOL PostMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);

// Runs the window's procedure and returns its result. On the owning thread the procedure is
// called directly; from another thread the call waits until the owner's next get or peek has
// run it (meanwhile messages sent to the waiting thread are still handled). 0 when the window
// is gone, or its thread has ended or ends (or destroys the window) before handling it.
PLATFORM_MSG_API LRESULT SendMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);

// Queues WM_QUIT with the exit code as wParam for the calling thread, behind what is queued.
PLATFORM_MSG_API void PostQuitMessage(int nExitCode);

// The message number of a name, the same for every caller in the process (names compared
// without regard to case), from 0xC000 on. 0 for a null or empty name or when all are used.
PLATFORM_MSG_API UINT RegisterWindowMessage(LPCSTR lpString);

// Takes the first message of the calling thread's queue that passes the filters, waiting
// until there is one. A window filter takes only that window's messages; a range min..max
// (both 0: all) only those numbers. WM_QUIT passes every filter. WM_TIMER follows all posted
// messages. Messages sent from other threads are handled while waiting. Returns 0 for WM_QUIT,
// else nonzero.
PLATFORM_MSG_API BOOL GetMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax);

// As GetMessage without waiting: TRUE with the first message that passes the filters, taken
// out of the queue with PM_REMOVE and left in place without it; FALSE when there is none.
PLATFORM_MSG_API BOOL PeekMessage(LPMSG lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax,
                                  UINT wRemoveMsg);

// Makes no character messages: windows get their characters from the toolkit directly.
// Returns FALSE.
PLATFORM_MSG_API BOOL TranslateMessage(const MSG* lpMsg);

// Hands a message to its window's procedure and returns the result; 0 for a message to the
// thread or to a window that is gone.
PLATFORM_MSG_API LRESULT DispatchMessage(const MSG* lpMsg);

// Starts a timer of a window owned by the calling thread, or restarts it with the new period
// when the window has one with that id (a tick that was due is dropped). While it runs, one
// WM_TIMER (wParam the id, lParam the timer function) is made whenever the period has passed
// and none is waiting; DispatchMessage calls the timer function, when one was given, in place
// of the window procedure. Returns the id (1 for id 0), or 0 for a null window, a window that is
// gone or is owned by another thread. Periods are clamped to
// USER_TIMER_MINIMUM..USER_TIMER_MAXIMUM.
PLATFORM_MSG_API UINT_PTR SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse,
                                   TIMERPROC lpTimerFunc = nullptr);

// Stops a window's timer and drops its waiting tick. FALSE when there is no such timer.
PLATFORM_MSG_API BOOL KillTimer(HWND hWnd, UINT_PTR uIDEvent);

// Destroys a window of the calling thread: sends it WM_DESTROY and WM_NCDESTROY, then retires
// its handle, stops its timers, drops its queued messages and fails the sends that wait for
// it. FALSE for a handle that is gone or belongs to another thread.
PLATFORM_MSG_API BOOL DestroyWindow(HWND hWnd);

// Whether the handle names a window that exists.
PLATFORM_MSG_API BOOL IsWindow(HWND hWnd);
