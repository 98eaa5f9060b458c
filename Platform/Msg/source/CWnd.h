// CWnd: the message side of a window (its handle, procedure, messages and timers).
#pragma once

#include "CCmdTarget.h"
#include "MsgApi.h"

// A window object with a handle in the process-wide handle table. The handle belongs to the
// thread that made it: messages posted or sent to it are handled there by WindowProc. The
// object is not owned by the table; destroying the window does not delete the object unless
// PostNcDestroy does.
class PLATFORM_MSG_API CWnd : public CCmdTarget
{
    DECLARE_DYNAMIC(CWnd)

public:
    CWnd();
    // Retires a handle that is still alive without sending it messages.
    ~CWnd() override;

    HWND m_hWnd = nullptr;

    // Gives this object a handle owned by the calling thread and sends it WM_CREATE; an answer
    // of -1 destroys it again. FALSE when the object has a live handle already or creation
    // was refused. The window layer calls it when it makes the toolkit window.
    BOOL CreateHandle();

    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return GetSafeHwnd(); }

    // The window object of a handle; null for null or a handle that is gone.
    static CWnd* FromHandle(HWND hWnd);

    // Destroys the window (see ::DestroyWindow); FALSE without a live handle.
    virtual BOOL DestroyWindow();

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer = nullptr);
    BOOL KillTimer(UINT_PTR nIDEvent);

    // The window procedure: every message of the window passes here. The base hands it to
    // DefWindowProc.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The default handling: WM_CLOSE destroys the window; everything else answers 0.
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Called after the window was destroyed and its handle retired (m_hWnd is null); windows
    // that own themselves delete themselves here. The base does nothing.
    virtual void PostNcDestroy();
};
