// ZRProcBase: the base of every interactive tool (its state and mask words, event handlers,
// status texts, overlays, pending redraw and cursor, modal and non-modal runs), and the
// callback interface ZRProcNotification.
#pragma once

#include "GdiObjects.h"
#include "ZREvent.h"
#include "ZRProcValues.h"
#include "ZRString.h"
#include "ZRUIMSExport.h"

#include <list>
#include <vector>

class CString;
class CWnd;
class ZRBaseSelFactory;
class ZRBaseView;
class ZRDrawBase;
class ZRProcManager;
class ZRProcPoint;
class ZRRect;
class ZRSnapManager;

// State word: bit 1 "running" is what the framework tests.
#define PROC_STATE_RUNNING 0x0001
#define PROC_STATE_CONFIRMED 0x0002
#define PROC_STATE_SUSPENDED 0x0004
#define PROC_STATE_NO_TERMINATE 0x0100
#define PROC_STATE_CANCELLED 0x0200

// Mask word: the view types a tool may work in, and option bits.
#define PROC_VIEW_PERSP 0x2000
#define PROC_VIEW_AXONO 0x4000
#define PROC_VIEW_FRONT 0x8000
#define PROC_VIEW_PLAN 0x10000
#define PROC_VIEW_ALL 0x1E000
#define PROC_VIEW_ACTIVE 0x20000
#define PROC_MASK_FOLLOW_MOUSE 0x80000
#define PROC_MASK_SNAP_TOOLBAR 0x4000000

// What an object that drives a point tool learns of it.
class ZRUIMS_API ZRProcNotification
{
public:
    virtual ~ZRProcNotification();
    virtual int OnNotify(ZRProcPoint* proc, void* data) = 0;
};

// An interactive tool. It runs modally (Execute: the caller waits in a nested event loop until
// the tool ends) or non-modally (Create: pushed, and events reach it by routing). Handlers
// answer true when they consume the event. The stack does not own its tools: whoever made a
// tool deletes it.
class ZRUIMS_API ZRProcBase
{
public:
    // The status texts: nMessages string ids (copied).
    explicit ZRProcBase(int nMessages = 0, UINT* pMessageIDs = nullptr);
    ZRProcBase(const ZRProcBase&) = delete;
    ZRProcBase& operator=(const ZRProcBase&) = delete;
    // Frees the status texts, the dialog bar and its controls and the managed overlays; a tool
    // still on the stack leaves it.
    virtual ~ZRProcBase();

    virtual bool IsDefaultProcess();
    // The string of entry index of the status texts; false beyond the list.
    virtual bool GetMessageString(CString& text, int index);
    // Shows the dialog bar (as Update (0)) with the caption; 0.
    virtual int Initialize();
    // Unless PROC_STATE_NO_TERMINATE is set: hides the dialog bar in the main window and takes
    // the tool off the stack.
    virtual void Terminate();
    // Reason 0 shows the dialog bar; always 0.
    virtual int Update(int reason);
    virtual void LoadProcessState();
    virtual void SaveProcessState();
    // Whether a command stays enabled while the tool is active (the base's table).
    virtual bool GetMenuStatus(UINT command);
    virtual void Confirm();
    virtual void Return();
    virtual void Cancel();
    // Runs the tool modally; true when it ended with a state below 0x100.
    virtual bool Execute();
    // Pushes the tool and lets events reach it by routing; true.
    virtual bool Create();
    virtual bool Suspend();
    virtual bool Resume(ZRBaseView* view);

    virtual bool OnEvent(const ZREvent& e);
    virtual bool OnEventExit(const ZREventExit& e);
    virtual bool OnEventKeyDown(const ZREventKeyDown& e);
    virtual bool OnEventKeyUp(const ZREventKeyUp& e);
    virtual bool OnEventSysKeyDown(const ZREventSysKeyDown& e);
    virtual bool OnEventSysKeyUp(const ZREventSysKeyUp& e);
    // Enter returns, Escape cancels.
    virtual bool OnEventChar(const ZREventChar& e);
    virtual bool OnEventLBDown(const ZREventLBDown& e);
    virtual bool OnEventLBUp(const ZREventLBUp& e);
    virtual bool OnEventMBDown(const ZREventMBDown& e);
    virtual bool OnEventMBUp(const ZREventMBUp& e);
    virtual bool OnEventLDblClk(const ZREventLDblClk& e);
    virtual bool OnEventMDblClk(const ZREventMDblClk& e);
    virtual bool OnEventMouseWheel(const ZREventMouseWheel& e);
    // 1 and 66 return, 2 and 67 cancel, 9 help, 65 consumed; others are not.
    virtual bool OnEventNotify(const ZREventNotify& e);
    virtual bool OnEventActivate(const ZREventActivate& e);
    virtual bool OnEventDraw(const ZREventDraw& e);
    virtual bool OnEventPoint(const ZREventPoint& e);
    virtual bool OnEventMouseMove(const ZREventMouseMove& e);
    // Takes a new view while running when view is vi's window and vi is another view info.
    virtual bool OnViewChange(ZRViewInfo* vi, ZRBaseView* view);
    // Draws the overlays that belong in the view, in list order.
    virtual void DrawSynchronously(ZRBaseView* view);
    virtual bool GetProcessSnap(ZRViewInfo* vi, const ZRPoint2D& screen, ZRPoint2D& view,
                                ZRPoint3D& world);
    virtual void GetProcessSnapPoints(ZRViewInfo* vi, const ZRPoint2D& screen,
                                      ZRBaseSelFactory* factory);
    virtual void GetProcessSnapEdges(ZRViewInfo* vi, const ZRPoint2D& screen,
                                     ZRBaseSelFactory* factory);
    virtual bool GetZoomExtents(ZRRect& area, ZRBaseView* view);

    // --- State and mask
    short GetState() const { return m_nState; }
    bool GetState(short bits) const { return (m_nState & bits) != 0; }
    void SetState(short state) { m_nState = state; }
    bool GetMaskState(UINT bits) const { return (m_dwMaskState & bits) != 0; }
    void EnableMaskState(UINT bits) { m_dwMaskState |= bits; }
    void DisableMaskState(UINT bits) { m_dwMaskState &= ~bits; }
    // Replaces the view bits (0x1E000) with views; the option bits stay.
    void SetProcAllowedViews(UINT views)
    {
        m_dwMaskState = (m_dwMaskState & ~UINT(PROC_VIEW_ALL)) | views;
    }
    UINT GetProcAllowedViews() const { return m_dwMaskState & PROC_VIEW_ALL; }
    bool IsProcViewAllowed(UINT bits) const { return GetMaskState(bits); }
    // By the view type (1 plan, 2 front, 3 axonometric, 4 perspective); false for null.
    bool IsProcViewAllowed(ZRViewInfo* vi) const;
    bool IsProcViewAllowed(ZRBaseView* view) const;

    // --- Identity
    ZRProcManager* ProcManager() const { return m_pProcManager; }
    ZRSnapManager* SnapManager() const;
    bool IsActive() const;
    void SetWrongViewMsgID(UINT id) { m_nWrongViewMsgID = id; }
    void SetHelpID(UINT id) { m_nHelpID = id; }
    UINT GetHelpID() const { return m_nHelpID; }
    void SetCursor(HICON cursor) { m_hCursor = cursor; }
    HICON GetCursor() const { return m_hCursor; }
    ZRViewInfo* GetViewInfo() const { return m_pViewInfo; }
    ZRBaseView* GetView() const { return m_pView; }
    // The dialog bar; null while the tool has none.
    CWnd* GetDisplay() const { return m_pDisplay; }
    // The caption of the dialog bar; set on its window at once when that exists. By id: the
    // short name of that command string.
    void SetCaption(const ZRString& caption);
    void SetCaption(UINT id);
    const ZRString& GetCaption() const { return m_strCaption; }
    // The short name of a command's prompt string (the part after its line feed); empty for a
    // string without one.
    ZRString GetCaptureFromOperationID(UINT id);

    // --- Dialog bar: the tool's pane of input fields, made from template m_nDisplayID.
    // Replaces the display: the old one is hidden, destroyed and deleted, a new dialog bar
    // object made (its window follows when shown); SW_SHOW shows it at once.
    void SetDisplay(UINT templateID, int nCmdShow);
    // Makes the dialog bar's window as a pane of the main frame; false for another display or
    // when the window cannot be made.
    virtual bool CreateDisplay(int nCmdShow);
    // Shows (SW_SHOW) or hides the display, making its window first when asked to show it;
    // false without a display, or without a window that may be made.
    bool Show(int nCmdShow);
    // Whether the display's window exists and is visible.
    bool IsDisplayOn() const;
    // Makes the control object the window of the dialog bar's child id; a dialog-bar control
    // then belongs to this tool and is deleted with it. False without such a child.
    bool SubClass(UINT id, CWnd* control);
    CWnd* GetDlgItem(int id) const;
    int GetCheckedRadioButton(int first, int last);
    void CheckRadioButton(int first, int last, int check);
    void CheckDlgButton(int id, UINT state);
    // -1 without a display.
    UINT IsDlgButtonChecked(int id);
    // True when the child exists and was visible before.
    bool ShowControl(int id, bool show);
    // True when the child exists and was disabled before.
    bool EnableControl(int id, bool enable);
    // Gives the child the focus when force or it is visible and enabled; true when it exists.
    bool SetFocus(int id, bool force);
    // Empties the child by its kind: scroll bar at 0, list and combo emptied, buttons kept,
    // any other without text.
    void ClearControl(int id);
    // Reads or writes one value of the child by its kind (slider, scroll bar, list, combo,
    // check box or radio button, any other by its text); false without a dialog-bar window,
    // without the child or when the child is disabled (out unchanged then).
    bool GetValues(int id, void* out, PROC_DATA_TYPE type);
    bool SetValues(int id, const void* in, PROC_DATA_TYPE type);

    // --- Status texts: replaces the list (n copied ids); refresh asks the main window to show
    // the idle prompt again.
    void SetMessageList(int n, UINT* ids, bool refresh);

    // --- Overlays
    // Appends the overlay (moving it to the end when listed); null is ignored.
    void AddDrawObject(ZRDrawBase* draw);
    // Takes it out of the list; a managed overlay is deleted and the caller's pointer nulled.
    void RemoveDrawObject(ZRDrawBase*& draw);
    // The same without clearing the caller's pointer (taken by const reference so that a
    // modifiable pointer picks the overload above).
    void RemoveDrawObject(ZRDrawBase* const& draw);
    bool IsDrawObjectActive(ZRDrawBase* draw) const;
    const std::list<ZRDrawBase*>& GetDrawObjects() const { return m_lstDrawObjects; }

    // --- Redraw and cursor: the tool manager applies both after every handled event.
    void Invalidate(UINT viewBits);
    bool IsInvalidatePending() const { return m_bInvalidate; }
    UINT GetInvalidateFlags() const { return m_nInvalidateFlags; }
    void FinalizeInvalidate();
    void FinalizeCursor();

    // Whether the tool is inside its own Execute (the manager then cancels it in place of
    // deleting it).
    bool IsInModalRun() const { return m_nModalRuns > 0; }
    // Whether p names a tool that exists (not yet destroyed).
    static bool IsLive(const ZRProcBase* p);
    // The allowed-views bit (PROC_VIEW_PLAN …) of a view type; 0 for an unknown type.
    static UINT ViewTypeBit(int viewType);

protected:
    // m_pViewInfo := vi and m_pView := the view whose window vi draws into (else null).
    void TakeView(ZRViewInfo* vi);
    // Shows the display (making its window from the template when it has none).
    void ShowDisplay();

    short m_nState = 0;
    std::vector<CWnd*> m_arrControls;
    ZRProcManager* m_pProcManager;
    UINT m_nDisplayID = UINT(-1);
    CWnd* m_pDisplay = nullptr;
    int m_nMessages = 0;
    UINT* m_pMessageIDs = nullptr;
    UINT m_nHelpID = UINT(-1);
    UINT m_nWrongViewMsgID = UINT(-1);
    ZRString m_strCaption;
    UINT m_dwMaskState = 0x1C000;
    ZRViewInfo* m_pViewInfo = nullptr;
    ZRBaseView* m_pView = nullptr;
    ZRBaseView* m_pSuspendView = nullptr;
    std::list<ZRDrawBase*> m_lstDrawObjects;
    bool m_bModifierActive = false;
    UINT m_nInvalidateFlags = 0;
    bool m_bInvalidate = false;
    HICON m_hCursor = nullptr;

private:
    int m_nModalRuns = 0;
};
