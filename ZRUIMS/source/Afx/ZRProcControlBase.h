// ZRProcControlBase, the part every dialog-bar control shares: it turns characters, keys,
// Return, Tab and alerts of the control into tool events and background colours.
#pragma once

#include "GdiObjects.h"
#include "MsgTypes.h"
#include "ZRUIMSExport.h"

class CDC;
class CWnd;
class ZREvent;
class ZRProcBase;

// The alert state of a control's background.
enum EControlAlert
{
    ControlAlertNormal = 0,
    ControlAlertWarning = 1,
    ControlAlertError = 2
};

// The message that sets a control's alert (wParam the alert, lParam 0).
constexpr unsigned kControlAlertMessage = 0x0400 + 100;

// A mix-in of the dialog-bar controls: each control derives from its framework control first
// and from this class second. Events go into the tool manager's queue, so a tool receives a
// dialog-bar action by the same road as mouse input. The character and key handlers answer
// two bits: 1 forward to the tool as an event, 2 let the control process the input as usual.
class ZRUIMS_API ZRProcControlBase
{
public:
    static constexpr unsigned kNone = 0xFFFFFFFFu;

    ZRProcControlBase(CWnd* wnd, unsigned notifyCode, unsigned nextCtrlId, int wantChar,
                      int wantKey, int wantTab, int wantReturn, int wantAccel);
    ZRProcControlBase(const ZRProcControlBase&) = delete;
    ZRProcControlBase& operator=(const ZRProcControlBase&) = delete;
    virtual ~ZRProcControlBase();

    virtual int Numeric(unsigned nChar, unsigned nRepCnt, unsigned nFlags);
    virtual int Literal(unsigned nChar, unsigned nRepCnt, unsigned nFlags);
    virtual int SpecialChar(unsigned nChar, unsigned nRepCnt, unsigned nFlags);
    virtual int SpecialKeyDown(unsigned nChar, unsigned nRepCnt, unsigned nFlags);
    virtual int SpecialKeyUp(unsigned nChar, unsigned nRepCnt, unsigned nFlags);
    // Sends the notify event (when wanted and a code is set; answers 0 then, else 1) and moves
    // the focus to the next control.
    virtual int Return();
    // Sends the notify event as Return does (answers 0 then, else 1).
    virtual int Tab(unsigned nFlags);

    // Dialog code 0 switches the forwarding of characters and keys off.
    void SetDlgCode(unsigned code) { m_nDlgCode = code; }
    unsigned GetDlgCode() const { return m_nDlgCode; }
    void SetNextCtrlID(unsigned id) { m_nNextCtrlID = id; }
    void WantAccel(int on) { m_bWantAccel = on; }
    void WantEventOnKillFocus(int on) { m_bEventOnKillFocus = on; }
    void ForceLeaveFocus(int on) { m_bForceLeaveFocus = on; }
    void SetAutoDestroy(int on) { m_bAutoDestroy = on; }
    // Stores and owns the event a button sends unchanged (the previous one is deleted).
    void SetEvent(ZREvent* event);
    ZREvent* GetStoredEvent() const { return m_pEvent; }
    void SetTool(ZRProcBase* tool) { m_pTool = tool; }
    ZRProcBase* GetTool() const { return m_pTool; }
    unsigned GetNotifyCode() const { return m_nNotifyCode; }

    void SetBackColor(COLORREF color, bool redraw);
    void SetTextColor(COLORREF color, bool redraw);
    COLORREF GetBackColor() const { return m_crBackground; }
    COLORREF GetTextColor() const { return m_crText; }
    HBRUSH GetBackBrush() const { return m_hBrush; }
    // 0: white, or the button face when the window is disabled; 1 yellow; 2 red; else white.
    void SetAlert(EControlAlert alert);

    // The routines the controls' message handlers call; true: handled, no default handling.
    bool BaseOnChar(unsigned nChar, unsigned nRepCnt, unsigned nFlags);
    bool BaseOnKeyDown(unsigned nChar, unsigned nRepCnt, unsigned nFlags);
    bool BaseOnKeyUp(unsigned nChar, unsigned nRepCnt, unsigned nFlags);
    bool BaseOnSysKeyDown(unsigned nChar, unsigned nRepCnt, unsigned nFlags);
    bool BaseOnSysKeyUp(unsigned nChar, unsigned nRepCnt, unsigned nFlags);
    long BaseOnSetControlAlert(unsigned long alert, long);
    // TRUE when the message went straight to the control (no accelerators, no dialog
    // navigation): system keys always, other messages unless accelerators are wanted or one
    // message after Alt was pressed.
    BOOL BasePreTranslateMessage(MSG* msg);
    // Sets the stored colours on the context; the background brush (null before a colour).
    HBRUSH BaseCtlColor(CDC* dc, unsigned nCtlColor);
    // Makes the control of that id of the parent this control's window, with the toolkit
    // taking Return, Tab and every key as characters when the dialog code is not 0; false
    // without such a control.
    bool AttachToDlgItem(unsigned id, CWnd* parent);
    // True when the control object is to delete itself (no tool and auto destroy).
    bool BasePostNcDestroy() const { return !m_pTool && m_bAutoDestroy; }

protected:
    // Gives the focus to the control of that id through the tool's dialog bar (force: also to
    // a hidden or disabled one), or without a tool to the parent's child of that id. kNone:
    // the focus goes to the parent and back, so that the control passes through a kill focus.
    virtual void FocusControl(unsigned id, bool force);
    // Moves the focus to the next tab stop after Tab (the previous one with Shift).
    void MoveTabFocus(unsigned nFlags);
    // Hands the event to the tool manager's queue (deleted when there is no manager).
    void Post(ZREvent* event);
    bool KeyRouting(bool down, unsigned nChar, unsigned nRepCnt, unsigned nFlags);

    CWnd* m_pWnd;
    unsigned m_nDlgCode = 4;
    int m_bWantChar;
    int m_bWantKey;
    int m_bWantAccel;
    int m_bWantTab;
    int m_bWantReturn;
    int m_bEventOnKillFocus = 0;
    int m_bAutoDestroy = 1;
    unsigned m_nNotifyCode;
    unsigned m_nNextCtrlID;
    int m_bForceLeaveFocus = 0;
    COLORREF m_crText = 0;
    COLORREF m_crBackground = 0xFFFFFF;
    HBRUSH m_hBrush = nullptr;
    ZREvent* m_pEvent = nullptr;
    ZRProcBase* m_pTool = nullptr;
};

// Sends the control of that id of the dialog the alert message (1124) when it has one.
ZRUIMS_API void ZRSetControlAlert(CWnd* dialog, unsigned id, EControlAlert alert);
