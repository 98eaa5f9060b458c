// CWnd: the message side of a window (its handle, procedure, messages and timers).
#pragma once

#include "CCmdTarget.h"
#include "MsgApi.h"

class CFont;
class CString;
class wxWindow;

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
    // Hands a message to the handler of the message map (WM_COMMAND by code and control id);
    // FALSE when the map has none. The base WindowProc calls it before DefWindowProc.
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // WM_COMMAND (id in the low, code in the high word of wParam, the control in lParam):
    // routes it through OnCmdMsg, an accelerator's (code 1, no control) as CN_COMMAND; TRUE
    // when some target handled it. OnWndMsg calls it, and a
    // handled WM_COMMAND answers 0.
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);

    // The toolkit window behind this object, made and attached by the window layer
    // (PlatformGui); null for a window that has only its message side.
    wxWindow* m_pWxWindow = nullptr;

    // Window operations on the toolkit window. They are defined by the window layer, so a
    // caller links PlatformGui; without a toolkit window they change nothing and answer 0,
    // FALSE, null or an empty text.
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    // Brings the window in front of its siblings (a frame: in front of the other windows).
    BOOL SetForegroundWindow();
    void SetWindowText(LPCTSTR lpszString);
    void GetWindowText(CString& rString) const;
    // Marks the whole client area for repainting (bErase: background first).
    void Invalidate(BOOL bErase = TRUE);
    // Repaints what is marked at once.
    void UpdateWindow();
    // The client area in client coordinates: (0, 0) to its width and height. FALSE (and an
    // empty rectangle) without a toolkit window or a rectangle to fill.
    BOOL GetClientRect(RECT* lpRect) const;
    // RDW_ flags: RDW_INVALIDATE marks, RDW_ERASE with the background, RDW_UPDATENOW repaints.
    BOOL RedrawWindow(const RECT* lpRectUpdate = nullptr, void* prgnUpdate = nullptr,
                      UINT flags = 0x0001 | 0x0100 | 0x0004);
    CWnd* GetDlgItem(int nID) const;
    int GetDlgCtrlID() const;
    CWnd* GetParent() const;
    // The WS_ and WS_EX_ style bits that the window layer keeps for this window.
    DWORD GetStyle() const { return m_dwStyle; }
    DWORD GetExStyle() const { return m_dwExStyle; }
    // Changes style bits; SWP_FRAMECHANGED in nFlags redraws the frame at once.
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    void CenterWindow(CWnd* pAlternateOwner = nullptr);
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    CFont* GetFont() const { return m_pFont; }

    // The focus goes to this window; gives the window that had it (null: none or not ours).
    CWnd* SetFocus();

    // Takes over the toolkit window of another window object (its messages come here from
    // now on; an object the window layer made for it goes). FALSE for a handle without a
    // toolkit window or when this object has one already. UnsubclassWindow lets it go again
    // (the window stays) and gives this object's handle.
    BOOL SubclassWindow(HWND hWnd);
    HWND UnsubclassWindow();

    // The default handling of input and focus messages, for handlers that add to it rather
    // than replace it (defined by the window layer): for a message that came from the toolkit
    // the toolkit's own handling runs after the handler returns; for a message sent by code,
    // DefWindowProc gets it. Default () does the same for the message being handled.
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSysKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnSetFocus(CWnd* pOldWnd);
    void OnKillFocus(CWnd* pNewWnd);
    void OnLButtonDown(UINT nFlags, POINT point);
    void OnLButtonUp(UINT nFlags, POINT point);
    LRESULT Default();

    DWORD m_dwStyle = 0;
    DWORD m_dwExStyle = 0;
    CFont* m_pFont = nullptr;
    // Called after the window was destroyed and its handle retired (m_hWnd is null); windows
    // that own themselves delete themselves here. The base does nothing.
    virtual void PostNcDestroy();
};
