// CWinThread: a thread's message loop with idle processing, and its main window.
#pragma once

#include "CCmdTarget.h"
#include "MsgApi.h"

class CWnd;

// The loop of a user-interface thread. Run pumps the calling thread's queue until WM_QUIT,
// calling OnIdle with 0, 1, 2 ... while the queue is empty until it answers FALSE, and again
// from 0 after a message that IsIdleMessage accepts.
class PLATFORM_MSG_API CWinThread : public CCmdTarget
{
    DECLARE_DYNAMIC(CWinThread)

public:
    CWinThread();
    ~CWinThread() override;

    // The thread's main window; null when it has none.
    CWnd* m_pMainWnd = nullptr;
    // The message being pumped (the last one got by PumpMessage).
    MSG m_msgCur{};

    virtual CWnd* GetMainWnd();

    // Pumps until WM_QUIT and returns ExitInstance().
    virtual int Run();
    // Gets one message (waiting for it) and, unless PreTranslateMessage takes it or it is the
    // idle kick, translates and dispatches it. FALSE when the message was WM_QUIT.
    virtual BOOL PumpMessage();
    // Idle work with the count of calls since the queue became empty; TRUE asks for more.
    // The base sends WM_IDLEUPDATECMDUI to the main window at count 0 and answers FALSE.
    virtual BOOL OnIdle(LONG lCount);
    // Whether a message restarts idle processing: not a mouse move to where the last one
    // was, not WM_PAINT and not the caret timer.
    virtual BOOL IsIdleMessage(MSG* pMsg);
    // Lets the thread take a message before it is dispatched; TRUE when taken. The base
    // takes nothing.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // Called by Run at WM_QUIT; the base returns the quit message's exit code.
    virtual int ExitInstance();

protected:
    // Makes this object the calling thread's thread object (null: none).
    static void SetCurrentThread(CWinThread* pThread);

private:
    POINT m_ptCursorLast{-1, -1};
    UINT m_nMsgLast = 0;
};

// The calling thread's thread object, or null.
PLATFORM_MSG_API CWinThread* AfxGetThread();
// The calling thread's main window; null on a thread without a thread object or main window.
PLATFORM_MSG_API CWnd* AfxGetMainWnd();
